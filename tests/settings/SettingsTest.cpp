// The settings popup through the event system: toggles that switch on touch-down and show the
// stored switches, the buttons that open it, the consent outcomes, and the ad-free offer with the
// local ad network.
#include <climits>
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/ads/AdManager.h"
#include "src/core/Button.h"
#include "src/core/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "src/settings/Settings.h"
#include "src/settings/SoundLibrary.h"
#include "src/settings/Sounds.h"
#include "src/settings/SettingsScene.h"
#include "src/settings/Tonggle.h"
#include "support/BuilderContext.h"

namespace Tavorin {
namespace {

using Engine::LogLevel;
using Engine::PointerPhase;
using Managers::AdManager;
using Screens::Settings;
using Screens::Elements::Tonggle;

// Ends in a slash so that a child's name can be appended directly: kPanel + "music" gives
// ui.top/settings/panel/music.
constexpr const char* kPanel = "ui.top/settings/panel/";

class SettingsTest : public Testing::AdsFixture {
protected:
    // The scene is built first, then both ad managers are attached and put into context.app, and
    // the buttons are bound last, so binding already sees a complete context. The two handlers
    // count raises from here on; tests compare running totals.
    SettingsTest() : context(Testing::BuilderContext(*scene)) {
        BuildSettingsScene(context);
        pacing = scene->CreateObject("ad.manager")->AddComponent<AdManager>();
        wrapper = scene->CreateObject("show.ad.manager")->AddComponent<Managers::ShowAdManager>();
        wrapper->adManager = pacing;
        context.app.adManager = pacing;
        BindSettingsButtons(context);
        (void)Events::RewardedVideoHidden.Add([this] { ++hidden; });
        (void)Events::MusicChangeState.Add([this] { ++musicChanges; });
    }

    // Sends one pointer event with a fixed pointer id and runs one frame, so a Down and the Up
    // that follows it are handled in separate frames and belong to the same finger.
    void Finger(PointerPhase phase, Engine::Vector2 at) {
        Engine::RawInput::PushPointer({1, phase, at});
        RunFrames(1);
    }
    // The path must exist, since the result of Find is used unchecked. Find also reaches hidden
    // objects, as the tests below read a false activeSelf() through it, so getting a position does
    // not prove that the object can be touched.
    Engine::Vector2 At(const std::string& path) {
        return Engine::Canvas::ScreenPointOf(scene->Find(path)->rectTransform());
    }
    // The position is looked up again for the Up, so the finger follows an element that moved
    // during the frame of the Down.
    void Tap(const std::string& path) {
        Finger(PointerPhase::Down, At(path));
        Finger(PointerPhase::Up, At(path));
    }
    // The toggle's look: background colour and knob position agree with `on`.
    void ExpectShows(const char* name, bool on) {
        auto* toggle = scene->Find(std::string(kPanel) + name)->GetComponent<Tonggle>();
        EXPECT_EQ(toggle->isOn, on) << name;
        EXPECT_EQ(toggle->GetComponent<Engine::Image>()->color, on ? Tonggle::kOnColor : Tonggle::kOffColor) << name;
        EXPECT_FLOAT_EQ(toggle->circleImage->GetPositionX(), on ? Tonggle::kKnobOnX : Tonggle::kKnobOffX) << name;
    }
    // Opened, once its pop-in is over.
    void Open() {
        // The qualifier is needed: inside this class a bare Open() would call this helper again
        // without end.
        Settings::Open();
        RunSeconds(0.5);
    }
    // Must run before a test asks for a video. Init() prepares the pacing manager before the
    // game-start call, and the wait leaves the ads time to get ready.
    void StartAds() {
        pacing->Init();
        Managers::ShowAdManager::OnGameStart();
        RunSeconds(1.1);
    }
    // Opens the offer and watches its video, to the end or closing it early.
    void WatchOfferVideo(bool toTheEnd) {
        // The settings popup must already be open, since this button sits on its panel. The pause
        // lets the offer settle before its own button is tapped.
        Tap(std::string(kPanel) + "button.noads");
        RunSeconds(0.5);
        Tap("ui.top/settings/remove.ads/panel/button.watch");
        // A failed ASSERT returns from this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(network->Presenter().IsPresenting());
        if (toTheEnd) {
            RunSeconds(5.1);
        } else {
            network->Presenter().Close();
        }
        // Gives the closing of the video time to be handled before the caller reads the counts.
        RunSeconds(1);
    }

