/*
 * Renders short sounds with the synth and measures the samples, mostly by loudness and pitch
 * instead of stored waveforms. Voices and patterns are added to a Buffer, which is filtered or
 * scaled as a whole and then turned into an AudioClip. The helpers below do the measuring and
 * build one mix that puts several generators together. Envelopes, note names and patterns are also
 * checked on their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FileTestSupport.h"
#include "engine/audio/Synth.h"

using namespace Engine;
using namespace Engine::Synth;

namespace {

// The end is cut to the sample count, and an empty range gives 0 instead of dividing by zero.
float Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += s[i] * s[i];
    return to > from ? static_cast<float>(std::sqrt(sum / (to - from))) : 0.0f;
}

// Upward zero crossings per second over [from, to) seconds of a mono clip.
float Pitch(const AudioClip& clip, float from, float to) {
    const auto& s = clip.samples();
    size_t a = size_t(from * AudioClip::kSampleRate), b = size_t(to * AudioClip::kSampleRate);
    int crossings = 0;
    // Starts one past the first sample because each step looks back one. A 500 Hz tone over 0.8 s
    // gives about 400 crossings, and 400 / 0.8 is 500.
    for (size_t i = a + 1; i < b; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    return crossings / (to - from);
}

// The seed goes to the noise and the bubbles. The saw pattern and the echo are the same for every
// seed, so they cover repeatability only.
AudioClip Render(uint32_t seed) {
    Buffer b(1.0f, 2);
    b.Add(Voice{.wave = Wave::Noise, .duration = 0.5f, .lowPass = 2000, .seed = seed}, 0);
    b.Add(Bubbles{.duration = 0.8f, .rate = 40, .seed = seed}, 0.1f);
    b.Add(Voice{.wave = Wave::Saw,
                .frequency = 220,
                .sweepTo = 440,
                .duration = 0.3f,
                .vibratoRate = 5,
                .vibratoDepth = 0.5f},
          Pattern("C4 - E4+G4 .", 0.5f), 120);
    b.Echo(0.2f, 0.4f, 0.3f);
    return b.ToClip("mix");
}

}  // namespace

TEST(SynthTest, SameDescriptionSameSamplesAndSeedsMatter) {
    AudioClip a = Render(7), b = Render(7), c = Render(8);
    EXPECT_EQ(a.samples(), b.samples());
    EXPECT_NE(a.samples(), c.samples());
    EXPECT_EQ(a.channels(), 2);
    EXPECT_GT(Rms(a.samples()), 0.01f);
}

TEST(SynthTest, OscillatorsPlayTheirPitchAndSweep) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        Buffer b(1.0f);
        // The envelope values are attack, decay, sustain and release: full level at once and no
        // fade, so the tone can be measured over nearly its whole length.
        b.Add(Voice{.wave = wave, .frequency = 500, .duration = 1.0f, .envelope = {0, 0, 1, 0}}, 0);
        EXPECT_NEAR(Pitch(b.ToClip("tone"), 0.1f, 0.9f), 500, 5) << int(wave);
    }
    Buffer sweep(1.0f);
    sweep.Add(Voice{.frequency = 200, .sweepTo = 800, .duration = 1.0f, .envelope = {0, 0, 1, 0}}, 0);
    AudioClip clip = sweep.ToClip("sweep");
    // If the sweep moves by equal ratios, the middle of the first tenth is near 200 * 4^0.05 = 214
    // Hz and that of the last near 746 Hz. A window of 0.1 s resolves only 10 Hz steps, hence the
    // wide tolerances.
    EXPECT_NEAR(Pitch(clip, 0.0f, 0.1f), 215, 20);
    EXPECT_NEAR(Pitch(clip, 0.9f, 1.0f), 750, 40);
}

TEST(SynthTest, EnvelopeShape) {
    Envelope e{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
    struct Case {
        // Release starts at hold and falls as a square from the level reached by then. At 1.2 with
        // hold 1, half the release is left: 0.5 * 0.5^2 = 0.125. With hold 0.05 the attack has
        // only reached 0.5, so 0.2 s later the level is again 0.125.
        float t, hold, level;
    } cases[] = {{-0.1f, 1, 0},   {0.05f, 1, 0.5f},     {0.1f, 1, 1},
                 {0.5f, 1, 0.5f}, {1.0f, 1, 0.5f},      {1.2f, 1, 0.5f * 0.25f},
                 {1.4f, 1, 0},    {0.05f, 0.05f, 0.5f}, {0.25f, 0.05f, 0.125f}};
    for (const Case& c : cases) EXPECT_NEAR(e.At(c.t, c.hold), c.level, 1e-4) << c.t << " " << c.hold;
}

TEST(SynthTest, NoteNamesAndPatterns) {
    EXPECT_FLOAT_EQ(Hz("A4"), 440);
    EXPECT_NEAR(Hz("C4"), 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(Hz("C#5"), Hz("Db5"));
    EXPECT_NEAR(Hz("A10"), 440 * 64, 0.5f);
    Testing::LogCapture log;
    for (const char* bad : {"", "H4", "C", "C4x", "4"}) EXPECT_EQ(Hz(bad), 0) << bad;
    EXPECT_EQ(log.Count(LogLevel::Warning), 5u);

    // Steps are half a beat, counted from beat 2. C4 and its hold fill beats 2 to 3, the rest ends
    // at 3.5, the bar line takes no time, and both chord notes start at 3.5.
    std::vector<Note> n = Pattern("C4 - . | E4+G4 Q9 -", 0.5f, 2);
    ASSERT_EQ(n.size(), 3u);
    EXPECT_FLOAT_EQ(n[0].beat, 2);
    EXPECT_FLOAT_EQ(n[0].beats, 1);
    EXPECT_FLOAT_EQ(n[1].beat, 3.5f);
    EXPECT_FLOAT_EQ(n[1].hz, Hz("E4"));
    EXPECT_FLOAT_EQ(n[2].hz, Hz("G4"));
    // A bad step is a rest: the hold after it extends nothing.
    EXPECT_FLOAT_EQ(n[1].beats, 0.5f);
}

TEST(SynthTest, WrappedBufferCarriesTheTailToTheStart) {
    Buffer loop(1.0f, 1, true), open(1.0f);
    Voice v{.duration = 0.4f, .envelope = {0, 0, 1, 0}};
    loop.Add(v, 0.8f);
    open.Add(v, 0.8f);
    EXPECT_FLOAT_EQ(loop.length(), 1.0f);
    EXPECT_NEAR(open.length(), 1.2f, 1e-3);
    AudioClip clip = loop.ToClip("loop");
    // The note runs from 0.8 to 1.2 s, so its last 0.2 s land at the start of the loop, and the
    // stretch from there to 0.8 s stays silent.
    EXPECT_GT(Rms(clip.samples(), 0, 4410), 0.2f);
    EXPECT_LT(Rms(clip.samples(), 9000, 30000), 1e-6f);
}

TEST(SynthTest, FiltersNormalizeAndFades) {
    Buffer noise(0.5f);
    noise.Add(Voice{.wave = Wave::Noise, .duration = 0.5f, .envelope = {0, 0, 1, 0}}, 0);
    // Both copies are taken before any filtering, so the levels compare the same noise.
    Buffer low = noise, high = noise;
    low.LowPass(300);
    high.HighPass(8000);
    float full = Rms(noise.ToClip("n").samples());
    EXPECT_LT(Rms(low.ToClip("l").samples()), full * 0.4f);
    EXPECT_LT(Rms(high.ToClip("h").samples()), full * 0.8f);

    noise.Normalize(0.5f);
    EXPECT_FLOAT_EQ(noise.Peak(), 0.5f);
    noise.FadeOut(0.1f);
    EXPECT_FLOAT_EQ(noise.ToClip("f").samples().back(), 0);
    Buffer silent(0.1f);
    // Silence has no peak to scale by, so it must stay at zero.
    silent.Normalize(1);
    EXPECT_EQ(silent.Peak(), 0);

    // Loud input is clamped, never wrapped around.
    Buffer loud(0.1f);
    loud.Add(Voice{.duration = 0.1f, .volume = 5}, 0);
    AudioClip clip = loud.ToClip("loud");
    EXPECT_LE(*std::max_element(clip.samples().begin(), clip.samples().end()), 1.0f);
    std::vector<int16_t> pcm = clip.ToInt16();
    EXPECT_EQ(*std::max_element(pcm.begin(), pcm.end()), 32767);
}
