#pragma once
// Two sets of particle effects, one playing by day and one by night (fireflies).
#include <vector>

#include "src/room/Config.h"

namespace Engine {
class ParticleSystem;
}

namespace Tavorin {

class VfxConfig : public Config {
public:
    // Set with the scene.
    std::vector<Engine::ParticleSystem*> day;
    std::vector<Engine::ParticleSystem*> night;

    void OnChangeTime(EnvironmentType type, float time) override;
};

}  // namespace Tavorin
