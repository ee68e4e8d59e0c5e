/*
 * Takes LocalAdNetwork through initialising, loading, showing and closing ads, and compares the
 * callbacks it makes, in order, with lists of short strings. Tests move time by hand in frames of
 * 1/60 s, so delays are checked by running to just before and just after the moment they end.
 * After a Show or a Close a test runs one more frame before it reads the events. The last test
 * instead installs a network globally and lets a scene component drive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/ServicesDriver.h"

namespace Engine {
namespace {

// There is no default case, so a compiler that checks switches can point out a kind added later;
// the last return covers values outside the enum.
const char* Name(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "inter";
        case AdKind::Rewarded:
            return "reward";
        case AdKind::Banner:
            return "banner";
    }
    return "?";
}

// A local network whose callbacks are written down as "kind event [detail]".
class AdNetworkTest : public testing::Test {
protected:
    // With these options loads are filled, initialising and loading take half a second each, and a
    // video lasts five seconds. The run times in the tests are built on these numbers.
    AdNetworkTest() : network(LocalAdNetwork::Options{1, 0.5, 5}) {
        for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) {
            // The lambdas copy k, because this string is gone at the end of each pass while the
            // listeners live on.
            std::string k = Name(kind);
            AdListener l;
            l.loaded = [this, k](const AdInfo& i) { events.push_back(k + " loaded " + i.adUnit); };
            l.loadFailed = [this, k](const std::string&, const AdError& e) {
                events.push_back(k + " loadFailed " + std::to_string(e.code));
            };
            l.displayed = [this, k](const AdInfo& i) { events.push_back(k + " displayed " + i.placement); };
            l.displayFailed = [this, k](const AdInfo&, const AdError& e) {
                events.push_back(k + " displayFailed " + std::to_string(e.code));
            };
            l.clicked = [this, k](const AdInfo&) { events.push_back(k + " clicked"); };
            l.hidden = [this, k](const AdInfo&) { events.push_back(k + " hidden"); };
            l.rewardReceived = [this, k](const AdInfo&) { events.push_back(k + " reward"); };
            l.revenuePaid = [this, k](const AdInfo& i) {
                paid.push_back(i);
                events.push_back(k + " revenue");
            };
            network.SetListener(kind, l);
        }
    }

    // Frames of 1/60 s.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 0.55 s gives 33 frames, three more than the half second needs.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) network.Update(1.0 / 60);
    }
    // Empties the record as it returns it, so the next call gives only what happened since.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    // Leaves the unit ready and the record empty. A failed ASSERT here returns from this helper
    // only; the calling test goes on.
    void InitializeAndLoad(AdKind kind, const std::string& unit) {
        network.Initialize({});
        Run(0.5);
        network.Load(kind, unit);
        Run(0.55);
        ASSERT_TRUE(network.IsReady(unit));
        Take();
    }

    LocalAdNetwork network;
    std::vector<std::string> events;
    std::vector<AdInfo> paid;
};

TEST_F(AdNetworkTest, InitialisesAfterHalfASecondAndLoadsOnlyThen) {
    int initialised = 0;
    // Asked before Initialize, this load fails with kNotInitialized and is not kept for later; the
    // same request has to be made again below.
    network.Load(AdKind::Rewarded, "r");
    network.Initialize([&] { ++initialised; });
    // 27 frames fall short of the 30 in half a second; the six that follow pass it.
    Run(0.45);
    EXPECT_EQ(initialised, 0);
    EXPECT_FALSE(network.IsInitialized());
    Run(0.1);
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward loadFailed " +
                                                std::to_string(LocalAdNetwork::kNotInitialized)}));

    network.Load(AdKind::Rewarded, "r");
    Run(0.45);
    EXPECT_FALSE(network.IsReady("r"));
    Run(0.1);
    EXPECT_TRUE(network.IsReady("r"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward loaded r"}));
}

TEST_F(AdNetworkTest, FillRateAndForcedFailures) {
    network.Initialize({});
    Run(0.5);
    // Each load uses up one forced failure, so the third one succeeds.
    network.FailNextLoads(AdKind::Interstitial, 2);
    for (int i = 0; i < 3; ++i) {
        network.Load(AdKind::Interstitial, "i");
        Run(0.55);
    }
    const std::string forced = "inter loadFailed " + std::to_string(LocalAdNetwork::kForcedFailure);
    EXPECT_EQ(Take(), (std::vector<std::string>{forced, forced, "inter loaded i"}));

    // Changes the fill rate of the running network, and later loads use it.
    ASSERT_TRUE(network.Configure("fill=0"));
    network.Load(AdKind::Rewarded, "r");
    Run(0.55);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"reward loadFailed " + std::to_string(LocalAdNetwork::kNoFill)}));
}

TEST_F(AdNetworkTest, ARewardedVideoWatchedToTheEndRewardsThenHides) {
    InitializeAndLoad(AdKind::Rewarded, "r");
    network.Show(AdKind::Rewarded, "r", "refill_energy");
    EXPECT_TRUE(network.Presenter().IsPresenting());
    // Showing uses up the loaded ad at once, before any frame has run.
    EXPECT_FALSE(network.IsReady("r"));
    Run(1.0 / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward displayed refill_energy", "reward revenue"}));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].network, "LocalNetwork");
    EXPECT_EQ(paid[0].adUnit, "r");
    EXPECT_EQ(paid[0].placement, "refill_energy");
    EXPECT_GT(paid[0].revenue, 0);

    // With the frame above this makes 295 of the video's 300 frames; the next 12 pass its end.
    Run(4.9);
    EXPECT_TRUE(Take().empty());
    Run(0.2);
    EXPECT_FALSE(network.Presenter().IsPresenting());
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward reward", "reward hidden"}));
}

TEST_F(AdNetworkTest, ClosedEarlyOrAnInterstitialHidesWithoutAReward) {
    InitializeAndLoad(AdKind::Rewarded, "r");
    network.Show(AdKind::Rewarded, "r", "p");
    // One second of five, so the Close below comes before the reward is earned.
    Run(1);
    network.Presenter().Click();
    network.Presenter().Close();
    Run(1.0 / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward displayed p", "reward revenue", "reward clicked",
                                                "reward hidden"}));

    InitializeAndLoad(AdKind::Interstitial, "i");
    network.Show(AdKind::Interstitial, "i", "grow_cell_level_end");
    Run(5.1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inter displayed grow_cell_level_end", "inter revenue",
                                                "inter hidden"}));
}

TEST_F(AdNetworkTest, ShowingWhatCannotBeShownFailsToDisplay) {
    InitializeAndLoad(AdKind::Rewarded, "r");
    InitializeAndLoad(AdKind::Interstitial, "i");
    const std::string notReady = std::to_string(LocalAdNetwork::kNotReady);
    // No frame runs between these four calls, so the list below also fixes the order in which
    // their results are reported. Only the third call can start an ad.
    network.Show(AdKind::Rewarded, "unknown", "p");
    network.Show(AdKind::Interstitial, "r", "p");  // a unit of another kind
    network.Show(AdKind::Rewarded, "r", "p");
    network.Show(AdKind::Interstitial, "i", "p");  // while the video is on screen
    Run(1.0 / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "reward displayFailed " + notReady, "inter displayFailed " + notReady,
                          "reward displayed p", "reward revenue",
                          "inter displayFailed " + std::to_string(LocalAdNetwork::kAlreadyShowing)}));
    network.Presenter().Close();
    Run(1.0 / 60);
    Take();

    // The forced failure code also shows that "i" was still loaded: being refused while another ad
    // was on screen did not use it up. A forced failure does, as IsReady tells afterwards.
    network.FailNextShow();
    network.Show(AdKind::Interstitial, "i", "p");
    Run(1.0 / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inter displayFailed " +
                                                std::to_string(LocalAdNetwork::kForcedFailure)}));
    EXPECT_FALSE(network.IsReady("i"));
    EXPECT_FALSE(network.Presenter().IsPresenting());
}

TEST_F(AdNetworkTest, TheBannerShowsOnceLoadedAndPaysPerShow) {
    network.Initialize({});
    Run(0.5);
    network.CreateBanner("b", Color::black());
    // Called before the banner has loaded, so the wish to show it is remembered and met when
    // loading ends.
    network.ShowBanner("b");
    EXPECT_FALSE(network.Presenter().BannerVisible());
    Run(0.55);
    EXPECT_TRUE(network.Presenter().BannerVisible());
    network.HideBanner("b");
    EXPECT_FALSE(network.Presenter().BannerVisible());
    network.ShowBanner("b");
    EXPECT_TRUE(network.Presenter().BannerVisible());
    Run(1.0 / 60);
    // A banner has no placement, hence the blank at the end of "displayed ". Each of the two shows
    // pays, and hiding reports nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner loaded b", "banner displayed ", "banner revenue",
                                                "banner displayed ", "banner revenue"}));
}

TEST_F(AdNetworkTest, OptionsParseOrLeaveEverythingAsItWas) {
    LocalAdNetwork::Options o;
    std::string error;
    ASSERT_TRUE(LocalAdNetwork::ParseOptions("fill=0.25, latency=0,duration=12.5", o, error)) << error;
    EXPECT_EQ(o.fill, 0.25);
    EXPECT_EQ(o.latency, 0);
    EXPECT_EQ(o.duration, 12.5);
    ASSERT_TRUE(LocalAdNetwork::ParseOptions("", o, error));
    EXPECT_EQ(o.fill, 0.25);
    // Keys that are not named keep their values, so fill is still 0.25 when the loop below starts.
    ASSERT_TRUE(LocalAdNetwork::ParseOptions("consent=1,consenterror=-300", o, error)) << error;
    EXPECT_EQ(o.consent, 1);
    EXPECT_EQ(o.consentError, -300);
    for (const char* bad : {"fill=2", "fill=-0.1", "latency=-1", "speed=1", "fill", "fill=", "fill=1x",
                            "fill=1,", "fill=1;latency=2", "consent=2", "consenterror=1.5", "consenterror=1e12"}) {
        LocalAdNetwork::Options before = o;
        EXPECT_FALSE(LocalAdNetwork::ParseOptions(bad, o, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        // Inputs such as "fill=1," begin with a valid entry; fill would change from 0.25 to 1 if
        // entries were applied before the whole text had been checked.
        EXPECT_EQ(o.fill, before.fill) << bad;
    }
}

TEST_F(AdNetworkTest, TheDriverRunsTheInstalledNetworkOnFrameTime) {
    auto installed = std::make_unique<LocalAdNetwork>();
    // Install takes over the pointer, so the bare one is fetched first. It must not be used after
    // Install(nullptr) below.
    LocalAdNetwork* local = installed.get();
    AdNetwork::Install(std::move(installed));
    {
        Time::Reset();
        Scene scene;
        scene.CreateObject("services")->AddComponent<ServicesDriver>();
        local->Initialize({});
        // 29 frames are about 0.483 s and 32 are about 0.533 s, which leaves room for rounding on
        // both sides of the half second.
        for (int i = 0; i < 29; ++i) scene.Tick(1.0f / 60);
        EXPECT_FALSE(local->IsInitialized());
        for (int i = 0; i < 3; ++i) scene.Tick(1.0f / 60);
        EXPECT_TRUE(local->IsInitialized());
    }
    AdNetwork::Install(nullptr);
    Time::Reset();
}

}  // namespace
}  // namespace Engine
