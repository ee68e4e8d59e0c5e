/*
 * Holds a task's definition and answers questions about its progress. The definition is filled
 * once by Parse, while the unlocked, claimed and sub-task flags are read from the preference store
 * on each call, under keys built from taskId. A made animal reaches CheckTask, which compares it
 * and stores the part as done; IsDoneAll then counts the stored parts, or for a formula task
 * compares the shared number of completed tasks with its goal.
 */
#include "src/collection/TaskData.h"

#include <array>

#include "engine/assets/JsonView.h"
#include "engine/prefs/Prefs.h"
#include "src/collection/TaskManager.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Data {
namespace {
// Listed in the order of RewardType's values; a new kind needs its name at the same position.
constexpr std::array<std::string_view, 3> kRewardTypeNames{"None", "Rare", "Special"};
}  // namespace

bool AnimalTaskData::Matches(const FormulaData& made) const {
    if (require_name) return made.name == animal_name;
    if (require_type) return made.animalType == animal_type;
    return true;
}

FormulaData* TaskData::formulaReward() const {
    // An empty name gives null without a search, so callers must check the result.
    return formulaRewardName.empty() ? nullptr : Managers::LevelManager::FindFormula(formulaRewardName);
}

bool TaskData::IsUnlocked() const { return Engine::Prefs::GetInt(PrefKeys::TaskUnlocked(taskId)) == 1; }
void TaskData::Unlocked() { Engine::Prefs::SetInt(PrefKeys::TaskUnlocked(taskId), 1); }
bool TaskData::IsClaimed() const { return Engine::Prefs::GetInt(PrefKeys::TaskClaimed(taskId)) == 1; }
void TaskData::Claimed() { Engine::Prefs::SetInt(PrefKeys::TaskClaimed(taskId), 1); }
bool TaskData::IsDoneTask(int id) const { return Engine::Prefs::GetInt(PrefKeys::TaskPart(taskId, id)) == 1; }
void TaskData::DoneTask(int id) { Engine::Prefs::SetInt(PrefKeys::TaskPart(taskId, id), 1); }

int TaskData::DoneCount() const {
    int done = 0;
    // Each finished part adds 1, since a bool counts as 0 or 1 in the sum.
    for (int i = 0; i < static_cast<int>(animalTaskDatas.size()); ++i) done += IsDoneTask(i);
    return done;
}

bool TaskData::IsDoneAll() const {
    if (isFormulaTask) {
        // With 6 completed tasks a rare task is done and a special one still waits for 10; kind
        // None is never done.
        const int completed = Managers::TaskManager::CompletedTask();
        if (formulaType == RewardType::Special) return completed >= kSpecialGoal;
        if (formulaType == RewardType::Rare) return completed >= kRareGoal;
        return false;
    }
    // A task with nothing to do would otherwise pay for nothing.
    return !animalTaskDatas.empty() && DoneCount() == static_cast<int>(animalTaskDatas.size());
}

bool TaskData::CheckTask(const FormulaData& formulaData, int id) {
    // The range check comes first because the index is used unchecked below. The result is true
    // for a part already done as well, so a caller that wants open parts only asks IsDoneTask
    // beforehand.
    if (id < 0 || id >= static_cast<int>(animalTaskDatas.size())) return false;
    if (!animalTaskDatas[static_cast<size_t>(id)].Matches(formulaData)) return false;
    DoneTask(id);
    return true;
}

bool TaskData::Parse(const Engine::JsonView& json, TaskData& task) {
    if (!json.RequireString("taskId", task.taskId) || !json.RequireString("title", task.title)) return false;
    task.reward = json.GetInt("reward");
    task.isNewFormula = json.GetBool("isNewFormula");
    task.isFormulaTask = json.GetBool("isFormulaTask");
    // A missing kind keeps the default None, but one that is present and can't be read rejects the
    // whole task. The species of a sub-task follows the same rule.
    if (json.Has("formulaType") && !json.RequireEnum("formulaType", task.formulaType, kRewardTypeNames)) return false;
    task.formulaRewardName = json.GetString("formulaReward");
    for (const Engine::JsonView& part : json.GetArray("animalTaskDatas")) {
        AnimalTaskData sub;
        sub.require_name = part.GetBool("require_name");
        sub.animal_name = part.GetString("animal_name");
        sub.require_type = part.GetBool("require_type");
        if (part.Has("animal_type") && !part.RequireEnum("animal_type", sub.animal_type, kAnimalTypeNames)) return false;
        task.animalTaskDatas.push_back(std::move(sub));
    }
    return true;
}

}  // namespace Tavorin::Data
