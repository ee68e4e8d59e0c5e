/*
 * Checks the effects of a merge round: puffs of cloud from a pool, praise words, the burst of
 * coins and the choice of their easing, together with the recovery of a damaged fun-fact index.
 * Clouds, words and coins hide themselves when their time is over, so the tests start one, run the
 * clock and look at which objects are active. Praise is given in stage coordinates but drawn on
 * the canvas, so its place is compared on the screen. The coin tests share
 * CoinEffectManager::instance and need a desNode for the coins to fly to.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/RawInput.h"
#include "merge/MergeFixture.h"
#include "src/merge/CoinEffectManager.h"
#include "src/merge/FlyCoin.h"

namespace Tavorin::Testing {
namespace {

using Managers::CoinEffectManager;
using Managers::EffectManager;

class EffectsTest : public MergeFixture {
protected:
    EffectManager* Effects() {
        return scene->Find("merge.stage/manager/effects")->GetComponent<EffectManager>();
    }
    EffectTexts* Texts() { return scene->Find("ui.canvas/merge/effect.texts")->GetComponent<EffectTexts>(); }
    bool Showing(const char* word) {
        return Active((std::string("ui.canvas/merge/effect.texts/") + word).c_str());
    }
};

// GetCloud hands out the first cloud that is not showing, which is why each is played before the
// next request. With all four busy the fifth request gets the first again, and Play restarts it at
// its new place.
TEST_F(EffectsTest, CloudsAreTakenFreeFirstAndTheFirstIsReusedWhenAllShow) {
    StartRound(4);
    EffectManager* effects = Effects();
    ASSERT_EQ(effects->clouds.size(), 4u);
    for (size_t i = 0; i < effects->clouds.size(); ++i) {
        ParticleEffect* cloud = effects->GetCloud();
        EXPECT_EQ(cloud, effects->clouds[i]);
        cloud->SetPosition(Vector3{static_cast<float>(i), 0, 0});
        cloud->Play();
    }
    ParticleEffect* reused = effects->GetCloud();
    EXPECT_EQ(reused, effects->clouds.front());
    reused->SetPosition(Vector3{0, 3, 0});
    reused->Play();
    EXPECT_EQ(reused->GetPosition(), (Vector3{0, 3, 0}));
    EXPECT_TRUE(reused->IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(reused->gameObject()->activeSelf()) << "a cloud frees itself once its puff is over";
    EXPECT_EQ(effects->GetCloud(), effects->clouds.front());

    effects->clouds.clear();
    EXPECT_EQ(effects->GetCloud(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"cloud pool is empty"}));
}

TEST_F(EffectsTest, EachPraiseTypeShowsItsWordAndOthersShowNothing) {
    StartRound(4);
    const char* words[] = {"cool", "nice", "amazing", "wow", "perfect"};
    // -1 and 5 lie just outside the five types and must show no word.
    for (int type = -1; type <= 5; ++type) {
        Texts()->ShowEffect(type, {0, 1, 0});
        for (int w = 0; w < 5; ++w)
            EXPECT_EQ(Showing(words[w]), w == type) << "type " << type << ", " << words[w];
        // A word stays for a second; without this wait it would still show during the next type's
        // check.
        RunSeconds(1.05);
    }
}

// The hide timer runs from the first call. The calls come at 0 and 0.2 s, and the last check at
// 1.02 s finds the word hidden, where a restarted timer would keep it until 1.2 s.
TEST_F(EffectsTest, ASecondPraiseWithinASecondMovesTheWordButKeepsTheFirstTimer) {
    StartRound(4);
    Texts()->ShowEffect(0, {0, 0, 0});
    RunSeconds(0.2);
    const Vector3 first = Texts()->cool->GetPosition();
    Texts()->ShowEffect(0, {1, 2, 0});
    EXPECT_NE(Texts()->cool->GetPosition(), first);
    EXPECT_TRUE(Texts()->cool->effect->IsPlaying());
    RunSeconds(0.5);
    EXPECT_NEAR(Texts()->cool->GetScale(), 1, 1e-3f) << "the replayed pop settles at full size";
    RunSeconds(0.32);
    EXPECT_FALSE(Showing("cool")) << "hidden a second after the first call";
}

TEST_F(EffectsTest, PraiseIsDrawnWhereTheStagePointLiesOnTheScreen) {
    StartRound(4);
    // The camera shows 13 stage units (at the stage's scale 1) over the 1334 units of the canvas.
    const Vector3 stage = scene->Find("merge.stage")->transform()->position();
    Texts()->ShowEffect(1, {0, 0, 0});
    // On the 750 x 1334 test screen, measured from its centre.
    const Engine::Vector2 p = Engine::Canvas::ScreenPointOf(Texts()->nice->rectTransform()) - Engine::Vector2{375, 667};
    EXPECT_NEAR(p.x, 0, 0.5f);
    // 1334 canvas units over 13 stage units is about 102.6 for each, which is multiplied by
    // stage.y. kCameraSize is half the visible height, hence the factor 2.
    EXPECT_NEAR(p.y, stage.y * 1334 / (2 * Screens::MergeScreen::kCameraSize), 1);
}

TEST_F(EffectsTest, PraiseAtTheStageEdgesStaysClearOfTheTopRowAndTheGrowButton) {
    StartRound(4);
    auto* info = scene->Find("ui.canvas/merge/button.info")->rectTransform();
    auto* bar = scene->Find("ui.canvas/merge/grow.progress")->rectTransform();
    auto* word = Texts()->nice->rectTransform();
    for (float y : {6.0f, -6.0f}) {
        Texts()->ShowEffect(1, {2.5f, y, 0});
        // Screen y grows upwards: the word's top edge must stay below the info button's bottom
        // edge, and its bottom edge above the top of the progress bar.
        const float centre = Engine::Canvas::ScreenPointOf(word).y, half = word->sizeDelta.y / 2;
        EXPECT_LT(centre + half, Engine::Canvas::ScreenPointOf(info).y - info->sizeDelta.y / 2) << y;
        EXPECT_GT(centre - half, Engine::Canvas::ScreenPointOf(bar).y + bar->sizeDelta.y / 2) << y;
    }
}

class CoinBurstTest : public EffectsTest {
protected:
    CoinEffectManager* Coins() { return CoinEffectManager::instance; }
};

TEST_F(CoinBurstTest, CoinsRingTheStartThenFlyToTheCounterAndHide) {
    CoinEffectManager* effect = Coins();
    ASSERT_NE(effect, nullptr);
    auto* target = scene->CreateUIObject("counter", scene->Find("ui.top"));
    target->rectTransform()->Place({0, 1}, {80, -48}, {84, 84});
    effect->desNode = target->AddComponent<Node>();
    effect->CoinFly();
    const Vector3 centre = effect->startNode->GetPosition();
    for (Entities::FlyCoin* coin : effect->coins) {
        EXPECT_TRUE(coin->gameObject()->activeSelf());
        const float d = Engine::Vector2::Distance(coin->GetPosition().xy(), centre.xy());
        // The ring reaches from 0.35 * 150 = 52.5 to 150 units around startNode; the 1e-3 absorbs
        // rounding.
        EXPECT_GE(d, 0.35f * 150 - 1e-3f);
        EXPECT_LE(d, 150 + 1e-3f);
    }
    RunSeconds(0.5);
    for (Entities::FlyCoin* coin : effect->coins)
        EXPECT_TRUE(coin->gameObject()->activeSelf()) << "the pause";
    RunSeconds(0.2 + 0.6 + 0.05);
    for (Entities::FlyCoin* coin : effect->coins) {
        EXPECT_FALSE(coin->gameObject()->activeSelf());
        EXPECT_NEAR(coin->transform()->position().x, target->transform()->position().x, 0.01f);
        EXPECT_NEAR(coin->transform()->position().y, target->transform()->position().y, 0.01f);
    }
}

TEST_F(CoinBurstTest, TheMKeyReplaysTheBurst) {
    Engine::RawInput::PushKey({"M", true});
    RunFrames(1);
    for (Entities::FlyCoin* coin : Coins()->coins) EXPECT_TRUE(coin->gameObject()->activeSelf());
}

TEST_F(CoinBurstTest, CoinsWithNowhereToFlyHideAtOnceWithAWarning) {
    ASSERT_EQ(Coins()->desNode, nullptr);
    Engine::RawInput::PushKey({"M", true});
    RunFrames(1);
    // With a counter to fly to, the coins would still be in their pause about now; without one
    // they are already hidden.
    RunSeconds(0.5);
    for (Entities::FlyCoin* coin : Coins()->coins) EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"FlyCoin: no destination"}));
}

// INT_MAX could not be counted up without overflow, and -5 is no index. In both cases the facts
// start again from 0 with a warning, and the round takes the first one, which leaves the index at
// 1.
TEST_F(EffectsTest, ADamagedFunFactIndexStartsTheFactsAgain) {
    for (int stored : {INT_MAX, -5}) {
        Engine::Prefs::SetInt("current_ff", stored);
        StartRound(4);
        EXPECT_EQ(Managers::InfomationsManager::CurrentFunFactIndex(), 1) << stored;
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"fun fact index", std::to_string(stored)}));
        Managers::StatesManager::ChangeState(State::Room);
    }
}

// Up to 70 to either side, 70 included, a coin value above 0.5 gives OutSine and a lower one
// InSine. Beyond 70 the side decides: OutBack for 71 and InBack for -71, although coin is 0 and 1
// there.
TEST(FlyCoinEase, CoinsFarToASideSwingOutAndTheOthersDrawAGentleCurve) {
    using Engine::Ease;
    struct Case {
        float offset, coin;
        Ease ease;
    };
    for (Case c : {Case{71, 0, Ease::OutBack}, Case{-71, 1, Ease::InBack}, Case{70, 0.6f, Ease::OutSine},
                   Case{-70, 0.5f, Ease::InSine}, Case{0, 0.51f, Ease::OutSine}})
        EXPECT_EQ(Entities::FlyCoin::HorizontalEase(c.offset, c.coin), c.ease) << c.offset << " " << c.coin;
}

}  // namespace
}  // namespace Tavorin::Testing
