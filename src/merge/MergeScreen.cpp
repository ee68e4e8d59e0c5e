/*
 * Follows the game's state events to show and hide the merge stage and its hints. MergeState sets
 * up the round: skip button, banner, camera, manager and a closed fun fact. The later states take
 * the screen down again, and the room and creator states hide the world part too. The scene's
 * pointers are optional, so handlers test each one before use. Subscribe and OnDestroy must list
 * the same events, or a destroyed screen would still be called.
 */
#include "src/merge/MergeScreen.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "src/ads/AdManager.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Events.h"
#include "src/core/LocalizeText.h"
#include "src/core/Strings.h"
#include "src/lab/LevelManager.h"
#include "src/merge/MergeManager.h"

namespace Tavorin::Screens {

using Managers::LevelManager;

namespace {
constexpr std::string_view kSpawnTwoCells = "SPAWN_TWO_CELLS";
constexpr std::string_view kHide = "HIDE";
constexpr std::string_view kShow = "SHOW";
}  // namespace

void MergeScreen::Subscribe() {
    // With the extension on, the skip button offers two cells instead. The localizer's keyword
    // changes along with the text, so that both name the same string.
    if (LiveOpsConfig::adbMergeGameplayExtension == 1) {
        if (skipButtonText) skipButtonText->SetValue(Strings::Get(kSpawnTwoCells));
        if (skipButtonLocalizer) skipButtonLocalizer->keyword = kSpawnTwoCells;
    }
    Events::CreatorState.Add(this, &MergeScreen::OnCreatorState);
    Events::MergeState.Add(this, &MergeScreen::OnMergeState);
    Events::FinishState.Add(this, &MergeScreen::OnFinishState);
    Events::RoomState.Add(this, &MergeScreen::OnRoomState);
    Events::CellCreated.Add(this, &MergeScreen::OnCellCreated);
    Events::CreateCell.Add(this, &MergeScreen::OnCreateCell);
}

void MergeScreen::OnDestroy() {
    Events::CreatorState.Remove(this, &MergeScreen::OnCreatorState);
    Events::MergeState.Remove(this, &MergeScreen::OnMergeState);
    Events::FinishState.Remove(this, &MergeScreen::OnFinishState);
    Events::RoomState.Remove(this, &MergeScreen::OnRoomState);
    Events::CellCreated.Remove(this, &MergeScreen::OnCellCreated);
    Events::CreateCell.Remove(this, &MergeScreen::OnCreateCell);
}

void MergeScreen::ShowStage(bool visible) {
    if (stage) stage->SetActive(visible);
}

// Runs at the start of every round, so it also puts back what the last round left behind: a hidden
// skip button, a moved camera or an open fun fact.
void MergeScreen::OnMergeState() {
    if (skipButton) skipButton->Activate();
    const int level = LevelManager::GetCurrentLevel();
    // The banner needs all three: the placement switched on, a level at or above the minimum, and
    // a game that is not in sandbox mode.
    if (LiveOpsConfig::adsBannerPlacementIngame == 1 && level >= LiveOpsConfig::adsBannerMinLevel &&
        !Managers::ApplicationManager::isSandbox)
        Managers::ShowAdManager::ShowBanner();
    Activate();
    ShowStage(true);
    if (camera) {
        camera->orthographic = true;
        // The size is half the height of the view, so 6.5 shows 13 world units from top to bottom.
        camera->orthographicSize = kCameraSize;
        camera->transform()->SetPosition(kCameraPosition);
        camera->transform()->SetEulerAngles({});
    }
    // Levels count from 0, so the bottle hint belongs to the very first one. On later levels this
    // line also switches it off.
    if (tutorialBottle) tutorialBottle->gameObject()->SetActive(level == 0);
    if (mergeManager) mergeManager->Activate();
    HideFunFact();
    if (adManager) adManager->StartCountDownInterstitial();
}

// Takes away the screen and the banner but leaves the stage visible; the room and creator states
// hide it.
void MergeScreen::OnFinishState() {
    Deactivate();
    if (Managers::ShowAdManager::IsBannerShowing()) Managers::ShowAdManager::HideBanner();
}

void MergeScreen::OnRoomState() {
    if (mergeManager) mergeManager->DestroyAnimGrowth();
    Deactivate();
    ShowStage(false);
}

void MergeScreen::OnCreatorState() {
    Deactivate();
    ShowStage(false);
}

// On level 0 a new cell means the player has understood the bottle, so the hint moves on to
// merging.
void MergeScreen::OnCellCreated() {
    if (LevelManager::GetCurrentLevel() != 0) return;
    if (tutorialBottle) tutorialBottle->Deactivate();
    if (tutorialMerge) tutorialMerge->Activate();
}

void MergeScreen::OnCreateCell(int count) {
    // The hint stays up through a count of 4 and goes at 5.
    if (count > 4 && tutorialTapSpawnFaster) tutorialTapSpawnFaster->Deactivate();
}

// Ends the merge hint, tells the listeners, and only then brings up the hint about tapping faster,
// which OnCreateCell takes away.
void MergeScreen::CloseTutorialMerge() {
    if (tutorialMerge) tutorialMerge->Deactivate();
    Events::OnMergeTutorialFinished();
    if (tutorialTapSpawnFaster) tutorialTapSpawnFaster->Activate();
}

// The toggle's label names what a tap will do.
void MergeScreen::HideFunFact() {
    if (funfactTextMesh) funfactTextMesh->Deactivate();
    if (infoButtonText) infoButtonText->SetValue(Strings::Get(kShow));
}

void MergeScreen::OnInfoButtonClicked() {
    Events::OnPlaySound(SoundType::ButtonClicked);
    // Without a fact to toggle, the tap still makes its sound but changes nothing else.
    if (!funfactTextMesh) return;
    if (funfactTextMesh->gameObject()->activeSelf()) {
        HideFunFact();
        return;
    }
    funfactTextMesh->Activate();
    if (infoButtonText) infoButtonText->SetValue(Strings::Get(kHide));
    auto* clip = funfactTextMesh->GetComponent<Engine::ClipAnimation>();
    // The callback below captures this local copy, so it does not depend on the screen itself.
    Managers::MergeManager* manager = mergeManager;
    // A fact shown again gets its full time.
    if (manager) manager->StopTween(Managers::MergeManager::kFunFactHideName, false);
    // Tells the manager that the fact is fully visible. It is handed to the clip to run at its
    // end, or called at once when there is no clip, so the manager hears of it either way.
    auto shown = [manager] {
        if (manager) manager->OnFunfactTextShowed();
    };
    if (clip)
        clip->Play(kFunFactShowClip, shown);
    else
        shown();
}

void MergeScreen::OnSkipButtonClicked() {
    // The button goes away only when the manager calls back, not at the tap. By then it may have
    // been destroyed, so the callback holds a Ref and checks it rather than keeping a bare
    // pointer.
    if (mergeManager)
        mergeManager->MakeFullCell([skip = Engine::Ref<Node>(skipButton)] {
            if (Node* button = skip.Get()) button->Deactivate();
        });
    AnalyticsController::SendUiInteractionEvent("click", "skip.button", "ui.canvas/merge/skip.button");
}

void MergeScreen::OnSettingButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.settings",
                                                "ui.canvas/merge/button.settings");
}

}  // namespace Tavorin::Screens
