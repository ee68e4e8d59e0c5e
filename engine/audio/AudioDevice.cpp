#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"

namespace Engine {

std::shared_ptr<const void>& AudioDevice::DeviceCopy(const AudioClip& clip) {
    return clip.deviceCopy_;
}

}  // namespace Engine
