#include "src/room/PopupOutfit.h"

#include "engine/core/GameObject.h"
#include "engine/input/TouchComponents.h"
#include "engine/physics/Colliders.h"
#include "engine/tween/Ease.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/room/Animal.h"

namespace Tavorin::Screens {

namespace {
void SetCollider(Entities::Animal* animal, bool enabled) {
    if (!animal) return;
    if (auto* collider = animal->GetComponent<Engine::Collider>()) collider->SetEnabled(enabled);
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
    SetCollider(animal, false);
}

void PopupOutfit::Show() {
    if (gameObject()->activeSelf()) return;
    Activate();
    if (closeButton) closeButton->Deactivate();
    if (!popup) return;
    popup->SetPositionY(hiddenY);
    popup->Sequence({popup->Move(kShowTime, Vector3{0, shownY, 0}).SetEase(Engine::Ease::OutBack),
                     popup->Name(kShowTween), popup->Complete([this] {
                         if (closeButton) closeButton->Activate();
                     })});
}

void PopupOutfit::Release() {
    Entities::Animal* animal = selectedAnimal.Get();
    if (animal)
        if (auto* select = animal->selectable()) select->Deselect();
    SetCollider(animal, true);
    selectedAnimal = nullptr;
    Deactivate();
}

void PopupOutfit::Close() {
    Release();
    Events::OnCloseOutfitPopup();
}

void PopupOutfit::OnCloseOutfitPopup() {
    if (selectedAnimal || gameObject()->activeSelf()) Release();
}

}  // namespace Tavorin::Screens
