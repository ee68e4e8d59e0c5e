#pragma once
// A transparent picture that stops every touch except those inside its hole (screen pixels).
#include "engine/ui/Image.h"

namespace Tavorin::Screens::Elements {

class HoleBlocker : public Engine::Image {
public:
    Engine::Rect hole{};

    bool IsRaycastLocationValid(Engine::Vector2 screenPoint) const override { return !hole.Contains(screenPoint); }
};

}  // namespace Tavorin::Screens::Elements
