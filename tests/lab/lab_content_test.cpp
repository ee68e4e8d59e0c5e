// The authored formulas and levels: enough of each rarity, every species, recipes that can be
// poured, trees that can be merged, pictures, templates and fun facts in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Prefab.h"
#include "lab/LabFixture.h"
#include "src/lab/LabContent.h"
#include "src/lab/MergeNode.h"

namespace Tavorin::Testing {
namespace {

using Data::FormulaData;
using Data::FormulaType;
using Managers::LevelManager;

// Checks the authored content itself rather than any screen: every formula is walked through its
// recipe, level, merge tree, prefabs and texts. Models and animations are instantiated in the
// scene, so a name that resolves to nothing fails here. Texts are read straight from the string
// table, which covers all its languages without switching between them.
class LabContentTest : public LabFixture {
protected:
    LabContentTest() { LevelManager::Initialize(); }

    // Cells of the string table's row `key`, by column (0 is the key).
    static std::vector<std::string> Row(const std::string& key) {
        // Binary mode keeps the line endings as stored, so the search for "\r\n" works the same on
        // every platform.
        std::ifstream in(std::string(TAVORIN_SOURCE_DIR) + "/assets/Strings.tsv", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string all = text.str();
        for (size_t start = 0; start < all.size();) {
            // Rows end with "\r\n", so a lone "\n" stays inside its cell. For a last row without
            // an ending, the oversized length passed to substr is cut at the end of the text.
            size_t end = all.find("\r\n", start);
            std::string row = all.substr(start, end - start);
            start = end == std::string::npos ? all.size() : end + 2;
            // The tab is part of the match, so a key that is only the beginning of a longer key
            // does not pick the wrong row.
            if (row.rfind(key + "\t", 0) != 0) continue;
            std::vector<std::string> cells;
            std::stringstream cellStream(row);
            // An empty cell at the end of a row is not returned: "key, tab, a, tab" gives two
            // cells. A missing last translation therefore shows up as a wrong cell count.
            for (std::string cell; std::getline(cellStream, cell, '\t');) cells.push_back(cell);
            return cells;
        }
        // An unknown key gives no cells, which fails the size checks of the caller.
        return {};
    }
};

TEST_F(LabContentTest, RaritiesSpeciesAndTutorialFormulas) {
    std::map<FormulaType, int> perType;
    std::set<Data::AnimalType> species;
    int dailyRewards = 0;
    for (const FormulaData* f : LevelManager::formulaDatas) {
        ++perType[f->formulaType];
        species.insert(f->animalType);
        // The flag adds 0 or 1, so the sum is the number of daily reward formulas.
        dailyRewards += f->isDailyReward;
    }
    EXPECT_GE(perType[FormulaType::Normal], 11);
    EXPECT_GE(perType[FormulaType::Rare], 5);
    EXPECT_GE(perType[FormulaType::Legendary], 4);
    EXPECT_EQ(species.size(), 18u);
    EXPECT_FALSE(species.contains(Data::AnimalType::None));
    EXPECT_GE(dailyRewards, 1);
    EXPECT_LE(dailyRewards, 2);
    for (const char* name : {"Baby Hamster", "Manx kitty", "baby chicken"})
        EXPECT_NE(Find(name), nullptr) << name;
    // The first round's tutorial advances at 0.4 and 0.8 of a two-bottle recipe.
    EXPECT_EQ(Find("Baby Hamster")->types.size(), 2u);
}

TEST_F(LabContentTest, EveryFormulaCanBePouredMergedAndShown) {
    for (FormulaData* f : LevelManager::formulaDatas) {
        // Adds the formula's name to any failure in this pass, since the checks alone would not
        // tell which one broke.
        SCOPED_TRACE(f->name);
        EXPECT_GE(f->types.size(), 2u);
        EXPECT_LE(f->types.size(), 4u);
        EXPECT_NE(f->image, nullptr);
        // The set drops repeats, so equal sizes mean that no bottle appears twice in a recipe.
        EXPECT_EQ(std::set<BottleType>(f->types.begin(), f->types.end()).size(), f->types.size());

        Data::LevelData* level = LevelManager::FindLevel(f->name);
        ASSERT_NE(level, nullptr);
        const auto& tree = level->mergeTree;
        EXPECT_GE(tree.models.size(), 4u);
        EXPECT_LE(tree.models.size(), 7u);
        EXPECT_GE(tree.newModels.size(), 1u);
        EXPECT_LE(tree.newModels.size(), 2u);
        // The tree has to end in the formula's own face model, the last stage of merging.
        EXPECT_EQ(tree.models.back(), "face:" + f->name);

        // Cells grow from stage to stage.
        float previous = 0;
        for (const std::string& model : tree.models) {
            Engine::GameObject* cell = scene->Instantiate(model);
            ASSERT_NE(cell, nullptr) << model;
            auto* node = cell->GetComponent<Entities::MergeNode>();
            ASSERT_NE(node, nullptr) << model;
            // Strictly greater, starting from 0: the first cell needs a positive size, and two
            // stages of equal size fail.
            EXPECT_GT(node->size, previous) << model;
            previous = node->size;
        }
        for (const std::string& growth : {level->animGrowth, level->animGrowthNew}) {
            Engine::GameObject* animation = scene->Instantiate(growth);
            ASSERT_NE(animation, nullptr) << growth;
            EXPECT_NE(animation->Find("bg"), nullptr);
            EXPECT_NE(animation->Find("7"), nullptr);
            auto* clip = animation->GetComponent<Engine::ClipAnimation>();
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->Length(clip->ClipNames().front()), 0);
        }
        for (const std::string& prefab : {level->cellModel, f->preview, f->animation, f->mergedAnimation})
            EXPECT_NE(scene->Instantiate(prefab), nullptr) << prefab;
    }
    EXPECT_NE(LevelManager::lockAnimalSprite, nullptr);
}

// A row has four cells, the key and three languages, so the loop over the columns starts at 1.
TEST_F(LabContentTest, NamesAndThreeFunFactsInEveryLanguage) {
    for (const FormulaData* f : LevelManager::formulaDatas) {
        SCOPED_TRACE(f->name);
        const std::vector<std::string> name = Row(f->nameId), facts = Row(f->infosId);
        ASSERT_EQ(name.size(), 4u) << f->nameId;
        ASSERT_EQ(facts.size(), 4u) << f->infosId;
        for (size_t column = 1; column < 4; ++column) {
            EXPECT_FALSE(name[column].empty());
            int count = 0;
            std::string text = facts[column];
            // Facts are separated by "///", and each must contain a "//" of its own. "a//b///c//d"
            // splits into "a//b" and "c//d" and counts 2. The last fact has no separator after it
            // and sets the position to npos, which ends the loop after it has been counted.
            for (size_t at = 0; at != std::string::npos; ++count) {
                const size_t next = text.find("///", at);
                const std::string fact = text.substr(at, next == std::string::npos ? next : next - at);
                EXPECT_NE(fact.find("//"), std::string::npos) << fact;
                at = next == std::string::npos ? next : next + 3;
            }
            EXPECT_GE(count, 3) << text;
        }
        EXPECT_GE(f->animalInfos.size(), 3u);
    }
}

}  // namespace
}  // namespace Tavorin::Testing
