/*
 * Shows the tasks from TaskManager as rows and passes claims back to it. Each opening runs
 * Refresh, which makes the rows still lacking and fills all of them from the current progress.
 * Rows, claim buttons and TaskAt share one index, so their order must stay the same.
 */
#include "src/collection/TasksPopup.h"

#include "src/ads/AnalyticsController.h"
#include "src/collection/Task.h"
#include "src/collection/TaskManager.h"
#include "src/core/Events.h"

namespace Tavorin::Screens {
namespace {

using Managers::TaskManager;

// Animal tasks first, then formula tasks, each in load order.
Data::TaskData* TaskAt(int index) {
    const int animals = static_cast<int>(TaskManager::taskDatas.size());
    // With 8 animal tasks, index 7 is the last of them and index 9 is formula task 1; an index
    // past both lists gives null.
    if (index < animals) return &TaskManager::taskDatas[static_cast<size_t>(index)];
    const size_t formula = static_cast<size_t>(index - animals);
    return formula < TaskManager::formulaTaskDatas.size() ? &TaskManager::formulaTaskDatas[formula] : nullptr;
}

int TaskCount() {
    return static_cast<int>(TaskManager::taskDatas.size() + TaskManager::formulaTaskDatas.size());
}

}  // namespace

void TasksPopup::OnEnable() {
    Refresh();
}

void TasksPopup::Refresh() {
    // Adds only what is missing, so reopening reuses the rows. The button is pushed even if it is
    // null, which keeps both vectors the same length.
    while (makeRow && static_cast<int>(rows_.size()) < TaskCount()) {
        Node* claim = nullptr;
        rows_.push_back(makeRow(static_cast<int>(rows_.size()), claim));
        claimButtons_.push_back(claim);
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        Data::TaskData* task = TaskAt(static_cast<int>(i));
        if (!task || !rows_[i]) continue;
        rows_[i]->SetData(task);
        Show(claimButtons_[i], task->IsDoneAll() && !task->IsClaimed());
    }
}

void TasksPopup::Claim(int index) {
    Data::TaskData* task = TaskAt(index);
    if (!task || !TaskManager::Claim(*task)) return;
    Events::OnPlaySound(SoundType::Win);
    // A claim moves the formula tasks' counters on.
    Refresh();
}

void TasksPopup::OnCloseButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.close",
                                                "ui.canvas/popup.tasks/content/button.close");
    Deactivate();
}

}  // namespace Tavorin::Screens
