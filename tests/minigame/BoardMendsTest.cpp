// Faults of the board and its flow read literally, each shown where it lives: through the pointer
// path, the hub and the board's own timing.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "minigame/MiniGameFixture.h"
#include "src/lab/FormulaData.h"
#include "src/minigame/SkeletalPlayAnimation.h"
#include "src/minigame/TutorialSystem.h"
#include "src/settings/SoundsManager.h"

namespace Tavorin::Testing {
namespace {

using Managers::MiniGameManager;

// The fixed first level of a tutorial table (chain "a": a1 three times, a2 twice) and its steps.
const Layout kTutorialLayout = {{{2, 4}, "a1"}, {{4, 4}, "a1"}, {{3, 3}, "a1"}, {{3, 6}, "a2"}, {{5, 6}, "a2"}};
// The first step brings the a1 between the two others at (2, 4) and (4, 4), which makes an a2 at
// (3, 4). The second takes that a2 between the ones at (3, 6) and (5, 6), which makes the a3.
constexpr const char* kTutorialSteps = R"([{"cellFrom": [3, 3], "cellTo": [3, 4]}, {"cellFrom": [3, 4], "cellTo": [4, 6]}])";

class BoardMendsTest : public MiniGameFixture {
protected:
    Board* Designed(Layout layout, std::string tutorial = {}) {
        TableSpec table;
        table.layout = std::move(layout);
        table.tutorial = std::move(tutorial);
        return Start(true, {table});
    }
    // The drag completes three a2 at (3, 6). The a3 they make lies next to the two at (3, 7) and
    // (3, 8), and this second merge wins the board. The x2 in the corner takes no part and is
    // there to test input after the win.
    static TableSpec Winnable(const char* formula = "Manx kitty") {
        TableSpec t;
        t.formula = formula;
        t.layout = {{{3, 7}, "a3"}, {{3, 8}, "a3"}, {{2, 6}, "a2"}, {{4, 6}, "a2"}, {{1, 2}, "a2"},
                    {{0, 8}, "x2"}};
        return t;
    }
    // Moves one cell at a time and goes round the a2 at (2, 6), since that cell is occupied.
    void WinningDrag() { Drag({1, 2}, {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 5}, {3, 5}, {3, 6}}); }
    void TapUi(const std::string& path) {
        const Engine::Vector2 p = Engine::Canvas::ScreenPointOf(scene->Find(path)->rectTransform());
        Engine::RawInput::PushPointer({0, Engine::PointerPhase::Down, p});
        RunFrames(1);
        Engine::RawInput::PushPointer({0, Engine::PointerPhase::Up, p});
        RunFrames(1);
    }
    int wins = 0;
    // To be called before the board starts; in tests that don't call it, wins stays 0.
    void CountWins() {
        (void)Events::MiniGameWin.Add([this] { ++wins; });
    }
};

TEST_F(BoardMendsTest, ATapOnALeftoverDuringAMergeLeavesTheTravellingItemsAlone) {
    Designed({{{0, 3}, "a0"}, {{2, 3}, "a0"}, {{1, 4}, "a0"}, {{1, 5}, "a0"}, {{1, 0}, "a0"}});
    // The item ends in a row with (0, 3) and (2, 3), while two more lie beyond it in the same
    // column. The row merges into the a1 and the items at (1, 4) and (1, 5) are left over.
    Drag({1, 0}, {{1, 1}, {1, 2}, {1, 3}});
    RunFrames(3);  // the row is on its way to (1, 3); (1, 3) still holds its item
    // Pressed while the row is still travelling and the target cell is occupied, which is when a
    // tap could start a second merge on the same items.
    Tap({1, 4});
    RunSeconds(0.6);
    EXPECT_EQ(Occupied(), (Layout{{{1, 3}, "a1"}, {{1, 4}, "a0"}, {{1, 5}, "a0"}}));
    // The leftovers are still free to play, each on its own cell.
    for (int y : {4, 5}) {
        EXPECT_FALSE(At(1, y)->Disable) << y;
        EXPECT_NEAR(At(1, y)->transform()->position().y, MiniGame::Scripts::BoardGenerator::GetWorldPos(1, y).y, 1e-4);
    }
}

TEST_F(BoardMendsTest, ACascadeNeverTakesTheItemUnderTheFinger) {
    Designed({{{1, 1}, "a0"}, {{3, 1}, "a0"}, {{2, 0}, "a0"}, {{2, 2}, "a1"}, {{5, 5}, "a1"}});
    // Completes three a0 at (2, 1), so an a1 lands there next to the one at (2, 2).
    Drag({2, 0}, {{2, 1}});
    // Pick up the other a1 and hold it beside (2, 2) while the merge below lands.
    ItemDisplay* held = At(5, 5);
    Pointer(Engine::PointerPhase::Down, {5, 5});
    for (Cell cell : std::vector<Cell>{{5, 4}, {5, 3}, {5, 2}, {4, 2}, {3, 2}}) Pointer(Engine::PointerPhase::Move, cell);
    // The a1 held at (3, 2) would be the third of the group. The merge has landed by now, yet the
    // group stays at two until the finger is lifted; then all three become the a2 where the item
    // was dropped.
    RunSeconds(0.4);
    EXPECT_EQ(At(3, 2), held) << "the held item stays out of the cascade";
    EXPECT_EQ(NameAt(2, 1), "a1");
    Pointer(Engine::PointerPhase::Up, {3, 2});
    RunSeconds(0.6);
    EXPECT_EQ(Occupied(), (Layout{{{3, 2}, "a2"}}));
}

TEST_F(BoardMendsTest, BackDuringTheLevelIconsFlightNeverBuildsOnTheOldBoard) {
    TableSpec table;
    table.playerSteps = 1;
    Start(false, {table});
    Board* old = board();
    PlayOneStepLevel();
    // The level number has gone up but the icon is still flying, so the rest of the level advance
    // is pending when back is pressed.
    RunSeconds(0.3);
    ASSERT_EQ(old->Level, 1);
    TapUi("ui.canvas/board.game/back.button");
    EXPECT_EQ(Managers::StatesManager::currentState, State::Room);
    // Long enough for the pending steps of the old board to have run; the new board must still be
    // at level 0 with its own three items.
    RunSeconds(4);
    ASSERT_NE(board(), nullptr);
    EXPECT_NE(board(), old);
    EXPECT_EQ(board()->Level, 0);
    EXPECT_EQ(board()->allItem.size(), 3u) << "nothing of the old board's level advance arrived";
}

TEST_F(BoardMendsTest, BackIsIgnoredFromTheWinningMergeUntilTheWinIsShown) {
    CountWins();
    Start(true, {Winnable()});
    WinningDrag();
    // The winning merge is made but the win is not shown yet. Leaving in this gap would lose the
    // award, so the tap must change nothing and no abandoned mission may be reported.
    RunSeconds(0.6);
    TapUi("ui.canvas/board.game/back.button");
    EXPECT_EQ(Managers::StatesManager::currentState, State::MiniGame);
    RunSeconds(4);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(Managers::LevelManager::FindFormula("Manx kitty")->IsActivate());
    EXPECT_TRUE(Lines("suite", "mission_abandoned").empty());
}

TEST_F(BoardMendsTest, ADesignedBoardIsWonOnceAndItsInputCloses) {
    CountWins();
    Start(true, {Winnable()});
    WinningDrag();
    RunSeconds(0.6);
    // The x2 has free space beside it, so it stays in place only because input is closed.
    Drag({0, 8}, {{1, 8}});
    EXPECT_EQ(NameAt(0, 8), "x2");
    RunSeconds(4);
    EXPECT_EQ(wins, 1);
}

TEST_F(BoardMendsTest, TheEndOfATutorialUnlocksEveryItem) {
    Layout layout = kTutorialLayout;
    // An item that no step uses: it is locked during the whole tutorial and shows whether the end
    // unlocks the rest of the board.
    layout[{0, 0}] = "x0";
    Designed(layout, kTutorialSteps);
    EXPECT_TRUE(At(0, 0)->Disable);
    EXPECT_FALSE(At(3, 3)->Disable) << "only the first step's item is free";
    Drag({3, 3}, {{3, 4}});
    RunSeconds(1.3);  // the merge, then the tutorial's pause between steps
    Drag({3, 4}, {{3, 5}, {4, 5}, {4, 6}});
    RunSeconds(1.5);
    ASSERT_EQ(NameAt(4, 6), "a3");
    EXPECT_FALSE(At(0, 0)->Disable);
    EXPECT_FALSE(At(4, 6)->Disable);
    Drag({0, 0}, {{0, 1}});
    EXPECT_EQ(NameAt(0, 1), "x0");
}

TEST_F(BoardMendsTest, ATutorialStepOffTheGridIsSkippedAndTheTutorialEnds) {
    // One step starts off the grid, the other starts on it but ends off it. Both are skipped with
    // a warning, and with no step left the tutorial ends and frees the x0.
    Designed({{{0, 0}, "a0"}, {{6, 6}, "x0"}},
             R"([{"cellFrom": [9, 9], "cellTo": [1, 1]}, {"cellFrom": [0, 0], "cellTo": [0, 12]}])");
    RunSeconds(0.5);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"step 0 leaves the grid"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"step 1 leaves the grid"}));
    EXPECT_FALSE(At(6, 6)->Disable);
}

