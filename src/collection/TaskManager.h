#pragma once
// The task store: the task records (animal tasks and formula tasks, each in load order) and the
// progress kept in the preference store. Every finished animal counts for one open part of each
// animal task it fits; a claim pays a done task once.
#include <vector>

#include "src/collection/TaskData.h"

namespace Tavorin::Managers {

class TaskManager {
public:
    static constexpr std::string_view kTasksFolder = "Data/Tasks";

    static inline std::vector<Data::TaskData> taskDatas;
    static inline std::vector<Data::TaskData> formulaTaskDatas;

    static void Initialize();
    // Matches each finished animal against the open animal tasks.
    static void Subscribe();
    // The made animal counts for the first open part of every unclaimed animal task it fits.
    static void AnimalMade(const Data::FormulaData& formula);
    static void Load(std::vector<Data::TaskData> tasks);

    static int CompletedTask() { return completedTask; }
    static void SetCompletedTask(int value);

    static int GetCurrentTaskId();
    static void SetCurrentTaskId(int id);
    // The animal task at the current id; null (logged once) when the stored id lies outside the list.
    static Data::TaskData* GetCurrentTaskData();
    static Data::TaskData* GetTaskData(int id);

    static bool HasDecorTask();
    static void SetHasDecorTask(bool value);
    static bool DecorTaskDone();
    static void SetDecorTaskDone(bool value);

    // Pays a done task that was not claimed yet: coins for an animal task, its formula for a
    // formula task; the claim is stored before anything is paid. False when nothing was paid.
    static bool Claim(Data::TaskData& task);

    static void ResetForTests();

private:
    static void OnFinishState();

    static inline int completedTask = 0;
};

}  // namespace Tavorin::Managers
