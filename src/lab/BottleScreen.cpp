/*
 * Runs a visit to the laboratory from the screen's side. Subscribe ties it to the events and to
 * its bottle buttons. OnCreatorState then resets whatever the last visit left and picks a formula,
 * presses pass through here as selection events, added parts fill the slots, and a right or wrong
 * mixture changes what can be pressed. The held bottle, the slot counter and the static
 * LevelManager::selectedFormulaData are the state these handlers share.
 */
#include "src/lab/BottleScreen.h"

#include <algorithm>

#include "engine/anim/ClipAnimation.h"
#include "engine/prefs/Prefs.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/lab/BottleButton.h"
#include "src/lab/CreatedCell.h"
#include "src/lab/CreatorPart.h"
#include "src/lab/FormulaItem.h"
#include "src/lab/FormulaPanel.h"
#include "src/lab/LevelManager.h"
#include "src/lab/MainBottle.h"
#include "src/lab/UnlockLegendFormulaPopup.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Screens {

using Data::FormulaData;
using Managers::LevelManager;
using Managers::StatesManager;

namespace {

constexpr const char* kManxKitty = "Manx kitty";

// The greyed cover of a button that cannot be used yet.
void ShowOff(Button* button, bool shown) {
    if (!button) return;
    // The cover is a child object named "off"; a button without one is left as it is.
    if (Engine::GameObject* off = button->gameObject()->Find("off")) off->SetActive(shown);
}

// The attention animation of a button.
void Attention(Button* button, bool playing) {
    if (!button) return;
    auto* clip = button->GetComponent<Engine::ClipAnimation>();
    if (!clip) return;
    if (playing) {
        clip->Play();
    } else {
        clip->Stop();
        // Stopping may leave the button in mid-pulse, so its size is reset.
        button->SetScale(1);
    }
}

}  // namespace

void BottleScreen::Subscribe() {
    // A second call would add the handlers twice and make each event act twice.
    if (subscribed_) return;
    subscribed_ = true;
    Events::CorrectFormula.Add(this, &BottleScreen::OnCorrectFormula);
    Events::CreatorState.Add(this, &BottleScreen::OnCreatorState);
    Events::CreatorDone.Add(this, &BottleScreen::OnCreatorDone);
    Events::MergeState.Add(this, &BottleScreen::OnMergeState);
    Events::PartAdded.Add(this, &BottleScreen::OnPartAdded);
    Events::CreateFailed.Add(this, &BottleScreen::OnCreateFailed);
    Events::ButtonActive.Add(this, &BottleScreen::OnButtonActive);
    Events::MiniGameState.Add(this, &BottleScreen::OnMiniGameState);
    Events::FormulaUnlocked.Add(this, &BottleScreen::OnFormulaUnlocked);
    Events::RoomState.Add(this, &BottleScreen::OnRoomState);
    Events::FormulaItemClicked.Add(this, &BottleScreen::OnFormulaItemClicked);
    if (formulaButton) {
        // The handler captures nothing of this screen, so it does not depend on the screen's
        // lifetime.
        formulaButton->pointerDown.Add([] {
            Events::OnUserButtonClick(ButtonType::Formula);
            Events::OnPlaySound(SoundType::ButtonClicked);
        });
    }
    // Until this link is set a bottle button has no screen to report to, and its presses select
    // nothing.
    for (Elements::BottleButton* button : bottleButtons) button->bottleScreen = this;
}

void BottleScreen::OnDestroy() {
    if (!subscribed_) return;
    Events::CorrectFormula.Remove(this, &BottleScreen::OnCorrectFormula);
    Events::CreatorState.Remove(this, &BottleScreen::OnCreatorState);
    Events::CreatorDone.Remove(this, &BottleScreen::OnCreatorDone);
    Events::MergeState.Remove(this, &BottleScreen::OnMergeState);
    Events::PartAdded.Remove(this, &BottleScreen::OnPartAdded);
    Events::CreateFailed.Remove(this, &BottleScreen::OnCreateFailed);
    Events::ButtonActive.Remove(this, &BottleScreen::OnButtonActive);
    Events::MiniGameState.Remove(this, &BottleScreen::OnMiniGameState);
    Events::FormulaUnlocked.Remove(this, &BottleScreen::OnFormulaUnlocked);
    Events::RoomState.Remove(this, &BottleScreen::OnRoomState);
    Events::FormulaItemClicked.Remove(this, &BottleScreen::OnFormulaItemClicked);
}

