/*
 * Checks the clips of SoundLibrary by measuring their samples, with no reference recordings.
 * Everything() gathers twelve effects and two music tracks, Measure() reduces each to a few
 * levels, and the first test holds them against limits that differ for music and effects. The
 * second test covers repeated requests, which must return the same clip, and types outside the
 * range, which must return null.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/FileTestSupport.h"
#include "engine/audio/WavFile.h"
#include "src/settings/SoundLibrary.h"

using namespace Tavorin;
using Engine::AudioClip;

namespace {

struct Level {
    float peak = 0, rms = 0, maxStep = 0;
};

// The clip must hold samples, since the mean divides by their number. Channels are interleaved, so
// a step is taken ch samples back: in stereo s[4] is compared with s[2], not with s[3] from the
// other side.
Level Measure(const AudioClip& clip) {
    Level l;
    double sum = 0;
    const auto& s = clip.samples();
    int ch = clip.channels();
    for (size_t i = 0; i < s.size(); ++i) {
        l.peak = std::max(l.peak, std::fabs(s[i]));
        sum += double(s[i]) * s[i];
        if (i >= size_t(ch)) l.maxStep = std::max(l.maxStep, std::fabs(s[i] - s[i - ch]));
    }
    l.rms = float(std::sqrt(sum / s.size()));
    return l;
}

struct Entry {
    std::shared_ptr<const AudioClip> clip;
    bool music;
};

std::vector<Entry> Everything() {
    std::vector<Entry> all;
    for (int i = 0; i < 12; ++i) all.push_back({SoundLibrary::Clip(static_cast<SoundType>(i)), false});
    all.push_back({SoundLibrary::RoomMusic(), true});
    all.push_back({SoundLibrary::MergeMusic(), true});
    return all;
}

}  // namespace

// Set TAVORIN_DUMP_SOUNDS to a folder to get every clip as a WAV file there.
TEST(SoundLibraryTest, EveryClipIsAudibleUnclippedAndOfAPlausibleLength) {
    const char* dump = getenv("TAVORIN_DUMP_SOUNDS");
    if (dump) std::filesystem::create_directories(dump);
    // A repeated name would shrink this set below 12 + 2 = 14, and in a dump one file would
    // overwrite another.
    std::set<std::string> names;
    for (const Entry& e : Everything()) {
        ASSERT_TRUE(e.clip);
        const AudioClip& clip = *e.clip;
        SCOPED_TRACE(clip.name());
        names.insert(clip.name());
        Level l = Measure(clip);
        EXPECT_GT(l.peak, 0.3f);
        EXPECT_LT(l.peak, 0.99f);
        EXPECT_GT(l.rms, e.music ? 0.05f : 0.02f);
        if (e.music) {
            EXPECT_EQ(clip.channels(), 2);
            EXPECT_GE(clip.length(), 8.0f);
            EXPECT_LE(clip.length(), 16.5f);
            // Seamless: from the last frame back to the first is no bigger a step than any inside.
            const auto& s = clip.samples();
            // s[c] belongs to the first frame and s[size - 2 + c] to the last, on the same
            // channel.
            for (int c = 0; c < 2; ++c) EXPECT_LE(std::fabs(s[c] - s[s.size() - 2 + c]), l.maxStep);
        } else {
            EXPECT_GE(clip.length(), 0.05f);
            EXPECT_LE(clip.length(), 5.0f);
            // Ends in silence rather than cut off.
            EXPECT_LT(std::fabs(clip.samples().back()), 0.01f);
        }
        if (dump) {
            EXPECT_TRUE(Engine::WriteWav(clip, std::string(dump) + "/" + clip.name() + ".wav"));
        }
    }
    EXPECT_EQ(names.size(), 14u);
}

TEST(SoundLibraryTest, ClipsAreBuiltOnceAndUnknownTypesHaveNone) {
    EXPECT_EQ(SoundLibrary::Clip(SoundType::Win), SoundLibrary::Clip(SoundType::Win));
    EXPECT_EQ(SoundLibrary::RoomMusic(), SoundLibrary::RoomMusic());
    EXPECT_EQ(SoundLibrary::Clip(SoundType::Liquid)->name(), "liquid");
    // Capturing starts after the valid requests, so the two warnings belong to 12 and -1, the
    // values just outside 0 to 11.
    Engine::Testing::LogCapture log;
    EXPECT_EQ(SoundLibrary::Clip(static_cast<SoundType>(12)), nullptr);
    EXPECT_EQ(SoundLibrary::Clip(static_cast<SoundType>(-1)), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
}
