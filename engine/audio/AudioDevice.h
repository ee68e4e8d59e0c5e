#pragma once
// The sound output seen by audio sources. A backend (the mixer of the platform layer) installs itself;
// without one, sources keep time on their own and nothing is heard.
#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // A voice is one output channel with its own volume, owned by one audio source. -1 when none is left.
    virtual int OpenVoice() = 0;
    virtual void CloseVoice(int voice) = 0;
    // Starts `clip` from its beginning on the voice, replacing whatever it played.
    virtual void Play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    // 0..1.
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;

    // Null when there is no output.
    static AudioDevice* Current() { return current_.get(); }
    // Replaces the device (null removes it). Voices of the previous device are forgotten.
    static void Install(std::unique_ptr<AudioDevice> device) {
        current_ = std::move(device);
        ++generation_;
    }
    // Changes with every Install, so a source can tell that its voice belongs to a device now gone.
    static uint32_t Generation() { return generation_; }

protected:
    // Where a backend keeps its converted copy of a clip.
    static std::shared_ptr<const void>& DeviceCopy(const AudioClip& clip);

private:
    static inline std::unique_ptr<AudioDevice> current_;
    static inline uint32_t generation_ = 1;
};

}  // namespace Engine
