/*
 * Reads text and JSON from a temporary asset root and checks both the values and the log lines
 * that bad input leaves. A record goes through a parser function that pulls fields from a view.
 * Require calls note a fault on the document when a field does not fit, while Get calls fall back
 * to a default. A document with a fault is logged with its path and field, and its record is
 * dropped. The log capture and the stored documents let tests look at faults after parsing.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/FileTestSupport.h"
#include "support/ProcessState.h"

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::TempFolder;

enum class Bottle { Happy, Mind, Strength, Lovely, None };
// Must stay in the order of the enum, since a value may be given by name or by index: 1 and "Mind"
// mean the same.
constexpr std::string_view kBottleNames[] = {"Happy", "Mind", "Strength", "Lovely", "None"};

struct Recipe {
    std::string name;
    int price = 0;
    float scale = 1.f;
    bool isNew = false;
    std::vector<Bottle> types;
};

// A parser written the way the game's data records are.
bool ParseRecipe(const JsonView& j, Recipe& r) {
    std::vector<JsonView> types;
    // Stops at the first field that fails, so a record lacking both is reported for its name.
    if (!j.RequireString("name", r.name) || !j.RequireArray("types", types)) return false;
    for (const JsonView& type : types) {
        Bottle b{};
        if (!type.RequireEnum(b, kBottleNames)) return false;
        r.types.push_back(b);
    }
    // Optional fields do not reject a record: an absent price becomes 10.
    r.price = j.GetInt("price", 10);
    r.scale = j.GetFloat("scale", 1.f);
    r.isNew = j.GetBool("isNew");
    // Fail is reached only for a negative price and returns false, so one expression both records
    // the fault and rejects the record.
    return r.price >= 0 || j.Fail("price", "must not be negative");
}

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset first and set the root after, so the reset cannot undo it.
        Tavorin::Testing::ResetProcessState();
        Assets::SetRoot(folder.path);
    }
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }

    // For well-formed text only, as the result is used without a check. The document is stored
    // before its view is taken, because the view reports faults into it and tests ask the stored
    // one for them.
    JsonView Parse(const std::string& text) {
        documents.push_back(*JsonDocument::Parse(text, "test.json"));
        return documents.back().Root();
    }

    TempFolder folder;
    LogCapture log;
    std::vector<JsonDocument> documents;
};

TEST_F(AssetsTest, RootDefaultsToAssetsBesideTheExecutable) {
    // An empty root goes back to the default, worked out from the path of the running executable
    // and not from the working directory.
    Assets::SetRoot({});
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(Assets::Root(), (exe.parent_path() / "assets").string());
    // A trailing slash on the root and a leading one on the name must still join with a single
    // slash.
    Assets::SetRoot(folder.path + "/");
    EXPECT_EQ(Assets::PathOf("/Strings.tsv"), folder / "Strings.tsv");
}

TEST_F(AssetsTest, ReadTextAndAMissingFile) {
    folder.Write("Strings.tsv", "KEY\tEnglish\tValue\n");
    std::string text;
    ASSERT_TRUE(Assets::ReadText("Strings.tsv", text));
    EXPECT_EQ(text, "KEY\tEnglish\tValue\n");
    EXPECT_FALSE(Assets::ReadText("Missing.tsv", text));
    // The error names the full path on disk, not just the name that was asked for.
    EXPECT_TRUE(log.Has(LogLevel::Error, {folder / "Missing.tsv"}));
}

TEST_F(AssetsTest, FolderLoadsInFileNameOrderAndSkipsOtherFiles) {
    // Written out of order, so a folder read that does not sort is likely to fail.
    for (const char* name : {"b.json", "10.json", "a.json", "2.json"})
        folder.Write(std::string("Data/Things/") + name, std::string("{\"name\": \"") + name + "\"}");
    folder.Write("Data/Things/notes.txt", "not data");
    // A folder whose own name ends in .json must be passed over too, and its content not read.
    folder.Write("Data/Things/nested.json/inside.json", "{}");

    std::vector<std::string> paths, names;
    for (const JsonDocument& d : Assets::LoadJsonFolder("Data/Things")) {
        paths.push_back(d.Path());
        names.push_back(d.Root().GetString("name"));
    }
    // Paths are relative to the root. The order is by characters, not by number: "10" comes before
    // "2" because '1' sorts before '2'.
    EXPECT_EQ(paths, (std::vector<std::string>{"Data/Things/10.json", "Data/Things/2.json",
                                               "Data/Things/a.json", "Data/Things/b.json"}));
    EXPECT_EQ(names, (std::vector<std::string>{"10.json", "2.json", "a.json", "b.json"}));
    // Files passed over are not faults, so nothing is logged for them.
    EXPECT_EQ(log.lines.size(), 0u) << log.All();
}

TEST_F(AssetsTest, AMissingFolderIsReported) {
    EXPECT_TRUE(Assets::LoadJsonFolder("Data/Nothing").empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, {folder / "Data/Nothing"}));
}

TEST_F(AssetsTest, MalformedRecordsAreSkippedNamingPathAndField) {
    // One row per file. The text in logged needs to be only part of a line, and the numbered names
    // fix the order in which the records load.
    struct Case {
        const char* file;
        const char* text;
        const char* logged;  // empty: loads
    } cases[] = {
        {"01.json", R"({"name": "Baby Dog", "types": ["Happy", "Mind"], "price": 30, "scale": 0.5})", ""},
        {"02.json", R"({"name": "Baby Cat", "types": [1, "Lovely"]  /* comments are allowed */ })", ""},
        {"03.json", R"({"name": "Baby Pig", "types": "Happy"})",
         "Data/Formulas/03.json: field 'types': expected an array"},
        {"04.json", R"({"types": []})", "Data/Formulas/04.json: field 'name': missing"},
        {"05.json", R"({"name": 5, "types": []})", "Data/Formulas/05.json: field 'name': expected a string"},
        {"06.json", R"({"name": "x", "types": ["Happy", "Sad"]})",
         "Data/Formulas/06.json: field 'types[1]': expected one of Happy, Mind, Strength, Lovely, None (or 0 "
         "to 4)"},
        {"07.json", R"({"name": "x", "types": [], "price": -1})",
         "Data/Formulas/07.json: field 'price': must not be negative"},
        {"08.json", R"({"name": "x", "types": [)", "Data/Formulas/08.json: parse error at line 1, column 25"},
        {"09.json", R"([1, 2])", "Data/Formulas/09.json: field 'name': missing"},
        {"10.json", R"({"name": "x", "types": [], "price": 1e999})",
         "Data/Formulas/10.json: number overflow parsing '1e999'"},
        {"11.json", R"({"name": "x", "types": [], "scale": -1e400})",
         "Data/Formulas/11.json: number overflow parsing '-1e400'"},
    };
    for (const Case& c : cases) folder.Write(std::string("Data/Formulas/") + c.file, c.text);

    const std::vector<Recipe> recipes = Assets::LoadAll<Recipe>("Data/Formulas", ParseRecipe);

    // One bad record does not stop the folder: the two good files load, and the nine others leave
    // no empty entries behind.
    ASSERT_EQ(recipes.size(), 2u) << log.All();
    EXPECT_EQ(recipes[0].name, "Baby Dog");
    EXPECT_EQ(recipes[0].types, (std::vector<Bottle>{Bottle::Happy, Bottle::Mind}));
    EXPECT_EQ(recipes[0].price, 30);
    EXPECT_EQ(recipes[0].scale, 0.5f);
    // The index 1 and the name "Lovely" were mixed in one array, and both are understood.
    EXPECT_EQ(recipes[1].types, (std::vector<Bottle>{Bottle::Mind, Bottle::Lovely}));
    EXPECT_EQ(recipes[1].price, 10);
    for (const Case& c : cases) {
        if (*c.logged) {
            EXPECT_TRUE(log.Has(LogLevel::Error, {c.logged})) << c.file << "\n" << log.All();
        }
    }
    // Eleven files less two good ones: each bad record logs exactly one error, and the good ones
    // log none.
    EXPECT_EQ(log.Count(LogLevel::Error), 9u) << log.All();
}

