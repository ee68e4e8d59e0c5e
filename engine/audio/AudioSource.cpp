/*
 * Runs a source's play state on the frame clock and mirrors it to a device voice when there is
 * one. The state changes first; the voice is then told only if VoiceDevice finds that it belongs
 * to the installed device. Play is the one place that opens a voice, OnDisable stops it and
 * OnDestroy closes it.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Engine {

int AudioSource::Voice() {
    AudioDevice* device = AudioDevice::Current();
    if (!device) {
        static bool told = false;
        if (!told) Log::Info("audio: no output device, sounds are silent");
        told = true;
        return -1;
    }
    // A voice number means nothing to a later device, so a changed generation opens a new one. A
    // failed open leaves -1, and the next Play tries again.
    if (voice_ < 0 || voiceGeneration_ != AudioDevice::Generation()) {
        voice_ = device->OpenVoice();
        voiceGeneration_ = AudioDevice::Generation();
    }
    return voice_;
}

AudioDevice* AudioSource::VoiceDevice() const {
    return voice_ >= 0 && voiceGeneration_ == AudioDevice::Generation() ? AudioDevice::Current() : nullptr;
}

void AudioSource::SetVolume(float value) {
    volume_ = Mathf::Clamp01(value);
    if (AudioDevice* device = VoiceDevice(); playing_ && device) device->SetVolume(voice_, DeviceVolume());
}

void AudioSource::SetMute(bool value) {
    mute_ = value;
    // The volume is unchanged; this sends DeviceVolume again with the new mute state.
    SetVolume(volume_);
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("audio source on ", gameObject()->name, ": no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source on ", gameObject()->name, ": cannot play while disabled");
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    int voice = Voice();
    if (voice >= 0) AudioDevice::Current()->Play(voice, *clip, loop, DeviceVolume());
}

void AudioSource::Stop() {
    bool wasPlaying = playing_;
    playing_ = paused_ = false;
    time_ = 0;
    if (AudioDevice* device = VoiceDevice(); wasPlaying && device) device->Stop(voice_);
}

void AudioSource::Pause() {
    // Keeps the rule that a paused source is also playing.
    if (!playing_ || paused_) return;
    paused_ = true;
    if (AudioDevice* device = VoiceDevice()) device->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioDevice* device = VoiceDevice()) device->SetPaused(voice_, false);
}

void AudioSource::Start() {
    started_ = true;
    if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
    // The first enable comes before the fields are set; Start handles it.
    if (started_ && playOnAwake) Play();
}

void AudioSource::Update() {
    if (!playing_ || paused_ || !clip) return;
    time_ += Time::unscaledDeltaTime;
    float length = clip->length();
    if (time_ < length) return;
    if (loop && length > 0) {
        // Keeps the overshoot: a 2 s loop at 2.05 s goes on from 0.05 s. An empty clip takes the
        // other branch, as there is no remainder by 0.
        time_ = std::fmod(time_, length);
    } else {
        // The device finishes the clip on its own.
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // After a device change the old number could name another source's voice, so it is dropped
    // without a close.
    if (AudioDevice* device = VoiceDevice()) device->CloseVoice(voice_);
    voice_ = -1;
}

}  // namespace Engine
