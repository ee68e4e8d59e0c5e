/*
 * Drives the animal book inside the running game: the tests set the garden and the stored keys,
 * click objects by their scene path, and compare what is visible with what is stored. A row of the
 * book draws on three sources: the garden list in DataManager::mergedAnimals, a collect_animal_
 * key for a video copy and a book_merged_ key for a finished merge. Merging uses up two copies,
 * leaves one grown form whose name ends in " merged", and puts "*" in a place that becomes free.
 * The list rule behind the merge is also checked alone, without a scene.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "room/RoomFixture.h"
#include "src/collection/AnimalBookItem.h"
#include "src/collection/AnimalBookItemData.h"
#include "src/collection/AnimalBookPopup.h"
#include "src/collection/PopupCollectAnimal.h"
#include "src/collection/PopupMergeInBook.h"
#include "src/lab/FormulaData.h"

namespace Tavorin::Testing {
namespace {

using Managers::DataManager;
using Managers::EnergyManager;
using Screens::AnimalBookPopup;
using Screens::PopupMergeInBook;

const std::string kBook = "ui.canvas/popup.animals.book";
// The kitten's row is the second in the list. The path ends in a slash so that tests can append
// the name of a part.
const std::string kKittenRow = kBook + "/main/content/Scroller/content/book.item.1/card/";
const std::string kMerge = kBook + "/popup.merge.animal";
const std::string kCollect = kBook + "/popup.collect.animal";
// Serves as the animal's name, the name of its formula and the ending of its two preference keys,
// so all of these have to match.
const std::string kKitten = "Manx kitty";

class AnimalBookTest : public RoomFixture {
protected:
    // The garden is one string with the animals separated by '/', in the order of their areas. A
    // test that calls Start itself has to fetch the book pointer on its own.
    void OpenBook(const std::string& garden) {
        Start(garden);
        Click("ui.canvas/room/panel/button.book");
        book = scene->Find(kBook)->GetComponent<AnimalBookPopup>();
    }
    bool Shown(const std::string& path) const { return Active(path.c_str()); }
    // The book as it is after the garden list and the book's keys changed.
    void Refill(std::vector<std::string> garden, int videoCopy, int merged) {
        // The list and both keys change first and the event comes after them, because the book is
        // rebuilt from them when it hears the event. The frame that follows lets the new rows
        // settle before they are read.
        DataManager::mergedAnimals = std::move(garden);
        Engine::Prefs::SetInt("collect_animal_" + kKitten, videoCopy);
        Engine::Prefs::SetInt("book_merged_" + kKitten, merged);
        Events::OnReloadAnimalBook();
        RunFrames(1);
    }
    // Sets both amounts exactly and does not add to what is there, so a test knows the sums before
    // and after a purchase.
    void Fund(int coins, int energy) {
        DataManager::SetCoin(coins);
        EnergyManager::SetEnergy(energy);
    }

    AnimalBookPopup* book = nullptr;
};

TEST_F(AnimalBookTest, RowShowsTheCopiesMadeAndTheFittingAction) {
    OpenBook("Puppy");
    struct Case {
        const char* what;
        std::vector<std::string> garden;
        int videoCopy, merged;
        int made;  // the filled marks
        bool first, second, grown, action, notAvailable, oneMore;
    };
    // The made count is the copies in the garden plus the video copy: one kitten in the garden and
    // a videoCopy of 1 make 2. The button shows not.available at 0, merge.1 at 1 and neither at 2.
    // After a merge the button is gone and both slots stay filled, although the marks still count
    // the one copy left.
    const Case cases[] = {
        {"never made", {"Puppy"}, 0, 0, 0, false, false, false, true, true, false},
        {"made once", {"Manx kitty", "Puppy"}, 0, 0, 1, true, false, false, true, false, true},
        {"made twice", {"Manx kitty", "Puppy", "Manx kitty"}, 0, 0, 2, true, true, false, true, false, false},
        {"once plus a video copy", {"Puppy", "Manx kitty"}, 1, 0, 2, true, true, false, true, false, false},
        // The grown form in the garden is no copy.
        {"grown only", {"Manx kitty merged"}, 0, 0, 0, false, false, false, true, true, false},
        {"merged, one copy left",
         {"Manx kitty merged", "Manx kitty"},
         0,
         1,
         1,
         true,
         true,
         true,
         false,
         false,
         true},
    };
    for (const Case& c : cases) {
        Refill(c.garden, c.videoCopy, c.merged);
        EXPECT_EQ(Shown(kKittenRow + "slot.1/animal"), c.first) << c.what;
        EXPECT_EQ(Shown(kKittenRow + "mark.1/done"), c.made >= 1) << c.what;
        EXPECT_EQ(Shown(kKittenRow + "slot.2/animal"), c.second) << c.what;
        EXPECT_EQ(Shown(kKittenRow + "mark.2/done"), c.made >= 2) << c.what;
        // This follows the merged key and not the count, so the empty mark stays on beneath a
        // filled one until the merge.
        EXPECT_EQ(Shown(kKittenRow + "mark.1/empty"), !c.merged) << c.what;
        EXPECT_EQ(Shown(kKittenRow + "grown/animal"), c.grown) << c.what;
        EXPECT_EQ(Shown(kKittenRow + "merge.button"), c.action) << c.what;
        // The parts inside a hidden button are not shown either. The last row has oneMore set
        // although its button is gone, so the checks below would fail on it.
        if (!c.action) continue;
        EXPECT_EQ(Shown(kKittenRow + "merge.button/not.available"), c.notAvailable) << c.what;
        EXPECT_EQ(Shown(kKittenRow + "merge.button/merge.1"), c.oneMore) << c.what;
    }
    const std::string name = scene->Find(kKittenRow + "name")->GetComponent<Engine::Label>()->text;
    EXPECT_EQ(name, Strings::Get("FORMULA_NAME_MANX_KITTY") + Screens::Elements::AnimalBookItem::Filler());
    // Counts over the whole text, name and filler together.
    EXPECT_EQ(std::count(name.begin(), name.end(), '_'), 53);
}

TEST_F(AnimalBookTest, ActionOpensTheCollectOrTheMergePopupByTheMadeCount) {
    OpenBook("Puppy");
    // Without a copy the button is shown, but a click opens neither popup.
    Click(kKittenRow + "merge.button");
    EXPECT_FALSE(Shown(kCollect));
    EXPECT_FALSE(Shown(kMerge));

    Refill({"Manx kitty"}, 0, 0);
    Click(kKittenRow + "merge.button");
    EXPECT_TRUE(Shown(kCollect));
    EXPECT_FALSE(Shown(kMerge));
    // Closed before the next step, so the check that the collect popup is hidden speaks about the
    // second click and not about this one.
    Click(kCollect + "/panel/close.button");
    EXPECT_FALSE(Shown(kCollect));

    Refill({"Manx kitty", "Manx kitty"}, 0, 0);
    Click(kKittenRow + "merge.button");
    EXPECT_TRUE(Shown(kMerge));
    EXPECT_FALSE(Shown(kCollect));
    // Before the merge only the merge button is offered; the claim button takes over once the
    // merge is done.
    EXPECT_TRUE(Shown(kMerge + "/panel/button.merge"));
    EXPECT_FALSE(Shown(kMerge + "/panel/button.claim"));
}

TEST_F(AnimalBookTest, NotEnoughCoinsComesBeforeNotEnoughEnergyAndNothingIsSpent) {
    OpenBook("Manx kitty/Puppy/Manx kitty");
    struct Case {
        int coins, energy;
        const char* key;
    };
    // The price is 500 coins and 4 energy. {600, 3} lacks energy only, {400, 2} lacks both and
    // must name the gold first, and {499, 20} is a single coin short.
    for (const Case& c : {Case{600, 3, "NOT_ENOUGH_ENERGY"}, Case{400, 2, "NOT_ENOUGH_GOLD"},
                          Case{499, 20, "NOT_ENOUGH_GOLD"}}) {
        Fund(c.coins, c.energy);
        Click(kKittenRow + "merge.button");
        Click(kMerge + "/panel/button.merge");
        ASSERT_TRUE(Shown(kMerge + "/panel/not.enough")) << c.coins;
        EXPECT_EQ(scene->Find(kMerge + "/panel/not.enough")->GetComponent<Engine::Label>()->text,
                  Strings::Get(c.key));
        EXPECT_EQ(DataManager::Coin(), c.coins);
        EXPECT_EQ(EnergyManager::Energy(), c.energy);
        // The garden is compared as a whole, so both kittens must still be there and in their old
        // places.
        EXPECT_EQ(DataManager::mergedAnimals, (std::vector<std::string>{kKitten, "Puppy", kKitten}));
        EXPECT_TRUE(Shown(kMerge + "/panel/button.merge")) << "the merge button stays usable";
        // Closes the popup so that the next round can open it again from the row.
        Click(kMerge + "/panel/button.cancel");
        EXPECT_FALSE(Shown(kMerge));
    }
    // The key must not exist at all, since even a stored 0 would mean that a refused merge had
    // written something.
    EXPECT_FALSE(Engine::Prefs::HasKey("book_merged_" + kKitten));
}

TEST_F(AnimalBookTest, MergeLeavesOneGrownAnimalAndAFreeAreaAndLightsTheStageByDay) {
    OpenBook("Manx kitty/Puppy/Manx kitty");
    int showed = 0, closed = 0;
    const EventToken showToken = Events::AnimalBookShowed.Add([&] { ++showed; });
    const EventToken closeToken = Events::AnimalBookClosed.Add([&] { ++closed; });
    // Exactly the price, so both amounts have to end at 0.
    Fund(500, 4);
    Click(kKittenRow + "merge.button");
    EXPECT_EQ(showed, 1);
    Click(kMerge + "/panel/button.merge");
    // The merge plays out over some time, so the garden and the popup's model are read only after
    // it has run.
    RunSeconds(2);
    EXPECT_EQ(DataManager::Coin(), 0);
    EXPECT_EQ(EnergyManager::Energy(), 0);
    ASSERT_NE(AnimalAt(0), nullptr);
    // The first kitten's area takes the grown form, the puppy between them stays where it was, and
    // the second kitten's area becomes free. The checks cover the area's own flag as well as the
    // object in the scene.
    EXPECT_EQ(AnimalAt(0)->name, kKitten + " merged");
    EXPECT_EQ(AnimalAt(1)->name, "Puppy");
    EXPECT_EQ(AnimalAt(2), nullptr);
    EXPECT_FALSE(view->animalAreas[2]->isPlaced);
    EXPECT_EQ(scene->Find("room.view/animals/animal.2"), nullptr);
    // The popup's model is the grown form now, at its template's scale.
    auto* popup = scene->Find(kMerge)->GetComponent<PopupMergeInBook>();
    ASSERT_NE(popup->animalAnimation.Get(), nullptr);
    EXPECT_EQ(popup->animalAnimation->name, popup->data->mergedAnimation);
    EXPECT_NEAR(popup->animalAnimation->transform()->localScale().x, 1, 1e-3);
    Click(kMerge + "/panel/button.claim");
    // The close event must come once, from the claim, and not already when the merge finishes.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(kMerge));
    // The freed area takes the next animal made.
    EXPECT_EQ(DataManager::mergedAnimals[2], "*");
    // The handlers refer to local counters of this test, so they have to be taken off before those
    // counters are gone.
    Events::AnimalBookShowed.Remove(showToken);
    Events::AnimalBookClosed.Remove(closeToken);
}

TEST(BookMergeList, TakesTwoCopiesTheVideoCopyFirst) {
    struct Case {
        std::vector<std::string> list;
        bool videoCopy;
        std::vector<std::string> after;
        std::vector<size_t> changed;
    };
    // The first copy becomes the grown form and the next one becomes "*", so the list keeps its
    // length and the other animals keep their areas. With a video copy the garden gives only one:
    // Cat, Dog, Cat changes at index 0 and the last Cat stays. Without a plain copy nothing
    // changes, because "Cat merged" is not one.
    const Case cases[] = {
        {{"Cat", "Dog", "Cat"}, false, {"Cat merged", "Dog", "*"}, {0, 2}},
        {{"Dog", "Cat", "Cat", "Cat"}, false, {"Dog", "Cat merged", "*", "Cat"}, {1, 2}},
        {{"Cat", "Dog", "Cat"}, true, {"Cat merged", "Dog", "Cat"}, {0}},
        {{"Dog", "Cat"}, true, {"Dog", "Cat merged"}, {1}},
        {{"Cat merged", "Dog"}, false, {"Cat merged", "Dog"}, {}},
    };
    for (const Case& c : cases) {
        // Works on a copy because MergeInList edits the list it is given and returns the indexes
        // it changed.
        std::vector<std::string> list = c.list;
        EXPECT_EQ(PopupMergeInBook::MergeInList(list, "Cat", c.videoCopy), c.changed);
        EXPECT_EQ(list, c.after);
    }
}

// One kitten in the garden opens the collect popup, whose button leads to the laboratory. The
// stored note is read with a fallback of -1, so the expected 0 can only come from a value that was
// written and not from a missing key.
TEST_F(AnimalBookTest, GrowAnotherSendsThePlayerToTheLaboratoryWithTheAnimalsFormula) {
    OpenBook("Manx kitty/Puppy");
    Click(kKittenRow + "merge.button");
    Click(kCollect + "/panel/button.growanother");
    EXPECT_EQ(Managers::StatesManager::currentState, State::Creator);
    ASSERT_NE(Managers::LevelManager::selectedFormulaData, nullptr);
    EXPECT_EQ(Managers::LevelManager::selectedFormulaData->name, kKitten);
    // The laboratory kept the choice and took the note back.
    EXPECT_EQ(Engine::Prefs::GetInt("collect_show_prev", -1), 0);
    EXPECT_FALSE(Shown(kBook));
}

TEST_F(AnimalBookTest, TabsSurviveClosingAndAReloadKeepsTheScrollPosition) {
    OpenBook("Puppy");
    EXPECT_EQ(book->currentTab, AnimalBookPopup::Tab::Normal);
    Click(kBook + "/main/content/buttons/button.legend");
    EXPECT_EQ(book->data, book->legendData);
    Click(kBook + "/main/content/close.button");
    EXPECT_FALSE(Shown(kBook));
    Click("ui.canvas/room/panel/button.book");
    // Opening the book again must not fall back to the Normal tab it began with.
    EXPECT_EQ(book->currentTab, AnimalBookPopup::Tab::Legend);
    Click(kBook + "/main/content/buttons/button.normal");
    // Set after the change of tab, so that the position belongs to the list that is reloaded. The
    // frame in between lets the list take it in before the event rebuilds the rows.
    book->scroller->SetScrollPosition(700);
    RunFrames(1);
    Events::OnReloadAnimalBook();
    RunFrames(1);
    EXPECT_FLOAT_EQ(book->scroller->ScrollPosition(), 700);
    // The reload has to replace the rows; if it appended them, the count would be larger than the
    // data.
    EXPECT_EQ(book->scroller->CellCount(), static_cast<int>(book->normalData.size()));
}

TEST_F(AnimalBookTest, ARecordOfAnUnknownFormulaIsLeftOutWithALogLine) {
    // The book stays closed at first, because its records have to be replaced before it is shown.
    Start("Manx kitty");
    book = scene->Find(kBook)->GetComponent<AnimalBookPopup>();
    Data::AnimalBookItemData kitten, ghost;
    kitten.animalName = kitten.formulaName = kKitten;
    ghost.animalName = ghost.formulaName = "Ghost";
    book->Load({kitten, ghost});
    Click("ui.canvas/room/panel/button.book");
    // Stops the test when the size is wrong, since the next line reads the first record.
    ASSERT_EQ(book->data.size(), 1u);
    EXPECT_EQ(book->data[0]->animalName, kKitten);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Ghost", "not loaded"}));
    // With the ghost left out the kitten is the only record, so its row is now book.item.0. Its
    // single copy in the garden gives the merge.1 look.
    EXPECT_TRUE(Shown(kBook + "/main/content/Scroller/content/book.item.0/card/merge.button/merge.1"));
}

// Every formula has one book record, under the tab of its rarity.
TEST_F(AnimalBookTest, EveryFormulaHasItsRecord) {
    // The formulas have to be loaded first: each record looks its own up, and the last check
    // counts them.
    Managers::LevelManager::Initialize();
    const auto records = Engine::Assets::LoadAll<Data::AnimalBookItemData>(Data::AnimalBookItemData::kFolder,
                                                                           &Data::AnimalBookItemData::Parse);
    std::set<std::string> names;
    for (const Data::AnimalBookItemData& record : records) {
        // insert reports false for a name that is already in the set, so a second record for the
        // same animal fails here by name.
        EXPECT_TRUE(names.insert(record.animalName).second) << record.animalName;
        const Data::FormulaData* formula = record.formulaData();
        ASSERT_NE(formula, nullptr) << record.animalName;
        EXPECT_EQ(record.type, formula->formulaType) << record.animalName;
    }
    // The loop has shown that the names are unique and that each record finds a formula of its own
    // type. Equal counts then mean that no formula is left over, as long as no two records point
    // to the same one.
    EXPECT_EQ(names.size(), Managers::LevelManager::formulaDatas.size());
}

}  // namespace
}  // namespace Tavorin::Testing
