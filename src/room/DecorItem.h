#pragma once
// A decoration of the garden: hidden until it is unlocked, then standing in its fixed place. The
// unlock flag is the preference "<part>_<object name>" (Room1_Fountain), which only ever turns 1.
// The shop sells it for `price` coins from level `amountToUnlock` on.
#include <string>

#include "src/core/Node.h"
#include "src/room/AnimalArea.h"
#include "src/room/DecorType.h"

namespace Tavorin::Entities {

class DecorItem : public Entity {
public:
    // Set with the scene.
    AnimalArea::RoomIndex roomIndex = AnimalArea::RoomIndex::Room1;
    DecorType type = DecorType::Bridge;
    int price = 0;  // coins; 0 = free
    int amountToUnlock = 0;
    // The prefab that draws it: the shop's preview is another copy of it.
    std::string prefab;

    std::string Key() const;
    bool IsUnlocked() const;
    void Unlock();

    void Start() override;
};

}  // namespace Tavorin::Entities
