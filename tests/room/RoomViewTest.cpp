/*
 * Checks the garden behind the room screen: which animal stands in which area, where the camera
 * goes, how selecting an animal begins and ends, how decor items are revealed, and how outfits are
 * stored and shown. A garden is a string of names separated by slashes, and an entry's position
 * decides its area, its id and its index in AnimalAt. Tests start from such a string, then act by
 * touch, by raising game events or by changing state. Leaving and entering the room matters
 * throughout, because entry rebuilds the view from the list and tidies up whatever was cut short.
 */
#include <string>
#include <vector>

#include "RoomFixture.h"
#include "engine/core/Time.h"
#include "src/progress/DataManager.h"
#include "engine/anim/ParticleSystem.h"
#include "src/room/DecorItem.h"
#include "src/room/DragonAnimEvents.h"
#include "src/room/OutfitData.h"
#include "src/room/PopupOutfit.h"

namespace Tavorin::Testing {
namespace {

using Entities::Animal;
using Managers::DataManager;
using Managers::StatesManager;

class RoomViewTest : public RoomFixture {
protected:
    // The names standing in the areas, "" for an empty one.
    std::vector<std::string> Placed() const {
        // The vector keeps one entry for each created slot, empty ones included, so comparing it
        // also catches a list that has grown.
        std::vector<std::string> names;
        for (size_t i = 0; i < view->createdAnimals.size(); ++i)
            names.push_back(AnimalAt(i) ? AnimalAt(i)->name : "");
        return names;
    }
    // Two frames are run after the entry so that checks see the room once it has settled.
    void Reenter() {
        StatesManager::ChangeState(State::Creator);
        StatesManager::ChangeState(State::Room);
        RunFrames(2);
    }
    // Goes by what is active in the scene, not by IsUnlocked: an item can be unlocked without
    // being shown.
    std::vector<Entities::DecorItem*> Shown() const {
        std::vector<Entities::DecorItem*> shown;
        for (Entities::DecorItem* item : view->decorItems)
            if (item->gameObject()->activeSelf()) shown.push_back(item);
        return shown;
    }
};

// `placed` has one name for each entry of the garden string, with "" where no animal should stand.
struct PlacementCase {
    const char* garden;
    std::vector<std::string> placed;
    int cameraSlot;  // -1: the default room position
};

// Names a failing case by its garden string instead of a dump of the struct's bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << '"' << c.garden << '"';
}

class PlacementTest : public RoomViewTest, public ::testing::WithParamInterface<PlacementCase> {};

// Slot i stands in area i whatever the other entries hold; the camera goes to the last entry.
TEST_P(PlacementTest, EachSlotStandsInItsOwnArea) {
    const PlacementCase& c = GetParam();
    Start(c.garden);
    EXPECT_EQ(Placed(), c.placed);
    for (size_t i = 0; i < c.placed.size(); ++i) {
        EXPECT_EQ(view->animalAreas[i]->isPlaced, !c.placed[i].empty()) << i;
        if (Animal* a = AnimalAt(i)) {
            EXPECT_EQ(a->id, static_cast<int>(i));
            EXPECT_EQ(a->transform()->position(), view->animalAreas[i]->transform()->position());
        }
    }
    // If the last entry is empty the camera stays at the default position, even when animals stand
    // in earlier slots.
    const float x = c.cameraSlot < 0 ? camera->housePosition.x : AnimalAt(c.cameraSlot)->transform()->position().x;
    EXPECT_FLOAT_EQ(CameraPosition().x, x);
    // Coming back changes nothing: no entries pile up for the empty slots.
    Reenter();
    EXPECT_EQ(Placed(), c.placed);
}

// An asterisk marks an empty slot. The trailing slash in the last garden makes a third, empty
// entry, so the camera goes to the default position although two animals are placed.
INSTANTIATE_TEST_SUITE_P(
    Gardens, PlacementTest,
    ::testing::Values(PlacementCase{"Puppy/*/Bunny", {"Puppy", "", "Bunny"}, 2},
                      // An unknown name keeps its place empty; the next entry is still slot 1.
                      PlacementCase{"Nonexistent/Puppy", {"", "Puppy"}, 1},
                      PlacementCase{"*/*", {"", ""}, -1},
                      PlacementCase{"Bunny merged/Piglet/", {"Bunny merged", "Piglet", ""}, -1}));

TEST_F(RoomViewTest, MoreAnimalsThanAreasShowOnlyThoseThatFit) {
    std::string garden;
    // The slash goes before every name but the first, so there is no empty entry at the end.
    // Fourteen has to stay above the number of areas in the scene, or nothing is left over to
    // test.
    for (int i = 0; i < 14; ++i) garden += (i ? "/" : "") + std::string("Puppy");
    Start(garden);
    ASSERT_EQ(view->createdAnimals.size(), view->animalAreas.size());
    for (size_t i = 0; i < view->animalAreas.size(); ++i) EXPECT_NE(AnimalAt(i), nullptr) << i;
}

TEST_F(RoomViewTest, ANewAnimalFromTheCompletionScreenIsPlacedAndSelected) {
    Start("Puppy/*/Bunny");
    StatesManager::ChangeState(State::Creator);
    // Fills the empty slot while the room is not on screen. Arriving from Finish is what makes the
    // next entry select the newcomer.
    DataManager::mergedAnimals[1] = "Piglet";
    StatesManager::ChangeState(State::Finish);
    StatesManager::ChangeState(State::Room);
    // No frame has run since the change of state, so the animal must be placed and selected within
    // the entry itself.
    Animal* piglet = AnimalAt(1);
    ASSERT_NE(piglet, nullptr);
    EXPECT_EQ(piglet->name, "Piglet");
    EXPECT_TRUE(piglet->isSelected);
    EXPECT_TRUE(Active("ui.canvas/room/popup.outfit"));
    EXPECT_FALSE(AnimalAt(0)->gameObject()->activeSelf());
    RunSeconds(0.6);
    // In front of the new animal, looking at it.
    EXPECT_NEAR(CameraPosition().x, piglet->transform()->position().x, 1e-3);
}

TEST_F(RoomViewTest, ATapSelectsButALongPressOrASwipeDoesNot) {
    Start("Puppy/Bunny");
    Animal* puppy = AnimalAt(0);
    const Engine::Vector2 p = ScreenPointOf(puppy);
    // The finger does not move here, so only the 0.6 s hold can rule out a tap. The next touch is
    // short but moves 200 pixels.
    Touch(p, p, 0.6f);
    EXPECT_FALSE(puppy->isSelected);
    Touch(p, p + Engine::Vector2{200, 0}, 0.2f);
    EXPECT_FALSE(puppy->isSelected);
    // Tap works out the screen point afresh, which matters because the swipe may have moved the
    // camera. It also shows that the animal can be selected at all.
    Tap(puppy);
    EXPECT_TRUE(puppy->isSelected);
}

TEST_F(RoomViewTest, SelectingFliesToTheAnimalAndHidesTheOthersUntilThePopupCloses) {
    Start("Puppy/Bunny/Piglet");
    Animal* bunny = AnimalAt(1);
    const Engine::Vector3 before = CameraPosition();
    Tap(bunny);
    EXPECT_TRUE(bunny->gameObject()->activeSelf());
    EXPECT_FALSE(AnimalAt(0)->gameObject()->activeSelf());
    EXPECT_FALSE(AnimalAt(2)->gameObject()->activeSelf());
    EXPECT_FALSE(Active("ui.canvas/room/panel"));
    RunSeconds(0.6);
    // The camera stops kSelectedDistance short of the animal along its own line of sight, so the
    // animal ends up in the middle of the view.
    const Engine::Vector3 target =
        bunny->transform()->position() - camera->transform()->forward() * Entities::MainCamera::kSelectedDistance;
    EXPECT_LT((CameraPosition() - target).Length(), 1e-3f);

    scene->Find("ui.canvas/room/popup.outfit")->GetComponent<Screens::PopupOutfit>()->Close();
    RunSeconds(0.6);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(AnimalAt(i)->gameObject()->activeSelf()) << i;
    EXPECT_TRUE(Active("ui.canvas/room/panel"));
    // Closing restores the camera's old depth but not its old x: it stays level with the animal
    // just visited.
    EXPECT_NEAR(CameraPosition().x, bunny->transform()->position().x, 1e-3);
    EXPECT_NEAR(CameraPosition().z, before.z, 1e-3);
    EXPECT_FALSE(bunny->isSelected);
    EXPECT_FALSE(camera->isAnimalSelected);
}

// Leaving the room while an animal is selected ends the selection first, so the room comes back
// with its buttons and its camera drag.
TEST_F(RoomViewTest, LeavingTheRoomEndsTheSelection) {
    Start("Puppy/Bunny");
    Tap(AnimalAt(0));
    ASSERT_TRUE(AnimalAt(0)->isSelected);
    // The popup is still open here, so the change of state alone has to end the selection.
    // Otherwise the panel, the other animals and the camera drag would still be off on return.
    StatesManager::ChangeState(State::MiniGame);
    StatesManager::ChangeState(State::Room);
    RunFrames(2);
    EXPECT_FALSE(AnimalAt(0)->isSelected);
    EXPECT_TRUE(Active("ui.canvas/room/panel/button.grow"));
    EXPECT_TRUE(Active("ui.canvas/room/panel/button.decor"));
    EXPECT_FALSE(Active("ui.canvas/room/popup.outfit"));
    EXPECT_TRUE(AnimalAt(1)->gameObject()->activeSelf());
    EXPECT_TRUE(camera->dragCamera->enabled());
    EXPECT_FALSE(camera->isAnimalSelected);
}

TEST_F(RoomViewTest, ThreeItemsRevealWhatIsLockedOneByOne) {
    // Leaves exactly items 0 and 1 locked, one fewer than the offer gives.
    Start("Puppy");
    // All but two unlocked.
    for (size_t i = 2; i < view->decorItems.size(); ++i) view->decorItems[i]->Unlock();
    Events::OnDecorThreeItems();
    // Unlock only marks an item: the ones unlocked by hand above are not active, so just the two
    // revealed items are listed. Both already count as unlocked here, before their animations have
    // run.
    EXPECT_EQ(Shown(), (std::vector<Entities::DecorItem*>{view->decorItems[0], view->decorItems[1]}));
    EXPECT_FALSE(view->HasDecorItem());
    // Long enough for both reveals in turn, so the second item has reached full size.
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(view->decorItems[1]->GetScale(), 1);
    // Nothing left: nothing happens.
    Events::OnDecorThreeItems();
    Events::OnDecorOneItem();
    EXPECT_EQ(Shown().size(), 2u);
}

// A reveal cut short by leaving the room leaves its item at scale 0 until the room is entered.
TEST_F(RoomViewTest, EnteringTheRoomFinishesACutReveal) {
    Start("Puppy");
    Events::OnDecorOneItem();
    Entities::DecorItem* item = view->decorItems[0];
    // Three frames start the reveal without letting it finish, so the change of state cuts it
    // midway.
    RunFrames(3);
    StatesManager::ChangeState(State::Creator);
    EXPECT_LT(item->GetScale(), 1);
    StatesManager::ChangeState(State::Room);
    RunFrames(2);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(item->GetScale(), 1);
    // The unlock is saved under the item's name, so the cut animation does not cost the player the
    // item.
    EXPECT_EQ(Engine::Prefs::GetInt("Room1_" + item->gameObject()->name), 1);
}

TEST_F(RoomViewTest, OutfitFilesKeepTheirFormat) {
    Start("Puppy");
    Animal* puppy = AnimalAt(0);
    // With no file the defaults apply: nothing is unlocked, but both outfits count as equipped, so
    // one is worn as soon as it is unlocked.
    EXPECT_EQ(puppy->outfitData, Data::OutfitData{});
    puppy->SaveOutfitData();
    EXPECT_EQ(folder.Read("animal_0.txt"),
              "{\"isNormalUnlocked\":false,\"isSpecialUnlocked\":false,\"isNormalEquipped\":true,"
              "\"isSpecialEquipped\":true}\n");
    puppy->SetNormalEquip(false);
    // Replacing an existing file writes no line end, unlike the first save above. Load has to
    // accept this form too.
    EXPECT_EQ(folder.Read("animal_0.txt"),
              "{\"isNormalUnlocked\":false,\"isSpecialUnlocked\":false,\"isNormalEquipped\":false,"
              "\"isSpecialEquipped\":true}");
    EXPECT_FALSE(Data::OutfitData::Load(0).isNormalEquipped);

    // A cut-off object, a list instead of an object, and a number where a bool belongs: each gives
    // the full defaults, with no field kept from the damaged text.
    for (const char* damaged : {"{\"isNormalUnlocked\":", "[1,2]", "{\"isNormalUnlocked\":3}"}) {
        folder.Write("animal_0.txt", damaged);
        EXPECT_EQ(Data::OutfitData::Load(0), Data::OutfitData{}) << damaged;
    }
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"animal_0.txt", "damaged"}));
}

