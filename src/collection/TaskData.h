#pragma once
// A goal: make animals of a given name or species (an animal task, paid in coins), or reach a
// number of completed tasks (a formula task, paid with a rare or special formula). One data asset
// per task under "Data/Tasks"; its progress lives in the preference store under keys that start
// with the task's id.
//
// Asset fields (JSON): "taskId", "title" (a key of the strings table), "reward" (coins),
// "isNewFormula", "isFormulaTask", "formulaType" (None | Rare | Special), "formulaReward" (the
// formula's name), "animalTaskDatas" ([{"require_name", "animal_name", "require_type",
// "animal_type"}]).
#include <string>
#include <vector>

#include "src/lab/LabTypes.h"

namespace Engine {
class JsonView;
}

namespace Tavorin::Data {

class FormulaData;

// One sub-task: which made animal counts for it.
struct AnimalTaskData {
    bool require_name = false;
    std::string animal_name;
    bool require_type = false;
    AnimalType animal_type = AnimalType::None;

    // A required name wins over a required species; with neither, any animal counts.
    bool Matches(const FormulaData& made) const;
};

class TaskData {
public:
    enum class RewardType { None, Rare, Special };
    // Completed tasks a formula task of each kind waits for.
    static constexpr int kRareGoal = 6;
    static constexpr int kSpecialGoal = 10;

    std::string taskId;
    std::string title;
    int reward = 0;
    bool isNewFormula = false;
    bool isFormulaTask = false;
    RewardType formulaType = RewardType::None;
    std::string formulaRewardName;
    std::vector<AnimalTaskData> animalTaskDatas;

    // The formula a formula task gives, looked up by name once the formulas are loaded.
    FormulaData* formulaReward() const;

    bool IsUnlocked() const;
    void Unlocked();
    bool IsClaimed() const;
    void Claimed();
    bool IsDoneTask(int id) const;
    void DoneTask(int id);
    // Every sub-task done (an animal task without sub-tasks never is); a formula task once enough
    // tasks are completed.
    bool IsDoneAll() const;
    int DoneCount() const;
    // Marks sub-task `id` done when the made animal counts for it.
    bool CheckTask(const FormulaData& formulaData, int id);

    static bool Parse(const Engine::JsonView& json, TaskData& task);
};

}  // namespace Tavorin::Data
