#pragma once
// One item on the board: pressed, dragged into empty cells only, and released into the merge
// check. Locked items (Disable) ignore input; a tutorial-locked item only counts as moved when
// released on its target cell.
#include "src/core/Node.h"
#include "src/minigame/BoardData.h"
#include "src/minigame/Interface.h"

namespace Engine {
class SpriteRenderer;
}

namespace MiniGame::Scripts {

class ItemDisplay : public Tavorin::Entity, public Interface::IDown, public Interface::IDrag, public Interface::IUp {
public:
    static constexpr float kReleaseSeconds = 0.25f;
    static constexpr float kReturnSeconds = 0.5f;

    Engine::SpriteRenderer* sr = nullptr;
    Vector2 currentCell;
    static inline Engine::Ref<ItemDisplay> GlobalItem;
    // The item under the player's finger right now; no group takes it.
    static inline Engine::Ref<ItemDisplay> Held;
    bool Disable = false;
    const Item* item = nullptr;
    bool IsLockTarget = false;
    Vector2 targetCell;
    Vector2 oldPos;
    // Travelling in a merge: no group search takes it.
    bool merging = false;

    void Init(int x, int y, const Item* item);
    void Select();
    void UnSelect();
    void Switch(Vector2 cell);
    void LockTarget(Vector2 cell);
    void SetOrder(int order);
    // Tweens of the item's own, ended by the item's destruction.
    Engine::TweenHandle MoveTo(Vector2 world, float seconds);
    Engine::TweenHandle ShakeScale(float seconds, float strength);
    void StopMoving();

    void OnPointerDown() override;
    void OnDrag() override;
    void OnPointerUp() override;

    // An object from the item template: a sprite on a rounded tile with a collider the pointer
    // cast hits.
    static Engine::GameObject* CreateTemplate(Engine::Scene& scene, Engine::GameObject* parent);
    static void ResetForTests();

private:
    bool TakesInput() const;
};

}  // namespace MiniGame::Scripts