TEST_F(BoardMendsTest, AWrappedTableAwardsALockedFormulaInsteadOfOneThePlayerHas) {
    // Leaves Puppy as the only locked formula of the Normal type, so the award has a single
    // possible outcome.
    for (Data::FormulaData* f : Managers::LevelManager::formulaDatas)
        if (f->formulaType == Data::FormulaType::Normal && f->name != "Puppy") f->Activate();
    MiniGameManager::SetCurrentMiniGame(1);  // one table: back to its start
    Engine::Prefs::SetInt("current_level", 3);
    // The table names a formula the player already has, so the board has to pick another one, and
    // the win card must show that one's name.
    Start(true, {Winnable("Manx kitty")});
    EXPECT_EQ(board()->awardedFormula->name, "Puppy");
    WinningDrag();
    RunSeconds(4.3);
    EXPECT_TRUE(Managers::LevelManager::FindFormula("Puppy")->IsActivate());
    EXPECT_EQ(scene->Find("ui.canvas/board.game/win/card/name")->GetComponent<Text>()->GetText(),
              Strings::Get(Managers::LevelManager::FindFormula("Puppy")->nameId));
}

TEST_F(BoardMendsTest, TheHiddenBoardsMusicHandlerStaysQuietUntilTheBoardIsShown) {
    LoadTables({TableSpec{}});
    LiveOpsConfig::adbNewMiniGame = 0;
    Events::OnApplicationStarted();
    Managers::SoundsManager::SetMusicEnable(true);
    // The event reaches the board although it is hidden; turning the music on there must not start
    // it under the room.
    Events::OnMusicChangeState();
    EXPECT_FALSE(board()->backgroundMusic->IsPlaying()) << "the board is hidden under the room";
    Managers::StatesManager::ChangeState(State::MiniGame);
    WaitForInput();
    EXPECT_TRUE(board()->backgroundMusic->IsPlaying());
    Events::OnRewardedVideoDisplayed();
    // A video only mutes the music, which keeps its place, while switching the setting off stops
    // it.
    EXPECT_TRUE(board()->backgroundMusic->mute()) << "quiet under a video";
    Events::OnRewardedVideoHidden();
    EXPECT_FALSE(board()->backgroundMusic->mute());
    Managers::SoundsManager::SetMusicEnable(false);
    Events::OnMusicChangeState();
    EXPECT_FALSE(board()->backgroundMusic->IsPlaying());
}

