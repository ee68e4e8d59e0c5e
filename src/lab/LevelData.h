#pragma once
// The merge-stage side of a formula: one data asset per formula under "Data/Levels", named like
// the formula it belongs to.
//
// Asset fields (JSON): "name", "cellModel" (prefab of the cell shown in the full main bottle),
// "mergeTree": {"models": [stage prefab names, stage 0 first], "newModels": [the names among
// "models" that exist only with the merge-gameplay extension]}, and optionally "animGrowth" and
// "animGrowthNew" (prefabs of the animal's growth animation, plain and with the extension;
// "growth:" + name and "growth.new:" + name by default).
//
// Templates are prefab names (Engine::Prefabs). A stage prefab's root carries an
// Entities::MergeNode with the stage's collision radius; a growth animation's root carries an
// Engine::ClipAnimation whose first clip is the growth, and children named "bg" and "7" (the
// animal).
#include <string>
#include <vector>

namespace Engine {
class JsonView;
}

namespace Tavorin::Data {

class MergeTree {
public:
    // Stage model prefabs, stage 0 first.
    std::vector<std::string> models;
    // The models that exist only with the merge-gameplay extension.
    std::vector<std::string> newModels;

    // After the extension rule: the prefab of stage `id`; null when `id` is negative or past the
    // last stage.
    const std::string* GetById(int id);
    // After the extension rule: the number of stages.
    int GetCount();

private:
    // With the extension switch off, drops the extension's stages from `models` for the rest of
    // the run (once: `newModels` is emptied with it).
    void ApplyExtensionRule();
};

class LevelData {
public:
    std::string name;
    std::string cellModel;
    MergeTree mergeTree;
    std::string animGrowth;
    std::string animGrowthNew;

    // Reads one asset; false (with the field at fault recorded) when it cannot be used.
    static bool Parse(const Engine::JsonView& json, LevelData& level);
};

}  // namespace Tavorin::Data
