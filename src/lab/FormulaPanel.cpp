/*
 * Lists the unlocked formulas on three pages, sells or awards locked ones, and sends the player on
 * to grow the selected one. Each opening passes through OnEnable, which sets the buttons for the
 * current level, shows the page of currentType and rebuilds the items from LevelManager's list.
 * Levels 0 and 1 follow a restricted tutorial path; from level 2 everything is open. The selection
 * is shared through LevelManager::selectedFormulaData, while the legendary popup carries the
 * formula on offer from the click to the reward.
 */
#include "src/lab/FormulaPanel.h"

#include <algorithm>
#include <utility>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/core/Strings.h"
#include "src/core/TextCase.h"
#include "src/core/UIShow.h"
#include "src/lab/FormulaItem.h"
#include "src/lab/FormulaTypeButton.h"
#include "src/tutorial/TutorialsManager.h"
#include "src/lab/LevelManager.h"
#include "src/lab/UnlockLegendFormulaPopup.h"
#include "src/minigame/MiniGameManager.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Entities {

using Data::FormulaData;
using Data::FormulaType;
using Managers::LevelManager;
using Managers::StatesManager;

namespace {

// Used for lookup by exact name; at level 1, whether this formula is unlocked decides which half
// of the tutorial is shown.
constexpr const char* kManxKitty = "Manx kitty";

bool IsOfType(const FormulaData* f, FormulaType type) {
    return f->formulaType == type;
}

// Some formula of the class is unlocked and its animal not made yet.
bool HasUnmade(FormulaType type) {
    return std::any_of(
        LevelManager::formulaDatas.begin(), LevelManager::formulaDatas.end(),
        [type](const FormulaData* f) { return IsOfType(f, type) && f->IsActivate() && !f->IsMergeDone(); });
}

bool HasLocked(FormulaType type) {
    return std::any_of(LevelManager::formulaDatas.begin(), LevelManager::formulaDatas.end(),
                       [type](const FormulaData* f) { return IsOfType(f, type) && !f->IsActivate(); });
}

// The first formula of `list` that can be unlocked by coins or a video: locked and not kept for
// a daily reward.
FormulaData* FirstOnOffer(const std::vector<FormulaData*>& list) {
    auto it = std::find_if(list.begin(), list.end(),
                           [](const FormulaData* f) { return !f->IsActivate() && !f->isDailyReward; });
    return it == list.end() ? nullptr : *it;
}

// Keeps the order of LevelManager's list, so FirstOnOffer offers the earliest suitable formula in
// that order.
std::vector<FormulaData*> OfType(FormulaType type) {
    std::vector<FormulaData*> list;
    std::copy_if(LevelManager::formulaDatas.begin(), LevelManager::formulaDatas.end(),
                 std::back_inserter(list), [type](const FormulaData* f) { return IsOfType(f, type); });
    return list;
}

void SetShown(Node* node, bool shown) {
    if (node) node->gameObject()->SetActive(shown);
}
void SetInteractive(Button* button, bool interactive) {
    if (button) button->SetInteractions(interactive);
}

void PlayAnimation(Node* node) {
    if (!node) return;
    if (auto* clip = node->GetComponent<Engine::ClipAnimation>()) clip->Play();
}

}  // namespace

FormulaPanel::FormulaPanel(FormulaTypeButton* normalButton, FormulaTypeButton* rareButton,
                           FormulaTypeButton* legendButton)
    : normalButton(normalButton), rareButton(rareButton), legendButton(legendButton) {}

void FormulaPanel::Awake() {
    for (FormulaTypeButton* tab : {normalButton, rareButton, legendButton}) {
        if (!tab) continue;
        // Each tab gets its way back to the panel before it subscribes.
        tab->formulaPanel = this;
        tab->Subscribe();
    }
    Engine::Prefs::SetInt(PrefKeys::BuyFormulaTutorialDone, 1);
}

void FormulaPanel::OnDestroy() {
    // The tutorial handler normally removes itself at the first selection; this covers a panel
    // destroyed while still waiting for one.
    if (tutorialHandlerAdded_) Events::FormulaItemClicked.Remove(this, &FormulaPanel::OnFormulaItemClicked);
}

FormulaPanel::FormulaTypeButton* FormulaPanel::TabOf(FormulaType type) const {
    switch (type) {
        case FormulaType::Normal:
            return normalButton;
        case FormulaType::Rare:
            return rareButton;
        case FormulaType::Legendary:
            return legendButton;
    }
    return normalButton;
}

