#include "src/room/VfxConfig.h"

#include "engine/anim/ParticleSystem.h"

namespace Tavorin {

namespace {
// An effect that already plays goes on as it is.
void Run(const std::vector<Engine::ParticleSystem*>& effects, bool play) {
    for (Engine::ParticleSystem* effect : effects) {
        if (!effect) continue;
        if (!play)
            effect->Stop();
        else if (!effect->IsPlaying())
            effect->Play();
    }
}
}  // namespace

void VfxConfig::OnChangeTime(EnvironmentType type, float) {
    const bool isNight = type == EnvironmentType::Night;
    Run(day, !isNight);
    Run(night, isNight);
}

}  // namespace Tavorin
