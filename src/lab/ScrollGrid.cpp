/*
 * Lays the active children out as a grid every LateUpdate and moves the content under the pointer
 * on a drag. Both paths clamp the content's Y to MaxScroll(), which follows from ContentHeight()
 * and so from the number of active children.
 */
#include "src/lab/ScrollGrid.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Tavorin::Screens::Elements {

int ScrollGrid::ActiveCount() const {
    if (!content) return 0;
    int count = 0;
    for (const Engine::GameObject* child : content->children()) count += child->activeSelf();
    return count;
}

float ScrollGrid::ContentHeight() const {
    // Rounds up: 7 cells in 3 columns make 3 rows, 776 high with the default sizes (24 + 720 +
    // 32). The max keeps zero columns from dividing by zero.
    const int rows = (ActiveCount() + columns - 1) / std::max(columns, 1);
    if (rows == 0) return 0;
    return 2 * padding + rows * cellSize.y + (rows - 1) * spacing.y;
}

float ScrollGrid::MaxScroll() const {
    const Engine::RectTransform* viewport = rectTransform();
    return viewport ? std::max(0.0f, ContentHeight() - viewport->rect().height) : 0;
}

void ScrollGrid::LateUpdate() {
    if (!content || columns <= 0) return;
    const int count = ActiveCount();
    if (emptyHint && emptyHint->activeSelf() != (count == 0)) emptyHint->SetActive(count == 0);
    const float pitchX = cellSize.x + spacing.x, pitchY = cellSize.y + spacing.y;
    const int firstRow = std::min(count, columns);
    int index = 0;
    for (Engine::GameObject* child : content->children()) {
        if (!child->activeSelf()) continue;
        Engine::RectTransform* cell = child->rectTransform();
        if (!cell) continue;
        const int row = index / columns, column = index % columns;
        const int inRow = count <= columns ? firstRow : columns;
        cell->anchorMin = cell->anchorMax = {0.5f, 1};
        cell->pivot = {0.5f, 1};
        // With more cells than columns a short last row keeps to the left columns. Two cells in
        // all, at the default pitch of 216, sit at -108 and 108.
        cell->SetAnchoredPosition({(column - (inRow - 1) / 2.0f) * pitchX, -(padding + row * pitchY)});
        ++index;
    }
    Engine::RectTransform* rt = content->rectTransform();
    if (!rt) return;
    rt->SetSize({rt->size().x, ContentHeight()});
    const Engine::Vector2 at = rt->anchoredPosition();
    // Clamped again here because cells that disappear can shorten the content below the current
    // scroll position.
    rt->SetAnchoredPosition({at.x, std::clamp(at.y, 0.0f, MaxScroll())});
}

void ScrollGrid::OnDrag(Engine::PointerEventData& eventData) {
    Engine::RectTransform* rt = content ? content->rectTransform() : nullptr;
    const Engine::Canvas* canvas = Engine::Canvas::Of(gameObject());
    if (!rt || !canvas || canvas->scaleFactor() <= 0) return;
    const Engine::Vector2 at = rt->anchoredPosition();
    // Dividing by the canvas scale turns the pointer's movement into canvas units: at scale 2, a
    // delta of 30 scrolls by 15.
    const float y = at.y + eventData.delta.y / canvas->scaleFactor();
    rt->SetAnchoredPosition({at.x, std::clamp(y, 0.0f, MaxScroll())});
}

}  // namespace Tavorin::Screens::Elements
