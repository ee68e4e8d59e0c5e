#pragma once
// Turns each frame's raw input into pointer events for handler components. Hit testing goes front
// to back: canvases from the highest sortingOrder down, within a canvas the last-drawn graphic
// first, then world colliders through the main camera (nearest first). Events bubble up the
// hierarchy to the first object that handles them. Also feeds the key state and the gesture layer.
//
// One per scene, on the scene's event-system object; it hooks itself into the input phase.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/RawInput.h"
#include "engine/physics/Physics.h"

namespace Engine {

class EventSystem : public Component {
public:
    // The most recently enabled event system, or null.
    static EventSystem* current();

    // Travel, in pixels at the 750-wide reference, before a press becomes a drag.
    float dragThreshold = 10;
    // Two clicks closer than this (seconds) make a double click.
    float doubleClickTime = 0.3f;
    // Layers of world colliders that take pointer events.
    LayerMask worldEventMask = Physics::kAllLayers;

    // Everything under the point, front first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The front hit (invalid result when nothing is there).
    RaycastResult Raycast(Vector2 screenPoint) const;

    // The pointer is down (or, for the mouse, hovering) over an interface graphic.
    bool IsPointerOverUI(int pointerId = 0) const;
    // Null when the pointer is not tracked.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (either may be null).
    void SetSelectedGameObject(GameObject* object);

    // One frame: takes RawInput, updates keys and gestures, delivers pointer events.
    void Process();
    // Delivers one raw pointer event now.
    void ProcessPointer(const RawPointer& pointer);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
        bool touchedThisFrame = false;
    };
    void Dispatch(const RawPointer& p);
    void EndDispatch();
    void Press(PointerState& s, Vector2 position);
    void Move(PointerState& s, Vector2 position);
    void Release(PointerState& s, Vector2 position, bool cancelled);
    void UpdateHover(PointerState& s, Vector2 position);
    void HandleEnterExit(PointerEventData& data, GameObject* target);
    void CancelAll();
    RaycastResult PickWorld(Vector2 screenPoint) const;

    std::map<int, PointerState> pointers_;
    // Last press of each pointer id, for double clicks (fingers are forgotten between touches).
    struct LastPress {
        Ref<GameObject> object;
        double time = 0;
        int count = 0;
    };
    std::map<int, LastPress> lastPress_;
    Ref<GameObject> selected_;
    int dispatching_ = 0;
    bool cancelPending_ = false;
    int hookId_ = 0;
    Scene* hookScene_ = nullptr;
};

}  // namespace Engine
