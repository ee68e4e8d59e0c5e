/*
 * Answers ray and overlap queries for boxes, spheres and flat shapes. Enabling a collider
 * registers it with Physics and disabling it unregisters it; flat ones also join or leave the
 * Rigidbody2D on their object. Queries read the transform each time, so a moved object needs no
 * update here. Ray directions must have unit length, because the ray parameter t is reported as
 * the distance.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {
constexpr float kEpsilon = 1e-8f;

// Distance along the ray to the flat collider's plane (the object's depth), within maxDistance.
std::optional<float> DistanceToPlane(const Collider2D& c, Vector3 origin, Vector3 direction,
                                     float maxDistance) {
    // A ray running along the plane has no single crossing, and dividing by its z would blow up.
    if (std::fabs(direction.z) < kEpsilon) return std::nullopt;
    // From z = -10 to a collider at z = 0 with direction.z = 0.5, t is 20. A negative t means the
    // plane lies behind the origin.
    const float t = (c.transform()->position().z - origin.z) / direction.z;
    if (t < 0 || t > maxDistance) return std::nullopt;
    return t;
}

// Flat colliders face whoever looks at them.
Vector3 FacingNormal(Vector3 direction) {
    return {0, 0, direction.z > 0 ? -1.0f : 1.0f};
}

}  // namespace

void Collider::OnEnable() {
    Physics::Register(this);
}
void Collider::OnDisable() {
    Physics::Unregister(this);
}

std::optional<RaycastHit> Collider::MakeHit(Vector3 point, Vector3 normal, float distance) const {
    // The query is const, but the hit hands out a mutable collider, hence the cast.
    return RaycastHit{point, normal, distance, const_cast<Collider*>(this), gameObject()};
}

std::optional<RaycastHit> BoxCollider::IntersectRay(Vector3 origin, Vector3 direction,
                                                    float maxDistance) const {
    // Slabs in the box's own space: the mapping is affine, so t stays a world distance.
    const Matrix4 world = transform()->WorldMatrix();
    const Matrix4 inv = world.Inverse();
    const Vector3 o = inv.MultiplyPoint(origin);
    // Not normalized on purpose: its changed length is what keeps t in world units. For a unit box
    // scaled by 2 and a ray from x = -5 along +x, the local origin is -2.5 and d is 0.5, so the
    // face at -0.5 gives t = 4, the true distance to the world face at -1.
    const Vector3 d = inv.MultiplyVector(direction);
    const float lo[3] = {center.x - size.x / 2, center.y - size.y / 2, center.z - size.z / 2};
    const float hi[3] = {center.x + size.x / 2, center.y + size.y / 2, center.z + size.z / 2};
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    // [tNear, tFar] is the stretch of the ray inside the slabs seen so far; each axis can only
    // shrink it.
    float tNear = -Physics::kInfinity, tFar = Physics::kInfinity;
    int nearAxis = -1;
    for (int a = 0; a < 3; ++a) {
        // Parallel to this pair of faces: outside them the ray can never enter, between them this
        // axis sets no limit.
        if (std::fabs(ds[a]) < kEpsilon) {
            if (os[a] < lo[a] || os[a] > hi[a]) return std::nullopt;
            continue;
        }
        float t1 = (lo[a] - os[a]) / ds[a], t2 = (hi[a] - os[a]) / ds[a];
        if (t1 > t2) std::swap(t1, t2);
        // The slab entered last is the face the ray hits, so its axis is kept for the normal.
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = a;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    // A ray that starts inside the box does not hit it.
    if (nearAxis < 0 || tNear < 0 || tNear > maxDistance) return std::nullopt;
    float n[3] = {0, 0, 0};
    // The face hit looks against the ray's travel on that axis.
    n[nearAxis] = ds[nearAxis] > 0 ? -1.0f : 1.0f;
    // Normals go through the inverse transpose so that scaled boxes keep perpendicular faces.
    Vector3 normal{inv.m[0][0] * n[0] + inv.m[1][0] * n[1] + inv.m[2][0] * n[2],
                   inv.m[0][1] * n[0] + inv.m[1][1] * n[1] + inv.m[2][1] * n[2],
                   inv.m[0][2] * n[0] + inv.m[1][2] * n[1] + inv.m[2][2] * n[2]};
    return MakeHit(origin + direction * tNear, normal.Normalized(), tNear);
}

// Finds the nearest box point in local space, where clamping each axis is enough, then measures in
// world space, where the radius is given. Touching counts as overlap. Size must not be negative,
// since std::clamp needs its low bound first.
bool BoxCollider::OverlapsSphere(Vector3 c, float r) const {
    const Matrix4 world = transform()->WorldMatrix();
    const Vector3 local = world.Inverse().MultiplyPoint(c);
    const Vector3 half = size / 2;
    const Vector3 closest{std::clamp(local.x, center.x - half.x, center.x + half.x),
                          std::clamp(local.y, center.y - half.y, center.y + half.y),
                          std::clamp(local.z, center.z - half.z, center.z + half.z)};
    return Vector3::Distance(world.MultiplyPoint(closest), c) <= r;
}

Vector3 SphereCollider::WorldCenter() const {
    return transform()->TransformPoint(center);
}

float SphereCollider::WorldRadius() const {
    const Vector3 s = transform()->lossyScale();
    // With radius 0.5 and scale (1, 2, 3) the result is 1.5; the sphere never becomes an
    // ellipsoid.
    return radius * std::max({s.x, s.y, s.z});
}

std::optional<RaycastHit> SphereCollider::IntersectRay(Vector3 origin, Vector3 direction,
                                                       float maxDistance) const {
    const Vector3 c = WorldCenter();
    const float r = WorldRadius();
    const Vector3 oc = origin - c;
    // Solves t² + 2bt + cc = 0, which has no leading factor because the direction has unit length.
    // From z = -5 along +z at a unit sphere on the origin: b = -5, cc = 24, disc = 1, t = 5 - 1 =
    // 4.
    const float b = Vector3::Dot(oc, direction);
    const float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc < 0) return std::nullopt;  // starts inside
    const float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    // The smaller root is the entry point. With the origin outside, a negative value means the
    // sphere is behind.
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return std::nullopt;
    const Vector3 p = origin + direction * t;
    return MakeHit(p, (p - c).Normalized(), t);
}

bool SphereCollider::OverlapsSphere(Vector3 c, float r) const {
    return Vector3::Distance(WorldCenter(), c) <= WorldRadius() + r;
}

void Collider2D::OnEnable() {
    Collider::OnEnable();
    // The base call above keeps the collider visible to queries even when there is no body, or the
    // body is not in the world yet.
    if (auto* body = GetComponent<Rigidbody2D>(); body && body->IsInWorld()) body->Attach(this);
}

void Collider2D::OnDisable() {
    Collider::OnDisable();
    if (auto* body = GetComponent<Rigidbody2D>()) body->Detach(this);
}

Vector2 CircleCollider2D::WorldCenter() const {
    return transform()->TransformPoint(offset).xy();
}

float CircleCollider2D::WorldRadius() const {
    const Vector3 s = transform()->lossyScale();
    // Scale z is left out, as the disc has no depth.
    return radius * std::max(s.x, s.y);
}

std::optional<RaycastHit> CircleCollider2D::IntersectRay(Vector3 origin, Vector3 direction,
                                                         float maxDistance) const {
    const std::optional<float> t = DistanceToPlane(*this, origin, direction, maxDistance);
    if (!t) return std::nullopt;
    const Vector3 p = origin + direction * *t;
    // Compares x and y alone, since the point already lies at the collider's depth.
    if (Vector2::Distance(p.xy(), WorldCenter()) > WorldRadius()) return std::nullopt;
    return MakeHit(p, FacingNormal(direction), *t);
}

bool CircleCollider2D::OverlapsCircle(Vector2 point, float r) const {
    return Vector2::Distance(WorldCenter(), point) <= WorldRadius() + r;
}

// Holds no position, so moving the object leaves the key unchanged while rescaling alters it.
// Offset (1, 0), radius 0.5 and scale 2 give {2, 0, 1, 0}; the last slot is filler.
std::array<float, 4> CircleCollider2D::ShapeKey() const {
    const Vector3 s = transform()->lossyScale();
    return {offset.x * s.x, offset.y * s.y, WorldRadius(), 0};
}

Rect BoxCollider2D::WorldRect() const {
    const Vector3 s = transform()->lossyScale();
    const Vector2 c = transform()->TransformPoint(offset).xy();
    // Absolute values keep a mirrored object's rectangle valid: width 2 at scale -3 gives 6.
    // Rotation can move the centre through TransformPoint but does not change width or height.
    const float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

std::optional<RaycastHit> BoxCollider2D::IntersectRay(Vector3 origin, Vector3 direction,
                                                      float maxDistance) const {
    if (fence) return std::nullopt;
    const std::optional<float> t = DistanceToPlane(*this, origin, direction, maxDistance);
    if (!t) return std::nullopt;
    const Vector3 p = origin + direction * *t;
    if (!WorldRect().Contains(p.xy())) return std::nullopt;
    return MakeHit(p, FacingNormal(direction), *t);
}

bool BoxCollider2D::OverlapsCircle(Vector2 point, float r) const {
    if (fence) return false;
    const Rect rect = WorldRect();
    // A point inside the rectangle clamps to itself, so its distance is 0 and it overlaps.
    const Vector2 closest{std::clamp(point.x, rect.x, rect.x + rect.width),
                          std::clamp(point.y, rect.y, rect.y + rect.height)};
    return Vector2::Distance(closest, point) <= r;
}

std::array<float, 4> BoxCollider2D::ShapeKey() const {
    const Vector3 s = transform()->lossyScale();
    // The offset keeps its sign, so mirroring moves the shape to the other side, while the size
    // stays positive.
    return {offset.x * s.x, offset.y * s.y, std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
}

}  // namespace Engine