TEST_F(AssetsTest, ASingleFileLoadsWithOrWithoutItsExtension) {
    folder.Write("Data/FunFacts/FunFact.json", R"({"name": "facts", "types": []})");
    for (const char* path : {"Data/FunFacts/FunFact", "Data/FunFacts/FunFact.json"}) {
        // A fresh record for each path, because the parser appends to the list of types instead of
        // replacing it.
        Recipe r;
        EXPECT_TRUE(Assets::Load(path, r, ParseRecipe)) << path;
        EXPECT_EQ(r.name, "facts");
    }
    Recipe r;
    EXPECT_FALSE(Assets::Load("Data/FunFacts/Missing", r, ParseRecipe));
    EXPECT_TRUE(log.Has(LogLevel::Error, {"Data/FunFacts/Missing"}));
}

TEST_F(AssetsTest, StrictIntegersMustBeWholeAndInRange) {
    // 3.0 is whole and passes, while 3.5 does not. 4294967296 is 2 to the power of 32, too large
    // for an int, and -2147483648 is the lowest value that still fits.
    const JsonView j = Parse(R"({"a": 3, "b": 3.0, "c": 3.5, "d": 4294967296, "e": "3", "f": -2147483648})");
    struct Case {
        const char* key;
        bool ok;
        int value;
    } cases[] = {{"a", true, 3},  {"b", true, 3},  {"c", false, 0},
                 {"d", false, 0}, {"e", false, 0}, {"f", true, INT32_MIN}};
    for (const Case& c : cases) {
        int out = 0;
        EXPECT_EQ(j.RequireInt(c.key, out), c.ok) << c.key;
        // A refused value leaves 0 in the output, not a rounded or wrapped number.
        EXPECT_EQ(out, c.value) << c.key;
    }
    // Three fields failed in the loop, c, d and e, and the message is still the one for c.
    EXPECT_EQ(documents.back().Fault(),
              "field 'c': expected a whole number between -2147483648 and 2147483647")
        << "the first fault is kept";
    // Lenient reads convert numbers and fall back on anything else.
    EXPECT_EQ(j.GetInt("c", -1), 3);
    EXPECT_EQ(j.GetInt("d", -1), -1);
    EXPECT_EQ(j.GetInt("e", -1), -1);
    EXPECT_EQ(j.GetFloat("a"), 3.f);
    EXPECT_EQ(j.GetString("a", "none"), "none");
}

