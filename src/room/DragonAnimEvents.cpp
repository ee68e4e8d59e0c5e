/*
 * Listens to the skeletal animation on the same object and starts or stops the fire effect when an
 * event's name matches.
 */
#include "src/room/DragonAnimEvents.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletalAnimation.h"

namespace Tavorin::Entities {

void DragonAnimEvents::PlayEffect() {
    if (fire) fire->Play();
}

void DragonAnimEvents::StopEffect() {
    if (fire) fire->Stop();
}

void DragonAnimEvents::Start() {
    auto* animation = GetComponent<Engine::SkeletalAnimation>();
    // Without an animation listener_ stays 0, and OnDestroy has nothing to remove.
    if (!animation) return;
    animation_ = animation;
    listener_ = animation->AddEventListener([this](Engine::TrackEntry&, const std::string& name) {
        if (name == kFireStart) PlayEffect();
        if (name == kFireStop) StopEffect();
    });
}

void DragonAnimEvents::OnDestroy() {
    // The animation may be destroyed first, hence the reference check.
    if (Engine::SkeletalAnimation* animation = animation_.Get(); animation && listener_)
        animation->RemoveEventListener(listener_);
}

}  // namespace Tavorin::Entities
