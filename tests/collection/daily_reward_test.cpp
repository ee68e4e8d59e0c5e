/*
 * Plays the daily reward calendar through the running game and reads the outcome back from stored
 * values, coins, energy, card states and animations. Two stored values, the number of days taken
 * and the date of the last one, are weighed against the engine clock to decide which card is due.
 * They are written before the garden is entered, because entering the room is when the popup
 * decides whether to open by itself. After that the tests act through clicks on scene paths, clock
 * changes and frames. Several expect the way back to be hidden while a reward is due and shown
 * otherwise.
 */
#include <string>

#include "engine/anim/SkeletalAnimation.h"
#include "room/RoomFixture.h"
#include "src/collection/DailyRewardButton.h"
#include "src/collection/PopupDailyReward.h"
#include "src/lab/FormulaData.h"
#include "support/LocalHttpServer.h"

namespace Tavorin::Testing {
namespace {

using Managers::DataManager;
using Managers::EnergyManager;
using Managers::StatesManager;
using Screens::Elements::DailyRewardButton;
using State = DailyRewardButton::State;

constexpr const char* kPopup = "ui.canvas/popup.daily";
constexpr const char* kGift = "ui.canvas/room/panel/button.daily";
constexpr const char* kBack = "ui.canvas/popup.daily/content/button.close";
constexpr const char* kTapText = "ui.canvas/popup.daily/content/tap.to.collect";

// The whole game on Tuesday 29 December 2026 (UTC, the fixture's clock), entered in the garden.
class DailyRewardTest : public RoomFixture {
protected:
    // `taken` days, the last on `date` (none stored when empty); the room was last opened yesterday.
    void Begin(int taken, const std::string& date, const std::string& garden = "Manx kitty/*/Puppy") {
        // Zero days and an empty date leave the stored keys untouched rather than clearing them,
        // so a test can write its own values first and then call Begin(0, "").
        if (taken) Engine::Prefs::SetInt("daily_rewarded_day", taken);
        if (!date.empty()) Engine::Prefs::SetString("daily_rewarded_date", date);
        // With a date from an earlier day the room may open the popup on entry. Without any stored
        // date the start counts as a first launch and the popup stays closed.
        Engine::Prefs::SetString("day_open_app", "28/12/2026");
        Start(garden);
    }
    // The result of Find is used without a null check, so the game must have been started before a
    // card is asked for.
    DailyRewardButton* Day(int day) const {
        return scene->Find(DayPath(day))->GetComponent<DailyRewardButton>();
    }
    std::string DayPath(int day) const {
        return std::string(kPopup) + "/content/daily.rewards/day." + std::to_string(day);
    }
    // A finger down on the card, which is where a day is taken, then lifted.
    void Take(int day) { Click(DayPath(day)); }
    // Leaving for another state first makes the return a real entry, so the room decides afresh
    // whether to open the popup. The frames let that entry play out.
    void Reenter() {
        StatesManager::ChangeState(Tavorin::State::Creator);
        StatesManager::ChangeState(Tavorin::State::Room);
        RunFrames(20);
    }
    // Index 0 holds day 1, so expected lists read in calendar order.
    std::vector<State> States() const {
        std::vector<State> states;
        for (int d = 1; d <= 7; ++d) states.push_back(Day(d)->state);
        return states;
    }
};

TEST_F(DailyRewardTest, TheFirstOpeningOffersDayOneAndTakingItPaysOnce) {
    Start("Puppy");
    // A first launch only records the date; the gift button opens the calendar.
    EXPECT_FALSE(Active(kPopup));
    Click(kGift);
    ASSERT_TRUE(Active(kPopup));
    // Tomorrow covers each day that is not yet due, not just the next one: with nothing taken, day
    // 7 has it as well. The animations below tell the next day from the later ones.
    EXPECT_EQ(States(), (std::vector<State>{State::Today, State::Tomorrow, State::Tomorrow, State::Tomorrow,
                                            State::Tomorrow, State::Tomorrow, State::Tomorrow}));
    EXPECT_EQ(Day(1)->anim->CurrentAnimation(0), "day_0");
    EXPECT_EQ(Day(2)->anim->CurrentAnimation(0), "claim+1");
    EXPECT_EQ(Day(7)->anim->CurrentAnimation(0), "day_+2");
    // While a reward is due the popup has no close button and asks for a tap instead. The pair
    // swaps once the day is taken.
    EXPECT_FALSE(Active(kBack));
    EXPECT_TRUE(Active(kTapText));

    // Read just before the tap, so the expected payment of 100 does not depend on the starting
    // balance.
    const int coins = DataManager::Coin();
    Take(1);
    EXPECT_EQ(Engine::Prefs::GetInt("daily_rewarded_day"), 1);
    EXPECT_EQ(Engine::Prefs::GetString("daily_rewarded_date"), "29/12/2026");
    EXPECT_EQ(DataManager::Coin(), coins + 100);
    EXPECT_EQ(Day(1)->state, State::Received);
    EXPECT_EQ(Day(1)->anim->CurrentAnimation(0), "day_-1");
    EXPECT_TRUE(Active((DayPath(1) + "/check").c_str()));
    EXPECT_TRUE(Active(kBack));
    EXPECT_FALSE(Active(kTapText));

    // The same day again, and tomorrow's day: reported, nothing more.
    Take(1);
    // Day 2 still has to wait for a later date, so the stored day stays 1 and the coins do not
    // move.
    Take(2);
    EXPECT_EQ(Engine::Prefs::GetInt("daily_rewarded_day"), 1);
    EXPECT_EQ(DataManager::Coin(), coins + 100);
    // Each match adds 1. The three taps, day 1 twice and day 2 once, give three click reports, but
    // only the first tap gives a reward line.
    int reports = 0, received = 0;
    for (const std::string& line : AnalyticsLines()) {
        reports += line.find("\"ui.canvas/popup.daily/content/daily.rewards/day.") != std::string::npos;
        received += line.find("receive_daily_reward") != std::string::npos;
    }
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(received, 1);
    Click(kBack);
    EXPECT_FALSE(Active(kPopup));
}

TEST_F(DailyRewardTest, AfterDayThreeTheFourthWaitsForTheNextCalendarDay) {
    Begin(3, "29/12/2026");
    // Taken today: the room does not open it.
    EXPECT_FALSE(Active(kPopup));
    Click(kGift);
    EXPECT_EQ(Day(4)->state, State::Tomorrow);
    EXPECT_TRUE(Active(kBack));
    Take(4);
    EXPECT_EQ(Engine::Prefs::GetInt("daily_rewarded_day"), 3);
    Click(kBack);

    // 86400 seconds is one day, which moves the clock from 29 to 30 December. The stored date is
    // then a day old and the room opens the calendar by itself.
    Engine::Clock::Advance(86400);
    Reenter();
    ASSERT_TRUE(Active(kPopup));
    EXPECT_EQ(Day(4)->state, State::Today);
    EXPECT_FALSE(Active(kBack));
    const int energy = EnergyManager::Energy();
    Take(4);
    EXPECT_EQ(Engine::Prefs::GetInt("daily_rewarded_day"), 4);
    EXPECT_EQ(EnergyManager::Energy(), energy + 10) << "energy may go above its cap";
}

TEST_F(DailyRewardTest, MidnightWhileTheCalendarIsOpenOffersTheNextDay) {
    Begin(1, "29/12/2026");
    Click(kGift);
    EXPECT_EQ(Day(2)->state, State::Tomorrow);
    Engine::Clock::Advance(86400);
    // A single frame without re-entering the room is enough, so the open calendar itself has to
    // notice the new date and hide its close button again.
    RunFrames(1);
    EXPECT_EQ(Day(2)->state, State::Today);
    EXPECT_EQ(Day(2)->anim->CurrentAnimation(0), "claim");
    EXPECT_FALSE(Active(kBack));
}

// Stored dates against today, as whole dates.
TEST_F(DailyRewardTest, ALaterDateAllowsTheNextDayAndTheSameOrAnEarlierOneDoesNot) {
    struct Case {
        const char* today;
        const char* stored;
        bool allowed;
    };
    Start("Puppy");
    Engine::Prefs::SetInt("daily_rewarded_day", 2);
    // The pairs cross month and year ends, where comparing parts of a date would mislead. On
    // 1/2/2027 the stored 31/1/2027 has the larger day number but is earlier, so a reward is
    // allowed. On 1/1/2027 the stored 31/12/2026 is larger in both day and month, and only the
    // year shows that it is past.
    for (const Case& c :
         {Case{"2027-02-01T08:00:00", "31/1/2027", true}, Case{"2027-01-31T08:00:00", "1/2/2027", false},
          Case{"2027-01-31T08:00:00", "31/1/2027", false}, Case{"2027-01-01T08:00:00", "31/12/2026", true},
          Case{"2026-12-29T08:00:00", "30/11/2026", true}, Case{"2026-12-29T08:00:00", "1/1/2027", false}}) {
        Engine::TimePoint now;
        ASSERT_TRUE(Engine::Clock::ParseIso(c.today, now));
        Engine::Clock::SetUtcNow(now);
        Engine::Prefs::SetString("daily_rewarded_date", c.stored);
        EXPECT_EQ(DailyRewardButton::CanReward(), c.allowed) << c.stored << " on " << c.today;
        // Two days are stored as taken, so day 3 is the card whose answer must agree with the
        // general check.
        EXPECT_EQ(Day(3)->IsTodayRewarded(), c.allowed) << c.stored << " on " << c.today;
    }
}

TEST_F(DailyRewardTest, DamagedStoredValuesAreReadSafelyWithOneLineEach) {
    Engine::Prefs::SetString("daily_rewarded_date", "yesterday");
    Engine::Prefs::SetInt("daily_rewarded_day", 2);
    // Begin adds only the last opening date here and keeps the two values written above.
    Begin(0, "");
    ASSERT_TRUE(Active(kPopup)) << "an unreadable date reads as absent";
    EXPECT_EQ(Day(3)->state, State::Today);
    EXPECT_FALSE(Active(kBack));
    Click(kTapText);  // where the way back would be
    EXPECT_TRUE(Active(kPopup));

    // Counts outside the calendar are brought to its nearest end: 12 reads as 7 and -3 as 0.
    Engine::Prefs::SetInt("daily_rewarded_day", 12);
    EXPECT_EQ(DailyRewardButton::GetRewardDay(), 7);
    EXPECT_EQ(DailyRewardButton::GetRewardDay(), 7);
    Engine::Prefs::SetInt("daily_rewarded_day", -3);
    EXPECT_EQ(DailyRewardButton::GetRewardDay(), 0);
    int dateLines = 0, dayLines = 0;
    for (const auto& [level, text] : log.lines) {
        // The two searches cannot match each other's lines, since the key names differ in their
        // last letters. Three reads of an out-of-range count are expected to leave a single line.
        dateLines += text.find("daily_rewarded_date 'yesterday'") != std::string::npos;
        dayLines += text.find("daily_rewarded_day") != std::string::npos;
    }
    EXPECT_EQ(dateLines, 1);
    EXPECT_EQ(dayLines, 1);
}

TEST_F(DailyRewardTest, DaySevenCompletesTheCalendarAndPutsItsAnimalInTheFirstFreeSlot) {
    // The star in the default garden marks a free slot. The new animal takes that place at index
    // 1, and Puppy keeps index 2.
    Begin(6, "28/12/2026");
    ASSERT_TRUE(Active(kPopup));
    const int coins = DataManager::Coin();
    Take(7);
    EXPECT_EQ(DataManager::mergedAnimals, (std::vector<std::string>{"Manx kitty", "Snow Bunny", "Puppy"}));
    EXPECT_EQ(folder.Read("game_game_data.txt"), "Manx kitty/Snow Bunny/Puppy");
    EXPECT_EQ(DataManager::Coin(), coins + 1000);
    ASSERT_NE(AnimalAt(1), nullptr) << "placed in the garden at once";
    EXPECT_EQ(AnimalAt(1)->name, "Snow Bunny");

    auto* gift = scene->Find(kGift)->GetComponent<Engine::SkeletalAnimation>();
    // The gift button still plays its animation while the popup is open and falls silent only
    // after it is closed.
    EXPECT_FALSE(gift->CurrentAnimation(0).empty());
    Click(kBack);
    EXPECT_TRUE(gift->CurrentAnimation(0).empty()) << "the gift button stops calling once all is taken";
}

TEST_F(DailyRewardTest, WithoutAFreeSlotTheAnimalComesAfterTheLast) {
    // With no star in the garden there is no slot to fill, so the list grows by one at its end.
    Begin(6, "28/12/2026", "Manx kitty/Puppy");
    Take(7);
    EXPECT_EQ(DataManager::mergedAnimals, (std::vector<std::string>{"Manx kitty", "Puppy", "Snow Bunny"}));
}

TEST_F(DailyRewardTest, DayFiveUnlocksItsFormula) {
    Begin(4, "28/12/2026");
    Data::FormulaData* golden = Managers::LevelManager::FindFormula("Golden Hamster");
    ASSERT_NE(golden, nullptr);
    // Checked before the tap, so the activation seen afterwards can only come from taking day 5.
    EXPECT_FALSE(golden->IsActivate());
    Take(5);
    EXPECT_TRUE(golden->IsActivate());
}

// Nothing to take: the room does not open the calendar, and opened by hand it has its way back.
TEST_F(DailyRewardTest, WithNothingToTakeThePopupNeverTrapsThePlayer) {
    struct Case {
        const char* what;
        int taken;
        const char* date;
        long localOffset;
    };
    for (const Case& c : {Case{"calendar complete", 7, "28/12/2026", 0},
                          // Local time already on the 30th while UTC, the calendar's clock, is on the 29th.
                          Case{"taken today by UTC", 2, "29/12/2026", 16 * 3600}}) {
        SCOPED_TRACE(c.what);
        // Set again on each pass, so the popup stays closed for want of a reward and not because
        // the room was already opened today.
        Engine::Prefs::SetString("day_open_app", "28/12/2026");
        Engine::Prefs::SetInt("daily_rewarded_day", c.taken);
        Engine::Prefs::SetString("daily_rewarded_date", c.date);
        Engine::Clock::SetLocalOffsetSeconds(c.localOffset);
        // The first case starts the game and the second re-enters the same one, so the stored
        // values must be rewritten before either path.
        if (!room)
            Start("Puppy");
        else
            Reenter();
        EXPECT_FALSE(Active(kPopup));
        Click(kGift);
        ASSERT_TRUE(Active(kPopup));
        EXPECT_TRUE(Active(kBack));
        EXPECT_FALSE(Active(kTapText));
        Click(kBack);
        EXPECT_FALSE(Active(kPopup));
    }
}

TEST_F(DailyRewardTest, OnceTheNetworkTimeIsKnownMovingTheDeviceClockGivesNothing) {
    Begin(1, "28/12/2026");
    Take(2);
    Click(kBack);
    // Before the network answers the device clock serves: a day later, day 3 is due.
    Engine::Clock::Advance(86400);
    EXPECT_TRUE(DailyRewardButton::CanReward());
    // Puts the device clock back on the 29th, in line with the date the server is about to give.
    Engine::Clock::Advance(-86400);

    Tests::LocalHttpServer server({Tests::LocalHttpServer::WithDate("Tue, 29 Dec 2026 10:00:00 GMT")});
    Engine::Network::SetOffline(false);
    InternetTimeManager::InitializeTime(server.Url(), 0.5);
    // The request has to finish and a frame has to run before the network goes off again, or the
    // game might never take in the server's time.
    Engine::HttpClient::WaitForWorkers();
    RunFrames(1);
    Engine::Network::SetOffline(true);

    // By the device clock it is now 1 January, yet the calendar still counts from the network time
    // on 29 December, the day on which day 2 was taken.
    Engine::Clock::Advance(3 * 86400);
    Reenter();
    EXPECT_FALSE(Active(kPopup));
    Click(kGift);
    EXPECT_TRUE(Active(kBack));
    Take(3);
    EXPECT_EQ(Engine::Prefs::GetInt("daily_rewarded_day"), 2);
}

TEST_F(DailyRewardTest, TheRatePromptWaitsForTheDailyPopup) {
    Engine::Prefs::SetString("day_open_app", "28/12/2026");
    Start("Puppy", 3);
    // Both popups could be due on this entry. The rate popup must stay hidden until the reward is
    // taken and the calendar closed, or the two would overlap.
    ASSERT_TRUE(Active(kPopup));
    EXPECT_FALSE(Active("ui.top/rate.popup"));
    Take(1);
    Click(kBack);
    EXPECT_TRUE(Active("ui.top/rate.popup"));
}

}  // namespace
}  // namespace Tavorin::Testing
