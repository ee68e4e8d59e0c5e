/*
 * Loads levels and formulas into storage it owns, pairs them by name and answers lookups on the
 * result. Initialize feeds Load, then registers each formula together with its level; the lookups
 * scan the pointer lists from the front. The round under way is kept as a name and resolved on
 * every request, while the finished-round count lives in the preferences.
 */
#include "src/lab/LevelManager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "src/lab/LabContent.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Managers {

namespace {

// Moves the records into owned storage, dropping a record whose name came before.
template <class T>
void Keep(std::vector<T>& records, std::vector<std::unique_ptr<T>>& owned, std::vector<T*>& list,
          std::string_view kind) {
    owned.clear();
    list.clear();
    std::unordered_set<std::string> names;
    for (T& record : records) {
        // The set holds its own copy of the name, so moving the record out below does not disturb
        // it. Of two records with one name, the first stays.
        if (!names.insert(record.name).second) {
            Engine::Log::Warning("LevelManager: a second ", kind, " named \"", record.name, "\" is skipped");
            continue;
        }
        // Each record has its own allocation, so growth of `owned` leaves the pointers already in
        // `list` valid.
        owned.push_back(std::make_unique<T>(std::move(record)));
        list.push_back(owned.back().get());
    }
}

}  // namespace

void LevelManager::Initialize() {
    Data::LabContent::Register();
    Load(Engine::Assets::LoadAll<Data::LevelData>(kLevelsFolder, Data::LevelData::Parse),
         Engine::Assets::LoadAll<Data::FormulaData>(kFormulasFolder, Data::FormulaData::Parse));
    for (Data::FormulaData* formula : formulaDatas) {
        Data::LevelData* level = FindLevel(formula->name);
        // A formula without a level is logged but still registered, with a null level.
        if (!level) Engine::Log::Error("LevelManager: formula \"", formula->name, "\" has no level");
        Data::LabContent::RegisterAnimal(*formula, level);
    }
    lockAnimalSprite = Engine::Sprites::Get(std::string(kLockAnimalSprite));
    Engine::Log::Info("LevelManager: ", formulaDatas.size(), " formulas, ", levelDatas.size(), " levels");
}

void LevelManager::Load(std::vector<Data::LevelData> levels, std::vector<Data::FormulaData> formulas) {
    // Cleared first because Keep destroys the records it may point to. `currentLevelName` can
    // stay, since it is looked up afresh each time.
    selectedFormulaData = nullptr;
    Keep(levels, levels_, levelDatas, "level");
    Keep(formulas, formulas_, formulaDatas, "formula");
}

int LevelManager::GetCurrentLevel() {
    return Engine::Prefs::GetInt(PrefKeys::CurrentLevel, 0);
}

void LevelManager::LevelComplete() {
    // A missing key reads as 0, so the first finished round stores 1.
    Engine::Prefs::SetInt(PrefKeys::CurrentLevel, GetCurrentLevel() + 1);
}

Data::LevelData* LevelManager::GetCurrentLevelData() {
    return FindLevel(currentLevelName);
}
Data::FormulaData* LevelManager::GetCurrentFormulaData() {
    return FindFormula(currentLevelName);
}

bool LevelManager::HasActiveFormula() {
    // False when no formulas are loaded.
    return std::any_of(formulaDatas.begin(), formulaDatas.end(),
                       [](const Data::FormulaData* f) { return f->IsActivate() && !f->IsMergeDone(); });
}

Data::FormulaData* LevelManager::FindFormula(std::string_view name) {
    auto it = std::find_if(formulaDatas.begin(), formulaDatas.end(),
                           [name](const Data::FormulaData* f) { return f->name == name; });
    return it == formulaDatas.end() ? nullptr : *it;
}

Data::LevelData* LevelManager::FindLevel(std::string_view name) {
    auto it = std::find_if(levelDatas.begin(), levelDatas.end(),
                           [name](const Data::LevelData* l) { return l->name == name; });
    return it == levelDatas.end() ? nullptr : *it;
}

void LevelManager::ResetForTests() {
    // The raw pointers go before the records they point to.
    levelDatas.clear();
    formulaDatas.clear();
    levels_.clear();
    formulas_.clear();
    selectedFormulaData = nullptr;
    currentLevelName.clear();
    lockAnimalSprite = nullptr;
}

namespace {
const Engine::TestReset testReset{"Tavorin::Managers::LevelManager", &LevelManager::ResetForTests};
}  // namespace

}  // namespace Tavorin::Managers