TEST_F(BoardMendsTest, APressDuringTheEntryJumpTakesTheItemOutOfItsJump) {
    TableSpec table;
    table.playerSteps = 1;
    Start(false, {table});
    PlayOneStepLevel();
    // The second level jumps in while input stays open.
    ItemDisplay* jumping = nullptr;
    // Waits for an item that is active and in motion, with a limit on the frames so that a missing
    // jump fails the assertion below instead of hanging.
    for (int frame = 0; frame < 400 && !jumping; ++frame) {
        RunFrames(1);
        for (const auto& ref : board()->allItem)
            if (ref && ref->gameObject()->activeSelf() && Engine::TweenManager::IsTweening(ref.Get())) jumping = ref.Get();
    }
    ASSERT_NE(jumping, nullptr);
    RunFrames(6);  // mid-jump
    // Aims at where the item is drawn at this moment, since in mid-jump it isn't over its own
    // cell.
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(jumping->transform()->position());
    Engine::RawInput::PushPointer({0, Engine::PointerPhase::Down, at.xy()});
    RunFrames(1);
    ASSERT_EQ(ItemDisplay::Held.Get(), jumping);
    Cell free{6, 8};
    // Walks left along row 8 from column 6 to the first empty cell.
    for (int x = 6; x >= 0 && !NameAt(x, 8).empty(); --x) free = {x - 1, 8};
    Pointer(Engine::PointerPhase::Move, free);
    Pointer(Engine::PointerPhase::Up, free);
    // A jump still running after the drop would pull the item away from its new cell within this
    // time.
    RunSeconds(1);
    const Engine::Vector2 cell = MiniGame::Scripts::BoardGenerator::GetWorldPos(jumping->currentCell);
    EXPECT_EQ(jumping->currentCell, (Engine::Vector2{static_cast<float>(free.first), static_cast<float>(free.second)}));
    EXPECT_NEAR(jumping->transform()->position().x, cell.x, 1e-4);
    EXPECT_NEAR(jumping->transform()->position().y, cell.y, 1e-4);
}

