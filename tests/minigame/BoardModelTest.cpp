// The board's static side: grid geometry, chains, tables read from the asset, and the random
// layout built backwards from its goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/Assets.h"
#include "src/lab/LevelManager.h"
#include "src/minigame/Board.h"
#include "src/minigame/BoardGenerator.h"
#include "src/minigame/MiniGameManager.h"
#include "support/GameFixture.h"

namespace Tavorin::Testing {
namespace {

using MiniGame::Scripts::Board;
using MiniGame::Scripts::BoardGenerator;
using MiniGame::Scripts::BoardTableData;
using MiniGame::Scripts::EvolutionTable;
using MiniGame::Scripts::Item;
using Engine::Vector2;
using Managers::LevelManager;

// Checks the board's rules as plain calls, without playing a board: cell and world conversion,
// chain lookup, generated layouts and parsed tables. The fixture sets up one 7 x 9 grid whose
// numbers the static conversion functions answer with, and a random engine with a fixed seed, so
// runs repeat. Generated layouts are judged by merging them back to a single top item. The last
// two tests read tables, first the shipped ones, then a broken text whose faults must show up in
// the log.
class BoardModelTest : public GameFixture {
protected:
    BoardModelTest() {
        grid = scene->CreateObject("board")->AddComponent<BoardGenerator>();
        grid->size = {7, 9};
        grid->scaleRatio = 1.5f;
        grid->offset = {-4.5f, -6};
    }
    BoardGenerator* grid = nullptr;
    std::mt19937 random{7};
};

TEST_F(BoardModelTest, CellsAndWorldPositionsMapBothWaysAndHalfCellsGoUp) {
    // The offset plus the cell times the ratio: -4.5 + 2 * 1.5 = -1.5 across and -6 + 3 * 1.5 =
    // -1.5 up.
    EXPECT_EQ(BoardGenerator::GetWorldPos(2, 3), (Vector2{-1.5f, -1.5f}));
    for (Vector2 cell : {Vector2{0, 0}, Vector2{6, 8}, Vector2{3, 4}})
        EXPECT_EQ(BoardGenerator::GetCell(BoardGenerator::GetWorldPos(cell)), cell);
    // Exactly between two centres: the upper cell, in both axes.
    EXPECT_EQ(BoardGenerator::GetCell(BoardGenerator::GetWorldPos(2, 3) + Vector2{0.75f, 0.75f}), (Vector2{3, 4}));
    // Half a cell is 0.75, so 0.74 either way still rounds to the cell it started from.
    EXPECT_EQ(BoardGenerator::GetCell(BoardGenerator::GetWorldPos(2, 3) + Vector2{0.74f, -0.74f}), (Vector2{2, 3}));
    // Not clamped: outside the board gives cells outside it.
    EXPECT_EQ(BoardGenerator::GetCell(Vector2{-20, 40}), (Vector2{-10, 31}));
}

TEST_F(BoardModelTest, GetNextWalksTheChainAndReportsItsEnd) {
    Item a{"a"}, b{"b"}, c{"c"}, stranger{"x"};
    EvolutionTable chain;
    chain.items = {&a, &b, &c};
    // A value no lookup can give, so each call has to write the index itself.
    int index = 99;
    EXPECT_EQ(chain.GetNext(&a, index), &b);
    // On success the index is that of the returned item, not of the one asked about.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(chain.GetNext(&c, index), nullptr);
    EXPECT_EQ(index, 2) << "the top reports its own index, not -1";
    EXPECT_EQ(chain.GetNext(&stranger, index), nullptr);
    EXPECT_EQ(index, -1);
}

// Merges three equal levels at a time, lowest first, until no three are equal.
std::map<int, int> MergeBack(const std::vector<Board::AutoItem>& placements) {
    // Works on counts per level and ignores positions: it shows that the numbers add up to one top
    // item, not that the items can reach each other. Three of level 0 and two of level 1 become
    // three of level 1, then one of level 2.
    std::map<int, int> counts;
    for (const auto& p : placements) ++counts[p.level];
    for (bool merged = true; merged;) {
        merged = false;
        for (auto& [level, count] : counts)
            if (count >= 3) {
                count -= 3;
                ++counts[level + 1];
                merged = true;
                // Starts again from the lowest level, since the new item may complete a three
                // further up. Each merge takes two items off the total, so the loop ends.
                break;
            }
    }
    // Levels that were used up stay in the map with count 0 and would break the comparison with a
    // map of one entry.
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    return counts;
}

// A split replaces one item by three of the level below, so n steps leave 2n + 1 items: 3 steps
// give 7 and 20 give 41. No steps give an empty layout, not a lone top item.
struct GenerateCase {
    int steps;
    // The level of the top item that the layout merges back to. The placements themselves stay
    // below it.
    int max;
    size_t items;
    std::map<int, int> levels;  // empty: not checked
};

class GenerateGridTest : public BoardModelTest, public ::testing::WithParamInterface<GenerateCase> {};

TEST_P(GenerateGridTest, BuildsBackwardsFromOneTopItemOnDistinctCells) {
    const GenerateCase& c = GetParam();
    for (uint32_t seed = 0; seed < 20; ++seed) {
        // Seeded anew for each round, so a failing layout depends on its seed alone and not on the
        // rounds before.
        random.seed(seed);
        const auto placements = Board::GenerateGrid(7, 9, c.steps, c.max, 3, random);
        ASSERT_EQ(placements.size(), c.items);
        std::set<std::pair<int, int>> cells;
        for (const auto& p : placements) {
            EXPECT_TRUE(p.x >= 0 && p.x < 7 && p.y >= 0 && p.y < 9);
            EXPECT_TRUE(p.level >= 0 && p.level < c.max);
            cells.insert({p.x, p.y});
        }
        EXPECT_EQ(cells.size(), placements.size()) << "two placements share a cell";
        // An empty layout merges back to nothing, so the top item is expected only where items
        // were placed.
        if (c.items) {
            EXPECT_EQ(MergeBack(placements), (std::map<int, int>{{c.max, 1}}));
        }
        if (!c.levels.empty()) {
            std::map<int, int> levels;
            for (const auto& p : placements) ++levels[p.level];
            EXPECT_EQ(levels, c.levels);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, GenerateGridTest,
                         ::testing::Values(GenerateCase{1, 4, 3, {{3, 3}}}, GenerateCase{3, 4, 7, {}},
                                           // A chain of three: level 0 is never split.
                                           GenerateCase{2, 2, 5, {{1, 2}, {0, 3}}},
                                           GenerateCase{20, 4, 41, {}}, GenerateCase{0, 4, 0, {}}));

TEST_F(BoardModelTest, ImpossibleTablesAreClampedInsteadOfLoopingForever) {
    // A chain of two allows one split; a 2 x 2 grid holds one step's three items.
    EXPECT_EQ(Board::GenerateGrid(7, 9, 5, 1, 3, random).size(), 3u);
    // A second step would need five cells, and this grid has four.
    EXPECT_EQ(Board::GenerateGrid(2, 2, 30, 4, 3, random).size(), 3u);
    // Chain of three: 1 + 3 splits at most, nine items.
    EXPECT_EQ(Board::GenerateGrid(7, 9, 10, 2, 3, random).size(), 9u);
    // A top item of level 0 has no level below it to split into.
    EXPECT_TRUE(Board::GenerateGrid(7, 9, 3, 0, 3, random).empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"clamped to 1"}));
}

TEST_F(BoardModelTest, TheShippedAssetHasAPlayableTableForEveryLockableNormalFormula) {
    LevelManager::Initialize();
    Managers::MiniGameManager::Initialize();
    const auto& content = Managers::MiniGameManager::Content();
    ASSERT_EQ(content.evolutions.size(), 5u);
    // A set, so tables that share a formula count once in the comparison with the locked formulas.
    std::set<Data::FormulaData*> rewarded;
    for (auto* table : Managers::MiniGameManager::boardTables) {
        // Stops the test here, because the next lines read through the pointer.
        ASSERT_NE(table->formulaData(), nullptr) << table->name;
        EXPECT_EQ(table->formulaData()->formulaType, Data::FormulaType::Normal);
        rewarded.insert(table->formulaData());
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 9; ++y)
                if (const Item* item = table->Get(x, y)) {
                    // Empty cells give null and are skipped; an item on the board has to belong to
                    // one of the loaded chains.
                    EXPECT_NE(content.ChainOf(item), nullptr);
                }
    }
    int lockable = 0;
    for (auto* formula : LevelManager::formulaDatas)
        if (formula->formulaType == Data::FormulaType::Normal && !formula->IsActivate()) ++lockable;
    EXPECT_EQ(static_cast<int>(rewarded.size()), lockable);
    ASSERT_NE(Managers::MiniGameManager::boardTables.front()->tutorial, nullptr);
    EXPECT_EQ(Managers::MiniGameManager::boardTables.front()->tutorial->steps.size(), 2u);
}

TEST_F(BoardModelTest, BrokenChainsAndTablesAreReportedAndLeftOut) {
    const char* json = R"({
      "evolutions": [{"name": "one", "items": [{"name": "solo", "sprite": "emoji:1F331"}]},
                     {"name": "ok", "items": [{"name": "a", "sprite": "emoji:1F352"}, {"name": "b", "sprite": "emoji:1F353"}]}],
      "boardTables": [{"name": "no.steps", "playerSteps": 0, "items": [["a"]]},
                      {"name": "empty", "playerSteps": 2, "items": []},
                      {"name": "short", "playerSteps": 2, "tutorial": "missing", "items": [["a", "", "b"]]}]})";
    // Parsing goes on after a bad entry: the chain of one item and the first two tables are
    // dropped, while "short" stays although its tutorial does not exist.
    BoardTableData data = BoardTableData::Parse(json, "test.json");
    ASSERT_EQ(data.evolutions.size(), 1u);
    ASSERT_EQ(data.boardTables.size(), 1u);
    auto& table = *data.boardTables.front();
    EXPECT_EQ(table.name, "short");
    EXPECT_EQ(table.tutorial, nullptr);
    // The outer list is x and the inner one y, so the third name of the first list is cell (0, 2).
    EXPECT_EQ(table.Get(0, 2)->name, "b");
    table.items.resize(1);
    // Only cells (0, 0) and (0, 1) are left, so the two reads below miss in different ways: (3, 1)
    // has no column and (0, 5) no row. Their order matters, as only the first miss is logged.
    table.items[0].items.resize(2);
    EXPECT_EQ(table.Get(3, 1), nullptr);
    EXPECT_EQ(table.Get(0, 5), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"fewer than two items"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"no.steps"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"empty", "no items"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"no cell (3, 1)"}));
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {"no cell (0, 5)"})) << "reported once per table";
}

}  // namespace
}  // namespace Tavorin::Testing
