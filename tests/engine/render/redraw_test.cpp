// A window is drawn and presented only when its picture changes: every kind of change of what
// is drawn causes a redraw, and a frame at rest draws nothing.
#include <functional>

#include "RenderFixture.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace RenderTest {
namespace {

struct RedrawScene : RenderFixture {
    Camera* camera = nullptr;
    SpriteRenderer* square = nullptr;
    Image* panel = nullptr;
    Label* label = nullptr;

    void SetUp() override {
        ASSERT_TRUE(Platform::Init({.headless = true}));
        camera = AddCamera(Color::Hex(0x203040));
        camera->orthographic = true;
        GameObject* world = scene.CreateObject("square");
        square = world->AddComponent<SpriteRenderer>();
        square->sprite = Sprites::Get("white-square");
        square->SetSize({1, 1});
        panel = AddImage(Place("panel", 100, 100, 200, 200), "white-square", Color::Hex(0xFF9F43));
        label = Place("label", 100, 400, 400, 80)->AddComponent<Label>();
        label->text = "42";
        label->fontSize = 40;
    }
    void TearDown() override { Platform::Shutdown(); }

    // Runs one frame of the window loop and tells whether it drew.
    bool Frame() {
        scene.Tick(Time::kFixedStep);
        Platform::RenderFrame(scene);
        return Platform::TakeRenderTimes().drawn;
    }
};

struct Change {
    const char* name;
    std::function<void(RedrawScene&)> apply;
};

TEST_F(RedrawScene, EveryChangeOfThePictureIsDrawnAndRestIsNot) {
    const Change changes[] = {
        {"image colour", [](RedrawScene& s) { s.panel->color = Color::Hex(0x4DA3FF); }},
        {"label text", [](RedrawScene& s) { s.label->text = "43"; }},
        {"label colour", [](RedrawScene& s) { s.label->color = Color::Hex(0xE53935); }},
        {"object hidden", [](RedrawScene& s) { s.panel->gameObject()->SetActive(false); }},
        {"object shown", [](RedrawScene& s) { s.panel->gameObject()->SetActive(true); }},
        {"camera moved", [](RedrawScene& s) { s.camera->transform()->SetLocalPosition({0.5f, 0, -10}); }},
        {"camera background", [](RedrawScene& s) { s.camera->backgroundColor = Color::Hex(0x1E2A4A); }},
        {"world sprite turned",
         [](RedrawScene& s) { s.square->transform()->SetLocalEulerAngles({0, 0, 30}); }},
        {"tween", [](RedrawScene& s) {
             Tween::Value(0, 300, [&s](float x) { s.panel->rectTransform()->SetAnchoredPosition({x, 100}); }, 1);
         }},
        {"clip animation", [](RedrawScene& s) {
             auto* clip = s.panel->gameObject()->AddComponent<ClipAnimation>();
             clip->AddClip("pulse", ClipShape::Pulse, 0.5f, false, 0.2f);
             clip->Play("pulse");
         }},
    };
    EXPECT_TRUE(Frame()) << "the first frame";
    EXPECT_FALSE(Frame()) << "at rest";
    for (const Change& change : changes) {
        change.apply(*this);
        EXPECT_TRUE(Frame()) << change.name;
        // A tween or clip keeps changing the picture until it ends; then the window rests again.
        bool rests = false;
        for (int frame = 0; frame < 120 && !rests; ++frame) rests = !Frame();
        EXPECT_TRUE(rests) << change.name << ": still drawing";
    }
}

}  // namespace
}  // namespace RenderTest
