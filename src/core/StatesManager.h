#pragma once
// The game-state machine. Every Part reads currentState directly; ChangeState is the only way to
// change it, and it announces the change through the hub: StateChanged first, then the new
// state's own event, so that screens can hide on the first and show on the second.
#include <string_view>

#include "src/core/Event.h"
#include "src/core/StateTypes.h"

namespace Tavorin::Managers {

class StatesManager {
public:
    StatesManager() = delete;

    using State = Tavorin::State;

    static inline State currentState = State::None;
    static inline State previousState = State::None;

    // Requesting the current state again changes nothing and raises nothing. Any value is
    // accepted: one without a state event of its own (None, or outside the enumeration) raises
    // only StateChanged.
    static void ChangeState(State state);

    // The hub event of a state (CreatorState, ...); null for None and values outside the enumeration.
    static Event<>* EventOf(State state);

    // "None", "Creator", ...; "Unknown" for a value outside the enumeration.
    static std::string_view StateName(State state);

    static void ResetForTests();
};

}  // namespace Tavorin::Managers
