// Playing a board through the real input path: previews, the group rules, merges, cascades, the
// release rules, level goals and the win.
#include <gtest/gtest.h>

#include "minigame/MiniGameFixture.h"
#include "src/minigame/LevelNode.h"

namespace Tavorin::Testing {
namespace {

class BoardPlayTest : public MiniGameFixture {
protected:
    // A designed board of this layout, open for input.
    Board* Designed(Layout layout) {
        TableSpec table;
        table.layout = std::move(layout);
        return Start(true, {table});
    }
    void Settle(double seconds = 0.6) { RunSeconds(seconds); }
};

TEST_F(BoardPlayTest, DraggingNextToTwoInARowPreviewsTheLeanAndMergesOnRelease) {
    Designed({{{2, 4}, "a1"}, {{4, 4}, "a1"}, {{3, 1}, "a1"}, {{6, 8}, "x0"}});
    Pointer(Engine::PointerPhase::Down, {3, 1});
    Pointer(Engine::PointerPhase::Move, {3, 2});
    Pointer(Engine::PointerPhase::Move, {3, 3});
    Pointer(Engine::PointerPhase::Move, {3, 4});
    RunSeconds(0.6);
    // The partners lean a third of a cell toward the dragged item.
    const Engine::Vector2 left = MiniGame::Scripts::BoardGenerator::GetWorldPos(2, 4);
    EXPECT_NEAR(At(2, 4)->transform()->position().x, left.x + 1.0f / 3, 1e-3);
    EXPECT_NEAR(At(4, 4)->transform()->position().x, left.x + 2 - 1.0f / 3, 1e-3);
    Pointer(Engine::PointerPhase::Up, {3, 4});
    Settle();
    EXPECT_EQ(Occupied(), (Layout{{{3, 4}, "a2"}, {{6, 8}, "x0"}}));
    EXPECT_EQ(board()->allItem.size(), 2u) << "merged items leave the list";
}

struct GroupCase {
    const char* name;
    Layout layout;
    Cell from;
    std::vector<Cell> path;
    Layout after;
};

class GroupTest : public BoardPlayTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupTest, MergesTheGroupAtTheReleaseCell) {
    Designed(GetParam().layout);
    Drag(GetParam().from, GetParam().path);
    Settle(1.2);
    EXPECT_EQ(Occupied(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GroupTest,
    ::testing::Values(
        // Moved item, its right neighbour and that one's upper neighbour.
        GroupCase{"LShape", {{{3, 5}, "a0"}, {{4, 6}, "a0"}, {{0, 0}, "a0"}}, {0, 0}, {{0, 1}, {1, 1}, {2, 1}, {3, 1},
                                                                           {3, 2}, {3, 3}, {3, 4}, {4, 4}, {4, 5}},
                  {{{4, 5}, "a1"}}},
        // Four in a row: the released item and its first two partners; the fourth stays.
        GroupCase{"FourEqual", {{{1, 2}, "a0"}, {{3, 2}, "a0"}, {{4, 2}, "a0"}, {{2, 0}, "a0"}}, {2, 0},
                  {{2, 1}, {2, 2}}, {{{2, 2}, "a1"}, {{4, 2}, "a0"}}},
        // The result completes a row of the next level at once.
        GroupCase{"Cascade", {{{1, 2}, "a0"}, {{3, 2}, "a0"}, {{2, 0}, "a0"}, {{2, 3}, "a1"}, {{2, 4}, "a1"}}, {2, 0},
                  {{2, 1}, {2, 2}}, {{{2, 2}, "a2"}}},
        // Over occupied cells the item keeps its last empty cell and goes back there.
        GroupCase{"OverOccupied", {{{1, 1}, "x0"}, {{2, 1}, "x1"}, {{0, 1}, "a0"}}, {0, 1}, {{1, 1}, {2, 1}},
                  {{{1, 1}, "x0"}, {{2, 1}, "x1"}, {{0, 1}, "a0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardPlayTest, TheSameEmptyCellAsTheLastPreviewIsNotPreviewedAgain) {
    Designed({{{0, 0}, "a0"}, {{5, 5}, "x0"}});
    Pointer(Engine::PointerPhase::Down, {0, 0});
    Pointer(Engine::PointerPhase::Move, {0, 1});
    Pointer(Engine::PointerPhase::Move, {5, 5});  // occupied: stays on (0, 1)
    Pointer(Engine::PointerPhase::Move, {0, 1});
    EXPECT_EQ(LogCount("Trigger Preview: (0, 1)"), 1);
    Pointer(Engine::PointerPhase::Move, {0, 2});
    Pointer(Engine::PointerPhase::Move, {0, 1});
    EXPECT_EQ(LogCount("Trigger Preview: (0, 1)"), 2);
    Pointer(Engine::PointerPhase::Up, {0, 1});
}

TEST_F(BoardPlayTest, ADesignedBoardIsWonByThreeTopItemsAndShowsTheFormulaOnTheMergeCell) {
    int wins = 0;
    (void)Events::MiniGameWin.Add([&wins] { ++wins; });
    Designed({{{3, 7}, "a3"}, {{3, 8}, "a3"}, {{2, 6}, "a2"}, {{4, 6}, "a2"}, {{1, 2}, "a2"}});
    Drag({1, 2}, {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 5}, {3, 5}, {3, 6}});
    RunSeconds(0.6);
    ItemDisplay* formula = At(3, 6);
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->item, board()->formula);
    EXPECT_TRUE(board()->IsWon());
    EXPECT_FALSE(board()->AcceptsInput());
    RunSeconds(4);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(Managers::LevelManager::FindFormula("Manx kitty")->IsActivate());
    EXPECT_NEAR(formula->transform()->position().x, 0, 1e-4);
}

TEST_F(BoardPlayTest, ARandomBoardPlaysThreeLevelsThenWinsOnce) {
    TableSpec table;
    table.playerSteps = 1;
    int wins = 0;
    (void)Events::MiniGameWin.Add([&wins] { ++wins; });
    Start(false, {table});
    auto* slider = scene->Find("minigame/board/progress/slider");
    ASSERT_NE(slider, nullptr);
    for (int level = 1; level <= 3; ++level) {
        ASSERT_EQ(Occupied().size(), 3u) << "level " << level;
        PlayOneStepLevel();
        RunSeconds(level < 3 ? 4.5 : 5);
        auto* marker = slider->Find("l" + std::to_string(level))->GetComponent<MiniGame::Scripts::LevelNode>();
        EXPECT_TRUE(marker->IsCompleted()) << "level " << level;
        EXPECT_EQ(board()->Level, level);
        if (level < 3) WaitForInput();
    }
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(board()->IsWon());
}

TEST_F(BoardPlayTest, ASeededBoardPlayedToTheEndEndsTheSameEveryRun) {
    TableSpec table;
    table.playerSteps = 1;
    LoadTables({table});
    LiveOpsConfig::adbNewMiniGame = 1;
    auto play = [this] {
        // Each run: a fresh board from the same seed, played to its win.
        MiniGame::Scripts::BoardGenerator::SeedRandom(2024);
        Events::OnResetBoardGame();
        Managers::StatesManager::ChangeState(State::Room);
        Managers::StatesManager::ChangeState(State::MiniGame);
        WaitForInput();
        std::string seen;
        for (int level = 1; level <= 3; ++level) {
            for (const auto& [cell, name] : Occupied())
                seen += std::to_string(cell.first) + "," + std::to_string(cell.second) + "=" + name + " ";
            PlayOneStepLevel();
            RunSeconds(level < 3 ? 3 : 4.5);
            seen += "| ";
        }
        // Each win awards the next locked formula: the end shows the formula, whichever it is.
        for (const auto& [cell, name] : Occupied())
            seen += std::to_string(cell.first) + "," + std::to_string(cell.second) + "=" +
                    (name == board()->formula->name ? "formula" : name) + " ";
        seen += board()->IsWon() ? "won " : "open ";
        seen += std::to_string(board()->Level);
        return seen;
    };
    const std::string first = play();
    EXPECT_NE(first.find("won 3"), std::string::npos) << first;
    EXPECT_EQ(play(), first);
    EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace Tavorin::Testing
