/*
 * Checks the translation table, a tab-separated file that is parsed when its component is added to
 * an active object. The header row names the columns: "id" holds the keys, and the device language
 * picks the column of the texts. Tests write a table into a temporary folder, set the language,
 * add the component and then ask the static Get for keys. A failed lookup gives the mark
 * <err-localization> and failures are reported in the log, so a LogCapture has to exist before the
 * call whose message is wanted. The last tests cover the component that copies a translation into
 * a label, and the shipped table.
 */
#include "src/core/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FileTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Label.h"
#include "src/core/LocalizeText.h"
#include "support/ProcessState.h"

namespace Tavorin {
namespace {

using Engine::LogLevel;
using Engine::Testing::LogCapture;
using Engine::Testing::TempFolder;

// German is left out, so a table can hold a column that is not offered.
const std::vector<std::string> Offered = {"English", "French"};

// Rows joined with the given row end; cells with tabs.
std::string Table(const std::vector<std::string>& rows, const std::string& rowEnd = "\r\n") {
    // The last row gets a row end too, so the parser also meets whatever follows it.
    std::string text;
    for (const std::string& row : rows) text += row + rowEnd;
    return text;
}

const std::vector<std::string> Sample = {
    "id\tEnglish\tFrench",
    "LOADING\tLOADING\tCHARGEMENT",
    "BACK\tBACK\tRETOUR",
};

class StringsTest : public ::testing::Test {
protected:
    // The asset root, the device language and the string lookup are reached through static calls
    // and are not tied to one scene, so process state is reset on both sides of each test.
    void SetUp() override {
        Testing::ResetProcessState();
        Engine::Assets::SetRoot(folder.path);
        scene.render = false;
    }
    void TearDown() override { Testing::ResetProcessState(); }

    // Writes the table and parses it the way the scene's localization object does.
    Strings* Load(const std::string& table, const std::string& deviceLanguage = "English",
                  std::vector<std::string> offered = Offered) {
        // The file and the language must be in place before the component is added, because adding
        // it parses the table.
        folder.Write("Strings.tsv", table);
        Engine::PlatformLanguage::SetOverride(deviceLanguage);
        return scene.CreateObject("localization")->AddComponent<Strings>(std::move(offered));
    }

