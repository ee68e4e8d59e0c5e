#include "engine/core/Component.h"

#include <algorithm>
#include <map>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Engine {

#ifdef TAVORIN_DEBUG
namespace {
// Start address to size of every live component made by AddComponent.
std::map<const char*, size_t>& Memory() {
    static std::map<const char*, size_t> memory;
    return memory;
}
}  // namespace

void Component::TrackMemory(size_t size) {
    Memory()[reinterpret_cast<const char*>(this)] = size;
}

const Component* Component::Containing(const void* address) {
    const auto* a = static_cast<const char*>(address);
    auto it = Memory().upper_bound(a);
    if (it == Memory().begin()) return nullptr;
    --it;
    if (a >= it->first + it->second) return nullptr;
    return reinterpret_cast<const Component*>(it->first);
}

Component::~Component() {
    Memory().erase(reinterpret_cast<const char*>(this));
}
#else
Component::~Component() = default;
#endif

Transform* Component::transform() const { return gameObject_->transform(); }
RectTransform* Component::rectTransform() const { return gameObject_->rectTransform(); }
Scene* Component::scene() const { return gameObject_->scene(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject_->activeInHierarchy() || destroyed_) return;
    if (value) {
        gameObject_->DeliverEnable(this);
    } else if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.handle() || destroyed_ || !gameObject_->activeInHierarchy()) return 0;
    const ObjectHandle self = Handle();
    RoutineId id = nextRoutineId_++;
    auto runner = std::make_unique<RoutineRunner>(id, std::move(routine));
    RoutineRunner* raw = runner.get();
    routines_.push_back(std::move(runner));
    raw->Begin();
    if (!self.Alive()) return 0;  // it destroyed its own object
    // The routine may have ended or stopped everything during its first run.
    bool finished = raw->Done() || raw->stopRequested;
    if (finished && !tickingRoutines_) {
        std::erase_if(routines_, [&](auto& r) { return r.get() == raw; });
    }
    return finished ? 0 : id;
}

void Component::StopRoutine(RoutineId id) {
    for (auto it = routines_.begin(); it != routines_.end(); ++it) {
        if ((*it)->id() != id) continue;
        if ((*it)->running() || tickingRoutines_)
            (*it)->stopRequested = true;  // destroyed once it yields
        else
            routines_.erase(it);
        return;
    }
}

void Component::StopAllRoutines() {
    if (tickingRoutines_) {
        for (auto& r : routines_) r->stopRequested = true;
        return;
    }
    // A routine of ours may be mid-resume (it called this): it is destroyed once it yields.
    for (auto& r : routines_)
        if (r->running()) r->stopRequested = true;
    std::erase_if(routines_, [](auto& r) { return !r->running(); });
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](auto& r) { return r->id() == id && !r->stopRequested && !r->Done(); });
}

void Component::TickRoutines() {
    // Routines started during this pass begin their waits now and are ticked next frame.
    const ObjectHandle self = Handle();
    tickingRoutines_ = true;
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        routines_[i]->Tick();
        if (!self.Alive()) return;  // a routine destroyed this object: nothing of it is left
        if (destroyed_ || !gameObject_->activeInHierarchy()) break;
    }
    tickingRoutines_ = false;
    std::erase_if(routines_, [](auto& r) { return !r->running() && (r->Done() || r->stopRequested); });
}

void Component::DropRoutines() {
    for (auto& r : routines_) RoutineRunner::Discard(std::move(r));
    routines_.clear();
}

}  // namespace Engine
