/*
 * Plays a rewarded ad and a banner through a scene: ServicesDriver advances the installed network
 * on each tick, the presenter made by the overlay shows its state, and taps arrive as player
 * input. Each test starts with the rewarded unit "r" loaded and the cover hidden. Objects are
 * found by their paths, so renaming the overlay's children breaks these tests.
 */
#include <gtest/gtest.h>

#include "engine/input/InputFixture.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/ServicesDriver.h"
#include "engine/ui/Label.h"

namespace Engine {
namespace {

// The installed local network drawn by an overlay, with a game button under it.
class AdOverlayTest : public InputTest::InputFixture {
protected:
    AdOverlayTest() {
        auto installed = std::make_unique<LocalAdNetwork>(LocalAdNetwork::Options{1, 0.5, 5});
        network = installed.get();
        AdNetwork::Install(std::move(installed));
        scene.CreateObject("services")->AddComponent<ServicesDriver>();
        overlay = scene.CreateUIObject("ui.ads")->AddComponent<AdOverlay>();
        network->SetPresenter(overlay->CreatePresenter());
        AddImage("game.button", {300, 600, 150, 150})->gameObject()->AddComponent<InputTest::Probe>(&log);

        AdListener l;
        l.clicked = [this](const AdInfo&) { events.push_back("clicked"); };
        l.rewardReceived = [this](const AdInfo&) { events.push_back("reward"); };
        l.hidden = [this](const AdInfo&) { events.push_back("hidden"); };
        network->SetListener(AdKind::Rewarded, l);
        network->Initialize({});
        // Unlike a load before Initialize, one made while initialising is still under way
        // succeeds. The 1.1 s cover both half-second delays.
        network->Load(AdKind::Rewarded, "r");
        Seconds(1.1);
    }
    // The listeners point into this fixture, so the network is removed before the members they
    // write to are destroyed.
    ~AdOverlayTest() override { AdNetwork::Install(nullptr); }

    void Seconds(double s) { Tick(static_cast<int>(s * 60 + 0.5)); }
    GameObject* Find(const char* path) { return scene.Find(path); }
    Vector2 CentreOf(const char* path) { return Canvas::ScreenPointOf(Find(path)->rectTransform()); }
    std::string Countdown() { return Find("ui.ads/overlay/label.countdown")->GetComponent<Label>()->text; }

    LocalAdNetwork* network = nullptr;
    AdOverlay* overlay = nullptr;
    std::vector<std::string> events;
};

TEST_F(AdOverlayTest, TheCoverCountsDownTakesEveryTapAndRewardsAtTheEnd) {
    ASSERT_TRUE(network->IsReady("r"));
    EXPECT_FALSE(Find("ui.ads/overlay")->activeSelf());
    network->Show(AdKind::Rewarded, "r", "p");
    EXPECT_TRUE(Find("ui.ads/overlay")->activeSelf());
    EXPECT_EQ(Countdown(), "5");

    Tap({375, 675});  // on the game button, under the cover
    EXPECT_TRUE(log.empty());
    Seconds(2.5);
    // About half the video is left and the label rounds up, so 2.5 s reads as 3.
    EXPECT_EQ(Countdown(), "3");
    Seconds(2.6);
    EXPECT_FALSE(Find("ui.ads/overlay")->activeSelf());
    // The "clicked" comes from the tap above: the cover took it as a click on the ad and the game
    // button never saw it.
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "reward", "hidden"}));

    Tap({375, 675});
    EXPECT_FALSE(log.empty());  // the game is reachable again
}

TEST_F(AdOverlayTest, TheCloseButtonEndsTheAdWithoutAReward) {
    network->Show(AdKind::Rewarded, "r", "p");
    Seconds(1);
    Tap(CentreOf("ui.ads/overlay/button.close"));
    Tick();
    EXPECT_FALSE(Find("ui.ads/overlay")->activeSelf());
    // There is no "clicked" here, because the close button takes the tap before the cover can.
    EXPECT_EQ(events, (std::vector<std::string>{"hidden"}));
}

TEST_F(AdOverlayTest, TheBannerStripFollowsShowAndHide) {
    network->CreateBanner("b", Color::black());
    network->ShowBanner("b");
    // 36 frames, past the 30 the banner needs to load.
    Seconds(0.6);
    GameObject* banner = Find("ui.ads/banner");
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(banner->GetComponent<Image>()->color, Color::black());
    Vector3 corners[4];
    banner->rectTransform()->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].y, 0);  // along the bottom, across the screen
    // Corner 0 is the bottom left and corner 3 the bottom right, so their distance is the strip's
    // width.
    EXPECT_FLOAT_EQ(corners[3].x - corners[0].x, 750);
    network->HideBanner("b");
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(AdOverlayTest, AdsStillCompleteOnceTheOverlayIsGone) {
    // The network still holds the presenter this overlay made, so that presenter has to work
    // without its overlay. The driver sits on another object and keeps time moving.
    scene.DestroyImmediate(overlay->gameObject());
    network->Show(AdKind::Rewarded, "r", "p");
    Seconds(5.1);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "hidden"}));
}

}  // namespace
}  // namespace Engine
