/*
 * Polls two keys each frame and, for the merge stage, runs a routine that drives cells through the
 * same select, move and deselect steps as a carried cell. FindPair hands its result over in
 * selected and selected2, which the routine reads again after each wait. autoMerge_ holds the
 * running routine's id and keeps a second one from starting.
 */
#include "src/devtools/Cheat.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/core/StatesManager.h"
#include "src/merge/MergeManager.h"
#include "src/merge/Mergeable.h"
#include "src/progress/DataManager.h"

namespace Tavorin::Development {

using Entities::Mergeable;
using Managers::StatesManager;

namespace {

bool Free(const Mergeable* cell) {
    // A selected cell is already being carried and a collided one is already merging, so neither
    // may be picked.
    return cell && cell->gameObject()->activeInHierarchy() && !cell->isSelected && !cell->isCollide;
}

bool InMerge() {
    return StatesManager::currentState == StatesManager::State::Merge;
}

}  // namespace

void Cheat::Update() {
    if (Engine::Input::GetKeyDown("A")) AutoMerge();
    if (Engine::Input::GetKeyDown("C")) Managers::DataManager::AddCoin(kCheatCoins);
}

void Cheat::AutoMerge() {
    // Pressing the key again during a run does nothing; it neither stops nor restarts the routine.
    if (IsAutoMerging() || !mergeManager || !InMerge()) return;
    autoMerge_ = StartRoutine(AutoMergeRoutine());
}

bool Cheat::IsAutoMerging() const {
    return autoMerge_ != 0 && IsRoutineRunning(autoMerge_);
}

bool Cheat::FindPair() {
    std::vector<Mergeable*> cells;
    mergeManager->gameObject()->GetComponentsInChildren<Mergeable>(cells);
    Engine::Log::Info("Finding");
    for (Mergeable* cell : cells) {
        if (!Free(cell)) continue;
        // The cell itself has a matching id, hence the test against it. With ids 3, 5, 3 the first
        // and third cells are paired.
        auto twin = std::find_if(cells.begin(), cells.end(),
                                 [cell](Mergeable* other) { return other != cell && Free(other) && other->id == cell->id; });
        if (twin == cells.end()) continue;
        selected = cell;
        selected2 = *twin;
        return true;
    }
    return false;
}

Engine::Routine Cheat::AutoMergeRoutine() {
    while (InMerge() && mergeManager) {
        selected.Reset();
        selected2.Reset();
        if (!FindPair()) {
            Engine::Log::Info("Break");
            co_await Engine::NextFrame();
            break;
        }
        Engine::Log::Info("Found");
        // The carry loop below goes on only while isSelected is set, so the cell must be picked up
        // before it.
        selected.Get()->OnSelected();

        bool merged = false;
        for (;;) {
            // Fetched anew each pass, because either object may have gone during the wait. The
            // collision test has to come before the stop test: a merge hides the carried cell,
            // which would otherwise count as a failure.
            Mergeable* cell = selected.Get();
            Mergeable* twin = selected2.Get();
            // The collision merges the pair and hides the carried cell.
            if (cell && cell->isCollide) {
                merged = true;
                break;
            }
            // Gone, hidden, let go of or taken by a finger, or the stage is over: stop carrying.
            if (!cell || !twin || !cell->gameObject()->activeInHierarchy() || !twin->gameObject()->activeInHierarchy() ||
                !cell->isSelected || twin->isSelected || !InMerge())
                break;
            Engine::Log::Info("moving");
            // At a frame time of 0.02 s the share is 0.1, a tenth of the remaining way, so the
            // cell slows as it nears the twin. A frame longer than 0.2 s would exceed 1 and
            // overshoot, hence the clamp.
            const float share = std::clamp(Engine::Time::deltaTime * kCarrySpeed, 0.0f, 1.0f);
            const Engine::Vector2 from = cell->transform()->position().xy();
            const Engine::Vector2 to = twin->transform()->position().xy();
            cell->rBody->MovePosition(Engine::Vector2::Lerp(from, to, share));
            co_await Engine::NextFrame();
        }
        if (!merged) {
            // Put the cell down only if it is still held; one that was let go of is already
            // deselected.
            if (Mergeable* cell = selected.Get(); cell && cell->isSelected) cell->OnDeSelected();
            break;
        }
        co_await Engine::WaitForSeconds(kPauseBetweenMerges);
    }
    selected.Reset();
    selected2.Reset();
    autoMerge_ = 0;
}

}  // namespace Tavorin::Development