Node* FormulaPanel::PageOf(FormulaType type) const {
    switch (type) {
        case FormulaType::Normal:
            return parentNormalList;
        case FormulaType::Rare:
            return parentRareList;
        case FormulaType::Legendary:
            return parentLegendList;
    }
    return parentNormalList;
}

void FormulaPanel::ShowNotifications() {
    for (FormulaType type : {FormulaType::Normal, FormulaType::Rare, FormulaType::Legendary}) {
        FormulaTypeButton* tab = TabOf(type);
        if (!tab) continue;
        // The dot means that something on this page is unlocked and still to be made, so it goes
        // out once every unlocked formula of the class is made.
        if (Engine::GameObject* dot = tab->gameObject()->Find("notifi")) dot->SetActive(HasUnmade(type));
    }
}

// Disabling a tab both blocks its input and dims it; the legendary tab is tinted through its child
// picture instead of its own colour.
void FormulaPanel::SetTabEnabled(FormulaTypeButton* tab, bool enabled) {
    if (!tab) return;
    tab->SetInteractions(enabled);
    const Engine::Color tint = enabled ? Engine::Color::white() : kDisabledTab;
    if (tab == legendButton) {
        // The legendary tab's picture is its first child.
        if (Engine::GameObject* picture = tab->gameObject()->Child(0))
            if (auto* image = picture->GetComponent<Engine::Image>()) image->color = tint;
    } else {
        tab->SetColor(tint);
    }
}

// Covers levels 0 and 1. At level 0 with the tutorial on, growing waits for an item to be tapped;
// with it off, growing is allowed at once. At level 1 growing stays blocked and the new-formula
// button is shown until the Manx kitty is unlocked, after which the button hides and growing
// opens.
void FormulaPanel::LimitToTutorial(int level) {
    const bool tutorial = Managers::TutorialsManager::IsTutorialEnabled();
    if (tutorial && level == 0) {
        // With no selection the item built later starts unticked, because SetData compares it with
        // the selection before making it the selected one.
        LevelManager::selectedFormulaData = nullptr;
        SetInteractive(closeButton, false);
        SetInteractive(growNowButton, false);
    }
    SetTabEnabled(rareButton, false);
    SetTabEnabled(legendButton, false);
    SetShown(newFormulaButton, false);
    const FormulaData* manx = LevelManager::FindFormula(kManxKitty);
    if (level == 0 || (manx && manx->IsActivate())) {
        if (!tutorial || level != 0) {
            SetInteractive(growNowButton, true);
        } else {
            // The panel may be opened several times before an item is tapped, so the flag prevents
            // a second handler.
            if (!tutorialHandlerAdded_) {
                Events::FormulaItemClicked.Add(this, &FormulaPanel::OnFormulaItemClicked);
                tutorialHandlerAdded_ = true;
            }
            SetShown(tutorialItemFormula, true);
        }
        SetShown(tutorialNewFormula, false);
        SetShown(newFormulaButton, false);
    } else {
        SetInteractive(growNowButton, false);
        SetShown(tutorialNewFormula, true);
        SetShown(newFormulaButton, true);
    }
}

// Undoes the restrictions LimitToTutorial may have left on the same panel object at an earlier
// level.
void FormulaPanel::OpenEverything() {
    SetInteractive(closeButton, true);
    SetInteractive(growNowButton, true);
    SetShown(tutorialNewFormula, false);
    SetTabEnabled(rareButton, true);
    SetTabEnabled(legendButton, true);
}

void FormulaPanel::ShowUnlockButtons(int level) {
    // Below level 2 the new-formula button is left as LimitToTutorial set it, so only the two
    // purchase buttons are touched here.
    if (level < 2) {
        SetShown(unlockByCoinButton, false);
        SetShown(unlockByVideoButton, false);
        return;
    }
    SetShown(newFormulaButton, Managers::EnergyManager::Energy() >= kNewFormulaButtonEnergy);
    SetShown(unlockByCoinButton, true);
    SetShown(unlockByVideoButton, true);
    // The buttons are shown first and then hidden where nothing is left to gain. With enough
    // energy but no locked normal formula, for example, the new-formula button ends up hidden.
    // Rare and legendary formulas reserved for a daily reward do not count as on offer.
    if (!HasLocked(FormulaType::Normal)) SetShown(newFormulaButton, false);
    if (!FirstOnOffer(OfType(FormulaType::Rare))) SetShown(unlockByCoinButton, false);
    if (!FirstOnOffer(OfType(FormulaType::Legendary))) SetShown(unlockByVideoButton, false);
}

