/*
 * Lets the player unlock, wear and take off the selected animal's two outfits. The AnimalSelected
 * event stores the animal, switches off its collider and fills the cards; the button handlers then
 * change the animal through its own methods and redraw with Refresh. Close and the
 * CloseOutfitPopup event both end in Release, which undoes the selection. Subscribe must have run
 * for either event to arrive.
 */
#include "src/room/PopupOutfit.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/TouchComponents.h"
#include "engine/physics/Colliders.h"
#include "engine/tween/Ease.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/progress/DataManager.h"
#include "src/room/Animal.h"

namespace Tavorin::Screens {

using Managers::DataManager;
using Managers::ShowAdManager;

namespace {
void SetCollider(Entities::Animal* animal, bool enabled) {
    if (!animal) return;
    if (auto* collider = animal->GetComponent<Engine::Collider>()) collider->SetEnabled(enabled);
}

// One outfit's card: locked, worn, or owned and put away.
void ShowOutfit(bool unlocked, bool equipped, Node* background, Node* unlock, Node* mark, Node* equip,
                Node* unequip) {
    Show(background, unlocked);
    Show(unlock, !unlocked);
    // A locked outfit ignores its equipped flag. This matters for a default record, which is
    // locked yet equipped: it shows the unlock button and nothing else.
    Show(mark, unlocked && equipped);
    Show(equip, unlocked && !equipped);
    Show(unequip, unlocked && equipped);
}
}  // namespace

void PopupOutfit::Subscribe() {
    Events::AnimalSelected.Add(this, &PopupOutfit::OnAnimalSelected);
    Events::CloseOutfitPopup.Add(this, &PopupOutfit::OnCloseOutfitPopup);
    subscribed_ = true;
}

void PopupOutfit::OnDestroy() {
    if (!subscribed_) return;
    Events::AnimalSelected.Remove(this, &PopupOutfit::OnAnimalSelected);
    Events::CloseOutfitPopup.Remove(this, &PopupOutfit::OnCloseOutfitPopup);
}

void PopupOutfit::OnAnimalSelected(Entities::Animal* animal) {
    selectedAnimal = animal;
    // Stays off until Release, so the animal cannot be tapped again while its popup is open.
    SetCollider(animal, false);
    Refresh();
}

void PopupOutfit::Show() {
    // A second call while the panel is open must not send it back to hiddenY and replay the slide.
    if (gameObject()->activeSelf()) return;
    Activate();
    // Returns when the slide has finished, so this button cannot close the panel halfway in.
    if (closeButton) closeButton->Deactivate();
    if (!popup) return;
    popup->SetPositionY(hiddenY);
    popup->Sequence({popup->Move(kShowTime, Vector3{0, shownY, 0}).SetEase(Engine::Ease::OutBack),
                     popup->Name(kShowTween), popup->Complete([this] {
                         if (closeButton) closeButton->Activate();
                     })});
}

void PopupOutfit::Refresh() {
    const Entities::Animal* animal = selectedAnimal.Get();
    if (!animal) return;
    const Data::OutfitData& o = animal->outfitData;
    ShowOutfit(o.isNormalUnlocked, o.isNormalEquipped, backgroundNormalUnlocked, unlockNormalOutfitButton,
               normalEquipped, equipButtonNormal, unEquipButtonNormal);
    ShowOutfit(o.isSpecialUnlocked, o.isSpecialEquipped, backgroundSpecialUnlocked, unlockSpecialOutfitButton,
               specialEquipped, equipButtonSpecial, unEquipButtonSpecial);
}

void PopupOutfit::PlayOnce(AlertNode* node) {
    if (!node) return;
    node->Activate();
    auto* clip = node->GetComponent<Engine::ClipAnimation>();
    if (!clip) return;
    // The node may be destroyed before the clip ends, so the callback holds a Ref and checks it.
    clip->Play([ref = Engine::Ref<AlertNode>(node)] {
        if (AlertNode* n = ref.Get()) n->Deactivate();
    });
}

void PopupOutfit::OnUnlockNormalOutfitClicked() {
    Entities::Animal* animal = selectedAnimal.Get();
    if (!animal) return;
    // 499 coins are refused; 500 pass and leave 0. Checking before the unlock keeps the
    // subtraction below from going negative.
    if (DataManager::Coin() < kNormalOutfitPrice) {
        PlayOnce(notEnoughAnim);
        return;
    }
    // The coins go only with an unlock: an outfit owned already, or an animal no longer selected,
    // costs nothing.
    if (!animal->OnUnlockNormalOutfit()) {
        Refresh();
        return;
    }
    Events::OnPlaySound(SoundType::BuyCostume);
    PlayOnce(coinDecreaseAnim);
    DataManager::SetCoin(DataManager::Coin() - kNormalOutfitPrice);
    // A bought outfit is put on straight away, and this call also redraws the cards.
    OnEquipNormalButtonClicked();
}

void PopupOutfit::OnUnlockSpecialOutfitClicked() {
    Entities::Animal* animal = selectedAnimal.Get();
    // Checked before the offer, so no video is watched for an outfit already owned.
    if (!animal || animal->outfitData.isSpecialUnlocked) return;
    if (!ShowAdManager::OfferRewardedVideo()) return;
    // The video pays the animal it was watched for, even if its selection has ended meanwhile.
    ShowAdManager::ShowRewardedVideo(
        kSpecialPlacement, [self = Engine::Ref<PopupOutfit>(this), target = Engine::Ref<Entities::Animal>(animal)](
                               bool success) {
            if (!success) return;
            // The callback may run after the animal or the popup is gone, so both are held as
            // Refs. A lost animal ends the reward here; a lost popup only skips the redraw.
            Entities::Animal* a = target.Get();
            if (!a) {
                Engine::Log::Warning("the animal of a watched outfit video is gone; nothing to unlock");
                return;
            }
            if (!a->OnUnlockSpecialOutfit()) return;
            Events::OnPlaySound(SoundType::BuyCostume);
            // Called on the animal itself, because OnEquipSpecialButtonClicked would dress
            // whichever animal is selected by now.
            a->SetSpecialEquip(true);
            // Redraws only if the popup still shows this animal; the cards of another one are not
            // affected by the reward.
            if (PopupOutfit* popup = self.Get(); popup && popup->selectedAnimal.Get() == a) popup->Refresh();
            AnalyticsController::SendRewardVideoCollectOutfitEvent(kSpecialPlacement, a->name);
        });
}

void PopupOutfit::OnEquipNormalButtonClicked() {
    if (Entities::Animal* animal = selectedAnimal.Get()) animal->SetNormalEquip(true);
    Refresh();
}

void PopupOutfit::OnUnEquipNormalButtonClicked() {
    if (Entities::Animal* animal = selectedAnimal.Get()) animal->SetNormalEquip(false);
    Refresh();
}

void PopupOutfit::OnEquipSpecialButtonClicked() {
    if (Entities::Animal* animal = selectedAnimal.Get()) animal->SetSpecialEquip(true);
    Refresh();
}

void PopupOutfit::OnUnEquipSpecialButtonClicked() {
    if (Entities::Animal* animal = selectedAnimal.Get()) animal->SetSpecialEquip(false);
    Refresh();
}

void PopupOutfit::Release() {
    Entities::Animal* animal = selectedAnimal.Get();
    if (animal)
        if (auto* select = animal->selectable()) select->Deselect();
    // Undoes the switch-off in OnAnimalSelected; without it the animal would stay untappable after
    // the popup closes.
    SetCollider(animal, true);
    selectedAnimal = nullptr;
    Deactivate();
}

void PopupOutfit::Close() {
    // Releasing first clears the selection and hides the panel, so when the event reaches
    // OnCloseOutfitPopup both of its conditions are false and nothing is released twice.
    Release();
    Events::OnCloseOutfitPopup();
}

void PopupOutfit::OnCloseOutfitPopup() {
    // Either sign is enough, because an animal can be selected before Show has made the panel
    // active.
    if (selectedAnimal || gameObject()->activeSelf()) Release();
}

}  // namespace Tavorin::Screens
