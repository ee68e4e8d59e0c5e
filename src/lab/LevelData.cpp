/*
 * Turns one level asset into a checked record and answers stage queries on it. Parse stops at the
 * first field it cannot use, reading both name lists through ParseNames. MergeTree applies the
 * extension rule lazily, on a query by id or count, so code that reads `models` directly before
 * then sees the untrimmed list.
 */
#include "src/lab/LevelData.h"

#include <algorithm>

#include "engine/assets/JsonView.h"
#include "src/ads/LiveOpsConfig.h"

namespace Tavorin::Data {

namespace {

// Appends as it goes, so a failure midway leaves the earlier names in `names`.
bool ParseNames(const Engine::JsonView& json, std::string_view key, std::vector<std::string>& names) {
    std::vector<Engine::JsonView> items;
    if (!json.RequireArray(key, items)) return false;
    for (const Engine::JsonView& item : items) {
        std::string name;
        if (!item.RequireString(name)) return false;
        if (name.empty()) return item.Fail("must not be empty");
        names.push_back(std::move(name));
    }
    return true;
}

}  // namespace

void MergeTree::ApplyExtensionRule() {
    if (LiveOpsConfig::adbMergeGameplayExtension == 1 || newModels.empty()) return;
    // The predicate searches `newModels`, so that list is emptied only afterwards. Later stages
    // move down: with models a, b, c, d and newModels c, id 2 becomes d and the count 3.
    std::erase_if(models, [this](const std::string& model) {
        return std::find(newModels.begin(), newModels.end(), model) != newModels.end();
    });
    newModels.clear();
}

const std::string* MergeTree::GetById(int id) {
    ApplyExtensionRule();
    if (id < 0 || id >= static_cast<int>(models.size())) return nullptr;
    return &models[static_cast<size_t>(id)];
}

int MergeTree::GetCount() {
    ApplyExtensionRule();
    return static_cast<int>(models.size());
}

bool LevelData::Parse(const Engine::JsonView& json, LevelData& level) {
    Engine::JsonView tree;
    if (!json.RequireString("name", level.name) || !json.RequireString("cellModel", level.cellModel) ||
        !json.RequireObject("mergeTree", tree) || !ParseNames(tree, "models", level.mergeTree.models))
        return false;
    if (level.name.empty()) return json.Fail("name", "must not be empty");
    // Counted before the extension rule, so GetCount can later return less.
    if (level.mergeTree.models.size() < 2) return tree.Fail("models", "expected at least two stages");
    if (tree.Has("newModels") && !ParseNames(tree, "newModels", level.mergeTree.newModels)) return false;
    for (const std::string& model : level.mergeTree.newModels) {
        const auto& models = level.mergeTree.models;
        if (std::find(models.begin(), models.end(), model) == models.end())
            return tree.Fail("newModels", "names a model that is not in models: " + model);
    }
    level.animGrowth = json.GetString("animGrowth", "growth:" + level.name);
    level.animGrowthNew = json.GetString("animGrowthNew", "growth.new:" + level.name);
    return true;
}

}  // namespace Tavorin::Data
