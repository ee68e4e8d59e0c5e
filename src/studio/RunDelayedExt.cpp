#include "src/studio/RunDelayedExt.h"

#include "src/studio/OmbrelBehaviour.h"

namespace OmbrelStudio::Common {
namespace {

Engine::Routine Delayed(float delay, bool realtime, std::function<void()> action) {
    if (realtime)
        co_await Engine::WaitForSecondsRealtime(delay);
    else
        co_await Engine::WaitForSeconds(delay);
    if (action) action();
}

}  // namespace

Engine::RoutineId RunDelayedExt::RunDelayed(Engine::Component& component, float delay, std::function<void()> action) {
    return component.StartRoutine(Delayed(delay, false, std::move(action)));
}

Engine::RoutineId RunDelayedExt::RunDelayedRealtime(Engine::Component& component, float delay,
                                                    std::function<void()> action) {
    return component.StartRoutine(Delayed(delay, true, std::move(action)));
}

Engine::RoutineId OmbrelBehaviour::RunDelayed(float delay, std::function<void()> action) {
    return RunDelayedExt::RunDelayed(*this, delay, std::move(action));
}

Engine::RoutineId OmbrelBehaviour::RunDelayedRealtime(float delay, std::function<void()> action) {
    return RunDelayedExt::RunDelayedRealtime(*this, delay, std::move(action));
}

}  // namespace OmbrelStudio::Common
