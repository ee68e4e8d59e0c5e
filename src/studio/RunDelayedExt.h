#pragma once
// Actions that run after a delay, as routines of a component (they stop with it).
#include <functional>

#include "engine/core/Component.h"

namespace OmbrelStudio::Common {

struct RunDelayedExt {
    // Waits `delay` seconds of game time, then runs `action`.
    static Engine::RoutineId RunDelayed(Engine::Component& component, float delay, std::function<void()> action);
    // The same in real (unscaled) time, so it runs while the game is paused.
    static Engine::RoutineId RunDelayedRealtime(Engine::Component& component, float delay,
                                                std::function<void()> action);
};

}  // namespace OmbrelStudio::Common
