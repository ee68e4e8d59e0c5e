/*
 * Turns a decor type into its name by using the enum's value as an index into a table.
 */
#include "src/room/DecorType.h"

#include <cstddef>
#include <iterator>

namespace Tavorin::Entities {

const char* DecorTypeName(DecorType type) {
    // Must keep the enum's order, one name for each value.
    static constexpr const char* kNames[] = {
        "Bridge",     "Chair",     "BirdHouse",  "Light",         "ChairSwing", "GardenGnome",   "Carriage",
        "SimpleChair", "Leaf",     "TreeCircle", "FlowerPot",     "Mushroom",   "PinkTree",      "Boots",
        "PineTree",   "GrassBush", "NormalTree", "ChairAndLight", "Cactus",     "MushroomHouse", "Lamp",
        "Fountain",   "Lamp2",     "Pillar",     "Lamp3",         "GardenGnome2"};
    // A negative value turns into a huge one here, so a single comparison catches both ends.
    const auto i = static_cast<size_t>(type);
    return i < std::size(kNames) ? kNames[i] : "?";
}

}  // namespace Tavorin::Entities
