/*
 * Turns presses into select and deselect calls on the screen, and runs the button's pulse. OnDown
 * and OnUp form a pair, and a cancelled hold also ends in OnUp, so a selection does not outlive
 * its press.
 */
#include "src/lab/BottleButton.h"

#include "engine/anim/ClipAnimation.h"
#include "src/core/Events.h"
#include "src/lab/BottleScreen.h"

namespace Tavorin::Screens::Elements {

void BottleButton::Awake() {
    Events::BottleStartScale.Add(this, &BottleButton::OnStartScale);
    Events::FullLiquid.Add(this, &BottleButton::RestartScale);
}

void BottleButton::Start() {
    animation = GetComponent<Engine::ClipAnimation>();
}

void BottleButton::OnDestroy() {
    Events::BottleStartScale.Remove(this, &BottleButton::OnStartScale);
    Events::FullLiquid.Remove(this, &BottleButton::RestartScale);
}

void BottleButton::OnPointerDown() {
    Button::OnPointerDown();
    OnDown();
}

void BottleButton::OnPointerUp() {
    Button::OnPointerUp();
    OnUp();
}

void BottleButton::OnHoldCancelled() {
    OnUp();
}

void BottleButton::OnDown() {
    if (bottleScreen) bottleScreen->OnBottleButtonSelected(bottleType);
    // The tutorial's "button pressed" signal is the same for every bottle button.
    Sequence({Delay(kHoldDelay), Complete([] { Events::OnUserButtonClick(ButtonType::Cute); }),
              Name(kHoldDelayName)});
    Events::OnPlaySound(SoundType::ButtonClicked);
}

void BottleButton::OnUp() {
    // A release before kHoldDelay (0.7 s) cancels the tutorial signal, so a short tap does not
    // count as a hold.
    StopTween(kHoldDelayName, false);
    if (bottleScreen) bottleScreen->OnBottleButtonDeSelected(bottleType);
}

void BottleButton::OnStartScale(BottleType type) {
    if (type != bottleType) {
        // A pulse meant for another button ends this one's, so the attention moves from button to
        // button.
        RestartScale();
        return;
    }
    if (animation) animation->Play();
}

void BottleButton::RestartScale() {
    if (animation) animation->Stop();
    // The clip may stop in mid-pulse, so the normal size is set by hand.
    SetScale(1);
}

}  // namespace Tavorin::Screens::Elements
