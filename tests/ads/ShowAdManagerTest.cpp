/*
 * Exercises the static ShowAdManager calls together with the AdManager that keeps the cooldowns,
 * against the fixture's ad network. Both components are wired up in the constructor, but ads start
 * only with StartAds, so a test can arrange failures or preferences first. RunSeconds and
 * RunFrames then let loads, shows and cooldowns play out. Video outcomes gather in results and
 * game events in heard, both in order of arrival. Some tests call the network's listener directly
 * to choose the order of its answers themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "engine/prefs/Prefs.h"
#include "src/ads/AdManager.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/Events.h"

namespace Tavorin::Managers {
namespace {

using Engine::AdInfo;
using Engine::AdKind;
using Engine::LogLevel;

class ShowAdManagerTest : public Testing::AdsFixture {
protected:
    ShowAdManagerTest() {
        pacing = scene->CreateObject("ad.manager")->AddComponent<AdManager>();
        wrapper = scene->CreateObject("show.ad.manager")->AddComponent<ShowAdManager>();
        // The tests read the cooldown flags from pacing, so the wrapper has to work with this same
        // instance.
        wrapper->adManager = pacing;
        pacing->Init();
        (void)Events::RewardedVideoDisplayed.Add([this] { heard.push_back("RewardedVideoDisplayed"); });
        (void)Events::RewardedVideoHidden.Add([this] { heard.push_back("RewardedVideoHidden"); });
        (void)Events::InterstitialShowed.Add([this] { heard.push_back("InterstitialShowed"); });
        (void)Events::InterstitialClosed.Add([this] { heard.push_back("InterstitialClosed"); });
    }

    // The service initialises (0.5 s) and fills the first loads (0.5 s more).
    void StartAds() {
        ShowAdManager::OnGameStart();
        RunSeconds(1.1);
    }

    // Each run of the callback adds one entry: an empty results means it was never called, and two
    // entries that it ran twice.
    void ShowVideo(const char* placement = "get_500_gold") {
        ShowAdManager::ShowRewardedVideo(placement, [this](bool success) { results.push_back(success); });
    }

    // Ad details for tests that call the rewarded listener by hand instead of waiting for the
    // network.
    AdInfo RewardedInfo() const {
        return {AdKind::Rewarded, kRewardedUnit, "LocalNetwork", "get_500_gold", 0};
    }

    bool Presenting() { return network->Presenter().IsPresenting(); }

    AdManager* pacing = nullptr;
    ShowAdManager* wrapper = nullptr;
    std::vector<bool> results;
    std::vector<std::string> heard;
};

TEST_F(ShowAdManagerTest, RetriesWaitTwoToThePowerOfTheFailuresUpTo64Seconds) {
    // The exponent stops growing at 6: attempt 3 waits 8 s, attempt 6 waits 64 s, and attempts 7
    // and 30 wait no longer than that.
    const std::vector<std::pair<int, double>> delays = {{1, 2},  {2, 4},  {3, 8},  {4, 16},
                                                        {5, 32}, {6, 64}, {7, 64}, {30, 64}};
    for (auto [attempt, seconds] : delays)
        EXPECT_DOUBLE_EQ(ShowAdManager::RetryDelay(attempt), seconds) << attempt;
}

// One ad kind with the event name it logs on a failed load and the address of its static retry
// counter, which the test reads through the pointer once the loads have run.
struct LoadKind {
    AdKind kind;
    const char* event;
    int* retryAttempt;
};

class LoadRetryTest : public ShowAdManagerTest, public testing::WithParamInterface<LoadKind> {};

TEST_P(LoadRetryTest, ThreeFailuresWaitTwoFourAndEightSecondsAndASuccessStartsOver) {
    const LoadKind& kind = GetParam();
    // Set before the start, so that the very first load already fails.
    network->FailNextLoads(kind.kind, 3);
    StartAds();
    // The four loads span 15.5 s, and the last needs another 0.5 s for its answer, so 20 s is
    // enough.
    RunSeconds(20);
    // Each answer comes 0.5 s after its load; the reload waits the back-off after the answer.
    std::vector<double> times = network->LoadTimes(kind.kind);
    ASSERT_EQ(times.size(), 4u);
    // 2 << i gives 2, 4 and 8. With the half second for the answer, the loads lie 2.5, 4.5 and 8.5
    // s apart.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(times[i + 1] - times[i] - 0.5, 2 << i, 0.05) << i;
    for (int n : {1, 2, 3})
        EXPECT_TRUE(log.Has(LogLevel::Info, {std::string(kind.event) + " attempt: " + std::to_string(n)}));
    EXPECT_EQ(*kind.retryAttempt, 0);

    // The reload after a show fails once more: the first delay again.
    network->FailNextLoads(kind.kind, 1);
    if (kind.kind == AdKind::Rewarded)
        ShowVideo();
    else
        ShowAdManager::ShowInterstitial("grow_cell_level_end");
    // Covers about 5 s of ad, 0.5 s until the reload fails, the 2 s wait and 0.5 s for the retry's
    // answer. The failed reload and its retry bring the four loads to six.
    RunSeconds(9);
    times = network->LoadTimes(kind.kind);
    ASSERT_EQ(times.size(), 6u);
    // Without the reset after the earlier success, this would count as the fourth failure in a row
    // and wait 16 s.
    EXPECT_NEAR(times[5] - times[4] - 0.5, 2, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LoadRetryTest,
                         testing::Values(LoadKind{AdKind::Rewarded, "RewardedLoadFailedEvent",
                                                  &ShowAdManager::rewardedRetryAttempt},
                                         LoadKind{AdKind::Interstitial, "InterstitialLoadFailedEvent",
                                                  &ShowAdManager::interstitialRetryAttempt}),
                         [](const auto& info) {
                             // Becomes part of the test name, so it must be unique for each kind
                             // and free of spaces.
                             return info.param.kind == AdKind::Rewarded ? "Rewarded" : "Interstitial";
                         });

TEST_F(ShowAdManagerTest, AVideoWatchedToTheEndGrantsOnceThenCloses) {
    StartAds();
    ASSERT_TRUE(ShowAdManager::IsRewardedVideoReady());
    ShowVideo();
    EXPECT_TRUE(Presenting());
    // Just past the end of the video: the reward has arrived and has already called back with
    // true.
    RunSeconds(5.1);
    EXPECT_EQ(results, std::vector<bool>{true});
    RunSeconds(1);
    EXPECT_EQ(results, std::vector<bool>{true});  // the dismissal after the reward calls nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"RewardedVideoDisplayed", "RewardedVideoHidden"}));

    EXPECT_FALSE(pacing->canShowInterAfterRV);  // the after-video cooldown runs
    EXPECT_EQ(Engine::Prefs::GetInt("rewarded_count_all", 0), 1);
    ASSERT_EQ(Lines("suite", "rewarded_video_show").size(), 1u);
    // The text spans two neighbouring fields, so this also depends on network being written
    // directly after placement, without spaces.
    EXPECT_NE(Lines("suite", "rewarded_video_show")[0].find(
                  R"("placement":"get_500_gold","network":"LocalNetwork")"),
              std::string::npos);
    ASSERT_EQ(Lines("attribution", "ad_revenue").size(), 1u);
    EXPECT_NE(
        Lines("attribution", "ad_revenue")[0].find(
            R"("currency":"USD","network":"LocalNetwork","ad_unit":"test-rewarded","placement":"get_500_gold")"),
        std::string::npos)
        << Lines("attribution", "ad_revenue")[0];
    EXPECT_TRUE(log.Has(LogLevel::Info, {"reward-rev:0.025"}));
    EXPECT_TRUE(ShowAdManager::IsRewardedVideoReady());  // reloaded after the dismissal
}

TEST_F(ShowAdManagerTest, AVideoClosedEarlyGivesFalse) {
    StartAds();
    ShowVideo();
    RunSeconds(2);
    // Closes at two seconds, well before the reward is due. The early close reports false, starts
    // no after-video cooldown and does not count as a watched video.
    network->Presenter().Close();
    RunFrames(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(pacing->canShowInterAfterRV);
    EXPECT_EQ(Engine::Prefs::GetInt("rewarded_count_all", 0), 0);
}

TEST_F(ShowAdManagerTest, ARewardThatComesAfterTheDismissalGrantsNothing) {
    StartAds();
    ShowVideo();
    const Engine::AdListener& listener = network->Listener(AdKind::Rewarded);
    // Reverses the usual order by hand. The dismissal settles the outcome as false, so the late
    // reward finds no callback left to call.
    listener.hidden(RewardedInfo());
    listener.rewardReceived(RewardedInfo());
    RunSeconds(6);  // the network's own reward and dismissal follow
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(ShowAdManagerTest, NothingToShowMeansNoCallbackAndANewShowReplacesThePendingOne) {
    std::vector<std::string> calls;
    auto record = [&](const char* placement) {
        return [&calls, placement](bool success) {
            calls.push_back(placement + std::string(success ? " true" : " false"));
        };
    };
    // This callback is dropped for good: it is called neither now nor once ads have loaded, as the
    // list holding only the second entry shows later.
    ShowAdManager::ShowRewardedVideo("first", record("first"));  // nothing loaded yet
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"Ad not ready"}));
    EXPECT_EQ(network->LoadTimes(AdKind::Rewarded).size(), 1u);  // asking started a load
    EXPECT_FALSE(Presenting());

    StartAds();
    ASSERT_TRUE(ShowAdManager::IsRewardedVideoReady());
    ShowAdManager::ShowRewardedVideo("second", record("second"));
    RunSeconds(6);  // watched, and the next one loaded
    EXPECT_EQ(calls, std::vector<std::string>{"second true"});

    // The ad is loaded but fails to display. The third callback gets no answer at all, not even
    // false, so the list stays as it was.
    network->FailNextShow();
    ASSERT_TRUE(ShowAdManager::IsRewardedVideoReady());
    ShowAdManager::ShowRewardedVideo("third", record("third"));
    RunSeconds(6);
    EXPECT_EQ(calls, std::vector<std::string>{"second true"});
    EXPECT_TRUE(log.Has(LogLevel::Info, {"Rewarded ad failed to display"}));
    EXPECT_TRUE(ShowAdManager::IsRewardedVideoReady());  // a failed display reloads
}

TEST_F(ShowAdManagerTest, TheFifthAndTenthGrantedVideosAreMilestones) {
    // Ads are never started here: the listener is already in place after the fixture's set-up, and
    // a reward is counted even with no show pending.
    const Engine::AdListener& listener = network->Listener(AdKind::Rewarded);
    // Each value is the count before one more reward. Only 4 and 9 reach a milestone, becoming 5
    // and 10; starting from 5 or 10 gives 6 or 11 and must not report it again.
    for (int before : {0, 3, 4, 5, 8, 9, 10}) {
        Engine::Prefs::SetInt("rewarded_count_all", before);
        listener.rewardReceived(RewardedInfo());
        EXPECT_EQ(Engine::Prefs::GetInt("rewarded_count_all", 0), before + 1);
    }
    ASSERT_EQ(Lines("logger", "watch_rewarded_5").size(), 1u);
    ASSERT_EQ(Lines("logger", "watch_rewarded_10").size(), 1u);
    const auto tokens = Lines("attribution", "token");
    // Each milestone sends one logger event and one attribution token, so two in total.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_NE(tokens[0].find(R"("token":"rwd005")"), std::string::npos);
    EXPECT_NE(tokens[1].find(R"("token":"rwd010")"), std::string::npos);
}

// The last field is the expected outcome, not a setting. Ads are off only when the development
// build and the switch are both on.
struct DevSwitchCase {
    const char* name;
    bool developmentBuild;
    int disableAdDev;
    bool adsOff;
};

class DevSwitchTest : public ShowAdManagerTest, public testing::WithParamInterface<DevSwitchCase> {};

TEST_P(DevSwitchTest, TheSwitchTurnsAdsOffOnlyInADevelopmentRun) {
    const DevSwitchCase& c = GetParam();
    wrapper->developmentBuild = c.developmentBuild;
    Engine::Prefs::SetInt("Disable_Ad_dev", c.disableAdDev);
    StartAds();

    ShowVideo();
    // With ads off, the reward is granted inside the call itself. Otherwise nothing is reported
    // until the video has been watched.
    EXPECT_EQ(results, c.adsOff ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(Presenting(), !c.adsOff);
    RunSeconds(5.5);
    EXPECT_EQ(results, std::vector<bool>{true});
    // A skipped video leaves no trace: no show event is sent and the count of watched videos stays
    // at zero.
    EXPECT_EQ(Lines("suite", "rewarded_video_show").size(), c.adsOff ? 0u : 1u);
    EXPECT_EQ(Engine::Prefs::GetInt("rewarded_count_all", 0), c.adsOff ? 0 : 1);

    int closed = 0, failed = 0;
    // With ads off, the closed callback runs at once, so the game goes on as after a real ad. With
    // ads on, the interstitial appears although a video has just ended, so this call does not
    // itself stop on the after-video cooldown.
    ShowAdManager::ShowInterstitialInGame(
        "merge3_level_end", [&] { ++failed; }, [&] { ++closed; });
    EXPECT_EQ(closed, c.adsOff ? 1 : 0);
    EXPECT_EQ(Presenting(), !c.adsOff);
    RunSeconds(5.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(failed, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DevSwitchTest,
                         testing::Values(DevSwitchCase{"DevelopmentRunSwitchOn", true, 1, true},
                                         DevSwitchCase{"DevelopmentRunSwitchOff", true, 0, false},
                                         DevSwitchCase{"ReleaseRunSwitchOn", false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowAdManagerTest, AnInterstitialThatIsNotLoadedFailsAtOnce) {
    int closed = 0, failed = 0;
    ShowAdManager::ShowInterstitialInGame(
        "merge3_return", [&] { ++failed; }, [&] { ++closed; });
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Presenting());
    // Neither handler may be kept after the immediate failure, or a later interstitial could call
    // it.
    EXPECT_FALSE(wrapper->onInterstitialClosed);
    EXPECT_FALSE(wrapper->onInterstitialFailedToDisplay);

    StartAds();
    // Now the ad is loaded and fails only when displayed, so the answer comes through the network
    // and needs frames to arrive. The count goes from 1 to 2, and the closed callback still stays
    // silent.
    network->FailNextShow();
    ShowAdManager::ShowInterstitialInGame(
        "merge3_return", [&] { ++failed; }, [&] { ++closed; });
    RunFrames(2);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(log.Has(LogLevel::Info, {"Interstitial failed to display"}));
    RunSeconds(1);
    EXPECT_TRUE(ShowAdManager::IsInterstitialReady());  // reloaded
}

TEST_F(ShowAdManagerTest, AClosedInterstitialRestartsTheCooldownOfItsKind) {
    StartAds();
    RunSeconds(45);  // both cooldowns over
    // Starts one of the two countdowns afresh; the wait that follows must see it finish, so that
    // both flags are true before the first show.
    pacing->StartCountDownInterstitial();
    RunSeconds(46);
    ASSERT_TRUE(pacing->canShowInterNormal && pacing->canShowInterstitial);

    int closed = 0;
    ShowAdManager::ShowInterstitialInGame("merge3_level_end", {}, [&] { ++closed; });
    // The flag tells which kind is on screen. Closing an in-game interstitial clears
    // canShowInterstitial, closing the other kind clears canShowInterNormal, and the other flag
    // keeps its value.
    EXPECT_TRUE(ShowAdManager::isShowingInterstitialInGame);
    RunSeconds(5.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(pacing->canShowInterstitial);
    EXPECT_TRUE(pacing->canShowInterNormal);

    RunSeconds(1);  // reloaded
    ShowAdManager::ShowInterstitial("grow_cell_level_end");
    // Must no longer be set from the first show, or closing this one would restart the wrong
    // cooldown.
    EXPECT_FALSE(ShowAdManager::isShowingInterstitialInGame);
    RunSeconds(5.5);
    EXPECT_FALSE(pacing->canShowInterNormal);
    EXPECT_EQ(heard, (std::vector<std::string>{"InterstitialShowed", "InterstitialClosed",
                                               "InterstitialShowed", "InterstitialClosed"}));
    const auto shows = Lines("suite", "interstitial_show");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_NE(shows[1].find(R"("placement":"grow_cell_level_end","network":"LocalNetwork")"),
              std::string::npos);
    EXPECT_TRUE(log.Has(LogLevel::Info, {"inter-rev:0.012"}));
}

TEST_F(ShowAdManagerTest, TheBannerIsCreatedOnceAndOnlyToggled) {
    StartAds();
    // Starting ads alone does not show the banner; it waits for ShowBanner.
    EXPECT_FALSE(network->Presenter().BannerVisible());
    ShowAdManager::ShowBanner();
    RunFrames(2);
    EXPECT_TRUE(ShowAdManager::IsBannerShowing());
    EXPECT_TRUE(network->Presenter().BannerVisible());
    EXPECT_TRUE(log.Has(LogLevel::Info, {"banner-rev:"}));
    ShowAdManager::HideBanner();
    EXPECT_FALSE(ShowAdManager::IsBannerShowing());
    EXPECT_FALSE(network->Presenter().BannerVisible());
    // Start, show and hide together cause a single banner load, so toggling does not create it
    // again.
    EXPECT_EQ(network->LoadTimes(AdKind::Banner).size(), 1u);
    EXPECT_EQ(Lines("suite", "game_start").size(), 1u);
}

TEST_F(ShowAdManagerTest, StartAppliesTheAnalyticsEventFilter) {
    // Set before StartAds, because the start is what passes the countries on to the analytics
    // filter.
    LiveOpsConfig::additionalWhiteListCountries = {"VN", "US"};
    StartAds();
    EXPECT_TRUE(log.Has(LogLevel::Info, {"Level3 Priority Level"}));
    EXPECT_TRUE(log.Has(LogLevel::Info, {"VN:CT list element"}));
    EXPECT_TRUE(log.Has(LogLevel::Info, {"US:CT list element"}));
    // The countries arrive in their configured order.
    EXPECT_EQ(AnalyticsController::WhitelistCountries(), (std::vector<std::string>{"VN", "US"}));
}

}  // namespace
}  // namespace Tavorin::Managers
