#include "engine/services/ServicesDriver.h"

#include "engine/core/Time.h"
#include "engine/services/AdNetwork.h"

namespace Engine {

// Unscaled: a slowed or paused game must not stretch an ad.
void ServicesDriver::Update() {
    AdNetwork::Get().Update(Time::unscaledDeltaTime);
}

}  // namespace Engine
