#pragma once
// Haptic pulses of the device, given only while vibration is on.
#include "src/settings/SoundTypes.h"

namespace Tavorin::Managers {

class HapticsManager {
public:
    HapticsManager() = delete;

    using HapticTypes = Tavorin::HapticTypes;

    // The same kind goes to the device: no plain vibration in its place, no controller rumble.
    // None and values outside the list give nothing.
    static void Haptic(HapticTypes type);
};

}  // namespace Tavorin::Managers
