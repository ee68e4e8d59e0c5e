/*
 * Works out what the book shows for one animal from its parsed record, the formula it names and
 * the saved progress. For each picture, a sprite named in the record comes first, then one taken
 * from the formula, and null when there is neither. This class stores none of these results, so
 * each call reflects the current garden and preferences.
 */
#include "src/collection/AnimalBookItemData.h"

#include <algorithm>

#include "engine/assets/JsonView.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "src/lab/AnimalPictures.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/progress/DataManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Data {

namespace {

const Engine::Sprite* Named(const std::string& name) {
    // An empty name means the record gives no sprite, and null sends the caller on to its
    // fallback.
    return name.empty() ? nullptr : Engine::Sprites::Get(name);
}

}  // namespace

FormulaData* AnimalBookItemData::formulaData() const {
    return Managers::LevelManager::FindFormula(formulaName);
}

const Engine::Sprite* AnimalBookItemData::animalSprite() const {
    if (const Engine::Sprite* sprite = Named(animalSpriteName)) return sprite;
    const FormulaData* formula = formulaData();
    return formula ? formula->image : nullptr;
}

const Engine::Sprite* AnimalBookItemData::mergeAnimalSprite() const {
    if (const Engine::Sprite* sprite = Named(mergeAnimalSpriteName)) return sprite;
    const FormulaData* formula = formulaData();
    return formula ? AnimalPictures::Grown(*formula) : nullptr;
}

const Engine::Sprite* AnimalBookItemData::mergedAnimalSpriteShadow() const {
    if (const Engine::Sprite* sprite = Named(mergedAnimalSpriteShadowName)) return sprite;
    const Engine::Sprite* grown = mergeAnimalSprite();
    // The silhouette is drawn from the grown picture, so a record that overrides that sprite gets
    // a matching shadow without naming one.
    return grown ? AnimalPictures::Silhouette("book-shadow:" + grown->name, grown->name) : nullptr;
}

int AnimalBookItemData::CreatedQty() const {
    const std::vector<std::string>& garden = Managers::DataManager::mergedAnimals;
    const auto inGarden = std::count(garden.begin(), garden.end(), animalName);
    // Copies in the garden and the stored count add up: two garden entries and a stored 1 make 3.
    return static_cast<int>(inGarden) + Engine::Prefs::GetInt(PrefKeys::CollectAnimal(animalName), 0);
}

bool AnimalBookItemData::IsMerged() const {
    return Engine::Prefs::GetInt(PrefKeys::BookMerged(animalName), 0) == 1;
}

bool AnimalBookItemData::Parse(const Engine::JsonView& json, AnimalBookItemData& record) {
    if (!json.RequireString("animalName", record.animalName) ||
        !json.RequireEnum("type", record.type, kFormulaTypeNames))
        return false;
    // Read after animalName, which stands in when no formula is named.
    record.formulaName = json.GetString("formulaData", record.animalName);
    record.animalSpriteName = json.GetString("animalSprite");
    record.mergedAnimalSpriteShadowName = json.GetString("mergedAnimalSpriteShadow");
    record.mergeAnimalSpriteName = json.GetString("mergeAnimalSprite");
    return true;
}

}  // namespace Tavorin::Data
