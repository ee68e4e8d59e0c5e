/*
 * Turns a tap into a selection and keeps the outfit nodes in step with the saved outfit data. A
 * press on the animal sets isPreselect, a swipe withdraws it, and lifting the finger in time
 * selects the animal until the outfit popup closes. While selected it can try on locked outfits,
 * which closing takes off again. LoadOutfit must come after Awake, which hides the outfits.
 */
#include "src/room/Animal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Gestures.h"
#include "engine/input/TouchComponents.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/Events.h"

namespace Tavorin::Entities {

Engine::SelectableByFinger* Animal::selectable() const {
    return GetComponent<Engine::SelectableByFinger>();
}

Engine::ManualRotate* Animal::manualRotate() const {
    return GetComponent<Engine::ManualRotate>();
}

void Animal::Awake() {
    ShowNormal(false);
    ShowSpecial(false);
    Events::CloseOutfitPopup.Add(this, &Animal::OnCloseOutfitPopup);
    if (auto* select = selectable())
        selectToken_ = select->onSelect.Add([this](const Engine::Finger& f) { OnFingerSelected(f); });
    swipeToken_ = Engine::Gestures::OnFingerSwipe.Add([this](const Engine::Finger& f) { OnFingerSwipe(f); });
    upToken_ = Engine::Gestures::OnFingerUp.Add([this](const Engine::Finger& f) { OnFingerUp(f); });
}

void Animal::OnDestroy() {
    Events::CloseOutfitPopup.Remove(this, &Animal::OnCloseOutfitPopup);
    // The signals hold handlers bound to this object; left in place, they could call it after its
    // destruction.
    if (auto* select = selectable()) select->onSelect.Remove(selectToken_);
    Engine::Gestures::OnFingerSwipe.Remove(swipeToken_);
    Engine::Gestures::OnFingerUp.Remove(upToken_);
}

void Animal::OnFingerSelected(const Engine::Finger&) {
    isSwipe = false;
    isPreselect = true;
}

void Animal::OnFingerSwipe(const Engine::Finger&) {
    isSwipe = true;
    // The swipe signal is shared by all animals; isPreselect singles out the one the press began
    // on.
    if (!isPreselect) return;
    if (auto* select = selectable()) select->Deselect();
    isPreselect = false;
}

void Animal::OnFingerUp(const Engine::Finger& finger) {
    // A press of 0.3 s selects, one of exactly 0.5 s no longer does. isSelected is set before the
    // event, so a handler that calls OnSelected does not raise it a second time.
    if (isPreselect && !isSwipe && finger.age < kMaxTapSeconds && !isSelected) {
        isSelected = true;
        Events::OnAnimalSelected(this);
    }
    isPreselect = false;
}

void Animal::OnSelected() {
    if (isSelected) return;
    isSelected = true;
    Events::OnAnimalSelected(this);
}

void Animal::ShowNormal(bool visible) {
    Show(glassTransform, visible);
    Show(bowTransform, visible);
}

void Animal::ShowSpecial(bool visible) {
    Show(specialTransform, visible);
}

void Animal::LoadOutfit() {
    outfitData = Data::OutfitData::Load(id);
    Engine::Log::Info("isNormalUnlocked: ", outfitData.isNormalUnlocked ? "True" : "False");
    // Only shown here: the nodes start hidden.
    if (outfitData.isNormalUnlocked && outfitData.isNormalEquipped) ShowNormal(true);
    if (outfitData.isSpecialUnlocked && outfitData.isSpecialEquipped) ShowSpecial(true);
}

void Animal::SaveOutfitData() {
    Data::OutfitData::Save(id, outfitData);
}

void Animal::CleanOutFitData() {
    outfitData = {};
    SaveOutfitData();
}

void Animal::SetNormalEquip(bool equip) {
    outfitData.isNormalEquipped = equip;
    SaveOutfitData();
    ShowNormal(equip);
}

void Animal::SetSpecialEquip(bool equip) {
    outfitData.isSpecialEquipped = equip;
    SaveOutfitData();
    ShowSpecial(equip);
}

bool Animal::OnUnlockNormalOutfit() {
    if (!isSelected || outfitData.isNormalUnlocked) return false;
    // Left unequipped, unlike the special outfit below; SetNormalEquip puts it on.
    outfitData.isNormalUnlocked = true;
    SaveOutfitData();
    return true;
}

bool Animal::OnUnlockSpecialOutfit() {
    // A second reward for the same outfit ends here, with nothing saved or reported.
    if (outfitData.isSpecialUnlocked) return false;
    outfitData.isSpecialUnlocked = true;
    outfitData.isSpecialEquipped = true;
    SaveOutfitData();
    ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::RewardReceived,
                                                       Managers::ShowAdManager::RewardedNetwork(),
                                                       "unlock_special_" + name);
    return true;
}

void Animal::OnNormalOutfitButtonClicked() {
    if (!isSelected) return;
    const Data::OutfitData& o = outfitData;
    // A locked outfit is shown as a try-on, an unlocked one only if equipped. The other outfit is
    // hidden only while locked, when it can be no more than an earlier try-on; an unlocked one
    // keeps its state.
    ShowNormal(!o.isNormalUnlocked || o.isNormalEquipped);
    if (!o.isSpecialUnlocked) ShowSpecial(false);
}

void Animal::OnSpecialOutfitButtonClicked() {
    if (!isSelected) return;
    const Data::OutfitData& o = outfitData;
    ShowSpecial(!o.isSpecialUnlocked || o.isSpecialEquipped);
    if (!o.isNormalUnlocked) ShowNormal(false);
}

void Animal::OnCloseOutfitPopup() {
    if (!isSelected) return;
    isSelected = false;
    if (!outfitData.isNormalUnlocked) ShowNormal(false);
    if (!outfitData.isSpecialUnlocked) ShowSpecial(false);
}

}  // namespace Tavorin::Entities
