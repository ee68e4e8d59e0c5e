/*
 * Runs interstitials and rewarded videos through a cycle of load, show and reload, driven by the
 * listeners that Awake registers with the network. A load answer either marks the kind ready or
 * schedules a retry, and an ad that was hidden or failed to display asks for the next load.
 * Callers' callbacks wait on the instance and are moved out before they run, so none runs twice.
 * Ready, loading and retry state is static and outlives a wrapper, while loads need a live one for
 * their ad unit ids, so Awake must precede the first load.
 */
#include "src/ads/ShowAdManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/ServicesConfig.h"
#include "src/ads/AdManager.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/core/Events.h"
#include "src/core/Helpers.h"
#include "src/progress/InternetTimeManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Managers {

using Engine::AdInfo;
using Engine::AdKind;
using Engine::AdNetwork;
using Engine::Log;

namespace {

// The source named in revenue records.
constexpr std::string_view kMediationSource = "local_mediation";

// The milestones of granted videos, by the count before the new one.
struct RewardedMilestone {
    int countBefore;
    const char* event;
};
// A stored count of 4 means the video now granted is the fifth, hence watch_rewarded_5. The
// comparison is exact, so the sixth video does not report it again.
constexpr RewardedMilestone kRewardedMilestones[] = {{4, "watch_rewarded_5"}, {9, "watch_rewarded_10"}};

// Empties both interstitial callbacks and hands back the one asked for.
std::function<void()> TakeInterstitialCallback(ShowAdManager& wrapper,
                                               std::function<void()> ShowAdManager::*which) {
    // Moved out before it runs, because the callback may start another show that stores new
    // callbacks; clearing the fields afterwards would wipe those. Both are emptied since one
    // outcome rules out the other.
    std::function<void()> callback = std::move(wrapper.*which);
    wrapper.onInterstitialClosed = {};
    wrapper.onInterstitialFailedToDisplay = {};
    return callback;
}

}  // namespace

void ShowAdManager::Awake() {
    instance = this;
    const Engine::ServicesConfig& config = Engine::ServicesConfig::Current();
    interstitialAdUnit = config.interstitialAdUnit;
    rewardedAdUnit = config.rewardedAdUnit;
    bannerAdUnit = config.bannerAdUnit;
    ListenToNetwork();
}

void ShowAdManager::OnDestroy() {
    // A wrapper that has already been replaced must leave the flags and listeners alone, as its
    // successor is using them.
    if (instance != this) return;
    instance = nullptr;
    // No answer or retry reaches a wrapper that is gone: the next one starts its own loads.
    isInterstitialLoading = false;
    isRewardedLoading = false;
    // Several listeners capture this, so leaving them registered would let the network call into a
    // destroyed object.
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
        AdNetwork::Get().SetListener(kind, {});
}

// Handlers that touch only static state capture nothing. Those that need the stored callbacks, the
// pacing or a routine capture this, which ties them to the wrapper's lifetime.
void ShowAdManager::ListenToNetwork() {
    AdNetwork& network = AdNetwork::Get();

    Engine::AdListener banner;
    banner.revenuePaid = [](const AdInfo& info) { OnRevenuePaid(info, "banner-rev:"); };
    network.SetListener(AdKind::Banner, std::move(banner));

    Engine::AdListener interstitial;
    interstitial.loaded = [](const AdInfo& info) {
        OnLoaded(info, interstitialRetryAttempt, isInsterstitialAdReady, isInterstitialLoading);
    };
    interstitial.loadFailed = [this](const std::string&, const Engine::AdError&) {
        OnLoadFailed("InterstitialLoadFailedEvent", interstitialRetryAttempt, isInterstitialLoading,
                     &ShowAdManager::LoadInterstitial);
    };
    interstitial.displayed = [](const AdInfo&) {
        Events::OnInterstitialShowed();
        Log::Info("Interstitial ad opened");
    };
    interstitial.displayFailed = [this](const AdInfo&, const Engine::AdError&) {
        OnInterstitialDisplayFailed();
    };
    interstitial.hidden = [this](const AdInfo&) { OnInterstitialHidden(); };
    interstitial.revenuePaid = [](const AdInfo& info) { OnRevenuePaid(info, "inter-rev:"); };
    network.SetListener(AdKind::Interstitial, std::move(interstitial));

    Engine::AdListener rewarded;
    rewarded.loaded = [](const AdInfo& info) {
        OnLoaded(info, rewardedRetryAttempt, isRewardedAdReady, isRewardedLoading);
    };
    rewarded.loadFailed = [this](const std::string&, const Engine::AdError&) {
        OnLoadFailed("RewardedLoadFailedEvent", rewardedRetryAttempt, isRewardedLoading,
                     &ShowAdManager::LoadRewardedAd);
    };
    rewarded.displayed = [](const AdInfo&) {
        Log::Info("Rewarded ad displayed");
        Events::OnRewardedVideoDisplayed();
    };
    rewarded.displayFailed = [](const AdInfo&, const Engine::AdError&) {
        Log::Info("Rewarded ad failed to display");
        // The load also drops the ready flag, so the video that failed is not offered again.
        LoadRewardedAd();
    };
    rewarded.hidden = [this](const AdInfo&) { OnRewardedHidden(); };
    rewarded.rewardReceived = [this](const AdInfo&) { OnRewardReceived(); };
    rewarded.revenuePaid = [](const AdInfo& info) { OnRevenuePaid(info, "reward-rev:"); };
    network.SetListener(AdKind::Rewarded, std::move(rewarded));
}

