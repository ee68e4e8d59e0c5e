/*
 * Gives each Object a slot and a generation in one shared table, which is how a handle can tell a
 * live object from a later one in the same slot. The constructor claims a slot, and the destructor
 * notifies observers before retiring it. The table has no lock.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Engine {
namespace {
struct SlotTable {
    // Indexed by slot together with live; the two must grow in step.
    std::vector<uint32_t> generation{0};  // slot 0 reserved as "none"
    std::vector<bool> live{false};
    std::vector<uint32_t> freeSlots;
    size_t liveCount = 0;
    std::vector<Object::DestroyObserver> observers;
    uint64_t nextId = 1;
};
SlotTable& Slots() {
    static SlotTable table;
    return table;
}
}  // namespace

bool ObjectHandle::Alive() const {
    const SlotTable& t = Slots();
    // If slot 3 is freed and reused, its generation goes from 0 to 1, so an old handle holding 0
    // stays dead.
    return slot_ != 0 && slot_ < t.generation.size() && t.live[slot_] && t.generation[slot_] == gen_;
}

Object::Object() {
    SlotTable& t = Slots();
    uint32_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.generation.size());
        t.generation.push_back(0);
        t.live.push_back(false);
    }
    t.live[slot] = true;
    ++t.liveCount;
    handle_ = ObjectHandle(slot, t.generation[slot]);
    instanceId_ = t.nextId++;
}

Object::~Object() {
    SlotTable& t = Slots();
    // Observers run while the handle still reads as alive, but the derived parts are already
    // destroyed, so they may use only Object's own members.
    for (DestroyObserver o : t.observers) o(this);
    t.live[handle_.slot_] = false;
    ++t.generation[handle_.slot_];
    t.freeSlots.push_back(handle_.slot_);
    --t.liveCount;
}

void Object::AddDestroyObserver(DestroyObserver observer) {
    // Adding the same function twice has no effect, so it is called once per object.
    for (DestroyObserver o : Slots().observers)
        if (o == observer) return;
    Slots().observers.push_back(observer);
}

size_t Object::LiveCount() { return Slots().liveCount; }

}  // namespace Engine
