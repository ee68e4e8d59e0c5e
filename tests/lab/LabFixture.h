/*
 * Fills in formula and level records so that a test names only the fields it cares about, loads
 * them into LevelManager and finds them there by name. Loading and lookup both go through
 * LevelManager's static functions, so what one test loads would reach the next without the resets.
 */
#pragma once
// The base of laboratory tests: the game fixture plus the laboratory's own process-wide state
// (formulas and levels, tunable values) reset around each test, and small record builders.
#include <string>
#include <vector>

#include "src/ads/LiveOpsConfig.h"
#include "src/tutorial/TutorialsManager.h"
#include "src/lab/LevelManager.h"
#include "support/GameFixture.h"

namespace Tavorin::Testing {

class LabFixture : public GameFixture {
protected:
    // The base constructor runs before this reset and the base destructor after the last one, so
    // ResetLab finds the game fixture in place both times.
    LabFixture() { ResetLab(); }
    ~LabFixture() override { ResetLab(); }

    static Data::FormulaData Formula(std::string name, Data::FormulaType type = Data::FormulaType::Normal,
                                     Data::AnimalType species = Data::AnimalType::Dog,
                                     std::vector<BottleType> types = {BottleType::Happy, BottleType::Mind}) {
        Data::FormulaData formula;
        formula.name = std::move(name);
        formula.formulaType = type;
        formula.animalType = species;
        formula.types = std::move(types);
        formula.animalInfos = {{"Title", "Content"}};
        return formula;
    }

    static Data::LevelData Level(std::string name,
                                 std::vector<std::string> models = {"stage:bubble", "stage:egg"}) {
        Data::LevelData level;
        level.name = std::move(name);
        level.cellModel = "lab.cell";
        level.mergeTree.models = std::move(models);
        return level;
    }

    // Formulas with a level each, in this order.
    static void LoadFormulas(std::vector<Data::FormulaData> formulas) {
        std::vector<Data::LevelData> levels;
        // Level i takes the name of formula i. The names are copied here, before the move below
        // hands `formulas` away.
        for (const Data::FormulaData& formula : formulas) levels.push_back(Level(formula.name));
        Managers::LevelManager::Load(std::move(levels), std::move(formulas));
    }

    static Data::FormulaData* Find(const std::string& name) {
        return Managers::LevelManager::FindFormula(name);
    }

private:
    static void ResetLab() {
        Managers::LevelManager::ResetForTests();
        Managers::TutorialsManager::ResetForTests();
        LiveOpsConfig::ResetForTests();
    }
};

}  // namespace Tavorin::Testing
