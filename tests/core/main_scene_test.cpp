#include <gtest/gtest.h>

#include <string>

#include "app/MainScene.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "src/core/ApplicationManager.h"
#include "src/core/StatesManager.h"
#include "support/GameFixture.h"

namespace Tavorin::App {
namespace {

using Managers::StatesManager;

class MainSceneTest : public Testing::GameFixture {
protected:
    void Build(Options options = {}) {
        options.offline = true;
        BuildMainScene(*scene, options);
    }
    // Frames until the first state is entered (at most ten seconds).
    void RunUntilAState() {
        for (int frame = 0; frame < 600 && StatesManager::currentState == State::None; ++frame) RunFrames(1);
    }
    bool Active(const char* path) const {
        Engine::GameObject* o = scene->Find(path);
        return o && o->activeSelf();
    }

    // The screen of each state, in the order of `State`.
    static constexpr const char* kScreens[] = {"ui.canvas/bottle.select", "ui.canvas/merge", "ui.canvas/complete",
                                               "ui.canvas/room", "ui.canvas/board.game"};
};

TEST_F(MainSceneTest, StartsUpBehindTheLoadingScreen) {
    Build();
    ASSERT_NE(Engine::Camera::main(), nullptr);
    EXPECT_EQ(Engine::Camera::main()->gameObject()->name, "main.camera");
    ASSERT_NE(Managers::ApplicationManager::instance, nullptr);
    EXPECT_TRUE(Managers::ApplicationManager::instance->isInitialize);
    EXPECT_TRUE(Active("ui.loading"));
    EXPECT_EQ(CurrentStateName(), "None");
    for (const char* path : kScreens) EXPECT_FALSE(Active(path)) << path;
}

TEST_F(MainSceneTest, ANewPlayerStartsInTheLaboratory) {
    Build();
    RunUntilAState();
    EXPECT_EQ(CurrentStateName(), "Creator");
    EXPECT_TRUE(Active("ui.canvas/bottle.select"));
}

TEST_F(MainSceneTest, AReturningPlayerStartsInTheRoom) {
    Engine::Prefs::SetInt("current_level", 3);
    Build();
    RunUntilAState();
    EXPECT_EQ(CurrentStateName(), "Room");
}

// Each state shows its screen; the placeholders of states whose screens are not built yet show only
// in their own state. (The real screens hide themselves through their own buttons, which a direct
// state change skips.)
TEST_F(MainSceneTest, EachStateShowsItsScreen) {
    Build();
    RunUntilAState();
    for (State state : {State::Room, State::MiniGame, State::Creator, State::Merge, State::Finish, State::Room}) {
        StatesManager::ChangeState(state);
        EXPECT_TRUE(Active(kScreens[static_cast<int>(state) - 1])) << CurrentStateName();
        EXPECT_EQ(Active("ui.canvas/room"), state == State::Room) << CurrentStateName();
        EXPECT_EQ(Active("ui.canvas/board.game"), state == State::MiniGame) << CurrentStateName();
    }
}

TEST_F(MainSceneTest, SandboxSwitchFollowsTheCommandLine) {
    Options options;
    options.sandbox = true;
    Build(options);
    EXPECT_TRUE(Managers::ApplicationManager::isSandbox);
}

}  // namespace
}  // namespace Tavorin::App
