#pragma once
// The local ad network: every flow of the ad service runs on this machine, on game time. It is
// ready half a second after Initialize; a load answers after `latency` seconds and fills with
// probability `fill` (0: every load fails with "no fill"); an interstitial or rewarded video
// covers the game for `duration` seconds through the presenter, the reward comes when the
// countdown ends, and an ad closed early is hidden without one. Each impression pays a fixed
// revenue. Callbacks are delivered in the frame after what caused them.
#include <array>
#include <map>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/services/AdNetwork.h"
#include "engine/services/AdPresenter.h"

namespace Engine {

class LocalAdNetwork : public AdNetwork {
public:
    struct Options {
        double fill = 1;       // 0..1
        double latency = 0.5;  // seconds from Load to its answer
        double duration = 5;   // seconds of a full-screen ad
        double consent = 0;    // 0: no consent form; else the detailed one
        double consentError = 0;  // the error code its form ends with (0: none)
    };
    static constexpr double kConsentSeconds = 0.5;
    static constexpr const char* kNetworkName = "LocalNetwork";
    static constexpr double kInitializeSeconds = 0.5;
    // Error codes of the failures it reports.
    static constexpr int kNoFill = 204;
    static constexpr int kNotInitialized = -1;
    static constexpr int kNotReady = -2;
    static constexpr int kAlreadyShowing = -3;
    static constexpr int kForcedFailure = -100;

    LocalAdNetwork();
    explicit LocalAdNetwork(Options options);
    ~LocalAdNetwork() override;

    // "fill=1,latency=0.5,duration=5,consent=1,consenterror=-300" (the --ads option): any of them,
    // in any order. On a
    // malformed text nothing changes and `error` says why.
    bool Configure(std::string_view text, std::string* error = nullptr);
    static bool ParseOptions(std::string_view text, Options& out, std::string& error);
    const Options& GetOptions() const { return options; }

    // The headless one until another is set; an ad on screen is closed first.
    void SetPresenter(std::unique_ptr<AdPresenter> presenter);
    AdPresenter& Presenter() { return *presenter; }

    // Failures on demand: the next `count` loads of a kind, and the next show.
    void FailNextLoads(AdKind kind, int count);
    void FailNextShow();

    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return initialized; }
    void SetListener(AdKind kind, AdListener listener) override;
    void Load(AdKind kind, const std::string& adUnit) override;
    bool IsReady(const std::string& adUnit) const override;
    void Show(AdKind kind, const std::string& adUnit, const std::string& placement) override;
    void CreateBanner(const std::string& adUnit, Color background) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void Update(double seconds) override;
    ConsentFlowKind ConsentFlow() const override;
    // Closes after kConsentSeconds with the configured error.
    void ShowConsentFlow(std::function<void(const std::optional<AdError>& error)> done) override;

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        AdKind kind = AdKind::Interstitial;
        UnitState state = UnitState::Idle;
        bool bannerWanted = false, bannerVisible = false;
    };
    struct Timer {
        double remaining;
        std::function<void()> fn;
    };

    void After(double seconds, std::function<void()> fn);
    // Calls a listener's callback now, or in the next frame.
    template <class Event, class... Args>
    void Call(AdKind kind, Event AdListener::*event, const Args&... args) {
        if (auto& callback = ListenerOf(kind).*event) callback(args...);
    }
    template <class Event, class... Args>
    void Emit(AdKind kind, Event AdListener::*event, Args... args) {
        After(0, [this, kind, event, ... args = std::move(args)] { Call(kind, event, args...); });
    }
    void FinishLoad(const std::string& adUnit);
    void UpdateBanner(const std::string& adUnit);
    AdInfo Info(AdKind kind, const std::string& adUnit, const std::string& placement = {}) const;
    AdListener& ListenerOf(AdKind kind) { return listeners[static_cast<size_t>(kind)]; }

    Options options;
    std::unique_ptr<AdPresenter> presenter;
    std::map<std::string, Unit> units;
    std::vector<Timer> timers;
    std::array<AdListener, 3> listeners;
    std::array<int, 3> forcedLoadFailures{};
    bool forcedShowFailure = false;
    bool initialized = false;
    std::vector<std::function<void()>> initializeCallbacks;
    Color bannerBackground = Color::black();
    std::string showingUnit;
    std::mt19937 random{20261229u};  // its own stream: ad fills do not shift the game's random draws
};

}  // namespace Engine
