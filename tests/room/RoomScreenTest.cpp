#include <climits>
#include <string>

#include "RoomFixture.h"
#include "engine/anim/ClipAnimation.h"
#include "src/core/Button.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"
#include "src/room/DecorItem.h"

namespace Tavorin::Testing {
namespace {

using Managers::DataManager;
using Managers::EnergyManager;
using Managers::StatesManager;
using Screens::Room;

class RoomScreenTest : public RoomFixture {
protected:
    // The room's own decor offers, opened from the shop.
    void OpenDecorPopup() {
        Click("ui.canvas/room/panel/button.decor");
        Click("ui.canvas/room/popup.shop/panel/button.offers");
    }
    // A stand-in popup that records being shown.
    Node* StandIn(const char* name) {
        // The object is inactive before the component is added, so if it is active later, the room
        // has shown it.
        Engine::GameObject* o = scene->CreateUIObject(name);
        o->SetActive(false);
        return o->AddComponent<Node>();
    }
    // No frame runs here, so a check made straight after it sees only what the entry does at once.
    void Reenter() {
        StatesManager::ChangeState(State::Creator);
        StatesManager::ChangeState(State::Room);
    }
};

TEST(RoomRateSchedule, NextLevelIsTheSumOfTheIntervalsSoFar) {
    struct Case {
        int64_t shown, level;
    };
    // The intervals are 3, 3, 15 and then 50 each time: after three prompts the next level is 3 +
    // 3 + 15 + 50 = 71, after four 121. A negative count gives 0. For INT_MAX the result is
    // 107374182271, which does not fit in 32 bits.
    for (const Case& c : {Case{0, 3}, Case{1, 6}, Case{2, 21}, Case{3, 71}, Case{4, 121}, Case{5, 171}, Case{-1, 0},
                          // A damaged count is answered at once, in 64 bits.
                          Case{INT_MAX, 71 + (int64_t{INT_MAX} - 3) * 50}})
        EXPECT_EQ(Room::NextRateLevel(c.shown), c.level) << c.shown;
}

TEST_F(RoomScreenTest, TheRatePromptComesAtItsLevel) {
    Engine::Prefs::SetInt("show_rate", 4);
    // Level 121 is the level that four earlier prompts lead to.
    Start("Puppy", 121);
    // Set after start-up: the first entry has passed; the next one shows it.
    room->ratePopup = StandIn("rate");
    // Had the start-up entry raised the count to 5, the next prompt would wait for level 171 and
    // this entry would show nothing.
    Engine::Prefs::SetInt("show_rate", 4);
    Reenter();
    EXPECT_TRUE(room->ratePopup->gameObject()->activeSelf());
    EXPECT_EQ(Engine::Prefs::GetInt("show_rate"), 5);
}

// `stored` is the saved date before the entry and `after` the one expected once it has run. They
// are equal where the stored day is today or later, because the entry leaves such a date alone.
struct DailyCase {
    const char* stored;  // nullptr: never stored
    bool shows;
    const char* after;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name a failing case. The null
// check matters because streaming a null char pointer is undefined.
void PrintTo(const DailyCase& c, std::ostream* os) {
    *os << (c.stored ? c.stored : "(none)");
}

class DailyTest : public RoomScreenTest, public ::testing::WithParamInterface<DailyCase> {};

// Today is 29/12/2026. Whole dates are compared; a date that does not read counts as earlier.
TEST_P(DailyTest, TheDailyPopupOpensOnTheFirstEntryOfALaterDay) {
    const DailyCase& c = GetParam();
    Start("Puppy");
    room->popupDaily = StandIn("daily");
    // The date is set only now because entering the room writes it, so a value stored before Start
    // could already have been replaced by today's.
    if (c.stored)
        Engine::Prefs::SetString("day_open_app", c.stored);
    else
        Engine::Prefs::DeleteKey("day_open_app");
    Reenter();
    EXPECT_EQ(room->popupDaily->gameObject()->activeSelf(), c.shows);
    EXPECT_EQ(Engine::Prefs::GetString("day_open_app"), c.after);
    // Once a day.
    room->popupDaily->Deactivate();
    Reenter();
    EXPECT_FALSE(room->popupDaily->gameObject()->activeSelf());
}

// With no stored date the entry only records today and opens nothing. 30/11/2026 has a higher day
// number than the 29th but an earlier month, so the popup opens. 1/1/2027 has a lower day and
// month but a later year, so it stays shut and the date is kept.
INSTANTIATE_TEST_SUITE_P(Dates, DailyTest,
                         ::testing::Values(DailyCase{nullptr, false, "29/12/2026"},
                                           DailyCase{"29/12/2026", false, "29/12/2026"},
                                           DailyCase{"28/12/2026", true, "29/12/2026"},
                                           DailyCase{"30/11/2026", true, "29/12/2026"},
                                           DailyCase{"1/1/2027", false, "1/1/2027"},
                                           DailyCase{"31/12/2026", false, "31/12/2026"},
                                           DailyCase{"yesterday", true, "29/12/2026"},
                                           DailyCase{"29/12", true, "29/12/2026"}));

TEST_F(RoomScreenTest, TheMiniGameCostsFiveEnergy) {
    Start("Puppy");
    EnergyManager::SetEnergy(4);
    Click("ui.canvas/room/panel/button.find.formula");
    EXPECT_EQ(StatesManager::currentState, State::Room);
    EXPECT_TRUE(Active("ui.canvas/room/popup.refill.energy"));
    EXPECT_EQ(EnergyManager::Energy(), 4);
    // Click presses a screen position, so an open popup could take the press meant for the button
    // behind it.
    Click("ui.canvas/room/popup.refill.energy/panel/button.close");
    EnergyManager::SetEnergy(5);
    Click("ui.canvas/room/panel/button.find.formula");
    EXPECT_EQ(StatesManager::currentState, State::MiniGame);
    EXPECT_EQ(EnergyManager::Energy(), 0);
    EXPECT_FALSE(Active("ui.canvas/room"));
}

TEST_F(RoomScreenTest, TheEnergyCounterShowsTheCount) {
    Start("Puppy");
    EnergyManager::SetEnergy(7);
    // The text is read without running a frame, so it has to follow the change of energy at once.
    EXPECT_EQ(room->energyText->GetValue(), "7/20");
}

TEST_F(RoomScreenTest, OnTheFirstLevelOnlyTheGrowButtonIsUsable) {
    Start("Baby Hamster", 1);
    // Level 1 swaps the food popup for the grow tutorial. The other buttons stay on screen but
    // cannot be pressed, hence the checks on `interactable`.
    EXPECT_TRUE(Active("ui.canvas/room/panel/tutorial.grow"));
    EXPECT_FALSE(Active("ui.canvas/room/panel/popup.food"));
    EXPECT_FALSE(room->buttonDecor->interactable);
    EXPECT_FALSE(room->buttonAnimalBook->interactable);
    EXPECT_TRUE(room->buttonGrow->interactable);
    Click("ui.canvas/room/panel/button.grow");
    EXPECT_TRUE(Active("ui.canvas/panel.formula"));
}

TEST_F(RoomScreenTest, DecorCostsCoinsOnlyWhileSomethingIsLocked) {
    Start("Puppy");
    DataManager::SetCoin(600);
    OpenDecorPopup();
    ASSERT_TRUE(Active("ui.canvas/room/popup.decor"));
    Click("ui.canvas/room/popup.decor/panel/offer.one/button.one.item");
    // One item costs 500: 600 - 500 leaves 100, and the first locked item in the list is the one
    // unlocked.
    EXPECT_EQ(DataManager::Coin(), 100);
    EXPECT_FALSE(Active("ui.canvas/room/popup.decor"));
    EXPECT_TRUE(view->decorItems[0]->IsUnlocked());

    for (Entities::DecorItem* item : view->decorItems) item->Unlock();
    DataManager::SetCoin(5000);
    // With everything unlocked the popup no longer opens, so the handlers are called directly.
    // Both must notice that nothing is locked before they take coins.
    room->OnDecorOneItemButtonClicked();
    room->UnlockDecorByCoin();
    EXPECT_EQ(DataManager::Coin(), 5000);
    // The decor button says there is nothing left.
    Click("ui.canvas/room/panel/button.decor");
    EXPECT_FALSE(Active("ui.canvas/room/popup.decor"));
    EXPECT_TRUE(Active("ui.canvas/room/not.available"));
}

TEST_F(RoomScreenTest, ANotEnoughFlashIsNotRestartedByMoreTaps) {
    Start("Puppy");
    DataManager::SetCoin(10);
    OpenDecorPopup();
    Click("ui.canvas/room/popup.decor/panel/offer.one/button.one.item");
    ASSERT_TRUE(Active("ui.canvas/room/not.enough.coin"));
    // The two waits alone make 0.95 s, past the 0.9 s that the flash lasts. Had the second tap
    // restarted it, its 0.9 s would count from that tap instead.
    RunSeconds(0.5);
    Click("ui.canvas/room/popup.decor/panel/offer.one/button.one.item");
    // Three loops of 0.3 s from the first tap.
    RunSeconds(0.45);
    EXPECT_FALSE(Active("ui.canvas/room/not.enough.coin"));
    EXPECT_EQ(DataManager::Coin(), 10);
}

// A flash cut by leaving the room does not stay up, red, on the way back.
TEST_F(RoomScreenTest, EnteringTheRoomPutsAwayACutFlash) {
    Start("Puppy");
    for (Entities::DecorItem* item : view->decorItems) item->Unlock();
    Click("ui.canvas/room/panel/button.decor");
    ASSERT_TRUE(Active("ui.canvas/room/not.available"));
    RunSeconds(0.1);
    Reenter();
    RunFrames(1);
    EXPECT_FALSE(Active("ui.canvas/room/not.available"));
    // A running flash ignores further taps, so a cut one that still counted as running would
    // swallow this click. The flash must be able to start afresh.
    Click("ui.canvas/room/panel/button.decor");
    EXPECT_TRUE(Active("ui.canvas/room/not.available"));
}

TEST_F(RoomScreenTest, TheTopRefillOfferStaysThreeSecondsAfterTheLastPress) {
    Start("Puppy");
    Click("ui.canvas/currency/energy/plus.button");
    EXPECT_TRUE(Active("ui.canvas/room/refill.top"));
    RunSeconds(2);
    Click("ui.canvas/currency/energy/plus.button");
    // This is at least 4.5 s after the first press but only about 2.5 s after the second, so the
    // offer is still up only if the second press restarted its three seconds. The next wait brings
    // it to about 3.7 s.
    RunSeconds(2.5);
    EXPECT_TRUE(Active("ui.canvas/room/refill.top"));
    RunSeconds(1.2);
    EXPECT_FALSE(Active("ui.canvas/room/refill.top"));
}

// With full energy the top offer takes no video; below 20 a watched video refills it.
TEST_F(RoomScreenTest, TheTopRefillTakesAVideoOnlyBelowTwenty) {
    Start("Puppy");
    // A video is ready.
    Managers::ShowAdManager::isRewardedAdReady = true;
    // Counts the videos asked for by this offer from the analytics log, so the test need not play
    // one to its end.
    auto videosShown = [this] {
        int n = 0;
        for (const std::string& line : AnalyticsLines())
            n += line.find("\"action\":\"show\"") != std::string::npos &&
                 line.find("refill_energy_on_top") != std::string::npos;
        return n;
    };
    EnergyManager::SetEnergy(20);
    Click("ui.canvas/currency/energy/plus.button");
    Click("ui.canvas/room/refill.top/button.watch");
    EXPECT_EQ(videosShown(), 0);
    EnergyManager::SetEnergy(3);
    // Opens the offer again, since Click fails on an object that is not active.
    Click("ui.canvas/currency/energy/plus.button");
    Click("ui.canvas/room/refill.top/button.watch");
    EXPECT_EQ(videosShown(), 1);
}

TEST_F(RoomScreenTest, TheDailyButtonWigglesUntilItIsClicked) {
    Start("Puppy");
    auto* wiggle = scene->Find("ui.canvas/room/panel/button.daily/icon")->GetComponent<Engine::ClipAnimation>();
    EXPECT_TRUE(wiggle->IsPlaying());
    // Lets the icon turn away from its rest angle. Stopping the clip midway could leave it tilted,
    // so the angle is checked as well as the playing flag.
    RunSeconds(0.3);
    Click("ui.canvas/room/panel/button.daily");
    EXPECT_FALSE(wiggle->IsPlaying());
    EXPECT_FLOAT_EQ(scene->Find("ui.canvas/room/panel/button.daily/icon")->transform()->localEulerAngles().z, 0);
}

TEST_F(RoomScreenTest, SandboxRevealsThreeDecorItemsAtOnce) {
    Start("Puppy");
    // In sandbox mode the offer pays out without a video; no ad is made ready in this test.
    Managers::ApplicationManager::isSandbox = true;
    OpenDecorPopup();
    Click("ui.canvas/room/popup.decor/panel/offer.three/button.three.items");
    EXPECT_FALSE(Active("ui.canvas/room/popup.decor"));
    int unlocked = 0;
    for (Entities::DecorItem* item : view->decorItems) unlocked += item->IsUnlocked();
    EXPECT_EQ(unlocked, 3);
}

// What is reported as received has been given: the grant comes before the reward event.
TEST_F(RoomScreenTest, ARewardIsGrantedBeforeItIsReported) {
    Start("Puppy");
    Managers::ApplicationManager::isSandbox = true;
    auto received = [this] {
        int n = 0;
        for (const std::string& line : AnalyticsLines())
            n += line.find("reward_received") != std::string::npos && line.find("decor_3_items") != std::string::npos;
        return n;
    };
    // -1 means the listener never ran. Expecting 0 therefore proves both that the grant event
    // fired and that nothing had been reported by then.
    int reportedAtGrant = -1;
    auto token = Events::DecorThreeItems.Add([&] { reportedAtGrant = received(); });
    OpenDecorPopup();
    Click("ui.canvas/room/popup.decor/panel/offer.three/button.three.items");
    // The listener holds references to locals of this test, so it must be gone before they are.
    Events::DecorThreeItems.Remove(token);
    EXPECT_EQ(reportedAtGrant, 0);
    EXPECT_EQ(received(), 1);
}

}  // namespace
}  // namespace Tavorin::Testing
