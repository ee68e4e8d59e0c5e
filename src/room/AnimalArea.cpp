/*
 * Gives each garden part its fixed name and hides an area's marker whenever the area is enabled.
 */
#include "src/room/AnimalArea.h"

namespace Tavorin::Entities {

const char* AnimalArea::RoomName(RoomIndex index) {
    switch (index) {
        case RoomIndex::Room1: return "Room1";
        case RoomIndex::Room2: return "Room2";
        case RoomIndex::Room3: return "Room3";
        case RoomIndex::Room4: return "Room4";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Room1";
}

void AnimalArea::OnEnable() {
    if (quad) quad->Deactivate();
}

}  // namespace Tavorin::Entities
