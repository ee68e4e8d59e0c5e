/*
 * Plays merge rounds through the manager, the merge screen and the pointer path, and checks the
 * stage, the interface, the saved data and the reports. A press of the grow button fills the bar
 * or spends a banked cell; a held cell that touches a twin becomes one cell of the next stage. The
 * last stage ends the round: the animal is saved and reported, the growth clip plays and the
 * Finish state follows. Tests that loop over cases go back to the Room state after each round, so
 * that the next StartRound is a real state change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/RawInput.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/Image.h"
#include "merge/MergeFixture.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Palette.h"
#include "src/core/UiBuilder.h"
#include "src/merge/CellComplete.h"
#include "src/merge/DragConstraint.h"
#include "src/progress/DataManager.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Storage.h"

namespace Tavorin::Testing {
namespace {

using Entities::Mergeable;
using Managers::MergeManager;

class MergeStageTest : public MergeFixture {
protected:
    // On a two-stage tree: the second cell grown and held against the first, which makes the animal.
    void MakeTheAnimal() {
        // Needs a two-stage tree, where one merge of two stage-0 cells already reaches the last
        // stage. The hand-set bank makes the second press spend a cell at once. At 0.5 apart the
        // two circles of radius 0.32 overlap, and the single frame lets the contact be handled.
        manager->OnGrowButtonClick();  // fills a fifth of the bar: no second cell yet
        manager->cellNumber = 1;
        manager->OnGrowButtonClick();
        ASSERT_EQ(Cells().size(), 2u);
        Cells()[0]->OnSelected();
        Place(Cells()[0], 0.5f, 0);
        Place(Cells()[1], 0, 0);
        RunFrames(1);
    }
};

// The play area is 6 wide on a 750 by 1334 screen and scales with the aspect ratio: 1080 / 2340 is
// 0.4615, and 0.4615 / 0.5622 * 6 gives about 4.93. The height doesn't change.
TEST_F(MergeStageTest, ARoundStartsWithOneCellInTheMiddleOfAPlayAreaFittedToTheScreen) {
    struct Case {
        Engine::Vector2 screen;
        float width;
    };
    const float height = manager->constrainCollider->size.y;
    for (Case c : {Case{{750, 1334}, 6}, Case{{1080, 2340}, 1080.0f / 2340 * 6 / 0.5622188905547226f}}) {
        // Set before the round starts, because the area is fitted at the start of a round.
        Engine::RawInput::screenSize = c.screen;
        StartRound(4);
        EXPECT_NEAR(manager->constrainCollider->size.x, c.width, 1e-4f) << c.screen.x;
        EXPECT_EQ(manager->constrainCollider->size.y, height);
        ASSERT_EQ(Cells().size(), 1u);
        EXPECT_EQ(Cells()[0]->transform()->localPosition(), Vector3{});
        EXPECT_EQ(Cells()[0]->id, 0);
        EXPECT_FLOAT_EQ(Cells()[0]->sphere->radius, 0.32f);
        EXPECT_EQ(manager->createdCell, 1);
        // Leaving the state lets the second case start a round of its own, which is why two
        // missions and two facts are counted below.
        Managers::StatesManager::ChangeState(State::Room);
    }
    EXPECT_EQ(Lines("suite", "mission_started").size(), 2u);
    EXPECT_EQ(Managers::InfomationsManager::CurrentFunFactIndex(), 2) << "each round shows the next fact";
}

// Level 0 is the tutorial round: it shows the bottle hint and holds the skip button back, while
// level 1 does the opposite. The growth object exists from the start of both rounds but stays
// inactive until the final merge.
TEST_F(MergeStageTest, TheGrowthAnimationWaitsHiddenAndTheTutorialRoundHidesTheSkipOffer) {
    struct Case {
        int level;
        bool skipOffer;
    };
    for (Case c : {Case{0, false}, Case{1, true}}) {
        StartRound(4, c.level);
        GameObject* growth = manager->animGrowth.Get();
        ASSERT_NE(growth, nullptr);
        EXPECT_FALSE(growth->activeSelf());
        EXPECT_EQ(growth->Find("bg")->transform()->localScale(), Vector3::one() * 2.3f);
        EXPECT_EQ(manager->isTutorial, c.level == 0);
        EXPECT_EQ(Active("ui.canvas/merge/skip.button"), c.skipOffer) << c.level;
        EXPECT_EQ(Active("ui.canvas/merge/tutorial.bottle"), c.level == 0);
        Managers::StatesManager::ChangeState(State::Room);
        // The growth object is checked only after a frame has passed since the state change, when
        // its reference has become empty.
        RunFrames(1);
        EXPECT_FALSE(manager->animGrowth) << "the next room state ends it";
    }
}

TEST_F(MergeStageTest, CellsAreBankedEveryThreeSecondsUpToTenAndTheBarStaysFull) {
    StartRound(4);
    auto* bar = scene->Find("ui.canvas/merge/grow.progress/fill")->GetComponent<Engine::Image>();
    // The steps add up: 1.5 s gives half a bar, 3 s one banked cell and an empty bar, 30 s ten
    // cells, and another 30 s changes nothing.
    struct Step {
        double seconds;
        int banked;
        float bar;
    };
    // Frames of 1/60 s: the bar is measured just after a cell was banked (0) or with 10 banked (1).
    for (Step s : {Step{1.5, 0, 0.5f}, Step{1.5, 1, 0}, Step{27, 10, 1}, Step{30, 10, 1}}) {
        RunSeconds(s.seconds);
        EXPECT_EQ(manager->cellNumber, s.banked) << Engine::Time::time;
        EXPECT_NEAR(bar->fillAmount, s.bar, 0.02f) << Engine::Time::time;
    }
    EXPECT_EQ(manager->cellNumberText->GetValue(), "10");
    manager->OnGrowButtonClick();
    EXPECT_EQ(manager->cellNumber, 9);
    // The press took the bank from 10 to 9, so the bar has to start again from empty: 1.5 of 3
    // seconds is half. Had it stayed full, a cell would have been banked at once.
    RunSeconds(1.5);
    EXPECT_NEAR(manager->currentProgress, 0.5f, 0.02f) << "banking resumes below ten";
}

TEST_F(MergeStageTest, APressFillsTheBarAFifthOrSpendsABankedCell) {
    struct Case {
        const char* label;
        int banked;
        float progress;
        bool canMakeCell;
        int clicks;
        int spawned;
        float progressAfter;
        int bankedAfter;
    };
    // A press adds 0.2 when the bank is empty. From 0.8 the bar reaches exactly 1 and stays there;
    // from 0.9 it passes 1, so a cell is banked, the bar goes to 0 and the cell is spent in the
    // same press, which is heard as a second click. With canMakeCell false the press still clicks
    // but changes neither bar nor bank.
    const Case cases[] = {
        {"empty bank: a fifth of the bar", 0, 0, true, 1, 0, 0.2f, 0},
        {"a full bar is still no cell", 0, 0.8f, true, 1, 0, 1.0f, 0},
        {"the press that overfills it banks a cell and spends it", 0, 0.9f, true, 2, 1, 0, 0},
        {"a banked cell is spent", 2, 0.4f, true, 1, 1, 0.4f, 1},
        {"after the final merge nothing grows", 2, 0.4f, false, 1, 0, 0.4f, 2},
    };
    for (const Case& c : cases) {
        StartRound(4);
        manager->cellNumber = c.banked;
        manager->currentProgress = c.progress;
        manager->canMakeCell = c.canMakeCell;
        sounds.clear();
        // The round has already spawned its first cell, so the spawn count is a difference.
        const size_t before = Cells().size();
        manager->OnGrowButtonClick();
        EXPECT_EQ(SoundCount(SoundType::ButtonClicked), c.clicks) << c.label;
        EXPECT_EQ(Cells().size() - before, static_cast<size_t>(c.spawned)) << c.label;
        EXPECT_NEAR(manager->currentProgress, c.progressAfter, 1e-5f) << c.label;
        EXPECT_EQ(manager->cellNumber, c.bankedAfter) << c.label;
        Managers::StatesManager::ChangeState(State::Room);
    }
}

TEST_F(MergeStageTest, TheFirstRoundHandsTheSecondCellToTheMergeHint) {
    StartRound(4, 0);
    // In a normal round ten seconds would have banked three cells.
    RunSeconds(10);
    EXPECT_EQ(manager->cellNumber, 0) << "no timed banking in the tutorial";
    // Five presses fill the bar to 1 and the sixth passes it, which makes the second cell. That
    // cell brings up the merge hint and locks the grow button until the hint is closed.
    for (int press = 0; press < 6; ++press) manager->OnGrowButtonClick();
    EXPECT_EQ(Cells().size(), 2u);
    EXPECT_FALSE(manager->growButton->IsInteractable());
    EXPECT_FALSE(Active("ui.canvas/merge/tutorial.bottle"));
    EXPECT_TRUE(Active("ui.canvas/merge/tutorial.merge"));

    mergeScreen->CloseTutorialMerge();
    EXPECT_FALSE(Active("ui.canvas/merge/tutorial.merge"));
    EXPECT_TRUE(Active("ui.canvas/merge/tutorial.tap.faster"));
    EXPECT_TRUE(manager->growButton->IsInteractable());
    EXPECT_TRUE(Active("ui.canvas/merge/skip.button"));
    EXPECT_FALSE(manager->isTutorial);
    // Two cells exist by now, so three more make five and pass the limit of four at which the
    // faster-tapping hint goes.
    manager->cellNumber = 3;
    for (int press = 0; press < 3; ++press) manager->OnGrowButtonClick();
    EXPECT_FALSE(Active("ui.canvas/merge/tutorial.tap.faster")) << "gone once more than four cells were made";
}

TEST_F(MergeStageTest, TheGrowButtonComesBackFromTheTutorialAtRest) {
    StartRound(4, 0);
    // Taps go through the event system here, so the button really enters its pressed look; calling
    // OnGrowButtonClick would skip that. The sixth tap disables the button while it is being used.
    for (int press = 0; press < 6; ++press) Tap("ui.canvas/merge/button.grow");
    ASSERT_TRUE(Active("ui.canvas/merge/tutorial.merge"));
    Tap("ui.canvas/merge/tutorial.merge/button.ok");
    // Leaves time for the button to return to its resting scale before it is measured.
    RunSeconds(0.3);
    Button* grow = manager->growButton;
    ASSERT_TRUE(grow->IsInteractable());
    EXPECT_FALSE(grow->active);
    EXPECT_FLOAT_EQ(grow->rectTransform()->sizeDelta.x * grow->GetScale(), 300);
    auto* image = grow->GetComponent<Engine::Image>();
    ASSERT_NE(image->overrideSprite, nullptr);
    // Compares pointers, so it relies on RoundedSprite handing out the same sprite for the same
    // colour.
    EXPECT_EQ(image->overrideSprite, UiBuilder::RoundedSprite(Palette::kMainButton)) << "#FF9F43, not the pressed #E8862A";
}

// The button text names the action and not the state: SHOW while the fact is hidden, HIDE while it
// is visible.
TEST_F(MergeStageTest, TheFunFactToggleNamesWhatATapDoesAndAShownFactHidesAfterThreeSeconds) {
    StartRound(4);
    const char* fact = "ui.canvas/merge/funfact";
    EXPECT_FALSE(Active(fact));
    EXPECT_EQ(mergeScreen->infoButtonText->GetValue(), "SHOW");
    Tap("ui.canvas/merge/button.info");
    EXPECT_TRUE(Active(fact));
    EXPECT_EQ(mergeScreen->infoButtonText->GetValue(), "HIDE");
    RunSeconds(3);
    EXPECT_TRUE(Active(fact)) << "the fact shows for its fade and three seconds";
    RunSeconds(0.5);
    EXPECT_FALSE(Active(fact));
    EXPECT_EQ(mergeScreen->infoButtonText->GetValue(), "SHOW");
    // Hidden by hand and shown again: the second showing gets its full time.
    Tap("ui.canvas/merge/button.info");
    // The fact is hidden and shown again after 2 s. Another 2 s later more than 3 s have passed
    // since the first showing, so a timer left over from it would have hidden the fact by now.
    RunSeconds(2);
    Tap("ui.canvas/merge/button.info");
    Tap("ui.canvas/merge/button.info");
    RunSeconds(2);
    EXPECT_TRUE(Active(fact));
}

TEST_F(MergeStageTest, CellsAtRestStayWhereTheyAreAndTheHeldCellIsKinematic) {
    StartRound(4);
    Mergeable* cell = Cells()[0];
    // A cell that isn't held loses both its linear and its angular velocity within two frames, so
    // a push can't make it drift.
    cell->rBody->SetVelocity({3, 1});
    cell->rBody->SetAngularVelocity(90);
    RunFrames(2);
    EXPECT_EQ(cell->rBody->velocity(), Engine::Vector2(0, 0));
    EXPECT_EQ(cell->rBody->angularVelocity(), 0);
    const Vector3 rest = cell->transform()->localPosition();
    RunFrames(30);
    EXPECT_EQ(cell->transform()->localPosition(), rest);
    cell->OnSelected();
    EXPECT_TRUE(cell->rBody->isKinematic());
    cell->OnDeSelected();
    EXPECT_FALSE(cell->rBody->isKinematic());
}

// Three stage-0 cells and one of stage 1 in a round of a four-stage tree.
class MergeContactTest : public MergeStageTest {
protected:
    // The round's first cell and three bought ones give four stage-0 cells, at indices 0 to 3; the
    // direct call adds the stage-1 cell at index 4. The row has a spacing of 1.2, well over the
    // 0.64 at which two stage-0 cells touch, so nothing is in contact when a test begins. Sounds
    // are cleared last, so tests count only their own merges.
    void SetUp() override {
        StartRound(4);
        manager->cellNumber = 3;
        for (int i = 0; i < 3; ++i) manager->OnGrowButtonClick();
        // The second argument is the stage of the cells that were merged, and the new cell is one
        // stage above it.
        manager->OnNewCellCreated({2, 4, 0}, 0);  // a stage-1 cell, as if merged
        cells = Cells();
        ASSERT_EQ(cells.size(), 5u);
        for (int i = 0; i < 4; ++i) Place(cells[i], -2 + 1.2f * i, -3);
        RunFrames(1);
        sounds.clear();
    }
    // Taken once during set-up. Merged cells are hidden and not destroyed, so these pointers stay
    // usable after a merge.
    std::vector<Mergeable*> cells;
};

TEST_F(MergeContactTest, TheHeldCellMergesWithATouchingTwinIntoTheNextStage) {
    // Cells of different stages, or two cells neither of which is held, do not merge.
    Place(cells[4], cells[3]->transform()->localPosition().x + 0.3f, -3);
    // The gap of 0.3 is far below the radii's sum of 0.32 + 0.4, so these two do touch; first
    // neither is held, then the stage-0 one is.
    RunFrames(2);
    EXPECT_EQ(Cells().size(), 5u);
    cells[3]->OnSelected();
    RunFrames(2);
    EXPECT_EQ(Cells().size(), 5u) << "a stage-0 cell held against a stage-1 cell";
    cells[3]->OnDeSelected();

    cells[0]->OnSelected();
    // Held and 0.5 away from a cell of its own stage, which is less than 0.64: both conditions for
    // a merge are met.
    Place(cells[0], cells[1]->transform()->localPosition().x - 0.5f, -3);
    RunFrames(1);
    const Vector3 target = cells[1]->transform()->localPosition();
    EXPECT_FALSE(cells[0]->gameObject()->activeSelf());
    EXPECT_FALSE(cells[1]->gameObject()->activeSelf());
    EXPECT_TRUE(cells[0]->isCollide);
    // A new cell is appended to the list, so the last entry is the one just made.
    Mergeable* made = manager->mergeables.back().Get();
    EXPECT_EQ(made->id, 1);
    EXPECT_EQ(made->transform()->localPosition(), target) << "where the other cell was";
    EXPECT_FLOAT_EQ(made->sphere->radius, 0.4f);
    EXPECT_EQ(SoundCount(SoundType::CellMerged), 1);
    EXPECT_EQ(manager->mergeables.size(), 6u) << "merged cells stay in the list, hidden";
}

// Both twins are 0.55 from the held cell and so touch it, but at 1.1 from each other they don't
// touch. The extra frames would show a second merge if the used-up cell could still take part in
// one.
TEST_F(MergeContactTest, AHeldCellTouchingTwoTwinsInOneFrameMergesWithOne) {
    cells[0]->OnSelected();
    Place(cells[0], 0, 1);
    Place(cells[1], -0.55f, 1);
    Place(cells[2], 0.55f, 1);
    RunFrames(3);
    EXPECT_EQ(SoundCount(SoundType::CellMerged), 1);
    const int hidden = !cells[1]->gameObject()->activeSelf() + !cells[2]->gameObject()->activeSelf();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(manager->mergeables.size(), 6u);
}

TEST_F(MergeContactTest, OnlyTheFirstCellOfEachStageIsPraised) {
    // The stage-1 cell already exists: a stage-0 merge makes no praise; a stage-1 merge does.
    auto praised = [&](const char* word) {
        return Active((std::string("ui.canvas/merge/effect.texts/") + word).c_str());
    };
    RunSeconds(1.1);  // the praise of the set-up's stage-1 cell is over
    // Passing 0 makes another stage-1 cell and passing 1 the first of stage 2. Each stage has its
    // own word, here cool and nice, and shows it just once in a round.
    manager->OnNewCellCreated({0, 0, 0}, 0);
    EXPECT_FALSE(praised("cool"));
    manager->OnNewCellCreated({1, 0, 0}, 1);
    EXPECT_TRUE(praised("nice"));
    RunSeconds(1.1);
    EXPECT_FALSE(praised("nice"));
    manager->OnNewCellCreated({1, 2, 0}, 1);
    EXPECT_FALSE(praised("nice")) << "a second stage-2 cell";
    EXPECT_TRUE(scene->Find("merge.stage/manager/effects/cloud.0")->activeSelf())
        << "every merge puffs a cloud";
}

TEST_F(MergeStageTest, TheFinalMergeRecordsTheAnimalAndLeadsToTheFinishState) {
    // A star marks a free place. The new animal takes the first one, and the list is saved joined
    // by slashes.
    Managers::DataManager::mergedAnimals = {"Cat", "*", "*"};
    StartRound(2);
    MakeTheAnimal();
    EXPECT_FALSE(manager->canMakeCell);
    EXPECT_EQ(SoundCount(SoundType::FinalMerge), 1);
    EXPECT_TRUE(Active("ui.canvas/confetti"));

    // The end of this wait clears the cells, hides the stage and its screen, saves the animal,
    // sends the reports and starts the growth clip. The state is still Merge until that clip has
    // ended.
    RunSeconds(MergeManager::kFinalMergeWait + 0.05);
    EXPECT_TRUE(manager->mergeables.empty());
    EXPECT_FALSE(Active("ui.canvas/merge"));
    EXPECT_FALSE(Active("merge.stage/manager"));
    EXPECT_TRUE(manager->animGrowth->activeSelf());
    EXPECT_EQ(Managers::DataManager::mergedAnimals, (std::vector<std::string>{"Cat", kAnimal, "*"}));
    EXPECT_EQ(folder.Read("game_game_data.txt"), "Cat/Test Animal/*");
    ASSERT_EQ(Lines("progression", "progression").size(), 1u);
    EXPECT_NE(Lines("progression", "progression")[0].find(
                  R"("progression01":"make_animal","progression02":"Test Animal")"),
              std::string::npos);
    EXPECT_EQ(Lines("logger", "animal_complete_test animal").size(), 1u);
    EXPECT_EQ(Lines("attribution", "token").size(), 1u);
    EXPECT_EQ(Lines("suite", "mission_completed").size(), 1u);
    EXPECT_EQ(Managers::StatesManager::currentState, State::Merge);

    RunSeconds(kGrowthSeconds + 0.05);
    EXPECT_EQ(Managers::StatesManager::currentState, State::Finish);
    EXPECT_EQ(SoundCount(SoundType::Win), 1);
    EXPECT_TRUE(Active("ui.canvas/complete"));
}

// Reads the garden file whenever a report is made, as a kill right after the report would leave it.
class GardenAtEachReport : public Engine::Analytics {
public:
    explicit GardenAtEachReport(std::string path) : path(std::move(path)) {}
    // Reading the file inside the call pairs each event with what was on disk at that moment, so a
    // save made after the report shows up as an old garden.
    void Record(std::string_view, std::string_view event, Engine::AnalyticsObject) override {
        std::string garden;
        Engine::Storage::ReadFile(path, garden);
        seen.emplace_back(std::string(event), garden);
    }
    std::string path;
    std::vector<std::pair<std::string, std::string>> seen;
};

TEST_F(MergeStageTest, TheFinishedAnimalIsSavedBeforeItIsReported) {
    // There is no free place in this list, so the animal is appended.
    Managers::DataManager::mergedAnimals = {"Cat"};
    auto reports = std::make_unique<GardenAtEachReport>(folder.path + "/game_game_data.txt");
    // Install takes ownership, so a plain pointer is kept to read the records afterwards.
    GardenAtEachReport* garden = reports.get();
    StartRound(2);
    Engine::Analytics::Install(std::move(reports));
    MakeTheAnimal();
    RunSeconds(MergeManager::kFinalMergeWait + 0.05);
    size_t completions = 0;
    for (const auto& [event, file] : garden->seen) {
        if (event != "mission_completed" && event != "progression" && event != "animal_complete_test animal")
            continue;
        ++completions;
        EXPECT_EQ(file, "Cat/Test Animal") << event;
    }
    // Without this count the loop would also pass if none of the three events had been sent.
    EXPECT_EQ(completions, 3u);
}

// Run with both settings because a video taken now would act differently: 0 would fill the stage
// with cells, 1 would raise itemsPerIteration to 2.
TEST_F(MergeStageTest, TheSkipOfferIsDeadFromTheFinalMergeOn) {
    for (int extension : {0, 1}) {
        LiveOpsConfig::adbMergeGameplayExtension = extension;
        StartAds();
        StartRound(2);
        manager->cellNumber = 1;
        manager->OnGrowButtonClick();
        Cells()[0]->OnSelected();
        Place(Cells()[0], 0.5f, 0);
        Place(Cells()[1], 0, 0);
        RunFrames(1);
        // The sounds aren't cleared between the two rounds, so the second pass expects two.
        ASSERT_EQ(SoundCount(SoundType::FinalMerge), extension + 1);
        ASSERT_TRUE(Active("ui.canvas/merge/skip.button"));
        Tap("ui.canvas/merge/skip.button");
        // Covers the final wait, the growth clip and the five seconds or so of a video, so a
        // reward started by the tap would have arrived.
        RunSeconds(MergeManager::kFinalMergeWait + kGrowthSeconds + 5.2);
        EXPECT_TRUE(Lines("suite", "rewarded_video_show").empty()) << extension;
        EXPECT_EQ(manager->itemsPerIteration, 1);
        EXPECT_TRUE(manager->mergeables.empty()) << "no cells under the hidden stage";
        Managers::StatesManager::ChangeState(State::Room);
    }
}

// A four-stage tree needs 2 * 2 * 2 = 8 stage-0 cells for one final cell. Three exist, so without
// the extension the reward adds five and closes further growth.
TEST_F(MergeStageTest, SkippingTheWaitOnAFourStageTreeWithThreeCells) {
    struct Case {
        int extension;
        size_t cellsAfterVideo;
        int itemsPerIteration;
        bool canMakeCell;
    };
    // Without the extension the stage is filled to the eight stage-0 cells the tree needs;
    // with it every later spawn makes two cells instead.
    for (Case c : {Case{0, 8, 1, false}, Case{1, 3, 2, true}}) {
        LiveOpsConfig::adbMergeGameplayExtension = c.extension;
        StartAds();
        StartRound(4);
        manager->cellNumber = 2;
        manager->OnGrowButtonClick();
        manager->OnGrowButtonClick();
        ASSERT_EQ(manager->createdCell, 3);
        mergeScreen->OnSkipButtonClicked();
        RunSeconds(5.1);
        EXPECT_EQ(Cells().size(), c.cellsAfterVideo) << c.extension;
        EXPECT_EQ(manager->itemsPerIteration, c.itemsPerIteration);
        EXPECT_EQ(manager->canMakeCell, c.canMakeCell);
        EXPECT_FALSE(Active("ui.canvas/merge/skip.button")) << "the offer is taken";
        EXPECT_EQ(Lines("suite", "rewarded_video_collect").size(), 1u);
        if (c.canMakeCell) {
            manager->cellNumber = 1;
            manager->OnGrowButtonClick();
            // One banked cell now makes two, so three cells become five.
            EXPECT_EQ(Cells().size(), 5u);
        }
        Managers::StatesManager::ChangeState(State::Room);
        // Emptied so that the next case again counts a single collected reward.
        folder.Write("analytics.jsonl", "");
    }
}

TEST_F(MergeStageTest, WithNoFillTapsOnTheSkipOfferJoinTheOneRetryChain) {
    network->Configure("fill=0");
    StartAds();
    StartRound(4);
    for (int tap = 0; tap < 5; ++tap) {
        Tap("ui.canvas/merge/skip.button");
        RunSeconds(1);
    }
    // Counted from the first load, the fourteenth comes at about 580 s and the next one would come
    // at about 645 s, after this wait is over.
    RunSeconds(10 * 60);
    const std::vector<double> loads = network->LoadTimes(Engine::AdKind::Rewarded);
    // One chain: each load fails half a second after it is asked for, and the next follows 2, 4,
    // 8, 16, 32, then every 64 s later: 14 loads in ten minutes.
    EXPECT_EQ(loads.size(), 14u);
    // The shortest gap is half a second until the failure plus the first delay of 2 s. A tap that
    // started a chain of its own would put two loads closer together.
    for (size_t i = 1; i < loads.size(); ++i)
        EXPECT_GE(loads[i] - loads[i - 1], 2.5 - 1e-3) << "load " << i << " at " << loads[i];
    EXPECT_EQ(Managers::ShowAdManager::rewardedRetryAttempt, 14);

    // A fill ends the chain; the next failure starts a new one from the shortest delay.
    network->Configure("fill=1");
    // One second more than the longest delay, so the pending retry has certainly run and found its
    // fill.
    RunSeconds(65);
    ASSERT_TRUE(Managers::ShowAdManager::IsRewardedVideoReady());
    EXPECT_EQ(Managers::ShowAdManager::rewardedRetryAttempt, 0);
    EXPECT_TRUE(Lines("suite", "rewarded_video_show").empty());
}

TEST_F(MergeStageTest, WithoutAReadyVideoSkippingDoesNothing) {
    // The ads are not started here, so there is no video to show; the offer has to stay and no
    // cell may be added.
    StartRound(4);
    mergeScreen->OnSkipButtonClicked();
    RunSeconds(6);
    EXPECT_TRUE(Active("ui.canvas/merge/skip.button"));
    EXPECT_EQ(manager->createdCell, 1);
    EXPECT_TRUE(manager->canMakeCell);
}

TEST_F(MergeStageTest, TheFreeSpotSearchIsBoundedOnAFullStage) {
    StartRound(4);
    // A free stage gives a spot no cell touches.
    const Vector3 spot = manager->FindFreeSpot();
    EXPECT_GT(Engine::Vector2::Distance(spot.xy(), {0, 0}), 0.32f + 0.32f);
    // Cells packed over the whole spawn area: the search still ends, at the least crowded draw.
    for (float x = -2.6f; x <= 2.61f; x += 0.4f)
        for (float y = -3.5f; y <= 5.01f; y += 0.4f) manager->OnNewCellCreated({x, y, 0}, -1);
    // The loops above add 14 by 22 stage-0 cells at 0.4 spacing, since -1 as the merged stage
    // makes stage 0. Neighbours overlap, so a search that insisted on a free spot would not end.
    const Vector3 crowded = manager->FindFreeSpot();
    EXPECT_GE(crowded.x, MergeManager::kSpawnMinX);
    EXPECT_LE(crowded.y, MergeManager::kSpawnMaxY);
}

TEST_F(MergeStageTest, ADraggedCellStaysInsideThePlayArea) {
    StartRound(4);
    Entities::DragConstraint* drag = Cells()[0]->constrain;
    const Engine::Rect area = drag->box->WorldRect();
    const float r = 0.25f;
    struct Case {
        Engine::Vector2 finger, expected;
    };
    const Engine::Vector2 centre = area.center();
    // In a corner the circle stays inside the dish's rounded corner, not the box's square one.
    const float corner = drag->cornerRadius * area.width / drag->box->size.x;
    ASSERT_GT(corner, r);
    // The corner's arc has its centre one corner radius from both sides, and the circle's centre
    // may be at most corner - r from it. On the diagonal that is (corner - r) / sqrt(2) along each
    // axis. With corner 1 and r 0.25 the distance from each side is 1 - 0.53 = 0.47, where a
    // square corner would allow 0.25.
    const float inCorner = corner - (corner - r) / std::sqrt(2.0f);
    for (Case c : {Case{centre, centre}, Case{{area.x - 3, centre.y}, {area.x + r, centre.y}},
                   Case{{area.x + area.width + 1, area.y + area.height + 1},
                        {area.x + area.width - inCorner, area.y + area.height - inCorner}},
                   Case{{area.x - 1, area.y + corner + 0.5f}, {area.x + r, area.y + corner + 0.5f}}}) {
        const Engine::Vector2 p = drag->Constrain(c.finger, r);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    }
    // No position fits a circle this wide, so the result falls back to the middle of the box.
    EXPECT_NEAR(drag->Constrain({100, 0}, area.width).x, centre.x, 1e-4f) << "a circle wider than the box";
}

TEST_F(MergeStageTest, TheCellCompleteScreenEntersTheStageWithoutAStateChange) {
    // Only the level data is loaded; no round is started, because the screen's button has to do
    // that itself.
    LoadLevel(4);
    GameObject* lab = scene->CreateObject("lab");
    GameObject* object = scene->CreateUIObject("cell.complete", scene->Find("ui.canvas"));
    auto* cellComplete = object->AddComponent<Screens::CellComplete>();
    cellComplete->creatorPart = lab->AddComponent<Node>();
    cellComplete->mergeManager = manager;
    cellComplete->mergeScreen = mergeScreen;
    const State before = Managers::StatesManager::currentState;
    cellComplete->OnNextButtonClick();
    EXPECT_FALSE(lab->activeSelf());
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(mergeScreen->gameObject()->activeSelf());
    EXPECT_EQ(Cells().size(), 1u);
    EXPECT_EQ(Managers::StatesManager::currentState, before);
}

}  // namespace
}  // namespace Tavorin::Testing
