/*
 * Writes the events of four outside services to the engine's recorder, each under its own service
 * name: progression analytics, the event logger, attribution and social activation. Methods shape
 * their arguments into fields and pass them to Record. Attribution also checks its tokens first
 * and drops unusable ones with a warning. Two program-wide flags remember whether progression and
 * social were initialised, and test resets clear them.
 */
#include "src/ads/AnalyticsServices.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServicesConfig.h"

namespace Tavorin {
namespace {

using Engine::AnalyticsObject;

// Length in bytes that a token must have after trimming.
constexpr size_t kTokenLength = 6;

bool progressionInitialized = false;
bool socialInitialized = false;

void Record(std::string_view service, std::string_view event, AnalyticsObject fields = {}) {
    Engine::Analytics::Get().Record(service, event, std::move(fields));
}

std::string_view StatusName(ProgressionAnalytics::Status status) {
    switch (status) {
        case ProgressionAnalytics::Status::Start:
            return "start";
        case ProgressionAnalytics::Status::Complete:
            return "complete";
        case ProgressionAnalytics::Status::Fail:
            return "fail";
        case ProgressionAnalytics::Status::Undefined:
            return "undefined";
    }
    // Covers a value outside the enumerators, so the function returns a valid view for it too.
    return "undefined";
}

// Returns a view into the same characters, so the source must outlive the result. For " abc123\n"
// the first kept index is 1 and the last is 6, giving length 6.
std::string_view Trim(std::string_view s) {
    constexpr std::string_view spaces = " \t\r\n";
    size_t first = s.find_first_not_of(spaces);
    // Empty or all-blank input ends here; otherwise substr would be given npos and throw.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(spaces) - first + 1);
}

}  // namespace

void ProgressionAnalytics::Initialize() {
    // Repeated calls do nothing, so "initialize" is recorded once until a test reset.
    if (progressionInitialized) return;
    progressionInitialized = true;
    Record("progression", "initialize");
}

bool ProgressionAnalytics::IsInitialized() {
    return progressionInitialized;
}

void ProgressionAnalytics::Progression(Status status, std::string_view progression01,
                                       std::string_view progression02, std::optional<int> score) {
    AnalyticsObject fields{{"status", std::string(StatusName(status))},
                           {"progression01", std::string(progression01)}};
    // An empty second step is left out, as is a missing score; a score of 0 is still sent.
    if (!progression02.empty()) fields.push_back({"progression02", std::string(progression02)});
    if (score) fields.push_back({"score", *score});
    Record("progression", "progression", std::move(fields));
}

void ProgressionAnalytics::RewardedVideoEvent(AdAction action, std::string_view network,
                                              std::string_view placement) {
    Record("progression", "ad",
           {{"action", action == AdAction::Show ? "show" : "reward_received"},
            {"ad_type", "rewarded_video"},
            {"network", std::string(network)},
            {"placement", std::string(placement)}});
}

// Takes a level counted from zero and names it counted from one: 0 gives "level 001" and 41 gives
// "level 042". Three digits are the minimum width, so 999 gives "level 1000".
std::string ProgressionAnalytics::LevelProgression(int currentLevel) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", currentLevel + 1);
    return std::string("level ") + number;
}

void ProgressionAnalytics::ResetForTests() {
    progressionInitialized = false;
}

namespace {
const Engine::TestReset progressionReset{"Tavorin::ProgressionAnalytics",
                                         &ProgressionAnalytics::ResetForTests};
}  // namespace

void EventLogger::LogEvent(std::string_view name) {
    Record("logger", name);
}

void EventLogger::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Record("logger", name, {{"params", AnalyticsObject{{std::string(parameter), std::string(value)}}}});
}

// Keeps the value a number in the event, where the overload above sends text.
void EventLogger::LogEvent(std::string_view name, std::string_view parameter, int value) {
    Record("logger", name, {{"params", AnalyticsObject{{std::string(parameter), value}}}});
}

// Surrounding blanks are forgiven, but the rest must be exactly kTokenLength long. The warning
// quotes the token as it came in, so stray blanks stay visible.
void AttributionService::TrackEvent(std::string_view token) {
    std::string_view trimmed = Trim(token);
    if (trimmed.size() != kTokenLength) {
        Engine::Log::Warning("attribution: the event token '", token, "' is not ", kTokenLength,
                             " characters long; not sent");
        return;
    }
    Record("attribution", "token", {{"token", std::string(trimmed)}});
}

// Looks the token up by event name. An empty result means none is configured; any other still has
// to pass the length check in TrackEvent.
void AttributionService::TrackNamedEvent(std::string_view eventName) {
    std::string token = Engine::ServicesConfig::Current().EventToken(eventName);
    if (token.empty()) {
        Engine::Log::Warning("attribution: no event token configured for ", eventName, "; not sent");
        return;
    }
    TrackEvent(token);
}

// The currency is fixed, so callers must pass revenue in US dollars.
void AttributionService::TrackAdRevenue(std::string_view source, double revenue, std::string_view network,
                                        std::string_view adUnit, std::string_view placement) {
    Record("attribution", "ad_revenue",
           {{"source", std::string(source)},
            {"revenue", revenue},
            {"currency", "USD"},
            {"network", std::string(network)},
            {"ad_unit", std::string(adUnit)},
            {"placement", std::string(placement)}});
}

void SocialActivation::Initialize(const std::function<void()>& onInitialized) {
    // Set before the callback runs, so the callback already sees IsInitialized as true. Unlike
    // ProgressionAnalytics::Initialize, a repeated call runs its callback again.
    socialInitialized = true;
    if (onInitialized) onInitialized();
}

bool SocialActivation::IsInitialized() {
    return socialInitialized;
}

void SocialActivation::ActivateApp() {
    Record("social", "app_activation");
}

void SocialActivation::ResetForTests() {
    socialInitialized = false;
}

namespace {
// Registered apart from the progression reset, as each clears only its own flag.
const Engine::TestReset socialReset{"Tavorin::SocialActivation", &SocialActivation::ResetForTests};
}  // namespace

}  // namespace Tavorin
