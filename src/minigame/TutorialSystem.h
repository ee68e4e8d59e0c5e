#pragma once
// Walks the player through a table's tutorial: for each step it waits for the step's item,
// unlocks it, slides a hand from it to the target and waits for the drop there. When the last
// step is done every item of the board is unlocked.
#include "src/core/Node.h"

namespace Engine {
class SpriteRenderer;
}

namespace MiniGame::Scripts {

class TutorialSystem : public Tavorin::Entity {
public:
    static constexpr float kHandSeconds = 1;

    // The hand keeps moving while hidden: only its picture is switched off.
    Engine::Transform* hand = nullptr;
    Engine::SpriteRenderer* handView = nullptr;
    bool isActiveHand = false;
    // The step being shown (-1 before the first, the step count once done).
    int currentStep = -1;

    // Starts the step routine on the live board's tutorial.
    void StartTutorials();
    void Show() { StartTutorials(); }
    void PlayHandAnimation(Engine::Vector3 from, Engine::Vector3 to);
    void DisableHand();

    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine Steps();
    bool pointerDown_ = false;
};

}  // namespace MiniGame::Scripts
