// Draws a small demo scene headless, saves it as a PNG and reads pixels back at known points.
#include <unistd.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/platform/PixelSource.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"

namespace RenderTest {
namespace {

struct Rgba {
    int r, g, b, a;
};

struct RenderScreenshotTest : RenderFixture {
    Pixels shot;

    void SetUp() override { ASSERT_TRUE(Platform::Init({.headless = true})); }
    void TearDown() override { Platform::Shutdown(); }

    void Shoot() {
        auto path =
            std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(::getpid()) + ".png");
        ASSERT_TRUE(Platform::SaveScreenshot(scene, path.string()));
        std::string error;
        ASSERT_TRUE(PixelSource::LoadPng(path.string(), shot, error)) << error;
        std::filesystem::remove(path);
        ASSERT_EQ(shot.width, 750);
        ASSERT_EQ(shot.height, 1334);
    }
    // Screen pixel, origin at the bottom left.
    Rgba At(int x, int y) const {
        const uint8_t* p = &shot.rgba[(static_cast<size_t>(shot.height - 1 - y) * shot.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    int CountIn(int x0, int y0, int w, int h, bool (*test)(Rgba)) const {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }
};

const Color kBackground = Color::Hex(0x203040);

void ExpectNear(Rgba p, int r, int g, int b, int tolerance = 3) {
    EXPECT_NEAR(p.r, r, tolerance);
    EXPECT_NEAR(p.g, g, tolerance);
    EXPECT_NEAR(p.b, b, tolerance);
}

TEST_F(RenderScreenshotTest, DemoSceneDrawsAtKnownPoints) {
    AddCamera(kBackground);
    // A red world square, 1 x 1 unit at (2, 3): 133.4 pixels per unit with orthographic size 5.
    GameObject* square = scene.CreateObject("square");
    square->transform()->SetLocalPosition({2, 3, 0});
    auto* sr = square->AddComponent<SpriteRenderer>();
    sr->sprite = Sprites::Get("white-square");
    sr->SetSize({1, 1});
    sr->color = Color::Hex(0xFF0000);

    AddImage(Place("strip", 0, 0, 750, 400), nullptr, Color::black());
    GameObject* group = Place("group", 0, 0, 750, 400);
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    AddImage(Place("half", 50, 50, 100, 100, group), "white-square", Color::white());
    AddImage(Place("dog", 200, 50, 150, 150), "emoji:1F436", Color::white())->preserveAspect = true;
    AddImage(Place("note", 400, 50, 300, 100), nullptr, Color::white());
    auto* label = Place("note/text", 0, 0, 300, 100, scene.Find("ui.canvas/note"))->AddComponent<Label>();
    label->text = "Hello 42";
    label->fontSize = 48;
    label->color = Color::Hex(0x202020);

    Image* panel = AddImage(Place("panel", 50, 500, 300, 200), "rounded-panel", Color::white());
    panel->type = Image::Type::Sliced;
    Image* pie = AddImage(Place("pie", 400, 500, 200, 200), "white-square", Color::white());
    pie->type = Image::Type::Filled;
    pie->fillMethod = Image::FillMethod::Radial360;
    pie->fillOrigin = Image::Origin360Bottom;
    pie->fillAmount = 0.25f;  // clockwise from the bottom: the bottom-left quarter

    GameObject* mask = Place("mask", 0, 800, 100, 100);
    mask->AddComponent<RectMask>();
    AddImage(Place("wide", 0, 0, 300, 100, mask), "white-square", Color::white());

    Shoot();

    ExpectNear(At(641, 1067), 255, 0, 0);         // world square
    ExpectNear(At(100, 100), 128, 128, 128, 2);   // white at half alpha over black
    ExpectNear(At(700, 1300), 0x20, 0x30, 0x40);  // camera background
    auto colourful = [](Rgba p) { return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 30; };
    EXPECT_GT(CountIn(200, 50, 150, 150, colourful), 6000);  // the dog's face
    auto dark = [](Rgba p) { return p.r < 90 && p.g < 90 && p.b < 90; };
    EXPECT_GT(CountIn(400, 50, 300, 100, dark), 300);  // the label's glyphs
    EXPECT_EQ(CountIn(400, 50, 20, 100, dark), 0);     // centred: the left margin is clear
    // Sliced panel: rounded corner shows the background, straight edges and middle are white.
    ExpectNear(At(51, 501), 0x20, 0x30, 0x40);
    ExpectNear(At(52, 600), 255, 255, 255);
    ExpectNear(At(200, 698), 255, 255, 255);
    // Radial fill, a quarter clockwise from the bottom.
    ExpectNear(At(430, 530), 255, 255, 255);
    ExpectNear(At(570, 530), 0x20, 0x30, 0x40);
    ExpectNear(At(570, 670), 0x20, 0x30, 0x40);
    // Masked child: drawn inside the mask only.
    ExpectNear(At(50, 850), 255, 255, 255);
    ExpectNear(At(150, 850), 0x20, 0x30, 0x40);
}

TEST_F(RenderScreenshotTest, InactiveObjectsAndDisabledComponentsDrawNothing) {
    AddCamera(kBackground);
    AddImage(Place("hidden", 0, 0, 100, 100), "white-square", Color::white())->gameObject()->SetActive(false);
    AddImage(Place("off", 100, 0, 100, 100), "white-square", Color::white())->SetEnabled(false);
    Shoot();
    ExpectNear(At(50, 50), 0x20, 0x30, 0x40);
    ExpectNear(At(150, 50), 0x20, 0x30, 0x40);
}

TEST_F(RenderScreenshotTest, RestartedPlatformDrawsCachedSpritesAgain) {
    AddCamera(kBackground);
    AddImage(Place("dot", 0, 0, 128, 128), "circle", Color::Hex(0x00FF00));
    Shoot();
    ExpectNear(At(64, 64), 0, 255, 0);
    Platform::Shutdown();
    ASSERT_TRUE(Platform::Init({.headless = true}));
    Shoot();
    ExpectNear(At(64, 64), 0, 255, 0);
    ExpectNear(At(2, 2), 0x20, 0x30, 0x40);  // outside the circle
}

}  // namespace
}  // namespace RenderTest