TEST_F(AssetsTest, NestedValuesNameTheirPlace) {
    const JsonView j =
        Parse(R"({"levels": [{"tree": {"models": [{"id": 1}, {"id": "two"}]}}], "flag": true})");
    const JsonView models = j.Get("levels").At(0).Get("tree").Get("models");
    // A view knows the way it was reached, with keys joined by dots and positions in brackets;
    // fault messages use this to point into deep records.
    EXPECT_EQ(models.Where(), "levels[0].tree.models");
    EXPECT_EQ(models.Size(), 2u);
    int id = 0;
    EXPECT_TRUE(models.At(0).RequireInt("id", id));
    EXPECT_FALSE(models.At(1).RequireInt("id", id));
    EXPECT_EQ(documents.back().Fault(), "field 'levels[0].tree.models[1].id': expected an integer");
    // Accept takes the parser's verdict, and even true cannot override a fault noted earlier.
    EXPECT_FALSE(documents.back().Accept(true)) << "a recorded fault rejects the record";
    EXPECT_TRUE(log.Has(LogLevel::Error, {"test.json: field 'levels[0].tree.models[1].id'"}));

    // A missing key or a position past the end gives a null view instead of a fault, so lookups
    // can be chained and checked once.
    EXPECT_TRUE(j.Get("missing").IsNull());
    EXPECT_TRUE(models.At(5).IsNull());
    EXPECT_TRUE(j.GetArray("flag").empty());
    // Sorted keys would put flag first.
    EXPECT_EQ(j.Keys(), (std::vector<std::string>{"levels", "flag"})) << "as authored";
    bool flag = false;
    JsonView tree;
    // A fault elsewhere in the document does not stop later reads from succeeding.
    EXPECT_TRUE(j.RequireBool("flag", flag) && flag);
    EXPECT_TRUE(j.Get("levels").At(0).RequireObject("tree", tree));
    EXPECT_TRUE(tree.Has("models"));
}

}  // namespace
}  // namespace Engine
