#pragma once
// Start-up of the outside services and the pacing of interstitials.
//
// Start-up: OnGameStart brings up the progression analytics and the remote configuration; once
// the configuration defaults are registered, Init resets the pacing and StartGame enters the first
// state (Room for a returning player, Creator for a new one). Whatever the configuration service
// does, the hand-over happens: at once with the defaults when its dependencies are missing, and
// after kRemoteConfigTimeout seconds when it does not answer at all.
//
// Pacing: three cooldowns gate interstitials (normal, in-game and after a rewarded video), each
// restarted in full by its trigger; a minimum time since program start; and an ad-free period of
// half an hour that two watched videos of the settings screen earn. The period does not survive
// a restart.
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/services/RemoteConfig.h"
#include "src/core/Node.h"

namespace Tavorin::Managers {

class AdManager : public Node {
public:
    static constexpr double kRemoveAdsSeconds = 1800;
    // Real seconds start-up waits for the remote configuration before going on with the defaults.
    static constexpr float kRemoteConfigTimeout = 5;

    // The registered remote configuration defaults.
    static Engine::ConfigValues RemoteDefaults();

    // Set with the scene: the overlay shown while the remote configuration starts.
    Node* loading = nullptr;

    bool isRemoveAds30M = false;
    int watchTime = 0;
    bool canShowInterstitial = false;
    bool canShowInterNormal = false;
    bool canShowInterAfterRV = false;
    // The running cooldown routine of each kind; 0 when none runs.
    Engine::RoutineId countDownInter = 0;
    Engine::RoutineId countDownInterNormal = 0;
    Engine::RoutineId countDownInterAfterRV = 0;

    // Start-up step of ApplicationManager.
    void OnGameStart();
    // The hand-over from start-up to play; runs once.
    void Init();
    void StartGame();

    bool CanShowInter();
    bool CanShowInterInGame();
    // Logs the real time since program start and whether it exceeds adsIntMinSession.
    bool canShowInterSessionTime();

    void StartCountDownInterstitial();
    void StartCountDownInterNormal();
    void StartCountDownInterAfterRV();

    // Rewarded videos watched towards the ad-free period, stored as "watch_rm_ads_30m".
    int WatchTime();
    void SetWatchTime(int value);
    // Runs the ad-free period: isRemoveAds30M is cleared after kRemoveAdsSeconds of game time.
    void StartCountDown();

    bool IsInitialized() const { return initialized; }

    void OnApplicationPause(bool paused) override;

private:
    // After the defaults are registered (or the service could not be reached): fetch when the
    // service is usable, then the hand-over.
    void OnRemoteConfigReady(bool fetch);
    static void OnFetchCompleted(const Engine::FetchInfo& info);
    Engine::Routine WaitForRemoteConfig();
    void RestartCountDown(Engine::RoutineId& routine, bool& flag, int seconds, std::string_view name,
                          bool logFinish);
    static Engine::Routine CountDown(Engine::RoutineId& routine, bool& flag, double duration,
                                     std::string_view name, bool logFinish);
    Engine::Routine CountDownRemoveAds();

    bool initialized = false;
    Engine::RoutineId countDownRemoveAds = 0;
};

}  // namespace Tavorin::Managers