void ShowAdManager::OnGameStart() {
    AdNetwork::Get().Initialize([] {
        InternetTimeManager::InitializeTime();
        // Loads asked for before the service was up failed for that reason: fresh loads replace
        // their waiting retries.
        if (instance) instance->StopAllRoutines();
        // Both flags must drop before the loads are asked for: a chain whose waiting retry was
        // just stopped still counts as loading, and the load calls would return without doing
        // anything.
        isInterstitialLoading = false;
        isRewardedLoading = false;
        LoadInterstitial();
        LoadRewardedAd();
        if (instance) AdNetwork::Get().CreateBanner(instance->bannerAdUnit, Engine::Color::black());
        AnalyticsController::SendGameStartEvent();
    });

    AnalyticsController::WhenInitialized([] {
        const AnalyticsPriorityLevel level = LiveOpsConfig::whiteListPriorityLevel;
        Log::Info(AnalyticsController::PriorityLevelName(level), " Priority Level");
        AnalyticsController::SetWhitelistPriorityLevel(level);
        const auto& countries = LiveOpsConfig::additionalWhiteListCountries;
        // The priority level is already applied by now, so an empty list only skips the country
        // step.
        if (countries.empty()) return;
        AnalyticsController::AddWhitelistCountries(countries);
        for (const std::string& country : countries) Log::Info(country, ":CT list element");
    });
}

// Loading

void ShowAdManager::LoadInterstitial() {
    // Cleared even if the call then joins a load under way, so a spent ad stops counting as ready
    // at once.
    isInsterstitialAdReady = false;
    // exchange sets the flag and returns its old value, so a second request during a load or a
    // waiting retry stops here. The instance is tested first; otherwise a call without a wrapper
    // would set the flag with no load to clear it.
    if (!instance || std::exchange(isInterstitialLoading, true)) return;
    AdNetwork::Get().Load(AdKind::Interstitial, instance->interstitialAdUnit);
}

void ShowAdManager::LoadRewardedAd() {
    isRewardedAdReady = false;
    if (!instance || std::exchange(isRewardedLoading, true)) return;
    AdNetwork::Get().Load(AdKind::Rewarded, instance->rewardedAdUnit);
}

double ShowAdManager::RetryDelay(int attempt) {
    // The exponent is capped, not the result: attempt 1 gives 2 s, attempt 3 gives 8 s, and
    // attempt 6 and later give 64 s.
    return Math::Pow(2, Math::Min(kMaxRetryExponent, attempt));
}

void ShowAdManager::OnLoaded(const AdInfo& info, int& retryAttempt, bool& ready, bool& loading) {
    loading = false;
    // Ends the failure streak, so the next failed load waits 2 s again instead of carrying on from
    // the old delay.
    retryAttempt = 0;
    ready = true;
    // Overwrites the record of the unit's previous ad, so NetworkOf names the network of the one
    // about to be shown.
    loadedAdUnitInfo.insert_or_assign(info.adUnit, info);
}

