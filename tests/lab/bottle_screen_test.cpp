// The bottle screen: one bottle at a time, the hold delay, the recipe slots and the failure
// banner, and the formula picked for each visit.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "lab/LabSceneFixture.h"
#include "src/core/UiBuilder.h"
#include "src/lab/Bottle.h"

namespace Tavorin::Testing {
namespace {

using Managers::LevelManager;

// Drives the laboratory screen with simulated presses and simulated time, then checks the events
// the shared fixture recorded against the state of the scene. Preferences, switches and unlocked
// formulas have to be set before EnterLab, because the formula of a visit is picked on entry. Time
// passes only through calls such as Pour, RunSeconds and RunFrames, so delays and blinks show up
// only after enough of it has run.
class BottleScreenTest : public LabSceneFixture {};

// The second button goes down and up while the first is still held. Neither event may be recorded,
// so releasing a refused bottle must not end the pour of the bottle that was accepted.
TEST_F(BottleScreenTest, OnlyTheFirstHeldBottlePours) {
    EnterLab();
    Press(PourButton("cute"));
    Press(PourButton("smart"));
    Release(PourButton("smart"));
    // Buttons and bottles go by different names: the "cute" button pours BottleType::Happy.
    EXPECT_EQ(selected, std::vector<BottleType>{BottleType::Happy});
    EXPECT_TRUE(deselected.empty());
    EXPECT_EQ(screen->currentBottleSelected, BottleType::Happy);
    Release(PourButton("cute"));
    EXPECT_EQ(deselected, std::vector<BottleType>{BottleType::Happy});
    EXPECT_FALSE(screen->hasBottleSelected);
    EXPECT_EQ(screen->currentBottleSelected, BottleType::None);
}

// One hold of the "smart" button and the counts expected after it: hold events sent to the
// tutorial, and layers poured into the main bottle.
struct HoldCase {
    double seconds;
    size_t userClicks;
    size_t layers;  // a press shorter than 0.65 s pours nothing
};

class HoldDelayTest : public BottleScreenTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldDelayTest, TheTutorialHearsAHoldOnlyAfterItsDelay) {
    EnterLab();
    Pour("smart", GetParam().seconds);
    // An extra second runs after the release, so that a click or layer arriving late would still
    // be counted.
    RunSeconds(1);
    EXPECT_EQ(userClicks.size(), GetParam().userClicks);
    // The event carries ButtonType::Cute although the "smart" button is held. With no click
    // expected the loop body does not run, and the size check above covers that case.
    for (ButtonType click : userClicks) EXPECT_EQ(click, ButtonType::Cute);
    EXPECT_EQ(mainBottle->liquid->layers.size(), GetParam().layers);
    EXPECT_EQ(partsAdded.size(), GetParam().layers);
}

// Pouring and reporting have separate thresholds. A hold of 0.6 s does neither, 0.68 s pours one
// layer without telling the tutorial, and 0.75 s does both.
INSTANTIATE_TEST_SUITE_P(Holds, HoldDelayTest,
                         ::testing::Values(HoldCase{0.6, 0, 0}, HoldCase{0.68, 0, 1}, HoldCase{0.75, 1, 1}));

// Both bottles of the recipe are poured, but Mind goes in before Happy. The same two in the
// opposite order count as correct in ACorrectFillLeadsToTheMergeStage, so the order of the parts
// decides.
TEST_F(BottleScreenTest, AWrongMixBlinksTheBannerThenClearsTwoSlots) {
    EnterLab();  // Baby Hamster: Happy, Mind
    Pour("smart", 1.2);
    PourUntilFull("cute");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(screen->currentPart, 2);
    EXPECT_TRUE(Active(std::string(kLab) + "/slots/slot.1"));
    EXPECT_TRUE(Active(std::string(kLab) + "/slots/plus.0"));
    // Stops here if the banner is not up, since the loop below would otherwise end at once and
    // report a misleading blink count.
    ASSERT_TRUE(Active(std::string(kLab) + "/create.fail"));

    auto* banner = Object(std::string(kLab) + "/create.fail")->GetComponent<Engine::CanvasGroup>();
    int blinks = 0;
    bool shown = false;
    // The time limit ends the loop when the banner never hides, so the test fails instead of
    // hanging.
    while (Active(std::string(kLab) + "/create.fail") && Engine::Time::time < 30) {
        RunFrames(1);
        // Counts only the step from dim to bright. Alphas of 0.5, 0.95, 1, 0.4 and 0.95 make two
        // blinks, however many frames each bright stretch lasts.
        if (!shown && banner->alpha > 0.9f) ++blinks;
        shown = banner->alpha > 0.9f;
    }
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(screen->currentPart, 0);
    for (const char* slot : {"slot.0", "slot.1", "plus.0"})
        EXPECT_FALSE(Active(std::string(kLab) + "/slots/" + slot));
    // Emptied after 1.2 s, selectable again after 1.3 s: pouring works again.
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(mainBottle->liquid->level(), 0);
    Pour("cute", 1);
    EXPECT_GT(mainBottle->liquid->level(), 0);
}

// The progress a player brings to the laboratory and the formula that must be selected on entry.
struct SelectionCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold no spaces or
    // punctuation.
    const char* name;
    int level;
    std::vector<const char*> unlocked;  // in unlock order
    std::vector<const char*> made;
    bool tutorial;
    const char* expected;
};

