#pragma once
// A small ballistic body for world objects that pop and fall (coin drops): gravity, impulses and
// a bouncing stop on a flat ground plane. Not part of the 2D world.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Rigidbody : public Component {
public:
    Vector3 velocity;
    float mass = 1;
    float gravity = 9.81f;
    float groundHeight = 0;
    float bounciness = 0.35f;
    // Share of the sideways speed kept at each bounce.
    float friction = 0.6f;
    bool isKinematic = false;

    void AddImpulse(Vector3 impulse) { velocity = velocity + impulse * (1 / mass); }
    void Update() override;
};

}  // namespace Engine
