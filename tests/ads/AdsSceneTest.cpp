/*
 * Builds the ads part of the main scene, starts it, and checks what a player would see. The
 * fixture's constructor does the whole start-up, so each test begins with ads loaded. Tests start
 * ads through ShowAdManager, press buttons by object path with Tap, and read active flags and
 * label texts from the scene, while video outcomes gather in results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads/AdsFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/RawInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "src/ads/AdManager.h"
#include "src/ads/AdsScene.h"
#include "src/core/SceneContext.h"
#include "src/core/StatesManager.h"

namespace Tavorin {
namespace {

using Managers::ShowAdManager;

// The ads part of the main scene, played through the event system as a player would.
class AdsSceneTest : public Testing::AdsFixture {
protected:
    AdsSceneTest() : context{.scene = *scene} {
        scene->CreateObject("event.system")->AddComponent<Engine::EventSystem>();
        context.topCanvas = scene->CreateUIObject("ui.top");
        context.topCanvas->AddComponent<Engine::Canvas>()->sortingOrder = 10;
        BuildAdsScene(context);
        context.app.adManager->OnGameStart();
        Settle();
        RunSeconds(1.1);  // the ad network is up and has loaded
    }
    // Queues down and up at one point under the same pointer id, then runs one frame to handle
    // both. The path must name an existing object, since the result of Find is dereferenced.
    void Tap(const char* path) {
        Engine::Vector2 at = Engine::Canvas::ScreenPointOf(scene->Find(path)->rectTransform());
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Down, at});
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Up, at});
        RunFrames(1);
    }
    bool CoverUp() const { return scene->Find("ui.ads/overlay")->activeSelf(); }
    // A failed ASSERT here leaves only this helper, not the calling test.
    void ShowVideo() {
        ASSERT_TRUE(ShowAdManager::IsRewardedVideoReady());
        ShowAdManager::ShowRewardedVideo("get_500_gold",
                                         [this](bool success) { results.push_back(success); });
    }

    SceneContext context;
    std::vector<bool> results;
};

TEST_F(AdsSceneTest, StartUpEntersTheFirstStateAndLeavesNothingCovered) {
    EXPECT_EQ(Managers::StatesManager::currentState, State::Creator);
    EXPECT_FALSE(scene->Find("ui.top/ads.loading")->activeSelf());
    EXPECT_FALSE(CoverUp());
    EXPECT_EQ(scene->Find("ui.ads/overlay/label.ad")->GetComponent<Engine::Label>()->text, "Ad");
}

TEST_F(AdsSceneTest, TheCloseButtonEndsAVideoWithoutRewardAndWatchingToTheEndRewards) {
    ShowVideo();
    RunFrames(2);
    EXPECT_TRUE(CoverUp());
    Tap("ui.ads/overlay/button.close");
    RunFrames(2);
    EXPECT_FALSE(CoverUp());
    EXPECT_EQ(results, std::vector<bool>{false});

    RunSeconds(1);  // reloaded
    ShowVideo();
    // Four seconds in, the countdown reads 1; another 1.1 s makes 5.1 s, past the end of the
    // video.
    RunSeconds(4);
    EXPECT_TRUE(CoverUp());
    EXPECT_EQ(scene->Find("ui.ads/overlay/label.countdown")->GetComponent<Engine::Label>()->text, "1");
    RunSeconds(1.1);
    EXPECT_FALSE(CoverUp());
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(AdsSceneTest, TheBannerStripFollowsTheWrapper) {
    ShowAdManager::ShowBanner();
    RunFrames(1);
    EXPECT_TRUE(scene->Find("ui.ads/banner")->activeSelf());
    // Checked without a frame in between: hiding must take effect within the call.
    ShowAdManager::HideBanner();
    EXPECT_FALSE(scene->Find("ui.ads/banner")->activeSelf());
}

}  // namespace
}  // namespace Tavorin
