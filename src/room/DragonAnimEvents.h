#pragma once
// A dragon's fire: its animation's events start and stop the `fire` particle effect.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class ParticleSystem;
class SkeletalAnimation;
}  // namespace Engine

namespace Tavorin::Entities {

class DragonAnimEvents : public Engine::Component {
public:
    static constexpr const char* kFireStart = "fire_start";
    static constexpr const char* kFireStop = "fire_stop";

    Engine::ParticleSystem* fire = nullptr;  // set with the scene

    void PlayEffect();
    void StopEffect();

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SkeletalAnimation> animation_;
    int listener_ = 0;
};

}  // namespace Tavorin::Entities
