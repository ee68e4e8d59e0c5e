#include <string>
#include <vector>

#include "RoomFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "src/core/Button.h"
#include "src/progress/DataManager.h"
#include "src/room/DecorItem.h"
#include "src/room/DecorShop.h"
#include "src/room/NotifyBuy.h"

namespace Tavorin::Testing {
namespace {

using Managers::DataManager;

constexpr const char* kShop = "ui.canvas/room/popup.shop";
constexpr const char* kBuy = "ui.canvas/room/popup.shop/notify.buy/button.buy";

class DecorShopTest : public RoomFixture {
protected:
    void Open() { Click("ui.canvas/room/panel/button.decor"); }
    void Close() { Click("ui.canvas/room/popup.shop/Close Button"); }
    static std::string Cell(int row, int column) {
        return std::string(kShop) + "/panel/list/content/row." + std::to_string(row) + "/cell." +
               std::to_string(column);
    }
    std::string PriceAt(int row, int column) const {
        return scene->Find(Cell(row, column) + "/item/price/text")->GetComponent<Text>()->GetValue();
    }
    Entities::DecorItem* Item(const std::string& name) const {
        for (Entities::DecorItem* item : view->decorItems)
            if (item->gameObject()->name == name) return item;
        return nullptr;
    }
    DecorShop* Shop() const { return scene->Find(kShop)->GetComponent<DecorShop>(); }
    // The flower pot's preview, by the stored time of day; it goes with the panel.
    void ExpectPreviewTint(const char* time, Engine::Color tint) {
        Engine::Prefs::SetString("DayNightValue", time);
        Start("Puppy", 4);
        Open();
        Click(Cell(1, 0) + "/item");
        Engine::GameObject* preview = scene->Find("room.view/decor/FlowerPot.preview");
        ASSERT_NE(preview, nullptr);
        RunSeconds(0.2);
        const Engine::Color c = preview->GetComponentInChildren<Engine::SpriteRenderer>()->color;
        EXPECT_FLOAT_EQ(c.r, tint.r);
        EXPECT_FLOAT_EQ(c.g, tint.g);
        EXPECT_FLOAT_EQ(c.b, tint.b);
        // On its way from its own alpha to 0.8.
        EXPECT_GT(c.a, tint.a + 0.01f);
        EXPECT_LT(c.a, DecorShop::kPulseAlpha);
        Click("ui.canvas/room/popup.shop/notify.buy/button.cancel");
        EXPECT_EQ(scene->Find("room.view/decor/FlowerPot.preview"), nullptr);
    }
    void UnlockAllBut(size_t keep) {
        for (size_t i = keep; i < view->decorItems.size(); ++i) view->decorItems[i]->Unlock();
    }
};

// Six items and the bonus: three rows, the last with one cell shown and two hidden.
TEST_F(DecorShopTest, SevenEntriesFillThreeRowsOfThree) {
    Start("Puppy", 4);
    UnlockAllBut(6);
    Open();
    EXPECT_EQ(Shop()->NumberOfCells(), 3);
    EXPECT_TRUE(Active((Cell(0, 0) + "/bonus").c_str()));
    EXPECT_TRUE(Active(Cell(2, 0).c_str()));
    EXPECT_FALSE(Active(Cell(2, 1).c_str()));
    EXPECT_FALSE(Active(Cell(2, 2).c_str()));
}

// Locked by level: the level that opens it instead of the price, a dark picture, no touch, no badge.
TEST_F(DecorShopTest, AnItemAboveThePlayersLevelIsShownLocked) {
    Start("Puppy", 2);
    Open();
    // Entry 4 is the mushroom, sold from level 3.
    const std::string mushroom = Cell(1, 1);
    EXPECT_TRUE(Active((mushroom + "/item/lock").c_str()));
    EXPECT_FALSE(Active((mushroom + "/item/price").c_str()));
    EXPECT_FALSE(Active((mushroom + "/new").c_str()));
    EXPECT_EQ(scene->Find(mushroom + "/item/lock")->GetComponent<Text>()->GetValue(), "LEVEL 3");
    EXPECT_FALSE(scene->Find(mushroom + "/item")->GetComponent<Button>()->interactable);
    // A tap answers with the level it waits for, and opens nothing.
    const Engine::Vector2 p = Engine::Canvas::ScreenPointOf(scene->Find(mushroom + "/item")->rectTransform());
    Engine::RawInput::PushPointer({1, Engine::PointerPhase::Down, p});
    RunFrames(1);
    Engine::RawInput::PushPointer({1, Engine::PointerPhase::Up, p});
    RunFrames(4);
    EXPECT_GT(scene->Find(mushroom + "/item/lock")->transform()->localScale().x, 1);
    RunSeconds(0.5);
    EXPECT_FALSE(Active("ui.canvas/room/popup.shop/notify.buy"));
    EXPECT_TRUE(Active((Cell(1, 0) + "/new").c_str()));
}

TEST_F(DecorShopTest, AnItemWithoutAPictureRecordShowsNoPicture) {
    Start("Puppy", 4);
    std::erase_if(Shop()->allData, [](const DecorShop::DecorItemData& d) {
        return d.type == Entities::DecorType::FlowerPot;
    });
    Open();
    EXPECT_FALSE(scene->Find(Cell(1, 0) + "/item/image")->GetComponent<Engine::Image>()->enabled());
    EXPECT_TRUE(scene->Find(Cell(1, 1) + "/item/image")->GetComponent<Engine::Image>()->enabled());
    EXPECT_EQ(PriceAt(1, 0), "200");
}

TEST_F(DecorShopTest, AFreeItemCostsNothing) {
    Start("Puppy", 2);
    Open();
    EXPECT_EQ(PriceAt(0, 1), "FREE");
    Click(Cell(0, 1) + "/item");
    EXPECT_TRUE(scene->Find(kBuy)->GetComponent<Button>()->interactable);
    Click(kBuy);
    EXPECT_EQ(DataManager::Coin(), 0);
    EXPECT_TRUE(Item("Leaf")->IsUnlocked());
    RunSeconds(1);
    // The grass bush moves up into its place.
    EXPECT_EQ(PriceAt(0, 1), "150");
}

// The buy button was usable when the panel opened; the balance fell since. Nothing goes negative.
TEST_F(DecorShopTest, ABuyChecksTheBalanceAtTheMomentOfTheBuy) {
    Start("Puppy", 4);
    DataManager::SetCoin(600);
    Open();
    Click(Cell(1, 0) + "/item");  // the flower pot, 200
    ASSERT_TRUE(scene->Find(kBuy)->GetComponent<Button>()->interactable);
    // Spent behind the panel's back, without a change notice.
    Engine::Prefs::SetInt("coin_value", 100);
    Click(kBuy);
    EXPECT_EQ(DataManager::Coin(), 100);
    EXPECT_FALSE(Item("FlowerPot")->IsUnlocked());
    EXPECT_FALSE(scene->Find(kBuy)->GetComponent<Button>()->interactable);
    // Another tap on the grey button flashes the price instead.
    Click(kBuy);
    Text* price = scene->Find("ui.canvas/room/popup.shop/notify.buy/price/text")->GetComponent<Text>();
    EXPECT_TRUE(price->GetTween(Screens::Elements::NotifyBuy::kNotEnoughTween).IsPlaying());
    EXPECT_EQ(DataManager::Coin(), 100);
    // A balance that rises again while the panel is open makes the buy usable again.
    DataManager::SetCoin(300);
    EXPECT_TRUE(scene->Find(kBuy)->GetComponent<Button>()->interactable);
    Click(kBuy);
    EXPECT_EQ(DataManager::Coin(), 100);
    EXPECT_TRUE(Item("FlowerPot")->IsUnlocked());
}

// With two items open for sale the bonus grants those two; later levels' items stay for sale, and
// with nothing open the bonus goes.
TEST_F(DecorShopTest, TheBonusGrantsOnlyItemsOpenForSale) {
    Start("Puppy", 2);
    Managers::ApplicationManager::isSandbox = true;
    Item("Leaf")->Unlock();
    Open();
    Click(Cell(0, 0) + "/bonus");
    EXPECT_TRUE(Item("GrassBush")->IsUnlocked());
    EXPECT_TRUE(Item("FlowerPot")->IsUnlocked());
    int unlocked = 0;
    for (Entities::DecorItem* item : view->decorItems) unlocked += item->IsUnlocked();
    EXPECT_EQ(unlocked, 3);
    RunSeconds(1.5);
    EXPECT_FALSE(Active((Cell(0, 0) + "/bonus").c_str()));
    EXPECT_TRUE(Active((Cell(0, 0) + "/item/lock").c_str()));
}

TEST_F(DecorShopTest, TheBonusGrantsAtMostThree) {
    Start("Puppy", 4);
    Managers::ApplicationManager::isSandbox = true;
    Open();
    Click(Cell(0, 0) + "/bonus");
    int unlocked = 0;
    for (Entities::DecorItem* item : view->decorItems) {
        unlocked += item->IsUnlocked();
        if (item->IsUnlocked()) EXPECT_LE(item->amountToUnlock, 4) << item->gameObject()->name;
    }
    EXPECT_EQ(unlocked, 3);
    // The grid comes back once they have grown, the bonus still first.
    RunSeconds(2);
    EXPECT_TRUE(Active((Cell(0, 0) + "/bonus").c_str()));
}

// Unlocked by the room's own offer: gone from the grid the next time it opens, and a buy of an
// item unlocked meanwhile takes nothing.
TEST_F(DecorShopTest, TheShopNeverSellsWhatIsOwned) {
    Start("Puppy", 4);
    DataManager::SetCoin(1000);
    Open();
    Click("ui.canvas/room/popup.shop/panel/button.offers");
    Click("ui.canvas/room/popup.decor/panel/offer.one/button.one.item");
    EXPECT_TRUE(Item("Leaf")->IsUnlocked());
    EXPECT_FALSE(Active(kShop));
    RunSeconds(1);
    Open();
    EXPECT_EQ(PriceAt(0, 1), "150");

    Click(Cell(0, 1) + "/item");  // the grass bush
    Item("GrassBush")->Unlock();
    Click(kBuy);
    EXPECT_EQ(DataManager::Coin(), 500);
    EXPECT_FALSE(Active("ui.canvas/room/popup.shop/notify.buy"));
    EXPECT_EQ(PriceAt(0, 1), "200");
}

// The viewed marks: one per item, padded for an older, shorter list, kept when the shop closes.
TEST_F(DecorShopTest, AViewedItemLosesItsBadgeForGood) {
    folder.Write("decor_data.txt", "1/0");
    Start("Puppy", 4);
    Open();
    const std::string chair = Cell(2, 0);  // entry 6, item 5
    ASSERT_TRUE(Active((chair + "/new").c_str()));
    Click(chair + "/item");
    Click("ui.canvas/room/popup.shop/notify.buy/button.cancel");
    EXPECT_FALSE(Active((chair + "/new").c_str()));
    Close();
    EXPECT_EQ(folder.Read("decor_data.txt"), "1/0/0/0/0/1/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");
    Open();
    EXPECT_FALSE(Active((chair + "/new").c_str()));
    EXPECT_TRUE(Active((Cell(1, 2) + "/new").c_str()));
}

TEST_F(DecorShopTest, ThePreviewIsTintedByDay) {
    ExpectPreviewTint("Day", DecorShop::kDayTint);
}

TEST_F(DecorShopTest, ThePreviewIsTintedByNight) {
    ExpectPreviewTint("Night", DecorShop::kNightTint);
}

// At level 1 enabling the badge shows nothing; a decor event still checks it.
TEST_F(DecorShopTest, TheShopBadgeFollowsWhatIsForSale) {
    Start("Puppy", 1);
    Item("Leaf")->amountToUnlock = 1;
    Engine::GameObject* room = scene->Find("ui.canvas/room/panel");
    room->SetActive(false);
    room->SetActive(true);
    EXPECT_FALSE(Active("ui.canvas/room/panel/button.decor/notifi"));
    Events::OnDecorItem(nullptr);
    EXPECT_TRUE(Active("ui.canvas/room/panel/button.decor/notifi"));
    Item("Leaf")->Unlock();
    Events::OnDecorItem(Item("Leaf"));
    EXPECT_FALSE(Active("ui.canvas/room/panel/button.decor/notifi"));
}

}  // namespace
}  // namespace Tavorin::Testing
