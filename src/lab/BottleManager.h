#pragma once
// Links the four trait bottles to the main bottle and owns the stream that pours from the bottle
// being held into the main bottle.
#include <vector>

#include "src/core/Node.h"

namespace Engine {
class ParticleSystem;
}
namespace Tavorin::Entities {
class Bottle;
class MainBottle;
}  // namespace Tavorin::Entities

namespace Tavorin::Managers {

class BottleManager : public Node {
public:
    // Indexed by BottleType value: Happy, Mind, Strength, Lovely.
    std::vector<Entities::Bottle*> bottles;
    Engine::ParticleSystem* streamParticle;
    Entities::MainBottle* mainBottle;

    BottleManager(std::vector<Entities::Bottle*> bottles, Engine::ParticleSystem* streamParticle,
                  Entities::MainBottle* mainBottle);

    void Awake() override;

    void PlayParticle(Engine::Color color);
    void StopParticle();
};

}  // namespace Tavorin::Managers
