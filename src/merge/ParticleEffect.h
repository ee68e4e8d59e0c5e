#pragma once
// A pooled one-shot effect: Play shows it and restarts every particle system on it and below it;
// it hides itself once they have all played out, which frees it for the pool again.
#include <vector>

#include "src/core/Node.h"

namespace Engine {
class ParticleSystem;
}

namespace Tavorin {

class ParticleEffect : public Node {
public:
    void Play();
    bool IsPlaying() const;

    void Update() override;

private:
    std::vector<Engine::ParticleSystem*> Systems() const;
};

}  // namespace Tavorin
