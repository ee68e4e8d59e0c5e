/*
 * Holds the current and previous game state in static members and turns each real change into hub
 * events, using EventOf to find the one that belongs to the new state.
 */
#include "src/core/StatesManager.h"

#include "engine/core/TestReset.h"
#include "src/core/Events.h"

namespace Tavorin::Managers {

void StatesManager::ChangeState(State state) {
    if (state == currentState) return;
    previousState = currentState;
    currentState = state;
    // Both fields are already updated here, because handlers such as
    // PlaceholderScreen::OnStateChanged read currentState.
    Events::OnStateChanged();
    if (Event<>* entered = EventOf(state)) entered->Raise();
}

Event<>* StatesManager::EventOf(State state) {
    switch (state) {
        case State::Creator:
            return &Events::CreatorState;
        case State::Merge:
            return &Events::MergeState;
        case State::Finish:
            return &Events::FinishState;
        case State::Room:
            return &Events::RoomState;
        case State::MiniGame:
            return &Events::MiniGameState;
        case State::None:
            break;
    }
    // Sits after the switch so that a value cast from outside the enumeration ends here as well as
    // None.
    return nullptr;
}

std::string_view StatesManager::StateName(State state) {
    switch (state) {
        case State::None:
            return "None";
        case State::Creator:
            return "Creator";
        case State::Merge:
            return "Merge";
        case State::Finish:
            return "Finish";
        case State::Room:
            return "Room";
        case State::MiniGame:
            return "MiniGame";
    }
    return "Unknown";
}

// Writes the fields directly, so a reset raises no events.
void StatesManager::ResetForTests() {
    currentState = State::None;
    previousState = State::None;
}

namespace {
const Engine::TestReset testReset{"Tavorin::Managers::StatesManager", &StatesManager::ResetForTests};
}  // namespace

}  // namespace Tavorin::Managers