void FormulaPanel::Activate() {
    // Opening during the closing animation completes the deactivation first, so that the panel is
    // switched on afresh instead of being activated while still on its way out.
    if (popIn && popIn->IsLeaving()) Node::Deactivate();
    Node::Activate();
}

// Closes with the leaving animation when there is one and the panel is visible, otherwise at once.
// The node therefore stays active for a while after this returns, and a second call in that time
// does nothing.
void FormulaPanel::Deactivate() {
    if (!popIn || !gameObject()->activeInHierarchy()) {
        Node::Deactivate();
        return;
    }
    if (popIn->IsLeaving()) return;
    // Touches are cut off as the animation starts, so a button cannot be pressed on a closing
    // panel; OnEnable turns them on again.
    if (touches) touches->blocksRaycasts = false;
    popIn->Leave([this, handle = Handle()] {
        // The handle is checked because the panel may be destroyed before the animation ends.
        if (handle.Alive()) Node::Deactivate();
    });
}

// The order matters: the level's restrictions come first, since they may clear the selection that
// the item ticks depend on, and the formula lists are refreshed before BuildItems reads them.
void FormulaPanel::OnEnable() {
    if (touches) touches->blocksRaycasts = true;
    const int level = LevelManager::GetCurrentLevel();
    ShowNotifications();
    SetShown(tutorialItemFormula, false);
    SetShown(tutorialGrowNow, false);
    if (level < 2) {
        LimitToTutorial(level);
    } else {
        OpenEverything();
    }
    SetShown(tutorialRareButton, false);
    SetShown(tutorialUnlockByCoin, false);
    ShowUnlockButtons(level);

    for (FormulaType type : {FormulaType::Normal, FormulaType::Rare, FormulaType::Legendary}) {
        // currentType outlives a closing, so the panel reopens on the page last used unless a
        // caller changes it beforehand.
        SetShown(PageOf(type), type == currentType);
        if (FormulaTypeButton* tab = TabOf(type)) type == currentType ? tab->OnState() : tab->OffState();
    }

    formulaDatas = LevelManager::formulaDatas;
    // Kept for the purchase handlers, which look for the next formula on offer in these lists.
    rareFormulas = OfType(FormulaType::Rare);
    legendFomulas = OfType(FormulaType::Legendary);
    // Hidden at once, so that the pages lay out without them before they are gone.
    for (const Engine::Ref<FormulaItem>& item : formulaItems) {
        // The references are checked because an item may already have been destroyed by other
        // means.
        if (FormulaItem* live = item.Get()) {
            live->gameObject()->SetActive(false);
            gameObject()->scene()->Destroy(live->gameObject());
        }
    }
    formulaItems.clear();
    // Showing an item selects it while the tutorial switch is on; past the tutorial's levels the
    // listing must not change the formula the laboratory shows and judges.
    FormulaData* chosen = LevelManager::selectedFormulaData;
    BuildItems(level);
    if (level >= 2) LevelManager::selectedFormulaData = chosen;
    for (Node* content : {normalContent, rareContent, legendContent})
        if (content) content->SetPositionY(0);
}

// Returns null when the template cannot be instantiated or has no FormulaItem, destroying the
// useless copy in the second case. Only complete items are recorded in formulaItems, which the
// next opening uses to clear the pages.
FormulaPanel::FormulaItem* FormulaPanel::AddItem(FormulaData* formula, Engine::GameObject* parent) {
    Engine::GameObject* object = gameObject()->scene()->Instantiate(formulaItemTemplate, parent);
    if (!object) return nullptr;
    auto* item = object->GetComponent<FormulaItem>();
    if (!item) {
        gameObject()->scene()->Destroy(object);
        return nullptr;
    }
    item->Activate();
    item->SetData(formula);
    formulaItems.push_back(item);
    return item;
}

