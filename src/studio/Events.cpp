/*
 * Queues named events and hands them to the handlers one frame later through a single routine.
 * RaiseEvent fills the queue and starts the routine unless alreadyRaised says one is pending.
 */
#include "src/studio/Events.h"

namespace OmbrelStudio::Common {

void Events::Awake() {
    if (Events* other = gInstance.Get(); other && other != this) {
        LogError("Only one events object.");
        return;
    }
    gInstance = this;
}

void Events::OnEnable() {
    // A queue left by a delivery that stopped with the object goes out once it is back.
    if (!eventQueue.empty()) StartDelivery();
}

// Clearing the flag lets a new delivery start after the object returns; the queue itself is kept
// for OnEnable.
void Events::OnDisable() { alreadyRaised = false; }

void Events::OnDestroy() {
    // A duplicate object never became the instance, so destroying it must not clear the real one.
    if (gInstance.Get() == this) gInstance.Reset();
}

void Events::RaiseEventImmediate(const std::string& name, const Parameters& params) {
    Events* events = Instance();
    if (!events) return ObjectLoggerExt::LogWarn<Events>("no events object: " + name + " dropped.");
    events->gEvent.Invoke(name, params);
}

void Events::RaiseEvent(const std::string& name, Parameters params) {
    Events* events = Instance();
    if (!events) return ObjectLoggerExt::LogWarn<Events>("no events object: " + name + " dropped.");
    events->eventQueue.emplace_back(name, std::move(params));
    if (!events->alreadyRaised && events->isActiveAndEnabled()) events->StartDelivery();
}

void Events::StartDelivery() {
    alreadyRaised = true;
    StartRoutine(Deliver());
}

Engine::Routine Events::Deliver() {
    co_await Engine::NextFrame();
    alreadyRaised = false;
    // The flag is cleared and the queue emptied before any handler runs. A handler that raises an
    // event thus fills a fresh queue and starts its own delivery, and doesn't alter the list being
    // walked.
    auto queue = std::exchange(eventQueue, {});
    for (auto& [name, params] : queue) gEvent.Invoke(name, params);
}

}  // namespace OmbrelStudio::Common
