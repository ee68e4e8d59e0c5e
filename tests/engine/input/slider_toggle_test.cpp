/*
 * Checks how sliders and toggles turn pointer input into values, and how those values reach
 * listeners and the graphics. The slider fixture builds a track with a fill and a handle, and
 * records each value that the change event sends. The toggle tests need only the plain input
 * fixture and build their own boxes. Both controls are also set from code, where limits, silent
 * changes and groups matter.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace InputTest;

namespace {

struct InputSlider : InputFixture {
    Slider* slider = nullptr;
    std::vector<float> heard;

    InputSlider() {
        // A 500-wide track from x = 100 to 600, with a fill area and a handle area that span it.
        Image* track = AddImage("slider", {100, 100, 500, 50});
        slider = track->gameObject()->AddComponent<Slider>();
        GameObject* fillArea = scene.CreateUIObject("fill area", track->gameObject());
        fillArea->rectTransform()->StretchToParent();
        slider->fillRect = AddImage("fill", {100, 100, 500, 50}, fillArea)->rectTransform();
        slider->fillRect->StretchToParent();
        GameObject* handleArea = scene.CreateUIObject("handle area", track->gameObject());
        handleArea->rectTransform()->StretchToParent();
        slider->handleRect = AddImage("handle", {0, 0, 30, 60}, handleArea)->rectTransform();
        // With the pivot in its middle and no offset from its anchors, the handle's screen point
        // falls where the value lies on the track, which the drag test compares with the finger.
        slider->handleRect->pivot = {0.5f, 0.5f};
        slider->handleRect->sizeDelta = {30, 10};
        slider->handleRect->SetAnchoredPosition({0, 0});
        slider->onValueChanged.Add([this](float v) { heard.push_back(v); });
    }
};

TEST_F(InputSlider, PressAndDragSetTheValueAndMoveFillAndHandle) {
    // The track starts at 100 and is 500 wide, so the value is (350 - 100) / 500 = 0.5.
    Down({350, 125});
    Tick();
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
    EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.5f, 1e-4f);
    EXPECT_NEAR(Canvas::ScreenPointOf(slider->handleRect).x, 350, 1e-2f);
    MoveTo({500, 125});
    MoveTo({700, 125});  // past the end
    Up({700, 125});
    Tick();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // The press, the move to 500 and the move past the end give 0.5, 0.8 and 1. Releasing at the
    // same place changes nothing, so no fourth value is sent.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[1], 0.8f, 1e-4f);
    // A silent change must still move the fill; only the event is left out.
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.25f, 1e-4f);
}

TEST_F(InputSlider, WholeNumbersRangeAndDirection) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    Tap({260, 125});  // 3.2 of 10
    EXPECT_FLOAT_EQ(slider->value(), 3);
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // NaN fails every comparison, so a clamp made of plain comparisons could let it through; it
    // has to end up at the minimum instead.
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 0);

    slider->direction = Slider::Direction::RightToLeft;
    // The same point now counts from the right: 1 - 0.32 = 0.68, or 6.8 of 10, which rounds to 7.
    // The fill hangs on the right edge and starts at 1 - 0.7 = 0.3.
    Tap({260, 125});
    EXPECT_FLOAT_EQ(slider->value(), 7);
    EXPECT_NEAR(slider->fillRect->anchorMin.x, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1);
}

TEST_F(InputSlider, NonInteractableSliderOrGroupIgnoresThePointer) {
    slider->interactable = false;
    Tap({350, 125});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->interactable = true;
    // The group sits on the canvas object, not on the slider, so its flag has to reach down to the
    // controls below it.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({350, 125});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    group->interactable = true;
    // The same tap works once both flags are on again, so the earlier ones failed because of the
    // flags and not because they missed the track.
    Tap({350, 125});
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
}

using InputToggle = InputFixture;

TEST_F(InputToggle, ClickFlipsAndShowsTheCheckMark) {
    Image* box = AddImage("toggle", {100, 100, 80, 80});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    Image* check = AddImage("check", {110, 110, 60, 60}, box->gameObject());
    // The check mark covers the tapped point, so it must not catch the pointer in place of the
    // box.
    check->raycastTarget = false;
    toggle->graphic = check;
    // Gives the toggle a known starting state; the first tap must then turn it on.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> heard;
    toggle->onValueChanged.Add([&](bool on) { heard.push_back(on); });

    Tap({140, 140});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    Tap({140, 140});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // Blocks the pointer only.
    toggle->interactable = false;
    Tap({140, 140});
    EXPECT_FALSE(toggle->isOn());
    toggle->SetIsOn(true);  // code may still switch it
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(InputToggle, GroupKeepsOneOn) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    Toggle* a = AddImage("a", {0, 0, 100, 100})->gameObject()->AddComponent<Toggle>();
    Toggle* b = AddImage("b", {200, 0, 100, 100})->gameObject()->AddComponent<Toggle>();
    // Turned on before it joins, so the group starts with one member on, and the tap on the other
    // has something to switch off.
    a->SetIsOn(true);
    a->SetGroup(group);
    b->SetGroup(group);
    Tap({250, 50});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    Tap({250, 50});
    EXPECT_TRUE(b->isOn()) << "the one that is on stays on";
    group->allowSwitchOff = true;
    Tap({250, 50});
    EXPECT_FALSE(group->AnyTogglesOn());

    b->SetIsOn(true);
    // A destroyed toggle that was on must drop out of its group, or the group would go on counting
    // it.
    scene.DestroyImmediate(b->gameObject());
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_TRUE(group->ActiveToggles().empty());
}

}  // namespace
