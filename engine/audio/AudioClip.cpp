/*
 * Both ways of making a clip end in the constructor, which settles the channel count and trims the
 * samples to whole frames.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels == 2 ? 2 : 1), samples_(std::move(samples)) {
    // Logs `name_` because the parameter has already been moved from.
    if (channels != 1 && channels != 2)
        Log::Warning("audio clip ", name_, ": ", channels, " channels, read as mono");
    // A stereo clip with an odd sample count has a dangling half frame.
    if (samples_.size() % static_cast<size_t>(channels_) != 0) samples_.pop_back();
}

AudioClip AudioClip::FromInt16(std::string name, int channels, std::span<const int16_t> samples) {
    std::vector<float> f(samples.size());
    // Maps -32768 to exactly -1 and 32767 to just below 1.
    std::transform(samples.begin(), samples.end(), f.begin(), [](int16_t s) { return s / 32768.0f; });
    return AudioClip(std::move(name), channels, std::move(f));
}

std::vector<int16_t> AudioClip::ToInt16() const {
    std::vector<int16_t> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
        // Scales by 32767 so that 1.0 still fits. A round trip is therefore not exact: -32768
        // comes back as -32767.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

}  // namespace Engine
