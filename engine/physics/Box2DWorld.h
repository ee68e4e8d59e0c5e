#pragma once
// The one Box2D world behind Physics2D and Rigidbody2D (engine/physics only).
#include <box2d/box2d.h>

namespace Engine::Box2DWorld {

b2World& Get();

}  // namespace Engine::Box2DWorld
