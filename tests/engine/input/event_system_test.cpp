/*
 * Checks how raw pointer and key events turn into handler calls on interface and world objects. A
 * test builds its objects in the fixture's scene, pushes raw events and ticks; the pushed events
 * wait for that tick and are then handled in the order they were pushed. Results are read from the
 * log that the probes share, from drag counters or from the event system itself. Positions are
 * screen pixels from the bottom-left corner, and the camera shows 10 world units over 1334 pixels,
 * so one unit is 133.4 pixels.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/CanvasGroup.h"

using namespace InputTest;

namespace {

// Counts the three drag events. Subclasses act on a drag through Dragged instead of overriding
// OnDrag, so the count stays right whatever they do.
struct DragCounter : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    int begins = 0, drags = 0, ends = 0;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData& e) override {
        ++drags;
        Dragged(e);
    }
    void OnEndDrag(PointerEventData&) override { ++ends; }
    virtual void Dragged(PointerEventData&) {}
};

// Follows the pointer on the z = 0 plane while dragged.
struct WorldDragger : DragCounter {
    void Dragged(PointerEventData& e) override {
        // The depth of 10 is the distance from the camera at z = -10 to the z = 0 plane, so the
        // point comes out on the plane the object is kept on.
        Vector3 p = Camera::main()->ScreenToWorldPoint({e.position.x, e.position.y, 10});
        transform()->SetPosition({p.x, p.y, 0});
    }
};

using InputEventSystem = InputFixture;

// The probe's log gives the exact order of calls. Exit closes each tap because a lifted finger no
// longer hovers over anything, and Select comes only when the selection changes.
TEST_F(InputEventSystem, TapOnAButtonRunsItsHandlersInOrderAndBubblesFromChildren) {
    Image* button = AddImage("button", {100, 100, 200, 100});
    button->gameObject()->AddComponent<Probe>(&log);
    AddImage("label", {120, 120, 50, 50}, button->gameObject());

    // The button spans x 100 to 300 and the label only 120 to 170, so x = 250 hits the button
    // itself and the next tap at 130 hits its child.
    Tap({250, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"button.Enter", "button.Down", "button.Select", "button.Up",
                                             "button.Click", "button.Exit"}));
    log.clear();
    Tap({130, 130});  // on the child, which has no handler: the button takes the events
    EXPECT_EQ(log, (std::vector<std::string>{"button.Enter", "button.Down", "button.Up", "button.Click",
                                             "button.Exit"}))
        << "still selected, so no second select";
    log.clear();
    Tap({600, 600});  // a press on nothing deselects
    EXPECT_EQ(log, (std::vector<std::string>{"button.Deselect"}));
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

// The panel comes after the button in the canvas and covers it, so each row shows what one flag
// does to the same tap. The click must arrive exactly once, which rules out both objects getting
// it.
TEST_F(InputEventSystem, WhatCoversAButtonDecidesWhoGetsTheTap) {
    struct Case {
        const char* label;
        bool raycastTarget, blocksRaycasts, interactable;
        const char* receiver;
    };
    const Case cases[] = {
        {"a later sibling panel covers the button", true, true, true, "panel"},
        {"a non-interactable group still takes hits", true, true, false, "panel"},
        {"a group that does not block lets the tap through", true, false, true, "button"},
        {"an image that is no raycast target lets it through", false, true, true, "button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Image* button = AddImage("button", {100, 100, 200, 100});
        button->gameObject()->AddComponent<Probe>(&log);
        GameObject* group = scene.CreateUIObject("group", canvasObject);
        group->rectTransform()->StretchToParent();
        auto* cg = group->AddComponent<CanvasGroup>();
        cg->blocksRaycasts = c.blocksRaycasts;
        cg->interactable = c.interactable;
        Image* panel = AddImage("panel", {0, 0, 750, 600}, group);
        panel->raycastTarget = c.raycastTarget;
        panel->gameObject()->AddComponent<Probe>(&log);
        // The log is shared by all cases, so it is emptied here; otherwise clicks of an earlier
        // case would be counted in this one.
        log.clear();
        Tap({200, 150});
        EXPECT_NE(std::find(log.begin(), log.end(), std::string(c.receiver) + ".Click"), log.end());
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.ends_with(".Click"); }), 1);
        // The objects are removed at once rather than left for a later frame, so the next case
        // does not find an old button or panel under its tap.
        scene.DestroyImmediate(button->gameObject());
        scene.DestroyImmediate(group);
    }
}

// The expected order is canvas sorting first, then children before their parents and later
// siblings before earlier ones, with world hits last. The inactive image and the one away from the
// point must be missing.
TEST_F(InputEventSystem, RaycastAllOrdersCanvasesHierarchyAndWorldFrontToBack) {
    AddImage("back", {0, 0, 400, 400});
    GameObject* panel = AddImage("panel", {50, 50, 300, 300})->gameObject();
    AddImage("icon", {100, 100, 100, 100}, panel);
    AddImage("hidden", {0, 0, 400, 400})->gameObject()->SetActive(false);
    AddImage("offside", {500, 500, 100, 100});
    // An overlay canvas made earlier but sorted above.
    GameObject* overlayObject = scene.CreateUIObject("overlay");
    // Sibling index 0 puts the overlay before the other root objects, so only its sorting order of
    // 10 can bring the popup to the front.
    overlayObject->SetSiblingIndex(0);
    overlayObject->AddComponent<Canvas>()->sortingOrder = 10;
    AddImage("popup", {0, 0, 200, 200}, overlayObject);
    // A world object under the same point: screen (150,150) is world (-1.69, -3.87) for this camera.
    GameObject* rock = scene.CreateObject("rock");
    Vector3 w = camera->ScreenToWorldPoint({150, 150, 10});
    rock->transform()->SetPosition({w.x, w.y, 0});
    rock->AddComponent<SphereCollider>();

    std::vector<std::string> names;
    for (const RaycastResult& r : events->RaycastAll({150, 150})) names.push_back(r.gameObject->name);
    EXPECT_EQ(names, (std::vector<std::string>{"popup", "icon", "panel", "back", "rock"}));
    EXPECT_EQ(events->Raycast({150, 150}).gameObject->name, "popup");
    EXPECT_TRUE(events->Raycast({150, 150}).isUI());
    // Layers are peeled off from the front: without the overlay the icon is first, and without the
    // main canvas the ray reaches the world.
    overlayObject->SetActive(false);
    EXPECT_EQ(events->Raycast({150, 150}).gameObject->name, "icon");
    scene.Find("ui.canvas")->SetActive(false);
    RaycastResult world = events->Raycast({150, 150});
    ASSERT_TRUE(world.isValid());
    EXPECT_EQ(world.gameObject->name, "rock");
    EXPECT_FALSE(world.isUI());
    // The ray runs along +z through the middle of the sphere, which sits at z = 0, so it enters at
    // minus the radius: -0.5.
    EXPECT_NEAR(world.worldPosition.z, -0.5f, 1e-3f);
    // Both canvases are off by now and the rock was never put on the Animal layer, so the mask
    // leaves nothing to hit.
    events->worldEventMask = Physics::GetMask({"Animal"});
    EXPECT_FALSE(events->Raycast({150, 150}).isValid());
}

TEST_F(InputEventSystem, DragMovesAWorldObjectThroughTheCamera) {
    GameObject* crate = scene.CreateObject("crate");
    crate->AddComponent<BoxCollider>();
    auto* dragger = crate->AddComponent<WorldDragger>();
    const float pixelsPerUnit = 1334.0f / 10;

    // The drag ends at (641.8, 533.6), which is 2 units right of and 1 unit below the screen
    // centre, so the crate must end at (2, -1).
    Drag({375, 667}, {375 + 2 * pixelsPerUnit, 667 - pixelsPerUnit});
    EXPECT_NEAR(crate->transform()->position().x, 2, 1e-3f);
    EXPECT_NEAR(crate->transform()->position().y, -1, 1e-3f);
    EXPECT_EQ(dragger->begins, 1);
    EXPECT_EQ(dragger->ends, 1);
    // The drag has five move frames; asking for four leaves room for the one that begins the drag.
    EXPECT_GE(dragger->drags, 4);

    // An interface panel over the crate takes the press instead.
    AddImage("panel", {0, 0, 750, 1334});
    // The press lands where the crate now lies. The panel has no handler of its own, yet it still
    // keeps the press from the world, so the crate stays at x = 2.
    Drag({375 + 2 * pixelsPerUnit, 667 - pixelsPerUnit}, {375, 667});
    EXPECT_NEAR(crate->transform()->position().x, 2, 1e-3f);
    EXPECT_EQ(dragger->begins, 1);
}

// The list handles drags and the button inside it handles clicks. Below the threshold the touch
// stays a click on the button; past it the list takes over.
TEST_F(InputEventSystem, DragStartsPastTheThresholdAndCancelsThePressOfAChild) {
    Image* list = AddImage("list", {0, 0, 750, 800});
    auto* dragger = list->gameObject()->AddComponent<DragCounter>();
    Image* button = AddImage("button", {100, 100, 200, 100}, list->gameObject());
    button->gameObject()->AddComponent<Probe>(&log);
    auto clicked = [&] { return std::find(log.begin(), log.end(), "button.Click") != log.end(); };

    Drag({150, 150}, {150, 158}, 2);  // below 10 reference pixels
    EXPECT_TRUE(clicked());
    EXPECT_EQ(dragger->begins, 0);
    log.clear();

    // On a screen twice as wide the threshold is 20 pixels (and the button twice as large).
    RawInput::SetScreenSize({1500, 2668});
    // The scale is 1500 / 750 = 2. A move of 15 pixels would pass an unscaled threshold of 10 but
    // stays below 20, so the click shows that the threshold follows the screen size.
    Drag({300, 300}, {300, 315}, 3);
    EXPECT_TRUE(clicked());
    EXPECT_EQ(dragger->begins, 0);
    RawInput::SetScreenSize({750, 1334});
    log.clear();

    Down({150, 150});
    Tick();
    // 40 pixels are well past the threshold, but y = 190 is still inside the button, which ends at
    // 200. That is why Exit waits for the lift. Select is absent because the earlier clicks left
    // the button selected.
    MoveTo({150, 190});
    Tick();
    EXPECT_EQ(dragger->begins, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"button.Enter", "button.Down", "button.Up"}))
        << "the list took the drag, so the button's press ends";
    log.clear();
    Up({150, 190});
    Tick();
    EXPECT_EQ(dragger->ends, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"button.Exit"})) << "no click after the press was taken away";
}

// All four events are handled in one frame, so the moves in between must not be merged or the Exit
// and Enter would vanish. The distance is far past the drag threshold, but nothing here handles
// drags, so the press survives.
TEST_F(InputEventSystem, SlidingOffAndBackSendsExitAndEnterAndReleaseOverTheButtonClicks) {
    AddImage("button", {100, 100, 200, 100})->gameObject()->AddComponent<Probe>(&log);
    Down({150, 150});
    MoveTo({500, 500});
    MoveTo({160, 150});
    Up({160, 150});
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"button.Enter", "button.Down", "button.Select", "button.Exit",
                                             "button.Enter", "button.Up", "button.Click", "button.Exit"}));
    log.clear();
    Down({150, 150});
    MoveTo({500, 500});
    Up({500, 500});
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"button.Enter", "button.Down", "button.Exit", "button.Up"}))
        << "released elsewhere: up without click";
}

// The log is cleared between steps so that each release can be checked alone: lifting finger 2
// must bring no event to the object under finger 1.
TEST_F(InputEventSystem, FingersAreTrackedIndependently) {
    AddImage("a", {0, 0, 300, 300})->gameObject()->AddComponent<Probe>(&log);
    AddImage("b", {400, 0, 300, 300})->gameObject()->AddComponent<Probe>(&log);
    Down({100, 100}, 1);
    Down({500, 100}, 2);
    Tick();
    EXPECT_TRUE(events->IsPointerOverUI(1));
    EXPECT_TRUE(events->IsPointerOverUI(2));
    log.clear();
    Up({500, 100}, 2);
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"b.Up", "b.Click", "b.Exit"}));
    log.clear();
    MoveTo({120, 100}, 1);
    Up({120, 100}, 1);
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Up", "a.Click", "a.Exit"}));
    EXPECT_EQ(events->GetPointerEventData(1), nullptr) << "a lifted finger is forgotten";
}

// Pointer 0 is the mouse. It hovers without a press, and its data outlives the release, which is
// what lets the second click be counted onto the first.
TEST_F(InputEventSystem, MouseHoverAndDoubleClick) {
    AddImage("a", {0, 0, 300, 300})->gameObject()->AddComponent<Probe>(&log);
    MoveTo({100, 100}, 0);
    Tick();
    EXPECT_TRUE(events->IsPointerOverUI(0));
    EXPECT_EQ(log, (std::vector<std::string>{"a.Enter"}));
    Tap({100, 100}, 0);
    Tap({100, 100}, 0);
    EXPECT_EQ(events->GetPointerEventData(0)->clickCount, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.Exit"), 0) << "the mouse stays over it";
    MoveTo({500, 500}, 0);
    Tick();
    EXPECT_FALSE(events->IsPointerOverUI(0));
    EXPECT_EQ(log.back(), "a.Exit");
}

// The object dies between press and release, so the log must end at Select: the release has no
// receiver left, and the event system must not call the dead one.
TEST_F(InputEventSystem, ObjectsDestroyedOrDisabledMidPressAreSkipped) {
    Image* a = AddImage("a", {0, 0, 300, 300});
    a->gameObject()->AddComponent<Probe>(&log);
    Down({100, 100});
    Tick();
    scene.DestroyImmediate(a->gameObject());
    Up({100, 100});
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Enter", "a.Down", "a.Select"}));

    // A click handler that switches the event system off in the middle of the event.
    struct Off : Component, IPointerClickHandler {
        EventSystem* events = nullptr;
        void OnPointerClick(PointerEventData&) override { events->gameObject()->SetActive(false); }
    };
    AddImage("b", {0, 0, 300, 300})->gameObject()->AddComponent<Off>()->events = events;
    // Finger 2 rests at (600, 600), outside the image, so it is still held when the click on the
    // image switches the event system off.
    Down({600, 600}, 2);  // another finger held meanwhile
    Tap({100, 100});
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_TRUE(Gestures::GetFingers().empty()) << "held fingers are let go";
    // With no event system active, this tap only has to pass without failing.
    Tap({100, 100});
}

// Pressed and released states last for one frame, while the held state stays until the release. A
// second press without a release is a key repeat and must not count as pressed again. Key names
// match in either case.
TEST_F(InputEventSystem, KeysAreValidForTheFrame) {
    RawInput::PushKey({"C", true});
    Tick();
    EXPECT_TRUE(Input::GetKeyDown("C"));
    EXPECT_TRUE(Input::GetKeyDown("c"));
    EXPECT_TRUE(Input::GetKey("C"));
    EXPECT_FALSE(Input::GetKeyDown("M"));
    RawInput::PushKey({"C", true});  // key repeat
    Tick();
    EXPECT_FALSE(Input::GetKeyDown("C"));
    EXPECT_TRUE(Input::GetKey("C"));
    RawInput::PushKey({"C", false});
    Tick();
    EXPECT_TRUE(Input::GetKeyUp("C"));
    EXPECT_FALSE(Input::GetKey("C"));
    Tick();
    EXPECT_FALSE(Input::GetKeyUp("C"));
}

}  // namespace
