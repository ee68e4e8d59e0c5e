#pragma once
// A behaviour attached to a GameObject. The scene calls the lifecycle in this order:
// Awake (on creation, even when inactive), OnEnable (each time it becomes active in the hierarchy),
// Start (before its first Update), Update, LateUpdate, OnDisable, OnDestroy.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class RectTransform;
class Scene;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    RectTransform* rectTransform() const;
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines owned by this component; they stop when the object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;
    size_t RoutineCount() const { return routines_.size(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

#ifdef TAVORIN_DEBUG
    // The live component whose memory holds `address`, or null: lets debug checks tell a raw
    // pointer into a component that may die before whoever holds the pointer.
    static const Component* Containing(const void* address);
#endif

private:
    friend class GameObject;
    friend class Scene;
    void TickRoutines();
    void DropRoutines();
#ifdef TAVORIN_DEBUG
    void TrackMemory(size_t size);
#endif

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyed_ = false;
    bool tickingRoutines_ = false;
    size_t behaviourIndex_ = 0;  // place in the scene's behaviour list, so leaving it costs no search
    std::vector<std::unique_ptr<RoutineRunner>> routines_;
    RoutineId nextRoutineId_ = 1;
};

}  // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
}  // namespace Engine
