/*
 * Starts the game once the remote configuration has answered, failed or timed out, and runs the
 * countdowns that decide when an interstitial may show. OnGameStart requests the dependency check
 * and also starts a time-out; whichever reaches OnRemoteConfigReady first runs Init, and the
 * initialized flag turns the later one away. Each cooldown routine holds its flag false until its
 * time is up. CanShowInter and CanShowInterInGame combine these flags with a minimum session time.
 */
#include "src/ads/AdManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/core/StatesManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Managers {

using Engine::Log;
using Engine::RemoteConfig;

Engine::ConfigValues AdManager::RemoteDefaults() {
    return {{"Config_Timebreak_Interstitial_Show", 30.0},
            {"Config_Timebreak_Interstitial_Show_Normal", 30.0},
            {"Config_ShowInter_MergeScreen", 0L},
            {"Config_ShowBanner_MergeScreen", 1L}};
}

void AdManager::OnGameStart() {
    if (loading) loading->Activate();
    ProgressionAnalytics::Initialize();

    // Only the dependency answer arrives on a worker thread; this component is touched again only
    // on the main thread, and only while it lives.
    Engine::Ref<AdManager> self(this);
    RemoteConfig::Get().CheckDependencies([self](Engine::DependencyStatus status) {
        if (status != Engine::DependencyStatus::Available) {
            Log::Error("Could not resolve all RemoteConfig dependencies: ", RemoteConfig::Name(status),
                       "; the game starts with the default values");
            // OnRemoteConfigReady changes game state and starts routines, so the failure path is
            // posted to the main thread instead of calling it here.
            Engine::MainThread::Post([self] {
                if (AdManager* manager = self.Get()) manager->OnRemoteConfigReady(false);
            });
            return;
        }
        Log::Info("RemoteConfig is ready to use");
        RemoteConfig::Get().SetDefaults(RemoteDefaults(), [self] {
            if (AdManager* manager = self.Get()) manager->OnRemoteConfigReady(true);
        });
    });
    // Runs beside the check, so the game still starts when no answer ever comes.
    StartRoutine(WaitForRemoteConfig());
}

Engine::Routine AdManager::WaitForRemoteConfig() {
    co_await Engine::WaitForSecondsRealtime(kRemoteConfigTimeout);
    if (initialized) co_return;
    Log::Warning("the remote configuration did not answer within ", kRemoteConfigTimeout,
                 " s: the game starts with the default values");
    OnRemoteConfigReady(false);
}

void AdManager::OnRemoteConfigReady(bool fetch) {
    if (initialized) return;  // the time-out came first
    if (fetch) {
        Log::Info("RemoteConfig configured are ready!");
        // Init below does not wait for this fetch; new values come into force when
        // OnFetchCompleted activates them.
        RemoteConfig::Get().Fetch(0, &AdManager::OnFetchCompleted);
    }
    Init();
    Log::Info("Deactive");
    if (loading) loading->Deactivate();
}