    SceneContext context;
    AdManager* pacing = nullptr;
    Managers::ShowAdManager* wrapper = nullptr;
    // Raises of RewardedVideoHidden since construction. It is not reset between videos, so the
    // offer test expects 1 and then 2.
    int hidden = 0;
    int musicChanges = 0;
};

TEST_F(SettingsTest, OpeningShowsTheStoredSwitches) {
    // The values are written before Initialize(), which is what reads them. Sound gets no stored
    // value and so shows the default, on.
    Engine::Prefs::SetInt("music_enable", 0);
    Engine::Prefs::SetInt("vibrate_enable", 0);
    Managers::SoundsManager::Initialize();
    Open();
    ExpectShows("music", false);
    ExpectShows("sound", true);
    ExpectShows("vibrate", false);

    // Changed elsewhere while closed: the next opening shows it.
    Settings::instance->Deactivate();
    // The setter raises no event, so the toggle can learn of this change only from the opening
    // that follows.
    Managers::SoundsManager::SetMusicEnable(true);
    Open();
    ExpectShows("music", true);
}

TEST_F(SettingsTest, AToggleSwitchesOnTouchDownAndSlidingAwayKeepsIt) {
    Open();
    // No Up is sent yet: the checks below must hold while the finger is still down.
    Finger(PointerPhase::Down, At(std::string(kPanel) + "music"));
    EXPECT_FALSE(Managers::SoundsManager::IsMusicEnable());
    // The fallback is 1, so a 0 here proves that the value was really stored.
    EXPECT_EQ(Engine::Prefs::GetInt("music_enable", 1), 0);
    EXPECT_EQ(musicChanges, 1);
    ExpectShows("music", false);
    // Lifting the finger elsewhere must neither undo the switch nor flip it a second time, and the
    // whole gesture is logged as one interaction.
    Finger(PointerPhase::Move, {375, 200});
    Finger(PointerPhase::Up, {375, 200});
    ExpectShows("music", false);
    EXPECT_EQ(Lines("suite", "ui_interaction").size(), 1u);
    EXPECT_NE(Lines("suite", "ui_interaction")[0].find(
                  R"("ui_action":"disable","ui_name":"music","ui_location":"ui.canvas/settings/panel/music")"),
              std::string::npos);

    // Sound and vibration are read at each sound or pulse: no event for them.
    Tap(std::string(kPanel) + "sound");
    // Music is switched back on, which raises the second event. The sound tap before it adds none,
    // so the total goes from 1 to 2.
    Tap(std::string(kPanel) + "music");
    EXPECT_FALSE(Managers::SoundsManager::IsSoundEnable());
    EXPECT_TRUE(Managers::SoundsManager::IsMusicEnable());
    EXPECT_EQ(musicChanges, 2);
}

TEST_F(SettingsTest, TheMusicToggleInTheRoomStopsItsMusicAndRestartsItFromTheStart) {
    // The sounds object reacts to events only once subscribed, and the clips must be built before
    // the room is entered, or there would be no track to check.
    context.app.sounds->Subscribe();
    SoundLibrary::WaitForBackgroundBuild();
    RunFrames(1);  // the clips are in
    Managers::StatesManager::ChangeState(State::Room);
    RunSeconds(2);
    Engine::AudioSource* music = context.app.sounds->musicRoom;
    ASSERT_TRUE(music->IsPlaying());
    Open();
    Tap(std::string(kPanel) + "music");
    EXPECT_FALSE(music->IsPlaying());
    RunSeconds(1);
    // Only the Down is sent before the time is read, so about one frame can have passed since the
    // start. The track had played for more than two seconds before the tap, so a resumed track
    // would fail the 0.1 limit.
    Finger(PointerPhase::Down, At(std::string(kPanel) + "music"));
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_LT(music->time(), 0.1f);
    Finger(PointerPhase::Up, At(std::string(kPanel) + "music"));
}

TEST_F(SettingsTest, EverySettingsButtonOpensThePopupAndItsCloseButtonHidesIt) {
    UiBuilder b{*scene};
    for (const char* screen : {"room", "later.screen"}) {
        Engine::GameObject* object = b.Object("button.settings", b.Stretched(screen, context.uiCanvas),
                                              {0.5f, 0.5f}, {0, 500}, {96, 96});
        b.IconButton(object, "emoji:2699-FE0F", 60, Engine::Color::white());
    }
    // The constructor bound the buttons before these two existed, so binding has to run again to
    // reach them.
    BindSettingsButtons(context);
    for (const char* screen : {"room", "later.screen"}) {
        // Both buttons lie at the same place on the canvas; hiding the other screen makes sure
        // that the tap reaches the one under test.
        scene->Find(std::string("ui.canvas/") + (std::string(screen) == "room" ? "later.screen" : "room"))
            ->SetActive(false);
        scene->Find(std::string("ui.canvas/") + screen)->SetActive(true);
        Tap(std::string("ui.canvas/") + screen + "/button.settings");
        RunSeconds(0.5);
        EXPECT_TRUE(scene->Find("ui.top/settings")->activeSelf()) << screen;
        Tap(std::string(kPanel) + "button.close");
        EXPECT_FALSE(scene->Find("ui.top/settings")->activeSelf()) << screen;
    }
}

TEST_F(SettingsTest, ThePrivacyButtonShowsOnlyForTheDetailedFormAndLogsItsOutcome) {
    Open();
    EXPECT_FALSE(scene->Find(std::string(kPanel) + "button.privacy")->activeSelf());
    Settings::instance->Deactivate();

    // The network is set up while the popup is closed, and the next opening decides again whether
    // the button shows. Error -300 goes through a real tap; the table below passes the other
    // outcomes straight to ConsentMessage.
    ASSERT_TRUE(network->Configure("consent=1,consenterror=-300"));
    Open();
    ASSERT_TRUE(scene->Find(std::string(kPanel) + "button.privacy")->activeSelf());
    Tap(std::string(kPanel) + "button.privacy");
    RunSeconds(1);
    EXPECT_TRUE(log.Has(LogLevel::Info, {"user not in gpdr region"}));
    EXPECT_TRUE(log.Has(LogLevel::Info, {"local consent form ended with error -300"}));

    struct Case {
        // No value means that the form ended without an error. A code with no message of its own,
        // such as 7, appears as a number in the default text.
        std::optional<Engine::AdError> error;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{{std::nullopt, "Consent completed"},
                                           {Engine::AdError{-200, ""}, "error code flow already in progress"},
                                           {Engine::AdError{-100, ""}, "Consent flow not integrated correctly"},
                                           {Engine::AdError{-1, ""}, "error code unspecified"},
                                           {Engine::AdError{7, ""}, "default error for consent flow: 7"}})
        EXPECT_EQ(Settings::ConsentMessage(c.error), c.message);
}

TEST_F(SettingsTest, TwoGrantedOfferVideosStartTheAdFreePeriodAndPayOnce) {
    // A known starting balance makes the payment visible: 10 + 1000 = 1010 after the second
    // granted video, while paying for each one would give 2010.
    Engine::Prefs::SetInt("coin_value", 10);
    StartAds();
    Open();
    WatchOfferVideo(true);
    EXPECT_EQ(pacing->WatchTime(), 1);
    EXPECT_TRUE(scene->Find("ui.top/settings/remove.ads/panel/slot.1/watched.1")->activeSelf());
    EXPECT_FALSE(pacing->isRemoveAds30M);
    // Each video is heard once as hidden: the offer does not raise the event again.
    EXPECT_EQ(hidden, 1);

    // The first video's reward does not carry over to a video closed early.
    RunSeconds(1);
    // Closing early still raises the hidden event but grants nothing, so the count stays at 1
    // while hidden rises to 2.
    WatchOfferVideo(false);
    EXPECT_EQ(pacing->WatchTime(), 1);
    EXPECT_EQ(hidden, 2);

    RunSeconds(1);
    WatchOfferVideo(true);
    EXPECT_EQ(pacing->WatchTime(), 2);
    EXPECT_TRUE(pacing->isRemoveAds30M);
    EXPECT_EQ(Engine::Prefs::GetInt("coin_value", 0), 1010);
    EXPECT_FALSE(scene->Find("ui.top/settings/remove.ads")->activeSelf());
    int rewards = 0;
    // Each line adds 1 only if it holds both strings, so the two granted videos give 2 and the one
    // closed early adds nothing.
    for (const std::string& line : Lines("progression", "ad"))
        rewards += line.find(R"("action":"reward_received")") != std::string::npos &&
                   line.find(R"("placement":"remove_ads_30m")") != std::string::npos;
    EXPECT_EQ(rewards, 2);
    RunSeconds(AdManager::kRemoveAdsSeconds + 1);
    EXPECT_FALSE(pacing->isRemoveAds30M);
}

TEST_F(SettingsTest, AStoredVideoCountTwoVideosCannotReachStartsOverAtStart) {
    // A stored 1 is a half-finished offer and is kept. A stored 2 would already have started the
    // period, and 3 or -1 cannot be counted up to, so these go back to 0.
    for (const auto& [stored, after] : std::vector<std::pair<int, int>>{{1, 1}, {2, 0}, {3, 0}, {-1, 0}}) {
        Engine::Prefs::SetInt("watch_rm_ads_30m", stored);
        auto* manager = scene->CreateObject("pacing." + std::to_string(stored))->AddComponent<AdManager>();
        manager->Init();
        // The fallback 99 matches no expected value, so a missing key fails the check instead of
        // passing as 0.
        EXPECT_EQ(Engine::Prefs::GetInt("watch_rm_ads_30m", 99), after) << stored;
    }
}

}  // namespace
}  // namespace Tavorin
