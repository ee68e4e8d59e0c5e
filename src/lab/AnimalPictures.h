#pragma once
// The pictures of the animals: each species' baby and grown colour-emoji glyphs, the variant
// pictures that tell apart two formulas of one species (the species picture tinted, with a badge
// in its lower right corner), and the flat grey silhouette of animals not made yet. Composed
// pictures are generated once and then found by name like any sprite.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "src/core/Palette.h"
#include "src/lab/LabTypes.h"

namespace Engine {
struct Sprite;
}

namespace Tavorin::Data {

class FormulaData;

class AnimalPictures {
public:
    AnimalPictures() = delete;

    struct Species {
        std::string_view baby;   // sprite name of the baby face
        std::string_view grown;  // sprite name of the grown animal
        bool grownCrowned;       // the grown form is the same glyph with a crown on top
    };
    // The pictures of a species; the hatching chick for None or a value outside the enumeration.
    static const Species& Of(AnimalType type);

    static constexpr std::string_view kCrown = "emoji:1F451";
    static constexpr Engine::Color kSilhouette = Palette::kSilhouette;

    // The sprite `base` tinted (multiplied) by `tint`, with `badge` in its lower right corner and
    // `crown` on top; `base` itself when the tint is white and neither extra is given. Null when
    // `base` has no sprite; a missing extra is left out.
    static const Engine::Sprite* Compose(const std::string& base, Engine::Color tint,
                                         const std::string& badge, std::string_view crown = {});
    // The formula's grown animal, with the formula's own tint and badge.
    static const Engine::Sprite* Grown(const FormulaData& formula);
    // `base` drawn in flat #9E9E9E, registered as `name` (made once: a second call finds it).
    static const Engine::Sprite* Silhouette(const std::string& name, const std::string& base);
};

}  // namespace Tavorin::Data
