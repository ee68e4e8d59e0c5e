#pragma once
// Walks a canvas's objects in drawing order (parents before children, siblings in order) with the
// alpha of the canvas groups and the clip of the masks above each object. Nested canvases that
// sort themselves are left to their own walk.
#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace Engine::CanvasWalk {

inline Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

inline bool SortsItself(const Canvas* c) {
    return c->isRootCanvas() || c->overrideSorting;
}

// Alpha and clip that apply to `object` from everything above it (its own groups and masks not included).
inline void Inherited(const GameObject* object, float& alpha, std::optional<Rect>& clip) {
    alpha = object->parent() ? CanvasGroup::EffectiveAlpha(object->parent()) : 1.0f;
    clip.reset();
    for (const GameObject* o = object->parent(); o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* mask = dynamic_cast<const RectMask*>(c.get());
            if (!mask || !mask->enabled()) continue;
            clip = clip ? Intersect(*clip, mask->ScreenRect()) : mask->ScreenRect();
        }
    }
}

// visit(GameObject*, float alpha, const std::optional<Rect>& clip) for each object drawn. With
// skipHidden, subtrees that are fully transparent or clipped away are not visited.
template <class Visit>
void Walk(GameObject* object, const Canvas* owner, float alpha, std::optional<Rect> clip, bool skipHidden,
          Visit& visit) {
    if (!object->activeSelf() || object->IsDestroying()) return;
    for (auto& c : object->components()) {
        if (!c->enabled()) continue;
        if (auto* canvas = dynamic_cast<const Canvas*>(c.get());
            canvas && canvas != owner && SortsItself(canvas))
            return;
        if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
            alpha = (group->ignoreParentGroups ? 1.0f : alpha) * group->alpha;
        else if (auto* mask = dynamic_cast<const RectMask*>(c.get())) {
            clip = clip ? Intersect(*clip, mask->ScreenRect()) : mask->ScreenRect();
        }
    }
    if (skipHidden && (alpha <= 0.0f || (clip && (clip->width <= 0 || clip->height <= 0)))) return;
    visit(object, alpha, clip);
    for (size_t i = 0; i < object->ChildCount(); ++i)
        Walk(object->Child(i), owner, alpha, clip, skipHidden, visit);
}

// Walks one canvas that sorts itself, from its object.
template <class Visit>
void WalkCanvas(const Canvas* canvas, bool skipHidden, Visit& visit) {
    float alpha;
    std::optional<Rect> clip;
    Inherited(canvas->gameObject(), alpha, clip);
    Walk(canvas->gameObject(), canvas, alpha, clip, skipHidden, visit);
}

}  // namespace Engine::CanvasWalk
