#pragma once
// The touch layer of a cell: a finger picks the cell up on press, drags it (keeping where it was
// grabbed) while the cell stays inside the play-area box and its rounded corners, and lets it go
// on release.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace Engine {
class BoxCollider2D;
}

namespace Tavorin::Entities {

class Mergeable;

class DragConstraint : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IDragHandler,
                       public Engine::IPointerUpHandler {
public:
    // The play area, set when the cell is made.
    Engine::BoxCollider2D* box = nullptr;
    // The radius of the box's rounded corners, in the box's own units.
    float cornerRadius = 0;

    // `world` moved the least needed for a circle of `radius` around it to lie inside the box.
    Engine::Vector2 Constrain(Engine::Vector2 world, float radius) const;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    // The world point under a screen point, at the cell's depth.
    bool FingerPoint(Engine::Vector2 screen, Engine::Vector2& out) const;
    Mergeable* Cell() const;

    Engine::Vector2 grabOffset_;
};

}  // namespace Tavorin::Entities
