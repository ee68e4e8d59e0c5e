/*
 * Follows the application manager from start-up to its destruction. Creating its component runs
 * start-up at once: saved data is loaded, screens subscribe in list order, and only then is the
 * started event raised. Recording screens write what they see into one shared list, so the order
 * of that list is the evidence. The second half raises ad events and checks the daily counters
 * that the manager keeps in stored values and the milestones it logs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Events.h"
#include "src/core/LoadingScreen.h"
#include "src/core/Screen.h"
#include "src/core/StatesManager.h"
#include "src/progress/DataManager.h"
#include "support/GameFixture.h"

namespace Tavorin::Managers {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes what it sees into a shared record: its subscription (with what start-up had done
// by then) and each state event it hears.
class RecordingScreen : public Screens::Screen {
public:
    RecordingScreen(std::string name, std::vector<std::string>& record, bool fails = false)
        : name(std::move(name)), record(record), fails(fails) {}

    void Subscribe() override {
        // Thrown before anything is recorded or subscribed, so a failing screen leaves no entry in
        // the list.
        if (fails) throw std::runtime_error("cannot read my data");
        std::string seen = "subscribe " + name;
        // Words are added in a fixed order, so a full entry reads "subscribe b instance data
        // loading", and an absent word means that step had not been done.
        if (ApplicationManager::instance) seen += " instance";
        if (!DataManager::mergedAnimals.empty()) seen += " data";
        if (auto* loading =
                ApplicationManager::instance ? ApplicationManager::instance->loadingScreen : nullptr;
            loading && loading->gameObject()->activeSelf())
            seen += " loading";
        record.push_back(seen);
        Events::StateChanged.Add(this, &RecordingScreen::OnStateChanged);
        Events::RoomState.Add(this, &RecordingScreen::OnRoomState);
    }
    // The event hub outlives the screen, so handlers left in it would be called on a destroyed
    // object.
    void OnDestroy() override {
        Events::StateChanged.Remove(this, &RecordingScreen::OnStateChanged);
        Events::RoomState.Remove(this, &RecordingScreen::OnRoomState);
    }
    void OnStateChanged() { record.push_back(name + " StateChanged"); }
    void OnRoomState() { record.push_back(name + " RoomState"); }

    std::string name;
    std::vector<std::string>& record;
    bool fails;
};

class ApplicationManagerTest : public Testing::GameFixture {
protected:
    // Added before the manager exists, since the started event is raised while it is being
    // created.
    ApplicationManagerTest() {
        (void)Events::ApplicationStarted.Add([this] { record.push_back("ApplicationStarted"); });
        (void)Events::ApplicationUpdated.Add([this] { ++updates; });
    }

    // The order of these calls is the order of the screen list, and so the order of subscription.
    RecordingScreen* AddScreen(const std::string& name, bool fails = false) {
        auto* screen = scene->CreateUIObject(name)->AddComponent<RecordingScreen>(name, record, fails);
        refs.screens.push_back(screen);
        return screen;
    }
    Screens::LoadingScreen* AddLoadingScreen() {
        Engine::GameObject* object = scene->CreateUIObject("ui.loading");
        // Hidden at first, so seeing it active during a subscription proves that start-up showed
        // it.
        object->SetActive(false);
        auto* screen = object->AddComponent<Screens::LoadingScreen>();
        Engine::GameObject* bar = scene->CreateUIObject("bar", object);
        bar->AddComponent<Engine::Image>();
        screen->progress = bar->AddComponent<Node>();
        refs.loadingScreen = screen;
        return screen;
    }
    // The manager gets the references at this moment, so screens, loading screen and switches must
    // be set up before the call.
    ApplicationManager* Start() {
        return scene->CreateObject("application")->AddComponent<ApplicationManager>(refs);
    }

    ApplicationManager::Refs refs;
    std::vector<std::string> record;
    int updates = 0;
};

TEST_F(ApplicationManagerTest, StartUpSubscribesScreensInListOrderBeforeApplicationStarted) {
    // Written before start-up, so a non-empty animal list during subscription shows that the saved
    // data was already loaded.
    folder.Write("game_game_data.txt", "Cat/*");
    AddLoadingScreen();
    // Adding b before a keeps list order apart from alphabetical order.
    AddScreen("b");
    AddScreen("a");
    ApplicationManager* manager = Start();

    EXPECT_THAT(record, ElementsAre("subscribe b instance data loading", "subscribe a instance data loading",
                                    "ApplicationStarted"));
    EXPECT_TRUE(manager->isInitialize);
    EXPECT_EQ(ApplicationManager::instance, manager);
    EXPECT_EQ(StatesManager::currentState, State::None);  // the first state is entered by the ad start-up
}

TEST_F(ApplicationManagerTest, StateEventsReachScreensInSubscriptionOrder) {
    AddScreen("b");
    AddScreen("a");
    Start();
    // Drops the entries from start-up, leaving only what the state change causes.
    record.clear();
    StatesManager::ChangeState(State::Room);
    // The general event reaches both screens before the one for the room is raised.
    EXPECT_THAT(record, ElementsAre("b StateChanged", "a StateChanged", "b RoomState", "a RoomState"));
}

TEST_F(ApplicationManagerTest, RaisesApplicationUpdatedOnceAFrameAndAimsAtSixtyFps) {
    // A value other than 60, so the final check proves that start-up sets the rate.
    Engine::Time::targetFrameRate = 30;
    Start();
    EXPECT_EQ(updates, 0);
    RunFrames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(Engine::Time::targetFrameRate, 60);
}

TEST_F(ApplicationManagerTest, AFailingStepStopsStartUpForTheRun) {
    AddScreen("first");
    AddScreen("broken", true);
    AddScreen("never");
    ApplicationManager* manager = Start();
    RunFrames(3);

    // The error ends the subscription loop: the third screen is not reached, the started event is
    // not raised, and the frames that follow bring no updates.
    EXPECT_THAT(record, ElementsAre("subscribe first instance"));
    EXPECT_FALSE(manager->isInitialize);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"start-up stopped", "cannot read my data"}));
}

TEST_F(ApplicationManagerTest, SandboxSwitchComesFromTheScene) {
    refs.isSandbox = true;
    Start();
    EXPECT_TRUE(ApplicationManager::isSandbox);
}

TEST_F(ApplicationManagerTest, DestroyingTheManagerLeavesNoHandlerBehind) {
    ApplicationManager* manager = Start();
    scene->DestroyImmediate(manager->gameObject());
    EXPECT_EQ(ApplicationManager::instance, nullptr);
    // The hub is shared by the whole process, so a handler left here would still point at the
    // destroyed manager.
    EXPECT_EQ(Events::InterstitialShowed.Count(), 0u);
    EXPECT_EQ(Events::RewardedVideoDisplayed.Count(), 0u);
}

// The daily ad counters: keyed by day and month, milestones logged to the event logger.
class DailyAdCounterTest : public ApplicationManagerTest {
protected:
    // The counters work through handlers that start-up adds, so the manager must run before an ad
    // event is raised.
    DailyAdCounterTest() { Start(); }

    // The logger events so far, as "event date".
    std::vector<std::string> LoggedEvents() const {
        std::vector<std::string> events;
        for (const std::string& line : AnalyticsLines()) {
            if (line.find(R"("service":"logger")") == std::string::npos) continue;
            // The added 9 and 18 are the lengths of the search texts, which puts each position on
            // the first character of the value. The value then runs to the next quote.
            const size_t at = line.find(R"("event":")") + 9;
            const size_t date = line.find(R"("params":{"date":")") + 18;
            events.push_back(line.substr(at, line.find('"', at) - at) + " " +
                             line.substr(date, line.find('"', date) - date));
        }
        return events;
    }
    static void ShowInterstitials(int count) {
        for (int i = 0; i < count; ++i) Events::OnInterstitialShowed();
    }
    // Sets local time, since the counters take their day and month from the local date.
    static void SetDate(const char* iso) {
        Engine::TimePoint t;
        Engine::Clock::ParseIso(iso, t);
        Engine::Clock::SetLocalNow(t);
    }
};

TEST_F(DailyAdCounterTest, TenthAndFifteenthInterstitialOfADayAreLoggedOnce) {
    // The running totals are 9, 10, 14, 15 and 20. A line is logged only on reaching 10 and 15, so
    // the last five ads add none while the stored count goes on.
    ShowInterstitials(9);
    EXPECT_TRUE(LoggedEvents().empty());
    ShowInterstitials(1);
    EXPECT_THAT(LoggedEvents(), ElementsAre("watch_10_interstitials 29/12"));
    ShowInterstitials(4);
    EXPECT_EQ(LoggedEvents().size(), 1u);
    ShowInterstitials(1);
    EXPECT_THAT(LoggedEvents(), ElementsAre("watch_10_interstitials 29/12", "watch_15_interstitials 29/12"));
    ShowInterstitials(5);
    EXPECT_EQ(LoggedEvents().size(), 2u);
    EXPECT_EQ(Engine::Prefs::GetInt("show_inter_29_12"), 20);
}

TEST_F(DailyAdCounterTest, SecondToFourthRewardedVideosAreLogged) {
    // The first video logs nothing, the second to fourth log one line each, and the fifth and
    // sixth are only counted.
    for (int i = 0; i < 6; ++i) Events::OnRewardedVideoDisplayed();
    EXPECT_THAT(LoggedEvents(),
                ElementsAre("watch_2_rewarded 29/12", "watch_3_rewarded 29/12", "watch_4_rewarded 29/12"));
    EXPECT_EQ(Engine::Prefs::GetInt("show_rewarded_29_12"), 6);
    // The two kinds of ad have separate keys, so videos leave the interstitial count at zero.
    EXPECT_EQ(Engine::Prefs::GetInt("show_inter_29_12"), 0);
}

TEST_F(DailyAdCounterTest, ANewDayCountsAfreshButTheSameDateAYearLaterContinues) {
    SetDate("2026-03-05T23:00:00");
    ShowInterstitials(9);
    SetDate("2026-03-06T08:00:00");
    // The tenth ad overall is the first one on 6 March, so that day's key holds 1 and no milestone
    // is reached.
    ShowInterstitials(1);
    EXPECT_TRUE(LoggedEvents().empty());
    EXPECT_EQ(Engine::Prefs::GetInt("show_inter_6_3"), 1);

    // The key has no year in it, so the 9 ads stored on 5 March 2026 are still there and this one
    // makes 10.
    SetDate("2027-03-05T09:00:00");
    ShowInterstitials(1);
    EXPECT_THAT(LoggedEvents(), ElementsAre("watch_10_interstitials 5/3"));
}

TEST_F(DailyAdCounterTest, LogLineHasTheLoggerShape) {
    Events::OnRewardedVideoDisplayed();
    // The first milestone is at two videos, so this second event is the one that writes the line.
    Events::OnRewardedVideoDisplayed();
    ASSERT_FALSE(AnalyticsLines().empty());
    EXPECT_THAT(AnalyticsLines().back(),
                HasSubstr(R"("service":"logger","event":"watch_2_rewarded","params":{"date":"29/12"}})"));
}

}  // namespace
}  // namespace Tavorin::Managers
