#pragma once
// The merge stage: a round turns stage-0 cells into the level's animal along its merge tree.
// Cells are banked over time (one every kBankSeconds, up to kMaxBankedCells) or by pressing the
// grow button, and spawned from the bank by pressing it; the held cell merges with a touching
// cell of its stage into one cell of the next stage. The last stage ends the round: confetti,
// the growth animation, the animal recorded in the garden, then the Finish state.
//
// Cells live under this node (its local space is the stage's); merged cells are only hidden
// until the round ends. The first round (level 0) is a tutorial: no timed banking, and the
// second cell hands over to the merge hint until MergeTutorialFinished.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/input/Signal.h"
#include "engine/routine/Routine.h"
#include "src/core/Node.h"

namespace Engine {
class BoxCollider2D;
}
namespace Tavorin {
class Button;
class EffectTexts;
}  // namespace Tavorin
namespace Tavorin::Data {
class MergeTree;
}
namespace Tavorin::Entities {
class Mergeable;
}
namespace Tavorin::Screens {
class MergeScreen;
}

namespace Tavorin::Managers {

class AdManager;
class EffectManager;

class MergeManager : public Node {
public:
    static constexpr float kBankSeconds = 3;
    static constexpr int kMaxBankedCells = 10;
    // One press fills this much of the bar towards the next banked cell.
    static constexpr float kPressProgress = 0.2f;
    // The area where spawned cells are placed, in the stage's space.
    static constexpr float kSpawnMinX = -2.6f, kSpawnMaxX = 2.6f, kSpawnMinY = -3.5f, kSpawnMaxY = 5;
    // A spot is free when no cell lies within this radius of it.
    static constexpr float kFreeRadius = 0.32f;
    static constexpr int kFreeSpotDraws = 200;
    // The play-area box is this wide on a screen of the reference proportions (750 / 1334).
    static constexpr float kPlayAreaWidth = 6;
    static constexpr double kReferenceAspect = 0.5622188905547226;
    static constexpr float kFinalMergeWait = 2;
    static constexpr float kSandboxSpawnInterval = 0.1f;
    static constexpr int kSandboxSpawnCount = 8;
    static constexpr float kFunFactSeconds = 3;
    static constexpr const char* kFunFactHideName = "funfact.hide";

    // Set with the scene.
    Engine::Prefab mergeableTemplate;
    Engine::BoxCollider2D* constrainCollider = nullptr;
    // The rounded corners of the play area, in its own units.
    float constrainCornerRadius = 0;
    Button* growButton = nullptr;
    Node* growProgress = nullptr;
    Text* cellNumberText = nullptr;
    Node* scaleable = nullptr;
    Screens::MergeScreen* mergeScreen = nullptr;
    EffectManager* effectManager = nullptr;
    Button* makeFullButton = nullptr;
    Text* funFactText = nullptr;
    Node* watchAdsPanel = nullptr;
    Node* loadingInter = nullptr;
    Text* loadingInterTitle = nullptr;
    Text* loadingInterSubtitle = nullptr;
    EffectTexts* effectTexts = nullptr;
    // Where the growth animation is placed (it outlives the hidden manager).
    Engine::GameObject* growthParent = nullptr;
    AdManager* adManager = nullptr;

    // The round.
    Data::MergeTree* mergeTree = nullptr;
    Engine::Ref<Engine::GameObject> animGrowth;
    float currentProgress = 0;
    int cellNumber = 0;
    std::vector<Engine::Ref<Entities::Mergeable>> mergeables;
    bool canMakeCell = false;
    bool isTutorial = false;
    int createdCell = 0;
    int itemsPerIteration = 1;

    // Once the references are set: the grow button's press and MergeTutorialFinished.
    void Subscribe();
    // Starts a round.
    void Activate() override;
    void Deactivate() override;

    void UpdateProgress();
    void OnGrowButtonClick();
    void CreateCell(bool isFirst);
    void OnNewCellCreated(Vector3 position, int id);
    void OnAnimalInfoShowed();
    // Skipping the wait by video; `showSuccess` runs when the reward is granted.
    void MakeFullCell(std::function<void()> showSuccess);
    void OnMakeFullCell();
    void DestroyAnimGrowth();
    void OnMergeTutorialFinished();
    // Once an animation has shown the stage's fun fact: hides it kFunFactSeconds later.
    void OnFunfactTextShowed();

    // A free spot for a new cell in the stage's space: the first of kFreeSpotDraws random draws
    // that no cell touches, else the draw with the fewest cells around it.
    Vector3 FindFreeSpot() const;

    void Update() override;
    void OnDestroy() override;

private:
    Entities::Mergeable* MakeCell(int id, Vector3 position);
    void SetCellNumber(int number);
    void DestroyCells();
    void FinalMerge();
    void EndRound();
    void FitPlayArea();
    Engine::Routine SpawnBurst();

    // From the final merge to the next round.
    bool roundOver_ = false;
    Engine::Ref<Button> subscribedButton_;
    Engine::SignalToken growToken_ = 0;
};

}  // namespace Tavorin::Managers
