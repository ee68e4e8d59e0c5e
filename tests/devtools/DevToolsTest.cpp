// The development tools through the event system: the four-finger opening (only in a development
// run, and with multi-touch off), the coin cheat, and the two checks.
#include <climits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/devtools/DevToolsScene.h"
#include "src/devtools/DevelopmentScreen.h"
#include "src/devtools/Test.h"
#include "src/devtools/TestAd.h"
#include "support/BuilderContext.h"
#include "support/GameFixture.h"

namespace Tavorin {
namespace {

using Engine::PointerPhase;

// Builds the tools into a bare scene and drives them with raw input plus the update event, so each
// test goes through the same path as a player's touch or key.
class DevToolsTest : public Testing::GameFixture {
protected:
    void Build(bool dev) {
        SceneContext context = Testing::BuilderContext(*scene);
        // Must be set before the build, which reads the context to decide whether the tools
        // respond and whether the cheat object exists.
        context.isDev = dev;
        BuildDevToolsScene(context);
        for (Screens::Screen* screen : context.app.screens) screen->Subscribe();
        Engine::Input::multiTouchEnabled = false;  // as start-up leaves it
        RunFrames(1);
    }
    // One frame of play: input, then the per-frame event start-up raises.
    void Frame() {
        RunFrames(1);
        Events::OnApplicationUpdated();
    }
    // All pointers are pushed before the one frame runs, so they count as down together. Ids start
    // at 1 and x at 100, so four fingers sit at 100, 200, 300 and 400.
    void Fingers(int count, PointerPhase phase) {
        for (int i = 1; i <= count; ++i) Engine::RawInput::PushPointer({i, phase, {100.0f * i, 600}});
        Frame();
    }
    // The key is down for one whole frame, update event included, and up for the next, so repeated
    // calls are separate presses.
    void Key(const char* name) {
        Engine::RawInput::PushKey({name, true});
        Frame();
        Engine::RawInput::PushKey({name, false});
        Frame();
    }
    // Looks the screen up by path even while it is closed, so it needs Build to have run first.
    bool ScreenOpen() { return scene->Find("ui.top/development")->activeSelf(); }
};

TEST_F(DevToolsTest, FourFingersOrTheHKeyOpenTheScreenOnlyInADevelopmentRun) {
    for (bool dev : {false, true}) {
        scene = std::make_unique<Engine::Scene>();
        scene->render = false;
        // Drops the listeners of the pass before, whose screens went away with the old scene.
        Events::ResetForTests();
        Build(dev);
        Fingers(3, PointerPhase::Down);
        EXPECT_FALSE(ScreenOpen()) << dev;
        // The three fingers are lifted first, so the next step really is four and not three plus
        // four.
        Fingers(3, PointerPhase::Up);
        Fingers(4, PointerPhase::Down);
        EXPECT_EQ(ScreenOpen(), dev);
        Fingers(4, PointerPhase::Up);
        // Closed by hand, so that only the key can account for the screen being open in the next
        // check.
        scene->Find("ui.top/development")->SetActive(false);
        Key("H");
        EXPECT_EQ(ScreenOpen(), dev);
        // Entering the mini-game puts it away.
        Events::OnMiniGameState();
        EXPECT_FALSE(ScreenOpen());
        EXPECT_EQ(scene->Find("dev.cheat") != nullptr, dev);
    }
}

TEST_F(DevToolsTest, TheCoinCheatStopsAtTheLargestBalance) {
    Build(true);
    Engine::Prefs::SetInt("coin_value", 5);
    Key("C");
    EXPECT_EQ(Engine::Prefs::GetInt("coin_value", 0), 999999999 + 5);
    // From 1000000004 the second press gives 2000000003; the third would give 3000000002, above
    // the int limit of 2147483647, so the balance is held there instead of wrapping to a negative
    // number.
    Key("C");
    Key("C");
    EXPECT_EQ(Engine::Prefs::GetInt("coin_value", 0), INT_MAX);
}

TEST_F(DevToolsTest, TheAdOffSwitchStoresItsStateAndShowsItWhenOpened) {
    Build(true);
    // Stored before the screen opens, because the switch is expected to pick the value up on
    // opening.
    Engine::Prefs::SetInt("Disable_Ad_dev", 1);
    scene->Find("ui.top/development")->SetActive(true);
    RunSeconds(0.5);
    auto* toggle = scene->Find("ui.top/development/panel/ads.off")->GetComponent<Development::DisableAdTonggle>();
    EXPECT_TRUE(toggle->isOn);
    const Engine::Vector2 at = Engine::Canvas::ScreenPointOf(toggle->rectTransform());
    // The touch going down is enough to flip the switch; no release is sent.
    Engine::RawInput::PushPointer({1, PointerPhase::Down, at});
    Frame();
    // The fallback is 1, so a missing key would fail here and only a stored 0 passes.
    EXPECT_EQ(Engine::Prefs::GetInt("Disable_Ad_dev", 1), 0);
}

TEST_F(DevToolsTest, RandomNumbersLeaveTheGameSequenceAsSeeded) {
    Build(true);
    Engine::Random::Seed(7);
    const int first = Engine::Random::Range(0, 1000000);
    Engine::Random::Seed(7);
    auto* testAd = scene->Find("ui.top/development")->GetComponent<Development::TestAd>();
    testAd->RandomNumber();
    // The same seed gives the same first draw only if RandomNumber took nothing from the shared
    // sequence in between.
    EXPECT_EQ(Engine::Random::Range(0, 1000000), first);
    ASSERT_EQ(testAd->numbers.size(), 6u);
    for (int n : testAd->numbers) EXPECT_TRUE(n >= 1 && n <= 64) << n;
}

TEST_F(DevToolsTest, TheMKeySendsThePictureToItsGoal) {
    Build(true);
    scene->Find("ui.top/development")->SetActive(true);
    RunFrames(2);
    auto* test = scene->Find("ui.top/development")->GetComponent<Development::Test>();
    Key("M");
    // Waits 0.1 s longer than the move takes, so the position is read after the arrival.
    RunSeconds(Development::Test::kMoveTime + 0.1);
    EXPECT_NEAR(test->moveNode->GetPositionX(), test->desNode->GetPositionX(), 0.01);
    EXPECT_NEAR(test->moveNode->GetPositionY(), test->desNode->GetPositionY(), 0.01);
}

}  // namespace
}  // namespace Tavorin
