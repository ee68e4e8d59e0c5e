#pragma once
// A small synthesiser for the game's sounds and music: oscillators with envelopes, pitch sweeps and
// vibrato, one-pole filters, bubbles, echo, and notes on a beat grid. Rendering is deterministic: every
// random choice comes from a seed in the description.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine::Synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.8f;  // level held after the decay, 0..1
    float release = 0.05f;
    // Level `t` seconds into a note held for `hold` seconds (the release starts at `hold`).
    float At(float t, float hold) const;
};

// An extra sine layer of a voice at `ratio` times its pitch (bells, organs).
struct Partial {
    float ratio = 2;
    float gain = 0.5f;
};

// One sounding note.
struct Voice {
    Wave wave = Wave::Sine;
    float frequency = 440;  // Hz at the start
    float sweepTo = 0;      // Hz reached (exponentially) at the end of the hold; 0 keeps the pitch
    float duration = 0.2f;  // hold in seconds; the release follows
    float volume = 0.5f;
    Envelope envelope{};
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    float duty = 0.5f;       // high part of a square wave
    float lowPass = 0;       // cutoff in Hz, 0 = off
    float highPass = 0;      // cutoff in Hz, 0 = off
    float pan = 0;           // -1 left .. 1 right, for stereo buffers
    uint32_t seed = 1;       // noise
    std::vector<Partial> partials{};

    float Length() const { return duration + envelope.release; }
};

// Short rising sine chirps at random moments, like bubbles bursting in a liquid.
struct Bubbles {
    float duration = 1;  // seconds over which they are spread
    float rate = 20;     // bubbles per second at the start
    float rateEnd = -1;  // at the end (linear in between); below 0: same as `rate`
    float minHz = 300;   // pitch range at birth; small bubbles are high and short
    float maxHz = 1200;
    float rise = 1.8f;  // pitch multiplier over a bubble's life
    float minLength = 0.01f;
    float maxLength = 0.06f;
    float volume = 0.3f;
    float panSpread = 0;  // bubbles spread over -spread..spread
    uint32_t seed = 1;
};

// A note on the beat grid. Pitch in Hz.
struct Note {
    float beat = 0;
    float beats = 1;
    float hz = 440;
    float velocity = 1;
};

// Frequency of a note name such as "A4", "C#5" or "Bb3"; 0 with a warning when the name is malformed.
float Hz(std::string_view note);

// Notes written as steps of `stepBeats` beats separated by spaces: a note name, several joined by '+'
// (a chord), "." for a rest, "-" to hold the notes of the step before one step longer. '|' marks bars
// and is skipped.
std::vector<Note> Pattern(std::string_view steps, float stepBeats, float startBeat = 0);

// A sound under construction.
class Buffer {
public:
    // At least `seconds` long, growing when something is added past the end. With `wrap` the length is
    // fixed and sound running past the end continues at the start, so the clip loops seamlessly.
    explicit Buffer(float seconds, int channels = 1, bool wrap = false);

    float length() const { return static_cast<float>(frames()) / AudioClip::kSampleRate; }
    size_t frames() const { return data_.size() / channels_; }
    int channels() const { return channels_; }

    // `at` in seconds.
    void Add(const Voice& voice, float at);
    void Add(const Bubbles& bubbles, float at);
    // Each note played by `instrument` at the note's pitch (a sweep keeps its ratio), beats at `bpm`.
    void Add(const Voice& instrument, std::span<const Note> notes, float bpm, float at = 0);
    // Another buffer mixed in (a mono one on both sides), e.g. a part that gets its own echo.
    void Add(const Buffer& other, float at = 0);

    void LowPass(float hz);
    void HighPass(float hz);
    // Feedback echo: `delay` seconds, each repeat `feedback` times the previous, mixed in at `mix`.
    void Echo(float delay, float feedback, float mix);
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    void Gain(float gain);
    // Scales so that the loudest sample has this magnitude (a silent buffer stays silent).
    void Normalize(float peak);
    float Peak() const;

    AudioClip ToClip(std::string name) const;

private:
    // Adds a mono signal from frame `start`, panned.
    void Mix(const std::vector<float>& mono, size_t start, float pan);
    void Grow(size_t frames);
    size_t Frame(size_t i) const { return wrap_ ? i % frames() : i; }
    // Runs `step(channel, sample)` over every channel in time order; on a wrapped buffer the state is
    // first carried once around so the start continues from the end.
    template <class Step>
    void Filter(Step step);

    std::vector<float> data_;
    int channels_;
    bool wrap_;
};

}  // namespace Engine::Synth