    // Declared before the scene, so the scene and its objects are destroyed first and the folder
    // outlives them.
    TempFolder folder;
    Engine::Scene scene;
};

struct RowEndCase {
    const char* name;
    std::string rowEnd;
    // Whether lookups in a table with this row end succeed.
    bool readable;
};

class StringsRowEndTest : public StringsTest, public ::testing::WithParamInterface<RowEndCase> {};

// Rows end at a carriage return; a line feed after it is dropped from the next key. A table with
// line feeds only is one row, so nothing is found.
TEST_P(StringsRowEndTest, RowsEndAtCarriageReturns) {
    // French is used because its texts differ from the keys; in the English column LOADING is both
    // key and text.
    Load(Table(Sample, GetParam().rowEnd), "French");
    const bool readable = GetParam().readable;
    EXPECT_EQ(Strings::Get("LOADING"), readable ? "CHARGEMENT" : "<err-localization>");
    EXPECT_EQ(Strings::Get("BACK"), readable ? "RETOUR" : "<err-localization>");
}

// The name of each case becomes the end of the test's name, so the names must differ and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tables, StringsRowEndTest,
                         ::testing::Values(RowEndCase{"CR", "\r", true}, RowEndCase{"CRLF", "\r\n", true},
                                           RowEndCase{"LF", "\n", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase {
    const char* name;
    std::string device;
    std::string expected;
};

class StringsLanguageTest : public StringsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StringsLanguageTest, DeviceLanguageWhenOfferedElseEnglish) {
    // German comes first among the languages, so the fallback to English must find its column by
    // the header and not by position. A device set to German still gets BACK, because German is in
    // the table but not offered.
    const std::vector<std::string> rows = {"id\tGerman\tEnglish\tFrench", "BACK\tZURÜCK\tBACK\tRETOUR"};
    Strings* strings = Load(Table(rows), GetParam().device);
    EXPECT_EQ(Strings::Get("BACK"), GetParam().expected);
    EXPECT_EQ(strings->idIdx, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, StringsLanguageTest,
                         ::testing::Values(LanguageCase{"Offered", "French", "RETOUR"},
                                           LanguageCase{"InTableButNotOffered", "German", "BACK"},
                                           LanguageCase{"Unknown", "Unknown", "BACK"},
                                           LanguageCase{"NotInTable", "Japanese", "BACK"}),
                         [](const auto& info) { return std::string(info.param.name); });

#if defined(TAVORIN_DEBUG)
// German is not in the offered list, yet its column is read: the override goes past that check.
// The constructor arguments for it are used only in debug builds here.
TEST_F(StringsTest, DebugOverrideReadsItsOwnColumn) {
    folder.Write("Strings.tsv", Table({"id\tEnglish\tGerman", "BACK\tBACK\tZURÜCK"}));
    Engine::PlatformLanguage::SetOverride("English");
    scene.CreateObject("localization")->AddComponent<Strings>(Offered, true, "German");
    EXPECT_EQ(Strings::Get("BACK"), "ZURÜCK");
}
#endif

TEST_F(StringsTest, KeysAreCaseSensitive) {
    Load(Table(Sample));
    LogCapture log;
    EXPECT_EQ(Strings::Get("Loading"), "<err-localization>");
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        {"Localization error: Could not find id key for requested keyword: \"Loading\""}));
}

// A and B are stored, then the second A ends the parsing. A keeps its first text and C is never
// reached.
TEST_F(StringsTest, DuplicateKeyStopsParsingAtThatRow) {
    LogCapture log;
    Load(Table({"id\tEnglish", "A\ta", "B\tb", "A\tagain", "C\tc"}));
    EXPECT_EQ(Strings::Get("A"), "a");
    EXPECT_EQ(Strings::Get("B"), "b");
    EXPECT_EQ(Strings::Get("C"), "<err-localization>");
    EXPECT_TRUE(
        log.Has(LogLevel::Error, {"Localization error: Your Resources/Strings.txt file has a duplicate "
                                  "element: A.  Each id must be unique."}));
}

// French is the third column, so the two cells of SHORT do not reach it. That row and the empty
// one are passed over without ending the parsing, and BACK is still found.
TEST_F(StringsTest, RowsWithTooFewCellsAreSkipped) {
    Load(Table({"id\tEnglish\tFrench", "SHORT\tonly English", "BACK\tBACK\tRETOUR", ""}), "French");
    EXPECT_EQ(Strings::Get("BACK"), "RETOUR");
    EXPECT_EQ(Strings::Get("SHORT"), "<err-localization>");
}

TEST_F(StringsTest, MissingTableIsReportedAndEveryLookupFails) {
    LogCapture log;
    Engine::PlatformLanguage::SetOverride("English");
    // Added directly, because Load would write a table first.
    scene.CreateObject("localization")->AddComponent<Strings>(Offered);
    EXPECT_EQ(Strings::Get("LOADING"), "<err-localization>");
    EXPECT_TRUE(
        log.Has(LogLevel::Error,
                {"Localization error: Could not load your translation file.  Please make sure there is a "
                 "valid file located in Assets/Resources/Strings.tsv.  Please consult the Readme in "
                 "Packages/Localization for setup details."}));
}

// Each block has its own capture, so a message about the first table cannot satisfy the check on
// the second.
TEST_F(StringsTest, HeaderErrors) {
    {
        LogCapture log;
        Strings* strings = Load(Table({"key\tEnglish", "BACK\tBACK"}));
        // An index of -1 means that the header was not found.
        EXPECT_EQ(strings->idIdx, -1);
        EXPECT_EQ(Strings::Get("BACK"), "<err-localization>");
        EXPECT_TRUE(log.Has(LogLevel::Error, {"Localization error: Your Resources/Strings.txt file does not "
                                              "contain the \"id\" header in the first row"}));
    }
    {
        LogCapture log;
        // The misspelt header leaves English without a column. The parser does not turn to French
        // instead, so the lookup fails.
        Strings* strings = Load(Table({"id\tEnglsh\tFrench", "BACK\tBACK\tRETOUR"}));
        EXPECT_EQ(strings->translationIdx, -1);
        EXPECT_EQ(Strings::Get("BACK"), "<err-localization>");
        // The message lists the valid language names; it is checked by pieces from its start, its
        // middle and its end.
        EXPECT_TRUE(
            log.Has(LogLevel::Error,
                    {"Localization error: Your Resources/Strings.txt file may have a typo in the language "
                     "header. Language name: \"English\". Valid language names include:\nAfrikaans\n",
                     "\nEnglish\n", "\nVietnamese\nUnknown\n"}))
            << log.All();
    }
}

TEST_F(StringsTest, InstanceIsTheSceneOneElseAGeneratedOne) {
    folder.Write("Strings.tsv", Table(Sample));
    Engine::GameObject* holder = scene.CreateObject("localization");
    // An inactive object must still be found, or Instance would generate a second table beside it.
    holder->SetActive(false);
    Strings* placed = holder->AddComponent<Strings>(Offered);
    EXPECT_EQ(Strings::Instance(), placed);
    EXPECT_EQ(scene.Find("LocalizationController (generated)"), nullptr);

    // With the placed one gone, Instance must not hand out the destroyed object. It creates a new
    // one, which reads the same table, and later calls return that one again.
    scene.DestroyImmediate(holder);
    Strings* generated = Strings::Instance();
    ASSERT_NE(generated, nullptr);
    EXPECT_EQ(generated->gameObject(), scene.Find("LocalizationController (generated)"));
    EXPECT_EQ(Strings::Get("BACK"), "BACK");
    EXPECT_EQ(Strings::Instance(), generated);
}

TEST_F(StringsTest, LocalizeTextWritesTheLabelOnItsFirstFrame) {
    Load(Table(Sample), "French");
    Engine::GameObject* object = scene.CreateUIObject("title");
    auto* label = object->AddComponent<Engine::Label>();
    label->text = "scene text";
    auto* localize = object->AddComponent<LocalizeText>();
    // The keyword is set after the component is added, so the label can only be written later, on
    // the first tick. Until then it keeps the scene text.
    localize->keyword = "BACK";
    EXPECT_EQ(label->text, "scene text");
    scene.Tick(Engine::Time::kFixedStep);
    EXPECT_EQ(label->text, "RETOUR");
    EXPECT_TRUE(localize->isInitialize);
}

TEST_F(StringsTest, LocalizeTextWithoutKeywordKeepsTheSceneText) {
    Load(Table(Sample));
    Engine::GameObject* object = scene.CreateUIObject("title");
    auto* label = object->AddComponent<Engine::Label>();
    label->text = "scene text";
    object->AddComponent<LocalizeText>();
    // Starts after the component is added, so the warning has to come from the tick.
    LogCapture log;
    scene.Tick(Engine::Time::kFixedStep);
    EXPECT_EQ(label->text, "scene text");
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"Keyword for localization is not initialized"}));
}

