/*
 * Drives a full-screen highlight that leaves a hole around an element and covers the rest with
 * four bands. The tests show it through static calls, tick through the fades, and tap the hole or
 * the bands. They judge the result by the band sizes from Padding(), the canvas group's alpha, and
 * the touches that get through to probes on the images behind. A caption and the framing of a 3D
 * object are checked by their screen rectangles.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "src/studio/highlight/HighlightUI.h"
#include "src/studio/highlight/HighlightUIText.h"
#include "studio/StudioFixture.h"

namespace StudioTest {
namespace {

using namespace OmbrelStudio::UI::Highlight;
using Engine::Rect;
using Engine::Vector2;

// Puts two touch probes behind the highlight. The background fills the 750 x 1334 screen, so a tap
// outside the button that nothing covers is recorded there. The button spans x 300 to 450 and y
// 600 to 700, and the expected paddings below are worked out from those edges.
struct StudioHighlightTest : StudioFixture {
    Engine::Image* background = nullptr;
    Engine::Image* button = nullptr;

    StudioHighlightTest() {
        background = AddImage("background", {0, 0, 750, 1334});
        background->gameObject()->AddComponent<InputTest::Probe>(&log_);
        button = AddImage("button", {300, 600, 150, 100});
        button->gameObject()->AddComponent<InputTest::Probe>(&log_);
    }

    // The instance is looked up on each call and used without a null check, so call this after a
    // highlight has been shown.
    Engine::CanvasGroup* Group() const { return HighlightUI::Instance()->GetComponent<Engine::CanvasGroup>(); }
    bool Got(const std::string& entry) const { return std::find(log_.begin(), log_.end(), entry) != log_.end(); }
    // Touch entries such as "button.Down" from the probes, separate from `log`, which holds the
    // engine's log lines.
    std::vector<std::string> log_;
};

TEST_F(StudioHighlightTest, DefaultsFadeInWhiteBandsAroundTheElementAndATouchDismisses) {
    EXPECT_FALSE(HighlightUI::IsShowing());
    // With the default padding of 50 the hole runs from (250, 550) to (500, 750). That leaves
    // bands of 584 above, 550 below and 250 on each side.
    HighlightUI::ShowForUI(button->rectTransform());
    const Options& used = HighlightUI::Instance()->options;
    EXPECT_TRUE(used.dismissOnClick);
    EXPECT_EQ(used.color, Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(used.padding, Padding(50, 50, 50, 50));
    EXPECT_FLOAT_EQ(used.fadeDuration, 0.25f);
    EXPECT_TRUE(HighlightUI::IsShowing());
    // top, bottom, left, right: what is left of the screen around the element and its padding.
    EXPECT_EQ(HighlightUI::Padding(), Padding(1334 - 700 - 50, 600 - 50, 300 - 50, 750 - 450 - 50));

    // Eight frames fall inside the 0.25 second fade, so the bounds are loose. Ten more take it
    // past the end.
    Tick(8);
    EXPECT_GT(Group()->alpha, 0.3f);
    EXPECT_LT(Group()->alpha, 0.8f);
    Tick(10);
    EXPECT_FLOAT_EQ(Group()->alpha, 1);

    Tap({375, 650});  // the hole: the element itself takes it
    EXPECT_TRUE(Got("button.Down"));
    EXPECT_TRUE(HighlightUI::IsShowing());

    Tap({100, 100});  // a band
    EXPECT_FALSE(Got("background.Down"));
    // Enough frames for the fade-out. Afterwards the same tap must reach the background, which
    // shows that the bands no longer catch touches.
    Tick(20);
    EXPECT_FALSE(HighlightUI::IsShowing());
    EXPECT_EQ(HighlightUI::Padding(), Padding());
    Tap({100, 100});
    EXPECT_TRUE(Got("background.Down"));
}

TEST_F(StudioHighlightTest, ASecondHighlightEndsTheFirstAndRunsItsCallback) {
    int firstDismissed = 0;
    Options first;
    first.dismissAction = [&] { ++firstDismissed; };
    HighlightUI::ShowForFixedRect({100, 100, 50, 50}, &first);
    // Leaves the first highlight in the middle of its fade-in when the second one replaces it.
    Tick(5);
    Options second;
    second.padding.SetAll(0);
    HighlightUI::ShowForFixedRect({300, 600, 150, 100}, &second);
    // No frame has run since the second call, so the first callback must have been run inside it.
    EXPECT_EQ(firstDismissed, 1);
    EXPECT_TRUE(HighlightUI::IsShowing());
    // Without padding the hole is the rectangle itself: 1334 - 700 = 634 above, 600 below, 300 on
    // the left and 750 - 450 = 300 on the right.
    EXPECT_EQ(HighlightUI::Padding(), Padding(634, 600, 300, 300));
    Tick(20);
    EXPECT_FLOAT_EQ(Group()->alpha, 1);
}

TEST_F(StudioHighlightTest, TransparentPartsOfTheFramePassTouchesAndOpaqueOnesDismiss) {
    // A 64-pixel frame, opaque for 8 pixels at its edge.
    const Engine::Sprite* frame = Engine::Sprites::Generate("test-frame", 64, 64, [](int x, int y) {
        // Pixels 0 to 7 and 56 to 63 on either axis are opaque, and the middle is fully
        // transparent.
        const bool edge = x < 8 || y < 8 || x >= 56 || y >= 56;
        return Engine::Color(1, 1, 1, edge ? 1.0f : 0.0f);
    });
    Options options;
    options.frameSprite = frame;
    options.padding.SetAll(0);
    HighlightUI::ShowForUI(button->rectTransform(), &options);
    Tick(20);
    Tap({375, 650});  // the frame's clear middle
    EXPECT_TRUE(Got("button.Down"));
    EXPECT_TRUE(HighlightUI::IsShowing());
    // Two pixels inside the button's left edge at 300. With no padding this point is on the frame
    // and not on a band, so it is the frame that has to take the touch.
    Tap({302, 650});  // its opaque edge
    Tick(20);
    EXPECT_FALSE(HighlightUI::IsShowing());

    // The next highlight has no frame: nothing may cover its hole.
    HighlightUI::ShowForUI(button->rectTransform());
    Tick(20);
    Tap({375, 650});
    // The first and last taps make two. The tap on the opaque edge also lay over the button and
    // would have made three if it had passed through.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "button.Down"), 2);
}

TEST_F(StudioHighlightTest, ShowingTheNextHighlightFromTheDismissCallbackWorks) {
    // `second` keeps the default padding of 50. The callback uses it by reference, so it has to
    // live until the first highlight is dismissed.
    Options second;
    Options first;
    first.dismissAction = [&] { HighlightUI::ShowForFixedRect({100, 100, 80, 80}, &second); };
    HighlightUI::ShowForUI(button->rectTransform(), &first);
    Tick(20);
    // A band of the first highlight. Its dismissal runs the callback, which must not have its new
    // highlight closed by the end of the old one.
    Tap({50, 1300});
    Tick(20);
    EXPECT_TRUE(HighlightUI::IsShowing());
    // The second hole spans 50 to 230 on both axes, so the bands are 1104, 50, 50 and 520.
    EXPECT_EQ(HighlightUI::Padding(), Padding(1334 - 180 - 50, 50, 50, 750 - 180 - 50));
    Tick(20);
    EXPECT_FLOAT_EQ(Group()->alpha, 1);
    Tap({700, 20});
    Tick(20);
    EXPECT_FALSE(HighlightUI::IsShowing());
}

// Touches during the fades (in and out) never leave an invisible overlay behind.
TEST_F(StudioHighlightTest, TouchesDuringFadesLeaveNoInvisibleOverlay) {
    HighlightUI::ShowForUI(button->rectTransform());
    Tick(3);
    Tap({100, 100});  // during the fade-in
    Tick(3);
    Tap({100, 100});  // during the fade-out
    Tick(30);
    EXPECT_FALSE(HighlightUI::IsShowing());
    Tap({100, 100});
    EXPECT_TRUE(Got("background.Down"));
    // The tap during the fade-out must not start a second dismissal once the highlight has gone,
    // as that would log this warning.
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {"dismiss called without showing"}));

    HighlightUI::Dismiss(true);  // nothing shows: nothing happens
    HighlightUI::Instance()->DoDismissImmediate(true);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"dismiss called without showing the highlight."}));
}

TEST_F(StudioHighlightTest, CaptionGoesToTheLargestBandTowardsTheHole) {
    auto* text = scene.CreateObject("captions")->AddComponent<HighlightUIText>();
    // Builds the caption object on demand under the parent it is given. The test later finds the
    // label as "text" below the highlight, not under the name given here.
    text->textTemplate = [](Engine::Scene& s, Engine::GameObject* parent) {
        Engine::GameObject* o = s.CreateUIObject("caption", parent);
        o->AddComponent<Engine::Label>();
        return o;
    };
    struct Case {
        const char* what;
        Vector2 screen;
        Rect hole;
        Engine::TextAnchor alignment;
        Rect expected;  // screen pixels
    };
    // The default padding of 50 applies. In the wide case the hole starts at 1100 - 50 = 1050, so
    // the left band is 1050 x 750, and the caption takes its full width and two thirds of its
    // height: 500, centred from y 125. In the tall case the band starts at 200 + 50 = 250 and is
    // 1084 high, and the caption takes two thirds of the 750 width, from x 125.
    const Case cases[] = {
        // A wide screen, a hole near the right edge: the left band, aligned right.
        {"wide, hole at the right", {1334, 750}, {1100, 300, 150, 150}, Engine::TextAnchor::MiddleRight, {0, 125, 1050, 500}},
        // A tall screen, a hole low down: the top band, aligned to its bottom.
        {"tall, hole low", {750, 1334}, {300, 100, 150, 100}, Engine::TextAnchor::LowerCenter, {125, 250, 500, 1084}},
    };
    for (const Case& c : cases) {
        Engine::RawInput::SetScreenSize(c.screen);
        // The canvas must take up the new screen size before the highlight measures its bands.
        canvas->Refresh();
        HighlightUI::ShowForFixedRect(c.hole);
        HighlightUIText::Show("Tap here");
        auto* label = HighlightUI::Instance()->gameObject()->Find("text")->GetComponent<Engine::Label>();
        EXPECT_EQ(label->text, "Tap here") << c.what;
        EXPECT_EQ(label->alignment, c.alignment) << c.what;
        const Rect r = Engine::Canvas::ScreenRectOf(label->rectTransform());
        EXPECT_NEAR(r.x, c.expected.x, 1) << c.what;
        EXPECT_NEAR(r.y, c.expected.y, 1) << c.what;
        EXPECT_NEAR(r.width, c.expected.width, 1) << c.what;
        EXPECT_NEAR(r.height, c.expected.height, 1) << c.what;
    }
}

TEST_F(StudioHighlightTest, AWorldObjectIsFramedByItsColliderOnScreen) {
    Engine::GameObject* cube = scene.CreateObject("cube");
    cube->AddComponent<Engine::BoxCollider>()->size = {2, 2, 2};
    Options options;
    options.padding.SetAll(0);
    HighlightUI::ShowFor3DObject(cube->transform(), BoundsMode::Collider, &options);
    // The orthographic camera shows 10 units over 1334 pixels: a 2-unit cube is 266.8 pixels wide.
    const Padding p = HighlightUI::Padding();
    // The hole is what the bands leave over, so its size is the screen size less the two opposite
    // paddings.
    EXPECT_NEAR(750 - p.left - p.right, 266.8, 0.5);
    EXPECT_NEAR(1334 - p.top - p.bottom, 266.8, 0.5);
    EXPECT_NEAR(p.left, p.right, 0.5);
}

}  // namespace
}  // namespace StudioTest
