/*
 * Finds an element's canvas and hit-tests screen points by first converting them into the
 * rectangle's own local space.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

bool Graphic::ContainsScreenPoint(Vector2 screen) const {
    RectTransform* rt = rectTransform();
    return rt && rt->rect().Contains(Canvas::ScreenToLocal(rt, screen));
}

}  // namespace Engine
