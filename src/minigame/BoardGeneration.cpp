// The board's random levels: a layout built backwards from the level's goal, and the grid made
// from it.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/minigame/Board.h"
#include "src/minigame/BoardGenerator.h"
#include "src/minigame/ItemDisplay.h"

namespace MiniGame::Scripts {

namespace {

// How many splits a chain allows when every split turns one item into `mergeNum` items of the
// level below, starting from `mergeNum` items of level `max` - 1: the first step, then one split
// per item above level 0. Capped at `cap`, so long chains never overflow.
long SplitsAllowed(int max, int mergeNum, long cap) {
    long splits = 1, items = 1;
    for (int level = max - 1; level >= 1 && splits < cap; --level) {
        items *= mergeNum;
        splits += items;
    }
    return std::min(splits, cap);
}

int Draw(std::mt19937& random, int count) {
    return static_cast<int>(Engine::UniformInt(random, 0, count - 1));
}

}  // namespace

std::vector<Board::AutoItem> Board::GenerateGrid(int columns, int rows, int playerSteps, int max, int mergeNum,
                                                 std::mt19937& random) {
    std::vector<AutoItem> placements;
    if (playerSteps <= 0) return placements;
    if (columns <= 0 || rows <= 0 || max < 1 || mergeNum < 2) {
        Engine::Log::Warning("GenerateGrid: no board fits ", columns, " x ", rows, " cells with a chain top of ",
                             max, " and merges of ", mergeNum);
        return placements;
    }
    // Each step after the first adds mergeNum - 1 items; the retry loops below only end while
    // the items fit the cells and some item above level 0 is left to split.
    const long cells = static_cast<long>(columns) * rows;
    const long fitting = cells < mergeNum ? 0 : 1 + (cells - mergeNum) / (mergeNum - 1);
    const long steps = std::min<long>({playerSteps, fitting, SplitsAllowed(max, mergeNum, playerSteps)});
    if (steps < playerSteps)
        Engine::Log::Warning("GenerateGrid: ", playerSteps, " steps do not fit; clamped to ", steps);
    if (steps <= 0) return placements;

    std::vector<int> levels;
    for (long step = 0; step < steps; ++step) {
        if (levels.empty()) {
            levels.assign(mergeNum, max - 1);
            continue;
        }
        int i = Draw(random, static_cast<int>(levels.size()));
        while (levels[i] == 0) i = Draw(random, static_cast<int>(levels.size()));
        const int v = levels[i];
        levels.erase(levels.begin() + i);
        levels.insert(levels.end(), mergeNum, v - 1);
    }

    std::vector<bool> used(cells, false);
    placements.reserve(levels.size());
    for (int level : levels) {
        int x = 0, y = 0;
        do {
            x = Draw(random, columns);
            y = Draw(random, rows);
        } while (used[static_cast<long>(x) * rows + y]);
        used[static_cast<long>(x) * rows + y] = true;
        placements.push_back({x, y, level});
    }
    return placements;
}

std::vector<Board::AutoItem> Board::TutorialLayout(int count) {
    const int l = count;
    return {{2, 4, l - 3}, {4, 4, l - 3}, {3, 3, l - 3}, {3, 6, l - 2}, {5, 6, l - 2}};
}

const EvolutionTable* Board::PickChain(bool needsTutorialLayout) {
    std::vector<const EvolutionTable*> chains;
    for (const EvolutionTable* chain : allEvolutions)
        if (chain && chain->Count() >= (needsTutorialLayout ? 3 : 2)) chains.push_back(chain);
    if (chains.empty()) return nullptr;
    return chains[Draw(BoardGenerator::Random(), static_cast<int>(chains.size()))];
}

void Board::GeneratingElement(bool isFirst) {
    NewGrid();
    const Vector2 size = grid->size;
    const int columns = static_cast<int>(size.x), rows = static_cast<int>(size.y);
    // The fixed tutorial layout needs three levels and a grid of 6 x 7 at least.
    const bool tutorialLayout = isFirst && board && board->tutorial && columns >= 6 && rows >= 7;
    _evolutionTable = PickChain(tutorialLayout);
    if (!_evolutionTable && tutorialLayout) _evolutionTable = PickChain(false);
    if (!_evolutionTable) {
        Engine::Log::Error("Board: no evolution chain to build a level from");
        return;
    }
    std::vector<AutoItem> placements;
    if (tutorialLayout && _evolutionTable->Count() >= 3)
        placements = TutorialLayout(_evolutionTable->Count());
    else
        placements = GenerateGrid(columns, rows, playerSteps, _evolutionTable->Count() - 1, kMergeNum,
                                  BoardGenerator::Random());
    std::string layout;
    for (const AutoItem& placement : placements) {
        SetData(placement.x, placement.y, _evolutionTable->items[placement.level]);
        layout += " " + std::to_string(placement.x) + "," + std::to_string(placement.y) + ":" +
                  std::to_string(placement.level);
    }
    Engine::Log::Info("Board level ", Level + 1, " from chain ", _evolutionTable->name, ":", layout);
    HideAll();
    StartEntry(Level == 0);
}

}  // namespace MiniGame::Scripts
