/*
 * Simulates ads with a list of timers that Update counts down; no threads are involved. A
 * full-screen unit goes from Idle through Loading and Ready to Showing and back to Idle, so each
 * show needs a new load, while a banner stays Ready whether visible or hidden. Load leads to
 * FinishLoad after the latency, and Show hands the ad to the presenter, whose handlers end it.
 * Most listener events are queued through Emit, which keeps game code from running inside the call
 * that caused them.
 */
#include "engine/services/LocalAdNetwork.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/TestReset.h"

namespace Engine {
namespace {

constexpr double kDueEpsilon = 1e-6;  // frame times summed in floats miss exact deadlines

// USD a local impression pays.
double Revenue(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return 0.012;
        case AdKind::Rewarded:
            return 0.025;
        case AdKind::Banner:
            return 0.0008;
    }
    return 0;
}

// Strips spaces only; a tab stays part of the name or value and makes the item fail.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::unique_ptr<AdNetwork> AdNetwork::CreateLocal() {
    return std::make_unique<LocalAdNetwork>();
}

LocalAdNetwork::LocalAdNetwork() : LocalAdNetwork(Options{}) {}

LocalAdNetwork::LocalAdNetwork(Options opts)
    : options(opts), presenter(std::make_unique<HeadlessAdPresenter>()) {}

LocalAdNetwork::~LocalAdNetwork() = default;

// Works on a copy of out, so settings not named keep their values and a bad item late in the text
// undoes the earlier ones. Configure relies on this, as it passes the live options.
bool LocalAdNetwork::ParseOptions(std::string_view text, Options& out, std::string& error) {
    Options parsed = out;
    // Blank text is accepted and changes nothing. The <= lets a trailing comma produce one more,
    // empty item, so "fill=1," is rejected.
    for (size_t at = 0; at <= text.size() && !Trim(text).empty();) {
        size_t end = std::min(text.find(',', at), text.size());
        std::string_view item = Trim(text.substr(at, end - at));
        at = end + 1;
        size_t eq = item.find('=');
        std::string_view key = Trim(item.substr(0, eq));
        std::string_view value =
            eq == std::string_view::npos ? std::string_view() : Trim(item.substr(eq + 1));
        double number = 0;
        auto [last, status] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The whole value must be a number: "0.5s" stops at the s and is refused.
        if (eq == std::string_view::npos || value.empty() || status != std::errc() ||
            last != value.data() + value.size()) {
            error = "expected name=number, got '" + std::string(item) + "'";
            return false;
        }
        // from_chars also accepts "inf" and "nan", which the range tests alone would not all keep
        // out.
        const bool finite = std::isfinite(number);
        if (key == "fill" && finite && number >= 0 && number <= 1)
            parsed.fill = number;
        else if (key == "latency" && finite && number >= 0)
            parsed.latency = number;
        else if (key == "duration" && finite && number >= 0)
            parsed.duration = number;
        else if (key == "consent" && (number == 0 || number == 1))
            parsed.consent = number;
        else if (key == "consenterror" && finite && number == std::trunc(number) && std::abs(number) < 1e9)
            parsed.consentError = number;
        else {
            constexpr std::string_view known[] = {"fill", "latency", "duration", "consent", "consenterror"};
            // A known name gets here only when its value failed the test above: "fill=2" gives
            // "fill out of range: 2".
            error = std::find(std::begin(known), std::end(known), key) != std::end(known)
                        ? std::string(key) + " out of range: " + std::string(value)
                        : "unknown setting '" + std::string(key) +
                              "' (fill, latency, duration, consent, consenterror)";
            return false;
        }
    }
    out = parsed;
    return true;
}

bool LocalAdNetwork::Configure(std::string_view text, std::string* error) {
    std::string reason;
    bool ok = ParseOptions(text, options, reason);
    if (error) *error = reason;
    return ok;
}

// Null brings back the headless presenter, so presenter is never null and the other methods use it
// unchecked.
void LocalAdNetwork::SetPresenter(std::unique_ptr<AdPresenter> next) {
    if (presenter->IsPresenting()) presenter->Close();
    presenter = next ? std::move(next) : std::make_unique<HeadlessAdPresenter>();
}

// Replaces the remaining count instead of adding to it. It is read when a load finishes, so loads
// already under way are affected too.
void LocalAdNetwork::FailNextLoads(AdKind kind, int count) {
    forcedLoadFailures[static_cast<size_t>(kind)] = count;
}
// Stays set until a show passes the other checks; one refused as not ready does not use it up.
void LocalAdNetwork::FailNextShow() {
    forcedShowFailure = true;
}

