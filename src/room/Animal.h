#pragma once
// One animal in the garden: tapped, it is selected (the camera flies to it and its outfit popup
// opens); it wears the outfits of its own file "/animal_<id>.txt".
#include <string>

#include "engine/input/Signal.h"
#include "src/core/Node.h"
#include "src/room/AnimalArea.h"
#include "src/room/OutfitData.h"

namespace Engine {
class SelectableByFinger;
class ManualRotate;
struct Finger;
}  // namespace Engine

namespace Tavorin::Entities {

class Animal : public Entity {
public:
    // A press longer than this is not a tap.
    static constexpr float kMaxTapSeconds = 0.5f;

    int id = 0;
    std::string name;
    Data::OutfitData outfitData;
    AnimalArea::RoomIndex roomIndex = AnimalArea::RoomIndex::Room1;
    // Set with the template; any may be absent.
    Node* glassTransform = nullptr;
    Node* bowTransform = nullptr;
    Node* specialTransform = nullptr;
    bool isSelected = false;
    bool isSwipe = false;
    bool isPreselect = false;

    void LoadOutfit();
    void SaveOutfitData();
    void CleanOutFitData();
    void SetNormalEquip(bool equip);
    void SetSpecialEquip(bool equip);
    // True when the outfit was locked and is unlocked now. The normal one is bought by the
    // selected animal only; a watched video pays the animal it was watched for, selected or not.
    bool OnUnlockNormalOutfit();
    bool OnUnlockSpecialOutfit();
    void OnNormalOutfitButtonClicked();
    void OnSpecialOutfitButtonClicked();
    void OnSelected();

    Engine::SelectableByFinger* selectable() const;
    Engine::ManualRotate* manualRotate() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnFingerSelected(const Engine::Finger& finger);
    void OnFingerSwipe(const Engine::Finger& finger);
    void OnFingerUp(const Engine::Finger& finger);
    void OnCloseOutfitPopup();
    void ShowNormal(bool visible);
    void ShowSpecial(bool visible);

    Engine::SignalToken selectToken_ = 0, swipeToken_ = 0, upToken_ = 0;
};

}  // namespace Tavorin::Entities
