#pragma once
// Base of everything the scene owns, and the generational handles that refer to it safely.
#include <cstdint>
#include <string>

namespace Engine {

// A checked reference to an Object: reads as dead once the object is destroyed, even if its memory
// was reused. Main thread only.
class ObjectHandle {
public:
    ObjectHandle() = default;
    bool Alive() const;
    bool operator==(const ObjectHandle&) const = default;
    uint32_t Slot() const { return slot_; }

private:
    friend class Object;
    ObjectHandle(uint32_t slot, uint32_t gen) : slot_(slot), gen_(gen) {}
    uint32_t slot_ = 0;  // 0 is never a live slot
    uint32_t gen_ = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle Handle() const { return handle_; }
    // Unique for the process run; never reused.
    uint64_t InstanceId() const { return instanceId_; }
    // Live objects right now (tests use it to find leaks).
    static size_t LiveCount();
    // Called with every object as it is destroyed (debug checks such as handlers left in the hub).
    using DestroyObserver = void (*)(const Object*);
    static void AddDestroyObserver(DestroyObserver observer);

private:
    ObjectHandle handle_;
    uint64_t instanceId_;
};

// Generational handle typed for convenience: `ref.Get()` is null once the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), handle_(p ? static_cast<const Object*>(p)->Handle() : ObjectHandle{}) {}
    T* Get() const { return handle_.Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    ObjectHandle handle_;
};

}  // namespace Engine
