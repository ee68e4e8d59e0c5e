/*
 * Moves an object each frame by updating its velocity, then its position from the new velocity,
 * and bounces or rests it at groundHeight.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

void Rigidbody::Update() {
    if (isKinematic) return;
    const float dt = static_cast<float>(Time::deltaTime);
    velocity.y -= gravity * dt;
    Vector3 p = transform()->position() + velocity * dt;
    if (p.y < groundHeight) {
        p.y = groundHeight;
        // With bounciness 0.35, landing at speed 1 rebounds at 0.35, while landing at 0.8 gives
        // 0.28 and ends the motion, sideways speed included.
        velocity = {velocity.x * friction, std::fabs(velocity.y) * bounciness, velocity.z * friction};
        // Too slow to bounce again: it lies still.
        if (velocity.y < 0.3f) velocity = {};
    }
    transform()->SetPosition(p);
}

}  // namespace Engine
