// Formulas, levels and merge trees: unlocking, the species' fun-fact counter, the merge-gameplay
// extension rule and loading the data assets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/prefs/Prefs.h"
#include "lab/LabFixture.h"
#include "src/core/Events.h"

namespace Tavorin::Testing {
namespace {

using Data::AnimalType;
using Data::FormulaData;
using Data::FormulaType;
using Managers::LevelManager;

// Adds nothing to LabFixture; the parameterised, fun-fact and asset-folder fixtures below all
// build on it.
class LevelDataTest : public LabFixture {};

TEST_F(LevelDataTest, NewPlayerHasOnlyBabyHamsterUnlockedUntilItIsMade) {
    LevelManager::Initialize();
    ASSERT_GE(LevelManager::formulaDatas.size(), 20u);
    for (FormulaData* formula : LevelManager::formulaDatas)
        EXPECT_EQ(formula->IsActivate(), formula->name == "Baby Hamster") << formula->name;
    EXPECT_EQ(LevelManager::GetCurrentLevel(), 0);
    EXPECT_TRUE(LevelManager::HasActiveFormula());
    // Once made, a formula no longer counts as active for HasActiveFormula, which asks for one
    // that is unlocked and still to be made.
    Find("Baby Hamster")->MergeDone();
    EXPECT_FALSE(LevelManager::HasActiveFormula());
    // Order 0 does not mean locked here: this formula is active from the start and takes no number
    // from the unlock counter.
    EXPECT_EQ(Find("Baby Hamster")->UnlockOrder(), 0);
}

// One run of unlocks and its outcome. The names in activations go to Activate in that order and
// may repeat; an order of 0 stands for a formula that stayed locked.
struct UnlockCase {
    std::vector<std::string> activations;
    std::map<std::string, int> orders;
    int currentUnlockOrder;
    int events;
};

class UnlockOrderTest : public LevelDataTest, public ::testing::WithParamInterface<UnlockCase> {};

// A repeated Activate must change nothing. For A, B, A the first two calls hand out 1 and 2 and
// the third finds A already active, so A keeps 1, the counter stays at 2 and two events are
// raised.
TEST_P(UnlockOrderTest, EachFirstUnlockTakesTheNextOrder) {
    LoadFormulas({Formula("A"), Formula("B"), Formula("C")});
    std::vector<std::string> raised;
    // The handler writes to a local vector, so it is removed by its token before that vector goes
    // out of scope.
    const EventToken token = Events::FormulaUnlocked.Add([&](FormulaData* f) { raised.push_back(f->name); });
    for (const std::string& name : GetParam().activations) Find(name)->Activate();
    Events::FormulaUnlocked.Remove(token);

    for (const auto& [name, order] : GetParam().orders) {
        EXPECT_EQ(Find(name)->UnlockOrder(), order) << name;
        EXPECT_EQ(Find(name)->IsActivate(), order > 0) << name;
    }
    EXPECT_EQ(Engine::Prefs::GetInt("current_unlock_order"), GetParam().currentUnlockOrder);
    EXPECT_EQ(static_cast<int>(raised.size()), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Orders, UnlockOrderTest,
                         ::testing::Values(UnlockCase{{"A", "B", "C"}, {{"A", 1}, {"B", 2}, {"C", 3}}, 3, 3},
                                           UnlockCase{{"A", "B", "A"}, {{"A", 1}, {"B", 2}, {"C", 0}}, 2, 2},
                                           UnlockCase{{"C", "A"}, {{"A", 2}, {"B", 0}, {"C", 1}}, 2, 2},
                                           UnlockCase{{}, {{"A", 0}, {"B", 0}, {"C", 0}}, 0, 0}));

// A string table of our own: the fun-fact texts under test.
class FunFactTest : public LevelDataTest {
protected:
    // In a text, /// parts the facts and // parts a title from its content, so TWO_FACTS yields
    // One with first and Two with second. NO_PIECES is a bare separator, and NO_CONTENT has no //
    // after its title. The root is set once the table is written, before a test reads a text.
    FunFactTest() {
        assets.Write("Strings.tsv",
                     "id\tEnglish\r\n"
                     "TWO_FACTS\tOne//first///Two//second\r\n"
                     "NO_PIECES\t///\r\n"
                     "NO_CONTENT\tOnly a title\r\n");
        Engine::Assets::SetRoot(assets.path);
    }

    // The authored facts F0 to F2 are the fallback when the text named by infosId gives no fact.
    // The species is fixed, so formulas made here count in Hamster_info.
    static FormulaData Hamster(std::string name, std::string infosId) {
        FormulaData formula = Formula(std::move(name), FormulaType::Normal, AnimalType::Hamster);
        formula.infosId = std::move(infosId);
        formula.animalInfos = {{"F0", "c0"}, {"F1", "c1"}, {"F2", "c2"}};
        return formula;
    }

    Engine::Testing::TempFolder assets;
};

struct FunFactCase {
    const char* infosId;
    std::vector<std::string> titles;  // of successive calls
    int storedIndex;                  // Hamster_info afterwards
};

class FunFactOrderTest : public FunFactTest, public ::testing::WithParamInterface<FunFactCase> {};

// The stored index is not wrapped; it is taken modulo the number of facts on reading. TWO_FACTS
// reads at 0, 1 and 2, giving One, Two, One, and ends at 3. NO_CONTENT moves from 0 to 1, fails,
// takes authored fact 1 and moves to 2; the next call moves to 3, takes 3 mod 3 = 0 and ends at 4.
TEST_P(FunFactOrderTest, WalksTheFactsAndFallsBackToTheAuthoredOnes) {
    FormulaData formula = Hamster("Baby Hamster", GetParam().infosId);
    std::vector<std::string> titles;
    for (size_t i = 0; i < GetParam().titles.size(); ++i) titles.push_back(formula.GetCurrentInfo().title);
    EXPECT_EQ(titles, GetParam().titles);
    EXPECT_EQ(Engine::Prefs::GetInt("Hamster_info"), GetParam().storedIndex);
}

// A failure after the index moved (no content, unknown key) skips one authored fact; a failure
// before it (no piece at all) does not.
INSTANTIATE_TEST_SUITE_P(Texts, FunFactOrderTest,
                         ::testing::Values(FunFactCase{"TWO_FACTS", {"One", "Two", "One"}, 3},
                                           FunFactCase{"NO_CONTENT", {"F1", "F0"}, 4},
                                           FunFactCase{"UNKNOWN_KEY", {"F1", "F0"}, 4},
                                           FunFactCase{"NO_PIECES", {"F0", "F1", "F2", "F0"}, 4}));

TEST_F(FunFactTest, FormulasOfOneSpeciesShareTheCounter) {
    FormulaData baby = Hamster("Baby Hamster", "TWO_FACTS");
    FormulaData golden = Hamster("Golden Hamster", "TWO_FACTS");
    FormulaData puppy = Formula("Puppy", FormulaType::Normal, AnimalType::Dog);
    puppy.infosId = "TWO_FACTS";

    EXPECT_EQ(baby.GetCurrentInfo(), (FormulaData::AnimalInfo{"One", "first"}));
    EXPECT_EQ(golden.GetCurrentInfo(), (FormulaData::AnimalInfo{"Two", "second"}));
    EXPECT_EQ(puppy.GetCurrentInfo().title, "One");  // another species keeps its own counter
    // The third hamster read: index 2 modulo two facts is 0, so the first fact returns although
    // baby has asked only once before.
    EXPECT_EQ(baby.GetCurrentInfo().title, "One");
    EXPECT_EQ(golden.CurrentInfoIndex(), 3);
    EXPECT_EQ(Engine::Prefs::GetInt("Dog_info"), 1);
}

struct ExtensionCase {
    int extensionSwitch;
    int count;
    const char* stage4;  // null: none
    bool stage5;
};

class ExtensionRuleTest : public LevelDataTest, public ::testing::WithParamInterface<ExtensionCase> {};

// Without the extension the stages listed in newModels are dropped and the rest close up: s0, s1,
// s3, s5, face makes five, index 4 is face and index 5 is null. With it all seven stay, so index 4
// is s4 and index 5 is s5.
TEST_P(ExtensionRuleTest, TwoOfSevenStagesExistOnlyWithTheExtension) {
    LiveOpsConfig::adbMergeGameplayExtension = GetParam().extensionSwitch;
    Data::MergeTree tree;
    tree.models = {"s0", "s1", "s2", "s3", "s4", "s5", "face"};
    tree.newModels = {"s2", "s4"};

    EXPECT_EQ(tree.GetCount(), GetParam().count);
    const std::string* stage4 = tree.GetById(4);
    ASSERT_EQ(stage4 != nullptr, GetParam().stage4 != nullptr);
    if (stage4) {
        EXPECT_EQ(*stage4, GetParam().stage4);
    }
    EXPECT_EQ(tree.GetById(5) != nullptr, GetParam().stage5);
    EXPECT_EQ(tree.GetById(-1), nullptr);
    EXPECT_EQ(tree.GetById(7), nullptr);
    // The rule changes the tree for the rest of the run, even if the switch comes back on.
    LiveOpsConfig::adbMergeGameplayExtension = 1;
    EXPECT_EQ(tree.GetCount(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Switch, ExtensionRuleTest,
                         ::testing::Values(ExtensionCase{1, 7, "s4", true},
                                           ExtensionCase{0, 5, "face", false},
                                           ExtensionCase{2, 5, "face", false}));

// Both lookups search by currentLevelName. It starts out matching nothing, so they return null,
// and callers have to expect that before a level is chosen.
TEST_F(LevelDataTest, LookupsFollowTheCurrentLevelName) {
    LoadFormulas({Formula("A"), Formula("B")});
    EXPECT_EQ(LevelManager::GetCurrentLevelData(), nullptr);
    EXPECT_EQ(LevelManager::GetCurrentFormulaData(), nullptr);
    LevelManager::currentLevelName = "B";
    EXPECT_EQ(LevelManager::GetCurrentFormulaData(), Find("B"));
    ASSERT_NE(LevelManager::GetCurrentLevelData(), nullptr);
    EXPECT_EQ(LevelManager::GetCurrentLevelData()->name, "B");
    // The level number is a count of completed levels, separate from the name: two calls take it
    // from 0 to 2.
    LevelManager::LevelComplete();
    LevelManager::LevelComplete();
    EXPECT_EQ(LevelManager::GetCurrentLevel(), 2);
}

// Asset folders of our own: one good record and one damaged record of each kind of fault.
class LoadingTest : public LevelDataTest {
protected:
    // types and extra are pasted in as raw JSON: types must be a whole array, and extra must begin
    // with its own comma. Only name gets its quotes here.
    static std::string FormulaJson(const std::string& name, const std::string& types,
                                   const std::string& extra = {}) {
        return R"({"formulaType":"Rare","name":")" + name + R"(","animalType":"Fox","types":)" + types +
               R"(,"image":"emoji:1F98A","animalInfos":[{"title":"T","content":"C"}],"nameId":"N","infosId":"I")" +
               extra + "}";
    }

    Engine::Testing::TempFolder assets;
};

TEST_F(LoadingTest, DamagedAssetsAreReportedWithPathAndFieldAndSkipped) {
    assets.Write("Data/Formulas/a_good.json",
                 FormulaJson("Good", R"(["Happy","Lovely"])", R"(,"isDailyReward":true)"));
    assets.Write("Data/Formulas/b_twice.json", FormulaJson("Twice", R"(["Happy","Happy"])"));
    assets.Write("Data/Formulas/c_none.json", FormulaJson("NoneBottle", R"(["None"])"));
    assets.Write("Data/Formulas/d_five.json",
                 FormulaJson("Five", R"(["Happy","Mind","Strength","Lovely","Happy"])"));
    // Written out in full because FormulaJson fixes the species to Fox.
    assets.Write("Data/Formulas/e_species.json",
                 R"({"formulaType":"Rare","name":"X","animalType":"Unicorn","types":["Happy"]})");
    assets.Write("Data/Formulas/f_tint.json", FormulaJson("Tint", R"(["Mind"])", R"(,"imageTint":"gold")"));
    assets.Write("Data/Formulas/g_broken.json", R"({"name": )");
    // Repeats the name Good with other types. The types checked below, Happy and Lovely, are those
    // of a_good.json, so this record is the one refused.
    assets.Write("Data/Formulas/h_again.json", FormulaJson("Good", R"(["Mind"])"));
    assets.Write(
        "Data/Levels/a_good.json",
        R"({"name":"Good","cellModel":"lab.cell","mergeTree":{"models":["stage:bubble","face:Good"],"newModels":[]}})");
    // newModels may only name stages that are also in models; c is not.
    assets.Write(
        "Data/Levels/b_stray.json",
        R"({"name":"Stray","cellModel":"lab.cell","mergeTree":{"models":["a","b"],"newModels":["c"]}})");
    // One stage is too few; the good level above loads with two.
    assets.Write("Data/Levels/c_short.json",
                 R"({"name":"Short","cellModel":"lab.cell","mergeTree":{"models":["a"]}})");
    Engine::Assets::SetRoot(assets.path);

    LevelManager::Initialize();

    ASSERT_EQ(LevelManager::formulaDatas.size(), 1u);
    const FormulaData& good = *LevelManager::formulaDatas[0];
    EXPECT_EQ(good.types, (std::vector<BottleType>{BottleType::Happy, BottleType::Lovely}));
    EXPECT_EQ(good.formulaType, FormulaType::Rare);
    EXPECT_EQ(good.animalType, AnimalType::Fox);
    EXPECT_TRUE(good.isDailyReward);
    // Not in the JSON: it is built from the formula's name, as animGrowth is from the level's.
    EXPECT_EQ(good.preview, "preview:Good");
    ASSERT_EQ(LevelManager::levelDatas.size(), 1u);
    EXPECT_EQ(LevelManager::levelDatas[0]->animGrowth, "growth:Good");

    // Each file is paired with a word to look for in its report. g_broken.json cannot be parsed,
    // so there is no field to name and the file name serves for both.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {"b_twice.json", "twice"},          {"c_none.json", "None"},       {"d_five.json", "types"},
        {"e_species.json", "animalType"},   {"f_tint.json", "imageTint"},  {"g_broken.json", "g_broken.json"},
        {"h_again.json", "second formula"}, {"b_stray.json", "newModels"}, {"c_short.json", "models"}};
    for (const auto& [file, field] : faults)
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {field}) ||
                    log.Has(Engine::LogLevel::Error, {file, field}))
            << file << "\n"
            << log.All();
}

}  // namespace
}  // namespace Tavorin::Testing