// The shipped table: CR LF rows, every column readable, the keys the code asks for present.
TEST_F(StringsTest, ShippedTableHasTheCodeKeysInEveryLanguage) {
    // Replaces the temporary folder with the real assets; the macro is a string literal that joins
    // with the one after it.
    Engine::Assets::SetRoot(TAVORIN_SOURCE_DIR "/assets");
    const std::vector<std::string> languages = {"English", "French", "German"};
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        // Objects for the earlier languages stay in the scene, so the shared instance is dropped
        // before each new one is added.
        Strings::ResetForTests();
        Engine::PlatformLanguage::SetOverride(language);
        LogCapture log;
        scene.CreateObject("localization " + language)->AddComponent<Strings>(languages);
        for (const char* key :
             {"LOADING", "NOT_ENOUGH_GOLD", "NOT_ENOUGH_ENERGY", "COMPLETE_COLLECT", "SPAWN_TWO_CELLS",
              "ANIMAL_CELL_INFOS", "ANIMAL_NAME_DOG", "ANIMAL_INFOS_SHEEP"})
            EXPECT_FALSE(Strings::Get(key).empty()) << key;
        // A failed lookup also returns text that is not empty, so it is this count that shows a
        // missing key.
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.All();
    }
    // German is the last language of the loop, so its table is the one still in use.
    EXPECT_EQ(Strings::Get("LOADING"), "LADEN");
}

}  // namespace
}  // namespace Tavorin
