/*
 * Plays through the coin and energy bar as a player would and checks what is shown, stored and
 * reported. The fixture builds the progress scene with a balance of 1000, subscribes the bar and
 * enters the Room. A test then clicks buttons, sets the balance or changes the state, lets frames
 * run, and reads the counter, the popup scale and the logged analytics lines. Most waits sit just
 * before or just after the 3 s offer timer, the 0.5 s close or the count, so a changed duration
 * breaks them. Tests that need a video call StartAds before clicking.
 */
#include "src/progress/Currency.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/AdsFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "src/core/Button.h"
#include "src/core/SceneContext.h"
#include "src/core/StatesManager.h"
#include "src/progress/DataManager.h"
#include "src/progress/ProgressScene.h"

namespace Tavorin::Screens {
namespace {

using Managers::DataManager;
using Managers::ShowAdManager;
using Managers::StatesManager;

class CurrencyTest : public Testing::AdsFixture {
protected:
    // The canvas must exist before BuildProgressScene, because the paths used below start at it.
    // The balance is set before the bar subscribes, so tests begin with the counter resting on
    // 1000 and not in the middle of a count.
    CurrencyTest() : context{.scene = *scene} {
        context.uiCanvas = scene->CreateUIObject("ui.canvas");
        context.uiCanvas->AddComponent<Engine::Canvas>();
        DataManager::SetCoin(1000);
        BuildProgressScene(context);
        // Relies on Currency being the first screen that the builder registers; at(0) throws if
        // there is none.
        currency = dynamic_cast<Currency*>(context.app.screens.at(0));
        currency->Subscribe();
        StatesManager::ChangeState(State::Room);
    }

