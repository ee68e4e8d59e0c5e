#pragma once
// What a pointer event carries, the handler interfaces components implement to receive pointer
// events, and the helpers that deliver them to an object or the first handler above it.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Collider;
class Graphic;

enum class PointerButton { Left, Right, Middle };

// One thing under a screen point: an interface graphic or a world collider.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;    // interface hits
    Ref<Collider> collider;  // world hits
    Vector3 worldPosition;
    Vector3 worldNormal;
    float distance = 0;  // world hits: along the camera ray
    Vector2 screenPosition;
    int sortingOrder = 0;  // interface hits: the canvas's

    bool isValid() const { return gameObject.Get() != nullptr; }
    bool isUI() const { return graphic.Get() != nullptr; }
};

class PointerEventData {
public:
    int pointerId = 0;  // 0 = mouse, 1.. = fingers
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  // since the previous event of this pointer

    Ref<GameObject> pointerEnter;          // the object under the pointer
    Ref<GameObject> pointerPress;          // the object that took the press
    Ref<GameObject> pointerDrag;           // the object that receives drag events
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and the ancestors that got enter

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;    // 2 for a double click
    double clickTime = 0;  // unscaled time of the last click
    bool used = false;

    void Use() { used = true; }
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Sent at press time to the object that would receive a drag (a scroll list stops coasting).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(PointerEventData& eventData) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData& eventData) = 0;
};

// Only enabled components on active objects receive events.
namespace ExecuteEvents {

template <class Handler>
bool CanHandle(const GameObject* object) {
    if (!object) return false;
    for (const auto& c : object->components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// Calls fn(handler) on every handler component of the object; false when it has none.
template <class Handler, class Fn>
bool Execute(GameObject* object, Fn&& fn) {
    if (!object) return false;
    // Handlers may add or destroy components: take the list first and check each before the call.
    std::vector<std::pair<Ref<Component>, Handler*>> targets;
    for (const auto& c : object->components())
        if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->isActiveAndEnabled())
            targets.emplace_back(c.get(), h);
    for (auto& [ref, handler] : targets)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) fn(*handler);
    return !targets.empty();
}

// The object itself or the nearest ancestor that handles the event.
template <class Handler>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (CanHandle<Handler>(o)) return o;
    return nullptr;
}

// Delivers to the first handler up the hierarchy; returns the object that took it.
template <class Handler, class Fn>
GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
    GameObject* target = GetEventHandler<Handler>(object);
    if (target) Execute<Handler>(target, fn);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace Engine
