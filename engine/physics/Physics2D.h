#pragma once
// The 2D rigid-body world: bodies (Rigidbody2D) with the flat colliders of their object
// (CircleCollider2D, BoxCollider2D) move in the x/y plane. The scene steps it in its physics
// phase in fixed steps of kTimeStep. Contact callbacks reach the ICollision2DHandler components
// on both objects after each step, never inside it, so a handler may move, hide or destroy
// bodies freely.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody2D;

// The other side of a contact.
struct Collision2D {
    Ref<GameObject> gameObject;
    Ref<Collider> collider;
    Ref<Rigidbody2D> rigidbody;
};

// Implemented by components on an object that holds a Rigidbody2D.
class ICollision2DHandler {
public:
    virtual ~ICollision2DHandler() = default;
    // The step in which the two colliders started touching.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    // Every later step while they still touch.
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    // The step in which they stopped touching (not sent when a body leaves the world).
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

class Physics2D {
public:
    Physics2D() = delete;

    static constexpr float kTimeStep = 1.0f / 60.0f;
    // A long frame is not caught up beyond this many steps, so a stall never snowballs.
    static constexpr int kMaxStepsPerFrame = 4;
    static constexpr Vector2 kDefaultGravity{0, -9.81f};

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    // Runs the whole fixed steps that `seconds` of game time (and what earlier calls left over)
    // cover. The scene's physics phase calls it with the frame's deltaTime.
    static void Simulate(float seconds);
    // One fixed step, then its contact callbacks.
    static void Step();

    // Bodies currently in the world.
    static int BodyCount();

    static void ResetForTests();

private:
    friend class Rigidbody2D;
    static void AddBody(Rigidbody2D* body);
    static void RemoveBody(Rigidbody2D* body);
};

}  // namespace Engine