    // An empty path gives the bar itself; "energy" gives "ui.canvas/currency/energy".
    Engine::GameObject* Object(const std::string& path) const {
        Engine::GameObject* o = scene->Find("ui.canvas/currency" + (path.empty() ? "" : "/" + path));
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Asks for the state in the hierarchy, so a child of a hidden bar counts as hidden whatever
    // its own flag says.
    bool Active(const std::string& path) const { return Object(path)->activeInHierarchy(); }
    void Click(const std::string& path) { Object(path)->GetComponent<Button>()->pointerClick.Invoke(); }
    std::string Counter() const { return currency->coinText->GetValue(); }
    float PopupScale() const { return currency->rewardedPopup->GetScale(); }
    bool PopupShown() const { return currency->rewardedPopup->gameObject()->activeInHierarchy(); }

    // The service initialises and fills the first rewarded video.
    void StartAds() {
        scene->CreateObject("show.ad.manager")->AddComponent<ShowAdManager>();
        ShowAdManager::OnGameStart();
        RunSeconds(1.1);
    }
    // Stops on the very frame the balance arrives, so waits that follow are measured from the
    // grant. It gives up after 600 frames, 10 s at 60 frames a second. The ASSERT leaves only this
    // helper, not the calling test.
    void RunUntilCoins(int coins) {
        for (int frame = 0; frame < 10 * 60 && DataManager::Coin() != coins; ++frame) RunFrames(1);
        ASSERT_EQ(DataManager::Coin(), coins);
    }

    SceneContext context;
    Currency* currency = nullptr;
};

TEST_F(CurrencyTest, TheBarHidesInTheMiniGameAndShowsEnergyOnlyInTheRoom) {
    struct Step {
        State state;
        bool bar, energy;
    } steps[] = {{State::Room, true, true},
                 {State::Creator, true, false},
                 {State::MiniGame, false, false},
                 {State::Room, true, true},
                 {State::Merge, true, false}};
    // Room comes up a second time, right after MiniGame, to prove that both the bar and the energy
    // part return after being hidden.
    for (const Step& s : steps) {
        StatesManager::ChangeState(s.state);
        EXPECT_EQ(Active(""), s.bar) << StatesManager::StateName(s.state);
        EXPECT_EQ(Active("energy"), s.energy) << StatesManager::StateName(s.state);
    }
}

TEST_F(CurrencyTest, PlusOpensTheOfferForThreeSeconds) {
    EXPECT_FALSE(PopupShown());
    Click("coin/button.plus");
    EXPECT_TRUE(PopupShown());
    // No frame has run since the click, so the opening must set its start scale at once.
    EXPECT_FLOAT_EQ(PopupScale(), 0.3f);
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(PopupScale(), 1);
    // 0.35 + 2.6 = 2.95 s since the click, just inside the 3 s.
    RunSeconds(2.6);
    EXPECT_TRUE(PopupShown());
    RunSeconds(0.6);  // the 3 s are up and the 0.5 s close has played
    EXPECT_FALSE(PopupShown());
    ASSERT_EQ(Lines("suite", "ui_interaction").size(), 1u);
    EXPECT_NE(
        Lines("suite", "ui_interaction")[0].find(
            R"("ui_action":"click","ui_name":"coin/button.plus","ui_location":"ui.canvas/currency/coin/button.plus")"),
        std::string::npos)
        << Lines("suite", "ui_interaction")[0];
}

TEST_F(CurrencyTest, PlusAgainWithinThreeSecondsRestartsTheTimerAndTheOpening) {
    Click("coin/button.plus");
    RunSeconds(2);
    Click("coin/button.plus");
    EXPECT_FLOAT_EQ(PopupScale(), 0.3f);
    // Without a restart the first press would have closed the popup by 3 + 0.5 = 3.5 s.
    RunSeconds(2.5);  // 4.5 s after the first press
    EXPECT_TRUE(PopupShown());
    EXPECT_FLOAT_EQ(PopupScale(), 1);
    // 2.5 + 1.1 = 3.6 s after the second press, past its own 3 s and the 0.5 s close.
    RunSeconds(1.1);
    EXPECT_FALSE(PopupShown());
}

TEST_F(CurrencyTest, AWatchedVideoAddsExactly500AndTheCounterCountsToIt) {
    StartAds();
    // Recording has to begin before the clicks, or the balance at the "show" report would be
    // missed.
    const Testing::BalanceAtReport& balances = RecordBalances();
    Click("coin/button.plus");
    Click("coin/reward.popup/button.watch");
    RunSeconds(4);
    EXPECT_TRUE(PopupShown());  // no longer closes by itself while the video plays
    RunUntilCoins(1500);
    EXPECT_TRUE(PopupShown());
    // The count lasts about half a second, so after 0.25 s the text must lie strictly between the
    // old and new balance; by 0.55 s it has ended and the popup has closed.
    RunSeconds(0.25);
    const int halfway = std::stoi(Counter());
    EXPECT_GT(halfway, 1000);
    EXPECT_LT(halfway, 1500);
    RunSeconds(0.3);
    EXPECT_EQ(Counter(), "1500");
    EXPECT_FALSE(PopupShown());

    const auto ads = Lines("progression", "ad");
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_NE(
        ads[0].find(
            R"("action":"show","ad_type":"rewarded_video","network":"LocalNetwork","placement":"get_500_gold")"),
        std::string::npos)
        << ads[0];
    EXPECT_NE(ads[1].find(R"("action":"reward_received")"), std::string::npos) << ads[1];
    ASSERT_EQ(Lines("suite", "rewarded_video_collect").size(), 1u);
    EXPECT_NE(Lines("suite", "rewarded_video_collect")[0].find(R"("amount":500)"), std::string::npos);
    // Granted, then reported: a report of the reward is never written without the coins.
    EXPECT_EQ(balances.Balances("ad"), (std::vector<int>{1000, 1500}));
    EXPECT_EQ(balances.Balances("rewarded_video_collect"), (std::vector<int>{1500}));
}

TEST_F(CurrencyTest, CoinsEarnedWhileTheDiskIsFullAreKeptOnceThereIsSpace) {
    ASSERT_TRUE(Engine::Prefs::Open(folder / "prefs.sqlite"));
    // The constructor set its 1000 before this file was opened, so the balance is set again here.
    DataManager::SetCoin(1000);
    StartAds();
    {
        // The limit ends with this block, which lets the later Save succeed.
        Engine::Testing::FileSizeLimit full(0);
        Click("coin/button.plus");
        Click("coin/reward.popup/button.watch");
        RunUntilCoins(1500);
        RunSeconds(2);  // the game goes on
        Engine::Prefs::Save();
    }
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"cannot write 'coin_value'"})) << log.All();
    EXPECT_EQ(Counter(), "1500");
    Engine::Prefs::Save();  // the next save point, with space again
    // Closing and reopening makes Coin answer from the file and not from values still in memory.
    Engine::Prefs::Close();
    ASSERT_TRUE(Engine::Prefs::Open(folder / "prefs.sqlite"));
    EXPECT_EQ(DataManager::Coin(), 1500);
}

TEST_F(CurrencyTest, AVideoClosedEarlyGivesNothingAndClosesTheOffer) {
    StartAds();
    Click("coin/button.plus");
    Click("coin/reward.popup/button.watch");
    RunSeconds(1);
    network->Presenter().Close();
    // Covers the 0.5 s close. The single ad line expected below is the "show"; a video cut short
    // adds no reward line.
    RunSeconds(0.6);
    EXPECT_EQ(DataManager::Coin(), 1000);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Lines("progression", "ad").size(), 1u);
}

