#pragma once
// A body of the 2D world. It takes the flat colliders (Collider2D) of its own object as its
// shapes while it is enabled; the transform follows the body after each step, and a transform
// moved by the game (or a collider resized) is carried into the world before the next one.
// Positions are world x/y; the body turns about z.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Collider2D;

class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    BodyType bodyType() const { return bodyType_; }
    void SetBodyType(BodyType type);
    // Kinematic: moved only by velocity and MovePosition, pushes dynamic bodies, is never pushed.
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    // Units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Velocity lost per second, as a fraction (Box2D damping).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // World position and rotation (degrees) of the body; the transform's while it is not in the world.
    Vector2 position() const;
    float rotation() const;
    // Reaches `worldPosition` in the next step: a kinematic body travels there (touching what is
    // in the way), any other body is placed there.
    void MovePosition(Vector2 worldPosition);

    bool IsInWorld() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    struct Shape {
        Collider2D* collider;
        std::vector<b2Fixture*> fixtures;
        std::array<float, 4> signature;  // the collider's ShapeKey the fixtures were built from
    };

    void Attach(Collider2D* collider);
    void Detach(Collider2D* collider);
    void BuildShape(Shape& shape);
    void DestroyShape(Shape& shape);
    // Before a step: moved transforms, resized colliders and pending moves go into the world.
    void PushToWorld();
    // After a step: the transform follows the body.
    void PullFromWorld();

    BodyType bodyType_ = BodyType::Dynamic;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    Vector2 velocity_;  // kept while the body is not in the world
    float angularVelocity_ = 0;

    b2Body* body_ = nullptr;
    std::vector<Shape> shapes_;
    Vector3 pose_;  // x, y, degrees the transform had when last synchronised
    bool hasMove_ = false;
    bool moving_ = false;  // a kinematic move is under way in this step
    Vector2 moveTarget_;
};

}  // namespace Engine