void BottleScreen::OnBottleButtonSelected(BottleType type) {
    // One bottle pours at a time: while one is held, a press on another is dropped.
    if (hasBottleSelected) return;
    hasBottleSelected = true;
    currentBottleSelected = type;
    Events::OnBottleSelected(type);
}

void BottleScreen::OnBottleButtonDeSelected(BottleType type) {
    // Only the button that holds the selection can end it. With Happy held, letting go of Mind
    // changes nothing.
    if (!hasBottleSelected || type != currentBottleSelected) return;
    // The state is cleared before the event goes out, so a handler that looks here finds no bottle
    // held.
    hasBottleSelected = false;
    currentBottleSelected = BottleType::None;
    Events::OnBottleDeSelected(type);
}

void BottleScreen::OnCreatorState() {
    const int level = LevelManager::GetCurrentLevel();
    // A visit starts with nothing held and every bottle free, whatever ended the last one; at
    // levels 0 and 1 the tutorial's script, which hears the state after this screen, narrows them.
    hasBottleSelected = false;
    currentBottleSelected = BottleType::None;
    for (Elements::BottleButton* button : bottleButtons) button->SetInteractions(true);
    // From level 2 on the player may leave and choose a formula, so the back button shows and the
    // formula button pulses. Below that the formula is fixed by SelectFormula.
    if (level > 1) {
        if (backButton) {
            backButton->Activate();
            backButton->SetInteractions(true);
        }
        if (Engine::Prefs::GetInt(PrefKeys::ShowTutorialChooseFormula, 0) == 0) {
            // The flag is stored as soon as the hint is shown, not when it is closed, so leaving
            // early does not bring it back.
            Engine::Prefs::SetInt(PrefKeys::ShowTutorialChooseFormula, 1);
            if (tutorialChooseFormula) tutorialChooseFormula->Activate();
            if (formulaButton) Events::OnShowTutorialMask(formulaButton->rectTransform(), true);
        }
        if (formulaButton) formulaButton->SetInteractions(true);
        ShowOff(formulaButton, false);
        Attention(formulaButton, true);
    } else {
        if (backButton) backButton->Deactivate();
        if (formulaButton) formulaButton->SetInteractions(true);
        ShowOff(formulaButton, false);
        Attention(formulaButton, false);
    }
    // The grow button stays covered and locked until OnCreatorDone.
    if (growCellButton) growCellButton->SetInteractions(false);
    Attention(growCellButton, false);
    ShowOff(growCellButton, true);
    SelectFormula();
    HideSlots();
    HideFailure();
    Activate();
    if (bottles) bottles->Activate();
    if (complete) complete->Deactivate();
    if (creatorPart) {
        creatorPart->Activate();
        // The cell in the main bottle may still be showing from an earlier visit.
        if (creatorPart->mainBottle && creatorPart->mainBottle->cell)
            creatorPart->mainBottle->cell->Deactivate();
    }
    if (formulaNotifi) formulaNotifi->gameObject()->SetActive(LevelManager::HasActiveFormula());
    ProgressionAnalytics::Progression(ProgressionAnalytics::Status::Start,
                                      ProgressionAnalytics::LevelProgression(level),
                                      LevelManager::currentLevelName);
    AnalyticsController::SendMissionStartedEvent("laboratory", "", "", false);
}

void BottleScreen::SelectFormula() {
    // The first rule that fits decides: a request to keep the previous formula, the fixed choices
    // of levels 0 and 1, then the most recent in unlock order.
    if (Engine::Prefs::GetInt(PrefKeys::CollectShowPrev, 0) == 1) {
        // The request is used up here even if there is no formula to keep, so it holds for one
        // choice only.
        Engine::Prefs::SetInt(PrefKeys::CollectShowPrev, 0);
        // A fresh process has no previous formula to keep: the usual choice applies.
        if (LevelManager::selectedFormulaData) {
            ShowFormula(LevelManager::selectedFormulaData);
            return;
        }
    }
    const int level = LevelManager::GetCurrentLevel();
    if (level == 0) {
        LevelManager::selectedFormulaData = LevelManager::FindFormula(FormulaData::kAlwaysUnlocked);
        ShowFormula(LevelManager::selectedFormulaData);
        return;
    }
    if (level == 1) {
        FormulaData* manx = LevelManager::FindFormula(kManxKitty);
        LevelManager::selectedFormulaData = manx;
        // The guide shows this formula even before it is active; the item beside it shows the
        // always unlocked one until then. FindFormula's result is checked for null before
        // IsActivate is asked.
        ShowFormula(manx, manx && manx->IsActivate()
                              ? manx
                              : LevelManager::FindFormula(FormulaData::kAlwaysUnlocked));
        return;
    }
    std::vector<FormulaData*> candidates;
    // Active formulas that are not merged yet come first.
    for (FormulaData* f : LevelManager::formulaDatas)
        if (f->IsActivate() && !f->IsMergeDone()) candidates.push_back(f);
    // Once every active formula is merged, all the active ones compete again, so the screen still
    // has something to offer.
    if (candidates.empty())
        for (FormulaData* f : LevelManager::formulaDatas)
            if (f->IsActivate()) candidates.push_back(f);
    // The highest UnlockOrder goes first, and equal ones keep their order in formulaDatas: with
    // orders 3, 7, 7 the first 7 is taken.
    std::stable_sort(candidates.begin(), candidates.end(), [](const FormulaData* a, const FormulaData* b) {
        return a->UnlockOrder() > b->UnlockOrder();
    });
    // With no active formula at all this is null, and both the items and selectedFormulaData
    // receive null.
    FormulaData* first = candidates.empty() ? nullptr : candidates.front();
    ShowFormula(first);
    LevelManager::selectedFormulaData = first;
}

