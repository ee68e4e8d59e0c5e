/*
 * Synthesises the twelve sound effects and two music loops and keeps each one after its first use.
 * A builder function mixes voices, noise and bubbles into a buffer, sets the peak level as its
 * last step before making the clip, and runs through one cache that hands out shared pointers.
 * Effects are picked from a table by their enum value; the loops have slots of their own. A
 * background job can fill the cache clip by clip ahead of play, and direct requests meanwhile take
 * the same lock, so no clip is made twice.
 */
#include "src/settings/SoundLibrary.h"

#include <array>
#include <mutex>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"

namespace Tavorin {
namespace {

using namespace Engine::Synth;
using Engine::AudioClip;

// Sizes both the builder table and the clip cache, and has to equal the number of SoundType
// values, 0 to 11. Raising it without adding a builder would leave a null entry in the table,
// which Clip would then call.
constexpr int kSoundCount = 12;

// A struck or plucked note: rises at once and dies away over `decay` seconds.
Voice Hit(Wave wave, float hz, float decay, float volume) {
    // The note is held as long as its decay and the sustain level is 0, so it has all but faded
    // when the 0.01 s release begins and doesn't end in a click.
    return Voice{.wave = wave,
                 .frequency = hz,
                 .duration = decay,
                 .volume = volume,
                 .envelope = {0.002f, decay, 0.0f, 0.01f}};
}

// A small bell: a sine with the bright, slightly out-of-tune partials of struck metal.
Voice Bell(float hz, float decay, float volume) {
    Voice v = Hit(Wave::Sine, hz, decay, volume);
    v.envelope.attack = 0.001f;
    // Pairs of frequency ratio and level. For a 1760 Hz bell they add 3520, about 4858 and 9504
    // Hz, each quieter than the last; ratios that aren't whole numbers give the metallic colour.
    v.partials = {{2.0f, 0.25f}, {2.76f, 0.2f}, {5.4f, 0.06f}};
    return v;
}

// Callers pass 0 for a filter they don't want. The fixed seed makes the noise the same on every
// run, and the uses here all have different seeds, so layers such as the two in BoiledWater don't
// repeat one another.
Voice Noise(float duration, float volume, float highPass, float lowPass, Envelope envelope, uint32_t seed) {
    return Voice{.wave = Wave::Noise,
                 .duration = duration,
                 .volume = volume,
                 .envelope = envelope,
                 .lowPass = lowPass,
                 .highPass = highPass,
                 .seed = seed};
}

// A short tick with a falling pitch, and a breath of noise for the finger on glass.
AudioClip ButtonClicked() {
    Buffer b(0.09f);
    Voice tick = Hit(Wave::Triangle, 1900, 0.035f, 0.8f);
    tick.sweepTo = 1000;
    b.Add(tick, 0);
    b.Add(Noise(0.006f, 0.3f, 3000, 0, {0.0005f, 0.006f, 0, 0.003f}, 3), 0);
    b.Normalize(0.7f);
    return b.ToClip("buttonClicked");
}

// A stream of liquid: filtered rushing noise, a fizz of small bubbles and the odd low glug.
AudioClip Liquid() {
    Buffer b(3.0f);
    b.Add(Noise(2.6f, 0.22f, 250, 1400, {0.15f, 0.2f, 1.0f, 0.4f}, 11), 0);
    b.Add(Bubbles{.duration = 2.8f,
                  .rate = 35,
                  .minHz = 350,
                  .maxHz = 1400,
                  .rise = 1.7f,
                  .minLength = 0.015f,
                  .maxLength = 0.05f,
                  .volume = 0.35f,
                  .seed = 12},
          0.05f);
    b.Add(Bubbles{.duration = 2.6f,
                  .rate = 5,
                  .minHz = 140,
                  .maxHz = 320,
                  .rise = 2.2f,
                  .minLength = 0.05f,
                  .maxLength = 0.11f,
                  .volume = 0.5f,
                  .seed = 13},
          0.2f);
    // The order matters: the filter and the fade both change the peak, so Normalize runs after
    // them. Done earlier, it would no longer leave the clip peaking at 0.7.
    b.LowPass(4000);
    b.FadeOut(0.3f);
    b.Normalize(0.7f);
    return b.ToClip("liquid");
}

// Water coming to the boil: a low rumble and bubbles that grow thicker, then settle.
AudioClip BoiledWater() {
    Buffer b(4.6f);
    b.Add(Noise(4.0f, 0.45f, 40, 250, {0.8f, 0.2f, 1.0f, 0.5f}, 21), 0);
    b.Add(Noise(4.0f, 0.04f, 3000, 8000, {1.0f, 0.2f, 1.0f, 0.5f}, 22), 0);
    b.Add(Bubbles{.duration = 4.2f,
                  .rate = 20,
                  .rateEnd = 90,
                  .minHz = 700,
                  .maxHz = 2500,
                  .rise = 1.5f,
                  .minLength = 0.006f,
                  .maxLength = 0.02f,
                  .volume = 0.22f,
                  .seed = 23},
          0.1f);
    b.Add(Bubbles{.duration = 4.2f,
                  .rate = 3,
                  .rateEnd = 12,
                  .minHz = 180,
                  .maxHz = 500,
                  .rise = 2.0f,
                  .minLength = 0.03f,
                  .maxLength = 0.08f,
                  .volume = 0.45f,
                  .seed = 24},
          0.2f);
    b.LowPass(5000);
    b.FadeOut(0.5f);
    b.Normalize(0.7f);
    return b.ToClip("boiledWater");
}

// A pop: a fast upward sine sweep with a click, and a glint on top.
AudioClip CellCreated() {
    Buffer b(0.35f);
    b.Add(Voice{.wave = Wave::Sine,
                .frequency = 260,
                .sweepTo = 1100,
                .duration = 0.05f,
                .volume = 0.8f,
                .envelope = {0.001f, 0.05f, 0.6f, 0.08f}},
          0);
    b.Add(Noise(0.004f, 0.3f, 0, 4000, {0.0005f, 0.004f, 0, 0.002f}, 31), 0);
    b.Add(Bell(1760, 0.22f, 0.2f), 0.05f);
    b.Normalize(0.75f);
    return b.ToClip("cellCreated");
}

// Two chirps sliding into one pitch, then a rounder bloop with a soft thump.
AudioClip CellMerged() {
    Buffer b(0.5f);
    // One chirp climbs from 420 Hz and the other falls from 950 Hz; both reach 660 Hz at 0.12 s.
    // The bloop starts on that same 660 Hz at 0.11 s, so the sounds join without a gap, and then
    // rises an octave to 1320 Hz.
    b.Add(Voice{.wave = Wave::Sine,
                .frequency = 420,
                .sweepTo = 660,
                .duration = 0.12f,
                .volume = 0.4f,
                .envelope = {0.005f, 0.1f, 0.7f, 0.02f}},
          0);
    b.Add(Voice{.wave = Wave::Sine,
                .frequency = 950,
                .sweepTo = 660,
                .duration = 0.12f,
                .volume = 0.35f,
                .envelope = {0.005f, 0.1f, 0.7f, 0.02f}},
          0);
    Voice bloop = Hit(Wave::Triangle, 660, 0.25f, 0.6f);
    bloop.sweepTo = 1320;
    bloop.duration = 0.08f;
    bloop.envelope = {0.002f, 0.25f, 0.0f, 0.12f};
    b.Add(bloop, 0.11f);
    Voice thump = Hit(Wave::Sine, 140, 0.12f, 0.45f);
    thump.sweepTo = 70;
    b.Add(thump, 0.11f);
    b.Normalize(0.75f);
    return b.ToClip("cellMerged");
}

// The big one: a rising swell, a low impact and a bright major chord that sparkles away.
AudioClip FinalMerge() {
    Buffer b(1.7f);
    b.Add(Noise(0.55f, 0.3f, 1500, 6000, {0.5f, 0.05f, 1.0f, 0.15f}, 51), 0);
    b.Add(Voice{.wave = Wave::Saw,
                .frequency = 220,
                .sweepTo = 880,
                .duration = 0.6f,
                .volume = 0.22f,
                .envelope = {0.2f, 0.2f, 1.0f, 0.08f},
                .vibratoRate = 6,
                .vibratoDepth = 0.3f,
                .lowPass = 2500},
          0);
    Voice impact = Hit(Wave::Sine, 110, 0.4f, 0.7f);
    impact.sweepTo = 45;
    // The impact, the chord and the first bell all land at 0.6 s, when the saw finishes its
    // two-octave climb. The bells follow 0.06 s apart, the last at 0.84 s, and the chord with its
    // release ends at 1.6 s, inside the 1.7 s buffer.
    b.Add(impact, 0.6f);
    const char* sparkle[] = {"C6", "E6", "G6", "C7", "E7"};
    for (int i = 0; i < 5; ++i) b.Add(Bell(Hz(sparkle[i]), 0.6f, 0.28f), 0.6f + 0.06f * i);
    for (const char* n : {"C5", "E5", "G5"})
        b.Add(Voice{.wave = Wave::Triangle,
                    .frequency = Hz(n),
                    .duration = 0.6f,
                    .volume = 0.15f,
                    .envelope = {0.01f, 0.5f, 0.3f, 0.4f}},
              0.6f);
    b.Normalize(0.8f);
    return b.ToClip("finalMerged");
}

// A brass fanfare: a triplet pickup into a held top note and a full major chord, drums under it.
AudioClip Win() {
    constexpr float kBpm = 160;
    Buffer b(2.6f);
    Voice brass{.wave = Wave::Saw,
                .frequency = 440,
                .volume = 0.33f,
                .envelope = {0.03f, 0.1f, 0.8f, 0.15f},
                .vibratoRate = 5.5f,
                .vibratoDepth = 0.12f,
                .lowPass = 2200};
    const float third = 1.0f / 3;
    // Each note is a start, a length and a pitch, with times in beats of 0.375 s. The pickup fits
    // three notes into beat 0, the held G5 starts on beat 1, and the final C6 on beat 3 ends at
    // 5.6 beats, or 2.1 s.
    std::vector<Note> melody = {{0, third, Hz("G4")}, {third, third, Hz("C5")}, {2 * third, third, Hz("E5")},
                                {1, 1.4f, Hz("G5")},  {2.5f, 0.45f, Hz("E5")},  {3, 2.6f, Hz("C6")}};
    b.Add(brass, melody, kBpm);
    Voice low = brass;
    low.volume = 0.18f;
    // In a pattern a dot is a rest, a dash holds the note before it and a plus stacks a chord; a
    // step lasts 0.5 beat here. Six rests bring the chord in on beat 3, together with the melody's
    // C6.
    b.Add(low, Pattern(". . . . . . C4+E4+G4 - - - - -", 0.5f), kBpm);
    Voice bass{.wave = Wave::Sine,
               .frequency = 440,
               .volume = 0.4f,
               .envelope = {0.01f, 0.2f, 0.7f, 0.2f},
               .partials = {{2, 0.2f}}};
    b.Add(bass, Pattern(". . C3 - - . C3 - - - - -", 0.5f), kBpm);
    Voice drum = Hit(Wave::Sine, 98, 0.4f, 0.5f);
    drum.sweepTo = 75;
    b.Add(drum, 60 / kBpm);
    b.Add(drum, 3 * 60 / kBpm);
    b.Add(Noise(1.2f, 0.14f, 5000, 0, {0.002f, 1.2f, 0, 0.05f}, 61), 3 * 60 / kBpm);
    b.FadeOut(0.15f);
    b.Normalize(0.8f);
    return b.ToClip("win");
}

// Something magical begins: voices gliding upward over a swell of air, with twinkles.
AudioClip StartMergeBook() {
    Buffer b(1.25f);
    // Each pair climbs two octaves, a factor of 4, so the three voices keep their 2 : 3 : 4
    // spacing and move as one chord.
    const float glide[][2] = {{300, 1200}, {450, 1800}, {600, 2400}};
    for (auto& g : glide)
        b.Add(Voice{.wave = Wave::Sine,
                    .frequency = g[0],
                    .sweepTo = g[1],
                    .duration = 0.9f,
                    .volume = 0.2f,
                    .envelope = {0.2f, 0.3f, 0.8f, 0.3f},
                    .vibratoRate = 7,
                    .vibratoDepth = 0.4f},
              0);
    b.Add(Noise(0.9f, 0.12f, 2500, 9000, {0.8f, 0.05f, 1.0f, 0.2f}, 71), 0);
    b.Add(Bubbles{.duration = 1.0f,
                  .rate = 25,
                  .minHz = 2000,
                  .maxHz = 5000,
                  .rise = 1.2f,
                  .minLength = 0.02f,
                  .maxLength = 0.06f,
                  .volume = 0.1f,
                  .seed = 72},
          0.1f);
    b.Normalize(0.75f);
    return b.ToClip("startMergeBook");
}

// Done: a bell arpeggio up a major chord that opens into a warm held chord.
AudioClip MergeBookComplete() {
    Buffer b(1.8f);
    const char* arpeggio[] = {"G5", "B5", "D6", "G6"};
    for (int i = 0; i < 4; ++i) b.Add(Bell(Hz(arpeggio[i]), 0.9f, 0.3f), 0.09f * i);
    for (const char* n : {"G4", "B4", "D5"})
        b.Add(Voice{.wave = Wave::Triangle,
                    .frequency = Hz(n),
                    .duration = 0.9f,
                    .volume = 0.14f,
                    .envelope = {0.05f, 0.4f, 0.5f, 0.5f},
                    .vibratoRate = 4.5f,
                    .vibratoDepth = 0.08f},
              0.36f);
    b.Add(Bubbles{.duration = 0.8f,
                  .rate = 18,
                  .minHz = 2500,
                  .maxHz = 6000,
                  .rise = 1.15f,
                  .minLength = 0.02f,
                  .maxLength = 0.05f,
                  .volume = 0.08f,
                  .seed = 81},
          0.36f);
    b.Normalize(0.8f);
    return b.ToClip("completeMergeBook");
}

// A coin: two quick square-wave notes a fourth apart and a metallic ching.
AudioClip BuyCostume() {
    Buffer b(0.7f);
    Voice coin{.wave = Wave::Square,
               .frequency = Hz("B5"),
               .duration = 0.07f,
               .volume = 0.3f,
               .envelope = {0.001f, 0.07f, 0.9f, 0.005f},
               .lowPass = 5000};
    b.Add(coin, 0);
    coin.frequency = Hz("E6");
    coin.duration = 0.5f;
    coin.envelope = {0.001f, 0.5f, 0.0f, 0.02f};
    b.Add(coin, 0.07f);
    b.Add(Noise(0.15f, 0.12f, 6000, 0, {0.001f, 0.15f, 0, 0.01f}, 91), 0.07f);
    b.Add(Bell(Hz("E7"), 0.3f, 0.08f), 0.07f);
    b.Normalize(0.7f);
    return b.ToClip("buyCostume");
}

// Yum: a gulp and two happy notes rising a fourth.
AudioClip FeedRight() {
    Buffer b(0.5f);
    Voice gulp = Hit(Wave::Sine, 180, 0.08f, 0.45f);
    gulp.sweepTo = 420;
    b.Add(gulp, 0);
    Voice note{.wave = Wave::Triangle,
               .frequency = Hz("E5"),
               .duration = 0.09f,
               .volume = 0.5f,
               .envelope = {0.005f, 0.15f, 0.6f, 0.05f},
               .lowPass = 6000,
               .partials = {{2, 0.15f}}};
    b.Add(note, 0.06f);
    note.frequency = Hz("A5");
    note.sweepTo = Hz("B5");
    // Starting at 0.16 s, 0.22 s of note and 0.12 s of release end at 0.5 s, the exact length of
    // the buffer.
    note.duration = 0.22f;
    note.envelope.release = 0.12f;
    b.Add(note, 0.16f);
    b.Normalize(0.75f);
    return b.ToClip("feedRight");
}

// Uh-oh: two low, wobbling buzzer notes falling.
AudioClip FeedWrong() {
    Buffer b(0.6f);
    Voice buzz{.wave = Wave::Square,
               .frequency = 233,
               .sweepTo = 220,
               .duration = 0.14f,
               .volume = 0.35f,
               .envelope = {0.005f, 0.05f, 0.8f, 0.06f},
               .vibratoRate = 12,
               .vibratoDepth = 0.3f,
               .lowPass = 1100};
    b.Add(buzz, 0);
    buzz.frequency = 196;
    buzz.sweepTo = 165;
    buzz.duration = 0.25f;
    b.Add(buzz, 0.2f);
    b.LowPass(1500);
    // Squares are dense: a lower peak keeps it as loud as the other sounds.
    b.Normalize(0.45f);
    return b.ToClip("feedWrong");
}

// The garden: a slow I-vi-IV-V in C with a soft pad, a music-box arpeggio and a breathy tune, 12 s.
AudioClip RoomLoop() {
    constexpr float kBpm = 80;
    constexpr float kStep = 0.5f;  // eighth notes
    // The length has to match the patterns, or the loop would lose the beat when it repeats: 4
    // bars of 8 steps at 0.5 beat are 16 beats, and 16 * 60 / 80 = 12 s. The bar signs in a
    // pattern take no time. Two channels are needed for the panned voices.
    Buffer b(16 * 60 / kBpm, 2, true);
    Voice pad{.wave = Wave::Triangle,
              .frequency = 440,
              .volume = 0.07f,
              .envelope = {0.6f, 0.5f, 0.7f, 1.0f},
              .lowPass = 1500};
    b.Add(pad,
          Pattern("C4+E4+G4 - - - - - - - | A3+C4+E4 - - - - - - - | F3+A3+C4 - - - - - - - | G3+B3+D4 - - - "
                  "- - - -",
                  kStep),
          kBpm);
    Voice bass{.wave = Wave::Sine,
               .frequency = 440,
               .volume = 0.28f,
               .envelope = {0.01f, 0.3f, 0.6f, 0.3f},
               .partials = {{2, 0.25f}}};
    b.Add(bass,
          Pattern("C3 - - - G2 - - - | A2 - - - E2 - - - | F2 - - - C3 - - - | G2 - - - D3 - - -", kStep),
          kBpm);
    Voice box = Bell(440, 0.5f, 0.12f);
    box.pan = 0.35f;
    b.Add(box,
          Pattern("C5 G5 E5 G5 C5 G5 E5 G5 | A4 E5 C5 E5 A4 E5 C5 E5 | F4 C5 A4 C5 F4 C5 A4 C5 | "
                  "G4 D5 B4 D5 G4 D5 B4 D5",
                  kStep),
          kBpm);
    Voice flute{.wave = Wave::Sine,
                .frequency = 440,
                .volume = 0.2f,
                .envelope = {0.06f, 0.2f, 0.8f, 0.25f},
                .vibratoRate = 5,
                .vibratoDepth = 0.12f,
                .pan = -0.2f,
                .partials = {{2, 0.15f}}};
    b.Add(flute,
          Pattern("E5 - - - G5 - E5 D5 | C5 - - - E5 - - - | F5 - - - A5 - G5 F5 | D5 - - - - - . .", kStep),
          kBpm);
    // Delays by three quarters of a beat, 0.75 * 60 / 80 = 0.5625 s, so the repeats fall in
    // rhythm. It follows the last Add so that it covers all the voices.
    b.Echo(0.75f * 60 / kBpm, 0.3f, 0.25f);
    b.LowPass(9000);
    b.Normalize(0.6f);
    return b.ToClip("musicRoom");
}

// The merge stage: a bouncy G-Em-C-D at 120 with drums, plucked chords and a marimba tune, 16 s.
AudioClip MergeLoop() {
    constexpr float kBpm = 120;
    constexpr float kStep = 0.5f;
    constexpr int kBeats = 32;
    Buffer b(kBeats * 60 / kBpm, 2, true);

    std::vector<Note> kicks, snares, hats;
    for (int beat = 0; beat < kBeats; ++beat) {
        // Kicks fall on even beats and snares on odd ones, with a hat halfway through each beat,
        // at 1.0 after a snare and 0.7 after a kick. The cast is needed because a braced list does
        // not accept an int variable as a float.
        if (beat % 2 == 0)
            kicks.push_back({static_cast<float>(beat), 0.2f, 150});
        else
            snares.push_back({static_cast<float>(beat), 0.12f, 440});
        hats.push_back({beat + 0.5f, 0.03f, 440, beat % 2 ? 1.0f : 0.7f});
    }
    Voice kick{.wave = Wave::Sine,
               .frequency = 150,
               .sweepTo = 50,
               .volume = 0.35f,
               .envelope = {0.002f, 0.2f, 0.0f, 0.02f}};
    b.Add(kick, kicks, kBpm);
    // The duration is 0 because the length comes from the notes, 0.12 beat for each snare.
    b.Add(Noise(0, 0.16f, 1200, 5000, {0.002f, 0.12f, 0.0f, 0.02f}, 101), snares, kBpm);
    Voice hat = Noise(0, 0.06f, 7000, 0, {0.001f, 0.03f, 0.0f, 0.01f}, 102);
    hat.pan = 0.3f;
    b.Add(hat, hats, kBpm);

    // Stabs and marimba get a buffer of their own so that the echo leaves the drums and bass dry.
    // It has the same length and channels as the main buffer, into which it is mixed once the echo
    // is done.
    Buffer tonal(kBeats * 60 / kBpm, 2, true);
    Voice bass{.wave = Wave::Square,
               .frequency = 440,
               .volume = 0.2f,
               .envelope = {0.003f, 0.18f, 0.3f, 0.05f},
               .duty = 0.3f,
               .lowPass = 700};
    const char* bassBars =
        "G2 . G2 G3 . G2 G3 . | E2 . E2 E3 . E2 E3 . | C2 . C2 C3 . C2 C3 . | D2 . D2 D3 . D2 D3 . |";
    b.Add(bass, Pattern(std::string(bassBars) + bassBars, kStep), kBpm);
    Voice stab{.wave = Wave::Square,
               .frequency = 440,
               .volume = 0.05f,
               .envelope = {0.003f, 0.2f, 0.25f, 0.08f},
               .lowPass = 1800,
               .pan = -0.3f};
    const char* chordBars =
        "G3+B3+D4 . . G3+B3+D4 . . G3+B3+D4 . | G3+B3+E4 . . G3+B3+E4 . . G3+B3+E4 . | "
        "G3+C4+E4 . . G3+C4+E4 . . G3+C4+E4 . | F#3+A3+D4 . . F#3+A3+D4 . . F#3+A3+D4 . |";
    tonal.Add(stab, Pattern(std::string(chordBars) + chordBars, kStep), kBpm);
    Voice marimba = Bell(440, 0.35f, 0.22f);
    marimba.partials = {{4, 0.15f}, {10, 0.03f}};
    marimba.pan = 0.15f;
    tonal.Add(
        marimba,
        Pattern(
            "D5 . G5 . B5 . A5 G5 | E5 - - . G5 . F#5 E5 | C5 . E5 . G5 . A5 G5 | F#5 - - . A5 . F#5 D5 | "
            "D5 . G5 . B5 . D6 B5 | B5 - A5 . G5 . E5 . | E5 . G5 . C6 . B5 A5 | A5 - - . F#5 - - .",
            kStep),
        kBpm);
    tonal.Echo(0.75f * 60 / kBpm, 0.25f, 0.2f);
    b.Add(tonal);
    // The drums make the peaks; a higher ceiling brings it level with the room loop.
    b.Normalize(0.8f);
    return b.ToClip("musicMerge");
}

using Builder = AudioClip (*)();
// Clip uses the enum value as the index, so the order must follow SoundType: CellMerged is 4 and
// sits fifth. Swapping two entries would still build but give the wrong sounds.
constexpr std::array<Builder, kSoundCount> kBuilders = {
    ButtonClicked, Liquid,         BoiledWater,       CellCreated, CellMerged, FinalMerge,
    Win,           StartMergeBook, MergeBookComplete, BuyCostume,  FeedRight,  FeedWrong,
};

// The slot is tested and filled under one lock shared by all clips, so a clip is built once
// however many threads ask. The price is that a request can wait while a different clip is being
// made. A builder must not ask for a clip itself, because the mutex is not recursive. If a builder
// throws, the slot stays empty and the next request tries again.
std::shared_ptr<const AudioClip> Cached(std::shared_ptr<const AudioClip>& slot, Builder build) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (!slot) slot = std::make_shared<const AudioClip>(build());
    return slot;
}

// Holds the one background job, or null when none was started or it was stopped. The clip mutex
// doesn't cover it, so starting, stopping and waiting belong on one thread.
std::unique_ptr<Engine::BackgroundJob>& Background() {
    static std::unique_ptr<Engine::BackgroundJob> build;
    return build;
}

}  // namespace

