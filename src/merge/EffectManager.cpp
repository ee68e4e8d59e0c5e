/*
 * Lends out cloud effects, taking an inactive object as a free one, and starts the confetti when
 * there is one.
 */
#include "src/merge/EffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tavorin::Managers {

ParticleEffect* EffectManager::GetCloud() {
    if (clouds.empty()) {
        Engine::Log::Error("EffectManager: the cloud pool is empty");
        return nullptr;
    }
    for (ParticleEffect* cloud : clouds)
        if (!cloud->gameObject()->activeSelf()) return cloud;
    // The cloud lent here may still be playing.
    return clouds.front();
}

void EffectManager::PlayConfetti() {
    if (confetti) confetti->Play();
}

}  // namespace Tavorin::Managers
