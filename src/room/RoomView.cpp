/*
 * Keeps the animal objects of the garden in step with the names in DataManager::mergedAnimals,
 * driven by events once Initialize has run. The slot number is the shared key: it indexes the
 * saved list, animalAreas and createdAnimals alike, while an area's isPlaced flag decides between
 * building an animal and showing the one that stands there. Entering the room places and shows;
 * leaving it hides the objects without destroying them, so the next visit finds them again. Decor
 * takes its own path, where an unlock event picks locked items in list order and Reveal scales
 * them up.
 */
#include "src/room/RoomView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/progress/DataManager.h"
#include "src/room/Animal.h"
#include "src/room/AnimalArea.h"
#include "src/room/DecorItem.h"
#include "src/room/RoomContent.h"

namespace Tavorin::Entities {

using Managers::DataManager;
using Managers::StatesManager;

namespace {
// The saved list's entry for a slot without an animal; it keeps later entries at their own index.
constexpr std::string_view kEmptySlot = "*";
const Engine::TestReset testReset{"Tavorin::Entities::RoomView", &RoomView::ResetForTests};
}  // namespace

// Subscribing happens here and not on activation, because the view ends up inactive and must still
// hear RoomState to come back.
void RoomView::Initialize() {
    instance = this;
    animals = RoomContent::AnimalTemplates();
    createdAnimals.clear();
    Events::RoomState.Add(this, &RoomView::OnRoomState);
    Events::CreatorState.Add(this, &RoomView::OnLeaveRoom);
    Events::DecorOneItem.Add(this, &RoomView::OnDecorOneItem);
    Events::DecorThreeItems.Add(this, &RoomView::OnDecorThreeItems);
    Events::MiniGameState.Add(this, &RoomView::OnLeaveRoom);
    Events::AnimalSelected.Add(this, &RoomView::OnAnimalSelected);
    Events::CloseOutfitPopup.Add(this, &RoomView::OnCloseOutfitPopup);
    Events::StateChanged.Add(this, &RoomView::OnStateChanged);
    Events::RefreshRoom.Add(this, &RoomView::RefreshAnimals);
    subscribed_ = true;
    Deactivate();
}

void RoomView::OnDestroy() {
    // A newer view may have taken over the pointer, so only its current holder clears it.
    if (instance == this) instance = nullptr;
    if (!subscribed_) return;
    Events::RoomState.Remove(this, &RoomView::OnRoomState);
    Events::CreatorState.Remove(this, &RoomView::OnLeaveRoom);
    Events::DecorOneItem.Remove(this, &RoomView::OnDecorOneItem);
    Events::DecorThreeItems.Remove(this, &RoomView::OnDecorThreeItems);
    Events::MiniGameState.Remove(this, &RoomView::OnLeaveRoom);
    Events::AnimalSelected.Remove(this, &RoomView::OnAnimalSelected);
    Events::CloseOutfitPopup.Remove(this, &RoomView::OnCloseOutfitPopup);
    Events::StateChanged.Remove(this, &RoomView::OnStateChanged);
    Events::RefreshRoom.Remove(this, &RoomView::RefreshAnimals);
}

Animal* RoomView::AnimalAt(size_t i) const {
    return i < createdAnimals.size() ? createdAnimals[i].Get() : nullptr;
}

// True while at least one item is still locked; an empty list gives false.
bool RoomView::HasDecorItem() const {
    return std::any_of(decorItems.begin(), decorItems.end(),
                       [](const DecorItem* item) { return item && !item->IsUnlocked(); });
}

// The result points into `animals`, so it holds only until that vector changes.
const RoomView::AnimalTemplate* RoomView::FindTemplate(const std::string& name) const {
    for (const AnimalTemplate& t : animals)
        if (t.name == name) return &t;
    return nullptr;
}

// The slot must be free: an animal already there is not destroyed, its reference is merely
// replaced.
Animal* RoomView::MakeAnimal(size_t slot, const std::string& entry) {
    const AnimalTemplate* found = FindTemplate(entry);
    if (!found || slot >= animalAreas.size() || !animalAreas[slot]) return nullptr;
    // Slot 5 with three entries grows the list to six, leaving 3 and 4 empty.
    if (createdAnimals.size() <= slot) createdAnimals.resize(slot + 1);
    Engine::GameObject* object =
        gameObject()->scene()->Instantiate(found->prefab, animalParent ? animalParent : gameObject());
    Animal* animal = object ? object->GetComponent<Animal>() : nullptr;
    if (!animal) {
        Engine::Log::Warning("animal template ", found->prefab, " has no animal");
        // Without this the unusable object would stay in the garden. The area is not marked yet,
        // so the next PlaceAnimals tries again.
        if (object) gameObject()->scene()->Destroy(object);
        return nullptr;
    }
    AnimalArea* area = animalAreas[slot];
    object->name = "animal." + std::to_string(slot);
    object->transform()->SetPosition(area->transform()->position());
    area->isPlaced = true;
    // Identity is filled in first, so Activate and LoadOutfit both see the final slot and name.
    animal->id = static_cast<int>(slot);
    animal->name = found->name;
    animal->roomIndex = area->roomIndex;
    animal->Activate();
    animal->LoadOutfit();
    createdAnimals[slot] = animal;
    return animal;
}

// The saved list is left alone: if it still names an animal here, the next PlaceAnimals builds it
// anew.
void RoomView::RemoveAnimal(size_t slot) {
    if (Animal* animal = AnimalAt(slot)) gameObject()->scene()->Destroy(animal->gameObject());
    if (slot < createdAnimals.size()) createdAnimals[slot] = {};
    if (slot < animalAreas.size() && animalAreas[slot]) animalAreas[slot]->isPlaced = false;
}

Animal* RoomView::PlaceAnimals() {
    const std::vector<std::string>& list = DataManager::mergedAnimals;
    const size_t count = std::min(list.size(), animalAreas.size());
    // Slot i always stands in area i, whatever the earlier entries hold.
    if (createdAnimals.size() < count) createdAnimals.resize(count);
    // Stays null when nothing new was built. With "a", "*", "b" and only area 0 placed, slot 2 is
    // built and returned.
    Animal* last = nullptr;
    for (size_t i = 0; i < count; ++i) {
        AnimalArea* area = animalAreas[i];
        if (!area) continue;
        if (list[i] == kEmptySlot) {
            area->isPlaced = false;
        } else if (!area->isPlaced) {
            if (Animal* animal = MakeAnimal(i, list[i])) last = animal;
        } else if (Animal* animal = AnimalAt(i)) {
            animal->Activate();
        }
    }
    return last;
}

void RoomView::RefreshAnimals() {
    PlaceAnimals();
}

// The view goes active before placing. A new animal is selected only on arrival from Finish.
void RoomView::OnRoomState() {
    Activate();
    Animal* last = PlaceAnimals();
    if (!last) {
        Events::OnGoToAnimal(nullptr);
    } else if (StatesManager::previousState == State::Finish) {
        Events::OnGoToAnimal(last);
        if (!last->isSelected) last->OnSelected();
    } else {
        Events::OnGoToAnimal(createdAnimals.empty() ? nullptr : createdAnimals.back().Get());
    }
    // A reveal cut short by leaving the room would leave its item at scale 0.
    for (DecorItem* item : decorItems) {
        if (!item) continue;
        if (item->IsUnlocked()) {
            // Stopping comes before the scale is set, or a running reveal could write over the 1.
            item->StopTweens(false, false);
            item->SetScale(1);
            item->Activate();
        } else {
            item->Deactivate();
        }
    }
}

// The excepted animal is left as it is, not shown. With the default null, empty slots match
// `except` and are skipped.
void RoomView::ShowAnimals(bool visible, const Animal* except) {
    for (const Engine::Ref<Animal>& ref : createdAnimals) {
        Animal* animal = ref.Get();
        if (animal != except) Show(animal, visible);
    }
}

// The animals are hidden one by one because animalParent may lie outside the view.
void RoomView::OnLeaveRoom() {
    ShowAnimals(false);
    Deactivate();
}

void RoomView::OnStateChanged() {
    const bool inRoom = StatesManager::currentState == State::Room;
    if (starEffect) {
        if (inRoom)
            starEffect->Activate();
        else
            starEffect->Deactivate();
    }
    if (inRoom) return;
    // Leaving the room ends a selection first, so the room comes back whole.
    for (const Engine::Ref<Animal>& ref : createdAnimals)
        if (Animal* animal = ref.Get(); animal && animal->isSelected) {
            // The event also reaches this view's own handler, which shows the other animals again.
            // It names no animal, so one call is enough.
            Events::OnCloseOutfitPopup();
            break;
        }
}

void RoomView::OnAnimalSelected(Animal* animal) {
    ShowAnimals(false, animal);
}

void RoomView::OnCloseOutfitPopup() {
    ShowAnimals(true);
}

// The unlock comes at once, before the delay, so another unlock event in the meantime picks the
// next item. At scale 0 the active item stays unseen until its turn.
void RoomView::Reveal(DecorItem* item, float delay) {
    item->Unlock();
    item->SetScale(0);
    item->Activate();
    item->Sequence({item->Delay(delay), item->Scale(kRevealTime, 1).SetEase(Engine::Ease::OutBack)});
}

void RoomView::OnDecorOneItem() {
    auto it = std::find_if(decorItems.begin(), decorItems.end(),
                           [](const DecorItem* item) { return item && !item->IsUnlocked(); });
    if (it == decorItems.end()) return;
    Reveal(*it, 0);
    Events::OnDecorItem(*it);
}

void RoomView::OnDecorThreeItems() {
    std::vector<DecorItem*> locked;
    for (DecorItem* item : decorItems)
        if (item && !item->IsUnlocked() && locked.size() < kThreeItems) locked.push_back(item);
    // Delays are 0, 0.5 and 1 second for three items; with fewer locked, only those are revealed.
    for (size_t k = 0; k < locked.size(); ++k) {
        const float delay = kRevealStagger * k;
        Reveal(locked[k], delay);
        // The event goes out as each reveal begins, not when it ends. The wait runs on the view,
        // so the item is held by a Ref and checked again afterwards.
        Sequence({Delay(delay), Complete([item = Engine::Ref<DecorItem>(locked[k])] {
                      if (DecorItem* i = item.Get()) Events::OnDecorItem(i);
                  })});
    }
}

}  // namespace Tavorin::Entities