TEST_F(BoardMendsTest, ProgressOutsideTheTableListWrapsToAValidTable) {
    LoadTables({TableSpec{.name = "t0"}, TableSpec{.name = "t1"}});
    // With two tables a negative number wraps from the end: -1 gives 1 and -4 gives 0, while the
    // large odd number gives 1. All three wrap, but the message is logged once.
    for (auto [progress, table] : std::vector<std::pair<int, const char*>>{{-1, "t1"}, {-4, "t0"}, {2000000001, "t1"}}) {
        MiniGameManager::SetCurrentMiniGame(progress);
        EXPECT_EQ(MiniGameManager::GetCurrentBoardGame()->name, table) << progress;
    }
    EXPECT_EQ(LogCount("wraps to"), 1);
}

TEST_F(BoardMendsTest, TheWinPanelsCloseButtonLeavesLikeBackWithANewBoard) {
    Start(true, {Winnable()});
    WinningDrag();
    RunSeconds(4.3);
    Board* won = board();
    TapUi("ui.canvas/board.game/win/card/close.button");
    EXPECT_EQ(Managers::StatesManager::currentState, State::Room);
    // The replacement board is looked at after one more frame; it has to exist but stay hidden
    // under the room.
    RunFrames(1);
    EXPECT_NE(board(), won);
    EXPECT_FALSE(board()->gameObject()->activeInHierarchy()) << "nothing of a board stays live under the room";
}

TEST_F(BoardMendsTest, AMissingEntryClipStillOpensInput) {
    LoadTables({TableSpec{}});
    LiveOpsConfig::adbNewMiniGame = 0;
    Events::OnApplicationStarted();
    // Changed before the board is shown, as the entry animation is what opens input. With no clip
    // to wait for, the board has to open it anyway.
    board()->skeletalPlayAnimation->animationProperty = "no.such.clip";
    Managers::StatesManager::ChangeState(State::MiniGame);
    WaitForInput();
    EXPECT_TRUE(board()->isStart);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"no clip \"no.such.clip\""}));
}

TEST_F(BoardMendsTest, AWrongTutorialDropSendsTheItemAndItsCellBack) {
    TableSpec table;
    table.tutorial = kTutorialSteps;
    Start(false, {table});
    EXPECT_EQ(Occupied().size(), 5u);
    auto* tutorial = board()->tutorialSystem;
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->isActiveHand);
    // The touch is on an empty cell, so only the hand reacts: it hides on the press and returns on
    // the release.
    Pointer(Engine::PointerPhase::Down, {0, 0});
    EXPECT_FALSE(tutorial->handView->enabled()) << "a touch hides the hand";
    Pointer(Engine::PointerPhase::Up, {0, 0});
    EXPECT_TRUE(tutorial->handView->enabled());
    ItemDisplay* first = At(3, 3);
    // Drops the first step's item away from its target. Both the picture and the cell entry have
    // to go back, or the item would be drawn at (3, 3) while the board has it at (0, 3).
    Drag({3, 3}, {{2, 3}, {1, 3}, {0, 3}});
    RunSeconds(0.6);
    EXPECT_EQ(At(3, 3), first) << "the cell comes back with the picture";
    EXPECT_EQ(NameAt(0, 3), "");
    EXPECT_TRUE(first->IsLockTarget);
    EXPECT_TRUE(tutorial->isActiveHand);
    Drag({3, 3}, {{3, 4}});
    // Covers the merge and the pause before the next step, after which the merged item at (3, 4)
    // is the one that is free.
    RunSeconds(1.3);
    EXPECT_EQ(tutorial->currentStep, 1);
    EXPECT_FALSE(At(3, 4)->Disable);
    // Finishing the second step also completes the level, so the board advances to level 1.
    Drag({3, 4}, {{3, 5}, {4, 5}, {4, 6}});
    RunSeconds(0.5);
    EXPECT_EQ(board()->Level, 1);
    EXPECT_EQ(board()->board->tutorial, nullptr) << "later boards of this table have no tutorial";
}

}  // namespace
}  // namespace Tavorin::Testing
