/*
 * Checks when the ad manager allows an interstitial, by starting its cooldowns and stepping game
 * time to just before and just after each expected end. Two gates are covered, CanShowInter and
 * CanShowInterInGame, along with the minimum session time that holds back both. The parameterised
 * tests put the three cooldowns through the same restart and zero-length cases. The last two tests
 * cover the ad-free period and the watched-video count kept in the preferences.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsFixture.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/ads/AdManager.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/core/StatesManager.h"

namespace Tavorin::Managers {
namespace {

using Engine::LogLevel;

// The manager is created but not initialised, so a test decides itself whether Init, and the
// cooldown it starts, is part of the scene.
class AdPacingTest : public Testing::AdsFixture {
protected:
    AdPacingTest() { pacing = NewManager(); }

    AdManager* NewManager() { return scene->CreateObject("ad.manager")->AddComponent<AdManager>(); }

    // Counts matching lines of every log level; a line counts once even if the text occurs in it
    // twice.
    size_t LinesWith(const std::string& text) const {
        size_t n = 0;
        for (const auto& [level, line] : log.lines) n += line.find(text) != std::string::npos;
        return n;
    }

    AdManager* pacing = nullptr;
};

TEST_F(AdPacingTest, EveryFlagIsDownUntilInit) {
    EXPECT_FALSE(pacing->canShowInterstitial);
    EXPECT_FALSE(pacing->canShowInterNormal);
    EXPECT_FALSE(pacing->canShowInterAfterRV);
    EXPECT_FALSE(pacing->CanShowInter());
    EXPECT_FALSE(pacing->CanShowInterInGame());
    EXPECT_EQ(StatesManager::currentState, State::None);
}

// The steps of 14.9 s and 0.2 s bracket a 15 s cooldown, and 29.9 s and 0.2 s bracket one of 30 s,
// so an end that comes too early fails as well as one that comes too late.
TEST_F(AdPacingTest, InterstitialsWaitForTheNormalAndTheAfterVideoCooldowns) {
    pacing->Init();
    EXPECT_FALSE(pacing->CanShowInter());  // the first 15 s of a run
    RunSeconds(14.9);
    EXPECT_FALSE(pacing->CanShowInter());
    RunSeconds(0.2);
    EXPECT_TRUE(pacing->CanShowInter());

    pacing->StartCountDownInterNormal();  // an interstitial closed
    RunSeconds(14.9);
    EXPECT_FALSE(pacing->CanShowInter());
    RunSeconds(0.2);
    EXPECT_TRUE(pacing->CanShowInter());

    pacing->StartCountDownInterAfterRV();  // a rewarded video granted
    RunSeconds(29.9);
    EXPECT_FALSE(pacing->CanShowInter());
    RunSeconds(0.2);
    EXPECT_TRUE(pacing->CanShowInter());

    // Overlapping: the normal cooldown ends first, the after-video one still holds.
    pacing->StartCountDownInterNormal();
    // With the normal cooldown started at 0 s and the after-video one at 10 s, the check at 15.1 s
    // finds the first over and the second 5.1 s into its 30. Another 25 s brings the second to
    // 30.1 s.
    RunSeconds(10);
    pacing->StartCountDownInterAfterRV();
    RunSeconds(5.1);
    EXPECT_TRUE(pacing->canShowInterNormal);
    EXPECT_FALSE(pacing->CanShowInter());
    RunSeconds(25);
    EXPECT_TRUE(pacing->CanShowInter());
    // The in-game gate has its own cooldown, never started here.
    EXPECT_FALSE(pacing->CanShowInterInGame());
}

// Describes one cooldown so that the same tests can drive all three. The flag accessor returns a
// reference because a test also has to lower the flag, and the duration points at the live
// configuration value, so writing through it changes what the manager uses.
struct CooldownKind {
    const char* name;
    void (*start)(AdManager&);
    bool& (*flag)(AdManager&);
    int* duration;
    bool logsFinish;
};

class CooldownKindTest : public AdPacingTest, public testing::WithParamInterface<CooldownKind> {};

// For a duration of 30 s the restart comes at 15 s and the first check at 37.5 s, after the
// abandoned run would have ended at 30. The second run ends at 45 s and the last check comes at
// 45.1 s.
TEST_P(CooldownKindTest, RestartingInTheMiddleRunsTheFullDurationAgain) {
    const CooldownKind& kind = GetParam();
    const double duration = *kind.duration;
    kind.start(*pacing);
    EXPECT_FALSE(kind.flag(*pacing));
    RunSeconds(duration / 2);
    kind.start(*pacing);
    RunSeconds(duration * 0.75);  // past the first end
    EXPECT_FALSE(kind.flag(*pacing));
    RunSeconds(duration * 0.25 + 0.1);
    EXPECT_TRUE(kind.flag(*pacing));

    const std::string start = std::string("Start ") + kind.name + ": " + std::to_string(*kind.duration) + "s";
    // Both starts are logged but at most one finish, which shows that the first run was dropped
    // and did not end silently.
    EXPECT_EQ(LinesWith(start), 2u) << log.All();
    EXPECT_EQ(LinesWith(std::string("Finish ") + kind.name), kind.logsFinish ? 1u : 0u) << log.All();
}

TEST_P(CooldownKindTest, ANonPositiveDurationEndsInTheSameFrame) {
    const CooldownKind& kind = GetParam();
    for (int seconds : {0, -3}) {
        *kind.duration = seconds;
        // The previous round left the flag up, so it is lowered first; otherwise the check would
        // pass without the start doing anything.
        kind.flag(*pacing) = false;
        kind.start(*pacing);
        EXPECT_TRUE(kind.flag(*pacing)) << seconds;
    }
    // No countdown may stay registered after an immediate end, whichever kind was started.
    EXPECT_EQ(pacing->countDownInter, 0u);
    EXPECT_EQ(pacing->countDownInterNormal, 0u);
    EXPECT_EQ(pacing->countDownInterAfterRV, 0u);
}

// The name serves both as the test's suffix and as the text searched for in the log, so it has to
// match the logged name and be a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CooldownKindTest,
    testing::Values(CooldownKind{"adsIntCooldownIngame", [](AdManager& m) { m.StartCountDownInterstitial(); },
                                 [](AdManager& m) -> bool& { return m.canShowInterstitial; },
                                 &LiveOpsConfig::adsIntCooldownIngame, true},
                    CooldownKind{"adsIntCooldownInt", [](AdManager& m) { m.StartCountDownInterNormal(); },
                                 [](AdManager& m) -> bool& { return m.canShowInterNormal; },
                                 &LiveOpsConfig::adsIntCooldownInt, true},
                    CooldownKind{"adsRvCooldownInters", [](AdManager& m) { m.StartCountDownInterAfterRV(); },
                                 [](AdManager& m) -> bool& { return m.canShowInterAfterRV; },
                                 &LiveOpsConfig::adsRvCooldownInters, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdPacingTest, TheStartTimeRuleHoldsInterstitialsBackWhateverTheCooldownsSay) {
    LiveOpsConfig::adsIntMinSession = 60;
    LiveOpsConfig::adsIntCooldownInt = 0;
    LiveOpsConfig::adsIntCooldownIngame = 0;
    pacing->Init();
    pacing->StartCountDownInterstitial();
    // With all three flags up, the session time is the one rule left that can refuse the ad in the
    // checks below.
    ASSERT_TRUE(pacing->canShowInterNormal && pacing->canShowInterstitial && pacing->canShowInterAfterRV);
    RunSeconds(59.9);
    EXPECT_FALSE(pacing->CanShowInter());
    EXPECT_FALSE(pacing->CanShowInterInGame());
    EXPECT_TRUE(log.Has(LogLevel::Info, {"canShowInterSessionTime realtimeSinceStartup: 59."})) << log.All();
    RunSeconds(0.2);
    EXPECT_TRUE(pacing->CanShowInter());
    EXPECT_TRUE(pacing->CanShowInterInGame());
}

TEST_F(AdPacingTest, AnAdFreePeriodDoesNotSurviveARestartButOneWatchedVideoDoes) {
    struct Case {
        int stored, afterRestart;
    };
    // Two watched videos are a spent count and go back to 0, while a single one is progress that
    // is kept.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}}) {
        Engine::Prefs::SetInt("watch_rm_ads_30m", c.stored);
        scene->DestroyImmediate(pacing->gameObject());
        pacing = NewManager();
        // Raised by hand before Init to show that Init itself lowers it.
        pacing->isRemoveAds30M = true;
        pacing->Init();
        EXPECT_FALSE(pacing->isRemoveAds30M) << c.stored;
        EXPECT_EQ(pacing->watchTime, c.afterRestart) << c.stored;
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(Engine::Prefs::GetInt("watch_rm_ads_30m", -1), c.afterRestart) << c.stored;
    }
}

// Half an hour is 1800 s: the period must still hold at 1799 s and be over at 1800.5 s.
TEST_F(AdPacingTest, TheAdFreePeriodLastsHalfAnHourOfGameTime) {
    pacing->SetWatchTime(2);
    EXPECT_EQ(Engine::Prefs::GetInt("watch_rm_ads_30m", 0), 2);
    pacing->isRemoveAds30M = true;
    pacing->StartCountDown();
    Engine::Time::timeScale = 60;  // a second of game time a frame
    RunSeconds(1799);
    EXPECT_TRUE(pacing->isRemoveAds30M);
    RunSeconds(1.5);
    EXPECT_FALSE(pacing->isRemoveAds30M);
}

}  // namespace
}  // namespace Tavorin::Managers