void LocalAdNetwork::After(double seconds, std::function<void()> fn) {
    timers.push_back({seconds, std::move(fn)});
}

// Due timers are moved to their own list before any of them runs, because a callback may call
// After and grow timers during the loop. The stable partition keeps the queueing order, so events
// queued as displayed, then revenuePaid arrive that way. Timers due in the same frame run in that
// order too, not by deadline.
void LocalAdNetwork::Update(double seconds) {
    for (Timer& t : timers) t.remaining -= seconds;
    auto firstDue = std::stable_partition(timers.begin(), timers.end(),
                                          [](const Timer& t) { return t.remaining > kDueEpsilon; });
    std::vector<Timer> due(std::make_move_iterator(firstDue), std::make_move_iterator(timers.end()));
    timers.erase(firstDue, timers.end());
    for (Timer& t : due) t.fn();  // what they start waits for the next frame
    // Comes after the timers, so what the presenter's handlers emit here is delivered in the next
    // Update.
    presenter->Update(seconds);
}

void LocalAdNetwork::Initialize(std::function<void()> done) {
    if (initialized) {
        if (done) After(0, std::move(done));
        return;
    }
    // Empty callbacks are stored as well: the size tells whether the start-up timer is already
    // running, and later callers share it.
    initializeCallbacks.push_back(std::move(done));
    if (initializeCallbacks.size() > 1) return;
    After(kInitializeSeconds, [this] {
        initialized = true;
        // The list is emptied before the calls, and initialized is already true, so a callback
        // that calls Initialize again takes the early return above.
        for (auto& callback : std::exchange(initializeCallbacks, {}))
            if (callback) callback();
    });
}

// Queued events look the listener up on delivery, so those still waiting go to the new one.
void LocalAdNetwork::SetListener(AdKind kind, AdListener listener) {
    ListenerOf(kind) = std::move(listener);
}

AdInfo LocalAdNetwork::Info(AdKind kind, const std::string& adUnit, const std::string& placement) const {
    return {kind, adUnit, kNetworkName, placement, 0};
}

void LocalAdNetwork::Load(AdKind kind, const std::string& adUnit) {
    Unit& unit = units[adUnit];
    unit.kind = kind;
    switch (unit.state) {
        case UnitState::Loading:
            return;  // the load under way answers
        case UnitState::Showing:
            Emit(kind, &AdListener::loadFailed, adUnit, AdError{kAlreadyShowing, "the ad is on screen"});
            return;
        // No fill draw and no forced failure on this path.
        case UnitState::Ready:  // keeps its ad and says so again
            After(options.latency,
                  [this, kind, adUnit] { Call(kind, &AdListener::loaded, Info(kind, adUnit)); });
            return;
        case UnitState::Idle:
            unit.state = UnitState::Loading;
            After(options.latency, [this, adUnit] { FinishLoad(adUnit); });
            return;
    }
}

// Decides the load when the latency is over, so a load started before initialisation succeeds if
// initialisation completes in time. The state changes before the listener is called: from
// loadFailed it can call Load again at once, and from loaded it can call Show. The unit reference
// survives such calls, since inserting into a std::map does not move its elements.
void LocalAdNetwork::FinishLoad(const std::string& adUnit) {
    Unit& unit = units[adUnit];
    if (unit.state != UnitState::Loading) return;
    int& forced = forcedLoadFailures[static_cast<size_t>(unit.kind)];
    AdError error;
    if (!initialized)
        error = {kNotInitialized, "the ad network is not initialised"};
    else if (forced > 0) {
        --forced;
        error = {kForcedFailure, "forced failure"};
    } else if (std::uniform_real_distribution<double>(0, 1)(random) >= options.fill)
        error = {kNoFill, "no fill"};

    if (error.code != 0) {
        unit.state = UnitState::Idle;
        Call(unit.kind, &AdListener::loadFailed, adUnit, error);
        return;
    }
    unit.state = UnitState::Ready;
    Call(unit.kind, &AdListener::loaded, Info(unit.kind, adUnit));
    // Brings up a banner that was asked for while it was still loading.
    if (unit.kind == AdKind::Banner) UpdateBanner(adUnit);
}

bool LocalAdNetwork::IsReady(const std::string& adUnit) const {
    auto it = units.find(adUnit);
    return it != units.end() && it->second.state == UnitState::Ready;
}

