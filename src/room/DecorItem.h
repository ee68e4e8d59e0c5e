#pragma once
// A decoration of the garden: hidden until it is unlocked, then standing in its fixed place. The
// unlock flag is the preference "<part>_<object name>" (Room1_Fountain), which only ever turns 1.
#include <string>

#include "src/core/Node.h"
#include "src/room/AnimalArea.h"

namespace Tavorin::Entities {

class DecorItem : public Entity {
public:
    // Set with the scene.
    AnimalArea::RoomIndex roomIndex = AnimalArea::RoomIndex::Room1;

    std::string Key() const;
    bool IsUnlocked() const;
    void Unlock();

    void Start() override;
};

}  // namespace Tavorin::Entities
