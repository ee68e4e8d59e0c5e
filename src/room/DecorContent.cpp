/*
 * Holds the garden's decor as one constant table and turns its entries into prefabs. Items and
 * Find give out a view of the table and pointers into it, so no entry is copied and the results
 * stay valid while the program runs. RegisterPrefab derives a prefab's name from the folder and
 * the entry's name and registers a builder under it, which creates the objects only when the
 * prefab is made.
 */
#include "src/room/DecorContent.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/room/RoomContent.h"

namespace Tavorin::Entities {

namespace {

using R = AnimalArea::RoomIndex;
using T = DecorType;

// Near the areas of their part, never on them; the fountain stands where the paths cross, the
// carriage and the bridge behind the back fence.
constexpr DecorEntry kItems[] = {
    {"Leaf", T::Leaf, R::Room1, "emoji:1F343", nullptr, -2.3f, 0.35f, 0.6f, 0, 2},
    {"GrassBush", T::GrassBush, R::Room2, "emoji:1F33F", nullptr, 2.3f, 0.35f, 0.7f, 150, 2},
    {"FlowerPot", T::FlowerPot, R::Room1, "emoji:1FAB4", nullptr, -3.5f, 3.0f, 0.9f, 200, 2},
    {"Mushroom", T::Mushroom, R::Room1, "emoji:1F344", nullptr, -1.9f, 3.2f, 0.7f, 250, 3},
    {"Boots", T::Boots, R::Room2, "emoji:1F97E", nullptr, 1.9f, 3.2f, 0.6f, 250, 3},
    {"SimpleChair", T::SimpleChair, R::Room2, "emoji:1FA91", nullptr, 1.4f, 0.2f, 0.7f, 300, 3},
    {"GardenGnome", T::GardenGnome, R::Room1, "emoji:1F9D9", nullptr, -3.4f, 0.5f, 0.9f, 350, 4},
    {"BirdHouse", T::BirdHouse, R::Room2, "emoji:1F3E0", nullptr, 3.5f, 3.0f, 0.9f, 400, 4},
    {"Light", T::Light, R::Room1, "emoji:1F4A1", nullptr, -3.3f, 1.75f, 0.8f, 400, 5},
    {"Chair", T::Chair, R::Room2, "emoji:1FA91", nullptr, 3.3f, 1.75f, 0.8f, 450, 5},
    {"Cactus", T::Cactus, R::Room3, "emoji:1F335", nullptr, -3.2f, 6.8f, 1.1f, 500, 6},
    {"Lamp", T::Lamp, R::Room3, "emoji:1F3EE", nullptr, -0.45f, 5.7f, 1.0f, 500, 6},
    {"PinkTree", T::PinkTree, R::Room3, "emoji:1F338", nullptr, -3.5f, 4.3f, 1.1f, 600, 7},
    {"NormalTree", T::NormalTree, R::Room4, "emoji:1F333", nullptr, 2.0f, 4.1f, 1.2f, 600, 7},
    {"Lamp2", T::Lamp2, R::Room4, "emoji:1F56F-FE0F", nullptr, 0.6f, 7.0f, 0.7f, 650, 8},
    {"PineTree", T::PineTree, R::Room3, "emoji:1F332", nullptr, -2.0f, 4.1f, 1.2f, 700, 8},
    {"ChairSwing", T::ChairSwing, R::Room4, "emoji:1F3A0", nullptr, 3.5f, 4.3f, 1.2f, 800, 9},
    {"GardenGnome2", T::GardenGnome2, R::Room4, "emoji:1F9DD", nullptr, 3.2f, 6.8f, 0.9f, 800, 9},
    {"Lamp3", T::Lamp3, R::Room3, "emoji:1FA94", nullptr, -0.6f, 7.0f, 0.7f, 850, 10},
    {"TreeCircle", T::TreeCircle, R::Room4, "emoji:1F333", nullptr, 1.95f, 5.5f, 1.1f, 900, 10},
    {"ChairAndLight", T::ChairAndLight, R::Room2, "emoji:1F6CB-FE0F", nullptr, 3.4f, 0.5f, 0.9f, 1000, 11},
    {"MushroomHouse", T::MushroomHouse, R::Room3, "emoji:1F3E0", "emoji:1F344", -1.95f, 5.5f, 1.0f, 1100, 12},
    {"Carriage", T::Carriage, R::Room4, "emoji:1F6FA", nullptr, 2.4f, 7.9f, 1.0f, 1200, 13},
    {"Pillar", T::Pillar, R::Room4, "emoji:1F3DB-FE0F", nullptr, 0.45f, 5.7f, 1.1f, 1300, 14},
    {"Bridge", T::Bridge, R::Room3, "emoji:1F309", nullptr, -2.4f, 7.9f, 1.0f, 1400, 15},
    {"Fountain", T::Fountain, R::Room2, "emoji:26F2", nullptr, 0.0f, 3.65f, 1.2f, 1500, 16},
};

}  // namespace

// Neither price nor level falls from one row to the next, from Leaf (0 coins, level 2) to Fountain
// (1500 coins, level 16). A new row has to be placed where this still holds.
std::span<const DecorEntry> DecorContent::Items() {
    return kItems;
}

// A linear search that returns the first match; each type has one row in the table, so the order
// doesn't affect the result.
const DecorEntry* DecorContent::Find(DecorType type) {
    for (const DecorEntry& entry : kItems)
        if (entry.type == type) return &entry;
    return nullptr;
}

std::string DecorContent::RegisterPrefab(const DecorEntry& entry) {
    // The same name is part of the unlock key, so renaming an entry also cuts it off from unlocks
    // already saved.
    const std::string prefab = std::string(kFolder) + entry.name;
    if (Engine::Prefabs::Has(prefab)) return prefab;
    // The entry is captured by value because the builder may run after the caller's reference has
    // ended. The copy still shares the name and sprite strings by pointer, so these must last as
    // long as the prefab; the table's literals do.
    Engine::Prefabs::Register(prefab, [entry](Engine::Scene& scene, Engine::GameObject* parent) {
        Engine::GameObject* root = scene.CreateObject(entry.name, parent);
        // Shadow, picture and accent all scale with the height, so changing that one number in the
        // table resizes the whole item.
        RoomContent::Shadow(scene, "shadow", root, entry.height * 0.8f);
        Engine::GameObject* body =
            RoomContent::UprightPicture(scene, "body", root, Engine::Sprites::Get(entry.sprite), entry.height);
        if (entry.accent) {
            // Relies on the body having a first child. Hung there, the accent moves and tilts with
            // it.
            Engine::GameObject* accent = scene.CreateObject("accent", body->Child(0));
            // For MushroomHouse, the one entry with an accent, the height of 1.0 puts the mushroom
            // 0.42 up with a side of 0.55; the z offset keeps it in front of the house.
            accent->transform()->SetLocalPosition({0, entry.height * 0.42f, -0.02f});
            auto* renderer = accent->AddComponent<Engine::SpriteRenderer>();
            renderer->sprite = Engine::Sprites::Get(entry.accent);
            renderer->SetSize({entry.height * 0.55f, entry.height * 0.55f});
        }
        return root;
    });
    return prefab;
}

}  // namespace Tavorin::Entities
