#pragma once
// The only component that talks to the ad mediation service: one interstitial, one rewarded video
// and one banner, loaded again after every show and retried after failed loads (2, 4, 8 ... 64 s).
// It turns the service's callbacks into the hub's ad events and the callers' callbacks, reports
// impressions and revenue, and counts granted videos.
//
// Rewarded videos, as every caller uses them:
//
//     if (ShowAdManager::OfferRewardedVideo())
//         ShowAdManager::ShowRewardedVideo("get_500_gold", [](bool success) {
//             if (success) DataManager::SetCoin(DataManager::Coin() + 500);
//         });
//
// The callback runs at most once per show, on the main thread: true when the video was watched
// to its end, false when it was closed before. It is never called when no video could be shown
// (not ready, or the service failed to display it), and a new show replaces a callback still
// pending. Whether an interstitial may show at all is the caller's decision (AdManager's pacing).
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/services/AdNetwork.h"
#include "src/core/Event.h"
#include "src/core/Node.h"

namespace Tavorin::Managers {

class AdManager;

class ShowAdManager : public Node {
public:
    static constexpr std::string_view kUnknownNetwork = "unknown";
    static constexpr int kMaxRetryExponent = 6;

    // The live wrapper, set when it is created.
    static inline ShowAdManager* instance = nullptr;
    // Kept here for the completion screen, which sets and reads it.
    static inline bool isClaimx3 = false;

    // Set with the scene: the pacing whose cooldowns the shows restart, and whether this is a
    // development run (--dev), in which the "Disable_Ad_dev" switch takes effect.
    AdManager* adManager = nullptr;
    bool developmentBuild = false;

    std::function<void()> onInterstitialFailedToDisplay;
    std::function<void()> onInterstitialClosed;
    std::function<void(bool success)> successRewardedVideo;
    // From the ad account's configuration.
    std::string interstitialAdUnit, rewardedAdUnit, bannerAdUnit;

    static inline bool isInsterstitialAdReady = false;
    static inline bool isRewardedAdReady = false;
    static inline int interstitialRetryAttempt = 0;
    static inline int rewardedRetryAttempt = 0;
    static inline bool isBannerShowing = false;
    static inline bool isShowingInterstitialInGame = false;
    // A load of the kind is under way or a retry is waiting: asking again joins it, so each kind
    // has one retry chain, ended by a successful load.
    static inline bool isInterstitialLoading = false;
    static inline bool isRewardedLoading = false;
    // The ad last loaded for each unit; its network name goes into the analytics.
    static inline std::map<std::string, Engine::AdInfo, std::less<>> loadedAdUnitInfo;

    // Once at program start: the first loads, the banner and the game start report follow the
    // service's initialisation; the analytics event filter is applied.
    static void OnGameStart();

    // Starts a load when none is ready.
    static bool IsRewardedVideoReady();
    // IsRewardedVideoReady for a player's tap: when no video is ready it also raises
    // OnNoRewardedVideo, so that the player hears there is none instead of nothing happening.
    static bool OfferRewardedVideo();
    static inline constinit Event<> OnNoRewardedVideo{"OnNoRewardedVideo"};
    static void ShowRewardedVideo(std::string_view placement, std::function<void(bool success)> callback);
    // The network of the rewarded video last loaded, or "unknown", for the callers' ad reports.
    static std::string RewardedNetwork();

    // The stored callbacks (normally none) stay in place.
    static void ShowInterstitial(std::string_view placement);
    // Exactly one of the two runs: onClosed once the ad is dismissed, onFailedToDisplay when it cannot show.
    static void ShowInterstitialInGame(std::string_view placement, std::function<void()> onFailedToDisplay,
                                       std::function<void()> onClosed);
    static bool IsInterstitialReady();

    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerShowing();

    // Each asks for a load unless one of that kind is already under way.
    static void LoadInterstitial();
    static void LoadRewardedAd();
    // Seconds before the next load after `attempt` failures in a row.
    static double RetryDelay(int attempt);

    void Awake() override;
    void OnDestroy() override;

    static void ResetForTests();

private:
    void ShowInterstitial(std::string_view placement, bool isInGame);
    // The "Disable_Ad_dev" switch of a development run.
    bool AdsDisabled() const;
    static std::string NetworkOf(const std::string& adUnit);
    void ListenToNetwork();
    Engine::Routine LoadAfter(double seconds, bool& loading, void (*load)());
    static void OnLoaded(const Engine::AdInfo& info, int& retryAttempt, bool& ready, bool& loading);
    void OnLoadFailed(const char* event, int& retryAttempt, bool& loading, void (*load)());
    void OnRewardReceived();
    void OnRewardedHidden();
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    static void OnRevenuePaid(const Engine::AdInfo& info, const char* logPrefix);
};

}  // namespace Tavorin::Managers
