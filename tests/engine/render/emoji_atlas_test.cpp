// The emoji atlas of the browser build: its pictures are the font's, it holds every emoji the game
// names, and a damaged one leaves the font to serve.
#include "engine/render/EmojiAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/FileTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Storage.h"
#include "support/ProcessState.h"

namespace Engine {
namespace {

// A path without an extension: the picture and its index share it and differ only in ".png" and
// ".txt".
const std::string kBuilt = TAVORIN_EMOJI_ATLAS;

// Collects names from the regular files under the three folders, skipping a file that cannot be
// read. The set merges repeats, so each emoji is compared once.
std::set<std::string> NamesTheGameUses() {
    std::set<std::string> names;
    for (const char* root : {"/src", "/app", "/assets"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(TAVORIN_SOURCE_DIR + std::string(root))) {
            std::string text;
            if (entry.is_regular_file() && Storage::ReadFile(entry.path().string(), text)) EmojiAtlas::NamesIn(text, names);
        }
    return names;
}

class EmojiAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tavorin::Testing::ResetProcessState();
        // Sprites are cached for the whole process, so a picture cut from one test's atlas could
        // otherwise be served to the next.
        Sprites::ClearCache();
    }
    void TearDown() override {
        Sprites::ClearCache();
        Tavorin::Testing::ResetProcessState();
    }
};

TEST_F(EmojiAtlasTest, EveryEmojiTheGameNamesIsInTheAtlasAsTheFontDrawsIt) {
    EmojiAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(kBuilt + ".png", kBuilt + ".txt", error)) << error;
    const std::set<std::string> used = NamesTheGameUses();
    // Without a lower bound, a scan that found nothing would let the loop below pass with nothing
    // checked.
    ASSERT_GT(used.size(), 50u);
    ASSERT_TRUE(used.count("1F436")) << "the dog, written as emoji:1F436 in the game's data";
    for (const std::string& name : used) {
        SCOPED_TRACE(name);
        Pixels fromAtlas, fromFont;
        ASSERT_TRUE(atlas.Cut(name, fromAtlas)) << "a used emoji is missing from the atlas";
        ASSERT_TRUE(PixelSource::RenderEmoji(EmojiAtlas::CodePoints(name), fromFont, error)) << error;
        EXPECT_EQ(fromAtlas.width, fromFont.width);
        EXPECT_EQ(fromAtlas.height, fromFont.height);
        EXPECT_TRUE(fromAtlas.rgba == fromFont.rgba) << "the picture changed on its way through the atlas";
    }
}

TEST_F(EmojiAtlasTest, TheSpriteLoaderCutsFromTheAtlasWhenSwitchedToIt) {
    // A one-glyph atlas whose dog is recoloured, so the picture shows where it came from.
    Testing::TempFolder dir;
    // The glyph is named in lower case and asked for in upper case below, so the lookup must not
    // depend on case.
    EmojiAtlas::Glyph dog{"1f436", {}};
    std::string error;
    ASSERT_TRUE(PixelSource::RenderEmoji({0x1F436}, dog.pixels, error)) << error;
    // Pixels are four bytes in RGBA order, so steps of 4 touch only the red byte. The 7 is what
    // the loaded sprite is recognised by.
    for (size_t i = 0; i < dog.pixels.rgba.size(); i += 4) dog.pixels.rgba[i] = 7;
    Pixels picture;
    std::string index;
    EmojiAtlas::Pack({dog}, picture, index);
    ASSERT_TRUE(PixelSource::SavePng(dir / "a.png", picture, error)) << error;
    dir.Write("a.txt", index);

    ASSERT_TRUE(Sprites::UseEmojiAtlas(dir / "a.png", dir / "a.txt"));
    const Sprite* fromAtlas = Sprites::Get("emoji:1F436");
    ASSERT_TRUE(fromAtlas);
    EXPECT_EQ(fromAtlas->texture->Pixels()[0], 7);
    EXPECT_TRUE(Sprites::Get("emoji:1F431")) << "a glyph the atlas lacks still comes from the font";
}

TEST_F(EmojiAtlasTest, ADamagedAtlasIsReportedAndTheFontServes) {
    Testing::TempFolder dir;
    // 2 x 2 pixels of 4 bytes make the 16. The picture itself is valid, so in the loop only the
    // index can be at fault.
    Pixels tiny{2, 2, std::vector<uint8_t>(16, 255)};
    std::string error;
    ASSERT_TRUE(PixelSource::SavePng(dir / "a.png", tiny, error)) << error;
    // In turn: an empty index, a wrong first line, a glyph 3 wide in a picture 2 wide, a number
    // too few, a negative position and a number too many.
    for (const char* index : {"", "something else\n1F436 0 0 1 1\n", "tavorin-emoji-atlas 1\n1F436 0 0 3 1\n",
                              "tavorin-emoji-atlas 1\n1F436 0 0 1\n", "tavorin-emoji-atlas 1\n1F436 -1 0 1 1\n",
                              "tavorin-emoji-atlas 1\n1F436 0 0 1 1 9\n"}) {
        SCOPED_TRACE(index);
        // A dog cached in the previous round would satisfy the check below without the font being
        // asked.
        Sprites::ClearCache();
        dir.Write("a.txt", index);
        Testing::LogCapture log;
        EXPECT_FALSE(Sprites::UseEmojiAtlas(dir / "a.png", dir / "a.txt"));
        EXPECT_TRUE(log.Has(LogLevel::Error, {"the emoji atlas cannot be used"})) << log.All();
        const Sprite* dog = Sprites::Get("emoji:1F436");
        ASSERT_TRUE(dog);
        // Nothing cut from a picture 2 pixels wide can be wider than 2, so a larger width proves
        // the source.
        EXPECT_GT(dog->width(), 2) << "the font's dog, not the damaged atlas's";
    }
    EXPECT_FALSE(Sprites::UseEmojiAtlas(dir / "missing.png", dir / "a.txt"));
}

TEST(EmojiAtlasNames, NamesAreFoundWhereverTheyAreWritten) {
    std::set<std::string> names;
    // The lower-case name comes out in upper case, the joined sequence stays one name, "1F431-"
    // loses its loose hyphen, and "emoji:" and "emoji:zz" give nothing.
    EmojiAtlas::NamesIn(R"({"sprite": "emoji:1f436", "b": "emoji:1F43B-200D-2744-FE0F"} emoji:1F431- emoji: emoji:zz)"
                        "\"emoji:1F9EA\"",
                        names);
    EXPECT_EQ(names, (std::set<std::string>{"1F436", "1F43B-200D-2744-FE0F", "1F431", "1F9EA"}));
}

}  // namespace
}  // namespace Engine
