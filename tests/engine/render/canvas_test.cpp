/*
 * Checks how the canvas scales to the screen and converts points, how groups and masks act on the
 * objects below them, and the order in which graphics are drawn. Most cases place rectangles with
 * the fixture's Place, whose units are screen pixels at the reference size. The first test changes
 * the screen size and refreshes the canvas by hand before it measures.
 */
#include "RenderFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace RenderTest {
namespace {

TEST_F(RenderFixture, CanvasFitsTheScreen) {
    struct Case {
        Vector2 screen;
        float scale;
        Vector2 size;
    };
    // The scale is the smaller of width / 750 and height / 1334. For 1080 x 2340 that is 1.44
    // against about 1.75, so 1.44, and the height becomes 2340 / 1.44 = 1625. For 1500 x 1334 it
    // is 2 against 1, so the canvas grows wider instead.
    for (Case c : {Case{{750, 1334}, 1, {750, 1334}}, Case{{375, 667}, 0.5f, {750, 1334}},
                   Case{{1080, 2340}, 1.44f, {750, 1625}}, Case{{1500, 1334}, 1, {1500, 1334}}}) {
        RawInput::SetScreenSize(c.screen);
        canvas->Refresh();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.01f);
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.01f);
        EXPECT_NEAR(canvasObject->rectTransform()->rect().height, c.size.y, 0.01f);
        // A button 100 units above the bottom centre.
        GameObject* button = scene.CreateUIObject("button", canvasObject);
        button->rectTransform()->Place({0.5f, 0}, {0, 100}, {96, 96});
        Vector2 p = Canvas::ScreenPointOf(button->rectTransform());
        EXPECT_NEAR(p.x, c.screen.x / 2, 0.01f);
        EXPECT_NEAR(p.y, 100 * c.scale, 0.01f);
        Vector2 inCanvas = canvas->ScreenToCanvas(p);
        // Canvas points count from the centre: on 1080 x 2340 the button is at 100 - 812.5 =
        // -712.5.
        EXPECT_NEAR(inCanvas.y, 100 - c.size.y / 2, 0.01f);
        EXPECT_NEAR(canvas->CanvasToScreen(inCanvas).y, p.y, 0.01f);
        scene.DestroyImmediate(button);
    }
}

TEST_F(RenderFixture, ScreenRectAndLocalPointFollowRotationAndScale) {
    GameObject* o = Place("card", 100, 200, 200, 100);
    o->transform()->SetLocalScale({2, 2, 1});
    Rect r = Canvas::ScreenRectOf(o->rectTransform());
    EXPECT_NEAR(r.x, 100, 0.01f);
    EXPECT_NEAR(r.width, 400, 0.01f);
    EXPECT_NEAR(r.height, 200, 0.01f);
    // The offset from the corner is halved by the scale: (300 - 100) / 2 = 100 and (300 - 200) / 2
    // = 50.
    Vector2 local = Canvas::ScreenToLocal(o->rectTransform(), {300, 300});
    EXPECT_NEAR(local.x, 100, 0.01f);
    EXPECT_NEAR(local.y, 50, 0.01f);
}

TEST_F(RenderFixture, CanvasGroupsCombineUpTheHierarchy) {
    GameObject* outer = Place("outer", 0, 0, 10, 10);
    GameObject* inner = Place("inner", 0, 0, 10, 10, outer);
    GameObject* leaf = Place("leaf", 0, 0, 10, 10, inner);
    auto* a = outer->AddComponent<CanvasGroup>();
    auto* b = inner->AddComponent<CanvasGroup>();
    a->alpha = 0.5f;
    b->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    a->interactable = false;
    EXPECT_FALSE(CanvasGroup::Interactable(leaf));
    // The flags are independent: turning off interaction does not let hits through.
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(leaf));
    b->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::Interactable(leaf));
    // A disabled group loses its ignoreParentGroups as well. The alpha is 0.5 again, but now it is
    // the outer group's, as the lost interaction shows.
    b->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_FALSE(CanvasGroup::Interactable(leaf));
    b->SetEnabled(true);
    b->blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(leaf));
}

TEST_F(RenderFixture, GraphicsInDrawOrderFollowCanvasOrderAndHierarchy) {
    GameObject* top = scene.CreateUIObject("top");
    // Created first but sorted at 5, so its image must still come last.
    top->AddComponent<Canvas>()->sortingOrder = 5;
    Image* over = AddImage(scene.CreateUIObject("over", top), nullptr, Color::white());
    Image* parent = AddImage(Place("parent", 0, 0, 10, 10), nullptr, Color::white());
    Image* child = AddImage(Place("child", 0, 0, 10, 10, parent->gameObject()), nullptr, Color::white());
    Image* sibling = AddImage(Place("sibling", 0, 0, 10, 10), nullptr, Color::white());
    Image* hidden = AddImage(Place("hidden", 0, 0, 10, 10), nullptr, Color::white());
    hidden->gameObject()->SetActive(false);
    // A transparent group still takes hits; the event system decides with BlocksRaycasts.
    sibling->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    std::vector<Graphic*> order = Canvas::GraphicsInDrawOrder(&scene);
    // Depth first: a child follows its parent and comes before the parent's next sibling. The
    // inactive image is left out.
    EXPECT_EQ(order, (std::vector<Graphic*>{parent, child, sibling, over}));
}

TEST_F(RenderFixture, RectMaskHidesPointsOutsideIt) {
    GameObject* view = Place("view", 0, 0, 100, 100);
    view->AddComponent<RectMask>();
    GameObject* cell = Place("cell", 0, 0, 300, 50, view);
    EXPECT_TRUE(RectMask::PointVisible(cell, {50, 25}));
    // x = 150 lies inside the 300 wide cell but outside the 100 wide view that masks it.
    EXPECT_FALSE(RectMask::PointVisible(cell, {150, 25}));
}

}  // namespace
}  // namespace RenderTest
