#pragma once
// Shows a button's grey "off" cover for as long as the button cannot be pressed, so that a
// disabled control looks disabled whoever switched it off.
#include "engine/core/Component.h"

namespace Tavorin {
class Button;
}

namespace Tavorin::Screens::Elements {

class DisabledCover : public Engine::Component {
public:
    // Set with the scene.
    Button* button = nullptr;
    Engine::GameObject* cover = nullptr;

    void LateUpdate() override;
};

}  // namespace Tavorin::Screens::Elements