// The chain stays marked as loading while its retry waits.
void ShowAdManager::OnLoadFailed(const char* event, int& retryAttempt, bool& loading, void (*load)()) {
    // Counted before the delay is worked out, so the first failure waits 2 s; the old value 0
    // would give 1 s.
    ++retryAttempt;
    Log::Info(event, " attempt: ", retryAttempt);
    StartRoutine(LoadAfter(RetryDelay(retryAttempt), loading, load));
}

// The flag is held by reference across the wait, and stays valid even if the wrapper goes, because
// the callers pass static members.
Engine::Routine ShowAdManager::LoadAfter(double seconds, bool& loading, void (*load)()) {
    co_await Engine::WaitForSeconds(static_cast<float>(seconds));
    // Must be cleared before the call, or load would take its own waiting chain for a load under
    // way and return.
    loading = false;
    load();
}

std::string ShowAdManager::NetworkOf(const std::string& adUnit) {
    auto it = loadedAdUnitInfo.find(adUnit);
    // A unit that has not loaded yet and an ad without a network name both report as unknown.
    return it == loadedAdUnitInfo.end() || it->second.network.empty() ? std::string(kUnknownNetwork)
                                                                      : it->second.network;
}

std::string ShowAdManager::RewardedNetwork() {
    return instance ? NetworkOf(instance->rewardedAdUnit) : std::string(kUnknownNetwork);
}

bool ShowAdManager::AdsDisabled() const {
    // The stored switch alone has no effect; outside a development run ads stay on whatever it
    // says.
    return developmentBuild && Engine::Prefs::GetInt(PrefKeys::DisableAdDev, 0) == 1;
}

// Rewarded video

bool ShowAdManager::IsRewardedVideoReady() {
    if (!isRewardedAdReady) LoadRewardedAd();
    // Read again after the request, since a load answered within that call would already have set
    // it.
    return isRewardedAdReady;
}

bool ShowAdManager::OfferRewardedVideo() {
    if (IsRewardedVideoReady()) return true;
    OnNoRewardedVideo.Raise();
    return false;
}

void ShowAdManager::ShowRewardedVideo(std::string_view placement,
                                      std::function<void(bool success)> callback) {
    if (!instance) {
        Log::Warning("Ad not ready");
        return;
    }
    if (instance->AdsDisabled()) {
        // With ads switched off the video counts as watched, so rewards can be tried out; no
        // cooldown, count or analytics event follows.
        if (callback) callback(true);
        return;
    }
    // Stored before the readiness test, so a request that finds no video still replaces an older
    // callback.
    instance->successRewardedVideo = std::move(callback);
    if (!IsRewardedVideoReady()) {
        Log::Warning("Ad not ready");
        return;
    }
    Log::Info("Show rewarded ad");
    AnalyticsController::SendRewardVideoShowEvent(placement, RewardedNetwork());
    AdNetwork::Get().Show(AdKind::Rewarded, instance->rewardedAdUnit, std::string(placement));
}

void ShowAdManager::OnRewardReceived() {
    Log::Info("Rewarded ad received reward");
    // Emptied before the call, so OnRewardedHidden finds nothing later and does not report false
    // for a video that was rewarded.
    if (auto callback = std::exchange(successRewardedVideo, {})) callback(true);
    if (adManager) adManager->StartCountDownInterAfterRV();
    // This is the count before the new video, which is what the milestones compare with: 4 is
    // read, 5 is stored, and the fifth-video event goes out.
    const int count = Engine::Prefs::GetInt(PrefKeys::RewardedCountAll, 0);
    Engine::Prefs::SetInt(PrefKeys::RewardedCountAll, count + 1);
    for (const RewardedMilestone& milestone : kRewardedMilestones) {
        if (count != milestone.countBefore) continue;
        EventLogger::LogEvent(milestone.event);
        AttributionService::TrackNamedEvent(milestone.event);
    }
}

void ShowAdManager::OnRewardedHidden() {
    Log::Info("Rewarded ad dismissed");
    Events::OnRewardedVideoHidden();
    // A callback still stored here has had no reward, so the player closed the video early.
    if (auto callback = std::exchange(successRewardedVideo, {})) callback(false);
    LoadRewardedAd();
}

// Interstitial

void ShowAdManager::ShowInterstitial(std::string_view placement) {
    if (instance)
        instance->ShowInterstitial(placement, false);
    else
        Log::Warning("no ad wrapper: interstitial ", placement, " not shown");
}

