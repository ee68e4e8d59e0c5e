#pragma once
// Base of drawn interface elements: a tint colour and whether pointer hits stop on it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace Engine {

class Canvas;

class Graphic : public Component, public Drawable {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    Canvas* canvas() const;
    // The point (screen pixels) lies inside this element's rectangle (rotation and scale respected).
    bool ContainsScreenPoint(Vector2 screen) const;
    // Extra test after the rectangle test (images read their sprite's alpha).
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }
};

}  // namespace Engine
