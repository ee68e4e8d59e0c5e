/*
 * Builds the cells of the merge stage, keeps them still and joins two of a kind. CreateTemplate
 * wires up the parts that the other methods use without checking them. Picking a cell up makes its
 * body kinematic, which stops Update from calming it and lets TryMerge act on its contacts. A
 * merge hides both cells and announces the place and stage through OnNewCellCreated; the new cell
 * is made by whoever listens.
 */
#include "src/merge/Mergeable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/core/Events.h"
#include "src/merge/DragConstraint.h"
#include "src/settings/HapticsManager.h"

namespace Tavorin::Entities {

namespace {
// Below this a velocity counts as rest (squared, per second).
constexpr float kRestSquared = 1e-10f;
// The first layer the engine leaves unnamed.
constexpr int kFirstFreeLayer = 12;
}  // namespace

// Finds the layer by name, so after the first call the same one comes back. Otherwise it claims
// the first unnamed layer from 12 up: with 12 taken and 13 empty, 13 gets the name. If none is
// free it logs an error and returns 0.
int Mergeable::Layer() {
    const int named = Engine::Physics::NameToLayer(kLayerName);
    if (named >= 0) return named;
    for (int layer = kFirstFreeLayer; layer < Engine::Physics::kLayerCount; ++layer) {
        if (!Engine::Physics::LayerToName(layer).empty()) continue;
        Engine::Physics::SetLayerName(layer, std::string(kLayerName));
        return layer;
    }
    Engine::Log::Error("Mergeable: no free physics layer for cells");
    return 0;
}

Engine::GameObject* Mergeable::CreateTemplate(Engine::Scene& scene, Engine::GameObject* parent) {
    Engine::GameObject* root = scene.CreateObject("cell", parent);
    // Only the root gets the cell layer; "model" and "touch" keep the one they were created with.
    root->layer = Layer();
    auto* body = root->AddComponent<Engine::Rigidbody2D>();
    body->SetGravityScale(0);
    auto* sphere = root->AddComponent<Engine::CircleCollider2D>();
    sphere->friction = 0.1f;
    auto* constrain = root->AddComponent<DragConstraint>();
    Engine::GameObject* model = scene.CreateObject("model", root);
    Engine::GameObject* touch = scene.CreateObject("touch", root);
    // A hair behind the cell: where a cell's own circle lies under the finger, it wins the pick.
    touch->transform()->SetLocalPosition({0, 0, 0.01f});
    auto* cell = root->AddComponent<Mergeable>();
    cell->modelParent = model;
    cell->constrain = constrain;
    cell->rBody = body;
    cell->sphere = sphere;
    cell->touchArea = touch->AddComponent<Engine::CircleCollider2D>();
    // Must come after sphere and touchArea are set, because SetSize writes to both.
    cell->SetSize(sphere->radius);
    return root;
}

void Mergeable::SetSize(float size) {
    sphere->radius = size;
    // A radius of 0.3 gives a touch radius of 0.6, while 0.9 stays 0.9.
    touchArea->radius = std::max(size, kMinTouchRadius);
}

void Mergeable::OnSelected() {
    isSelected = true;
    rBody->SetKinematic(true);
    Managers::HapticsManager::Haptic(HapticTypes::SoftImpact);
}

void Mergeable::OnDeSelected() {
    isSelected = false;
    rBody->SetKinematic(false);
}

void Mergeable::Update() {
    if (rBody->isKinematic()) return;
    const float spin = rBody->angularVelocity();
    // The limit is squared, so it stands for a speed of 0.00001. Bodies already below it are not
    // written to again each frame.
    if (spin * spin >= kRestSquared) rBody->SetAngularVelocity(0);
    const Engine::Vector2 v = rBody->velocity();
    if (v.x * v.x + v.y * v.y >= kRestSquared) rBody->SetVelocity({0, 0});
}

void Mergeable::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    TryMerge(collision);
}

// A cell picked up while it already touches its twin merges as well.
void Mergeable::OnCollisionStay2D(const Engine::Collision2D& collision) {
    TryMerge(collision);
}

void Mergeable::TryMerge(const Engine::Collision2D& collision) {
    // Both contact callbacks end up here, and a contact can report many times. Checking isCollide
    // first keeps one held cell from merging twice.
    if (!isSelected || isCollide) return;
    Engine::GameObject* object = collision.gameObject.Get();
    Mergeable* other = object ? object->GetComponent<Mergeable>() : nullptr;
    if (!other || other == this || other->id != id) return;
    // Set before anything is hidden or announced, so that a contact reported in the meantime finds
    // the cell already used.
    isCollide = true;
    Deactivate();
    other->Deactivate();
    Events::OnPlaySound(SoundType::CellMerged);
    // The new cell appears where the resting cell lay, not under the finger. The id sent is that
    // of the two merged cells, not of the next stage.
    Events::OnNewCellCreated(other->transform()->localPosition(), id);
    Managers::HapticsManager::Haptic(HapticTypes::RigidImpact);
}

}  // namespace Tavorin::Entities
