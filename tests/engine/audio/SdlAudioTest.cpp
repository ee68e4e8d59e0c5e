/*
 * Runs the SDL device first directly through the AudioDevice interface, then through an
 * AudioSource in a scene. SdlAudio::Start installs the device and SdlAudio::Stop removes it, so
 * the pointer from Current() is only good between the two.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/sdl/SdlAudio.h"

using namespace Engine;

// The mixer behind the dummy driver: real channels, nothing heard.
TEST(SdlAudioTest, PlaysStopsAndGivesEachSourceAChannel) {
    // Must come before Start, since SDL picks its driver when audio is initialised. The last
    // argument 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioDevice::Install(nullptr);
    ASSERT_TRUE(SdlAudio::Start());
    AudioDevice* device = AudioDevice::Current();
    ASSERT_NE(device, nullptr);

    Synth::Buffer mono(0.5f), stereo(0.5f, 2);
    mono.Add(Synth::Voice{.duration = 0.4f}, 0);
    stereo.Add(Synth::Voice{.duration = 0.4f}, 0);
    AudioClip monoClip = mono.ToClip("mono"), stereoClip = stereo.ToClip("stereo");

    // More voices than the mixer starts with.
    std::vector<int> voices;
    for (int i = 0; i < 12; ++i) voices.push_back(device->OpenVoice());
    for (size_t i = 0; i < voices.size(); ++i) EXPECT_EQ(voices[i], static_cast<int>(i));
    device->Play(voices[0], monoClip, false, 1);
    device->Play(voices[11], stereoClip, true, 0.5f);
    EXPECT_TRUE(device->IsPlaying(voices[0]));
    EXPECT_TRUE(device->IsPlaying(voices[11]));
    EXPECT_FALSE(device->IsPlaying(voices[5]));
    device->SetVolume(voices[11], 0.1f);
    device->Stop(voices[11]);
    EXPECT_FALSE(device->IsPlaying(voices[11]));
    // A one-shot ends on the device by itself.
    for (int i = 0; i < 200 && device->IsPlaying(voices[0]); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait above is capped at 200 sleeps of 10 ms, about 2 s, so a voice that never ends fails
    // here instead of hanging the run.
    EXPECT_FALSE(device->IsPlaying(voices[0]));
    for (int v : voices) device->CloseVoice(v);
    // Closed ids are used again, starting from the lowest.
    EXPECT_EQ(device->OpenVoice(), 0);

    {
        Time::Reset();
        // The inner block destroys the scene, with its source still playing, before SdlAudio::Stop
        // takes the device away.
        Scene scene;
        auto* source = scene.CreateObject("music")->AddComponent<AudioSource>();
        source->clip = std::make_shared<const AudioClip>(stereoClip);
        source->loop = true;
        scene.Tick(Time::kFixedStep);
        source->Play();
        source->SetVolume(0.3f);
        EXPECT_TRUE(source->IsPlaying());
    }
    SdlAudio::Stop();
    EXPECT_EQ(AudioDevice::Current(), nullptr);
}
