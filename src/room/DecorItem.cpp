/*
 * Keeps an item's unlocked state in the preferences alone, so each query reads the stored flag and
 * a missing one counts as locked.
 */
#include "src/room/DecorItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace Tavorin::Entities {

std::string DecorItem::Key() const {
    // Renaming the object or changing its room gives another key, and an earlier unlock is no
    // longer found.
    return std::string(AnimalArea::RoomName(roomIndex)) + "_" + gameObject()->name;
}

bool DecorItem::IsUnlocked() const {
    return Engine::Prefs::GetInt(Key(), 0) == 1;
}

void DecorItem::Unlock() {
    Engine::Prefs::SetInt(Key(), 1);
}

void DecorItem::Start() {
    Engine::Log::Info("decor item ", Key());
}

}  // namespace Tavorin::Entities
