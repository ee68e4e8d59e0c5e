#pragma once
// Tween properties on a transform's world position and local scale.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace MiniGame::Scripts {

inline Engine::TweenProperty<Engine::Vector3> PositionOf(Engine::Transform* t) {
    return {[t] { return t->position(); }, [t](Engine::Vector3 v) { t->SetPosition(v); }};
}

inline Engine::TweenProperty<Engine::Vector3> ScaleOf(Engine::Transform* t) {
    return {[t] { return t->localScale(); }, [t](Engine::Vector3 v) { t->SetLocalScale(v); }};
}

}  // namespace MiniGame::Scripts
