/*
 * Checks AudioSource with no output device and against a fake one that writes each request into a
 * map held by the test. MakeSource adds a source and ticks the scene once; the test then drives it
 * through its own calls and further fixed ticks. What it reads back is either the source's own
 * time and state or the recorded voices. The installed device belongs to the process, not to the
 * scene, so the fixture resets process state before and after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/FileTestSupport.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/ProcessState.h"

using namespace Engine;

namespace {

// Records what sources ask of the output.
struct FakeDevice : AudioDevice {
    struct Voice {
        bool open = true, playing = false, paused = false, loop = false;
        float volume = 1;
        std::string clip;
    };
    // Not owned here. The device itself is handed to AudioDevice::Install, so the records sit with
    // the test, which can then read them directly.
    std::map<int, Voice>* voices;
    explicit FakeDevice(std::map<int, Voice>* v) : voices(v) {}
    int OpenVoice() override {
        // Ids count up from 0 in the order of opening. A closed voice keeps its entry, so its id
        // is not given out again and the test can still see that it was closed.
        int id = static_cast<int>(voices->size());
        (*voices)[id] = {};
        return id;
    }
    void CloseVoice(int v) override { (*voices)[v].open = false; }
    // Replaces the whole record, so a new Play also clears an earlier pause. The values follow the
    // field order of Voice: open, playing, paused, loop, volume, clip.
    void Play(int v, const AudioClip& clip, bool loop, float volume) override {
        (*voices)[v] = {true, true, false, loop, volume, clip.name()};
    }
    void Stop(int v) override { (*voices)[v].playing = false; }
    void SetPaused(int v, bool paused) override { (*voices)[v].paused = paused; }
    void SetVolume(int v, float volume) override { (*voices)[v].volume = volume; }
    bool IsPlaying(int v) const override { return voices->at(v).playing; }
};

std::shared_ptr<const AudioClip> Silence(const char* name, float seconds) {
    return std::make_shared<const AudioClip>(name, 1,
                                             std::vector<float>(size_t(seconds * AudioClip::kSampleRate)));
}

struct AudioSourceTest : ::testing::Test {
    void SetUp() override { Tavorin::Testing::ResetProcessState(); }
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }
    // The tick here also advances sources made earlier, so tests that need exact times make their
    // sources before playing them.
    AudioSource* MakeSource(float clipSeconds, bool loop = false) {
        auto* s = scene.CreateObject("speaker")->AddComponent<AudioSource>();
        s->clip = Silence("beep", clipSeconds);
        s->loop = loop;
        scene.Tick(Time::kFixedStep);  // started
        return s;
    }
    void Run(float seconds) {
        // Converts seconds to ticks at 60 a second, rounding so that float error cannot drop a
        // frame: 0.4 s is 24 ticks.
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) scene.Tick(Time::kFixedStep);
    }
    Scene scene;
};

}  // namespace

TEST_F(AudioSourceTest, WithoutDeviceFollowsClipLengthAndLoops) {
    Testing::LogCapture log;
    AudioSource* once = MakeSource(0.5f);
    AudioSource* looped = MakeSource(0.5f, true);
    once->Play();
    looped->Play();
    EXPECT_TRUE(once->IsPlaying());
    Run(0.4f);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_NEAR(once->time(), 0.4f, 1e-3);
    // The total is now 0.6 s on a 0.5 s clip: the one-shot has ended, while the loop has wrapped
    // to 0.1 s.
    Run(0.2f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->time(), 0.1f, 1e-3);
    looped->Stop();
    EXPECT_FALSE(looped->IsPlaying());
    EXPECT_LE(log.lines.size(), 1u);
}

TEST_F(AudioSourceTest, PlayRestartsPauseHoldsAndDisableStops) {
    AudioSource* s = MakeSource(1.0f);
    s->Play();
    Run(0.5f);
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0);
    s->Pause();
    Run(2.0f);
    // A paused source still counts as playing, and its time stays put through all 120 ticks.
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
    s->UnPause();
    Run(0.5f);
    EXPECT_NEAR(s->time(), 0.5f, 1e-3);
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, NoClipWarnsAndPlayOnAwakeStartsAtStart) {
    Testing::LogCapture log;
    auto* bare = scene.CreateObject("bare")->AddComponent<AudioSource>();
    bare->Play();
    EXPECT_FALSE(bare->IsPlaying());
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"bare", "no clip"}));

    auto* music = scene.CreateObject("music")->AddComponent<AudioSource>();
    music->clip = Silence("song", 3);
    music->playOnAwake = true;
    // Adding the component plays nothing yet, which leaves room to set the clip and the flag
    // before the first tick.
    EXPECT_FALSE(music->IsPlaying());
    scene.Tick(Time::kFixedStep);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioSourceTest, EachSourceHasItsOwnVoiceAndVolumeChangesWhilePlaying) {
    std::map<int, FakeDevice::Voice> voices;
    AudioDevice::Install(std::make_unique<FakeDevice>(&voices));
    AudioSource* a = MakeSource(2.0f, true);
    AudioSource* b = MakeSource(2.0f);
    a->Play();
    b->Play();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_TRUE(voices[0].playing && voices[0].loop);
    EXPECT_FALSE(voices[1].loop);

    a->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(voices[1].volume, 1.0f);
    // Volume is capped at 1. Muting then sends 0 to the voice but leaves volume() alone, so
    // unmuting can restore the level.
    a->SetVolume(3);
    EXPECT_FLOAT_EQ(a->volume(), 1.0f);
    a->SetMute(true);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(a->volume(), 1.0f);
    a->SetMute(false);
    EXPECT_FLOAT_EQ(voices[0].volume, 1.0f);

    a->Pause();
    EXPECT_TRUE(voices[0].paused);
    b->Stop();
    EXPECT_FALSE(voices[1].playing);
    scene.DestroyImmediate(b->gameObject());
    EXPECT_FALSE(voices[1].open);
}

TEST_F(AudioSourceTest, ReplacedDeviceGetsFreshVoices) {
    std::map<int, FakeDevice::Voice> first, second;
    AudioDevice::Install(std::make_unique<FakeDevice>(&first));
    AudioSource* s = MakeSource(1.0f);
    s->Play();
    AudioDevice::Install(std::make_unique<FakeDevice>(&second));
    s->SetVolume(0.5f);  // the old voice is gone: nothing to do
    // Opens a voice on the second device, at the volume that was set while the source had none.
    s->Play();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].playing);
    EXPECT_FLOAT_EQ(second[0].volume, 0.5f);
    AudioDevice::Install(nullptr);
    // With no device left, Stop must still clear the source's own playing state.
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
}
