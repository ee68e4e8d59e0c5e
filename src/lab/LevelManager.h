#pragma once
// Every formula and level of the game, loaded once at start-up, and the formula of the round.
//
//     for (Data::FormulaData* formula : LevelManager::formulaDatas)   // display order
//         if (formula->IsActivate() && !formula->IsMergeDone()) ...
//     Data::LevelData* level = LevelManager::GetCurrentLevelData();   // after a correct fill
//
// The records live until the process ends (or ResetForTests), so the pointers handed out stay
// valid for the run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/lab/FormulaData.h"
#include "src/lab/LevelData.h"

namespace Engine {
struct Sprite;
}

namespace Tavorin::Managers {

class LevelManager {
public:
    LevelManager() = delete;

    static constexpr std::string_view kFormulasFolder = "Data/Formulas";
    static constexpr std::string_view kLevelsFolder = "Data/Levels";
    static constexpr std::string_view kLockAnimalSprite = "icon_1";

    // In load order (file-name order of the asset folders).
    static inline std::vector<Data::LevelData*> levelDatas;
    // In load order; the display order of every formula list.
    static inline std::vector<Data::FormulaData*> formulaDatas;
    // The formula chosen for the next or current laboratory round; null at start.
    static inline Data::FormulaData* selectedFormulaData = nullptr;
    // The formula of the round under way, set by a correct fill of the main bottle; empty at start.
    static inline std::string currentLevelName;
    // Shown for animals not made yet.
    static inline const Engine::Sprite* lockAnimalSprite = nullptr;

    // Loads both folders (a malformed asset is logged and skipped, as is a second asset of a name
    // already loaded), registers the laboratory's templates and loads the lock sprite.
    static void Initialize();
    // Replaces the records (Initialize, and tests with records of their own).
    static void Load(std::vector<Data::LevelData> levels, std::vector<Data::FormulaData> formulas);

    // "current_level": the number of finished rounds.
    static int GetCurrentLevel();
    static void LevelComplete();
    // The records named currentLevelName; null when there is none.
    static Data::LevelData* GetCurrentLevelData();
    static Data::FormulaData* GetCurrentFormulaData();
    // Some formula is unlocked and its animal not made yet.
    static bool HasActiveFormula();

    // First match by name; null when none.
    static Data::FormulaData* FindFormula(std::string_view name);
    static Data::LevelData* FindLevel(std::string_view name);

    static void ResetForTests();

private:
    static inline std::vector<std::unique_ptr<Data::LevelData>> levels_;
    static inline std::vector<std::unique_ptr<Data::FormulaData>> formulas_;
};

}  // namespace Tavorin::Managers