std::shared_ptr<const AudioClip> SoundLibrary::Clip(SoundType type) {
    static std::array<std::shared_ptr<const AudioClip>, kSoundCount> clips;
    auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= kSoundCount) {
        Engine::Log::Warning("sound library: no sound for type ", index);
        return nullptr;
    }
    return Cached(clips[index], kBuilders[index]);
}

std::shared_ptr<const AudioClip> SoundLibrary::RoomMusic() {
    static std::shared_ptr<const AudioClip> clip;
    return Cached(clip, RoomLoop);
}

std::shared_ptr<const AudioClip> SoundLibrary::MergeMusic() {
    static std::shared_ptr<const AudioClip> clip;
    return Cached(clip, MergeLoop);
}

void SoundLibrary::BuildAllInBackground(std::function<void()> ready) {
    // Ends the old job before the new one exists. Without this the assignment below would create
    // the new job first and drop the old one after, with both alive for a while.
    StopBackgroundBuild();
    std::vector<std::function<void()>> steps;
    // One clip to a step, 14 steps in all, gives the job a point to stop at after each clip. The
    // returned pointers are dropped because the cache keeps the clips, and a clip made earlier
    // costs its step almost nothing.
    for (int i = 0; i < kSoundCount; ++i) steps.push_back([i] { Clip(static_cast<SoundType>(i)); });
    steps.push_back([] { RoomMusic(); });
    steps.push_back([] { MergeMusic(); });
    Background() = std::make_unique<Engine::BackgroundJob>(std::move(steps), std::move(ready));
}

// Clips finished so far stay in the cache; the rest are made when they are first asked for.
void SoundLibrary::StopBackgroundBuild() { Background().reset(); }

namespace {
const Engine::TestReset testReset{"Tavorin::SoundLibrary", &SoundLibrary::StopBackgroundBuild,
                                  Engine::TestReset::Order::StopThreads};
}  // namespace

void SoundLibrary::WaitForBackgroundBuild() {
    if (Background()) Background()->Wait();
}

void SoundLibrary::BuildAll() {
    // Runs on the calling thread. A clip already cached is returned without new work, and one
    // being made on another thread is waited for and then shared.
    for (int i = 0; i < kSoundCount; ++i) Clip(static_cast<SoundType>(i));
    RoomMusic();
    MergeMusic();
}

}  // namespace Tavorin
