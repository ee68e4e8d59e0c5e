#include <string>
#include <vector>

#include "RoomFixture.h"
#include "engine/core/Scene.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"
#include "src/room/AnimalFood.h"
#include "src/room/CoinDrop.h"
#include "src/room/FoodButton.h"
#include "src/room/FoodExpand.h"
#include "src/room/RoomContent.h"
#include "src/room/ThinkingFood.h"
#include "engine/ui/Image.h"

namespace Tavorin::Testing {
namespace {

using Managers::DataManager;
using Managers::EnergyManager;
using Managers::StatesManager;

class FeedingTest : public RoomFixture {
protected:
    FoodButton* Meat() const {
        return scene->Find("ui.canvas/room/panel/popup.food/panel/button.meat")->GetComponent<FoodButton>();
    }
    FoodButton* Plant() const {
        return scene->Find("ui.canvas/room/panel/popup.food/panel/button.plant")->GetComponent<FoodButton>();
    }
    // A drop carrying `amount`, made above the first animal.
    CoinDrop* MakeDrop(int amount, bool energy = false) {
        Engine::GameObject* o = scene->Instantiate(
            std::string(energy ? Entities::RoomContent::kEnergyDrop : Entities::RoomContent::kCoinDrop));
        o->transform()->SetPosition(AnimalAt(0)->transform()->position() + Engine::Vector3{0, 2.5f, 0});
        auto* drop = o->GetComponent<CoinDrop>();
        drop->Init(amount);
        return drop;
    }
    // Seconds until the coins change, at most `limit`.
    double SecondsUntilCoinsChange(double limit) {
        const int before = DataManager::Coin();
        const double start = Engine::Time::time;
        while (DataManager::Coin() == before && Engine::Time::time - start < limit) RunFrames(1);
        return Engine::Time::time - start;
    }
    // Drags a food onto the animal through the real input path.
    void DragOnto(FoodButton* food, const Entities::Animal* animal) {
        if (!food->gameObject()->activeInHierarchy()) {
            FoodExpand::instance->Call();
            RunSeconds(0.3);
        }
        const Engine::Vector2 from = Engine::Canvas::ScreenPointOf(food->rectTransform());
        const Engine::Vector3 to = Engine::Camera::main()->WorldToScreenPoint(animal->transform()->position());
        Touch(from, {to.x, to.y}, 0.3f);
    }
    int Hungry() const {
        int n = 0;
        for (const AnimalFood* f : FoodExpand::allAnimalCreated) n += f->isHungry;
        return n;
    }
};

TEST(CoinDropPath, SamplesTheCurveFromStartToEnd) {
    const Engine::Vector3 p1{0, 0, 0}, p2{10, 0, 0}, p3{10, 10, 0};
    const std::vector<Engine::Vector3> path = CoinDrop::GetPath(p1, p2, p3, 10);
    ASSERT_EQ(path.size(), 11u);
    EXPECT_EQ(path.front(), p1);
    EXPECT_EQ(path.back(), p3);
    EXPECT_NEAR(path[5].x, 7.5f, 1e-4);
    EXPECT_NEAR(path[5].y, 2.5f, 1e-4);
    // A segment below 1 counts as one.
    for (int segment : {0, -3}) EXPECT_EQ(CoinDrop::GetPath(p1, p2, p3, segment).size(), 2u) << segment;
}

TEST_F(FeedingTest, ADropIsCreditedThreeAndAHalfToFourSecondsAfterItIsMade) {
    Start("Puppy");
    MakeDrop(50);
    const double seconds = SecondsUntilCoinsChange(6);
    EXPECT_EQ(DataManager::Coin(), 50);
    EXPECT_GE(seconds, 3.5 - 1e-6);
    EXPECT_LE(seconds, 4.0 + 2 * Engine::Time::kFixedStep);
}

TEST_F(FeedingTest, ADropTappedTwiceIsCreditedOnce) {
    Start("Puppy");
    CoinDrop* drop = MakeDrop(50);
    RunSeconds(0.8);
    const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(drop->transform()->position());
    Touch({p.x, p.y}, {p.x, p.y}, 0.05f);
    Touch({p.x, p.y}, {p.x, p.y}, 0.05f);
    EXPECT_LT(SecondsUntilCoinsChange(3), 1.2);
    RunSeconds(4);
    EXPECT_EQ(DataManager::Coin(), 50);
}

TEST_F(FeedingTest, AnEnergyDropGoesAboveTheMaximum) {
    Start("Puppy");
    EnergyManager::SetEnergy(20);
    MakeDrop(1, true);
    RunSeconds(4.5);
    EXPECT_EQ(EnergyManager::Energy(), 21);
}

// A drop on its way to the bar is paid when the room is left.
TEST_F(FeedingTest, ADropInFlightIsCreditedWhenTheRoomIsLeft) {
    Start("Puppy");
    MakeDrop(50);
    RunSeconds(3.2);
    ASSERT_EQ(DataManager::Coin(), 0);
    StatesManager::ChangeState(State::Creator);
    RunFrames(2);
    EXPECT_EQ(DataManager::Coin(), 50);
}

TEST_F(FeedingTest, TheRightFoodPaysThreeCoinDropsAndAnEnergyDropEvenWhenNotHungry) {
    Start("Puppy/Bunny");
    EnergyManager::SetEnergy(10);
    for (AnimalFood* f : FoodExpand::allAnimalCreated)
        ASSERT_EQ(f->foodType, f->animal->name == "Puppy" ? FoodType::Meet : FoodType::Plants);
    DragOnto(Meat(), AnimalAt(0));
    EXPECT_FALSE(Meat()->CheckHaveDone());
    EXPECT_TRUE(Engine::Prefs::HasKey("meat_end"));
    RunSeconds(6);
    EXPECT_EQ(DataManager::Coin(), 150);
    EXPECT_EQ(EnergyManager::Energy(), 11);
    // The wrong food pays one drop; a food cooling down cannot be dragged.
    DragOnto(Plant(), AnimalAt(0));
    DragOnto(Meat(), AnimalAt(1));
    RunSeconds(7);
    EXPECT_EQ(DataManager::Coin(), 200);
}

// Drops that were paid for come even when the panel closes at once.
TEST_F(FeedingTest, APaidFeedsDropsComeAfterThePanelCloses) {
    Start("Puppy");
    DragOnto(Meat(), AnimalAt(0));
    FoodExpand::instance->Call();
    Tap(AnimalAt(0));  // selecting hides the whole panel
    RunSeconds(6);
    EXPECT_EQ(DataManager::Coin(), 150);
}

// Selecting an animal hides the feed panel; the hunger timer keeps running all the same.
TEST_F(FeedingTest, TheHungerTimerRunsWhileThePanelIsHidden) {
    Start("Puppy/Bunny/Piglet/Calf/Lamb");
    RunSeconds(3);
    ASSERT_EQ(Hungry(), 1);
    Tap(AnimalAt(1));
    RunSeconds(61);
    EXPECT_EQ(Hungry(), 2);
    // The fourth hungry animal stops the timer; a feed starts it again.
    RunSeconds(400);
    EXPECT_LE(Hungry(), 4);
    const int hungry = Hungry();
    RunSeconds(120);
    EXPECT_EQ(Hungry(), hungry);
}

TEST_F(FeedingTest, AFedBubbleGoesEvenWhenItsShrinkIsCut) {
    Start("Puppy/Bunny");
    AnimalFood* food = AnimalAt(0)->GetComponent<AnimalFood>();
    food->SetHungry();
    ASSERT_TRUE(food->temp);
    Engine::Ref<Engine::GameObject> bubble = food->temp->gameObject();
    DragOnto(Meat(), AnimalAt(0));
    // Selecting the other animal hides this one mid-shrink.
    Tap(AnimalAt(1));
    RunSeconds(2);
    EXPECT_FALSE(bubble);
}

TEST_F(FeedingTest, SelectingAHungryAnimalHidesItsBubbleUntilThePopupCloses) {
    Start("Puppy");
    AnimalFood* food = AnimalAt(0)->GetComponent<AnimalFood>();
    food->SetHungry();
    Tap(AnimalAt(0));
    EXPECT_FALSE(food->temp->gameObject()->activeSelf());
    Events::OnCloseOutfitPopup();
    EXPECT_TRUE(food->temp->gameObject()->activeSelf());
}

// Halfway through a cool-down stored before a restart, the button reads 50 %.
TEST_F(FeedingTest, ACoolDownContinuesAfterARestart) {
    const Engine::TimePoint end = Engine::Clock::LocalNow() + std::chrono::seconds(150);
    Engine::Prefs::SetString("meat_end", FoodButton::EncodeTicks(end));
    EXPECT_LT(std::stoll(Engine::Prefs::GetString("meat_end")), 0);
    Start("Puppy");
    FoodExpand::instance->Call();
    // Half of the five minutes left, whatever start-up took.
    Engine::Clock::SetLocalNow(end - std::chrono::seconds(150));
    RunFrames(1);
    EXPECT_EQ(Meat()->percent->GetValue(), "50%");
    EXPECT_NEAR(Meat()->image->fillAmount, 0.5f, 0.01f);
}

// A clock set back during a cool-down leaves more than its whole time: the display stays within
// 0 to 100 %.
TEST_F(FeedingTest, TheCoolDownDisplayStaysWithinItsRange) {
    Start("Puppy");
    FoodExpand::instance->Call();
    Meat()->SetCD();
    Engine::Clock::SetLocalNow(Engine::Clock::LocalNow() - std::chrono::seconds(60));
    RunFrames(1);
    EXPECT_EQ(Meat()->percent->GetValue(), "00%");
    EXPECT_FLOAT_EQ(Meat()->image->fillAmount, 1);
}

// Without a special-outfit node the bubble and the effect stand on the animal itself.
TEST_F(FeedingTest, ATemplateWithoutASpecialNodeStillShowsItsBubble) {
    Start("Puppy");
    Entities::Animal* puppy = AnimalAt(0);
    puppy->specialTransform = nullptr;
    AnimalFood* food = puppy->GetComponent<AnimalFood>();
    food->SetHungry();
    ASSERT_TRUE(food->temp);
    EXPECT_EQ(food->temp->gameObject()->parent(), puppy->gameObject());
    DragOnto(Meat(), puppy);
    RunSeconds(2);
    EXPECT_FALSE(food->temp);
    EXPECT_FALSE(food->isHungry);
}

TEST_F(FeedingTest, AStoredCoolDownThatIsNoTimeOfOursIsDropped) {
    // Two days ahead for a five-minute cool-down, and text that is no number.
    Engine::Prefs::SetString("meat_end", FoodButton::EncodeTicks(Engine::Clock::LocalNow() + std::chrono::hours(48)));
    Engine::Prefs::SetString("plant_end", "12abc");
    Start("Puppy");
    EXPECT_FALSE(Engine::Prefs::HasKey("meat_end"));
    EXPECT_FALSE(Engine::Prefs::HasKey("plant_end"));
    EXPECT_TRUE(Meat()->CheckHaveDone());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"meat_end"}));
}

TEST(FoodTicks, EncodeAndDecodeRoundTrip) {
    Engine::TimePoint t;
    ASSERT_TRUE(Engine::Clock::ParseIso("2026-12-29T10:00:00", t));
    const auto back = FoodButton::DecodeTicks(FoodButton::EncodeTicks(t));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, t);
    // 29 December 2026 10:00 UTC as the tick count of a local time.
    EXPECT_EQ(FoodButton::EncodeTicks(t), "-8584030684854775808");
}

}  // namespace
}  // namespace Tavorin::Testing
