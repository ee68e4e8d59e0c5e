#pragma once
// One animal of the book: which formula makes it, the tab it is listed under, and its pictures.
// One data asset per animal under "Data/AnimalBook".
//
// Asset fields (JSON): "animalName" (the formula's and the garden template's name), "type"
// (Normal | Rare | Legendary), and optionally "formulaData" (the formula's name, when it differs
// from animalName), "animalSprite", "mergedAnimalSpriteShadow" and "mergeAnimalSprite" (sprite
// names). A picture left out is drawn from the formula: its picture, its grown form and the grown
// form's silhouette.
#include <string>

#include "src/lab/LabTypes.h"

namespace Engine {
class JsonView;
struct Sprite;
}  // namespace Engine

namespace Tavorin::Data {

class FormulaData;

class AnimalBookItemData {
public:
    static constexpr std::string_view kFolder = "Data/AnimalBook";

    std::string animalName;
    FormulaType type = FormulaType::Normal;
    // Formulas load after the book, so the record keeps the name and looks the formula up.
    std::string formulaName;
    std::string animalSpriteName;
    std::string mergedAnimalSpriteShadowName;
    std::string mergeAnimalSpriteName;

    // Null when no loaded formula has that name.
    FormulaData* formulaData() const;
    const Engine::Sprite* animalSprite() const;
    const Engine::Sprite* mergedAnimalSpriteShadow() const;
    const Engine::Sprite* mergeAnimalSprite() const;

    // Made copies: garden entries of exactly this name plus the copy obtained by video.
    int CreatedQty() const;
    bool IsMerged() const;

    static bool Parse(const Engine::JsonView& json, AnimalBookItemData& record);
};

}  // namespace Tavorin::Data
