#pragma once
// Shapes that ray and overlap queries see. A collider takes part in queries only while its object
// is active and the component enabled.
#include <array>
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

// A flat shape in the x/y plane at the object's depth. With a Rigidbody2D on the same object it
// is also a shape of that body in the 2D world (Physics2D).
class Collider2D : public Collider {
public:
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;

    // The shape in the body's space (scale applied): what the world's fixtures are built from;
    // a change rebuilds them before the next step.
    virtual std::array<float, 4> ShapeKey() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

// A disc; rays hit it as a flat disc facing the viewer.
class CircleCollider2D : public Collider2D {
public:
    Vector2 offset;
    float radius = 0.5f;

    Vector2 WorldCenter() const;
    float WorldRadius() const;
    std::optional<RaycastHit> IntersectRay(Vector3 origin, Vector3 direction,
                                           float maxDistance) const override;
    bool OverlapsSphere(Vector3, float) const override { return false; }
    bool OverlapsCircle(Vector2 point, float radius) const override;
    // Scaled offset x, y and radius.
    std::array<float, 4> ShapeKey() const override;
};

// An axis-aligned rectangle (the object's rotation is not applied to queries). As a fence it
// keeps bodies inside instead: in the world it is four walls `fenceThickness` thick around the
// rectangle, and queries and rays pass through it.
class BoxCollider2D : public Collider2D {
public:
    Vector2 offset;
    Vector2 size{1, 1};
    bool fence = false;
    float fenceThickness = 1;

    // The rectangle in world x/y (scale applied).
    Rect WorldRect() const;
    std::optional<RaycastHit> IntersectRay(Vector3 origin, Vector3 direction,
                                           float maxDistance) const override;
    bool OverlapsSphere(Vector3, float) const override { return false; }
    bool OverlapsCircle(Vector2 point, float radius) const override;
    // Scaled offset x, y and size.
    std::array<float, 4> ShapeKey() const override;
};

}  // namespace Engine
