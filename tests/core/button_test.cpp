/*
 * Drives a Button through its pointer handlers and checks the image's override sprite, the scale,
 * the child's position and the order in which listeners are called. The first group of tests calls
 * the handlers directly, so even a disabled button receives them; the last group pushes raw
 * pointer input, so hit testing decides who is pressed. Both groups share one fixture whose
 * listeners append to `record`, which the tests compare as a whole, so that a missing, extra or
 * misplaced call fails. Animation and hold behaviour show up only after frames have been run
 * between the handler calls.
 */
#include "src/core/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/RawInput.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/core/Events.h"
#include "support/GameFixture.h"

namespace Tavorin {
namespace {

using Engine::Vector3;

// A button on an image in a canvas, with one child; every listener and hub event it causes is
// written to `record`.
class ButtonTest : public Testing::GameFixture {
protected:
    // The hub listeners are subscribed before the button exists, yet the tests expect the button's
    // own entries first, so that order comes from the button and not from the order of
    // subscription.
    ButtonTest() {
        canvas = scene->CreateUIObject("ui.canvas");
        canvas->AddComponent<Engine::Canvas>();
        (void)Events::ButtonDown.Add([this] { record.push_back("hub down"); });
        (void)Events::ButtonUp.Add([this] { record.push_back("hub up"); });
        (void)Events::ButtonClicked.Add([this] { record.push_back("hub click"); });
        button = MakeButton("button");
        child = scene->CreateUIObject("label", button->gameObject());
    }

    // Every button gets the same placement, so a second one covers the first. Each call also
    // repoints `image` to the newest button's image, after which image checks no longer refer to
    // `button`.
    Button* MakeButton(const std::string& name) {
        Engine::GameObject* o = scene->CreateUIObject(name, canvas);
        o->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {200, 200});
        image = o->AddComponent<Engine::Image>();
        image->sprite = normal;
        auto* b = o->AddComponent<Button>();
        b->pointerDown.Add([this, name] { record.push_back(name + " down"); });
        b->pointerUp.Add([this, name] { record.push_back(name + " up"); });
        b->pointerClick.Add([this, name] { record.push_back(name + " click"); });
        return b;
    }
    // These call the handlers straight away, without hit testing, so a test can send sequences to
    // a button that touches would not reach.
    void Down() { button->OnPointerDown(data); }
    void Up() { button->OnPointerUp(data); }
    void Click() { button->OnPointerClick(data); }
    void Exit() { button->OnPointerExit(data); }
    void Enter() { button->OnPointerEnter(data); }
    // Local to the button, so the button's own scale animation does not disturb the comparison.
    Vector3 ChildPosition() const { return child->transform()->localPosition(); }

