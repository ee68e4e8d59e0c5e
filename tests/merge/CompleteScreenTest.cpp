/*
 * Checks the screen that ends a merge round: the reward dial, the plain and the video claim, the
 * fact panel with its rating box, and the way out through the next button. The fixture loads a
 * two-stage level and enters the Finish state; the tests then call the button handlers in the
 * order a player would, a claim first, then a rating or next. Outcomes are read from the coin
 * balance, Prefs, the analytics lines and which scene objects are active. A video claim leaves
 * ShowAdManager::isClaimx3 set, and the next button's choice of an interstitial depends on it.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "merge/MergeFixture.h"
#include "src/merge/CoinEffectManager.h"
#include "src/merge/FlyCoin.h"
#include "src/merge/FunFactPanel.h"
#include "src/progress/DataManager.h"

namespace Tavorin::Testing {
namespace {

using Screens::CompleteScreen;

class CompleteScreenTest : public MergeFixture {
protected:
    // The round of a two-stage tree just ended: the Finish state.
    void Finish(int level = 0) {
        // The level is loaded first because entering Finish counts it and marks its animal as
        // made. The argument is the count before that, so Finish(0) ends with current_level at 1.
        LoadLevel(2, level);
        Managers::StatesManager::ChangeState(State::Finish);
    }
    // The needle held at `rotation` degrees from the next frame on.
    void HoldNeedle(float rotation) {
        // The curve holds fractions of kNeedleRange, and two equal keys make it flat, so the
        // needle stands still. The frame lets the new curve take effect before a test reads
        // rewardedCoin or claims.
        const float value = rotation / CompleteScreen::kNeedleRange;
        complete->curve.keys = {{0, value}, {1, value}};
        RunFrames(1);
    }
    int Coins() const { return Managers::DataManager::Coin(); }
};

// A border belongs to the zone that pays less: 30 still pays 400, while 29.9 pays 600. Outside the
// dial, at 80 or -76, the second argument comes back unchanged, here 123.
TEST(CompleteScreenNeedle, EachZoneOfTheDialPaysItsAmount) {
    struct Case {
        float degrees;
        int reward;
    };
    for (Case c : {Case{75, 400}, Case{30, 400}, Case{29.9f, 600}, Case{-15, 600}, Case{-15.1f, 800},
                   Case{-52, 800}, Case{-52.1f, 1000}, Case{-75, 1000}, Case{80, 123}, Case{-76, 123}})
        EXPECT_EQ(CompleteScreen::RewardForRotation(c.degrees, 123), c.reward) << c.degrees;
}

TEST_F(CompleteScreenTest, EnteringCountsTheLevelMarksTheAnimalMadeAndNamesIt) {
    Finish(0);
    EXPECT_TRUE(Active("ui.canvas/complete"));
    EXPECT_EQ(Engine::Prefs::GetInt("current_level", 0), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("merge_done_Test Animal", 0), 1);
    // The shown name is a text of its own; the Prefs keys and the progression line use the
    // formula's name, Test Animal.
    EXPECT_EQ(complete->name->GetValue(), "BABY HAMSTER");
    EXPECT_EQ(complete->collectText->GetValue(), "COLLECT YOUR REWARD");
    ASSERT_EQ(Lines("progression", "progression").size(), 1u);
    EXPECT_NE(Lines("progression", "progression")[0].find(
                  R"("status":"complete","progression01":"level 001","progression02":"Test Animal")"),
              std::string::npos);
    EXPECT_EQ(complete->rewardedCoin, 400);
    RunSeconds(1.5);
    EXPECT_NE(complete->arrow->GetRotationZ(), 0) << "the needle swings";
}

TEST_F(CompleteScreenTest, ThePlainClaimPaysTwoHundredAndShowsTheSpeciesFact) {
    int liftEvents = 0;
    (void)Events::AnimalInfoShowed.Add([&] { ++liftEvents; });
    Finish();
    // The dial would pay 1000 at -60, so the 200 below shows that the plain claim ignores the
    // needle.
    HoldNeedle(-60);
    complete->OnDoneButtonClicked();
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(Active("ui.canvas/complete"));
    EXPECT_TRUE(Active("ui.canvas/funfact"));
    EXPECT_EQ(liftEvents, 1);
    auto* panel = complete->funFactPanel;
    EXPECT_EQ(panel->title->GetValue(), "Pocket Cheeks");
    EXPECT_FLOAT_EQ(panel->bg->GetScaleY(), 0) << "folded for a moment";
    RunSeconds(Screens::FunFactPanel::kUnfoldDelay + Screens::FunFactPanel::kUnfoldSeconds + 0.05);
    EXPECT_FLOAT_EQ(panel->bg->GetScaleY(), 1);
    EXPECT_EQ(Lines("suite", "ui_interaction").size(), 1u);
}

TEST_F(CompleteScreenTest, AVideoClaimWhileTheNeedlePointsAtAThousandPaysAThousand) {
    StartAds();
    // Recording starts before the claim, so that the balance at the first ad report, still 0, is
    // caught as well.
    const BalanceAtReport& balances = RecordBalances();
    Finish();
    HoldNeedle(-60);
    EXPECT_EQ(complete->rewardedCoin, 1000);
    complete->OnClaimx3ButtonClicked();
    // The needle stops and the claim button locks while the video runs, which keeps the 1000 fixed
    // and rules out a second claim.
    EXPECT_FALSE(complete->runReward);
    EXPECT_FALSE(complete->buttonClaim->IsInteractable());
    RunSeconds(5.1);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(Managers::ShowAdManager::isClaimx3);
    EXPECT_TRUE(Managers::CoinEffectManager::instance->coins.front()->gameObject()->activeSelf());
    EXPECT_FALSE(Active("ui.canvas/complete/rewarded.content"));
    ASSERT_EQ(Lines("suite", "rewarded_video_collect").size(), 1u);
    EXPECT_NE(Lines("suite", "rewarded_video_collect")[0].find("grow_cell_claim_x3"), std::string::npos);
    EXPECT_EQ(balances.Balances("ad"), (std::vector<int>{0, 1000})) << "granted, then reported";
    EXPECT_EQ(balances.Balances("rewarded_video_collect"), (std::vector<int>{1000}));
    RunSeconds(CompleteScreen::kClaimx3Seconds + 0.05);
    EXPECT_TRUE(Active("ui.canvas/funfact"));
}

TEST_F(CompleteScreenTest, AVideoClosedEarlyGivesTheChoiceBack) {
    StartAds();
    Finish();
    complete->OnClaimx3ButtonClicked();
    // Two seconds is before the end of the video, for which the test above allows 5.1. Closing it
    // now pays nothing and sets the needle and the button free again.
    RunSeconds(2);
    network->Presenter().Close();
    RunFrames(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(complete->runReward);
    EXPECT_TRUE(complete->buttonReward->IsInteractable());
    EXPECT_TRUE(Active("ui.canvas/complete"));
}

TEST_F(CompleteScreenTest, ARatingIsStoredOnceAndTheBoxClosesItself) {
    Finish();
    complete->OnDoneButtonClicked();
    complete->OnLikeButtonClicked();
    EXPECT_EQ(Engine::Prefs::GetString("rate_Test Animal"), "like");
    EXPECT_FALSE(complete->loveButton->IsInteractable());
    EXPECT_EQ(Lines("logger", "rate_animal").size(), 1u);
    EXPECT_NE(Lines("logger", "rate_animal")[0].find(R"("Test Animal":"like")"), std::string::npos);
    RunSeconds(CompleteScreen::kRateCloseDelay + 0.55);
    EXPECT_FALSE(Active("ui.canvas/funfact/rate.animal"));

    // The next round of the same animal overwrites the rating.
    Managers::StatesManager::ChangeState(State::Room);
    Managers::StatesManager::ChangeState(State::Finish);
    complete->OnDoneButtonClicked();
    EXPECT_TRUE(Active("ui.canvas/funfact/rate.animal"));
    complete->OnDislikeButtonClicked();
    EXPECT_EQ(Engine::Prefs::GetString("rate_Test Animal"), "dislike");
}

// The level in a label is levelBefore plus one. Level 3 and a video claim each rule the
// interstitial out; at level 6 a locked legend whose offer has not been shown does so too. Level 4
// shows it even with a legend locked.
TEST_F(CompleteScreenTest, TheNextButtonShowsTheLevelEndInterstitialUnlessALegendOfferWaits) {
    struct Case {
        const char* label;
        int levelBefore;  // entering counts one more
        bool legendLocked;
        bool offerShown;
        bool videoClaimed;
        bool interstitial;
    };
    const Case cases[] = {
        {"level 2", 1, false, false, false, true},
        {"level 3 never", 2, false, false, false, false},
        {"level 6, a legend locked, its offer not shown yet", 5, true, false, false, false},
        {"level 6, the offer already shown", 5, true, true, false, true},
        {"level 6, no legend locked", 5, false, false, false, true},
        {"level 4 is no multiple of 3", 3, true, false, false, true},
        {"after a video claim", 1, false, false, true, false},
    };
    StartAds();
    for (const Case& c : cases) {
        // Emptied for each case, because the count of interstitial_show lines below must cover
        // this case alone.
        folder.Write("analytics.jsonl", "");
        Data::FormulaData legend;
        legend.name = "Legend";
        legend.formulaType = Data::FormulaType::Legendary;
        LoadLevel(2, c.levelBefore);
        std::vector<Data::FormulaData> formulas{*Managers::LevelManager::formulaDatas.front(), legend};
        std::vector<Data::LevelData> levels{*Managers::LevelManager::levelDatas.front()};
        Managers::LevelManager::Load(levels, formulas);
        Engine::Prefs::SetInt("unlock_Legend", c.legendLocked ? 0 : 1);
        // The key carries the level as it is after entering: for levelBefore 5 it is
        // show_unlock_legend_room_6.
        Engine::Prefs::SetInt("show_unlock_legend_room_" + std::to_string(c.levelBefore + 1), c.offerShown);
        // Opens both pacing gates, so that a missing interstitial can be put down to the rule
        // under test.
        pacing->canShowInterNormal = pacing->canShowInterAfterRV = true;
        Managers::StatesManager::ChangeState(State::Finish);
        if (c.videoClaimed) Managers::ShowAdManager::isClaimx3 = true;
        complete->OnDoneButtonClicked();
        complete->OnNextButtonClicked();
        EXPECT_EQ(Managers::StatesManager::currentState, State::Room) << c.label;
        EXPECT_FALSE(Active("ui.canvas/funfact")) << c.label;
        EXPECT_EQ(Lines("suite", "interstitial_show").size(), c.interstitial ? 1u : 0u) << c.label;
        RunSeconds(6);  // any interstitial ends and the next loads
    }
}

}  // namespace
}  // namespace Tavorin::Testing
