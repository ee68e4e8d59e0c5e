#pragma once
// A pill-shaped on/off switch: the knob sits right on a green background when on, left on a red
// one when off. It switches as the finger touches down, not on release, so a finger that slides
// away has still switched it. Subclasses bind it to one of the player's switches.
#include "src/core/Node.h"

namespace Tavorin {
class Button;
}

namespace Tavorin::Screens::Elements {

class Tonggle : public Node {
public:
    static constexpr float kKnobOnX = 40;
    static constexpr float kKnobOffX = -40;
    static constexpr Engine::Color kOnColor{0, 1, 0, 1};
    static constexpr Engine::Color kOffColor{1, 0, 0, 1};

    // Set with the scene: the background (also the touch target) and the knob.
    Button* stateImage = nullptr;
    Node* circleImage = nullptr;
    bool isOn = false;

    virtual bool IsOn();
    virtual void SetOn(bool isOn);
    virtual void OnClicked();
    virtual void OnTonggleEnable() {}
    virtual void OnTonggleDisable() {}

    void Start() override;
    // Subclasses copy their switch into isOn first, then call this to show it.
    void OnEnable() override;

private:
    void ShowState(bool on);
    bool listening_ = false;
};

}  // namespace Tavorin::Screens::Elements