void FormulaPanel::BuildItems(int level) {
    Engine::GameObject* normal = normalContent ? normalContent->gameObject() : gameObject();
    // The tutorial levels list at most two formulas, both on the normal page: the always-unlocked
    // one, and at level 1 also the Manx kitty once it is unlocked.
    if (level < 2) {
        if (FormulaData* hamster = LevelManager::FindFormula(FormulaData::kAlwaysUnlocked))
            AddItem(hamster, normal);
        FormulaData* manx = LevelManager::FindFormula(kManxKitty);
        if (level == 1 && manx && manx->IsActivate()) AddItem(manx, normal);
        return;
    }
    rareItems.clear();
    // Two passes put the formulas still to be made ahead of the finished ones. With A made, B
    // unmade and C unmade, the items are created as B, C, A.
    for (bool made : {false, true}) {
        for (FormulaData* formula : formulaDatas) {
            if (!formula->IsActivate() || formula->IsMergeDone() != made) continue;
            FormulaItem* item = AddItem(formula, normal);
            if (!item) continue;
            if (formula->formulaType == FormulaType::Rare && rareContent) {
                // Items start on the normal page and are moved to the page of their class; if that
                // page's content is not set, they stay where they are.
                item->SetParent(rareContent, false);
                rareItems.push_back(item);
            } else if (formula->formulaType == FormulaType::Legendary && legendContent) {
                item->SetParent(legendContent, false);
            }
        }
    }
}

void FormulaPanel::OnFormulaTypeButtonClicked(FormulaType type) {
    // A tap on the open tab stops here, otherwise its page would be hidden and shown again for
    // nothing.
    if (type == currentType) return;
    if (FormulaTypeButton* open = TabOf(currentType)) open->OffState();
    SetShown(PageOf(currentType), false);
    currentType = type;
    if (FormulaTypeButton* tab = TabOf(type)) tab->OnState();
    SetShown(PageOf(type), true);
    if (type == FormulaType::Rare) SetShown(tutorialRareButton, false);
}

void FormulaPanel::OnNewFormulaButtonClicked() {
    AnalyticsController::SendUiInteractionEvent(
        "click", "new.formula.button",
        "ui.canvas/panel.formula/panel.details/normal.formula/new.formula.button");
    Events::OnPlaySound(SoundType::ButtonClicked);
    // The mini-game decides whether it can be entered and takes the energy itself.
    switch (Managers::MiniGameManager::TryEnter()) {
        case Managers::MiniGameManager::Entry::Entered:
            Deactivate();
            return;
        case Managers::MiniGameManager::Entry::NotEnoughEnergy:
            if (unlockNormalWarning) unlockNormalWarning->SetText(UpperCase(Strings::Get("NOT_ENOUGH_ENERGY")));
            break;
        case Managers::MiniGameManager::Entry::Unavailable:
        case Managers::MiniGameManager::Entry::NoFormulaLeft:
            if (unlockNormalWarning) unlockNormalWarning->SetText(kOutOfFormula);
            break;
    }
    SetShown(unlockNormalWarning, true);
    PlayAnimation(unlockNormalWarning);
}

// Buys the next rare formula on offer. The new item is selected like a tapped one and placed at
// the head of the page without rebuilding the panel.
void FormulaPanel::UnlockByGold() {
    AnalyticsController::SendUiInteractionEvent(
        "click", "buy.formula.button",
        "ui.canvas/panel.formula/panel.details/rare.formula/buy.formula.button");
    if (Managers::DataManager::Coin() < kRareFormulaPrice) {
        SetShown(notEnoughCoin, true);
        PlayAnimation(notEnoughCoin);
        return;
    }
    FormulaData* formula = FirstOnOffer(rareFormulas);
    // Checked before the price is taken, so nothing is charged when no rare formula is left.
    if (!formula) return;
    SetShown(coinAnim, true);
    PlayAnimation(coinAnim);
    Managers::DataManager::SetCoin(Managers::DataManager::Coin() - kRareFormulaPrice);
    formula->Activate();

    // Created without a parent, because the whole page is put back in order below.
    FormulaItem* item = AddItem(formula, nullptr);
    if (item) {
        SetShown(item->selected, false);
        item->OnFormulaClicked();
        for (const Engine::Ref<FormulaItem>& rare : rareItems) {
            if (FormulaItem* live = rare.Get()) {
                // Every rare item is detached and then attached again in list order, so the new
                // one comes first: A, B becomes N, A, B. The cast is needed because a bare nullptr
                // would fit both the node and the game object overloads.
                live->SetParent(static_cast<Engine::GameObject*>(nullptr), false);
                live->SetPosition(Vector3{0, 0, 0});
            }
        }
        rareItems.insert(rareItems.begin(), item);
        for (const Engine::Ref<FormulaItem>& rare : rareItems)
            if (FormulaItem* live = rare.Get()) live->SetParent(rareContent, false);
    }
    AnalyticsController::SendFormulaBoughtEconomyEvent(kRareFormulaPrice, formula->nameId);
    // The formula just bought no longer counts as on offer, so this hides the button after the
    // last purchase.
    if (!FirstOnOffer(rareFormulas)) SetShown(unlockByCoinButton, false);
    if (rareButton)
        if (Engine::GameObject* dot = rareButton->gameObject()->Find("notifi")) dot->SetActive(true);
}

