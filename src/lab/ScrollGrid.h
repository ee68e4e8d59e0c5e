#pragma once
// A page of the formula panel: lays out the active children of `content` in rows of `columns`
// cells, in sibling order (a single short row is centred), and scrolls them up and down by
// dragging, with a hint in place of an empty page. The content's anchored Y is the scroll position: 0 shows
// the top.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace Tavorin::Screens::Elements {

class ScrollGrid : public Engine::Component, public Engine::IDragHandler {
public:
    // Set with the scene; content is a child of this object, anchored to its top.
    Engine::GameObject* content = nullptr;
    // Shown while the content has nothing to show; may be null.
    Engine::GameObject* emptyHint = nullptr;
    int columns = 3;
    Engine::Vector2 cellSize{200, 240};
    Engine::Vector2 spacing{16, 16};
    float padding = 12;

    // Height of the laid-out cells, padding included.
    float ContentHeight() const;
    // The farthest the content can scroll.
    float MaxScroll() const;

    void LateUpdate() override;
    void OnDrag(Engine::PointerEventData& eventData) override;

private:
    int ActiveCount() const;
};

}  // namespace Tavorin::Screens::Elements
