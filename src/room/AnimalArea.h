#pragma once
// One place in the garden where an animal can stand, in one of the garden's four parts.
#include "src/core/Node.h"

namespace Tavorin::Entities {

class AnimalArea : public Entity {
public:
    // The garden's parts; their names are also part of the decor unlock keys.
    enum class RoomIndex { Room1, Room2, Room3, Room4 };
    static const char* RoomName(RoomIndex index);

    // Set with the scene: the marker shape, hidden while the area is in use.
    Node* quad = nullptr;
    bool isPlaced = false;
    RoomIndex roomIndex = RoomIndex::Room1;

    void OnEnable() override;
};

}  // namespace Tavorin::Entities
