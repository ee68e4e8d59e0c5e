/*
 * Two passes over the active children: the first adds up the row's width, the second places the
 * cells from the row's left edge. It runs again every LateUpdate.
 */
#include "src/lab/RowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tavorin::Screens::Elements {

void RowLayout::LateUpdate() {
    float width = 0;
    int count = 0;
    for (const Engine::GameObject* child : gameObject()->children()) {
        if (!child->activeSelf() || !child->rectTransform()) continue;
        width += child->rectTransform()->size().x;
        ++count;
    }
    if (count == 0) return;
    width += spacing * (count - 1);
    const Engine::RectTransform* own = rectTransform();
    // Widths 100 and 60 with spacing 10 make 170, so a centred row starts at -85 and the centres
    // fall at -35 and 55. Without a rectangle of its own the row is centred.
    float left = centred || !own ? -width / 2 : -own->size().x / 2;
    for (Engine::GameObject* child : gameObject()->children()) {
        Engine::RectTransform* cell = child->activeSelf() ? child->rectTransform() : nullptr;
        if (!cell) continue;
        const float w = cell->size().x;
        cell->anchorMin = cell->anchorMax = {0.5f, 0.5f};
        cell->pivot = {0.5f, 0.5f};
        cell->SetAnchoredPosition({left + w / 2, cell->anchoredPosition().y});
        left += w + spacing;
    }
}

}  // namespace Tavorin::Screens::Elements
