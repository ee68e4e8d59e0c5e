/*
 * Ties a component to a Box2D body that exists only between OnEnable and OnDisable. Property
 * setters store their value and also hand it to a live body, so a body created later starts with
 * the same settings. Around each step Physics2D calls PushToWorld, which carries changes made by
 * the game into the world, and PullFromWorld, which writes the result to the transform. Both
 * compare against pose_, the last agreed pose, to tell whether anything moved. Angles are degrees
 * here and radians inside Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DWorld.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics2D.h"

namespace Engine {
namespace {

// Transform changes below this are read-back rounding, not a move by the game.
constexpr float kPoseTolerance = 1e-4f;
// Box2D refuses degenerate shapes.
constexpr float kMinExtent = 1e-3f;

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

b2BodyType ToB2(Rigidbody2D::BodyType type) {
    switch (type) {
        case Rigidbody2D::BodyType::Kinematic:
            return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static:
            return b2_staticBody;
        case Rigidbody2D::BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The z of the result is the turn in degrees, not the depth.
Vector3 PoseOf(const Transform* t) {
    const Vector3 p = t->position();
    return {p.x, p.y, t->eulerAngles().z};
}

// The turn is compared by its shortest difference, so 370 and 10 degrees count as the same pose.
bool SamePose(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) <= kPoseTolerance && std::fabs(a.y - b.y) <= kPoseTolerance &&
           std::fabs(Mathf::DeltaAngle(a.z, b.z)) <= kPoseTolerance;
}

}  // namespace

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType_ = type;
    if (body_) body_->SetType(ToB2(type));
}

Vector2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

Vector2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform()->position().xy();
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRad2Deg : transform()->eulerAngles().z;
}

void Rigidbody2D::MovePosition(Vector2 worldPosition) {
    // Outside the world there is no step to wait for, so the transform moves at once and keeps its
    // depth.
    if (!body_) {
        const Vector3 p = transform()->position();
        transform()->SetPosition({worldPosition.x, worldPosition.y, p.z});
        return;
    }
    // Only noted until the next PushToWorld; of several calls before a step, the last one counts.
    hasMove_ = true;
    moveTarget_ = worldPosition;
}

void Rigidbody2D::OnEnable() {
    // Recorded first, so the first PushToWorld does not mistake the starting pose for a move.
    pose_ = PoseOf(transform());
    b2BodyDef def;
    def.type = ToB2(bodyType_);
    def.position = {pose_.x, pose_.y};
    def.angle = pose_.z * kDeg2Rad;
    def.linearVelocity = ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = Box2DWorld::Get().CreateBody(&def);
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>())
        if (c->isActiveAndEnabled()) Attach(c);
    Physics2D::AddBody(this);
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    // Read before the body is destroyed: velocity(), angularVelocity() and the next OnEnable rely
    // on these copies.
    velocity_ = FromB2(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity() * kRad2Deg;
    Box2DWorld::Get().DestroyBody(body_);  // its fixtures go with it
    body_ = nullptr;
    // The fixture pointers died with the body, so the shapes are dropped without DestroyShape.
    shapes_.clear();
    hasMove_ = moving_ = false;
    Physics2D::RemoveBody(this);
}

void Rigidbody2D::Attach(Collider2D* collider) {
    if (!body_) return;
    // Activating the object enables the body and its colliders one after the other: attach once.
    if (std::any_of(shapes_.begin(), shapes_.end(), [&](const Shape& s) { return s.collider == collider; }))
        return;
    shapes_.push_back({collider, {}, {}});
    BuildShape(shapes_.back());
}

// Needs no check of body_: shapes_ has entries only while the body exists, so after OnDisable the
// search finds nothing and returns.
void Rigidbody2D::Detach(Collider2D* collider) {
    auto it =
        std::find_if(shapes_.begin(), shapes_.end(), [&](const Shape& s) { return s.collider == collider; });
    if (it == shapes_.end()) return;
    DestroyShape(*it);
    shapes_.erase(it);
}

// Reads the key as centre x and y, followed by the radius of a circle or the full width and height
// of a box. The key is stored as the signature, which PushToWorld later compares to notice a
// resize. A collider of another type gets no fixtures.
void Rigidbody2D::BuildShape(Shape& shape) {
    const std::array<float, 4> key = shape.collider->ShapeKey();
    shape.signature = key;
    b2FixtureDef def;
    def.density = shape.collider->density;
    def.friction = shape.collider->friction;
    def.restitution = shape.collider->bounciness;
    def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Collider*>(shape.collider));
    auto add = [&](const b2Shape& s) {
        // CreateFixture clones the shape, so a local one can be passed and then reused for the
        // next wall.
        def.shape = &s;
        shape.fixtures.push_back(body_->CreateFixture(&def));
    };
    if (dynamic_cast<CircleCollider2D*>(shape.collider)) {
        b2CircleShape circle;
        circle.m_p = {key[0], key[1]};
        circle.m_radius = std::max(key[2], kMinExtent);
        add(circle);
        return;
    }
    const auto* box = dynamic_cast<BoxCollider2D*>(shape.collider);
    if (!box) return;
    const b2Vec2 c{key[0], key[1]};
    const float hw = std::max(key[2], kMinExtent) / 2, hh = std::max(key[3], kMinExtent) / 2;
    b2PolygonShape polygon;
    if (!box->fence) {
        polygon.SetAsBox(hw, hh, c, 0);
        add(polygon);
        return;
    }
    // Four walls stand around the box, with their inner faces on its edges. For a 4 x 2 box and
    // thickness 0.5, hw is 2, hh is 1 and t is 0.25: the left wall is centred 2.25 left of the
    // middle and spans 2 to 2.5. The side walls reach 1.5 up and down, past the top and bottom
    // walls, which closes the corners.
    const float t = std::max(box->fenceThickness, kMinExtent) / 2;
    polygon.SetAsBox(t, hh + 2 * t, {c.x - hw - t, c.y}, 0);
    add(polygon);
    polygon.SetAsBox(t, hh + 2 * t, {c.x + hw + t, c.y}, 0);
    add(polygon);
    polygon.SetAsBox(hw, t, {c.x, c.y - hh - t}, 0);
    add(polygon);
    polygon.SetAsBox(hw, t, {c.x, c.y + hh + t}, 0);
    add(polygon);
}

void Rigidbody2D::DestroyShape(Shape& shape) {
    for (b2Fixture* f : shape.fixtures) body_->DestroyFixture(f);
    shape.fixtures.clear();
}

void Rigidbody2D::PushToWorld() {
    for (Shape& s : shapes_) {
        // Fixtures are rebuilt only on a real change, because destroying them also ends their
        // contacts.
        if (s.collider->ShapeKey() == s.signature) continue;
        DestroyShape(s);
        BuildShape(s);
    }
    const Vector3 pose = PoseOf(transform());
    if (!SamePose(pose, pose_)) {
        body_->SetTransform({pose.x, pose.y}, pose.z * kDeg2Rad);
        // SetTransform does not wake a sleeping body, which would otherwise hang at its new place.
        body_->SetAwake(true);
        pose_ = pose;
    }
    if (!hasMove_) return;
    hasMove_ = false;
    if (bodyType_ == BodyType::Kinematic) {
        // The speed that covers the distance in exactly one step: a target 0.5 units away gives
        // 0.5 / (1/60) = 30 units per second. The pose was pushed above, so the distance is
        // measured from where the game last put the body.
        body_->SetLinearVelocity(ToB2((moveTarget_ - FromB2(body_->GetPosition())) / Physics2D::kTimeStep));
        moving_ = true;
    } else {
        // Placed directly, with its angle and velocity unchanged.
        body_->SetTransform(ToB2(moveTarget_), body_->GetAngle());
        body_->SetAwake(true);
    }
}

void Rigidbody2D::PullFromWorld() {
    // The velocity set for a kinematic move was meant for one step only; left in place, it would
    // carry the body past its target.
    if (moving_) {
        body_->SetLinearVelocity({0, 0});
        moving_ = false;
    }
    if (bodyType_ == BodyType::Static) return;
    const b2Vec2 p = body_->GetPosition();
    const float degrees = body_->GetAngle() * kRad2Deg;
    // A body that did not move, such as a sleeping one, leaves the transform untouched.
    if (p.x == pose_.x && p.y == pose_.y && degrees == pose_.z) return;
    const Vector3 world = transform()->position();
    // The world is flat, so the depth comes from the transform.
    transform()->SetPosition({p.x, p.y, world.z});
    if (degrees != pose_.z) {
        Vector3 euler = transform()->eulerAngles();
        euler.z = degrees;
        transform()->SetEulerAngles(euler);
    }
    // Remembers what was just written, so the next PushToWorld does not take it for a move by the
    // game.
    pose_ = {p.x, p.y, degrees};
}

}  // namespace Engine
