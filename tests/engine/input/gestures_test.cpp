/*
 * Checks finger tracking and the gestures computed from it, then the components that turn them
 * into camera moves, zoom, rotation and selection. Raw events are pushed first and a tick makes
 * them into fingers, so a gesture is read after the tick and describes that frame alone. Pointer
 * ids 1 and 2 are fingers and 0 is the mouse. Some tests cover the scene with a panel to show that
 * input over the interface does not reach the world.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/input/TouchComponents.h"
#include "engine/physics/Colliders.h"

using namespace InputTest;

namespace {

using InputGestures = InputFixture;

// The scale is the finger distance of this frame divided by that of the last frame. When the
// fingers have just gone down there is nothing to compare with, so it is 1.
TEST_F(InputGestures, PinchScaleFromTwoFingersAndFromTheWheel) {
    Down({300, 600}, 1);
    Down({400, 600}, 2);
    Tick();
    EXPECT_FLOAT_EQ(Gestures::GetPinchScale(Gestures::GetFingers()), 1);
    MoveTo({250, 600}, 1);
    MoveTo({450, 600}, 2);
    Tick();
    EXPECT_NEAR(Gestures::GetPinchScale(Gestures::GetFingers()), 2, 1e-5f) << "spread from 100 to 200 pixels";
    // The distance goes from 200 to 50 pixels, so the scale is 0.25. Measured against the first
    // distance of 100 it would be 0.5, so this step tells the two apart.
    MoveTo({325, 600}, 1);
    MoveTo({375, 600}, 2);
    Tick();
    EXPECT_NEAR(Gestures::GetPinchScale(Gestures::GetFingers()), 0.25f, 1e-5f);
    EXPECT_NEAR(Gestures::GetScreenCenter(Gestures::GetFingers()).x, 350, 1e-4f);
    Up({325, 600}, 1);
    Up({375, 600}, 2);
    Tick();

    // Each wheel step multiplies by 1 plus the sensitivity: two steps at 0.1 give 1.1 * 1.1 =
    // 1.21, and one step back gives 1 / 1.1.
    RawInput::PushWheel(2);
    Tick();
    EXPECT_NEAR(Gestures::GetPinchScale({}, 0.1f), 1.21f, 1e-5f);
    EXPECT_FLOAT_EQ(Gestures::GetPinchScale({}, 0), 1) << "the wheel only counts with a sensitivity";
    RawInput::PushWheel(-1);
    Tick();
    EXPECT_NEAR(Gestures::GetPinchScale({}, 0.1f), 1 / 1.1f, 1e-5f);
    Tick();
    EXPECT_FLOAT_EQ(Gestures::GetPinchScale({}, 0.1f), 1) << "the wheel lasts one frame";
}

TEST_F(InputGestures, TwistAndDeltaOfTwoFingers) {
    Down({300, 600}, 1);
    Down({400, 600}, 2);
    Tick();
    // A quarter turn counter-clockwise about (350, 600), and the pair moves up 10 pixels.
    MoveTo({350, 560}, 1);
    // The line from finger 1 to finger 2 turns from (100, 0) to (0, 100), and the centre goes from
    // (350, 600) to (350, 610).
    MoveTo({350, 660}, 2);
    Tick();
    const FingerList fingers = Gestures::GetFingers();
    EXPECT_NEAR(Gestures::GetTwistDegrees(fingers), 90, 1e-3f);
    EXPECT_NEAR(Gestures::GetScreenDelta(fingers).y, 10, 1e-4f);
    EXPECT_NEAR(Gestures::GetScreenDelta(fingers).x, 0, 1e-4f);
    // A twist needs a line between two fingers, so a single finger gives 0.
    EXPECT_FLOAT_EQ(Gestures::GetTwistDegrees({fingers[0]}), 0);
}

TEST_F(InputGestures, TapSwipeAndAgeOfAFinger) {
    std::vector<std::string> events;
    float upAge = -1;
    const SignalToken tokens[] = {
        Gestures::OnFingerDown.Add([&](const Finger&) { events.push_back("down"); }),
        Gestures::OnFingerTap.Add([&](const Finger&) { events.push_back("tap"); }),
        Gestures::OnFingerSwipe.Add([&](const Finger&) { events.push_back("swipe"); }),
        Gestures::OnFingerUp.Add([&](const Finger& f) {
            events.push_back("up");
            upAge = f.age;
        }),
    };

    Down({100, 100});
    // The press is handled in the first of these frames and the release in the fourth, so the
    // finger's age at the lift is three steps. Its 10 pixels of movement still allow a tap.
    Tick(3);
    Up({110, 100});
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "tap", "up"}));
    EXPECT_NEAR(upAge, 3 * Time::kFixedStep, 1e-4f);
    ASSERT_EQ(Gestures::Fingers().size(), 1u) << "a lifted finger stays for the frame it was lifted in";
    EXPECT_TRUE(Gestures::Fingers()[0].up);
    EXPECT_TRUE(Gestures::GetFingers().empty());
    Tick();
    EXPECT_TRUE(Gestures::Fingers().empty());

    events.clear();
    Down({100, 100});
    Tick();
    MoveTo({100, 160});  // past 50 reference pixels: a swipe at once, while still down
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "swipe"}));
    MoveTo({100, 260});
    Up({100, 260});
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "swipe", "up"})) << "one swipe a touch, and no tap";

    events.clear();
    Down({100, 100});
    // Held for 30 frames, about half a second, the finger has not moved at all, so only its age
    // can rule out the tap.
    Tick(30);
    Up({100, 100});
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"})) << "held too long for a tap";
    EXPECT_GE(upAge, 0.49f);

    // The handlers hold references to locals of this test, so they are removed before those locals
    // go away.
    Gestures::OnFingerDown.Remove(tokens[0]);
    Gestures::OnFingerTap.Remove(tokens[1]);
    Gestures::OnFingerSwipe.Remove(tokens[2]);
    Gestures::OnFingerUp.Remove(tokens[3]);
}

TEST_F(InputGestures, FingersStartedOverTheInterfaceCanBeIgnored) {
    AddImage("panel", {0, 0, 750, 300});
    Down({100, 100}, 1);
    Down({100, 900}, 2);
    Tick();
    ASSERT_EQ(Gestures::GetFingers().size(), 2u);
    // The first flag leaves out fingers that started over the interface, which is finger 1 here,
    // since the panel reaches up to y = 300.
    const FingerList outside = Gestures::GetFingers(true);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0]->index, 2);
    MoveTo({100, 500}, 1);  // leaves the panel: no longer over it, but it started there
    Tick();
    EXPECT_EQ(Gestures::GetFingers(true).size(), 1u);
    // The second flag goes by where a finger is now, not where it began, so finger 1 counts again
    // after leaving the panel.
    EXPECT_EQ(Gestures::GetFingers(false, true).size(), 2u);
    EXPECT_TRUE(Gestures::GetFingers(false, false, 3).empty()) << "not exactly three fingers";
}

TEST_F(InputGestures, DragCameraFollowsTheFingerWithinItsAxisLimits) {
    auto* drag = camera->gameObject()->AddComponent<DragCamera>();
    auto* limitX = camera->gameObject()->AddComponent<AxisConstraint>();
    limitX->axis = AxisConstraint::Axis::X;
    limitX->min = -1.5f;
    limitX->max = 1.5f;
    const float pixelsPerUnit = 1334.0f / 10;

    // The world follows the finger: moving it right by one unit moves the camera left by one.
    Drag({375, 667}, {375 + pixelsPerUnit, 667 + pixelsPerUnit / 2});
    EXPECT_NEAR(camera->transform()->position().x, -1, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().y, -0.5f, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().z, -10, 1e-4f);

    // The camera stands at x = -1 and the drag would take it 2 further, to -3; the limit stops it
    // at -1.5.
    Drag({375, 667}, {375 + 2 * pixelsPerUnit, 667});
    EXPECT_NEAR(camera->transform()->position().x, -1.5f, 1e-3f) << "clamped";

    // With inertia the camera coasts on after the finger lifts and then settles.
    drag->inertia = 0.2f;
    // The axis limit is switched off so that it cannot cut the coasting short.
    limitX->SetEnabled(false);
    camera->transform()->SetPosition({0, 0, -10});
    Down({375, 667});
    Tick();
    for (int i = 1; i <= 4; ++i) {
        MoveTo({375 + 20.0f * i, 667});
        Tick();
    }
    const float atRelease = camera->transform()->position().x;
    // The finger lifts where it last was, 375 + 4 * 20 = 455, so the release itself adds no
    // movement and what follows comes from inertia.
    Up({455, 667});
    Tick(120);
    const float settled = camera->transform()->position().x;
    EXPECT_LT(settled, atRelease - 0.1f);
    Tick();
    EXPECT_NEAR(camera->transform()->position().x, settled, 1e-3f);

    // A finger that starts on the interface does not drag the camera.
    AddImage("panel", {0, 0, 750, 1334});
    camera->transform()->SetPosition({0, 0, -10});
    Drag({375, 667}, {575, 667});
    EXPECT_NEAR(camera->transform()->position().x, 0, 1e-4f);
}

TEST_F(InputGestures, DragCameraOnTheGroundPlaneMovesInXAndZ) {
    // Looking down at 45 degrees from above the ground.
    camera->orthographic = false;
    // From (0, 10, -10), looking down at 45 degrees, the middle of the view meets the plane y = 0
    // at the origin, so the drag starts on a point well in front of the camera.
    camera->transform()->SetPosition({0, 10, -10});
    camera->transform()->SetLocalEulerAngles({45, 0, 0});
    auto* drag = camera->gameObject()->AddComponent<DragCamera>();
    drag->plane = DragCamera::DragPlane::Ground;
    const Vector3 start = camera->transform()->position();
    Drag({375, 667}, {375, 567});
    const Vector3 moved = camera->transform()->position() - start;
    EXPECT_NEAR(moved.y, 0, 1e-4f);
    EXPECT_GT(moved.z, 0.5f) << "pulling the ground towards the viewer moves the camera forward";
    EXPECT_NEAR(moved.x, 0, 1e-3f);
}

// The field of view is divided by the pinch scale. Going from 100 to 50 pixels gives 0.5, and 66 /
// 0.5 = 132, still under the limit of 135.
TEST_F(InputGestures, PinchZoomChangesTheFieldOfViewWithinItsLimits) {
    camera->orthographic = false;
    camera->fieldOfView = 66;
    auto* pinch = camera->gameObject()->AddComponent<PinchZoomFov>();
    pinch->clampMin = 45;
    pinch->clampMax = 135;
    EXPECT_FLOAT_EQ(pinch->Zoom(), 66) << "starts from the camera";

    Down({300, 600}, 1);
    Down({400, 600}, 2);
    Tick();
    MoveTo({325, 600}, 1);  // fingers closer: zoom out, wider view
    MoveTo({375, 600}, 2);
    Tick();
    EXPECT_NEAR(camera->fieldOfView, 132, 1e-3f);
    Up({325, 600}, 1);
    Up({375, 600}, 2);
    Tick();

    RawInput::PushWheel(20);  // far in: clamped
    Tick();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45);

    pinch->SetEnabled(false);
    camera->fieldOfView = 70;
    RawInput::PushWheel(-3);
    Tick();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70) << "a disabled pinch leaves the camera alone";
    pinch->SetEnabled(true);
    // The set value goes through the same limits, so 200 shows up on the camera as 135 after the
    // tick.
    pinch->SetZoom(200);
    Tick();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 135);

    // The wheel over the interface scrolls the interface, not the zoom.
    AddImage("panel", {0, 0, 750, 1334});
    MoveTo({100, 100}, 0);
    Tick();
    RawInput::PushWheel(-3);
    Tick();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 135);
    // At the limit of 135 a zoom out would be clamped and leave no trace. From 100, a step inward
    // would show, so this is the stronger check.
    pinch->SetZoom(100);
    RawInput::PushWheel(1);
    Tick();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 100);
}

TEST_F(InputGestures, FingerDeltaTurnsAnObjectByHand) {
    GameObject* animal = scene.CreateObject("animal");
    auto* rotate = animal->AddComponent<ManualRotate>();
    // The component reports in the press frame and the move frame but not in the lift frame, which
    // makes two reports.
    auto* multi = camera->gameObject()->AddComponent<MultiFingerUpdate>();
    std::vector<Vector2> deltas;
    multi->onFingerDelta.Add([&](Vector2 d) {
        deltas.push_back(d);
        rotate->Rotate({d.x, 0});
    });

    Down({300, 600});
    Tick();
    MoveTo({320, 640});
    Tick();
    Up({320, 640});
    Tick(2);
    ASSERT_EQ(deltas.size(), 2u) << "every frame with a finger down";
    EXPECT_EQ(deltas[1], Vector2(20, 40));
    // Dragging right turns the front (facing the camera, -z) to the right: a negative yaw.
    EXPECT_NEAR(animal->transform()->eulerAngles().y, 350, 1e-3f);
    // 20 pixels turn the object by 10 degrees, which reads as 350. The front point (0, 0, -1) then
    // moves to x = sin(10 degrees).
    EXPECT_NEAR(animal->transform()->TransformPoint({0, 0, -1}).x, std::sin(10 * kDeg2Rad), 1e-4f);
}

TEST_F(InputGestures, SelectableByFingerReportsTouchesOnItsCollider) {
    GameObject* animal = scene.CreateObject("animal");
    GameObject* body = scene.CreateObject("body", animal);
    // The collider sits on a child while the component is on its parent, so a hit has to be passed
    // up the hierarchy.
    body->AddComponent<SphereCollider>()->radius = 1;
    auto* selectable = animal->AddComponent<SelectableByFinger>();
    int selects = 0, deselects = 0;
    selectable->onSelect.Add([&](const Finger&) { ++selects; });
    selectable->onDeselect.Add([&] { ++deselects; });

    Tap({375, 667});
    EXPECT_EQ(selects, 1);
    EXPECT_TRUE(selectable->IsSelected());
    Tap({375, 667});
    EXPECT_EQ(selects, 2) << "every touch reports";
    // This point is about 2.1 units left of and 4.3 below the centre, well outside the sphere of
    // radius 1.
    Tap({100, 100});
    EXPECT_EQ(selects, 2);
    selectable->Deselect();
    // The second call finds nothing selected and must not report again.
    selectable->Deselect();
    EXPECT_EQ(deselects, 1);

    AddImage("panel", {0, 0, 750, 1334});
    Tap({375, 667});
    EXPECT_EQ(selects, 2) << "touches on the interface do not reach the world";
}

}  // namespace