TEST_F(CurrencyTest, WithoutAVideoTheOfferStaysOpen) {
    Click("coin/button.plus");
    Click("coin/reward.popup/button.watch");
    // StartAds was not called, so there is nothing to play. Five seconds is longer than the timer
    // and the close together, which shows that pressing watch stops the timer even when no video
    // starts.
    RunSeconds(5);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(Lines("progression", "ad").empty());
}

TEST_F(CurrencyTest, AChangeDuringACountCountsOnToTheLaterBalance) {
    DataManager::SetCoin(100);
    RunSeconds(0.2);
    DataManager::SetCoin(300);
    // currentCoin is the balance being counted towards and changes at once, while the text follows
    // over the next frames.
    EXPECT_EQ(currency->currentCoin, 300);
    RunSeconds(0.6);
    EXPECT_EQ(Counter(), "300");
}

// Coins flying to the counter: the count waits and ends as they land, and ends on the balance.
TEST_F(CurrencyTest, ACountCanBeMadeToEndWhenFlyingCoinsLand) {
    DataManager::SetCoin(2000);
    // The count must end 1.3 s from now. It still waits at 0.7 s, is under way at 1.1 s and is
    // done at 1.4 s.
    currency->CountUntil(1.3f);
    RunSeconds(0.7);
    EXPECT_EQ(Counter(), "1000") << "still waiting for the coins";
    RunSeconds(0.4);
    EXPECT_NE(Counter(), "1000");
    EXPECT_NE(Counter(), "2000");
    RunSeconds(0.3);
    EXPECT_EQ(Counter(), "2000");
}

TEST_F(CurrencyTest, HidingMidCountShowsTheBalanceAndReturnsWithTheOfferClosed) {
    Click("coin/button.plus");
    DataManager::SetCoin(800);
    // Two frames are far too few to finish the count, so the "800" right after the state change
    // shows that hiding jumps to the balance.
    RunFrames(2);
    StatesManager::ChangeState(State::MiniGame);
    EXPECT_EQ(Counter(), "800");
    StatesManager::ChangeState(State::Room);
    EXPECT_FALSE(PopupShown());
    // Long enough for a leftover offer timer or count to show itself.
    RunSeconds(4);
    EXPECT_EQ(Counter(), "800");
}

TEST_F(CurrencyTest, TheCoinIconIsAnchoredAtItsCentreWithoutMoving) {
    Engine::RectTransform* icon = currency->desNode->rectTransform();
    const Vector3 before = icon->position();
    RunFrames(1);
    EXPECT_EQ(icon->anchorMin, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(icon->anchorMax, (Vector2{0.5f, 0.5f}));
    EXPECT_NEAR(icon->position().x, before.x, 0.01f);
    EXPECT_NEAR(icon->position().y, before.y, 0.01f);
}

TEST_F(CurrencyTest, TheBarFitsAcrossTheScreenWithFullSizeTouchTargets) {
    for (Vector2 screen : {Vector2{750, 1334}, Vector2{375, 667}, Vector2{1080, 2340}}) {
        Engine::RawInput::SetScreenSize(screen);
        // The smaller ratio to the 750 x 1334 layout wins. For 1080 x 2340 that is min(1.44, 1.75)
        // = 1.44, so the 96-unit bar should be about 138 pixels high.
        const float scale = std::min(screen.x / 750, screen.y / 1334);
        auto rect = [&](const char* path) {
            return Engine::Canvas::ScreenRectOf(Object(path)->rectTransform());
        };
        const Engine::Rect coin = rect("coin"), energy = rect("energy"), bar = rect("");
        EXPECT_FALSE(coin.Overlaps(energy)) << screen.x;
        EXPECT_GE(coin.x, 0);
        EXPECT_LE(energy.x + energy.width, screen.x);
        EXPECT_NEAR(bar.height, 96 * scale, 0.5f);
        EXPECT_LE(bar.y + bar.height, screen.y);
        for (const char* button :
             {"coin/button.plus", "energy/plus.button", "coin/reward.popup/button.watch"}) {
            EXPECT_GE(rect(button).width, 96 * scale - 0.5f) << button;
            EXPECT_GE(rect(button).height, 96 * scale - 0.5f) << button;
        }
    }
    // The screen size is static state that outlives the test, so it is put back.
    Engine::RawInput::SetScreenSize({750, 1334});
}

}  // namespace
}  // namespace Tavorin::Screens
