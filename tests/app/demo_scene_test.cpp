// A small demo scene (buttons, a covered button, a scroll list, an emoji picture, a label, a
// particle burst, a draggable world object) driven by an automation script through the real
// event system, then photographed headless.
#include <gtest/gtest.h>

#include "app/automation/SceneHost.h"
#include "engine/FileTestSupport.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/RawInput.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PixelSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "support/ProcessState.h"

using namespace Engine;
using Tavorin::App::ParseScript;
using Tavorin::App::SceneHost;
using Tavorin::App::Script;
using Tavorin::App::ScriptRunner;

namespace {
// Counts the clicks that reach its object and writes the count into a label found through its
// children, which gives a script something to read: two taps leave "Clicked 2". On an object
// without a label it only counts.
struct Counter : Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override {
        ++clicks;
        if (auto* label = GetComponentInChildren<Label>()) label->text = "Clicked " + std::to_string(clicks);
    }
};

struct Draggable : Component, IDragHandler {
    void OnDrag(PointerEventData& e) override {
        Camera* cam = Camera::main();
        // The depth of 10 is the distance from the camera at z = -10 to the plane z = 0 where the
        // ball lies. Another depth would put the ball beside the pointer under a perspective view.
        Vector3 p = cam->ScreenToWorldPoint({e.position.x, e.position.y, 10});
        transform()->SetPosition({p.x, p.y, 0});
    }
};

// Feeds the list fifty rows of 100 units each. The list is 400 high, so only a few rows fit at a
// time. The scene pointer must be set before the list asks for its first cell.
struct Rows : ScrollListDataSource {
    Scene* scene = nullptr;
    int NumberOfCells() override { return 50; }
    float CellSize(int) override { return 100; }
    GameObject* CellView(ScrollList& list, int index, GameObject* cell) override {
        // Null means there is no old cell to reuse, so one is built with its label.
        if (!cell) {
            cell = scene->CreateUIObject("cell", list.gameObject());
            cell->AddComponent<Label>()->color = Color::black();
        }
        // Set for new and reused cells alike; a reused cell would otherwise keep the number of its
        // former row.
        cell->GetComponent<Label>()->text = "Row " + std::to_string(index);
        return cell;
    }
};

// Anchors the new object at the centre of its parent, so pos is an offset from there with y going
// up: {-180, 400} on the canvas lies left of the middle and above it.
GameObject* UI(Scene& s, const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* o = s.CreateUIObject(name, parent);
    o->rectTransform()->Place({0.5f, 0.5f}, pos, size);
    return o;
}

// Builds the whole scene anew for each test and keeps pointers to the parts that the tests
// inspect. Play returns an empty string for a script that got through, so a test compares with ""
// and a mismatch prints the reason.
struct DemoScene : ::testing::Test {
    Scene scene;
    Counter* play = nullptr;
    Counter* covered = nullptr;
    Counter* cover = nullptr;
    GameObject* ball = nullptr;
    Rows rows;

    void SetUp() override {
        Tavorin::Testing::ResetProcessState();
        // Set after the reset, so that the reset cannot undo it. Play ticks by the same constant
        // step, which ties the times in a script to a number of frames and not to the speed of the
        // machine.
        Time::fixedStep = true;
        ASSERT_TRUE(Platform::Init({.headless = true}));
        scene.render = false;
        GameObject* cam = scene.CreateObject("camera");
        // Draggable and the drag test use Camera::main() without a null check, so the scene needs
        // its main camera before anything is dragged.
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Camera>();
        camera->backgroundColor = Color::Hex(0xDCEBFF);
        scene.CreateObject("events")->AddComponent<EventSystem>();

        ball = scene.CreateObject("ball");
        ball->AddComponent<SpriteRenderer>()->sprite = Sprites::Get("emoji:1F436");
        // The ball is a world object without a UI rectangle, so this box is what the pointer can
        // hit.
        ball->AddComponent<BoxCollider>()->size = {1.4f, 1.3f, 1};
        ball->AddComponent<Draggable>();

        GameObject* canvas = scene.CreateUIObject("ui");
        canvas->AddComponent<Canvas>();
        GameObject* title = UI(scene, "title", canvas, {0, 560}, {700, 80});
        auto* titleLabel = title->AddComponent<Label>();
        titleLabel->text = "Demo";
        titleLabel->fontSize = 56;
        titleLabel->color = Color::Hex(0x333333);

        GameObject* button = UI(scene, "play", canvas, {-180, 400}, {300, 110});
        button->AddComponent<Image>()->color = Color::Hex(0xFF9F43);
        play = button->AddComponent<Counter>();
        UI(scene, "text", button, {0, 0}, {300, 110})->AddComponent<Label>()->text = "Play";

        GameObject* other = UI(scene, "other", canvas, {180, 400}, {300, 110});
        other->AddComponent<Image>()->color = Color::Hex(0x4DA3FF);
        covered = other->AddComponent<Counter>();
        // Shares its centre with "other" but is 20 units larger each way and is created later, so
        // it lies over the whole button. Being slightly see-through must not let a tap pass.
        GameObject* panel = UI(scene, "panel", canvas, {180, 400}, {320, 130});
        panel->AddComponent<Image>()->color = Color(1, 1, 1, 0.9f);
        cover = panel->AddComponent<Counter>();

        GameObject* picture = UI(scene, "picture", canvas, {0, 220}, {160, 150});
        picture->AddComponent<Image>()->sprite = Sprites::Get("emoji:1F439");
        auto* burst = picture->AddComponent<ParticleSystem>();
        burst->burstCount = 20;
        burst->startColor = Color::Hex(0xFFB300);
        burst->Play();

        GameObject* list = UI(scene, "list", canvas, {0, -380}, {600, 400});
        list->AddComponent<Image>()->color = Color::white();
        // Comes before the list gets its data source, because CellView creates cells through this
        // pointer.
        rows.scene = &scene;
        list->AddComponent<ScrollList>()->dataSource = &rows;
    }
    void TearDown() override {
        Platform::Shutdown();
        Tavorin::Testing::ResetProcessState();
    }

