#pragma once
// Haptic feedback of the device. A desktop has none: the pulses are only recorded, so tests and
// automation can see what the game asked for.
#include <vector>

namespace Engine {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

class Haptics {
public:
    static void Play(HapticKind kind);
    static const std::vector<HapticKind>& Recorded();
    static void ClearRecorded();
};

}  // namespace Engine
