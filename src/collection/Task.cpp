/*
 * Turns a task record into what its row shows. SetData reads the progress through the record, so
 * the row holds no progress of its own and must be given its data again after a claim. The
 * record's isFormulaTask picks between the coin parts and the formula parts, and the parts of the
 * other kind are hidden.
 */
#include "src/collection/Task.h"

#include <string>

#include "engine/ui/Label.h"
#include "src/collection/TaskData.h"
#include "src/collection/TaskManager.h"
#include "src/core/Strings.h"

namespace Tavorin::Screens::Elements {
namespace {
std::string Counter(int done, int total) {
    return " <color=green>(" + std::to_string(done) + "/" + std::to_string(total) + ")</color>";
}
}  // namespace

void Task::SetData(Data::TaskData* data) {
    taskData = data;
    if (!data) return;
    if (data->IsDoneAll())
        SetTaskDone();
    else if (completeCheck)
        completeCheck->Deactivate();

    const std::string title = Strings::Get(data->title);
    std::string text = title;
    const int parts = static_cast<int>(data->animalTaskDatas.size());
    // The count of parts goes behind the title only from two parts up: two of three done adds a
    // green "(2/3)".
    if (!data->isFormulaTask && parts > 1) text += Counter(data->DoneCount(), parts);

    if (!data->isFormulaTask) {
        if (rewardText) rewardText->SetValue("+ " + std::to_string(data->reward));
        // The casts give the braced list a single element type, which the loop needs to compile.
        for (Node* hidden : {formulaImageRare, formulaImageSpecial, static_cast<Node*>(formulaText)})
            if (hidden) hidden->Deactivate();
    } else {
        for (Node* hidden : {static_cast<Node*>(rewardText), coinImage})
            if (hidden) hidden->Deactivate();
        // This count is shared by all tasks, so one claim moves the counter of every rare and
        // special row. The text is built again from the bare title below.
        const int completed = Managers::TaskManager::CompletedTask();
        if (data->formulaType == Data::TaskData::RewardType::Special) {
            if (formulaImageRare) formulaImageRare->Deactivate();
            if (formulaText) {
                formulaText->SetValue(Strings::Get("TASK_SPECIAL"));
                SetColor(formulaText->GetComponent<Engine::Label>(), Engine::Color(1, 217 / 255.0f, 0, 1));
            }
            text = title + Counter(completed, Data::TaskData::kSpecialGoal);
        } else if (data->formulaType == Data::TaskData::RewardType::Rare) {
            if (formulaImageSpecial) formulaImageSpecial->Deactivate();
            if (formulaText) {
                formulaText->SetValue(Strings::Get("RARITY_RARE"));
                SetColor(formulaText->GetComponent<Engine::Label>(), Engine::Color(0, 0, 1, 1));
            }
            text = title + Counter(completed, Data::TaskData::kRareGoal);
        }
    }
    if (taskText) taskText->SetValue(text);
}

void Task::SetTaskDone() {
    if (completeCheck) completeCheck->Activate();
    if (doneSprite) SetSprite(doneSprite);
}

}  // namespace Tavorin::Screens::Elements
