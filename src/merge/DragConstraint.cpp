/*
 * Turns a finger on the screen into moves of a cell's rigid body. The press stores how far the
 * cell's centre lies from the finger and selects the cell; each drag event adds that offset to the
 * finger's world point, has Constrain pull the result into the play area and passes it to the
 * body. Drag and release act only while the cell is marked as selected, so a cell deselected in
 * mid-gesture ignores the rest of it.
 */
#include "src/merge/DragConstraint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "src/merge/Mergeable.h"

namespace Tavorin::Entities {

using Engine::Vector2;

namespace {
float Fit(float value, float low, float high) {
    // A box narrower than the circle gives low above high, where std::clamp is undefined; the
    // middle is used then.
    return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}
}  // namespace

Vector2 DragConstraint::Constrain(Vector2 world, float radius) const {
    if (!box) return world;
    const Engine::Rect r = box->WorldRect();
    Vector2 p{Fit(world.x, r.x + radius, r.x + r.width - radius), Fit(world.y, r.y + radius, r.y + r.height - radius)};
    // In a corner, the circle keeps inside the arc too.
    const float corner = cornerRadius * (box->size.x > 0 ? r.width / box->size.x : 1);
    // A circle at least as large as the corner's arc already clears it when it clears both sides.
    if (corner <= radius) return p;
    const Vector2 centre{Fit(p.x, r.x + corner, r.x + r.width - corner),
                         Fit(p.y, r.y + corner, r.y + r.height - corner)};
    // Example: corner 2 and radius 0.5 leave room for 1.5, so a point 2 away from the arc's centre
    // is scaled by 0.75.
    const Vector2 out = p - centre;
    const float length = out.Length(), room = corner - radius;
    return length > room ? centre + out * (room / length) : p;
}

Mergeable* DragConstraint::Cell() const {
    return GetComponent<Mergeable>();
}

bool DragConstraint::FingerPoint(Vector2 screen, Vector2& out) const {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return false;
    const Engine::Transform* view = camera->transform();
    const float depth = Engine::Vector3::Dot(transform()->position() - view->position(), view->forward());
    out = camera->ScreenToWorldPoint({screen.x, screen.y, depth}).xy();
    return true;
}

void DragConstraint::OnPointerDown(Engine::PointerEventData& eventData) {
    Mergeable* cell = Cell();
    if (!cell) return;
    Vector2 finger;
    grabOffset_ = FingerPoint(eventData.position, finger) ? transform()->position().xy() - finger : Vector2{};
    cell->OnSelected();
}

void DragConstraint::OnDrag(Engine::PointerEventData& eventData) {
    Mergeable* cell = Cell();
    Vector2 finger;
    if (!cell || !cell->isSelected || !FingerPoint(eventData.position, finger)) return;
    cell->rBody->MovePosition(Constrain(finger + grabOffset_, cell->sphere->WorldRadius()));
}

void DragConstraint::OnPointerUp(Engine::PointerEventData&) {
    if (Mergeable* cell = Cell(); cell && cell->isSelected) cell->OnDeSelected();
}

}  // namespace Tavorin::Entities