void BottleScreen::ShowFormula(FormulaData* formula) {
    ShowFormula(formula, formula);
}

// The two items usually show the same formula; they differ only at level 1, where SelectFormula
// may pass two.
void BottleScreen::ShowFormula(FormulaData* guide, FormulaData* beside) {
    if (guideFormula) guideFormula->Activate();
    if (guideFormulaItem) guideFormulaItem->SetData(guide);
    if (selectedFormulaItem) selectedFormulaItem->SetData(beside);
}

void BottleScreen::HideSlots() {
    // The slot is the part's parent object, so hiding it takes the part along with anything else
    // in the slot.
    for (Node* part : parts)
        if (Engine::GameObject* parent = part->gameObject()->parent()) parent->SetActive(false);
    for (Node* plus : pluses) plus->Deactivate();
    // The counter goes back together with the slots, so the next part lands in the first one.
    currentPart = 0;
}

void BottleScreen::OnPartAdded(BottleType type) {
    // Parts beyond the last slot are ignored, which also keeps the index below in range.
    if (currentPart < 0 || currentPart >= static_cast<int>(parts.size())) return;
    Node* part = parts[static_cast<size_t>(currentPart)];
    if (Engine::GameObject* parent = part->gameObject()->parent()) parent->SetActive(true);
    auto data = std::find_if(partDatas.begin(), partDatas.end(),
                             [type](const PartData& d) { return d.type == type; });
    // A type without an entry in partDatas leaves the sprite as it was.
    if (data != partDatas.end()) part->SetSprite(data->sprite, false);
    // A plus stands between two parts, so its index is one lower: the first part shows none, the
    // third (currentPart 2) shows pluses[1].
    if (currentPart > 0 && currentPart - 1 < static_cast<int>(pluses.size()))
        pluses[static_cast<size_t>(currentPart - 1)]->Activate();
    ++currentPart;
}

void BottleScreen::OnCorrectFormula() {
    // With the right mixture made, the formula can no longer be changed; the next OnCreatorState
    // unlocks the button again.
    if (formulaButton) formulaButton->SetInteractions(false);
    ShowOff(formulaButton, true);
    if (formulaNotifi) formulaNotifi->Deactivate();
}

void BottleScreen::OnCreatorDone() {
    if (bottles) bottles->Deactivate();
    if (complete) complete->Activate();
    // This undoes the lock set in OnCreatorState and opens the way to the next step.
    if (growCellButton) growCellButton->SetInteractions(true);
    Attention(growCellButton, true);
    ShowOff(growCellButton, false);
    HideSlots();
}

// A visit left during the failure blink stopped it half way; the next one starts without it.
void BottleScreen::HideFailure() {
    if (!createFail) return;
    // The blink is stopped before the fade is set, since a running one would overwrite it.
    createFail->StopTweens(true, false);
    createFail->SetFade(0);
    createFail->Deactivate();
}

void BottleScreen::OnCreateFailed() {
    if (!createFail) return;
    createFail->Activate();
    createFail->SetFade(0);
    createFail->StopTweens(true, false);
    // One round fades in and out again, kFailBlinkTime each way, and kFailBlinks sets the rounds.
    // The slots stay filled until the blink ends, so the wrong mixture can still be seen
    // meanwhile.
    createFail->Sequence({createFail->Fade(kFailBlinkTime, 1), createFail->Fade(kFailBlinkTime, 0),
                          createFail->Loops(kFailBlinks, Engine::LoopType::Restart),
                          createFail->Complete([this] {
                              createFail->Deactivate();
                              HideSlots();
                          })});
}