void ShowAdManager::ShowInterstitialInGame(std::string_view placement,
                                           std::function<void()> onFailedToDisplay,
                                           std::function<void()> onClosed) {
    if (!instance) {
        Log::Warning("no ad wrapper: interstitial ", placement, " not shown");
        // The caller waits for one of its two callbacks, so a missing wrapper is answered as a
        // failed display.
        if (onFailedToDisplay) onFailedToDisplay();
        return;
    }
    // Both are stored before the show, because ShowInterstitial may run one of them before it
    // returns.
    instance->onInterstitialFailedToDisplay = std::move(onFailedToDisplay);
    instance->onInterstitialClosed = std::move(onClosed);
    instance->ShowInterstitial(placement, true);
}

void ShowAdManager::ShowInterstitial(std::string_view placement, bool isInGame) {
    if (AdsDisabled()) {
        // With ads switched off the caller goes on as if an ad had been closed, but no cooldown
        // starts and no show is reported.
        if (auto closed = TakeInterstitialCallback(*this, &ShowAdManager::onInterstitialClosed)) closed();
        return;
    }
    if (!IsInterstitialReady()) {
        if (auto failed = TakeInterstitialCallback(*this, &ShowAdManager::onInterstitialFailedToDisplay))
            failed();
        return;
    }
    AnalyticsController::SendInterstitialShowEvent(placement, NetworkOf(interstitialAdUnit));
    // Kept until the ad is dismissed, when OnInterstitialHidden uses it to choose which of the two
    // cooldowns to restart.
    isShowingInterstitialInGame = isInGame;
    AdNetwork::Get().Show(AdKind::Interstitial, interstitialAdUnit, std::string(placement));
}

bool ShowAdManager::IsInterstitialReady() {
    // Asking the network as well finds an ad it holds while the flag is down. Unlike the rewarded
    // check, this one starts no load.
    return isInsterstitialAdReady || (instance && AdNetwork::Get().IsReady(instance->interstitialAdUnit));
}

void ShowAdManager::OnInterstitialHidden() {
    // The callback runs before the cooldown restarts, the next load is asked for and the closed
    // event goes out, so it must not rely on any of them.
    if (auto closed = TakeInterstitialCallback(*this, &ShowAdManager::onInterstitialClosed)) closed();
    if (adManager) {
        if (isShowingInterstitialInGame)
            adManager->StartCountDownInterstitial();
        else
            adManager->StartCountDownInterNormal();
    }
    LoadInterstitial();
    Events::OnInterstitialClosed();
}

// No cooldown restarts and no closed event is raised here, as the player saw no ad.
void ShowAdManager::OnInterstitialDisplayFailed() {
    Log::Info("Interstitial failed to display");
    if (auto failed = TakeInterstitialCallback(*this, &ShowAdManager::onInterstitialFailedToDisplay))
        failed();
    LoadInterstitial();
}

// Banner

void ShowAdManager::ShowBanner() {
    if (instance) AdNetwork::Get().ShowBanner(instance->bannerAdUnit);
    // Records what was last asked for, not what the network has on screen.
    isBannerShowing = true;
}

void ShowAdManager::HideBanner() {
    if (instance) AdNetwork::Get().HideBanner(instance->bannerAdUnit);
    isBannerShowing = false;
}

bool ShowAdManager::IsBannerShowing() {
    return isBannerShowing;
}

void ShowAdManager::OnRevenuePaid(const AdInfo& info, const char* logPrefix) {
    AttributionService::TrackAdRevenue(kMediationSource, info.revenue, info.network, info.adUnit,
                                       info.placement);
    Log::Info(logPrefix, info.revenue);
}

// Covers the static state only; stored callbacks and ad unit ids belong to the instance.
void ShowAdManager::ResetForTests() {
    instance = nullptr;
    isClaimx3 = false;
    isInsterstitialAdReady = false;
    isRewardedAdReady = false;
    interstitialRetryAttempt = 0;
    rewardedRetryAttempt = 0;
    isBannerShowing = false;
    isShowingInterstitialInGame = false;
    isInterstitialLoading = false;
    isRewardedLoading = false;
    loadedAdUnitInfo.clear();
    OnNoRewardedVideo.Clear();
}

namespace {
const Engine::TestReset testReset{"Tavorin::Managers::ShowAdManager", &ShowAdManager::ResetForTests};
}  // namespace

}  // namespace Tavorin::Managers
