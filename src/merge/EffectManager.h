#pragma once
// The merge stage's effects: a fixed pool of cloud puffs for the merges and the confetti of the
// final merge. Fire and forget: nothing waits for them.
#include <vector>

#include "src/core/Node.h"
#include "src/merge/ParticleEffect.h"

namespace Tavorin::Managers {

class EffectManager : public Node {
public:
    // Set with the scene.
    std::vector<ParticleEffect*> clouds;
    ParticleEffect* confetti = nullptr;

    // The first cloud that is not showing; the first cloud when all are (it is then reused).
    // Null (logged) for an empty pool.
    ParticleEffect* GetCloud();
    void PlayConfetti();
};

}  // namespace Tavorin::Managers