void BottleScreen::OnButtonActive(ButtonType buttonType) {
    for (Elements::BottleButton* button : bottleButtons) button->SetInteractions(false);
    // Cleared after the buttons are locked, so that a hold cut short by the lock cannot block the
    // next press.
    hasBottleSelected = false;
    for (Elements::BottleButton* button : bottleButtons)
        if (button->bottleType == BottleOf(buttonType)) button->SetInteractions(true);
}

void BottleScreen::Leave() {
    // The creator part is switched off separately, just as OnCreatorState switches it on
    // separately.
    Deactivate();
    if (creatorPart) creatorPart->Deactivate();
}

void BottleScreen::OnMergeState() {
    Leave();
}
void BottleScreen::OnMiniGameState() {
    Leave();
}
void BottleScreen::OnRoomState() {
    // The choice is made anew on entering the room, since merges and unlocks may have changed the
    // candidates.
    SelectFormula();
}

void BottleScreen::OnFormulaUnlocked(FormulaData* formula) {
    // At levels 0 and 1 an unlock must not replace the formula fixed by SelectFormula.
    if (LevelManager::GetCurrentLevel() <= 1) return;
    LevelManager::selectedFormulaData = formula;
    ShowFormula(formula);
}

void BottleScreen::OnFormulaItemClicked(FormulaData* formula) {
    // This changes what is shown; unlike OnFormulaUnlocked it does not write selectedFormulaData.
    if (LevelManager::GetCurrentLevel() > 1) ShowFormula(formula);
}

void BottleScreen::OnBackButtonClicked() {
    Events::OnPlaySound(SoundType::ButtonClicked);
    StatesManager::ChangeState(State::Room);
    if (creatorPart) creatorPart->Deactivate();
    Deactivate();
    AnalyticsController::SendUiInteractionEvent("click", "garden.button",
                                                "ui.canvas/bottle.select/garden.button");
    AnalyticsController::SendMissionAbandonedEvent("laboratory", "", "", 0, false);
}

void BottleScreen::OnNextButtonClick() {
    Events::OnPlaySound(SoundType::ButtonClicked);
    StatesManager::ChangeState(State::Merge);
    AnalyticsController::SendUiInteractionEvent("click", "next.button",
                                                "ui.canvas/bottle.select/next.button");
    // There may be no current formula; the event then carries an empty name.
    const FormulaData* formula = LevelManager::GetCurrentFormulaData();
    AnalyticsController::SendMissionCompletedEvent("laboratory", LevelManager::currentLevelName,
                                                   formula ? formula->nameId : std::string(), 0, false);
}

void BottleScreen::OnSettingButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.settings",
                                                "ui.canvas/bottle.select/button.settings");
}

void BottleScreen::OnFormulaButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.formula",
                                                "ui.canvas/bottle.select/button.formula");
    if (formulaPanel) formulaPanel->Activate();
}

void BottleScreen::CloseFormulaPanel() {
    AnalyticsController::SendUiInteractionEvent("click", "close.button",
                                                "ui.canvas/panel.formula/close.button");
    // Having opened the panel once is enough: the pulse stays off until OnCreatorState starts it
    // again.
    Attention(formulaButton, false);
    Events::OnPlaySound(SoundType::ButtonClicked);
    if (formulaPanel) formulaPanel->Deactivate();
    // The arrow is hidden only when the buying tutorial is marked done; before that it survives
    // closing the panel.
    if (Engine::Prefs::GetInt(PrefKeys::BuyFormulaTutorialDone, 0) == 1 && formulaArrow)
        formulaArrow->Deactivate();
    Events::OnCloseFormulaPanel();
}

void BottleScreen::CloseUnlockFormulaPopup() {
    if (unlockPopup) unlockPopup->Deactivate();
    // The formula panel comes back only in the Creator state; in another state, closing the popup
    // must not bring up a laboratory panel.
    if (StatesManager::currentState == State::Creator && formulaPanel) formulaPanel->Activate();
}

void BottleScreen::OnCloseTutorialChooseFormula() {
    if (tutorialChooseFormula) tutorialChooseFormula->Deactivate();
    // Takes away the mask that OnCreatorState put up around the formula button.
    Events::OnCloseTutorialMask();
}

}  // namespace Tavorin::Screens
