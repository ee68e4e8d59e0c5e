#pragma once
// The vessel in the middle of the laboratory. While a trait bottle pours, it fills with a layer of
// that bottle's colour (every change of bottle starts a new layer) and remembers the order in which
// bottle types were first poured. At the full mark it compares that order with the selected
// formula's recipe: a match boils for four seconds, fades the liquid and grows the level's cell,
// then announces that creation is done; a mismatch announces the failure and empties the bottle
// after 1.2 s. Only the order of first use matters, not how much of each bottle was poured.
#include <vector>

#include "src/core/Node.h"
#include "src/lab/LabTypes.h"

namespace Engine {
class LayeredLiquid;
class ParticleSystem;
}  // namespace Engine
namespace Tavorin {
class Button;
}
namespace Tavorin::Managers {
class BottleManager;
}

namespace Tavorin::Entities {

class CreatedCell;

class MainBottle : public Entity {
public:
    static constexpr float kDelayIncrease = 0.65f;  // a press shorter than this pours nothing
    static constexpr float kStep = 0.005f;          // added every frame while pouring
    static constexpr float kFull = 0.8f;
    // A level counts as reached despite the rounding of many small steps.
    static constexpr float kLevelTolerance = 1e-5f;
    static constexpr bool Reached(float level, float mark) { return level >= mark - kLevelTolerance; }
    static constexpr float kBoilTime = 4;
    static constexpr float kBoilFade = 0.5f;  // the liquid's alpha falls by this while boiling
    static constexpr float kResetDelay = 1.2f;
    static constexpr float kCellGrowTime = 0.5f;
    static constexpr float kDoneDelay = 1;
    // The surface effect's local height per unit of level.
    static constexpr float kPlaneHeight = 3;

    // What the scene gives the bottle when it is created.
    struct Settings {
        Engine::LayeredLiquid* liquid = nullptr;
        Engine::ParticleSystem* buffParticle = nullptr;
        Engine::ParticleSystem* focusParticle = nullptr;
        CreatedCell* cell = nullptr;
        Node* line = nullptr;
        Button* backButton = nullptr;
        Node* planeEffect = nullptr;
        Engine::ParticleSystem* bubbleParticle = nullptr;
    };
    explicit MainBottle(const Settings& settings);

    Engine::LayeredLiquid* liquid;
    bool canIncrease = false;
    BottleType previousType = BottleType::None;
    Managers::BottleManager* bottleManager = nullptr;
    Engine::ParticleSystem* buffParticle;
    Engine::ParticleSystem* focusParticle;
    CreatedCell* cell;
    std::vector<BottleType> usedBottles;
    Node* line;
    Button* backButton;
    Node* planeEffect;
    Engine::ParticleSystem* bubbleParticle;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // A bottle that cannot move right now (locked after a fill or by the tutorial) pours nothing.
    void OnBottleSelected(BottleType type);
    void OnBottleDeselected(BottleType type);
    void OnNextBottleTutorial();
    void IncreaseAmount();
    void ActiveCell();
    // Empties the bottle; nothing pours until the next press.
    void ResetBottle();

private:
    void StartPouring(BottleType type);
    void StopPouring();
    bool CanPour(BottleType type) const;
    // The liquid's opacity; its surface effect fades with it.
    void SetLiquidAlpha(float alpha);
};

}  // namespace Tavorin::Entities
