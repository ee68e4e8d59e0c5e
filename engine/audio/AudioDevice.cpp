/*
 * Lets backends reach a clip's cached device copy, and registers the removal of the installed
 * device with TestReset.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/TestReset.h"

namespace Engine {

std::shared_ptr<const void>& AudioDevice::DeviceCopy(const AudioClip& clip) {
    return clip.deviceCopy_;
}

namespace {
const TestReset testReset{"Engine::AudioDevice", [] { AudioDevice::Install(nullptr); }};
}  // namespace

}  // namespace Engine
