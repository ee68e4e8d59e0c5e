/*
 * Checks how two lists, merged animals and viewed decor items, survive between runs as small text
 * files, and how the coin balance is kept in the preferences. DataManager holds its state in
 * statics, so the fixture resets the process around each test and points storage at a temporary
 * folder of its own. Loading tests plant bytes by hand and compare the lists; saving tests fill
 * the lists, compare the bytes and load them back. Both the garden and the decor file matter to
 * loading, because the decor file counts only when the garden file exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "engine/storage/Storage.h"
#include "src/progress/DataManager.h"
#include "src/progress/PrefKeys.h"
#include "support/ProcessState.h"

namespace Tavorin::Managers {
namespace {

using Engine::LogLevel;
using Engine::Testing::LogCapture;
using Engine::Testing::TempFolder;
using List = std::vector<std::string>;

// Has to match the name DataManager opens, since tests plant and read files directly under it.
const std::string GameFile = "game_game_data.txt";
const std::string DecorFile = "decor_data.txt";

class DataManagerTest : public ::testing::Test {
protected:
    // Resetting here as well as in TearDown keeps out state left by tests that do not use this
    // fixture.
    void SetUp() override {
        Testing::ResetProcessState();
        Engine::Storage::SetDataPath(folder.path);
    }
    void TearDown() override { Testing::ResetProcessState(); }

    // As a member it is built before SetUp and destroyed after TearDown, so the folder still
    // exists during the final reset.
    TempFolder folder;
};

TEST_F(DataManagerTest, FirstLaunchStartsEmptyAndWritesNothing) {
    DataManager::Initialize();
    EXPECT_FALSE(DataManager::HasGameData());
    EXPECT_EQ(DataManager::Coin(), 0);
    EXPECT_TRUE(DataManager::mergedAnimals.empty());
    EXPECT_TRUE(DataManager::viewedDecorItems.empty());
    // Starting the game must not create files: a garden file, even an empty one, is what marks a
    // returning player's data.
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(DataManagerTest, GardenFileAloneCreatesAnEmptyDecorFile) {
    folder.Write(GameFile, "Cat/*");
    DataManager::Initialize();
    EXPECT_EQ(DataManager::mergedAnimals, (List{"Cat", "*"}));
    EXPECT_TRUE(DataManager::viewedDecorItems.empty());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{DecorFile, GameFile}));
    EXPECT_EQ(folder.Read(DecorFile), "");
}

// "Read only" here means read solely when the garden file is there, not write-protected. With the
// decor file alone the marks are ignored; the same file counts once the garden file has been
// added.
TEST_F(DataManagerTest, DecorMarksAreReadOnlyWithTheGardenFile) {
    folder.Write(DecorFile, "1/0");
    DataManager::Initialize();
    EXPECT_TRUE(DataManager::viewedDecorItems.empty());

    folder.Write(GameFile, "*");
    DataManager::Initialize();
    EXPECT_EQ(DataManager::viewedDecorItems, (List{"1", "0"}));
}

struct LoadCase {
    std::string bytes;
    List entries;
};

class DataManagerLoadTest : public DataManagerTest, public ::testing::WithParamInterface<LoadCase> {};

// The number of pieces is one more than the number of separators: "A//B/" has three and gives four
// pieces, two of them empty. Empty bytes are the exception and give no pieces at all.
TEST_P(DataManagerLoadTest, SplitsAtEverySeparatorKeepingEmptyPieces) {
    folder.Write(GameFile, GetParam().bytes);
    folder.Write(DecorFile, GetParam().bytes);
    DataManager::Initialize();
    EXPECT_EQ(DataManager::mergedAnimals, GetParam().entries);
    EXPECT_EQ(DataManager::viewedDecorItems, GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Files, DataManagerLoadTest,
                         ::testing::Values(LoadCase{"", {}},  // an empty file is an empty list
                                           LoadCase{"A/*", {"A", "*"}},
                                           LoadCase{"Cat merged", {"Cat merged"}},
                                           LoadCase{"A//B/", {"A", "", "B", ""}}, LoadCase{"/", {"", ""}},
                                           LoadCase{"Bär merged/*", {"Bär merged", "*"}}));

// An empty file does not clear what is already loaded. The empty load case above still ends with
// an empty list because nothing was in memory beforehand.
TEST_F(DataManagerTest, EmptyFileKeepsTheListInMemory) {
    folder.Write(GameFile, "");
    DataManager::mergedAnimals = {"Dog"};
    DataManager::LoadData();
    EXPECT_EQ(DataManager::mergedAnimals, (List{"Dog"}));
}

struct SaveCase {
    List entries;
    std::string bytes;
};

class DataManagerSaveTest : public DataManagerTest, public ::testing::WithParamInterface<SaveCase> {};

// Exact bytes: entries joined by "/", no byte-order mark, no line end; and they load back.
TEST_P(DataManagerSaveTest, WritesExactBytesThatLoadBack) {
    // Both lists get the same entries, so one parameter checks both save paths.
    DataManager::mergedAnimals = GetParam().entries;
    DataManager::viewedDecorItems = GetParam().entries;
    DataManager::SaveData();
    DataManager::SaveViewedDecorItems();
    EXPECT_EQ(folder.Read(GameFile), GetParam().bytes);
    EXPECT_EQ(folder.Read(DecorFile), GetParam().bytes);

    // Clears the lists in memory; otherwise the comparison below could pass without the files
    // being read.
    DataManager::ResetForTests();
    DataManager::Initialize();
    EXPECT_EQ(DataManager::mergedAnimals, GetParam().entries);
    EXPECT_EQ(DataManager::viewedDecorItems, GetParam().entries);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{DecorFile, GameFile}));  // no temporary left
}

INSTANTIATE_TEST_SUITE_P(Files, DataManagerSaveTest,
                         ::testing::Values(SaveCase{{}, ""}, SaveCase{{"A", "*"}, "A/*"},
                                           SaveCase{{"Cat", "*", "Dog merged"}, "Cat/*/Dog merged"},
                                           SaveCase{{"Bär", "", "*"}, "B\xC3\xA4r//*"}));

