/*
 * Keeps the loaded tasks in two lists and moves them from open to done to claimed. A finished
 * animal arrives through the FinishState event and ticks off parts in AnimalMade; a later Claim
 * pays the task and raises completedTask, which in turn brings the formula tasks nearer their
 * goals. The records live in memory, and the progress is written to the preference store as it
 * changes.
 */
#include "src/collection/TaskManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/prefs/Prefs.h"
#include "src/core/Events.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/progress/DataManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Managers {
namespace {
const Engine::TestReset testReset{"Tavorin::Managers::TaskManager", &TaskManager::ResetForTests};
// Keeps the warning about a bad current id to one line, however often screens ask for the task.
bool reportedBadCurrentId = false;
}  // namespace

void TaskManager::Initialize() { Load(Engine::Assets::LoadAll<Data::TaskData>(kTasksFolder, &Data::TaskData::Parse)); }

void TaskManager::Load(std::vector<Data::TaskData> tasks) {
    // Loading again replaces both lists, so pointers handed out earlier by GetTaskData must not be
    // kept across a Load.
    taskDatas.clear();
    formulaTaskDatas.clear();
    for (Data::TaskData& task : tasks) (task.isFormulaTask ? formulaTaskDatas : taskDatas).push_back(std::move(task));
    completedTask = Engine::Prefs::GetInt(PrefKeys::CompletedTaskNum);
    // A damaged current task is reported as the game starts, not first when a screen asks.
    if (Engine::Prefs::HasKey(PrefKeys::CurrentTaskId)) GetCurrentTaskData();
}

void TaskManager::Subscribe() {
    // Removing first keeps a single handler when this runs twice. With two, one finished animal
    // could tick off two parts of the same task.
    Events::FinishState.Remove(&TaskManager::OnFinishState);
    Events::FinishState.Add(&TaskManager::OnFinishState);
}

void TaskManager::OnFinishState() {
    if (const Data::FormulaData* formula = LevelManager::GetCurrentFormulaData()) AnimalMade(*formula);
}

void TaskManager::AnimalMade(const Data::FormulaData& formula) {
    for (Data::TaskData& task : taskDatas) {
        if (task.IsClaimed()) continue;
        // The break limits an animal to one part per task: if two parts ask for the same name, the
        // first such animal fills part 0 and the second fills part 1. Other tasks can still count
        // the same animal.
        for (int part = 0; part < static_cast<int>(task.animalTaskDatas.size()); ++part)
            if (!task.IsDoneTask(part) && task.CheckTask(formula, part)) break;
    }
}

void TaskManager::SetCompletedTask(int value) {
    // The memory copy and the stored number change together; CompletedTask reads only the copy.
    completedTask = value;
    Engine::Prefs::SetInt(PrefKeys::CompletedTaskNum, value);
}

int TaskManager::GetCurrentTaskId() { return Engine::Prefs::GetInt(PrefKeys::CurrentTaskId); }
void TaskManager::SetCurrentTaskId(int id) { Engine::Prefs::SetInt(PrefKeys::CurrentTaskId, id); }

Data::TaskData* TaskManager::GetTaskData(int id) {
    if (id < 0 || id >= static_cast<int>(taskDatas.size())) return nullptr;
    return &taskDatas[static_cast<size_t>(id)];
}

Data::TaskData* TaskManager::GetCurrentTaskData() {
    const int id = GetCurrentTaskId();
    Data::TaskData* task = GetTaskData(id);
    if (!task && !reportedBadCurrentId) {
        reportedBadCurrentId = true;
        Engine::Log::Warning("current_task_id ", id, " is outside the ", taskDatas.size(), " tasks: no current task");
    }
    return task;
}

bool TaskManager::HasDecorTask() { return Engine::Prefs::GetInt(PrefKeys::HasDecorTask) == 1; }
void TaskManager::SetHasDecorTask(bool value) { Engine::Prefs::SetInt(PrefKeys::HasDecorTask, value ? 1 : 0); }
bool TaskManager::DecorTaskDone() { return Engine::Prefs::GetInt(PrefKeys::DecorTaskDone) == 1; }
void TaskManager::SetDecorTaskDone(bool value) { Engine::Prefs::SetInt(PrefKeys::DecorTaskDone, value ? 1 : 0); }

bool TaskManager::Claim(Data::TaskData& task) {
    if (task.IsClaimed() || !task.IsDoneAll()) return false;
    // Stored first: a second claim, or one after a kill right here, can never pay again.
    task.Claimed();
    if (task.isFormulaTask) {
        if (Data::FormulaData* formula = task.formulaReward())
            formula->Activate();
        else
            Engine::Log::Warning("task ", task.taskId, ": no formula named '", task.formulaRewardName, "' to give");
    } else {
        DataManager::SetCoin(DataManager::Coin() + task.reward);
    }
    // Both kinds of task raise the count. Going from 5 to 6 makes the rare formula tasks
    // claimable.
    SetCompletedTask(completedTask + 1);
    return true;
}

void TaskManager::ResetForTests() {
    // Clears the state in memory only; stored progress is left as it is.
    taskDatas.clear();
    formulaTaskDatas.clear();
    completedTask = 0;
    reportedBadCurrentId = false;
}

}  // namespace Tavorin::Managers
