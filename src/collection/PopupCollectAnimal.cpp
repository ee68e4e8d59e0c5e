/*
 * Offers two ways to another copy of an animal: growing it in the Creator state, or collecting it
 * at once, for a rewarded video unless the sandbox is on. animalName must be set before Show,
 * which looks up the formula that the growing path needs. Collecting only sets a pref under the
 * animal's name, which PopupMergeInBook later takes as the second copy.
 */
#include "src/collection/PopupCollectAnimal.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Screens {

using Managers::ShowAdManager;
using Progression = ProgressionAnalytics;

// Without a formula the popup still opens, with its picture unchanged. Collecting then still
// works, as it needs only the name.
void PopupCollectAnimal::Show() {
    Activate();
    formulaData = Managers::LevelManager::FindFormula(animalName);
    if (!formulaData) {
        Engine::Log::Warning("collect popup: no formula named \"", animalName, "\"");
        return;
    }
    if (animalImage) animalImage->SetSprite(formulaData->image, false);
}

void PopupCollectAnimal::OnGrowAnotherButtonClicked() {
    AnalyticsController::SendUiInteractionEvent(
        "click", "button.growanother",
        "ui.canvas/popup.animals.book/popup.collect.animal/panel/button.growanother");
    Events::OnPlaySound(SoundType::ButtonClicked);
    Deactivate();
    if (!formulaData) return;
    // The choice and the pref are set before the state changes, so code that runs on the change
    // can already read them.
    Managers::LevelManager::selectedFormulaData = formulaData;
    Engine::Prefs::SetInt(PrefKeys::CollectShowPrev, 1);
    Managers::StatesManager::ChangeState(State::Creator);
}

void PopupCollectAnimal::GetNowButtonClicked() {
    AnalyticsController::SendUiInteractionEvent(
        "click", "button.get1now", "ui.canvas/popup.animals.book/popup.collect.animal/panel/button.get1now");
    Events::OnPlaySound(SoundType::ButtonClicked);
    // Copied because animalName may change while the video runs; the reward goes to the animal
    // that was asked for.
    const std::string name = animalName;
    if (Managers::ApplicationManager::isSandbox) {
        Collect(name);
        return;
    }
    // When no video can be offered the popup stays open and nothing is collected.
    if (!ShowAdManager::OfferRewardedVideo()) return;
    Progression::RewardedVideoEvent(Progression::AdAction::Show, ShowAdManager::RewardedNetwork(),
                                    kPlacement);
    ShowAdManager::ShowRewardedVideo(kPlacement, [this, name, alive = Handle()](bool success) {
        // The popup may be gone when the video ends, so the handle is checked before Collect uses
        // this.
        if (!success || !alive.Alive()) return;
        Progression::RewardedVideoEvent(Progression::AdAction::RewardReceived,
                                        ShowAdManager::RewardedNetwork(), kPlacement);
        AnalyticsController::SendRewardVideoCollectAnimalEvent(kPlacement, name);
        Collect(name);
    });
}

// The pref is a flag, not a count: collecting the same animal twice before a merge still gives one
// copy. It is set before the event, so the book reloads with the new value.
void PopupCollectAnimal::Collect(const std::string& name) {
    Engine::Prefs::SetInt(PrefKeys::CollectAnimal(name), 1);
    Events::OnReloadAnimalBook();
    Deactivate();
}

void PopupCollectAnimal::OnCloseButtonClicked() {
    AnalyticsController::SendUiInteractionEvent(
        "click", "close.button", "ui.canvas/popup.animals.book/popup.collect.animal/panel/close.button");
    Events::OnPlaySound(SoundType::ButtonClicked);
    Deactivate();
}

}  // namespace Tavorin::Screens
