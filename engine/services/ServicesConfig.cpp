/*
 * Reads the services' settings from JSON and holds the one configuration in force. Load hands
 * Parse to Assets::Load and returns the result; it takes effect only when passed to SetCurrent.
 * Parse fills a local object and moves it out at the end, so a rejected file leaves the caller's
 * values untouched.
 */
#include "engine/services/ServicesConfig.h"

#include <array>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"

namespace Engine {
namespace {

constexpr size_t kTokenLength = 6;
// In the order of the ConsentKind enumerators; a new kind needs its name at the same position.
constexpr std::array<std::string_view, 3> kConsentKinds = {"none", "simple", "detailed"};

// A missing key succeeds and leaves `out` at its default; a key that is present must hold a
// string.
bool OptionalString(const JsonView& j, std::string_view key, std::string& out) {
    return !j.Has(key) || j.RequireString(key, out);
}

ServicesConfig& TheCurrent() {
    static ServicesConfig current;
    return current;
}

}  // namespace

std::string ServicesConfig::EventToken(std::string_view event) const {
    auto it = attributionEventTokens.find(event);
    return it == attributionEventTokens.end() ? std::string() : it->second;
}

bool ServicesConfig::RemoteConfigIsUrl() const {
    return remoteConfigSource.starts_with("http://") || remoteConfigSource.starts_with("https://");
}

bool ServicesConfig::Parse(const JsonView& root, ServicesConfig& out) {
    ServicesConfig c;
    JsonView ads, attribution;
    // The chain stops at the first field that fails. When a group is left out, its view stays
    // default-constructed and the lookups on it still run.
    bool ok = (!root.Has("adUnits") || root.RequireObject("adUnits", ads)) &&
              (!root.Has("attribution") || root.RequireObject("attribution", attribution)) &&
              OptionalString(ads, "interstitial", c.interstitialAdUnit) &&
              OptionalString(ads, "rewarded", c.rewardedAdUnit) &&
              OptionalString(ads, "banner", c.bannerAdUnit) &&
              OptionalString(attribution, "appToken", c.attributionAppToken) &&
              OptionalString(root, "analyticsEndpoint", c.analyticsEndpoint) &&
              OptionalString(root, "networkTimeHost", c.networkTimeHost) &&
              OptionalString(root, "storePageUrl", c.storePageUrl) &&
              OptionalString(root, "storeWebUrl", c.storeWebUrl) &&
              OptionalString(root, "remoteConfigSource", c.remoteConfigSource) &&
              (!root.Has("consent") || root.RequireEnum("consent", c.consent, kConsentKinds));
    if (!ok) return false;

    JsonView tokens = attribution.Get("eventTokens");
    for (const std::string& event : tokens.Keys()) {
        std::string token = tokens.GetString(event);
        // A token of the wrong length costs only itself: the other tokens are kept and Parse still
        // succeeds. size() counts bytes, not letters.
        if (token.size() == kTokenLength)
            c.attributionEventTokens[event] = token;
        else
            Log::Warning("Config/services: ", tokens.Get(event).Where(), ": an event token must have ",
                         kTokenLength, " characters; dropped");
    }
    if (!c.remoteConfigSource.empty() && !c.RemoteConfigIsUrl() &&
        std::filesystem::path(c.remoteConfigSource).is_relative())
        c.remoteConfigSource = Assets::PathOf(c.remoteConfigSource);
    out = std::move(c);
    return true;
}

ServicesConfig ServicesConfig::Load() {
    ServicesConfig config;
    if (!Assets::Load("Config/services", config, Parse))
        Log::Warning("outside services start without their configuration: every service stays local and off");
    return config;
}

const ServicesConfig& ServicesConfig::Current() {
    // The reference stays valid for the whole run, but SetCurrent assigns into the same object, so
    // a reference kept across it sees the new values.
    return TheCurrent();
}
void ServicesConfig::SetCurrent(ServicesConfig config) {
    TheCurrent() = std::move(config);
}

namespace {
const TestReset testReset{"Engine::ServicesConfig", [] { ServicesConfig::SetCurrent({}); }};
}  // namespace

}  // namespace Engine
