#pragma once
// The mini-game's progress and board tables, and the rule for entering it: a board table to play,
// a normal formula left to win and 5 energy, checked in that order before anything is taken. The
// room and the formula panel enter through TryEnter and show their own warning for each refusal.
#include <vector>

#include "src/minigame/BoardData.h"

namespace Tavorin::Data {
class FormulaData;
}

namespace Tavorin::Managers {

class MiniGameManager {
public:
    MiniGameManager() = delete;

    enum class Entry {
        Entered,
        // No board table can be played (reported once); nothing is taken.
        Unavailable,
        NoFormulaLeft,
        NotEnoughEnergy,
    };

    static constexpr int kEntryEnergy = 5;
    static constexpr const char* kBoardTableData = "Data/BoardTableData.json";

    static inline std::vector<MiniGame::Scripts::BoardTable*> boardTables;
    static inline int currentMiniGame = 0;

    static void Initialize();
    // Replaces the tables and chains (tests give their own).
    static void Load(MiniGame::Scripts::BoardTableData data);
    static const MiniGame::Scripts::BoardTableData& Content();

    static int CurrentMiniGame() { return currentMiniGame; }
    static void SetCurrentMiniGame(int value);
    // Tables repeat from the first once all have been played; null when there is none.
    static MiniGame::Scripts::BoardTable* GetCurrentBoardGame();
    static MiniGame::Scripts::BoardTable* GetBoardGame(int index);

    static bool IsAvailable();
    static Data::FormulaData* FirstLockedNormalFormula();
    static bool HasLockedNormalFormula() { return FirstLockedNormalFormula() != nullptr; }
    // The table's formula while it is locked, else the first locked normal formula, so a won
    // board never gives a formula the player has already.
    static Data::FormulaData* FormulaToAward(const MiniGame::Scripts::BoardTable* table);

    static Entry TryEnter();

    static void ResetForTests();
};

}  // namespace Tavorin::Managers