class PreSelectionTest : public BottleScreenTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(PreSelectionTest, PicksTheFormulaOfTheVisit) {
    const SelectionCase& c = GetParam();
    // The switch and the formula states are set before EnterLab, which reads them to choose.
    LiveOpsConfig::tutorialsSwitch = c.tutorial ? 1 : 0;
    for (const char* name : c.unlocked) Formula(name)->Activate();
    for (const char* name : c.made) Formula(name)->MergeDone();
    EnterLab(c.level);
    ASSERT_NE(LevelManager::selectedFormulaData, nullptr);
    EXPECT_EQ(LevelManager::selectedFormulaData->name, c.expected);
}

// In LatestUnmade, Lamb was unlocked last but is already made, so the choice falls back to Bunny.
// Once all are made, the latest unlocked wins instead. In FirstRound an unlocked Puppy does not
// displace Baby Hamster.
INSTANTIATE_TEST_SUITE_P(
    Levels, PreSelectionTest,
    ::testing::Values(
        SelectionCase{"FirstRound", 0, {"Puppy"}, {}, true, "Baby Hamster"},
        // The tutorial switch makes the item beside the formula button, filled last, decide.
        SelectionCase{"SecondRoundKittyLocked", 1, {}, {"Baby Hamster"}, true, "Baby Hamster"},
        SelectionCase{"SecondRoundKittyLockedNoTutorial", 1, {}, {"Baby Hamster"}, false, "Manx kitty"},
        SelectionCase{"SecondRoundKittyWon", 1, {"Manx kitty"}, {"Baby Hamster"}, true, "Manx kitty"},
        SelectionCase{"LatestUnmade", 2, {"Puppy", "Bunny", "Lamb"}, {"Baby Hamster", "Lamb"}, true, "Bunny"},
        SelectionCase{"AllMadeLatestUnlocked",
                      5,
                      {"Puppy", "Bunny"},
                      {"Baby Hamster", "Puppy", "Bunny"},
                      false,
                      "Bunny"},
        SelectionCase{"OnlyTheHamster", 5, {}, {"Baby Hamster"}, false, "Baby Hamster"}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

// The preference keeps Puppy for the first entry and is used up by it. The second entry goes back
// to the usual rule and takes Bunny, the latest unlocked formula not yet made.
TEST_F(BottleScreenTest, TheCollectPopupKeepsItsFormulaForOneVisit) {
    Unlock({"Puppy", "Bunny"});
    LevelManager::selectedFormulaData = Formula("Puppy");
    Engine::Prefs::SetInt("collect_show_prev", 1);
    EnterLab(3);
    EXPECT_EQ(LevelManager::selectedFormulaData, Formula("Puppy"));
    // The default of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(Engine::Prefs::GetInt("collect_show_prev", -1), 0);
    Managers::StatesManager::ChangeState(State::Room);
    Managers::StatesManager::ChangeState(State::Creator);
    EXPECT_EQ(LevelManager::selectedFormulaData, Formula("Bunny"));
}

// Compares a first-round visit with a later one: the garden button and the choose-formula hint
// stay hidden at level 0 and appear at level 2.
TEST_F(BottleScreenTest, EnteringSetsUpTheVisit) {
    EnterLab(0);
    EXPECT_FALSE(Active(std::string(kLab) + "/garden.button"));
    EXPECT_TRUE(ButtonAt(std::string(kLab) + "/button.formula")->IsInteractable());
    EXPECT_FALSE(ButtonAt(std::string(kLab) + "/next.button")->IsInteractable());
    EXPECT_TRUE(Active(std::string(kLab) + "/next.button/off"));
    EXPECT_TRUE(Active(std::string(kLab) + "/button.formula/notifi"));
    EXPECT_FALSE(Active(std::string(kLab) + "/tutorial.choose.formula"));

    Managers::StatesManager::ChangeState(State::Room);
    EnterLab(2);
    EXPECT_TRUE(Active(std::string(kLab) + "/garden.button"));
    EXPECT_TRUE(Active(std::string(kLab) + "/tutorial.choose.formula"));
    EXPECT_EQ(Engine::Prefs::GetInt("show_tutorial_choose_formula"), 1);
    // Levels count from zero in the code and from one in the log, so entering levels 0 and 2
    // writes "level 001" and "level 003".
    const auto started = Lines("progression", "progression");
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NE(started[0].find("\"progression01\":\"level 001\""), std::string::npos) << started[0];
    EXPECT_NE(started[1].find("\"progression01\":\"level 003\""), std::string::npos) << started[1];
}

// Enabling one button disables the other bottles, and each bottle's canSelect follows its button.
TEST_F(BottleScreenTest, TheTutorialEnablesOneBottleAtATime) {
    EnterLab();
    Events::OnButtonActive(ButtonType::Smart);
    for (const char* name : {"cute", "strength", "love"})
        EXPECT_FALSE(PourButton(name)->IsInteractable()) << name;
    EXPECT_TRUE(PourButton("smart")->IsInteractable());
    auto* happy = Object(std::string(kBottles) + "/bottle.happy")->GetComponent<Entities::Bottle>();
    auto* mind = Object(std::string(kBottles) + "/bottle.mind")->GetComponent<Entities::Bottle>();
    EXPECT_FALSE(happy->canSelect);
    EXPECT_TRUE(mind->canSelect);
    // Formula is not a bottle, so this event leaves even the bottle enabled a moment ago disabled.
    Events::OnButtonActive(ButtonType::Formula);
    EXPECT_FALSE(mind->canSelect);
    EXPECT_FALSE(PourButton("smart")->IsInteractable());
}

TEST_F(BottleScreenTest, ACorrectFillLeadsToTheMergeStage) {
    EnterLab();
    Pour("cute", 1.2);
    PourUntilFull("smart");
    EXPECT_EQ(corrects, 1);
    EXPECT_EQ(LevelManager::currentLevelName, "Baby Hamster");
    EXPECT_FALSE(Active(std::string(kLab) + "/garden.button"));
    EXPECT_FALSE(ButtonAt(std::string(kLab) + "/button.formula")->IsInteractable());
    // The merge stage becomes available only after a delay: nothing is reported after 4.5 s, and
    // by 5.1 s it is.
    RunSeconds(4 + 0.5);
    EXPECT_EQ(dones, 0);
    RunSeconds(0.6);
    EXPECT_EQ(dones, 1);
    EXPECT_TRUE(ButtonAt(std::string(kLab) + "/next.button")->IsInteractable());
    EXPECT_FALSE(Active(std::string(kLab) + "/next.button/off"));
    EXPECT_TRUE(Active(std::string(kLab) + "/complete"));
    EXPECT_FALSE(Active(kBottles));

    Click(std::string(kLab) + "/next.button");
    EXPECT_EQ(Managers::StatesManager::currentState, State::Merge);
    EXPECT_FALSE(Active(kLab));
    EXPECT_EQ(Lines("suite", "mission_completed").size(), 1u);
}

// Pressed through the event system, the grow-cell button darkens as the merge stage's does.
TEST_F(BottleScreenTest, TheGrowCellButtonDarkensWhilePressed) {
    Engine::Prefs::SetInt("show_tutorial_choose_formula", 1);  // no hint over the screen
    EnterLab(2);
    Button* grow = screen->growCellButton;
    // Enabled by hand, so that no bottle has to be filled first.
    grow->SetInteractions(true);
    RunFrames(1);
    auto* face = grow->GetComponent<Engine::Image>();
    const Engine::Vector2 at = Engine::Canvas::ScreenPointOf(grow->rectTransform());
    // Down and up use the same pointer id, which makes them one press. A frame runs after each
    // push so that the event system handles it before the sprite is read.
    Engine::RawInput::PushPointer({1, Engine::PointerPhase::Down, at});
    RunFrames(1);
    EXPECT_EQ(face->activeSprite(), UiBuilder::RoundedSprite(Palette::kMainPressed));
    Engine::RawInput::PushPointer({1, Engine::PointerPhase::Up, at});
    RunFrames(1);
    EXPECT_EQ(face->activeSprite(), UiBuilder::RoundedSprite(Palette::kMainButton));
}

TEST_F(BottleScreenTest, ABottleHeldUntilTheCellIsDoneLeavesTheNextVisitFree) {
    EnterLab(0);
    Pour("cute", 1.2);
    const std::string smart = std::string(kBottles) + "/button.smart";
    Finger(Engine::PointerPhase::Down, smart);
    // The finger stays down while the bottle fills and the cell completes. The limit of 900 frames
    // keeps a missing completion from looping forever.
    for (int frame = 0; frame < 900 && !Active(std::string(kLab) + "/complete"); ++frame) RunFrames(1);
    ASSERT_TRUE(Active(std::string(kLab) + "/complete"));
    EXPECT_FALSE(screen->hasBottleSelected) << "hiding the held button ended the pour";
    Finger(Engine::PointerPhase::Up, smart);

    Engine::Prefs::SetInt("current_level", 1);
    Managers::StatesManager::ChangeState(State::Room);
    EnterLab(1);
    // Drops the presses of the first visit, so the comparison below sees only the new one.
    selected.clear();
    Finger(Engine::PointerPhase::Down, std::string(kBottles) + "/button.cute");
    RunSeconds(1);
    EXPECT_EQ(selected, std::vector<BottleType>{BottleType::Happy}) << "the first press pours";
    EXPECT_GT(mainBottle->liquid->level(), 0);
}

TEST_F(BottleScreenTest, KeepingThePreviousFormulaWithNoneSelectedFallsBackToTheUsualChoice) {
    LevelManager::selectedFormulaData = nullptr;  // a fresh process
    Engine::Prefs::SetInt("collect_show_prev", 1);
    EnterLab(0);
    EXPECT_EQ(LevelManager::selectedFormulaData, Formula("Baby Hamster"));
    // Filling the recipe shows that the fallback reached the pouring logic too, not just the
    // selected formula.
    Pour("cute", 1.2);
    PourUntilFull("smart");
    EXPECT_EQ(corrects, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(BottleScreenTest, LeavingDuringTheFailureBlinkLeavesNoBannerForTheNextVisit) {
    Engine::Prefs::SetInt("show_tutorial_choose_formula", 1);
    EnterLab(2);
    Pour("smart", 1.2);
    PourUntilFull("cute");
    ASSERT_EQ(failures, 1);
    RunSeconds(0.3);  // the banner is half way through its first blink
    Tap(std::string(kLab) + "/garden.button");
    ASSERT_EQ(Managers::StatesManager::currentState, State::Room);
    EnterLab(2);
    // Gives a blink left over from the last visit the chance to write to the banner before it is
    // checked.
    RunFrames(2);
    auto* banner = Object(std::string(kLab) + "/create.fail")->GetComponent<Engine::CanvasGroup>();
    EXPECT_FALSE(Active(std::string(kLab) + "/create.fail"));
    EXPECT_EQ(banner->alpha, 0);
}

}  // namespace
}  // namespace Tavorin::Testing
