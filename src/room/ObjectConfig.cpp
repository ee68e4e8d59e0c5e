/*
 * Shows either the day or the night set of objects, at once for a time of zero or less, otherwise
 * after that delay.
 */
#include "src/room/ObjectConfig.h"

#include "engine/core/GameObject.h"

namespace Tavorin {

void ObjectConfig::Apply(EnvironmentType type) {
    const bool night = type == EnvironmentType::Night;
    for (Engine::GameObject* o : dayObj)
        if (o) o->SetActive(!night);
    for (Engine::GameObject* o : nightObj)
        if (o) o->SetActive(night);
}

void ObjectConfig::OnChangeTime(EnvironmentType type, float time) {
    // Drops a swap still waiting; otherwise a quick return to day would be undone when the older
    // night swap fired.
    StopTween(kSwap, false);
    if (time <= 0) {
        Apply(type);
        return;
    }
    Sequence({Delay(time), Name(kSwap), Complete([this, type] { Apply(type); })});
}

}  // namespace Tavorin
