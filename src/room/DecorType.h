#pragma once
// The kinds of decor items, in their fixed order.
namespace Tavorin::Entities {

enum class DecorType {
    Bridge,
    Chair,
    BirdHouse,
    Light,
    ChairSwing,
    GardenGnome,
    Carriage,
    SimpleChair,
    Leaf,
    TreeCircle,
    FlowerPot,
    Mushroom,
    PinkTree,
    Boots,
    PineTree,
    GrassBush,
    NormalTree,
    ChairAndLight,
    Cactus,
    MushroomHouse,
    Lamp,
    Fountain,
    Lamp2,
    Pillar,
    Lamp3,
    GardenGnome2,
};

const char* DecorTypeName(DecorType type);

}  // namespace Tavorin::Entities
