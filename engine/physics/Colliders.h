#pragma once
// Shapes that ray and overlap queries see. A collider takes part in queries only while its object
// is active and the component enabled.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
};

class Collider : public Component {
public:
    // Nearest crossing of the ray (world space, `direction` of unit length) within maxDistance.
    virtual std::optional<RaycastHit> IntersectRay(Vector3 origin, Vector3 direction,
                                                   float maxDistance) const = 0;
    // Volume colliders answer sphere queries, flat ones circle queries.
    virtual bool OverlapsSphere(Vector3 center, float radius) const = 0;
    virtual bool OverlapsCircle(Vector2 point, float radius) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::optional<RaycastHit> MakeHit(Vector3 point, Vector3 normal, float distance) const;
};

// An oriented box in the object's own space (rotation and scale of the transform apply).
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    std::optional<RaycastHit> IntersectRay(Vector3 origin, Vector3 direction,
                                           float maxDistance) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;
    bool OverlapsCircle(Vector2, float) const override { return false; }
};

// A sphere; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 WorldCenter() const;
    float WorldRadius() const;
    std::optional<RaycastHit> IntersectRay(Vector3 origin, Vector3 direction,
                                           float maxDistance) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;
    bool OverlapsCircle(Vector2, float) const override { return false; }
};

// A disc in the x/y plane at the object's depth; rays hit it as a flat disc facing the viewer.
class CircleCollider2D : public Collider {
public:
    Vector2 offset;
    float radius = 0.5f;

    Vector2 WorldCenter() const;
    float WorldRadius() const;
    std::optional<RaycastHit> IntersectRay(Vector3 origin, Vector3 direction,
                                           float maxDistance) const override;
    bool OverlapsSphere(Vector3, float) const override { return false; }
    bool OverlapsCircle(Vector2 point, float radius) const override;
};

}  // namespace Engine
