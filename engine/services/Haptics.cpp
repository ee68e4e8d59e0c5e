#include "engine/services/Haptics.h"

namespace Engine {
namespace {
std::vector<HapticKind>& Pulses() {
    static std::vector<HapticKind> pulses;
    return pulses;
}
}  // namespace

void Haptics::Play(HapticKind kind) {
    Pulses().push_back(kind);
}
const std::vector<HapticKind>& Haptics::Recorded() {
    return Pulses();
}
void Haptics::ClearRecorded() {
    Pulses().clear();
}

}  // namespace Engine
