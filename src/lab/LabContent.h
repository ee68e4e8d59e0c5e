#pragma once
// The laboratory's authored templates and generated pictures, registered by name: the shared
// early stages of every merge tree, the cell shown in the full main bottle, the lock silhouette,
// and per formula its last merge stage (the baby face), growth animations, unlock preview and
// book animations, all drawn from the formula's pictures. A name already registered (by other
// content) is left alone, so a hand-made template wins over the generated one.
//
// Stage prefabs: "stage:bubble", "stage:microbe", "stage:petri", "stage:dna", "stage:egg",
// "stage:hatching", then "face:" + formula name.
#include <string>
#include <string_view>

namespace Engine {
struct Sprite;
}

namespace Tavorin::Data {

class FormulaData;
class LevelData;

class LabContent {
public:
    LabContent() = delete;

    static constexpr std::string_view kCellModel = "lab.cell";
    // The picture the lock silhouette is drawn from.
    static constexpr std::string_view kLockPicture = "emoji:1F423";

    // The shared templates and the lock sprite.
    static void Register();
    // The templates of one formula; `level` may be null (its growth animations are then skipped).
    static void RegisterAnimal(const FormulaData& formula, const LevelData* level);

    // A soft round glow, white, for tinting.
    static const Engine::Sprite* Glow();
};

}  // namespace Tavorin::Data
