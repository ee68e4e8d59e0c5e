#pragma once
// The garden: turns the saved list of made animals into animals standing in their areas (slot i
// in area i), shows and hides them with the game state and the selection, and reveals decor
// items when they are unlocked.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/core/Node.h"

namespace Tavorin::Entities {

class Animal;
class AnimalArea;
class DecorItem;

class RoomView : public Entity {
public:
    static constexpr float kRevealTime = 0.5f;
    static constexpr float kRevealStagger = 0.5f;
    static constexpr int kThreeItems = 3;

    // An animal template: its name in the made-animal list and the prefab that builds it.
    struct AnimalTemplate {
        std::string name;
        std::string prefab;
    };

    static inline RoomView* instance = nullptr;

    std::vector<AnimalTemplate> animals;
    // Set with the scene.
    std::vector<AnimalArea*> animalAreas;
    std::vector<DecorItem*> decorItems;
    Node* starEffect = nullptr;
    // Where animal objects are made (the view itself when unset).
    Engine::GameObject* animalParent = nullptr;
    // Entry i is the animal in area i, or empty; never longer than the areas.
    std::vector<Engine::Ref<Animal>> createdAnimals;

    void Initialize();
    bool HasDecorItem() const;
    void RefreshAnimals();
    // The animal in area i, or null.
    Animal* AnimalAt(size_t i) const;
    // Makes the animal of list entry `entry` (a template name) in area `slot` and places it
    // there; null when there is no such template.
    Animal* MakeAnimal(size_t slot, const std::string& entry);
    // Destroys the animal of area `slot`, if any, and frees the area.
    void RemoveAnimal(size_t slot);

    void OnDestroy() override;

    static void ResetForTests() { instance = nullptr; }

private:
    void OnRoomState();
    void OnLeaveRoom();
    void OnDecorOneItem();
    void OnDecorThreeItems();
    void OnAnimalSelected(Animal* animal);
    void OnCloseOutfitPopup();
    void OnStateChanged();
    // Places the animals of slots that have none yet; returns the last one placed.
    Animal* PlaceAnimals();
    const AnimalTemplate* FindTemplate(const std::string& name) const;
    void ShowAnimals(bool visible, const Animal* except = nullptr);
    void Reveal(DecorItem* item, float delay);

    bool subscribed_ = false;
};

}  // namespace Tavorin::Entities
