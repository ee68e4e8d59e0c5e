/*
 * Appends each requested pulse to one process-wide list, built on first use so that it exists
 * whenever it is needed; the registered test reset empties it.
 */
#include "engine/services/Haptics.h"

#include "engine/core/TestReset.h"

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

namespace {
const TestReset testReset{"Engine::Haptics", &Haptics::ClearRecorded};
}  // namespace

}  // namespace Engine
