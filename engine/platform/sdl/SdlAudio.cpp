/*
 * Plays clips through SDL_mixer, with each voice number doubling as the mixer channel number.
 * Start opens the mixer and installs a MixerDevice, whose destructor closes it again. Play
 * converts a clip to the format the mixer really runs with, caches the result in the slot
 * DeviceCopy gives for that clip, and shares it with the voice. The mixer reads those samples from
 * its own thread, so a channel is halted or given another chunk before its voice lets go of the
 * old one.
 */
#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebAudio.h"
#endif

namespace Engine::SdlAudio {
namespace {

// A clip in the mixer's own format. The chunk points into `pcm`; nothing here belongs to SDL.
struct DeviceClip {
    // The chunk holds a bare pointer into this vector, so it must not be resized once the chunk is
    // filled in.
    std::vector<Uint8> pcm;
    Mix_Chunk chunk{};
    // The device this copy was converted for. Device serials start at 1, so 0 matches none.
    uint64_t deviceSerial = 0;
};

class MixerDevice : public AudioDevice {
public:
    MixerDevice(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), channels_(channels), serial_(++serialCounter_) {
        // An argument of -1 changes nothing and returns the current number of channels.
        allocated_ = Mix_AllocateChannels(-1);
    }
    // The channels stop first, because clearing the voices may free samples the mixer is still
    // reading. Quitting the subsystem pairs with the SDL_InitSubSystem call in Start.
    ~MixerDevice() override {
        Mix_HaltChannel(-1);
        voices_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Hands out the lowest closed slot before adding one, so voice numbers stay small and are
    // reused.
    int OpenVoice() override {
        for (size_t i = 0; i < voices_.size(); ++i)
            if (!voices_[i].open) {
                voices_[i].open = true;
                return static_cast<int>(i);
            }
        voices_.push_back({true, nullptr});
        int needed = static_cast<int>(voices_.size());
        // Grows by doubling: with 8 channels, the ninth voice asks for max(9, 16) = 16.
        if (needed > allocated_) allocated_ = Mix_AllocateChannels(std::max(needed, allocated_ * 2));
        return needed - 1;
    }
    void CloseVoice(int voice) override {
        if (!Valid(voice)) return;
        Mix_HaltChannel(voice);
        voices_[voice] = {};
    }
    void Play(int voice, const AudioClip& clip, bool loop, float volume) override {
        if (!Valid(voice)) return;
        std::shared_ptr<const DeviceClip> copy = Converted(clip);
        if (!copy) return;
        Mix_Volume(voice, ToMixer(volume));
        // The chunk is never written by the mixer; its API just takes it mutable.
        if (Mix_PlayChannel(voice, const_cast<Mix_Chunk*>(&copy->chunk), loop ? -1 : 0) < 0) {
            Log::Warning("audio: cannot play ", clip.name(), ": ", Mix_GetError());
            return;
        }
        // Replaces the old samples only now that the channel has moved on to the new chunk. On the
        // failure path above, the slot keeps what it held.
        voices_[voice].playing = std::move(copy);
    }
    void Stop(int voice) override {
        if (!Valid(voice)) return;
        Mix_HaltChannel(voice);
        voices_[voice].playing.reset();
    }
    void SetPaused(int voice, bool paused) override {
        if (!Valid(voice)) return;
        if (paused)
            Mix_Pause(voice);
        else
            Mix_Resume(voice);
    }
    void SetVolume(int voice, float volume) override {
        if (Valid(voice)) Mix_Volume(voice, ToMixer(volume));
    }
    bool IsPlaying(int voice) const override { return Valid(voice) && Mix_Playing(voice) != 0; }

private:
    struct VoiceSlot {
        bool open = false;
        std::shared_ptr<const DeviceClip> playing;  // kept alive while the mixer reads it
    };

    // Every public call that takes a voice checks it here, so a closed or out-of-range number does
    // nothing, and IsPlaying answers false.
    bool Valid(int voice) const {
        return voice >= 0 && voice < static_cast<int>(voices_.size()) && voices_[voice].open;
    }
    // Maps 0..1 to the mixer's 0..128 with rounding: 0.5 gives 64, and 1.7 is clamped to 128.
    static int ToMixer(float volume) {
        return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }

    // Returns the clip's cached copy if this device made it. After a restart the serial differs,
    // and the clip is converted again, since the new device may run in another format. Null means
    // the conversion failed; nothing is cached then.
    std::shared_ptr<const DeviceClip> Converted(const AudioClip& clip) {
        auto& slot = DeviceCopy(clip);
        if (auto existing = std::static_pointer_cast<const DeviceClip>(slot);
            existing && existing->deviceSerial == serial_)
            return existing;
        auto copy = std::make_shared<DeviceClip>();
        copy->deviceSerial = serial_;
        std::vector<int16_t> s16 = clip.ToInt16();
        SDL_AudioCVT cvt;
        int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()),
                                      clip.frequency(), format_, static_cast<Uint8>(channels_), frequency_);
        if (built < 0) {
            Log::Warning("audio: cannot convert ", clip.name(), ": ", SDL_GetError());
            return nullptr;
        }
        size_t bytes = s16.size() * sizeof(int16_t);
        // SDL converts in place, so the buffer needs room for the largest intermediate size. 1000
        // mono samples take 2000 bytes, and turning them into 16-bit stereo needs 4000.
        copy->pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(copy->pcm.data(), s16.data(), bytes);
        // 1 means a conversion is needed; 0 means the samples already fit and stay as copied.
        if (built == 1) {
            cvt.buf = copy->pcm.data();
            cvt.len = static_cast<int>(bytes);
            if (SDL_ConvertAudio(&cvt) < 0) {
                Log::Warning("audio: cannot convert ", clip.name(), ": ", SDL_GetError());
                return nullptr;
            }
            copy->pcm.resize(static_cast<size_t>(cvt.len_cvt));
        }
        // 0 marks the samples as not owned by the mixer. The pointer is taken after the last
        // resize, which could have moved the data.
        copy->chunk.allocated = 0;
        copy->chunk.abuf = copy->pcm.data();
        copy->chunk.alen = static_cast<Uint32>(copy->pcm.size());
        copy->chunk.volume = MIX_MAX_VOLUME;
        slot = copy;
        return copy;
    }

    int frequency_;
    Uint16 format_;
    int channels_;
    uint64_t serial_;
    int allocated_ = 0;
    std::vector<VoiceSlot> voices_;
    static inline uint64_t serialCounter_ = 0;
};

}  // namespace

bool Start() {
    if (AudioDevice::Current()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio: no output (", SDL_GetError(), "), sounds are silent");
        return false;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("audio: cannot open the mixer (", Mix_GetError(), "), sounds are silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with other values than requested, and clips must be converted to
    // the actual ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    AudioDevice::Install(std::make_unique<MixerDevice>(frequency, format, channels));
#ifdef __EMSCRIPTEN__
    WebAudio::ResumeOnTouch();
#endif
    return true;
}

void Stop() {
    AudioDevice::Install(nullptr);
}

}  // namespace Engine::SdlAudio
