// The outfit popup over a selected animal, played through taps: buying the normal outfit, the
// special one for a video, wearing and taking off, each animal with its own file.
#include <string>

#include "RoomFixture.h"
#include "engine/services/ServicesConfig.h"
#include "engine/services/ServicesDriver.h"
#include "src/progress/DataManager.h"
#include "src/room/OutfitData.h"
#include "src/room/PopupOutfit.h"

namespace Tavorin::Testing {
namespace {

using Managers::DataManager;

constexpr const char* kPanel = "ui.canvas/room/popup.outfit/panel/";

class OutfitTest : public RoomFixture {
protected:
    // The feeding tutorial that follows a first closing is not what these tests are about.
    OutfitTest() { Engine::Prefs::SetInt("show_tutorial_feed", 1); }
    void Select(size_t slot) {
        Tap(AnimalAt(slot));
        RunSeconds(0.7);  // the panel slides in
    }
    void ClickPanel(const std::string& path) { Click(kPanel + path); }
    bool Shown(const std::string& path) const { return Active((kPanel + path).c_str()); }
    bool Wears(size_t slot, const char* node) const {
        Engine::GameObject* o = AnimalAt(slot)->gameObject()->Find(std::string("body/picture/") + node);
        return o && o->activeInHierarchy();
    }
    std::string File(int slot) const {
        std::string text;
        Engine::Storage::ReadFile(folder / ("animal_" + std::to_string(slot) + ".txt"), text);
        return text;
    }
};

struct PriceCase {
    int coins;
    bool bought;
};
class OutfitPriceTest : public OutfitTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(OutfitPriceTest, TheNormalOutfitCostsExactly500AndIsWornAtOnce) {
    const PriceCase c = GetParam();
    Start("Puppy/Bunny");
    DataManager::SetCoin(c.coins);
    Select(0);
    ClickPanel("outfit.normal/button.unlock");
    EXPECT_EQ(DataManager::Coin(), c.bought ? 0 : c.coins);
    EXPECT_EQ(Wears(0, "glasses"), c.bought);
    EXPECT_EQ(Wears(0, "bow"), c.bought);
    EXPECT_EQ(Shown("outfit.normal/equipped"), c.bought);
    EXPECT_EQ(Shown("outfit.normal/button.unequip"), c.bought);
    EXPECT_EQ(Shown("outfit.normal/button.unlock"), !c.bought);
    EXPECT_EQ(Shown("not.enough"), !c.bought);
    // Written once new (with a line end), then replaced as it is worn.
    EXPECT_EQ(File(0), c.bought ? "{\"isNormalUnlocked\":true,\"isSpecialUnlocked\":false,"
                                  "\"isNormalEquipped\":true,\"isSpecialEquipped\":true}"
                                : "");
    RunSeconds(2);
    EXPECT_FALSE(Shown("not.enough"));
    EXPECT_FALSE(Shown("outfit.normal/coin.decrease"));
}
INSTANTIATE_TEST_SUITE_P(Coins, OutfitPriceTest, ::testing::Values(PriceCase{500, true}, PriceCase{499, false}));

TEST_F(OutfitTest, TakenOffTheOutfitStaysOwnedAndReopeningOffersToWearIt) {
    Start("Puppy/Bunny");
    DataManager::SetCoin(500);
    Select(0);
    ClickPanel("outfit.normal/button.unlock");
    ClickPanel("outfit.normal/button.unequip");
    EXPECT_FALSE(Wears(0, "glasses"));
    EXPECT_EQ(Data::OutfitData::Load(0), (Data::OutfitData{true, false, false, true}));
    ClickPanel("button.close");
    EXPECT_FALSE(Wears(0, "glasses"));
    RunSeconds(0.6);  // the camera comes back

    Select(0);
    EXPECT_TRUE(Shown("outfit.normal/button.equip"));
    EXPECT_FALSE(Shown("outfit.normal/button.unlock"));
    EXPECT_FALSE(Shown("outfit.normal/equipped"));
    ClickPanel("outfit.normal/button.equip");
    EXPECT_TRUE(Wears(0, "bow"));
    EXPECT_EQ(DataManager::Coin(), 0);
}

TEST_F(OutfitTest, EachAnimalShowsTheOutfitsOfItsOwnFile) {
    folder.Write("animal_1.txt", "{\"isNormalUnlocked\":true,\"isSpecialUnlocked\":true,"
                                 "\"isNormalEquipped\":false,\"isSpecialEquipped\":true}");
    Start("Puppy/Bunny");
    EXPECT_TRUE(Wears(1, "head/special"));
    EXPECT_FALSE(Wears(1, "glasses"));
    Select(0);
    EXPECT_TRUE(Shown("outfit.normal/button.unlock"));
    EXPECT_TRUE(Shown("outfit.special/button.unlock"));
    ClickPanel("button.close");
    RunSeconds(0.6);

    Select(1);
    EXPECT_TRUE(Shown("outfit.normal/button.equip"));
    EXPECT_TRUE(Shown("outfit.special/button.unequip"));
    EXPECT_TRUE(Shown("outfit.special/equipped"));
    EXPECT_FALSE(Shown("outfit.special/button.unlock"));
}

// A popup raised for an animal that is not selected cannot unlock its outfit: nothing is charged.
TEST_F(OutfitTest, CoinsGoOnlyTogetherWithAnUnlock) {
    Start("Puppy/Bunny");
    DataManager::SetCoin(1000);
    Events::OnAnimalSelected(AnimalAt(0));
    RunSeconds(0.7);
    ClickPanel("outfit.normal/button.unlock");
    EXPECT_EQ(DataManager::Coin(), 1000);
    EXPECT_FALSE(AnimalAt(0)->outfitData.isNormalUnlocked);
}

// The crown for a video: watched to its end it is the animal's, even when its selection ended
// while the video played.
class OutfitVideoTest : public OutfitTest, public ::testing::WithParamInterface<bool> {
protected:
    // An ad account with a rewarded unit: the local network fills it half a second after it is up.
    OutfitVideoTest() {
        Engine::ServicesConfig config;
        config.rewardedAdUnit = "test-rewarded";
        config.interstitialAdUnit = "test-interstitial";
        Engine::ServicesConfig::SetCurrent(config);
    }
};

TEST_P(OutfitVideoTest, AWatchedVideoGivesTheCrownToThePopupsAnimal) {
    const bool selectionEnds = GetParam();
    Start("Puppy/Bunny");
    scene->CreateObject("services")->AddComponent<Engine::ServicesDriver>();
    RunSeconds(1.5);  // the ad service comes up and a video loads
    ASSERT_TRUE(Managers::ShowAdManager::IsRewardedVideoReady());
    Select(1);
    ClickPanel("outfit.special/button.unlock");
    if (selectionEnds) Events::OnCloseOutfitPopup();
    RunSeconds(6);  // watched to its end
    EXPECT_TRUE(Wears(1, "head/special"));
    EXPECT_EQ(Data::OutfitData::Load(1), (Data::OutfitData{false, true, true, true}));
    EXPECT_FALSE(AnimalAt(0)->outfitData.isSpecialUnlocked);
    EXPECT_EQ(Shown("outfit.special/button.unequip"), !selectionEnds);
    EXPECT_EQ(Shown("outfit.special/equipped"), !selectionEnds);
    int collected = 0;
    for (const std::string& line : AnalyticsLines())
        collected += line.find("rewarded_video_collect") != std::string::npos &&
                     line.find("unlock_special_outfit") != std::string::npos && line.find("Bunny") != std::string::npos;
    EXPECT_EQ(collected, 1);
}
INSTANTIATE_TEST_SUITE_P(Selection, OutfitVideoTest, ::testing::Bool());

}  // namespace
}  // namespace Tavorin::Testing