void FormulaPanel::OnUnlockLegendClicked() {
    AnalyticsController::SendUiInteractionEvent(
        "click", "legend.formula.unlock",
        "ui.canvas/panel.formula/panel.details/legend.formula/legend.formula.unlock");
    FormulaData* formula = FirstOnOffer(legendFomulas);
    if (!formula || !unlockLegendPopup) return;
    // Only the offer is recorded here; the formula stays locked until OnRewarded takes it from the
    // popup.
    unlockLegendPopup->lockFormula = formula;
    Deactivate();
    unlockLegendPopup->Activate();
    unlockLegendPopup->SetPreview(formula->preview);
}

void FormulaPanel::UnlockByVideo() {
    if (!Managers::ShowAdManager::OfferRewardedVideo()) return;
    // The video's callback can arrive after the panel is gone, so it checks this handle before
    // using the object.
    Engine::ObjectHandle self = Handle();
    Managers::ShowAdManager::ShowRewardedVideo(kUnlockPlacement, [this, self](bool success) {
        if (success && self.Alive()) OnRewarded();
    });
}

void FormulaPanel::OnRewarded() {
    if (unlockLegendPopup && unlockLegendPopup->lockFormula) {
        // Taking the formula out of the popup makes the unlock a single event: a repeated reward
        // finds null and only reopens the panel.
        FormulaData* formula = std::exchange(unlockLegendPopup->lockFormula, nullptr);
        formula->Activate();
        ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::RewardReceived, "max",
                                                 "unlock_legend_formula_" + formula->name);
        AnalyticsController::SendRewardVideoCollectFormulaEvent(kUnlockPlacement, formula->name);
    }
    if (unlockLegendPopup) unlockLegendPopup->Deactivate();
    // Set before Activate, because OnEnable reads it to choose the page; the player lands on the
    // legendary page with the new formula listed.
    currentType = FormulaType::Legendary;
    Activate();
}

void FormulaPanel::CloseUnlockLegendPopup() {
    if (unlockLegendPopup) unlockLegendPopup->Deactivate();
}

void FormulaPanel::OnGrowNowButtonClicked() {
    // Remembered before the state change, since entering the laboratory may pick a formula of its
    // own.
    FormulaData* formula = LevelManager::selectedFormulaData;
    AnalyticsController::SendUiInteractionEvent("click", "grow.now.button",
                                                "ui.canvas/panel.formula/grow.now.button");
    if (StatesManager::currentState == State::Room) {
        Events::OnPlaySound(SoundType::ButtonClicked);
        Deactivate();
        StatesManager::ChangeState(State::Creator);
        // The player's choice is put back after the laboratory has been entered, then announced so
        // that the screen shows it.
        LevelManager::selectedFormulaData = formula;
        Events::OnFormulaItemClicked(formula);
    } else if (StatesManager::currentState == State::Creator) {
        // Already in the laboratory, so no state change is needed and the close event is enough.
        Events::OnPlaySound(SoundType::ButtonClicked);
        Deactivate();
        Events::OnCloseFormulaPanel();
    }
}

// A one-time tutorial step: the first selection opens the grow button and moves the pointer from
// the item to it. The handler then removes itself and clears the flag, so a later tutorial opening
// can add it again.
void FormulaPanel::OnFormulaItemClicked(FormulaData*) {
    if (tutorialItemFormula && tutorialItemFormula->gameObject()->activeSelf()) {
        SetInteractive(growNowButton, true);
        SetShown(tutorialItemFormula, false);
        SetShown(tutorialGrowNow, true);
    }
    Events::FormulaItemClicked.Remove(this, &FormulaPanel::OnFormulaItemClicked);
    tutorialHandlerAdded_ = false;
}

}  // namespace Tavorin::Entities
