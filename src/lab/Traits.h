#pragma once
// The four traits as the laboratory draws them: each has a colour and a symbol, so that nobody
// needs to tell colours apart.
#include <array>

#include "src/core/Palette.h"
#include "src/lab/LabTypes.h"

namespace Tavorin {

struct Trait {
    BottleType bottle;
    ButtonType button;
    Engine::Color color;
    const char* symbol;
    const char* name;  // of its objects: "bottle.happy", "button.cute"
    const char* buttonName;
    const char* labelKey;  // the button's caption
};

inline constexpr std::array<Trait, 4> kTraits{{
    {BottleType::Happy, ButtonType::Cute, Palette::kHappy, "emoji:1F60A", "happy", "cute", "BOTTLE_CUTE"},
    {BottleType::Mind, ButtonType::Smart, Palette::kMind, "emoji:1F4A1", "mind", "smart", "BOTTLE_SMART"},
    {BottleType::Strength, ButtonType::Strength, Palette::kStrength, "emoji:1F4AA", "strength", "strength",
     "BOTTLE_STRENGTH"},
    {BottleType::Lovely, ButtonType::Love, Palette::kLovely, "emoji:1F497", "lovely", "love", "BOTTLE_LOVE"},
}};

}  // namespace Tavorin
