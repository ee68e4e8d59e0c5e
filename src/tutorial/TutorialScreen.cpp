/*
 * Moves a guided script forward from game events: entering the laboratory picks the script of the
 * current level, then rising liquid or a closing formula panel ends its steps. OnNextStep moves
 * the arrow and announces the button, while currentFlag holds the liquid level that ends the step.
 * The two are kept apart, so a caller of OnNextStep has to refresh currentFlag from currentStep
 * afterwards. A failed fill schedules StartScript again under a tween name that a new visit can
 * cancel.
 */
#include "src/tutorial/TutorialScreen.h"

#include "engine/core/Log.h"
#include "src/core/Events.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/lab/MainBottle.h"
#include "src/tutorial/TutorialArrow.h"

namespace Tavorin::Screens {

using Entities::MainBottle;
using Managers::LevelManager;

namespace {
// Above this level OnLiquidChanged is ignored and a missing script is normal; up to it, a missing
// script is worth a warning.
constexpr int kLastGuidedLevel = 1;
constexpr const char* kRestartTween = "tutorial_restart";
}  // namespace

void TutorialScreen::Subscribe() {
    // The flag keeps Add and Remove paired: a repeated Subscribe adds nothing, and OnDestroy after
    // an earlier Unsubscribe removes nothing.
    if (subscribed_) return;
    subscribed_ = true;
    Events::CreatorState.Add(this, &TutorialScreen::OnCreatorState);
    Events::UserButtonClick.Add(this, &TutorialScreen::OnUserButtonClick);
    Events::CreateFailed.Add(this, &TutorialScreen::OnCreatedFailed);
    Events::CreatorDone.Add(this, &TutorialScreen::OnCreatedDone);
    Events::LiquidChanged.Add(this, &TutorialScreen::OnLiquidChanged);
    Events::CloseFormulaPanel.Add(this, &TutorialScreen::OnCloseFormulaPanel);
}

void TutorialScreen::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    Events::CreatorState.Remove(this, &TutorialScreen::OnCreatorState);
    Events::UserButtonClick.Remove(this, &TutorialScreen::OnUserButtonClick);
    Events::CreateFailed.Remove(this, &TutorialScreen::OnCreatedFailed);
    Events::CreatorDone.Remove(this, &TutorialScreen::OnCreatedDone);
    Events::LiquidChanged.Remove(this, &TutorialScreen::OnLiquidChanged);
    Events::CloseFormulaPanel.Remove(this, &TutorialScreen::OnCloseFormulaPanel);
}

void TutorialScreen::OnDestroy() {
    Unsubscribe();
}

// Runs after the bottle screen's handler, which has selected the visit's formula.
void TutorialScreen::OnCreatorState() {
    // A restart still waiting from a failed fill would otherwise throw the new visit's script back
    // to its first step.
    StopTween(kRestartTween, false);
    const int level = LevelManager::GetCurrentLevel();
    currentTutorialInfo = nullptr;
    for (const Data::TutorialInfo& info : tutorialInfos) {
        if (info.level == level) {
            // Points into tutorialInfos, so that vector must not grow or be reassigned while a
            // script runs.
            currentTutorialInfo = &info;
            break;
        }
    }
    if (!currentTutorialInfo) {
        HideArrows();
        BuildFlags();
        if (level <= kLastGuidedLevel) Engine::Log::Warning("no tutorial script for level ", level);
        return;
    }
    StartScript();
}

void TutorialScreen::StartScript() {
    BuildFlags();
    currentStep = -1;
    OnNextStep();
    // BuildFlags makes one flag per bottle, so an opening formula step needs its own to keep flags
    // and steps at the same index: three bottles then give 0, 0.267, 0.533 and 0.8 for steps 0 to
    // 3.
    if (StepIs(ButtonType::Formula)) liquidFlags.insert(liquidFlags.begin(), 0.0f);
    currentFlag = FlagAt(currentStep);
}

void TutorialScreen::BuildFlags() {
    liquidFlags.clear();
    const Data::FormulaData* formula = LevelManager::selectedFormulaData;
    const size_t bottles = formula ? formula->types.size() : 0;
    // With no formula or no bottles the loop does not run, so nothing is divided by zero and
    // FlagAt falls back to the full mark.
    for (size_t k = 1; k <= bottles; ++k)
        liquidFlags.push_back(MainBottle::kFull * static_cast<float>(k) / static_cast<float>(bottles));
    // The last flag is the full mark itself, not a sum that may miss it by a rounding.
    if (!liquidFlags.empty()) liquidFlags.back() = MainBottle::kFull;
}

float TutorialScreen::FlagAt(int step) const {
    if (step < 0 || step >= static_cast<int>(liquidFlags.size())) return MainBottle::kFull;
    return liquidFlags[static_cast<size_t>(step)];
}

bool TutorialScreen::StepIs(ButtonType button) const {
    if (!currentTutorialInfo || currentStep < 0) return false;
    const auto& steps = currentTutorialInfo->tutorialButtons;
    return currentStep < static_cast<int>(steps.size()) && steps[static_cast<size_t>(currentStep)] == button;
}

void TutorialScreen::OnNextStep() {
    HideArrows();
    if (!currentTutorialInfo) return;
    ++currentStep;
    const auto& steps = currentTutorialInfo->tutorialButtons;
    // Past the last step currentStep stays at the list's size, so StepIs answers false and no
    // button is announced.
    if (currentStep >= static_cast<int>(steps.size())) return;
    const ButtonType button = steps[static_cast<size_t>(currentStep)];
    for (Elements::TutorialArrow* arrow : tutorialArrows) {
        // Position and button are different enums compared as numbers, so their values have to
        // stay aligned.
        if (static_cast<int>(arrow->position) == static_cast<int>(button)) {
            arrow->Activate();
            break;
        }
    }
    Events::OnButtonActive(button);
    if (button != ButtonType::Formula) Events::OnNextBottleTutorial();
}

void TutorialScreen::OnUserButtonClick(ButtonType) {}

void TutorialScreen::OnLiquidChanged(float value) {
    if (!currentTutorialInfo || LevelManager::GetCurrentLevel() > kLastGuidedLevel) return;
    // The last flag is the full mark itself, so the second test stops that step from advancing;
    // the branch below hides the arrow instead.
    if (MainBottle::Reached(value, currentFlag) && currentFlag < MainBottle::kFull) {
        OnNextStep();
        currentFlag = FlagAt(currentStep);
    } else if (MainBottle::Reached(value, MainBottle::kFull)) {
        HideArrows();
    }
}

void TutorialScreen::OnCloseFormulaPanel() {
    // Closing the panel during a bottle step must not skip that bottle.
    if (!StepIs(ButtonType::Formula)) return;
    OnNextStep();
    currentFlag = FlagAt(currentStep);
}

void TutorialScreen::OnCreatedDone() {
    HideArrows();
}

void TutorialScreen::OnCreatedFailed() {
    HideArrows();
    if (!currentTutorialInfo) return;
    // Two failures in a row leave one restart waiting, timed from the later one.
    StopTween(kRestartTween, false);
    Sequence({Delay(MainBottle::kResetDelay), Name(kRestartTween), Complete([this] { StartScript(); })});
}

void TutorialScreen::HideArrows() {
    for (Elements::TutorialArrow* arrow : tutorialArrows) arrow->Deactivate();
}

}  // namespace Tavorin::Screens
