/*
 * Checks sprites looked up by name, sprites generated from a function of x and y, and hit tests
 * that read a sprite's alpha. Code may hold on to a sprite pointer: repeated lookups return the
 * same one, and generating a name again changes the sprite behind it.
 */
#include "RenderFixture.h"
#include "engine/core/Log.h"

namespace RenderTest {
namespace {

// Failed names are remembered for the whole process: each test starts from a reset.
struct RenderSpritesTest : RenderFixture {};

TEST_F(RenderSpritesTest, FindsShapesEmojiAndReportsUnknownNamesOnce) {
    int warnings = 0;
    // The sink refers to the local counter, so the previous sink must be back before the test
    // ends.
    auto previous =
        Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    EXPECT_EQ(Sprites::Get("no-such-sprite-here"), nullptr);
    EXPECT_EQ(Sprites::Get("no-such-sprite-here"), nullptr);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Sprites::Get("emoji:zz"), nullptr);
    EXPECT_EQ(Sprites::Get("emoji:"), nullptr);
    // Two more bad names add one warning each; the repeated name above added none.
    EXPECT_EQ(warnings, 3);
    Log::SetSink(previous);

    const Sprite* bear = Sprites::Get("emoji:1F43B-200D-2744-FE0F");
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(bear, Sprites::Get("emoji:1F43B-200D-2744-FE0F"));  // cached
    EXPECT_EQ(bear->size.x, 136);
    EXPECT_EQ(bear->size.y, 128);
    for (const char* name : {"white-square", "circle", "rounded-panel", "rounded-box", "flask", "flask-fill"})
        EXPECT_NE(Sprites::Get(name), nullptr) << name;
    EXPECT_FALSE(Sprites::Get("rounded-panel")->border.IsZero());
    const Sprite* circle = Sprites::Get("circle");
    EXPECT_FLOAT_EQ(circle->AlphaAt({0.5f, 0.5f}), 1);
    EXPECT_FLOAT_EQ(circle->AlphaAt({0, 0}), 0);
}

TEST_F(RenderSpritesTest, GeneratedSpriteKeepsItsPointerWhenRemade) {
    const Sprite* a =
        Sprites::Generate("test-gradient", 4, 2, [](int x, int) { return Color(x / 3.0f, 0, 0, 1); });
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Sprites::Get("test-gradient"), a);
    EXPECT_EQ(a->texture->Pixels()[3 * 4], 255);  // red of the last pixel of the top row
    // The generator's y counts up from the bottom: v = 0.9 falls in row 7 of 8, where y < 4 is
    // false and alpha is 1.
    const Sprite* b = Sprites::Generate("test-gradient", 8, 8,
                                        [](int, int y) { return Color(0, 0, 0, y < 4 ? 0.0f : 1.0f); });
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->size.x, 8);
    EXPECT_FLOAT_EQ(b->AlphaAt({0.5f, 0.9f}), 1);  // v from the bottom: the top rows are opaque
    EXPECT_FLOAT_EQ(b->AlphaAt({0.5f, 0.1f}), 0);
}

TEST_F(RenderFixture, ImageHitTestReadsSpriteAlpha) {
    Image* image = AddImage(Place("round", 100, 100, 200, 200), "circle", Color::white());
    // The image spans 100 to 300 on both axes, so this point is inside the rectangle but about 134
    // from the centre, beyond the circle's radius of 100.
    EXPECT_TRUE(image->ContainsScreenPoint({105, 105}));
    EXPECT_TRUE(image->IsRaycastLocationValid({105, 105}));  // no threshold: the whole rectangle
    image->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_FALSE(image->IsRaycastLocationValid({105, 105}));  // transparent corner
    EXPECT_TRUE(image->IsRaycastLocationValid({200, 200}));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->size().x, 128);
}

}  // namespace
}  // namespace RenderTest