    // Plays the script to its end; the failure text when it fails.
    std::string Play(const std::string& source, const std::string& shots = "") {
        Script script;
        std::string error;
        // A script that does not parse is reported the same way as one that fails while playing,
        // so the caller sees the parser's message.
        if (!ParseScript(source, script, error)) return error;
        SceneHost host(scene, [] { return std::string("Demo"); });
        ScriptRunner runner(script, scene, host, shots);
        // The limit of 2000 frames ends a script that would otherwise wait for ever. The runner
        // acts first and the scene ticks after it, so what a command sets up is there for the tick
        // of the same frame.
        for (int frame = 0; frame < 2000; ++frame) {
            ScriptRunner::Result r = runner.Frame();
            if (r == ScriptRunner::Result::Failed) return runner.failure();
            // Whatever is neither Failed nor Running counts as a good end.
            if (r != ScriptRunner::Result::Running) return "";
            scene.Tick(Time::kFixedStep);
        }
        return "did not end";
    }
};
}  // namespace

TEST_F(DemoScene, ScriptedTapsReachButtonsThroughTheEventSystem) {
    // The third tap aims at the covered button. The two frames after it let the last tap arrive
    // before the label and the counters are read.
    EXPECT_EQ(Play("tap ui/play\ntap ui/play\ntap ui/other\nwaitframes 2\n"
                   "expect text ui/play \"Clicked 2\"\n"),
              "");
    EXPECT_EQ(play->clicks, 2);
    EXPECT_EQ(covered->clicks, 0) << "the panel on top takes the tap";
    EXPECT_EQ(cover->clicks, 1);
}

TEST_F(DemoScene, DragMovesAWorldObject) {
    // The ball starts at the world origin, in the middle of the view, and is dragged down over
    // half a second. Its final place is projected back to the screen and may differ from the
    // target by 3 pixels.
    EXPECT_EQ(Play("drag ball 375,300 0.5\nwaitframes 2\n"), "");
    Vector3 screen = Camera::main()->WorldToScreenPoint(ball->transform()->position());
    EXPECT_NEAR(screen.x, 375, 3);
    EXPECT_NEAR(screen.y, 300, 3);
}

TEST_F(DemoScene, FailingExpectNamesTheLine) {
    std::string failure = Play("wait 0.1\nexpect text ui/title \"Nope\"\n");
    EXPECT_NE(failure.find("line 2"), std::string::npos) << failure;
    EXPECT_NE(failure.find("\"Demo\""), std::string::npos) << failure;
}

TEST_F(DemoScene, ScreenshotShowsTheScene) {
    Testing::TempFolder dir;
    ASSERT_EQ(Play("waitframes 5\nscreenshot demo\n", dir.path), "");
    Pixels shot;
    std::string error;
    ASSERT_TRUE(PixelSource::LoadPng(dir / "demo.png", shot, error)) << error;
    ASSERT_EQ(shot.width, 750);
    ASSERT_EQ(shot.height, 1334);
    // Rows in the picture run from the top while scene coordinates run from the bottom, so the row
    // is turned over; each pixel takes four bytes and the alpha is dropped. For (20, 1320) the row
    // is 1334 - 1 - 1320 = 13 and the byte offset (13 * 750 + 20) * 4 = 39080.
    auto at = [&](int x, int yFromBottom) {
        const uint8_t* p = &shot.rgba[(static_cast<size_t>(shot.height - 1 - yFromBottom) * shot.width + x) * 4];
        return Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f);
    };
    // The orange play button's corner area (canvas centre is 375, 667).
    Color orange = at(375 - 180 - 130, 667 + 400 + 40);
    // The sample lies at (65, 1107). The button covers 45 to 345 across and 1012 to 1122 upwards,
    // so the point is inside it and far from the middle, where the caption could cover the colour.
    // 0xFF9F43 has a red of 1.0 and a blue of about 0.26.
    EXPECT_GT(orange.r, 0.9f);
    EXPECT_LT(orange.b, 0.4f);
    // The background above the title.
    Color sky = at(20, 1320);
    // The title ends at 667 + 560 + 40 = 1267, below this point, and the blue of 0xDCEBFF is 1.0.
    EXPECT_NEAR(sky.b, 1.0f, 0.02f);
}
