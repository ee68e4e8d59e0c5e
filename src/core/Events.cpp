/*
 * Walks the generated list of events for work that concerns the whole hub: handing the list out,
 * emptying every event and, in debug builds, naming the events a destroyed object still has
 * handlers on.
 */
#include "src/core/Events.h"

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"

namespace Tavorin {
namespace {
#define TAVORIN_EVENT_ADDRESS(Name, Params, Args) &Events::Name,
EventBase* const kAll[] = {TAVORIN_EVENTS(TAVORIN_EVENT_ADDRESS)};
#undef TAVORIN_EVENT_ADDRESS
}  // namespace

std::span<EventBase* const> Events::All() {
    return kAll;
}

void Events::ResetForTests() {
    for (EventBase* event : kAll) event->Clear();
}

namespace {
const Engine::TestReset testReset{"Tavorin::Events", &Events::ResetForTests};
}  // namespace

#ifdef TAVORIN_DEBUG
void Events::ReportHandlersLeftBy(const Engine::Object* object) {
    for (EventBase* event : kAll) {
        if (size_t left = event->CountOwnedBy(object))
            Engine::Log::Error("Events: object ", object->InstanceId(), " was destroyed with ", left,
                               " handler(s) still added to ", event->Name());
    }
}

// Returns a value only so that a static member's initializer can make this call, which registers
// the observer at start-up.
bool Events::WatchDestroyedObjects() {
    Engine::Object::AddDestroyObserver(&ReportHandlersLeftBy);
    return true;
}
#endif

}  // namespace Tavorin
