/*
 * Renders voice descriptions to mono samples and mixes them into mono or stereo buffers. Voices,
 * bubbles and notes all pass through Render and then Mix, which pans the result and grows or wraps
 * the buffer. Filters, echo and fades work in place on what has been mixed so far, so a sound
 * added after them is left untouched by them. Levels may pass 1 until ToClip clamps them, so
 * Normalize or Gain has to come before it.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Engine::Synth {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * kPi;

// Our own generator, so that renders are identical everywhere (library distributions are not).
class Rng {
public:
    // The multiplier is odd, so different seeds give different states, and the consecutive seeds
    // of a note sequence start far apart.
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    // Changing these steps changes every seeded sound. Value drops the low 8 bits because a float
    // holds 24 exactly; its result stays below 1, which keeps the logarithm in the bubbles' Add
    // finite.
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // [0, 1)
    float Value() { return (Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

private:
    uint32_t state_;
};

// Smooths the jump of a saw or square at phase 0 so high notes do not alias.
float PolyBlep(float t, float dt) {
    // `t` is the phase and `dt` its step per sample. The correction climbs from -1 to 0 in the
    // sample after the jump and from 0 to 1 in the sample before it. A rising jump adds it and a
    // falling one subtracts it: a saw at phase 0 becomes -1 + 1 = 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(Wave wave, float phase, float dt, float duty, Rng& rng) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square: {
            float v = phase < duty ? 1.0f : -1.0f;
            v += PolyBlep(phase, dt);
            // Shifts the phase so that the falling edge at `duty` lies at 0, where PolyBlep
            // expects a jump.
            v -= PolyBlep(std::fmod(phase + 1.0f - duty, 1.0f), dt);
            return v;
        }
        case Wave::Triangle:
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Wave::Saw:
            return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        case Wave::Noise:
            return rng.Range(-1.0f, 1.0f);
    }
    return 0.0f;
}

// Coefficient of a one-pole low pass at `hz`.
float OnePole(float hz) {
    // The cap at 0.45 of the sample rate, 19845 Hz, holds the coefficient to about 0.94.
    return 1.0f - std::exp(-kTwoPi * std::min(hz, kRate * 0.45f) / kRate);
}

std::vector<float> Render(const Voice& v) {
    size_t n = static_cast<size_t>(std::ceil(std::max(v.Length(), 0.0f) * kRate));
    std::vector<float> out(n);
    Rng rng(v.seed);
    float phase = 0;
    std::vector<float> partialPhase(v.partials.size(), 0.0f);
    float lpA = v.lowPass > 0 ? OnePole(v.lowPass) : 0, lp = 0;
    float hpA = v.highPass > 0 ? OnePole(v.highPass) : 0, hpLow = 0;
    // The ratio, its power and the division by the duration need all three to be positive.
    bool sweep = v.sweepTo > 0 && v.frequency > 0 && v.duration > 0;
    float sweepRatio = sweep ? v.sweepTo / v.frequency : 1;
    for (size_t i = 0; i < n; ++i) {
        float t = i / kRate;
        float f = v.frequency;
        // Equal times give equal pitch ratios: a sweep from 440 to 880 Hz is at about 622 Hz
        // halfway. The release stays at the final pitch.
        if (sweep) f *= std::pow(sweepRatio, std::min(t / v.duration, 1.0f));
        if (v.vibratoDepth != 0)
            f *= std::exp2(v.vibratoDepth / 12.0f * std::sin(kTwoPi * v.vibratoRate * t));
        float dt = std::clamp(f / kRate, 0.0f, 0.5f);
        float s = Oscillator(v.wave, phase, dt, v.duty, rng);
        phase += dt;
        phase -= std::floor(phase);
        for (size_t k = 0; k < v.partials.size(); ++k) {
            s += v.partials[k].gain * std::sin(kTwoPi * partialPhase[k]);
            // Each partial keeps its own phase. Multiplying the main phase would make a ratio such
            // as 2.5 jump half a cycle at every wrap.
            partialPhase[k] += dt * v.partials[k].ratio;
            partialPhase[k] -= std::floor(partialPhase[k]);
        }
        if (lpA > 0) s = lp += lpA * (s - lp);
        if (hpA > 0) {
            // The high pass is the signal minus its own running low pass.
            hpLow += hpA * (s - hpLow);
            s -= hpLow;
        }
        // The envelope comes after the filters, so their lingering state cannot sound past the end
        // of the release.
        out[i] = s * v.volume * v.envelope.At(t, v.duration);
    }
    return out;
}

}  // namespace

// `held` gives the attack, decay and sustain level. The release scales the level reached at
// `hold`, so a note let go early does not jump: with an attack of 0.1 and a hold of 0.05 it falls
// from 0.5, and is at 0.125 halfway through the release.
float Envelope::At(float t, float hold) const {
    auto held = [&](float u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) {
            float x = 1.0f - (u - attack) / decay;
            // Falls fast then settles, close to an exponential decay that still lands on `sustain`.
            return sustain + (1.0f - sustain) * x * x * x;
        }
        return sustain;
    };
    if (t < 0) return 0;
    if (t < hold) return held(t);
    if (release <= 0 || t >= hold + release) return 0;
    float x = 1.0f - (t - hold) / release;
    return held(hold) * x * x;
}

// Reads a letter in either case, any number of accidentals and a required octave, and rejects
// anything left over.
float Hz(std::string_view note) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G from C
    size_t i = 0;
    if (note.empty() || std::toupper(note[0]) < 'A' || std::toupper(note[0]) > 'G') {
        Log::Warning("synth: bad note name \"", note, "\"");
        return 0;
    }
    int semitone = kSemitone[std::toupper(note[i++]) - 'A'];
    while (i < note.size() && (note[i] == '#' || note[i] == 'b')) semitone += note[i++] == '#' ? 1 : -1;
    if (i >= note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) {
        Log::Warning("synth: bad note name \"", note, "\"");
        return 0;
    }
    int octave = 0;
    while (i < note.size() && std::isdigit(static_cast<unsigned char>(note[i])))
        octave = octave * 10 + (note[i++] - '0');
    if (i != note.size()) {
        Log::Warning("synth: bad note name \"", note, "\"");
        return 0;
    }
    // Octaves start at C, and A4 is 69. "C#5" gives 12 * 6 + 1 = 73, about 554 Hz. Accidentals may
    // cross the octave: "Cb4" is 59, the same as "B3".
    int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::exp2((midi - 69) / 12.0f);
}

std::vector<Note> Pattern(std::string_view steps, float stepBeats, float startBeat) {
    std::vector<Note> notes;
    size_t lastStepBegin = 0;  // first note of the step before, for "-"
    float beat = startBeat;
    size_t pos = 0;
    while (pos < steps.size()) {
        if (std::isspace(static_cast<unsigned char>(steps[pos])) || steps[pos] == '|') {
            ++pos;
            continue;
        }
        size_t end = pos;
        while (end < steps.size() && !std::isspace(static_cast<unsigned char>(steps[end])) &&
               steps[end] != '|')
            ++end;
        std::string_view token = steps.substr(pos, end - pos);
        pos = end;
        if (token == "-") {
            // Lengthens the whole chord, and further dashes keep extending it. After a rest
            // `lastStepBegin` equals the note count, so a dash there only passes time.
            for (size_t k = lastStepBegin; k < notes.size(); ++k) notes[k].beats += stepBeats;
        } else {
            lastStepBegin = notes.size();
            if (token != ".") {
                size_t from = 0;
                // With `<=` a trailing '+' yields one more, empty name, which Hz reports. A bad
                // name loses its note but the step still takes its time.
                while (from <= token.size()) {
                    size_t plus = token.find('+', from);
                    if (plus == std::string_view::npos) plus = token.size();
                    if (float hz = Hz(token.substr(from, plus - from)); hz > 0)
                        notes.push_back({beat, stepBeats, hz, 1});
                    from = plus + 1;
                }
            }
        }
        beat += stepBeats;
    }
    return notes;
}

Buffer::Buffer(float seconds, int channels, bool wrap) : channels_(channels == 2 ? 2 : 1), wrap_(wrap) {
    // At least one frame, so that Frame never takes a remainder by 0.
    size_t n = std::max<size_t>(1, static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kRate)));
    data_.assign(n * channels_, 0.0f);
}

void Buffer::Grow(size_t frames) {
    if (!wrap_ && frames > this->frames()) data_.resize(frames * channels_, 0.0f);
}

void Buffer::Mix(const std::vector<float>& mono, size_t start, float pan) {
    Grow(start + mono.size());
    // Equal power, so a centred voice is as loud as a panned one.
    float angle = (Mathf::Clamp(pan, -1, 1) + 1) * kPi / 4;
    // The factor makes the centre exactly 1 on both sides; hard left gives about 1.41 and 0.
    float left = std::cos(angle) * std::sqrt(2.0f), right = std::sin(angle) * std::sqrt(2.0f);
    size_t n = frames();
    // A sound longer than a wrapped buffer goes round again and overlaps itself. Without wrap,
    // Grow has made room, so the index returns to 0 only after the last sample.
    for (size_t i = 0, f = Frame(start); i < mono.size(); ++i, f = f + 1 == n ? 0 : f + 1) {
        if (channels_ == 1) {
            data_[f] += mono[i];
        } else {
            data_[2 * f] += mono[i] * left;
            data_[2 * f + 1] += mono[i] * right;
        }
    }
}

void Buffer::Add(const Voice& voice, float at) {
    Mix(Render(voice), static_cast<size_t>(std::lround(std::max(at, 0.0f) * kRate)), voice.pan);
}

void Buffer::Add(const Bubbles& b, float at) {
    // Each bubble draws its wait, size, volume and pan in that order. Adding or reordering draws
    // changes the sound of existing seeds.
    Rng rng(b.seed);
    float rateEnd = b.rateEnd < 0 ? b.rate : b.rateEnd;
    float logMin = std::log(std::max(b.minHz, 1.0f)), logMax = std::log(std::max(b.maxHz, b.minHz + 1));
    float t = 0;
    while (true) {
        float rate = Mathf::Lerp(b.rate, rateEnd, b.duration > 0 ? t / b.duration : 1);
        // Ends the series once the rate has fallen to 0, and guards the division below. At 20 per
        // second a draw of 0.5 waits about 0.035 s.
        if (rate <= 0) break;
        // Waiting times of a random (Poisson) process.
        t += -std::log(1.0f - rng.Value()) / rate;
        if (t >= b.duration) break;
        float size = rng.Value();  // 0 small .. 1 big
        Voice v;
        v.wave = Wave::Sine;
        // Interpolates logarithms, so a middle size between 300 and 1200 Hz gives 600 Hz. Big
        // bubbles are the low ones.
        v.frequency = std::exp(Mathf::Lerp(logMax, logMin, size));
        v.sweepTo = v.frequency * b.rise;
        v.duration = Mathf::Lerp(b.minLength, b.maxLength, size);
        // The decay lasts as long as the hold and aims at silence, so little is left for the short
        // release to fade.
        v.envelope = {0.001f, v.duration, 0.0f, 0.004f};
        v.volume = b.volume * rng.Range(0.4f, 1.0f);
        v.pan = rng.Range(-b.panSpread, b.panSpread);
        Add(v, at + t);
    }
}

void Buffer::Add(const Voice& instrument, std::span<const Note> notes, float bpm, float at) {
    float secondsPerBeat = 60.0f / std::max(bpm, 1.0f);
    Voice v = instrument;
    for (size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        v.frequency = n.hz;
        // Keeps the sweep's ratio: an instrument going from 440 to 880 Hz takes a 220 Hz note to
        // 440 Hz.
        v.sweepTo = instrument.sweepTo > 0 ? instrument.sweepTo * n.hz / instrument.frequency : 0;
        v.duration = n.beats * secondsPerBeat;
        v.volume = instrument.volume * n.velocity;
        // A seed per note, so that repeated noise notes do not sound identical.
        v.seed = instrument.seed + static_cast<uint32_t>(i);
        Add(v, at + n.beat * secondsPerBeat);
    }
}

void Buffer::Add(const Buffer& other, float at) {
    size_t start = static_cast<size_t>(std::lround(std::max(at, 0.0f) * kRate));
    size_t n = other.frames();
    Grow(start + n);
    size_t total = frames();
    for (size_t i = 0, frame = Frame(start); i < n; ++i, frame = frame + 1 == total ? 0 : frame + 1) {
        size_t f = frame * channels_;
        const float* src = &other.data_[i * other.channels_];
        if (channels_ == other.channels_) {
            for (int c = 0; c < channels_; ++c) data_[f + c] += src[c];
        } else if (channels_ == 2) {
            data_[f] += src[0];
            data_[f + 1] += src[0];
        } else {
            // Averaging keeps the level of a sound that is equal on both sides.
            data_[f] += 0.5f * (src[0] + src[1]);
        }
    }
}

template <class Step>
void Buffer::Filter(Step step) {
    size_t n = frames();
    for (int c = 0; c < channels_; ++c) {
        // Each channel starts from its own silent state. The first lap of a wrapped buffer only
        // settles that state and writes nothing, so the second still filters the original samples.
        float state = 0;
        if (wrap_)
            for (size_t i = 0; i < n; ++i) step(state, data_[i * channels_ + c], false);
        for (size_t i = 0; i < n; ++i) step(state, data_[i * channels_ + c], true);
    }
}

void Buffer::LowPass(float hz) {
    float a = OnePole(hz);
    Filter([a](float& low, float& s, bool write) {
        low += a * (s - low);
        if (write) s = low;
    });
}

void Buffer::HighPass(float hz) {
    float a = OnePole(hz);
    Filter([a](float& low, float& s, bool write) {
        low += a * (s - low);
        if (write) s -= low;
    });
}

void Buffer::Echo(float delay, float feedback, float mix) {
    size_t d = static_cast<size_t>(std::lround(std::max(delay, 0.0f) * kRate));
    // On a wrapped buffer a delay of a full loop or more adds no echo.
    if (d == 0 || (wrap_ && d >= frames())) return;
    feedback = Mathf::Clamp(feedback, 0.0f, 0.95f);
    if (!wrap_) {
        // Room for the repeats to die away (to -60 dB).
        auto repeats = static_cast<size_t>(std::ceil(std::log(0.001f) / std::log(std::max(feedback, 0.01f))));
        // A feedback of 0.5 makes room for 10 repeats, the cap of 0.95 for 135. The floor of 0.01
        // keeps the logarithm finite when the feedback is 0.
        data_.resize((frames() + d * repeats) * channels_, 0.0f);
    }
    size_t n = frames();
    std::vector<float> wet(data_.size(), 0.0f);
    // wet[i] = dry[i - d] + feedback * wet[i - d]. A wrapped buffer goes around twice so that its start
    // hears the echoes of its end.
    size_t end = wrap_ ? 2 * n : n;
    for (size_t k = d; k < end; ++k) {
        // With 100 frames and a delay of 30, step 110 writes frame 10 from frame 80. The second
        // lap assigns instead of adding, so the dry sound is not counted twice.
        size_t i = (k % n) * channels_, j = ((k - d) % n) * channels_;
        for (int c = 0; c < channels_; ++c) wet[i + c] = data_[j + c] + feedback * wet[j + c];
    }
    for (size_t i = 0; i < data_.size(); ++i) data_[i] += mix * wet[i];
}

void Buffer::FadeIn(float seconds) {
    size_t n = std::min(frames(), static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels_; ++c) data_[i * channels_ + c] *= static_cast<float>(i) / n;
}

void Buffer::FadeOut(float seconds) {
    size_t total = frames();
    size_t n = std::min(total, static_cast<size_t>(seconds * kRate));
    // Counts back from the end, so the last frame becomes exactly 0. A length of 0 skips the loop
    // and its division.
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels_; ++c)
            data_[(total - 1 - i) * channels_ + c] *= static_cast<float>(i) / n;
}

void Buffer::Gain(float gain) {
    for (float& s : data_) s *= gain;
}

float Buffer::Peak() const {
    float peak = 0;
    for (float s : data_) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Buffer::Normalize(float peak) {
    float now = Peak();
    if (now > 0) Gain(peak / now);
}

AudioClip Buffer::ToClip(std::string name) const {
    // Clamps a copy, so the buffer keeps its full levels and can be worked on further.
    std::vector<float> samples(data_.size());
    std::transform(data_.begin(), data_.end(), samples.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    return AudioClip(std::move(name), channels_, std::move(samples));
}

}  // namespace Engine::Synth
