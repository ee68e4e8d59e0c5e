#pragma once
// Touch behaviours built on the gesture layer: camera drag with axis limits, pinch zoom of the
// field of view, the per-frame finger delta, turning an object by hand, and picking an object up
// with a finger.
#include "engine/core/Component.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"

namespace Engine {

class Camera;

// Moves the camera's transform so that the world under the fingers follows them.
class DragCamera : public Component {
public:
    enum class DragPlane {
        View,    // a plane facing the camera at `distance` (moves in the view's x/y)
        Ground,  // the world plane y = groundHeight (moves in x/z)
    };
    Camera* camera = nullptr;  // null: the Camera on this object, else the main camera
    DragPlane plane = DragPlane::View;
    float distance = 10;
    float groundHeight = 0;
    float sensitivity = 1;
    // Seconds for the coasting speed to fall to a third after the fingers lift (0 = no coasting).
    float inertia = 0;
    bool ignoreStartedOverGui = true;

    void Update() override;
    void OnDisable() override { velocity_ = {}; }

private:
    Vector3 velocity_;
};

// Keeps one axis of the object's world position within [min, max] after everything moved it.
class AxisConstraint : public Component {
public:
    enum class Axis { X, Y, Z };
    Axis axis = Axis::X;
    float min = -10;
    float max = 10;

    void Clamp();
    void LateUpdate() override { Clamp(); }
};

// Pinching (or the mouse wheel) changes the camera's vertical field of view.
class PinchZoomFov : public Component {
public:
    Camera* camera = nullptr;  // null: the Camera on this object, else the main camera
    float clampMin = 10;
    float clampMax = 120;
    float wheelSensitivity = 0.1f;
    bool ignoreStartedOverGui = true;

    float Zoom() const { return zoom_; }
    // Clamped to [clampMin, clampMax]; applied to the camera while enabled.
    void SetZoom(float fieldOfView);

    void OnEnable() override;
    void Update() override;

private:
    float zoom_ = 60;
};

// Reports the fingers' average movement every frame while they are down.
class MultiFingerUpdate : public Component {
public:
    bool ignoreStartedOverGui = true;
    int requiredFingerCount = 0;    // 0 = any number
    Signal<Vector2> onFingerDelta;  // screen pixels this frame

    void Update() override;
};

// Turns the object about the world up axis by a horizontal finger delta.
class ManualRotate : public Component {
public:
    // Degrees per pixel at the 750-wide reference; positive turns the front the way the finger goes.
    float degreesPerPixel = 0.5f;

    void Rotate(Vector2 screenDelta);
};

// Selected when a finger touches down on the object's collider (or a child's) outside the interface.
class SelectableByFinger : public Component {
public:
    LayerMask layerMask = Physics::kAllLayers;
    Signal<const Finger&> onSelect;
    Signal<> onDeselect;

    bool IsSelected() const { return selected_; }
    int SelectingFinger() const { return finger_; }
    void Select(const Finger& finger);
    void Deselect();

    void OnEnable() override;
    void OnDisable() override;

private:
    void FingerDown(const Finger& finger);
    bool selected_ = false;
    int finger_ = -1;
    SignalToken token_ = 0;
};

}  // namespace Engine
