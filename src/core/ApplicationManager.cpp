/*
 * Brings the game up in a fixed order and then drives it. Awake runs Initialize, which sets up the
 * managers, subscribes the scene's objects to events and announces the start; only after that does
 * Update send ApplicationUpdated each frame. It also counts the ads shown per day and reports
 * chosen counts to analytics. The objects in Refs may be null, and the calls on them are skipped
 * then, but the entries of screens must exist.
 */
#include "src/core/ApplicationManager.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "src/ads/AdManager.h"
#include "src/ads/AnalyticsServices.h"
#include "src/collection/TaskManager.h"
#include "src/core/Events.h"
#include "src/core/LoadingScreen.h"
#include "src/core/Screen.h"
#include "src/core/Strings.h"
#include "src/lab/LevelManager.h"
#include "src/merge/InfomationsManager.h"
#include "src/minigame/BoardGameCreator.h"
#include "src/minigame/MiniGameManager.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"
#include "src/progress/PrefKeys.h"
#include "src/progress/ReviveEnergy.h"
#include "src/room/MainCamera.h"
#include "src/room/RoomView.h"
#include "src/settings/Sounds.h"
#include "src/settings/SoundsManager.h"
#include "src/tutorial/TutorialsManager.h"

namespace Tavorin::Managers {

namespace {
// The count is the one before the current ad, so 9 stands for the tenth ad of the day.
struct Milestone {
    int shownBefore;
    std::string_view event;
};

// Counts one more ad of today under `key` and reports the milestone the count reaches, if any.
// The date parameter is day/month, as the counter's key.
void CountDailyAd(std::string (*key)(int day, int month), std::initializer_list<Milestone> milestones) {
    // The local date is part of the counter's name, so a new day starts from 0 with no reset step.
    const Engine::CivilTime today = Engine::Clock::ToCivil(Engine::Clock::LocalNow());
    const std::string name = key(today.day, today.month);
    const int shown = Engine::Prefs::GetInt(name, 0);
    // The raised count is stored before the milestones are compared with the old one. With 9
    // stored, this ad writes 10 and then logs the event whose shownBefore is 9.
    Engine::Prefs::SetInt(name, shown + 1);
    for (const Milestone& m : milestones) {
        // Testing for equality rather than "at least" keeps the later ads of the day from logging
        // the same event again.
        if (shown != m.shownBefore) continue;
        const std::string date = std::to_string(today.day) + "/" + std::to_string(today.month);
        EventLogger::LogEvent(m.event, "date", date);
    }
}
}  // namespace

ApplicationManager::ApplicationManager(Refs refs)
    : mainCamera(refs.mainCamera),
      screens(std::move(refs.screens)),
      roomView(refs.roomView),
      adManager(refs.adManager),
      sounds(refs.sounds),
      boardGameCreator(refs.boardGameCreator),
      reviveEnergy(refs.reviveEnergy),
      loadingScreen(refs.loadingScreen) {
    // Set in the body because it is static and can't stand in the initialiser list.
    isSandbox = refs.isSandbox;
}

void ApplicationManager::Awake() {
    // A manager that fails stops start-up where it is: the game stays behind the loading screen
    // without ApplicationUpdated, rather than running half initialised.
    try {
        Initialize();
    } catch (const std::exception& e) {
        Engine::Log::Error("start-up stopped: ", e.what());
    }
}

void ApplicationManager::Initialize() {
    instance = this;
    Engine::Input::multiTouchEnabled = false;
    Strings::Instance();
    if (loadingScreen) loadingScreen->Activate();
    InfomationsManager::Initialize();
    EnergyManager::Initialize();
    if (reviveEnergy) reviveEnergy->Subscribe();
    SoundsManager::Initialize();
    if (sounds) sounds->Subscribe();
    DataManager::Initialize();
    // Tasks can load ahead of LevelManager because they keep only the name of their formula, which
    // is looked up when it is needed. Loading comes before subscribing, so the lists are filled
    // when a finished animal is reported.
    TaskManager::Initialize();
    TaskManager::Subscribe();
    for (Screens::Screen* screen : screens) screen->Subscribe();
    if (mainCamera) mainCamera->Initialize();
    MiniGameManager::Initialize();
    LevelManager::Initialize();
    TutorialsManager::Initialize();
    if (roomView) roomView->Initialize();
    if (boardGameCreator) boardGameCreator->Subscribe();
    // These two handlers are bound to this object, and OnDestroy removes the same pair; a handler
    // added here needs its removal there.
    Events::InterstitialShowed.Add(this, &ApplicationManager::OnInterstitialShowed);
    Events::RewardedVideoDisplayed.Add(this, &ApplicationManager::OnRewardedVideoDisplayed);
    if (adManager) adManager->OnGameStart();
    // The start is announced once the set-up above is complete. The flag follows it, so no update
    // goes out before the started event, and none at all if a handler throws.
    Events::OnApplicationStarted();
    isInitialize = true;
}

void ApplicationManager::Start() {
    Engine::Time::targetFrameRate = kTargetFrameRate;
}

void ApplicationManager::Update() {
    if (isInitialize) Events::OnApplicationUpdated();
}

void ApplicationManager::OnDestroy() {
    Events::InterstitialShowed.Remove(this, &ApplicationManager::OnInterstitialShowed);
    Events::RewardedVideoDisplayed.Remove(this, &ApplicationManager::OnRewardedVideoDisplayed);
    // Clears the pointer only if it still names this object, so destroying an older manager leaves
    // a newer one in place.
    if (instance == this) instance = nullptr;
}

void ApplicationManager::OnInterstitialShowed() {
    // Interstitials and rewarded videos count under separate keys, so neither moves the other's
    // milestones. Here the tenth and fifteenth ad of the day are reported.
    CountDailyAd(PrefKeys::ShowInter, {{9, "watch_10_interstitials"}, {14, "watch_15_interstitials"}});
}

void ApplicationManager::OnRewardedVideoDisplayed() {
    CountDailyAd(PrefKeys::ShowRewarded,
                 {{1, "watch_2_rewarded"}, {2, "watch_3_rewarded"}, {3, "watch_4_rewarded"}});
}

void ApplicationManager::ResetForTests() {
    // Resets the static members only; the daily ad counters stay in the preference store.
    instance = nullptr;
    isSandbox = false;
}

namespace {
const Engine::TestReset testReset{"Tavorin::Managers::ApplicationManager",
                                  &ApplicationManager::ResetForTests};
}  // namespace

}  // namespace Tavorin::Managers