void LocalAdNetwork::Show(AdKind kind, const std::string& adUnit, const std::string& placement) {
    AdInfo info = Info(kind, adUnit, placement);
    auto it = units.find(adUnit);
    AdError error;
    // Banners are refused here, as they appear through ShowBanner.
    if (kind == AdKind::Banner || it == units.end() || it->second.kind != kind ||
        it->second.state != UnitState::Ready)
        error = {kNotReady, "no ad of this kind loaded for the unit"};
    else if (!showingUnit.empty() || presenter->IsPresenting())
        error = {kAlreadyShowing, "another ad is on screen"};
    else if (forcedShowFailure) {
        forcedShowFailure = false;
        it->second.state = UnitState::Idle;  // the ad is spent
        error = {kForcedFailure, "forced failure"};
    }
    if (error.code != 0) {
        Emit(kind, &AdListener::displayFailed, info, error);
        return;
    }

    // Set before Present, so that a finish reported from within that call would not be
    // overwritten.
    it->second.state = UnitState::Showing;
    showingUnit = adUnit;
    AdPresenter::Handlers handlers;
    handlers.clicked = [this, info] { Emit(info.kind, &AdListener::clicked, info); };
    // Frees the unit and the screen first, then queues the reward ahead of hidden; a listener that
    // gets hidden already knows whether the reward was earned.
    handlers.finished = [this, info](bool watchedToEnd) {
        units[info.adUnit].state = UnitState::Idle;
        showingUnit.clear();
        if (watchedToEnd && info.kind == AdKind::Rewarded) Emit(info.kind, &AdListener::rewardReceived, info);
        Emit(info.kind, &AdListener::hidden, info);
    };
    presenter->Present(kind, options.duration, std::move(handlers));
    Emit(kind, &AdListener::displayed, info);
    // Only this copy carries the revenue; displayed, clicked and hidden report 0.
    AdInfo paid = info;
    paid.revenue = Revenue(kind);
    Emit(kind, &AdListener::revenuePaid, paid);
}

void LocalAdNetwork::CreateBanner(const std::string& adUnit, Color background) {
    // One colour for all banner units, handed to the presenter when a banner next becomes visible.
    bannerBackground = background;
    Load(AdKind::Banner, adUnit);
}

void LocalAdNetwork::ShowBanner(const std::string& adUnit) {
    Unit& unit = units[adUnit];
    unit.kind = AdKind::Banner;
    unit.bannerWanted = true;
    if (unit.state == UnitState::Idle) Load(AdKind::Banner, adUnit);  // an earlier load failed: try again
    UpdateBanner(adUnit);
}

void LocalAdNetwork::HideBanner(const std::string& adUnit) {
    // The unit stays Ready, so a later ShowBanner needs no new load.
    units[adUnit].bannerWanted = false;
    UpdateBanner(adUnit);
}

// Acts only when visibility changes. Calling ShowBanner twice therefore pays once, while hiding
// and showing again counts as a new impression and pays another 0.0008.
void LocalAdNetwork::UpdateBanner(const std::string& adUnit) {
    Unit& unit = units[adUnit];
    bool visible = unit.bannerWanted && unit.state == UnitState::Ready;
    if (visible == unit.bannerVisible) return;
    unit.bannerVisible = visible;
    presenter->SetBannerVisible(visible, bannerBackground);
    if (!visible) return;
    AdInfo info = Info(AdKind::Banner, adUnit);
    Emit(AdKind::Banner, &AdListener::displayed, info);
    info.revenue = Revenue(AdKind::Banner);
    Emit(AdKind::Banner, &AdListener::revenuePaid, info);
}

namespace {
const TestReset testReset{"Engine::AdNetwork", [] { AdNetwork::Install(nullptr); }};
}  // namespace

ConsentFlowKind LocalAdNetwork::ConsentFlow() const {
    return options.consent != 0 ? ConsentFlowKind::Detailed : ConsentFlowKind::None;
}

void LocalAdNetwork::ShowConsentFlow(std::function<void(const std::optional<AdError>& error)> done) {
    // Read when the form opens, so a later Configure does not alter its result. ParseOptions
    // admits only whole numbers below 1e9 in size, which fit an int.
    const int code = static_cast<int>(options.consentError);
    After(kConsentSeconds, [done = std::move(done), code] {
        if (!done) return;
        if (code == 0)
            done(std::nullopt);
        else
            done(AdError{code, "local consent form ended with error " + std::to_string(code)});
    });
}

}  // namespace Engine
