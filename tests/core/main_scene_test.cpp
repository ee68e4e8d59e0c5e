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

    static constexpr const char* kScreens[] = {"ui.canvas/creator", "ui.canvas/merge", "ui.canvas/finish",
                                               "ui.canvas/room", "ui.canvas/minigame"};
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
    EXPECT_TRUE(Active("ui.canvas/creator"));
}

TEST_F(MainSceneTest, AReturningPlayerStartsInTheRoom) {
    Engine::Prefs::SetInt("current_level", 3);
    Build();
    RunUntilAState();
    EXPECT_EQ(CurrentStateName(), "Room");
}

TEST_F(MainSceneTest, EachPlaceholderShowsInItsStateOnly) {
    Build();
    RunUntilAState();
    const State states[] = {State::Creator, State::Merge, State::Finish, State::Room, State::MiniGame};
    for (State state : {State::Room, State::MiniGame, State::Merge, State::Finish, State::Creator}) {
        StatesManager::ChangeState(state);
        for (size_t i = 0; i < std::size(states); ++i)
            EXPECT_EQ(Active(kScreens[i]), states[i] == state) << kScreens[i] << " in " << CurrentStateName();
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