TEST_F(DataManagerTest, SavingReplacesTheOldContent) {
    // The old content is longer than the new, so leftover bytes at the end would show up.
    folder.Write(GameFile, "Cat/Dog/Pig/Cow");
    DataManager::mergedAnimals = {"*"};
    DataManager::SaveData();
    EXPECT_EQ(folder.Read(GameFile), "*");
}

struct Utf8Case {
    std::string bytes;
    List entries;
};

class DataManagerUtf8Test : public DataManagerTest, public ::testing::WithParamInterface<Utf8Case> {};

// Each invalid sequence becomes U+FFFD (one per maximal invalid part) with a warning; no crash.
TEST_P(DataManagerUtf8Test, InvalidBytesAreReplacedWithAWarning) {
    folder.Write(GameFile, GetParam().bytes);
    // Capture starts before loading so that the warning is caught.
    LogCapture log;
    DataManager::Initialize();
    EXPECT_EQ(DataManager::mergedAnimals, GetParam().entries);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {GameFile, "UTF-8"})) << log.All();
}

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

// E2 82 begins a valid three-byte sequence, so the pair gives one replacement. C0 and AF can never
// start or continue a valid one here and give one each; likewise the surrogate gives three and the
// value above U+10FFFF four. The literal is split after \x80 because the D of "Dog" is a hex digit
// and would be taken into the escape.
INSTANTIATE_TEST_SUITE_P(Files, DataManagerUtf8Test,
                         ::testing::Values(Utf8Case{"Ca\xFFt/*",
                                                    {"Ca" + R + "t", "*"}},   // a byte that never appears
                                           Utf8Case{"\xE2\x82/*", {R, "*"}},  // a cut-off sequence
                                           Utf8Case{"\xC0\xAF", {R + R}},     // an overlong form
                                           Utf8Case{"\xED\xA0\x80", {R + R + R}},          // a surrogate
                                           Utf8Case{"\xF4\x90\x80\x80", {R + R + R + R}},  // above U+10FFFF
                                           Utf8Case{"\x80"
                                                    "Dog\xF0\x9F\x90\xB6",
                                                    {R + "Dog\xF0\x9F\x90\xB6"}}));  // valid parts kept

TEST_F(DataManagerTest, ValidUtf8LoadsWithoutWarning) {
    folder.Write(GameFile, "\xF0\x9F\x90\xB6/Bär");
    LogCapture log;
    DataManager::Initialize();
    EXPECT_EQ(DataManager::mergedAnimals, (List{"\xF0\x9F\x90\xB6", "Bär"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << log.All();
}

TEST_F(DataManagerTest, UnreadableFileLeavesTheListAsItWas) {
    // A directory under the file's name passes an existence check but fails on reading, which
    // gives a read error without changing permissions.
    std::filesystem::create_directory(folder / GameFile);  // exists, cannot be read as a file
    DataManager::mergedAnimals = {"Dog"};
    LogCapture log;
    DataManager::LoadData();
    EXPECT_EQ(DataManager::mergedAnimals, (List{"Dog"}));
    EXPECT_FALSE(log.lines.empty());  // the failed read is reported
}

TEST_F(DataManagerTest, EverySetRaisesTheNewBalanceAndStoresIt) {
    std::vector<int> raised;
    (void)DataManager::OnCoinChange.Add([&](int coin) { raised.push_back(coin); });
    DataManager::SetCoin(200);
    DataManager::SetCoin(200);
    DataManager::SetCoin(-50);  // no range check
    // Setting an unchanged value still raises the event, so listeners must cope with repeats.
    EXPECT_EQ(raised, (std::vector<int>{200, 200, -50}));
    EXPECT_EQ(Engine::Prefs::GetInt(PrefKeys::CoinValue), -50);
    EXPECT_EQ(DataManager::Coin(), -50);
}

TEST_F(DataManagerTest, CoinReadsTheStoreAfterAnOutsideChange) {
    DataManager::SetCoin(100);
    // Writes past SetCoin, so a balance cached inside DataManager would still say 100. Coin has to
    // ask the store, and a deleted key reads as 0.
    Engine::Prefs::SetInt("coin_value", 250);
    EXPECT_EQ(DataManager::Coin(), 250);
    Engine::Prefs::DeleteKey("coin_value");
    EXPECT_EQ(DataManager::Coin(), 0);
}

}  // namespace
}  // namespace Tavorin::Managers
