/*
 * Restarts a reusable particle effect and puts it away once no system on it is alive.
 */
#include "src/merge/ParticleEffect.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace Tavorin {

std::vector<Engine::ParticleSystem*> ParticleEffect::Systems() const {
    std::vector<Engine::ParticleSystem*> systems;
    gameObject()->GetComponentsInChildren(systems, true);
    return systems;
}

void ParticleEffect::Play() {
    // The object has to be active first, since its own Update is what later hides it.
    Activate();
    for (Engine::ParticleSystem* system : Systems()) {
        system->Clear();  // a reused effect starts over where it is now
        system->Play();
    }
}

bool ParticleEffect::IsPlaying() const {
    const auto systems = Systems();
    // With no systems at all this is false, so such an effect hides on its next Update.
    return std::any_of(systems.begin(), systems.end(),
                       [](const Engine::ParticleSystem* s) { return s->IsAlive(); });
}

void ParticleEffect::Update() {
    if (!IsPlaying()) Deactivate();
}

}  // namespace Tavorin