    // Compared by pointer only. As member initialisers they are set before the constructor body
    // runs, where MakeButton already needs `normal`.
    const Engine::Sprite* normal = Engine::Sprites::Get("rounded-box");
    const Engine::Sprite* pressed = Engine::Sprites::Get("circle");
    const Engine::Sprite* greyed = Engine::Sprites::Get("rounded-panel");
    Engine::GameObject* canvas = nullptr;
    Engine::Image* image = nullptr;
    Button* button = nullptr;
    Engine::GameObject* child = nullptr;
    Engine::PointerEventData data;
    std::vector<std::string> record;
};

TEST_F(ButtonTest, PressRunsListenersThenTheHubWithFeedback) {
    button->buttonSprites.onPointerDown = pressed;
    button->buttonSprites.onPointerUp = normal;
    // Target scale, then duration in seconds: running 0.2 s below outlasts the 0.1 s animation, so
    // the scale has settled at 0.9.
    button->buttonScale.onPointerDown = {0.9, 0.1};
    Down();
    EXPECT_TRUE(button->active);
    EXPECT_EQ(image->overrideSprite, pressed);
    EXPECT_TRUE(button->GetTween(Button::kAnimationName));
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(button->GetScale(), 0.9f);
    Up();
    Click();
    EXPECT_FALSE(button->active);
    EXPECT_EQ(image->overrideSprite, normal);
    // In each phase the button's own listener comes before the hub, and the release comes before
    // the click.
    EXPECT_EQ(record, (std::vector<std::string>{"button down", "hub down", "button up", "hub up",
                                                "button click", "hub click"}));
}

TEST_F(ButtonTest, ADisabledButtonOnlyTracksBeingHeld) {
    button->buttonSprites.onPointerDown = pressed;
    button->buttonScale.onPointerDown = {0.9, 0.1};
    button->isDependentContent = true;
    button->contentOffset = {0, -8, 0};
    int moves = 0;
    button->pointerMove.Add([&] { ++moves; });
    // Disabled before the press, so from here on only `active` may change; listeners, sprite,
    // scale and content must stay as they are.
    button->SetInteractions(false);

    Down();
    EXPECT_TRUE(button->active);
    // An enabled button would call the move listener on each of these frames.
    RunFrames(3);
    Exit();
    Enter();
    Up();
    Click();
    EXPECT_FALSE(button->active);
    EXPECT_TRUE(record.empty());
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(button->GetScale(), 1);
    EXPECT_EQ(ChildPosition(), (Vector3{0, 0, 0}));
    // No disabled sprite is set here, so the check only demands that the pressed one is not shown.
    EXPECT_NE(image->overrideSprite, pressed);
}

TEST_F(ButtonTest, InteractionSwitchReappliesTheLookAndHitTesting) {
    button->buttonSprites.onDisabled = greyed;
    button->SetSprite(pressed);  // the look enabling restores
    button->SetInteractions(false);
    EXPECT_EQ(image->overrideSprite, greyed);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_FALSE(button->IsInteractable());

    // Spoils the look by hand, so the next call passes only if it applies the disabled sprite even
    // though the state does not change.
    image->overrideSprite = normal;
    button->DisableInteractions();  // already disabled: shows the disabled look again
    EXPECT_EQ(image->overrideSprite, greyed);

    button->EnableInteractions();
    EXPECT_EQ(image->overrideSprite, pressed);
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(ButtonTest, DependentContentMovesOnceAndComesBackOnce) {
    button->isDependentContent = true;
    button->contentOffset = {0, -8, 0};
    const Vector3 rest = ChildPosition();
    // With the child resting at y 0, the press puts it at -8 and the release back at 0; undoing
    // the offset twice would leave it at +8.
    const Vector3 moved = rest + button->contentOffset;

    Down();
    EXPECT_EQ(ChildPosition(), moved);
    Up();
    EXPECT_EQ(ChildPosition(), rest);
    Up();  // a second release does not move them again
    EXPECT_EQ(ChildPosition(), rest);

    Down();
    Exit();  // sliding off the held button
    EXPECT_EQ(ChildPosition(), rest);
    Enter();  // sliding back on does not press the content again
    Up();
    EXPECT_EQ(ChildPosition(), rest);
    // The flag has to agree with the position, or a later release would have something left to
    // undo.
    EXPECT_FALSE(button->isContentMoved);
}

TEST_F(ButtonTest, EnterAndExitFeedbackPlaysOnlyWhileHeld) {
    button->buttonSprites.onPointerExit = greyed;
    button->buttonSprites.onPointerEnter = pressed;
    // The same call as after the press below, but with nothing held it must leave the override
    // unset.
    Exit();
    EXPECT_EQ(image->overrideSprite, nullptr);
    Down();
    Exit();
    EXPECT_EQ(image->overrideSprite, greyed);
    Enter();
    EXPECT_EQ(image->overrideSprite, pressed);
}

TEST_F(ButtonTest, ANewPressAnimationStartsFromTheCurrentScale) {
    // Shrinks towards 0.5 over a full second, so half a second later the scale is strictly between
    // 0.5 and 1. The two assertions below secure that premise before the release is tested.
    button->buttonScale.onPointerDown = {0.5, 1.0};
    button->buttonScale.onPointerUp = {1.0, 1.0};
    Down();
    RunSeconds(0.5);
    const float midway = button->GetScale();
    ASSERT_LT(midway, 1.0f);
    ASSERT_GT(midway, 0.5f);
    Up();
    // Two frames are a tiny part of the one-second release animation, so the scale must still be
    // close to `midway`.
    RunFrames(2);
    EXPECT_NEAR(button->GetScale(), midway, 0.02f);  // no jump back to 1, no further shrinking
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(button->GetScale(), 1.0f);
    // The release animation replaces the press animation instead of piling up beside it.
    EXPECT_LE(button->sequences().size(), 1u);
}

TEST_F(ButtonTest, StaticHandlersCanBeSwitchedOffWithoutSilencingListeners) {
    button->disableStaticHandlers = true;
    Down();
    Up();
    Click();
    EXPECT_EQ(record, (std::vector<std::string>{"button down", "button up", "button click"}));
}

TEST_F(ButtonTest, PointerMoveRunsEveryFrameWhileHeld) {
    int moves = 0;
    button->pointerMove.Add([&] { ++moves; });
    // The frames before the press and after the release must add nothing, so the 5 comes from the
    // held frames alone.
    RunFrames(2);
    Down();
    RunFrames(5);
    Up();
    RunFrames(2);
    EXPECT_EQ(moves, 5);
    // Called directly, it runs the listeners although the button is no longer held.
    button->OnMove();
    EXPECT_EQ(moves, 6);
}

TEST_F(ButtonTest, GoingToTheBackgroundDropsThePressedLookOnly) {
    button->buttonSprites.onPointerDown = pressed;
    button->buttonSprites.onPointerUp = normal;
    button->isDependentContent = true;
    button->contentOffset = {0, -8, 0};
    Down();
    // Drops the entries of the press, so that the check after the pause shows that pausing reports
    // no release to listeners or hub.
    record.clear();
    scene->BroadcastApplicationPause(true);
    EXPECT_EQ(image->overrideSprite, normal);
    EXPECT_EQ(ChildPosition(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(record.empty());
    scene->BroadcastApplicationPause(false);
    Up();  // the release seen after coming back does not move the content again
    EXPECT_EQ(ChildPosition(), (Vector3{0, 0, 0}));
}

TEST_F(ButtonTest, HidingAHeldButtonEndsThePress) {
    button->isDependentContent = true;
    button->contentOffset = {0, -8, 0};
    int moves = 0;
    button->pointerMove.Add([&] { ++moves; });
    Down();
    // No frame runs between the press and this call, so a single move counted later would mean the
    // hold survived being hidden.
    button->Deactivate();
    button->Activate();
    RunFrames(3);
    EXPECT_FALSE(button->active);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(ChildPosition(), (Vector3{0, 0, 0}));
}

// Through the engine's event system, as a finger would.
class ButtonTapTest : public ButtonTest {
protected:
    ButtonTapTest() { scene->CreateObject("event.system")->AddComponent<Engine::EventSystem>(); }
    // Only the position of `target` is used: whichever raycast target lies on top there receives
    // the touch. The frame delivers the input before the next phase is pushed.
    void Finger(Button* target, Engine::PointerPhase phase) {
        Engine::RawInput::PushPointer({1, phase, Engine::Canvas::ScreenPointOf(target->rectTransform())});
        RunFrames(1);
    }
    void Tap(Button* target) {
        Finger(target, Engine::PointerPhase::Down);
        Finger(target, Engine::PointerPhase::Up);
    }
};

TEST_F(ButtonTapTest, AButtonItsOwnPressDisablesKeepsItsRestingLook) {
    button->buttonSprites.onPointerDown = pressed;
    button->buttonSprites.onPointerUp = normal;
    button->buttonSprites.onDisabled = greyed;
    button->buttonScale.onPointerDown = {0.9, 0.05};
    button->buttonScale.onPointerUp = {1.0, 0.05};
    button->SetSprite(normal);
    // Disables the button in the middle of its own press, so the press feedback and the disabled
    // look compete. The disabled sprite must win, and the scale must return to 1.
    button->pointerDown.Add([this] { button->SetInteractions(false); });
    Tap(button);
    RunSeconds(0.2);
    EXPECT_FALSE(button->active);
    EXPECT_EQ(image->overrideSprite, greyed);
    EXPECT_FLOAT_EQ(button->GetScale(), 1);
    button->SetInteractions(true);
    EXPECT_EQ(image->overrideSprite, normal) << "enabling brings back the resting look, not the pressed one";
}

TEST_F(ButtonTapTest, DisablingOrPausingAHeldButtonEndsTheHold) {
    button->buttonSprites.onPointerDown = pressed;
    button->buttonSprites.onPointerUp = normal;
    int moves = 0;
    button->pointerMove.Add([&] { ++moves; });
    // The first pass disables and enables the held button, the second pauses and resumes; both
    // must leave it released.
    for (bool pause : {false, true}) {
        Finger(button, Engine::PointerPhase::Down);
        ASSERT_TRUE(button->active);
        if (pause) {
            scene->BroadcastApplicationPause(true);
            scene->BroadcastApplicationPause(false);
        } else {
            button->SetInteractions(false);
            button->SetInteractions(true);
        }
        // The frame run by Finger may already have counted a move while the button was held, so
        // counting starts afresh here.
        moves = 0;
        RunFrames(3);
        EXPECT_FALSE(button->active) << pause;
        EXPECT_EQ(moves, 0) << "no move listener after the hold ended, pause " << pause;
        EXPECT_EQ(image->overrideSprite, normal);
        // Lifts the finger so that the next pass begins with a new press.
        Finger(button, Engine::PointerPhase::Up);
    }
}

TEST_F(ButtonTapTest, ATapPressesReleasesAndClicks) {
    Tap(button);
    EXPECT_EQ(record, (std::vector<std::string>{"button down", "hub down", "button up", "hub up",
                                                "button click", "hub click"}));
}

TEST_F(ButtonTapTest, TouchesPassThroughADisabledButton) {
    Button* front = MakeButton("front");  // drawn after, so on top of `button`
    // Disabling clears the image's raycastTarget, so the tap at this spot lands on `button` behind
    // it, and the record names only that one.
    front->SetInteractions(false);
    Tap(front);
    EXPECT_EQ(record, (std::vector<std::string>{"button down", "hub down", "button up", "hub up",
                                                "button click", "hub click"}));
    EXPECT_FALSE(front->active);
}

}  // namespace
}  // namespace Tavorin
