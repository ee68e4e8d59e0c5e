#pragma once
// Plays one clip at a time on its own output voice, so each source has its own volume. The position in
// the clip follows the frame clock, so IsPlaying behaves the same with or without an output device.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioDevice;

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    // Read when playing starts.
    bool loop = false;
    // Play when the object starts and each time it is enabled again.
    bool playOnAwake = false;

    float volume() const { return volume_; }
    // Clamped to 0..1; takes effect at once, also while playing.
    void SetVolume(float value);
    bool mute() const { return mute_; }
    void SetMute(bool value);

    // From the start of the clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // False once a clip that does not loop has reached its end; true while paused.
    bool IsPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return time_; }

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The device voice of this source, opened on first play; -1 without a device.
    int Voice();
    // The device holding this source's voice; null when there is none or that device is gone.
    AudioDevice* VoiceDevice() const;
    float DeviceVolume() const { return mute_ ? 0.0f : volume_; }

    float volume_ = 1;
    bool mute_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool started_ = false;
    float time_ = 0;
    int voice_ = -1;
    uint32_t voiceGeneration_ = 0;
};

}  // namespace Engine
