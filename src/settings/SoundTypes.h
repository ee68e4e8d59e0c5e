#pragma once
// What the game asks of its sound player and of the device's haptics.
#include <cstdint>

namespace Tavorin {

// Each value is played by one audio source of the sound player.
enum class SoundType : int32_t {
    ButtonClicked = 0,
    Liquid = 1,
    BoiledWater = 2,
    CellCreated = 3,
    CellMerged = 4,
    FinalMerge = 5,
    Win = 6,
    StartMergeBook = 7,
    MergeBookComplete = 8,
    BuyCostume = 9,
    FeedRight = 10,
    FeedWrong = 11,
};

// Kinds of haptic pulse; the haptics manager takes them as its nested HapticTypes.
enum class HapticTypes : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

}  // namespace Tavorin
