#pragma once
// The recipe of one baby animal: the bottles to pour in order, the animal's pictures and
// templates, and its fun facts. One data asset per formula under "Data/Formulas"; the formula's
// progress (unlocked, unlock order, made, next fun fact) lives in the preference store.
//
// Asset fields (JSON): "formulaType" (Normal | Rare | Legendary), "name", "animalType" (a species
// name), "types" (one to four distinct bottle names, in pouring order), "image" (sprite name) with
// the optional "imageTint" ("#RRGGBB") and "imageBadge" (sprite name) that tell apart two formulas
// of one species, "animalInfos" ([{"title", "content"}], at least one), "nameId", "infosId", and
// optionally "preview", "animation", "mergedAnimation" (prefab names), "isNew", "isDailyReward",
// "completeTokenAndroid", "completeTokeniOS".
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "src/lab/LabTypes.h"

namespace Engine {
class JsonView;
struct Sprite;
}  // namespace Engine

namespace Tavorin::Data {

class FormulaData {
public:
    // One fun fact.
    struct AnimalInfo {
        std::string title;
        std::string content;
        bool operator==(const AnimalInfo&) const = default;
    };

    // The formula that counts as unlocked without ever being activated.
    static constexpr std::string_view kAlwaysUnlocked = "Baby Hamster";

    FormulaType formulaType = FormulaType::Normal;
    // The finished animal (formula items, collect popup); the variant picture when the asset
    // gives a tint or a badge. Null when the sprite cannot be made.
    const Engine::Sprite* image = nullptr;
    std::string name;
    AnimalType animalType = AnimalType::None;
    std::vector<BottleType> types;
    // Used only when the localized fun-fact text cannot be.
    std::vector<AnimalInfo> animalInfos;
    // Cache of the species' stored fun-fact index.
    int currentInfoIndex = 0;
    // Prefab names: the unlock popup's preview (drawn at 1/100 scale, the popup scales it up), the
    // animated animal and its grown form after a merge in the book.
    std::string preview;
    std::string animation;
    std::string mergedAnimation;
    bool isNew = false;
    bool isDailyReward = false;
    std::string completeTokenAndroid;
    std::string completeTokeniOS;
    std::string nameId;
    std::string infosId;
    // How the variant picture was made, so that pictures drawn from it (grown form, previews)
    // match: white and empty for a plain species picture.
    Engine::Color imageTint = Engine::Color::white();
    std::string imageBadge;

    bool IsActivate() const;
    // Unlocks the formula once: gives it the next unlock order, flushes the store and raises
    // FormulaUnlocked. Does nothing for a formula already unlocked.
    void Activate();
    // 0 when never unlocked through Activate.
    int UnlockOrder() const;
    void SetUnlockOrder(int order);
    bool IsMergeDone() const;
    void MergeDone();
    // The index of the species' next fun fact, shared by every formula of the species.
    int CurrentInfoIndex();
    void SetCurrentInfoIndex(int index);
    // The species' next fun fact, from the localized text under infosId ("title//content///
    // title//content"), else from animalInfos; every call moves the species on by one.
    AnimalInfo GetCurrentInfo();

    // Reads one asset; false (with the field at fault recorded) when it cannot be used.
    static bool Parse(const Engine::JsonView& json, FormulaData& formula);
};

}  // namespace Tavorin::Data
