#pragma once
// A hold-to-pour button under a trait bottle: pressing selects its bottle, releasing deselects
// it. It pulses when the tutorial points at it.
#include "src/core/Button.h"
#include "src/lab/LabTypes.h"

namespace Engine {
class ClipAnimation;
}
namespace Tavorin::Screens {
class BottleScreen;
}

namespace Tavorin::Screens::Elements {

class BottleButton : public Button {
public:
    static constexpr float kHoldDelay = 0.7f;
    static constexpr const char* kHoldDelayName = "button_hold_delay";

    explicit BottleButton(BottleType bottleType) : bottleType(bottleType) {}

    // Set by the screen when it subscribes.
    BottleScreen* bottleScreen = nullptr;
    BottleType bottleType;
    // The attention animation on the button's own object, fetched when the button starts.
    Engine::ClipAnimation* animation = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The event system's forms stay visible beside the overridden ones.
    using Button::OnPointerDown;
    using Button::OnPointerUp;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDown();
    void OnUp();
    void OnStartScale(BottleType type);
    void RestartScale();

protected:
    // Hidden, disabled or paused while held: the release never comes, so the pour ends here.
    void OnHoldCancelled() override;
};

}  // namespace Tavorin::Screens::Elements
