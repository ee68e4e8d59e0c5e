#pragma once
// The screen of the merge stage: it starts the round on MergeState and leaves on the next state,
// runs the first round's hints (grow, merge, tap faster), the fun-fact toggle and the skip offer,
// and shows the banner during the stage where the tunables allow it.
#include "engine/core/Math.h"
#include "src/core/Screen.h"

namespace Engine {
class Camera;
}

namespace Tavorin {
class LocalizeText;
}
namespace Tavorin::Managers {
class AdManager;
class MergeManager;
}  // namespace Tavorin::Managers

namespace Tavorin::Screens {

class MergeScreen : public Screen {
public:
    // Where the stage is seen from: the camera looks at the stage's origin along +z.
    static constexpr Engine::Vector3 kCameraPosition{0, 0, -10};
    static constexpr float kCameraSize = 6.5f;

    // Set with the scene.
    Managers::MergeManager* mergeManager = nullptr;
    // The stage's fun-fact text.
    Node* funfactTextMesh = nullptr;
    Node* tutorialBottle = nullptr;
    Node* tutorialMerge = nullptr;
    Node* tutorialTapSpawnFaster = nullptr;
    Node* skipButton = nullptr;
    Text* skipButtonText = nullptr;
    LocalizeText* skipButtonLocalizer = nullptr;
    Text* infoButtonText = nullptr;
    // The world part of the stage: shown for the round, hidden once the game has moved on.
    Engine::GameObject* stage = nullptr;
    Managers::AdManager* adManager = nullptr;
    // Put in place for the round (the garden's camera moves it again on its own states).
    Engine::Camera* camera = nullptr;

    void Subscribe() override;
    void OnDestroy() override;

    // The clip of the fun-fact text that shows it; the stage hides the fact again after it.
    static constexpr const char* kFunFactShowClip = "show";

    void OnSkipButtonClicked();
    void OnInfoButtonClicked();
    // Hides the stage's fun fact; the toggle then offers to show it.
    void HideFunFact();
    void OnSettingButtonClicked();
    void CloseTutorialMerge();

private:
    void OnCreatorState();
    void OnMergeState();
    void OnFinishState();
    void OnRoomState();
    void OnCellCreated();
    void OnCreateCell(int count);
    void ShowStage(bool visible);
};

}  // namespace Tavorin::Screens