// Uses no instance, so it can be called even after the manager is gone. The first switch only logs
// how the call ended; the second acts on the status, and Success alone activates the fetched
// values.
void AdManager::OnFetchCompleted(const Engine::FetchInfo& info) {
    switch (info.outcome) {
        case Engine::FetchOutcome::Canceled:
            Log::Info("Fetch canceled.");
            break;
        case Engine::FetchOutcome::Faulted:
            Log::Info("Fetch encountered an error.");
            break;
        case Engine::FetchOutcome::Completed:
            Log::Info("Fetch completed successfully!");
            break;
    }
    switch (info.status) {
        case Engine::FetchStatus::Success:
            RemoteConfig::Get().Activate([](bool) {
                Log::Info("Remote data loaded and ready (last fetch time ",
                          Engine::Clock::FormatIsoUtc(RemoteConfig::Get().LastFetch().fetchTime), ").");
            });
            break;
        case Engine::FetchStatus::Failure:
            if (info.failure == Engine::FetchFailure::Throttled)
                Log::Info("Fetch throttled until ", Engine::Clock::FormatIsoUtc(info.throttledUntil));
            else if (info.failure == Engine::FetchFailure::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
        case Engine::FetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
    }
}

void AdManager::Init() {
    if (initialized) return;
    initialized = true;
    canShowInterAfterRV = true;
    isRemoveAds30M = false;
    // An ad-free period earned in an earlier run ended with it; the player may earn another. A
    // count that two videos can never reach again (damaged, or past the period) starts over too.
    watchTime = WatchTime();
    if (watchTime >= 2 || watchTime < 0) SetWatchTime(0);
    StartGame();
    // Begins the session with the normal cooldown, so CanShowInter stays false until that has run
    // out.
    StartCountDownInterNormal();
}

void AdManager::StartGame() {
    // A missing level reads as 0, so a player without saved progress goes to Creator and one with
    // any other level goes to Room.
    const bool returning = Engine::Prefs::GetInt(PrefKeys::CurrentLevel, 0) != 0;
    StatesManager::ChangeState(returning ? State::Room : State::Creator);
}

bool AdManager::CanShowInter() {
    return canShowInterNormal && canShowInterAfterRV && canShowInterSessionTime();
}

// Differs from CanShowInter only in its first flag, which StartCountDownInterstitial controls.
bool AdManager::CanShowInterInGame() {
    return canShowInterstitial && canShowInterAfterRV && canShowInterSessionTime();
}

bool AdManager::canShowInterSessionTime() {
    Log::Info("canShowInterSessionTime realtimeSinceStartup: ", Engine::Time::realtimeSinceStartup);
    return Engine::Time::realtimeSinceStartup > LiveOpsConfig::adsIntMinSession;
}

void AdManager::StartCountDownInterstitial() {
    RestartCountDown(countDownInter, canShowInterstitial, LiveOpsConfig::adsIntCooldownIngame,
                     "adsIntCooldownIngame", true);
}

void AdManager::StartCountDownInterNormal() {
    RestartCountDown(countDownInterNormal, canShowInterNormal, LiveOpsConfig::adsIntCooldownInt,
                     "adsIntCooldownInt", true);
}

void AdManager::StartCountDownInterAfterRV() {
    RestartCountDown(countDownInterAfterRV, canShowInterAfterRV, LiveOpsConfig::adsRvCooldownInters,
                     "adsRvCooldownInters", false);
}

void AdManager::RestartCountDown(Engine::RoutineId& routine, bool& flag, int seconds, std::string_view name,
                                 bool logFinish) {
    // The old countdown is stopped first; otherwise two routines would write the same flag, and
    // the earlier one would raise it too soon.
    if (routine != 0) StopRoutine(routine);
    routine = 0;
    routine = StartRoutine(CountDown(routine, flag, seconds, name, logFinish));
}

// The references and the view in `name` are used across frames, so what they refer to must outlive
// the routine; the callers pass string literals as names.
Engine::Routine AdManager::CountDown(Engine::RoutineId& routine, bool& flag, double duration,
                                     std::string_view name, bool logFinish) {
    flag = false;
    Log::Info("Start ", name, ": ", duration, "s");
    // The current frame's time is taken off before waiting: a duration of 1 with frames of 0.4
    // goes 0.6, 0.2, -0.2 and ends after three waits. A duration of zero or less raises the flag
    // without waiting.
    while (duration > 0) {
        duration -= Engine::Time::deltaTime;
        co_await Engine::NextFrame();
    }
    flag = true;
    // Clears the stored id, so a later restart does not try to stop a routine that has finished.
    routine = 0;
    if (logFinish) Log::Info("Finish ", name);
}

// Reads the saved count and refreshes the member with it, while SetWatchTime writes both, so the
// two stay in step.
int AdManager::WatchTime() {
    watchTime = Engine::Prefs::GetInt(PrefKeys::WatchRmAds30m, 0);
    return watchTime;
}

void AdManager::SetWatchTime(int value) {
    watchTime = value;
    Engine::Prefs::SetInt(PrefKeys::WatchRmAds30m, value);
}

void AdManager::StartCountDown() {
    // A second call replaces the running countdown, so the player gets the full period again, not
    // the remainder plus a new one.
    if (countDownRemoveAds != 0) StopRoutine(countDownRemoveAds);
    countDownRemoveAds = 0;
    countDownRemoveAds = StartRoutine(CountDownRemoveAds());
}

// Only ends the ad-free period: isRemoveAds30M is cleared when the time is up, and neither this
// routine nor StartCountDown sets it to true.
Engine::Routine AdManager::CountDownRemoveAds() {
    double remaining = kRemoveAdsSeconds;
    while (remaining > 0) {
        remaining -= Engine::Time::deltaTime;
        co_await Engine::NextFrame();
    }
    isRemoveAds30M = false;
    countDownRemoveAds = 0;
}

void AdManager::OnApplicationPause(bool paused) {
    // Only the return from a pause matters. If the service is not initialised yet, activation
    // waits for the callback of Initialize.
    if (paused) return;
    if (SocialActivation::IsInitialized())
        SocialActivation::ActivateApp();
    else
        SocialActivation::Initialize([] { SocialActivation::ActivateApp(); });
}

}  // namespace Tavorin::Managers
