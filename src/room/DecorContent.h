#pragma once
// The garden's decor items: where each stands, what it looks like, what it costs and from which
// level it is sold. Each is drawn by a prefab "Prefabs/Decor/<Name>", which the shop's preview
// copies.
#include <span>
#include <string>
#include <string_view>

#include "src/room/AnimalArea.h"
#include "src/room/DecorType.h"

namespace Engine {
struct Sprite;
}

namespace Tavorin::Entities {

struct DecorEntry {
    const char* name;  // the object's name, part of its unlock key
    DecorType type;
    AnimalArea::RoomIndex room;
    const char* sprite;
    const char* accent;  // a second, smaller picture over the first, or null
    float x, z, height;
    int price;
    int amountToUnlock;
};

class DecorContent {
public:
    DecorContent() = delete;

    static constexpr std::string_view kFolder = "Prefabs/Decor/";

    // In scene order: cheap and early first.
    static std::span<const DecorEntry> Items();
    // The entry of a type (null for none).
    static const DecorEntry* Find(DecorType type);
    // Registers the item's prefab (once) and returns its name.
    static std::string RegisterPrefab(const DecorEntry& entry);
};

}  // namespace Tavorin::Entities
