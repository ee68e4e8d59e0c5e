/*
 * Checks how the main camera is placed and projected as the game changes state, and as the player
 * drags and zooms in the garden. The tests call Start first, then act through a state change, a
 * click or raw input. State changes are checked at once, with no frame run between, while gestures
 * need frames to run before the camera is read.
 */
#include "RoomFixture.h"
#include "engine/input/TouchComponents.h"
#include "src/merge/CellComplete.h"
#include "src/merge/MergeScreen.h"
#include "src/progress/Currency.h"

namespace Tavorin::Testing {
namespace {

using Managers::StatesManager;

class CameraTest : public RoomFixture {
protected:
    Engine::Camera* view() const { return Engine::Camera::main(); }
};

// The room camera is the only one to place the camera, in every state.
TEST_F(CameraTest, EveryStateHasItsPose) {
    Start("Puppy");
    EXPECT_FALSE(view()->orthographic);
    EXPECT_FLOAT_EQ(view()->fieldOfView, Entities::MainCamera::kDefaultPinch);
    StatesManager::ChangeState(State::Creator);
    EXPECT_TRUE(view()->orthographic);
    EXPECT_FLOAT_EQ(view()->orthographicSize, Entities::MainCamera::kCreatorSize);
    StatesManager::ChangeState(State::Merge);
    EXPECT_TRUE(view()->orthographic);
    EXPECT_FLOAT_EQ(view()->orthographicSize, Screens::MergeScreen::kCameraSize);
    EXPECT_EQ(CameraPosition(), Screens::MergeScreen::kCameraPosition);
    EXPECT_EQ(camera->transform()->eulerAngles(), Engine::Vector3{});
    EXPECT_FALSE(camera->dragCamera->enabled());
    StatesManager::ChangeState(State::Room);
    EXPECT_FALSE(view()->orthographic);
    // Merge left the rotation at zero, so this proves the room puts its own back; the length of
    // the difference allows for float rounding.
    EXPECT_LT((camera->transform()->eulerAngles() - camera->houseRotation).Length(), 1e-3f);
    EXPECT_TRUE(camera->dragCamera->enabled());
    // The board places the camera itself; the garden's gestures stop meanwhile.
    StatesManager::ChangeState(State::MiniGame);
    EXPECT_FALSE(camera->dragCamera->enabled());
    EXPECT_FALSE(camera->pinch->enabled());
}

TEST_F(CameraTest, TheCellCompleteScreenMovesTheCameraToTheMergeStage) {
    Start("Puppy");
    auto* screen = scene->CreateUIObject("cell.complete")->AddComponent<Screens::CellComplete>();
    screen->OnNextButtonClick();
    EXPECT_TRUE(view()->orthographic);
    EXPECT_EQ(CameraPosition(), Screens::MergeScreen::kCameraPosition);
}

TEST_F(CameraTest, AFingerDragsTheCameraAcrossTheGarden) {
    Start("Puppy");
    const float x = CameraPosition().x;
    // The finger moves 200 to the left (375 to 175), so the camera must move right and x must
    // grow.
    Touch({375, 600}, {175, 600}, 0.3f);
    RunSeconds(1);
    EXPECT_GT(CameraPosition().x, x + 0.5f);
    EXPECT_LE(CameraPosition().x, camera->constrainX->max + 1e-4f);
}

TEST_F(CameraTest, ZoomingOutFarPullsTheCameraBack) {
    Start("Puppy");
    // One wheel step per frame, 120 in all, drives the zoom into its limit, where the field of
    // view must stop exactly at kMaxPinch.
    for (int i = 0; i < 120; ++i) {
        Engine::RawInput::PushWheel(-1);
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(view()->fieldOfView, Entities::MainCamera::kMaxPinch);
    EXPECT_NEAR(CameraPosition().z, -14.0f, 1e-3);
}

TEST_F(CameraTest, ScreensFindTheBarsTargetsWhenTheyNeedThem) {
    Start("Puppy");
    // The targets are components, so their owning objects are compared with the icons found by
    // path.
    EXPECT_EQ(Screens::Currency::CoinTarget()->gameObject(), scene->Find("ui.canvas/currency/coin/icon"));
    EXPECT_EQ(Screens::Currency::EnergyTarget()->gameObject(), scene->Find("ui.canvas/currency/energy/icon"));
}

}  // namespace
}  // namespace Tavorin::Testing
