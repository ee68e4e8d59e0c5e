/*
 * Tests a screen point against clipping masks: the walk starts at the object itself and climbs its
 * parents, and one enabled mask that misses the point rejects it.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Rect RectMask::ScreenRect() const {
    return Canvas::ScreenRectOf(rectTransform());
}

bool RectMask::PointVisible(const GameObject* object, Vector2 screenPoint) {
    for (const GameObject* o = object; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* m = dynamic_cast<const RectMask*>(c.get());
                m && m->enabled() && !m->ScreenRect().Contains(screenPoint))
                return false;
    return true;
}

}  // namespace Engine
