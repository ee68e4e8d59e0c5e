#pragma once
// Clips the drawing of everything below to this object's rectangle (scroll views).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class RectMask : public Component {
public:
    // Screen rectangle (pixels) this mask lets through.
    Rect ScreenRect() const;
    // The point is inside every enabled mask above the object (hits outside a mask are ignored).
    static bool PointVisible(const GameObject* object, Vector2 screenPoint);
};

}  // namespace Engine