TEST_F(RoomViewTest, AnUnlockedOutfitShowsOnEntry) {
    folder.Write("animal_0.txt", "{\"isNormalUnlocked\":true,\"isSpecialUnlocked\":false,\"isNormalEquipped\":true,"
                                 "\"isSpecialEquipped\":true}");
    Start("Puppy");
    Animal* puppy = AnimalAt(0);
    EXPECT_TRUE(puppy->glassTransform->gameObject()->activeSelf());
    EXPECT_TRUE(puppy->bowTransform->gameObject()->activeSelf());
    // The file says the special outfit is equipped but not unlocked. Both flags are needed before
    // an outfit shows.
    EXPECT_FALSE(puppy->specialTransform->gameObject()->activeSelf());
}

// A dragon in the garden breathes fire now and then: its breath's events start and stop the
// fire; other animals have none.
TEST_F(RoomViewTest, ADragonsBreathStartsAndStopsItsFire) {
    Start("Baby Dragon/Puppy");
    ASSERT_NE(AnimalAt(0), nullptr);
    auto* events = AnimalAt(0)->GetComponent<Entities::DragonAnimEvents>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(AnimalAt(1)->GetComponent<Entities::DragonAnimEvents>(), nullptr);
    Engine::ParticleSystem* fire = events->fire;
    ASSERT_NE(fire, nullptr);
    bool burned = false;
    // Waits up to 360 frames and stops at the first one with fire, so the test does not depend on
    // when the breath comes.
    for (int f = 0; f < 6 * 60 && !burned; ++f) {
        RunFrames(1);
        burned = fire->IsPlaying();
    }
    EXPECT_TRUE(burned);
    RunSeconds(1.5);
    EXPECT_FALSE(fire->IsPlaying());
}

}  // namespace
}  // namespace Tavorin::Testing
