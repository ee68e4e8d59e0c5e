/*
 * Gives the bottles and the main bottle a pointer to itself on waking, through which they reach
 * the one shared stream.
 */
#include "src/lab/BottleManager.h"

#include "engine/anim/ParticleSystem.h"
#include "src/lab/Bottle.h"
#include "src/lab/MainBottle.h"

namespace Tavorin::Managers {

BottleManager::BottleManager(std::vector<Entities::Bottle*> bottles, Engine::ParticleSystem* streamParticle,
                             Entities::MainBottle* mainBottle)
    : bottles(std::move(bottles)), streamParticle(streamParticle), mainBottle(mainBottle) {}

void BottleManager::Awake() {
    // Entries of the list must not be null; the main bottle may be.
    for (Entities::Bottle* bottle : bottles) bottle->bottleManager = this;
    if (mainBottle) mainBottle->bottleManager = this;
}

void BottleManager::PlayParticle(Engine::Color color) {
    if (!streamParticle) return;
    // The colour is set before Play, so the stream starts in it.
    streamParticle->startColor = color;
    streamParticle->Play();
}

void BottleManager::StopParticle() {
    if (streamParticle) streamParticle->Stop();
}

}  // namespace Tavorin::Managers
