#pragma once
// One cell of the merge stage: a circle body of its stage's size on the "Mergeable" layer, with
// the stage's model under modelParent. While a finger holds it the body is kinematic (only the
// finger moves it); otherwise it is calmed every frame, so cells at rest never drift. Only the
// held cell merges, once, and only with a cell of its own stage.
#include <string_view>

#include "engine/physics/Physics2D.h"
#include "src/core/Node.h"

namespace Engine {
class CircleCollider2D;
class Rigidbody2D;
class Scene;
}  // namespace Engine

namespace Tavorin::Entities {

class DragConstraint;

class Mergeable : public Entity, public Engine::ICollision2DHandler {
public:
    static constexpr std::string_view kLayerName = "Mergeable";
    // Fingers need a target this big (world units at the stage's scale 1), however small the cell.
    static constexpr float kMinTouchRadius = 0.6f;

    // The physics layer of cells, named on first use.
    static int Layer();
    // The cell template: "cell" with its body, collision circle, drag constraint, "model" (the
    // model parent) and "touch" (the pick circle, on the default layer so that searches for free
    // spots do not see it).
    static Engine::GameObject* CreateTemplate(Engine::Scene& scene, Engine::GameObject* parent);

    // Stage index in the merge tree.
    int id = 0;
    Engine::GameObject* modelParent = nullptr;
    DragConstraint* constrain = nullptr;
    Engine::Rigidbody2D* rBody = nullptr;
    Engine::CircleCollider2D* sphere = nullptr;
    Engine::CircleCollider2D* touchArea = nullptr;
    // Held by a finger.
    bool isSelected = false;
    // Has merged already.
    bool isCollide = false;

    // The collision radius of the cell's stage; the touch circle is never smaller than kMinTouchRadius.
    void SetSize(float size);
    using Entity::SetSize;

    // The touch layer picks the cell up and lets it go.
    void OnSelected();
    void OnDeSelected();

    void Update() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;

private:
    void TryMerge(const Engine::Collision2D& collision);
};

}  // namespace Tavorin::Entities
