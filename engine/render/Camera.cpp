/*
 * Converts between world space and screen pixels and keeps the registry of enabled cameras. Both
 * directions use the same camera transform: the view matrix is its inverse, while
 * ScreenToWorldPoint undoes the pixel scale and then applies it forward. OnEnable and OnDisable
 * maintain the registry, which main and AllCameras search in enabling order.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/RawInput.h"

namespace Engine {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Matrix4 CameraToWorld(const Transform* t) {
    // Scale is fixed at one, so scaling the object neither stretches the view nor changes
    // distances along z.
    return Matrix4::TRS(t->position(), t->eulerAngles(), {1, 1, 1});
}
}  // namespace

void Camera::OnEnable() {
    Registry().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Registry(), this);
}

Vector2 Camera::pixelSize() const {
    return RawInput::screenSize;
}

float Camera::aspect() const {
    Vector2 px = pixelSize();
    // A surface without height gives 1 instead of a division by zero.
    return px.y > 0 ? px.x / px.y : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    return CameraToWorld(transform()).Inverse();
}

Matrix4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4::Perspective(fieldOfView, aspect(), nearClip, farClip);
    float h = orthographicSize, w = orthographicSize * aspect();
    return Matrix4::Ortho(-w, w, -h, h, nearClip, farClip);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 px = pixelSize();
    Vector3 v = worldToCameraMatrix().MultiplyPoint(world);
    float unit;  // pixels per view unit at this depth
    if (orthographic) {
        unit = px.y / 2 / orthographicSize;
    } else {
        float k = 1.0f / std::tan(fieldOfView * kDeg2Rad / 2);
        // At 90 degrees k is 1, so with 1000 pixels of height a point at depth 10 gets 50 pixels
        // per unit. Behind the camera the unit is negative and the point comes out mirrored, so
        // callers need to look at z.
        unit = std::fabs(v.z) > 1e-9f ? k * px.y / 2 / v.z : 0.0f;
    }
    return {px.x / 2 + v.x * unit, px.y / 2 + v.y * unit, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 px = pixelSize();
    float unit;
    if (orthographic) {
        unit = orthographicSize / (px.y / 2);
    } else {
        float k = 1.0f / std::tan(fieldOfView * kDeg2Rad / 2);
        unit = screen.z / (k * px.y / 2);
    }
    Vector3 view{(screen.x - px.x / 2) * unit, (screen.y - px.y / 2) * unit, screen.z};
    return CameraToWorld(transform()).MultiplyPoint(view);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClip});
    if (orthographic) return {origin, transform()->forward()};
    Vector3 far = ScreenToWorldPoint({screen.x, screen.y, nearClip + 1});
    return {origin, (far - origin).Normalized()};
}

std::vector<Camera*> Camera::AllCameras(const Scene* scene) {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (!scene || c->scene() == scene) out.push_back(c);
    // Stable, so cameras of equal depth keep their enabling order.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    const Scene* active = Scene::Active();
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (active && c->scene() != active) continue;
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace Engine
