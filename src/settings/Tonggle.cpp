/*
 * Turns a touch on the background into a state change: flip isOn, run the subclass hook, then
 * redraw. Start connects the touch handler and OnEnable draws the current state.
 */
#include "src/settings/Tonggle.h"

#include "src/core/Button.h"

namespace Tavorin::Screens::Elements {

bool Tonggle::IsOn() {
    return isOn;
}

void Tonggle::SetOn(bool on) {
    isOn = on;
}

void Tonggle::Start() {
    // A second handler would flip the switch twice per touch and leave it where it was.
    if (!stateImage || listening_) return;
    listening_ = true;
    stateImage->pointerDown.Add([this] { OnClicked(); });
}

void Tonggle::OnEnable() {
    Node::OnEnable();
    ShowState(isOn);
}

void Tonggle::OnClicked() {
    if (IsOn()) {
        SetOn(false);
        OnTonggleDisable();
        ShowState(false);
    } else {
        SetOn(true);
        OnTonggleEnable();
        ShowState(true);
    }
}

// The knob jumps: the switch answers at once.
void Tonggle::ShowState(bool on) {
    if (stateImage) stateImage->SetColor(on ? kOnColor : kOffColor);
    if (circleImage) circleImage->SetPositionX(on ? kKnobOnX : kKnobOffX);
}

}  // namespace Tavorin::Screens::Elements
