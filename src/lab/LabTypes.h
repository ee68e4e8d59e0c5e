#pragma once
// The enumerations the laboratory shares with the rest of the game. The values are stored and
// compared as integers, so they never change. The name tables list the members in value order:
// data assets spell members by these names, and a species name is part of a preference key.
#include <array>
#include <cstdint>
#include <string_view>

namespace Tavorin {

// The four trait bottles; None stands for no bottle.
enum class BottleType : int32_t { Happy = 0, Mind = 1, Strength = 2, Lovely = 3, None = 4 };

// The laboratory buttons a tutorial step can address: the formula button and the four bottle buttons.
enum class ButtonType : int32_t { Formula = 0, Cute = 1, Smart = 2, Strength = 3, Love = 4 };

inline constexpr std::array<std::string_view, 5> kBottleTypeNames{"Happy", "Mind", "Strength", "Lovely",
                                                                  "None"};
inline constexpr std::array<std::string_view, 5> kButtonTypeNames{"Formula", "Cute", "Smart", "Strength",
                                                                  "Love"};

// The bottle a button pours: Cute -> Happy, Smart -> Mind, Strength -> Strength, Love -> Lovely;
// the formula button pours none.
constexpr BottleType BottleOf(ButtonType button) {
    return button == ButtonType::Formula ? BottleType::None
                                         : static_cast<BottleType>(static_cast<int32_t>(button) - 1);
}

}  // namespace Tavorin

namespace Tavorin::Data {

// Rarity class of a formula; the formula panel has a tab for each.
enum class FormulaType : int32_t { Normal = 0, Rare = 1, Legendary = 2 };

// Species of the animal a formula makes. Member names are part of preference keys and task rules.
enum class AnimalType : int32_t {
    None = 0,
    Dog = 1,
    Cat = 2,
    Chicken = 3,
    Seal = 4,
    Horse = 5,
    Rabbit = 6,
    Bear = 7,
    Bird = 8,
    Hamster = 9,
    Pig = 10,
    Deer = 11,
    Cow = 12,
    Dragon = 13,
    Dinosaur = 14,
    Crocodile = 15,
    Llama = 16,
    Fox = 17,
    Sheep = 18,
};

inline constexpr std::array<std::string_view, 3> kFormulaTypeNames{"Normal", "Rare", "Legendary"};
inline constexpr std::array<std::string_view, 19> kAnimalTypeNames{
    "None", "Dog",  "Cat", "Chicken", "Seal",     "Horse",     "Rabbit", "Bear", "Bird", "Hamster",
    "Pig",  "Deer", "Cow", "Dragon",  "Dinosaur", "Crocodile", "Llama",  "Fox",  "Sheep"};

// The member name ("Dog"); "None" for a value outside the enumeration.
constexpr std::string_view NameOf(AnimalType type) {
    const auto index = static_cast<size_t>(type);
    return index < kAnimalTypeNames.size() ? kAnimalTypeNames[index] : kAnimalTypeNames[0];
}

}  // namespace Tavorin::Data
