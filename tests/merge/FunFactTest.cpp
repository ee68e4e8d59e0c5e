/*
 * Checks how the cell facts are cut out of a string table entry, stepped through by a saved index
 * and found in each language. The first two tests replace the table through UseFacts, which has to
 * run before a fact is read; the last one keeps the fixture's own asset root.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/PlatformServices.h"
#include "src/core/Strings.h"
#include "src/merge/FunFactData.h"
#include "src/merge/InfomationsManager.h"
#include "support/GameFixture.h"

namespace Tavorin::Testing {
namespace {

using Managers::InfomationsManager;

class CellFunFactTest : public GameFixture {
protected:
    // The manager keeps its facts in static state, which would otherwise carry over into the next
    // test.
    ~CellFunFactTest() override { InfomationsManager::ResetForTests(); }

    // A strings table of our own, with the cell facts given.
    void UseFacts(const std::string& facts) {
        assets.Write("Strings.tsv", "id\tEnglish\r\nANIMAL_CELL_INFOS\t" + facts + "\r\n");
        Engine::Assets::SetRoot(assets.path);
        Strings::ResetForTests();
    }

    Engine::Testing::TempFolder assets;
};

TEST_F(CellFunFactTest, TheGeneralFactsCycleInOrder) {
    // The empty pieces left by the doubled and the trailing separators are dropped, so this text
    // holds three facts and index 3 wraps round to One.
    UseFacts("One//Two////Three//");
    InfomationsManager::Initialize();  // no data asset here: logged, the text still serves
    const char* expected[] = {"One", "Two", "Three", "One"};
    for (const char* fact : expected) {
        EXPECT_EQ(InfomationsManager::GetCurrentFunFact(), fact);
        InfomationsManager::SetCurrentFunFactIndex(InfomationsManager::CurrentFunFactIndex() + 1);
    }
    // The saved index is not wrapped itself: four steps from 0 leave 4.
    EXPECT_EQ(Engine::Prefs::GetInt("current_ff"), 4);
}

TEST_F(CellFunFactTest, ATextWithoutFactsGivesNothing) {
    UseFacts("////");
    EXPECT_EQ(Data::FunFactData{}.GetFunFact(3), "");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"holds no fact"}));
}

TEST_F(CellFunFactTest, EveryLanguageHasAtLeastEightCellFacts) {
    for (const char* language : {"English", "French", "German"}) {
        Engine::PlatformLanguage::SetOverride(language);
        Strings::ResetForTests();
        scene->CreateObject(language)->AddComponent<Strings>(
            std::vector<std::string>{"English", "French", "German"});
        EXPECT_GE(Data::FunFactData::SplitFacts(Strings::Get(Data::FunFactData::kTextKey)).size(), 8u)
            << language;
    }
    InfomationsManager::Initialize();
    EXPECT_GE(InfomationsManager::funFactData.funfactTexts.size(), 8u) << "the data asset loads";
}

}  // namespace
}  // namespace Tavorin::Testing
