#pragma once
// A view of the world: orthographic (orthographicSize = half the visible height in world units)
// or perspective (vertical field of view). Looks along the forward (+z) of its transform. Screen
// points are pixels of the drawable surface with the origin at the bottom left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace Engine {

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };

    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    ClearFlags clearFlags = ClearFlags::SolidColor;
    float depth = 0;             // lower draws first
    unsigned cullingMask = ~0u;  // bit per GameObject layer

    // Pixels of the surface drawn to (the platform's drawable size).
    Vector2 pixelSize() const;
    float aspect() const;

    Matrix4 worldToCameraMatrix() const;  // view space: x right, y up, z forward
    Matrix4 projectionMatrix() const;

    // x, y in pixels; z = distance in front of the camera along its forward.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // screen.z = distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    // Enabled cameras of the scene, by depth.
    static std::vector<Camera*> AllCameras(const Scene* scene = nullptr);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
