/*
 * Leads the player through the board's scripted moves. StartTutorials runs Steps as a routine: for
 * each step it waits for the item, unlocks it, ties it to its target cell and lets the hand show
 * the way until the item gets there. Update meanwhile hides the hand under a pressed finger. After
 * the last step the whole board is unlocked.
 */
#include "src/minigame/TutorialSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "src/minigame/Board.h"
#include "src/minigame/BoardGenerator.h"
#include "src/minigame/ItemDisplay.h"
#include "src/minigame/TransformTweens.h"

namespace MiniGame::Scripts {

namespace {
constexpr float kStepPause = 1;

Vector3 WorldOf(Vector2 cell) {
    const Vector2 p = BoardGenerator::GetWorldPos(cell);
    return {p.x, p.y, 0};
}
}  // namespace

void TutorialSystem::StartTutorials() {
    StartRoutine(Steps());
}

Engine::Routine TutorialSystem::Steps() {
    Board* board = Board::Main;
    if (!board || !board->board || !board->board->tutorial) co_return;
    // A copy: completing the first level clears the table's tutorial.
    const std::vector<Step> steps = board->board->tutorial->steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step step = steps[i];
        currentStep = static_cast<int>(i);
        if (!board->CheckInSideBoard(step.cellFrom) || !board->CheckInSideBoard(step.cellTo)) {
            Engine::Log::Warning("TutorialSystem: step ", i, " leaves the grid; skipped");
            continue;
        }
        // The item may still be on its way or caught in a merge; locking it then would tie the
        // step to an item about to vanish.
        co_await Engine::WaitUntil([board, step] {
            const Board::Slot* slot = board->GetSlot(step.cellFrom);
            return slot && slot->HaveItem() && !slot->itemDisplay->merging;
        });
        Engine::Log::Info("Step", i);
        ItemDisplay* display = board->GetSlot(step.cellFrom)->itemDisplay.Get();
        display->Disable = false;
        display->LockTarget(step.cellTo);
        PlayHandAnimation(WorldOf(step.cellFrom), WorldOf(step.cellTo));
        const Engine::Ref<ItemDisplay> ref(display);
        // An item destroyed during the step also ends it, otherwise the routine would wait
        // forever.
        co_await Engine::WaitUntil([ref] { return !ref || !ref->IsLockTarget; });
        DisableHand();
        co_await Engine::WaitForSeconds(kStepPause);
    }
    // One past the last index marks the end: three steps count 0, 1, 2 and then 3.
    currentStep = static_cast<int>(steps.size());
    // Done: nothing on this board stays locked.
    board->tutorialFinished = true;
    for (const auto& ref : board->allItem)
        if (ItemDisplay* display = ref.Get(); display && !display->merging) display->Disable = false;
}

void TutorialSystem::PlayHandAnimation(Vector3 from, Vector3 to) {
    if (!hand) return;
    // Ends the previous step's endless tween first, or both would pull the hand to different
    // cells.
    Engine::TweenManager::KillByTarget(this);
    isActiveHand = true;
    if (handView) handView->SetEnabled(true);
    hand->SetPosition({from.x, from.y, 0});
    // Repeats without end, jumping back to the start each time. The target is the tag by which
    // KillByTarget finds it.
    Engine::Tween::To(PositionOf(hand), {to.x, to.y, 0}, kHandSeconds)
        .SetEase(Engine::Ease::InOutQuad)
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetTarget(this);
}

void TutorialSystem::DisableHand() {
    isActiveHand = false;
    if (handView) handView->SetEnabled(false);
}

void TutorialSystem::Update() {
    if (!isActiveHand) return;
    const auto& fingers = Engine::Gestures::Fingers();
    const bool down = !fingers.empty() && !fingers.front().up;
    // Acts only when the finger's state changes; a finger in its release frame already counts as
    // lifted.
    if (down != pointerDown_ && handView) handView->SetEnabled(!down);
    pointerDown_ = down;
}

void TutorialSystem::OnDestroy() {
    // The endless tween holds a raw pointer to the hand's transform, so it must not outlive this
    // component.
    Engine::TweenManager::KillByTarget(this);
}

}  // namespace MiniGame::Scripts
