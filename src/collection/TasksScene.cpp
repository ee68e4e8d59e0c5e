/*
 * Builds the tasks popup and supplies the function that makes its rows. BuildTasksPopup creates
 * the frame, the list and the back button at once, then leaves makeRow with the popup. The popup
 * calls it later, when it has tasks to show, and gets back a Task with its parts wired up but its
 * texts empty; the texts and the visible parts come from Task::SetData.
 */
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "src/collection/CollectionSceneParts.h"
#include "src/collection/Task.h"
#include "src/collection/TasksPopup.h"
#include "src/core/Button.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"

namespace Tavorin {
namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

constexpr Vector2 kPanelSize{680, 1040};
constexpr Vector2 kRowSize{632, 118};
// A step of 130: the row's height of 118 and a gap of 12.
constexpr float kRowStep = kRowSize.y + 12;
// The centre of the first row, measured from the panel's centre: 520 - 112 - 59 = 349. The next
// row lies one step lower, at 219.
constexpr float kFirstRowY = kPanelSize.y / 2 - 112 - kRowSize.y / 2;
constexpr float kBottomY = -kPanelSize.y / 2 + 84;

Screens::Elements::Task* Row(UiBuilder& kit, GameObject* list, Screens::TasksPopup* popup, int index,
                             Node*& claimButton) {
    GameObject* row = kit.Object("task." + std::to_string(index), list, {0.5f, 0.5f},
                                 {0, kFirstRowY - static_cast<float>(index) * kRowStep}, kRowSize);
    kit.Picture(row, UiBuilder::RoundedSprite(Palette::kWell));
    auto* task = row->AddComponent<Screens::Elements::Task>();
    task->doneSprite = UiBuilder::RoundedSprite(Palette::kDoneRow);

    auto node = [&](GameObject* object) { return object->AddComponent<Node>(); };
    // The words start empty, and the Text added here is what the Task later sets its value on.
    auto text = [&](GameObject* object, int size, Engine::Color color, TextAnchor anchor) {
        kit.Words(object, "", size, true, color, anchor);
        return object->AddComponent<Text>();
    };
    GameObject* check = kit.Object("done", row, {0, 0.5f}, {44, 0}, {52, 52});
    kit.Picture(check, "emoji:2705");
    task->completeCheck = node(check);
    task->taskText = text(kit.Object("title", row, {0, 0.5f}, {76, 0}, {280, 108}, {0, 0.5f}), 24,
                          Palette::kText, TextAnchor::MiddleLeft);

    // The reward: coins, or the kind of formula, a picture over its words.
    auto picture = [&](const char* name, const char* sprite, float size) {
        GameObject* object = kit.Object(name, row, {1, 0.5f}, {-216, 16}, {size, size});
        kit.Picture(object, sprite);
        return node(object);
    };
    auto words = [&](const char* name, int size) {
        return text(kit.Object(name, row, {1, 0.5f}, {-216, -26}, {96, 40}), size, Palette::kText,
                    TextAnchor::MiddleCenter);
    };
    // The three pictures share one position, and so do the two texts below them. Task::SetData
    // therefore has to hide the ones that don't belong to the task, or they would be drawn over
    // each other.
    task->coinImage = picture("coin", "emoji:1FA99", 44);
    task->rewardText = words("reward", 26);
    task->formulaImageRare = picture("rare", "emoji:1F9EA", 48);
    task->formulaImageSpecial = picture("special", "emoji:1F31F", 48);
    task->formulaText = words("formula", 24);

    GameObject* claim = kit.Object("button.claim", row, {1, 0.5f}, {-78, 0}, {140, 84});
    // Popup and index are captured by value because the click comes long after this function has
    // returned. The index must be the row's place in the popup's list, as Claim looks the task up
    // by it.
    kit.TextButton(claim, Strings::Get("CLAIM"), 22, Palette::kMain)->pointerClick.Add([popup, index] {
        popup->Claim(index);
    });
    // Starts hidden; the popup's Refresh shows it once the task is done and not yet claimed.
    claim->SetActive(false);
    claimButton = claim->GetComponent<Button>();
    return task;
}

}  // namespace

Screens::TasksPopup* BuildTasksPopup(UiBuilder& kit, GameObject* uiCanvas) {
    const PopupFrame frame = PopupFrame::Build(kit, uiCanvas, "popup.tasks", kPanelSize, "TASKS");
    auto* popup = frame.root->AddComponent<Screens::TasksPopup>();
    GameObject* list = kit.Stretched("tasks", frame.content);
    // Runs after BuildTasksPopup has returned, so it holds the scene and makes its own builder for
    // each row instead of keeping a reference to kit.
    popup->makeRow = [&scene = kit.scene, list, popup](int index, Node*& claimButton) {
        UiBuilder rowKit{scene};
        return Row(rowKit, list, popup, index, claimButton);
    };
    frame.BackButton(kit, kBottomY)->pointerClick.Add([popup] { popup->OnCloseButtonClicked(); });
    frame.root->SetActive(false);
    return popup;
}

}  // namespace Tavorin
