#include "src/core/StatesManager.h"

#include "src/core/Events.h"

namespace Tavorin::Managers {

void StatesManager::ChangeState(State state) {
    if (state == currentState) return;
    previousState = currentState;
    currentState = state;
    Events::OnStateChanged();
    switch (state) {
        case State::Creator: Events::OnCreatorState(); break;
        case State::Merge: Events::OnMergeState(); break;
        case State::Finish: Events::OnFinishState(); break;
        case State::Room: Events::OnRoomState(); break;
        case State::MiniGame: Events::OnMiniGameState(); break;
        default: break;
    }
}

std::string_view StatesManager::StateName(State state) {
    switch (state) {
        case State::None: return "None";
        case State::Creator: return "Creator";
        case State::Merge: return "Merge";
        case State::Finish: return "Finish";
        case State::Room: return "Room";
        case State::MiniGame: return "MiniGame";
    }
    return "Unknown";
}

void StatesManager::ResetForTests() {
    currentState = State::None;
    previousState = State::None;
}

}  // namespace Tavorin::Managers
