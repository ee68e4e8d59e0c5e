/*
 * Turns finger input into camera drags, zooming, turning and picking. The drag, zoom and
 * finger-delta components poll Gestures in Update, while picking subscribes to OnFingerDown
 * between OnEnable and OnDisable. The components do not call each other: a drag writes the
 * transform in Update and the axis limit corrects it in LateUpdate. Rotate takes the same kind of
 * screen delta that onFingerDelta reports.
 */
#include "engine/input/TouchComponents.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

// The result can still be null when there is no main camera, so callers must check it.
Camera* ResolveCamera(Camera* chosen, const Component* self) {
    if (chosen) return chosen;
    if (Camera* own = self->GetComponent<Camera>()) return own;
    return Camera::main();
}

// Where the screen point's ray crosses the plane; a ray along the plane falls back to `distance`.
Vector3 PointOnPlane(const Camera* cam, Vector2 screen, Vector3 planePoint, Vector3 planeNormal,
                     float distance) {
    const Ray ray = cam->ScreenPointToRay(screen);
    const float denom = Vector3::Dot(ray.direction, planeNormal);
    if (std::fabs(denom) < 1e-6f) return ray.GetPoint(distance);
    // Ray-plane distance. From 10 above the ground, looking straight down: -10 / -1 = 10.
    return ray.GetPoint(Vector3::Dot(planePoint - ray.origin, planeNormal) / denom);
}

}  // namespace

void DragCamera::Update() {
    Camera* cam = ResolveCamera(camera, this);
    if (!cam) return;
    const float dt = Time::unscaledDeltaTime;
    Transform* t = transform();
    const FingerList fingers = Gestures::GetFingers(ignoreStartedOverGui);
    if (fingers.empty()) {
        if (inertia <= 0 || dt <= 0) {
            velocity_ = {};
            return;
        }
        t->SetPosition(t->position() + velocity_ * dt);
        // Exponential decay makes coasting independent of the frame rate: after `inertia` seconds
        // in total, the factor is 1/e, about 0.37.
        velocity_ = velocity_ * std::exp(-dt / inertia);
        if (velocity_.Length() < 1e-3f) velocity_ = {};
        return;
    }
    const Transform* camT = cam->transform();
    Vector3 planePoint, planeNormal;
    if (plane == DragPlane::Ground) {
        planePoint = {0, groundHeight, 0};
        planeNormal = {0, 1, 0};
    } else {
        planeNormal = camT->forward();
        planePoint = camT->position() + planeNormal * distance;
    }
    // Both points are cast through the camera as it stands now, so their difference comes from the
    // fingers alone. It is taken backwards: fingers going from x = 2 to x = 3 on the plane move
    // the camera by -1.
    const Vector3 from =
        PointOnPlane(cam, Gestures::GetLastScreenCenter(fingers), planePoint, planeNormal, distance);
    const Vector3 to =
        PointOnPlane(cam, Gestures::GetScreenCenter(fingers), planePoint, planeNormal, distance);
    const Vector3 move = (from - to) * sensitivity;
    t->SetPosition(t->position() + move);
    // Smoothed, so that one jittery last frame does not decide the coasting speed.
    if (dt > 0) velocity_ = Vector3::Lerp(velocity_, move / dt, 0.5f);
}

void AxisConstraint::Clamp() {
    Transform* t = transform();
    Vector3 p = t->position();
    float& v = axis == Axis::X ? p.x : axis == Axis::Y ? p.y : p.z;
    // Ordering the limits here lets min and max be set either way round.
    const float clamped = Mathf::Clamp(v, std::min(min, max), std::max(min, max));
    if (clamped == v) return;
    v = clamped;
    t->SetPosition(p);
}

void PinchZoomFov::SetZoom(float fieldOfView) {
    zoom_ = Mathf::Clamp(fieldOfView, std::min(clampMin, clampMax), std::max(clampMin, clampMax));
}

void PinchZoomFov::OnEnable() {
    // Starts from the camera's present value, so the first Update does not make the view jump.
    if (Camera* cam = ResolveCamera(camera, this)) zoom_ = cam->fieldOfView;
}

void PinchZoomFov::Update() {
    Camera* cam = ResolveCamera(camera, this);
    if (!cam) return;
    const FingerList fingers = Gestures::GetFingers(ignoreStartedOverGui);
    const bool wheelOverGui = ignoreStartedOverGui && Gestures::MouseOverGui();
    const float scale = Gestures::GetPinchScale(fingers, wheelOverGui ? 0.0f : wheelSensitivity);
    // A scale of 2 narrows 60 degrees to 30. A scale of zero or less leaves the zoom alone, but it
    // is still clamped, so changed limits take effect.
    SetZoom(scale > 0 ? zoom_ / scale : zoom_);
    cam->fieldOfView = zoom_;
}

void MultiFingerUpdate::Update() {
    const FingerList fingers = Gestures::GetFingers(ignoreStartedOverGui, false, requiredFingerCount);
    if (!fingers.empty()) onFingerDelta.Invoke(Gestures::GetScreenDelta(fingers));
}

void ManualRotate::Rotate(Vector2 screenDelta) {
    // Adding to the world yaw turns about the world up axis: yaw is applied last.
    Transform* t = transform();
    Vector3 e = t->eulerAngles();
    // Dividing by the screen size of one reference pixel gives equal turns on different screens.
    // With 2 screen pixels to one, a delta of 100 turns 25 degrees at 0.5.
    e.y -= screenDelta.x / Gestures::ReferenceToScreen(1) * degreesPerPixel;
    t->SetEulerAngles(e);
}

void SelectableByFinger::OnEnable() {
    // The listener holds `this`, so OnDisable has to remove it before the object goes away.
    token_ = Gestures::OnFingerDown.Add([this](const Finger& f) { FingerDown(f); });
}

void SelectableByFinger::OnDisable() {
    Gestures::OnFingerDown.Remove(token_);
    token_ = 0;
    Deselect();
}

void SelectableByFinger::FingerDown(const Finger& finger) {
    if (finger.startedOverGui) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    // The masks are combined so that layers the camera does not draw cannot be picked.
    const auto hit = Physics::Raycast(cam->ScreenPointToRay(finger.screenPosition), cam->farClip,
                                      layerMask & cam->cullingMask);
    if (!hit) return;
    // Walks up from the object hit, so a child's collider selects this one.
    for (const GameObject* o = hit->gameObject; o; o = o->parent())
        if (o == gameObject()) {
            Select(finger);
            return;
        }
}

void SelectableByFinger::Select(const Finger& finger) {
    // Every touch reports, even on an object that is still selected.
    selected_ = true;
    finger_ = finger.index;
    onSelect.Invoke(finger);
}

// State is cleared before the listeners run, so a nested call returns at once and each selection
// ends with a single onDeselect.
void SelectableByFinger::Deselect() {
    if (!selected_) return;
    selected_ = false;
    finger_ = -1;
    onDeselect.Invoke();
}

}  // namespace Engine
