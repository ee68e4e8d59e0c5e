#pragma once
// A sound held in memory: interleaved PCM samples at 44.1 kHz, mono or stereo.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    // Samples are interleaved floats in -1..1; `channels` is 1 or 2 (anything else is read as mono).
    AudioClip(std::string name, int channels, std::vector<float> samples);
    static AudioClip FromInt16(std::string name, int channels, std::span<const int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return kSampleRate; }
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    // Seconds.
    float length() const { return static_cast<float>(frames()) / kSampleRate; }
    const std::vector<float>& samples() const { return samples_; }
    // Clamped to the 16-bit range.
    std::vector<int16_t> ToInt16() const;

private:
    friend class AudioDevice;
    std::string name_;
    int channels_;
    std::vector<float> samples_;
    // The output device's converted copy, made on first play and dropped with the clip.
    mutable std::shared_ptr<const void> deviceCopy_;
};

}  // namespace Engine
