/*
 * Checks how energy returns: one point per two minutes of play while below 20, one per three
 * minutes away, and a refill to 20 for a watched video. The fixture wires a ReviveEnergy to a
 * clock image and a time label and raises the per-frame event from a helper component. StartGame
 * writes the stored values first, then initialises the energy, subscribes the component and
 * announces the start. Frames stand for play and advancing the clock stands for absence, so the
 * online and offline rules can be tested apart. Saved time and remainder link one run to the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "ads/AdsFixture.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlWindowEvents.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/core/Events.h"
#include "src/progress/EnergyManager.h"
#include "src/progress/ReviveEnergy.h"

namespace Tavorin {
namespace {

using Engine::LogLevel;
using Engine::Prefs;
using Managers::EnergyManager;
using Managers::ShowAdManager;

// GameFixture's now, 2026-12-29T10:00:00 local, in whole seconds since 1970.
constexpr double kNowSeconds = 1798538400;

// Raises ApplicationUpdated every frame, as start-up does once it has finished.
class FrameEvents : public Engine::Component {
public:
    void Update() override { Events::OnApplicationUpdated(); }
};

class ReviveEnergyTest : public Testing::AdsFixture {
protected:
    ReviveEnergyTest() {
        // Sits on its own object so that it goes on raising the event when the revive object is
        // destroyed and rebuilt.
        scene->CreateObject("frames")->AddComponent<FrameEvents>();
        MakeRevive();
    }

    // Points revive and fill at new objects without removing the old ones. Callers that rebuild
    // destroy the previous object first, so two subscribed components never answer the same event.
    void MakeRevive() {
        Engine::GameObject* object = scene->CreateObject("revive.energy");
        revive = object->AddComponent<ReviveEnergy>();
        Engine::GameObject* clock = scene->CreateUIObject("clock", object);
        fill = clock->AddComponent<Engine::Image>();
        revive->clock = clock->AddComponent<Node>();
        Engine::GameObject* time = scene->CreateUIObject("time", object);
        time->AddComponent<Engine::Label>();
        revive->timeText = time->AddComponent<Text>();
    }

    // Start-up steps 6 and 7, then the end of start-up. Without `secondsAway` there is no
    // "old_time"; `remainder` is the saved "CurrentCountdownTime_Energy".
    void StartGame(int energy, std::optional<double> secondsAway = std::nullopt,
                   std::optional<float> remainder = std::nullopt) {
        // The stored values must be written before Initialize and Subscribe, which work from them.
        // With secondsAway 100, "old_time" becomes 1798538400 - 100 = 1798538300; with 0 the
        // player has only just left and is owed nothing.
        Prefs::SetInt("energy", energy);
        if (secondsAway) Prefs::SetString("old_time", std::to_string(kNowSeconds - *secondsAway));
        if (remainder) Prefs::SetFloat("CurrentCountdownTime_Energy", *remainder);
        EnergyManager::Initialize();
        revive->Subscribe();
        Events::OnApplicationStarted();
    }

    int Energy() const { return EnergyManager::Energy(); }
    bool ClockShown() const { return revive->clock->gameObject()->activeSelf(); }
    std::string TimeText() const { return revive->timeText->GetValue(); }
    // The countdown is a tween with a fixed id, so its presence tells whether one is running.
    bool Counting() { return static_cast<bool>(revive->GetTween(ReviveEnergy::kCounterId)); }
    // The default of -1 keeps a missing key apart from a saved remainder of 0.
    float SavedRemainder() const { return Prefs::GetFloat("CurrentCountdownTime_Energy", -1); }

    // Runs frames until energy reaches `target`; the game time then.
    double RunUntilEnergy(int target) {
        // At most 12000 frames, 200 s at 60 a second, which is more than one full 120 s countdown.
        // The returned time lets tests subtract two arrivals to measure the gap.
        for (int frame = 0; frame < 200 * 60 && Energy() != target; ++frame) RunFrames(1);
        EXPECT_EQ(Energy(), target);
        return Engine::Time::time;
    }

    // The process is killed (nothing is stored on the way out) and a new one starts `later`
    // seconds on with the stored energy.
    void KillAndRestart(double later) {
        // No pause is broadcast, so nothing is saved on the way out. The frame lets the old
        // component go before the new one is made, and the preferences stay as the last periodic
        // save left them.
        scene->Destroy(revive->gameObject());
        RunFrames(1);
        Engine::Clock::Advance(later);
        MakeRevive();
        EnergyManager::Initialize();
        revive->Subscribe();
        Events::OnApplicationStarted();
    }

    void Pause(double seconds) {
        scene->BroadcastApplicationPause(true);
        Engine::Clock::Advance(seconds);
        scene->BroadcastApplicationPause(false);
    }

    ReviveEnergy* revive = nullptr;
    Engine::Image* fill = nullptr;
};

// Whole periods of 180 s count: 540 s gives 3 points and 539 s gives 2. With 539.25 s away the
// stored time is 1798537860.75; without its fraction the absence is 540 s, hence 3 points.
TEST_F(ReviveEnergyTest, TimeAwayPaysOnePointPerThreeMinutesUpTo20) {
    struct Case {
        int energy;
        std::optional<double> secondsAway;
        int expected;
    } cases[] = {
        {10, 540, 13},           // 9 minutes
        {10, 539, 12},           // a second short of the third point
        {10, 539.25, 13},        // saved with the fractions of frames played: whole seconds count
        {10, 7200, 20},          // 2 hours: 40 points, capped
        {19, 100, 19},           // under three minutes
        {25, 7200, 25},          // a reward's surplus is never taken back
        {10, -600, 10},          // the device clock was set back
        {10, std::nullopt, 10},  // first run
    };
    for (const Case& c : cases) {
        // Clears "old_time" from the case before, which would otherwise spoil the first-run case.
        Prefs::DeleteAll();
        Prefs::SetInt("energy", c.energy);
        if (c.secondsAway) Prefs::SetString("old_time", std::to_string(kNowSeconds - *c.secondsAway));
        EnergyManager::Initialize();
        Engine::GameObject* run = scene->CreateObject("run");
        // The bare component has no clock or label, and the application start is not announced:
        // Subscribe alone pays the offline points.
        run->AddComponent<ReviveEnergy>()->Subscribe();
        EXPECT_EQ(Energy(), c.expected) << c.energy << " energy, away " << c.secondsAway.value_or(0);
        EXPECT_EQ(Prefs::GetInt("energy", 0), c.expected);
        // The time is renewed even when no point was paid, so the same absence cannot be counted
        // twice.
        EXPECT_EQ(Prefs::GetString("old_time"), "1798538400");
        // Removed at once because no frame runs inside this loop, and a subscribed leftover would
        // meet the next case.
        scene->DestroyImmediate(run);
    }
}

TEST_F(ReviveEnergyTest, ADamagedOldTimeGrantsNothingAndIsReplaced) {
    Prefs::SetString("old_time", "yesterday");
    StartGame(10);
    EXPECT_EQ(Energy(), 10);
    EXPECT_EQ(Prefs::GetString("old_time"), "1798538400");
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"old_time", "yesterday"}));
}

TEST_F(ReviveEnergyTest, ASavedThirtySecondsGivesTheFirstPointAfterThirtySecondsThenEveryTwoMinutes) {
    // 100 s away is under the 180 s for a point, so energy stays at 18 and only the saved 30 s
    // matter.
    StartGame(18, 100, 30);
    RunFrames(1);
    EXPECT_EQ(TimeText(), "00:30");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.75f);  // 90 of 120 seconds already behind
    RunSeconds(20);
    EXPECT_NEAR(SavedRemainder(), 10, 0.05);  // a resumed countdown saves every step

    const double first = RunUntilEnergy(19);
    EXPECT_NEAR(first, 30, 0.05);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"current_energy: 19"}));
    RunFrames(1);
    EXPECT_EQ(TimeText(), "02:00");
    EXPECT_EQ(fill->fillAmount, 0);
    RunSeconds(60);
    // A normal countdown is saved with the clock every half minute.
    EXPECT_LE(SavedRemainder() - revive->countDownTime, ReviveEnergy::kSaveSeconds + 0.05);
    // The saved value is older than the running one and so never smaller. A restart can make the
    // player wait a little longer but cannot give time away.
    EXPECT_GE(SavedRemainder(), revive->countDownTime);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.01f);

    EXPECT_NEAR(RunUntilEnergy(20) - first, 120, 0.05);
    EXPECT_FALSE(ClockShown());
    EXPECT_FALSE(Counting());
    // At 20 a full countdown is stored, so the next spending does not start from a used-up
    // remainder.
    EXPECT_EQ(SavedRemainder(), 120);
}

TEST_F(ReviveEnergyTest, SpendingFromTwentyStartsAFullCountdownOnAnEmptyClock) {
    StartGame(20);
    EXPECT_FALSE(ClockShown());
    // Longer than a full countdown, so one running out of sight would have paid a point.
    RunSeconds(200);
    EXPECT_FALSE(Counting());

    EnergyManager::SetEnergy(15);
    const double spent = Engine::Time::time;
    EXPECT_TRUE(ClockShown());
    EXPECT_EQ(fill->fillAmount, 0);
    RunFrames(1);
    EXPECT_EQ(TimeText(), "02:00");
    RunSeconds(1);
    EXPECT_EQ(TimeText(), "01:59");
    // If this restarted the countdown, the next point would come more than 120 s after the first
    // spending.
    EnergyManager::SetEnergy(14);  // a running countdown is left alone
    EXPECT_NEAR(RunUntilEnergy(15) - spent, 120, 0.05);
    EXPECT_TRUE(Counting());
}

TEST_F(ReviveEnergyTest, ReachingTwentyOrMoreStopsTheCountdown) {
    StartGame(20);
    for (int reward : {20, 25}) {
        EnergyManager::SetEnergy(15);
        // Leaves 70 s on the countdown, so the 120 expected below shows a reset and not a value
        // that never moved.
        RunSeconds(50);
        ASSERT_TRUE(Counting());
        EnergyManager::SetEnergy(reward);
        EXPECT_FALSE(Counting()) << reward;
        EXPECT_FALSE(ClockShown());
        EXPECT_EQ(SavedRemainder(), 120);
        EXPECT_EQ(revive->countDownTime, 120);
        RunSeconds(200);
        EXPECT_EQ(Energy(), reward);
    }
}

TEST_F(ReviveEnergyTest, ANegativeCountRevivesToZero) {
    StartGame(-3);
    // One countdown lifts -3 straight to 0, not to -2.
    RunSeconds(120.2);
    EXPECT_EQ(Energy(), 0);
}

TEST_F(ReviveEnergyTest, TheCountdownStandsStillInTheBackgroundAndTheAbsenceIsPaidOffline) {
    StartGame(10, 0);
    RunSeconds(50);
    EXPECT_EQ(TimeText(), "01:10");
    EXPECT_NEAR(revive->realTime, kNowSeconds + 50, 0.05);

    scene->BroadcastApplicationPause(true);
    EXPECT_NEAR(std::stod(Prefs::GetString("old_time")), kNowSeconds + 50, 0.05);
    // 120 - 50 = 70 s are left when the pause saves.
    EXPECT_NEAR(SavedRemainder(), 70, 0.05);
    Engine::Clock::Advance(400);
    scene->BroadcastApplicationPause(false);
    // The 40 s over from 400 - 2 * 180 are not credited to the countdown, which still needs its
    // full 70 s below.
    EXPECT_EQ(Energy(), 12);  // 400 s at 180 s a point
    EXPECT_EQ(revive->realTime, kNowSeconds + 450);

    const double back = Engine::Time::time;
    EXPECT_NEAR(RunUntilEnergy(13) - back, 70, 0.05);
}

// A desktop window that loses focus or is minimised: the platform's own events, through the loop's
// frame. Twelve minutes of frames while paused pay only the four offline points of the time away.
TEST_F(ReviveEnergyTest, FramesWhileTheWindowIsPausedPayNothingOnline) {
    using Engine::SdlWindowEvents::Change;
    ASSERT_TRUE(Engine::Platform::Init({.headless = true}));
    struct Case {
        Change away, back;
    };
    StartGame(10, 0, 120);
    int energy = 10;
    for (Case c : {Case{Change::FocusLost, Change::FocusGained}, Case{Change::Minimized, Change::Restored}}) {
        ASSERT_TRUE(Engine::SdlWindowEvents::Push(c.away));
        // The pushed event takes effect only when a frame handles it.
        ASSERT_TRUE(Engine::Platform::Frame(*scene, Engine::Time::kFixedStep));
        ASSERT_TRUE(Engine::Platform::IsPaused());
        const double time = Engine::Time::time;
        for (int frame = 0; frame < 12 * 60 * 60; ++frame) Engine::Platform::Frame(*scene, Engine::Time::kFixedStep);
        EXPECT_EQ(Engine::Time::time, time) << "no game time while paused";
        EXPECT_EQ(Energy(), energy);
        // The paused frames did not pay anything; this advance does, with 720 / 180 = 4 points.
        // Both rounds together go from 10 to 18, which stays under the cap of 20.
        Engine::Clock::Advance(12 * 60);  // the wall clock went on meanwhile
        ASSERT_TRUE(Engine::SdlWindowEvents::Push(c.back));
        Engine::Platform::Frame(*scene, Engine::Time::kFixedStep);
        EXPECT_FALSE(Engine::Platform::IsPaused());
        energy += 4;
        EXPECT_EQ(Energy(), energy);
        EXPECT_TRUE(Counting()) << "the countdown goes on from where it stood";
    }
    // The platform is global state and must not stay initialised for later tests.
    Engine::Platform::Shutdown();
}

TEST_F(ReviveEnergyTest, AKilledGameIsPaidAtMostTheTimeSinceItsLastSave) {
    StartGame(5, 0, 120);
    // 650 s of play hold five countdowns of 120 s, so 5 becomes 10, with 50 s of the sixth gone.
    RunSeconds(10 * 60 + 50);
    ASSERT_EQ(Energy(), 10);
    KillAndRestart(60);
    EXPECT_EQ(Energy(), 10) << "under 90 s away since the last save: no offline point";
    // The countdown resumes from its last save: 70 s were left, at most 30 s more are owed.
    const double back = Engine::Time::time;
    const double wait = RunUntilEnergy(11) - back;
    // The saved remainder was written up to kSaveSeconds earlier, so the wait lies between 70 and
    // about 100 s.
    EXPECT_GE(wait, 70 - 0.05);
    EXPECT_LE(wait, 70 + ReviveEnergy::kSaveSeconds + 0.05);
}

// A resumed countdown is saved at every step, so just before its point the stored remainder is
// close to 0. Unless a full one is stored when the next countdown begins, a restart would pay
// another point almost at once.
TEST_F(ReviveEnergyTest, AKillAfterAResumedCountdownPaysNoPointAtOnce) {
    StartGame(10, 0, 30);
    RunUntilEnergy(11);
    // Shorter than the half-minute save interval, so a periodic save cannot hide a stale
    // remainder.
    RunSeconds(5);
    KillAndRestart(1);
    RunSeconds(1);
    EXPECT_EQ(Energy(), 11);
    EXPECT_GT(revive->countDownTime, 100);
}

TEST_F(ReviveEnergyTest, AStoredEnergyNearTheIntegerLimitsIsClampedBeforeAnySum) {
    struct Case {
        int stored, energy;
    };
    // 540 s away is worth 3 points. INT_MIN is first raised to the lower limit and then gains
    // them; INT_MAX is lowered to the upper limit, is above 20 and gains none. Adding before
    // clamping could overflow an int, which is undefined behaviour.
    for (Case c : {Case{INT_MIN, -EnergyManager::kStoredLimit + 3}, Case{INT_MAX, EnergyManager::kStoredLimit}}) {
        StartGame(c.stored, 540);
        EXPECT_EQ(Energy(), c.energy) << c.stored;
        EXPECT_TRUE(log.Has(LogLevel::Warning, {"stored energy", std::to_string(c.stored)}));
        // StartGame subscribes the component, so each round needs a new one in place of the old.
        scene->Destroy(revive->gameObject());
        RunFrames(1);
        MakeRevive();
    }
}

TEST_F(ReviveEnergyTest, ADamagedSavedRemainderRestartsTheFullTwoMinutes) {
    // 900 is more than a countdown can hold, so it is dropped with a warning instead of making the
    // player wait 15 minutes.
    StartGame(10, std::nullopt, 900);
    RunFrames(1);
    EXPECT_EQ(TimeText(), "02:00");
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"900"}));
}

// Fractions are cut, not rounded: 119.99 shows as "01:59". Minutes do not roll over into hours, so
// 3600 is "60:00".
TEST_F(ReviveEnergyTest, CountdownTextIsMinutesAndSecondsOfTheWholeSecondsLeft) {
    struct Case {
        double remaining;
        const char* text;
    } cases[] = {{120, "02:00"}, {119.99, "01:59"}, {65, "01:05"}, {0.5, "00:00"}, {3600, "60:00"}};
    for (const Case& c : cases) EXPECT_EQ(ReviveEnergy::FormatCountdown(c.remaining), c.text) << c.remaining;
}

TEST_F(ReviveEnergyTest, AWatchedVideoFillsEnergyToTwenty) {
    ShowAdManager::OnGameStart();
    scene->CreateObject("show.ad.manager")->AddComponent<ShowAdManager>();
    RunSeconds(1.1);
    StartGame(12);
    revive->WatchToReviveEnergy();
    RunSeconds(5.2);
    EXPECT_EQ(Energy(), 20);
    EXPECT_FALSE(ClockShown());
    EXPECT_FALSE(Counting());
    // Just the "show" line; the refill does not add the "reward_received" line that the coin offer
    // writes.
    ASSERT_EQ(Lines("progression", "ad").size(), 1u);
    EXPECT_NE(
        Lines("progression", "ad")[0].find(
            R"("action":"show","ad_type":"rewarded_video","network":"LocalNetwork","placement":"refill_energy")"),
        std::string::npos)
        << Lines("progression", "ad")[0];
    ASSERT_EQ(Lines("suite", "rewarded_video_collect").size(), 1u);
    EXPECT_NE(
        Lines("suite", "rewarded_video_collect")[0].find(R"("placement":"refill_energy","reward":null)"),
        std::string::npos)
        << Lines("suite", "rewarded_video_collect")[0];
}

TEST_F(ReviveEnergyTest, AVideoRefillChangesNothingAtTwentyOrMore) {
    ShowAdManager::OnGameStart();
    scene->CreateObject("show.ad.manager")->AddComponent<ShowAdManager>();
    RunSeconds(1.1);
    // Above the cap, so a refill that simply set 20 would take 5 points away. The collected video
    // is reported all the same.
    StartGame(25);
    revive->WatchToReviveEnergy();
    RunSeconds(5.2);
    EXPECT_EQ(Energy(), 25);
    EXPECT_EQ(Lines("suite", "rewarded_video_collect").size(), 1u);
}

TEST_F(ReviveEnergyTest, NoVideoOrAVideoClosedEarlyGivesNothing) {
    StartGame(12);
    scene->CreateObject("show.ad.manager")->AddComponent<ShowAdManager>();
    revive->WatchToReviveEnergy();  // the service has not started: nothing is ready
    EXPECT_TRUE(Lines("progression", "ad").empty());

    ShowAdManager::OnGameStart();
    RunSeconds(1.1);
    revive->WatchToReviveEnergy();
    // The video is cut off after 2 s, well before the 5.2 s the full one is given above.
    RunSeconds(2);
    network->Presenter().Close();
    RunFrames(2);
    EXPECT_EQ(Energy(), 12);
    // A failed refill must leave the running countdown alone, or the player would lose the
    // progress towards the next point.
    EXPECT_TRUE(Counting());
    EXPECT_TRUE(Lines("suite", "rewarded_video_collect").empty());
}

}  // namespace
}  // namespace Tavorin
