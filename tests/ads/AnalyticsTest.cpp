/*
 * Checks analytics events by reading back the JSON lines that a recorder writes to a temporary
 * folder. Every test on the fixture gets a fresh recorder and configuration, sends events through
 * the static service calls, and then parses the file with Lines or Only. The services share that
 * one file and are told apart by the service field. The last test instead runs the game binary as
 * a child process and checks the file it leaves behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FileTestSupport.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/ServicesConfig.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "support/ProcessState.h"

namespace Tavorin {
namespace {

using Json = nlohmann::json;
using Engine::LogLevel;
using Engine::Testing::LogCapture;
using Engine::Testing::TempFolder;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The services are reached through static calls, so whatever one test installs would carry
        // over to the next. Resetting both before and after a test keeps them independent.
        Testing::ResetProcessState();
        Engine::Analytics::Install(std::make_unique<Engine::AnalyticsRecorder>(folder / "analytics.jsonl"));
        Engine::ServicesConfig config;
        // Only this event name has a token. The attribution test relies on that: watch_rewarded_5
        // resolves to rwd005, while watch_rewarded_10 finds nothing.
        config.attributionEventTokens = {{"watch_rewarded_5", "rwd005"}};
        Engine::ServicesConfig::SetCurrent(config);
    }
    // GoogleTest calls this before it destroys the fixture, so the reset happens while the
    // temporary folder still exists.
    void TearDown() override { Testing::ResetProcessState(); }

    // Every line must parse; each comes back without its seq and time, which are checked here.
    std::vector<Json> Lines() {
        // Each call reads the file again from its start, so the result covers everything sent so
        // far in the test, not just the events since the previous call.
        std::vector<Json> lines;
        std::istringstream in(folder.Read("analytics.jsonl"));
        for (std::string text; std::getline(in, text);) {
            // With exceptions turned off, broken text yields a discarded value that is not an
            // object. The test then reports the offending line instead of ending on a parse error.
            Json line = Json::parse(text, nullptr, false);
            EXPECT_TRUE(line.is_object()) << text;
            if (!line.is_object()) continue;
            // Numbering starts at 1 and has no gaps: with two lines already collected, the next
            // must carry 3. A missing seq reads as 0, which can never match. A skipped line is not
            // counted, so the lines after it fail here too.
            EXPECT_EQ(line.value("seq", 0), static_cast<int>(lines.size()) + 1) << text;
            EXPECT_TRUE(line["time"].is_string()) << text;
            // Removed only after the checks above, so that tests can compare a whole line with a
            // fixed object although the time differs from run to run.
            line.erase("seq");
            line.erase("time");
            lines.push_back(std::move(line));
        }
        return lines;
    }
    // For tests that send a single event. An empty file gives a null value, so the caller's
    // comparison fails normally instead of reading the front of an empty vector.
    Json Only() {
        auto lines = Lines();
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? Json() : lines.front();
    }

    TempFolder folder;
};

// Builds the entry shape shared by the items and currencies lists. The order of the keys does not
// matter, because Json objects compare by key and value.
Json Product(const std::string& name, const std::string& type, int amount) {
    return {{"name", name}, {"type", type}, {"amount", amount}};
}

TEST_F(AnalyticsTest, MiniGameClaimTripleIsOneCollectOfSixHundredCoins) {
    AnalyticsController::SendRewardVideoCollectCoinEvent("merge3_claim_x3", 600);
    // Coins belong under currencies, and items stays present as an empty list. Json::array is
    // spelled out because empty braces would not make an array. Comparing the whole object also
    // makes an unexpected extra field fail the test.
    Json expected = {{"service", "suite"},
                     {"event", "rewarded_video_collect"},
                     {"placement", "merge3_claim_x3"},
                     {"reward",
                      {{"name", "Coin Rewarded"},
                       {"items", Json::array()},
                       {"currencies", Json::array({Product("coin", "coin", 600)})}}}};
    EXPECT_EQ(Only(), expected);
}

TEST_F(AnalyticsTest, BuyingAFormulaIsACoinSpendingReceivingTheFormula) {
    AnalyticsController::SendFormulaBoughtEconomyEvent(1000, "formula_fox");
    // The two sides mirror each other: the 1000 coins appear as a currency under spent, the
    // formula as an item with amount 1 under received, and the unused list on each side is still
    // written, empty.
    Json expected = {
        {"service", "suite"},
        {"event", "economy"},
        {"name", "Formula Bought"},
        {"spent", {{"items", Json::array()}, {"currencies", Json::array({Product("coin", "coin", 1000)})}}},
        {"received",
         {{"items", Json::array({Product("formula_fox", "formula", 1)})}, {"currencies", Json::array()}}},
        {"location", "Formula"},
        {"skip_validation", true}};
    EXPECT_EQ(Only(), expected);

    AnalyticsController::SendDecorShopBoughtEconomyEvent(350, "lamp");
    // The formula event is still in the file, so the decor event is the last line rather than the
    // only one.
    Json decor = Lines().back();
    EXPECT_EQ(decor["name"], "Decor Bought");
    EXPECT_EQ(decor["location"], "Decor Shop");
    EXPECT_EQ(decor["spent"]["currencies"][0], Product("coin", "coin", 350));
    EXPECT_EQ(decor["received"]["items"][0], Product("lamp", "decor", 1));
}

TEST_F(AnalyticsTest, EachItemRewardNamesItsRewardAndItemType) {
    // One row per item reward. The four senders share a signature, so a plain function pointer is
    // enough, and each row holds the two texts that tell its event apart.
    struct Case {
        void (*send)(std::string_view, std::string_view);
        const char* rewardName;
        const char* itemType;
    };
    const Case cases[] = {
        {&AnalyticsController::SendRewardVideoCollectFormulaEvent, "Formula Unlocked", "formula"},
        {&AnalyticsController::SendRewardVideoCollectFoodEvent, "Food Cooldown Reset", "food"},
        {&AnalyticsController::SendRewardVideoCollectAnimalEvent, "Animal Rewarded", "animal"},
        {&AnalyticsController::SendRewardVideoCollectOutfitEvent, "Animal Special Outfit Unlocked", "outfit"},
    };
    // All four get the same arguments, so any difference between the lines must come from the
    // sender itself. The line at index i belongs to the case at index i, because lines are written
    // in call order.
    for (const Case& c : cases) c.send("some_placement", "Cat");
    // No reward is given here, so this fifth line is checked separately, after the loop over the
    // four cases.
    AnalyticsController::SendRewardVideoCollectEvent("refill_energy", std::nullopt);

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].rewardName);
        EXPECT_EQ(lines[i]["placement"], "some_placement");
        EXPECT_EQ(lines[i]["reward"]["name"], cases[i].rewardName);
        EXPECT_EQ(lines[i]["reward"]["items"], Json::array({Product("Cat", cases[i].itemType, 1)}));
        EXPECT_EQ(lines[i]["reward"]["currencies"], Json::array());
    }
    EXPECT_EQ(lines[4]["event"], "rewarded_video_collect");
    EXPECT_TRUE(lines[4]["reward"].is_null());
}

TEST_F(AnalyticsTest, MissionsCarryAScoreOnlyOnceTheyEnd) {
    AnalyticsController::SendMissionStartedEvent("laboratory", "", "", false);
    AnalyticsController::SendMissionCompletedEvent("grow_cell", "Fox", "formula_fox", 0, false);
    AnalyticsController::SendMissionAbandonedEvent("merge3", "Board A", "4", 0, true);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The whole-object comparison proves that a started mission has no user_score. The empty name
    // and id are still written, as empty strings.
    EXPECT_EQ(lines[0], (Json{{"service", "suite"},
                              {"event", "mission_started"},
                              {"mission_type", "laboratory"},
                              {"mission_name", ""},
                              {"mission_id", ""},
                              {"is_tutorial", false}}));
    EXPECT_EQ(lines[1]["event"], "mission_completed");
    EXPECT_EQ(lines[1]["mission_id"], "formula_fox");
    // A score of zero must be written as a number. If the field were left out, the lookup would
    // give null, which does not equal 0.
    EXPECT_EQ(lines[1]["user_score"], 0);
    EXPECT_EQ(lines[2]["event"], "mission_abandoned");
    EXPECT_EQ(lines[2]["is_tutorial"], true);
}

TEST_F(AnalyticsTest, ShowsInteractionsShopsAndTheEventFilter) {
    AnalyticsController::SendRewardVideoShowEvent("get_food", "local");
    AnalyticsController::SendInterstitialShowEvent("merge3_return", "local");
    AnalyticsController::SendUiInteractionEvent("click", "claimx3.button",
                                                "ui.canvas/board.game/claimx3.button");
    AnalyticsController::SendShopEnteredEvent("Decor Shop");
    AnalyticsController::SendProductViewedEvent("3", "lamp");
    AnalyticsController::SendItemActionedEvent("Feed Animal", "meat", "meat", "Food");
    AnalyticsController::SendGameStartEvent();
    bool ran = false;
    // The callback has to run before the call returns, since the flag is checked straight away.
    AnalyticsController::WhenInitialized([&] { ran = true; });
    EXPECT_TRUE(ran);
    AnalyticsController::SetWhitelistPriorityLevel(AnalyticsPriorityLevel::Level2);
    const std::vector<std::string> countries{"FR", "DE"};
    AnalyticsController::AddWhitelistCountries(countries);
    // An empty list changes nothing: the stored countries stay FR and DE, and no further line is
    // written.
    AnalyticsController::AddWhitelistCountries({});
    EXPECT_EQ(AnalyticsController::WhitelistPriorityLevel(), AnalyticsPriorityLevel::Level2);
    EXPECT_EQ(AnalyticsController::WhitelistCountries(), countries);
    EXPECT_EQ(AnalyticsController::PriorityLevelName(AnalyticsPriorityLevel::Level3), "Level3");
    // A value outside the enumeration gets a placeholder name instead of failing.
    EXPECT_EQ(AnalyticsController::PriorityLevelName(static_cast<AnalyticsPriorityLevel>(9)), "Level?");

    auto lines = Lines();
    // Seven Send calls, one priority level and one country list make nine. WhenInitialized and the
    // empty country list add no line.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], (Json{{"service", "suite"},
                              {"event", "rewarded_video_show"},
                              {"placement", "get_food"},
                              {"network", "local"}}));
    EXPECT_EQ(lines[1]["event"], "interstitial_show");
    EXPECT_EQ(lines[2], (Json{{"service", "suite"},
                              {"event", "ui_interaction"},
                              {"ui_action", "click"},
                              {"ui_name", "claimx3.button"},
                              {"ui_location", "ui.canvas/board.game/claimx3.button"}}));
    EXPECT_EQ(lines[3]["shop_name"], "Decor Shop");
    EXPECT_EQ(lines[4]["product_name"], "lamp");
    EXPECT_EQ(lines[5]["item_type"], "Food");
    EXPECT_EQ(lines[6]["event"], "game_start");
    EXPECT_EQ(lines[7]["level"], "Level2");
    EXPECT_EQ(lines[8]["countries"], Json::array({"FR", "DE"}));
}

TEST_F(AnalyticsTest, ProgressionsNameLevelsInThreeDigitsAndLeaveOutWhatIsNotGiven) {
    // The argument counts from zero and the name from one, padded to three digits: 3 gives 004.
    // Three digits is a minimum width, so 999 becomes 1000 and is not cut.
    EXPECT_EQ(ProgressionAnalytics::LevelProgression(0), "level 001");
    EXPECT_EQ(ProgressionAnalytics::LevelProgression(3), "level 004");
    EXPECT_EQ(ProgressionAnalytics::LevelProgression(99), "level 100");
    EXPECT_EQ(ProgressionAnalytics::LevelProgression(999), "level 1000");

    EXPECT_FALSE(ProgressionAnalytics::IsInitialized());
    ProgressionAnalytics::Initialize();
    // The second call must write nothing: one initialize line, four progressions and two ad events
    // make the seven lines expected below.
    ProgressionAnalytics::Initialize();
    EXPECT_TRUE(ProgressionAnalytics::IsInitialized());
    using Status = ProgressionAnalytics::Status;
    ProgressionAnalytics::Progression(Status::Start, "level 004", "Fox");
    ProgressionAnalytics::Progression(Status::Undefined, "rate_Fox", "love");
    // The empty braces stand for no second name, so progression02 is left out of the line while
    // the score of 7 is kept.
    ProgressionAnalytics::Progression(Status::Complete, "mini_game_level", {}, 7);
    ProgressionAnalytics::Progression(Status::Fail, "level 001");
    ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::Show, "local", "refill_energy");
    ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::RewardReceived, "max",
                                             "skip_waiting");

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], (Json{{"service", "progression"}, {"event", "initialize"}}));
    // No score was passed, so the line has no score field at all, not a zero.
    EXPECT_EQ(lines[1], (Json{{"service", "progression"},
                              {"event", "progression"},
                              {"status", "start"},
                              {"progression01", "level 004"},
                              {"progression02", "Fox"}}));
    EXPECT_EQ(lines[2]["status"], "undefined");
    EXPECT_EQ(lines[3], (Json{{"service", "progression"},
                              {"event", "progression"},
                              {"status", "complete"},
                              {"progression01", "mini_game_level"},
                              {"score", 7}}));
    EXPECT_EQ(lines[4]["status"], "fail");
    EXPECT_EQ(lines[5], (Json{{"service", "progression"},
                              {"event", "ad"},
                              {"action", "show"},
                              {"ad_type", "rewarded_video"},
                              {"network", "local"},
                              {"placement", "refill_energy"}}));
    EXPECT_EQ(lines[6]["action"], "reward_received");
}

TEST_F(AnalyticsTest, LoggerEventsHoldAtMostOneParameter) {
    // A text value stays a string in params and a whole number stays a number, as the next call
    // shows with 3. Without a parameter the params field is absent, not empty.
    EventLogger::LogEvent("watch_10_interstitials", "date", "29/12");
    EventLogger::LogEvent("receive_daily_reward", "day", 3);
    EventLogger::LogEvent("watch_rewarded_5");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        lines[0],
        (Json{{"service", "logger"}, {"event", "watch_10_interstitials"}, {"params", {{"date", "29/12"}}}}));
    EXPECT_EQ(lines[1]["params"], (Json{{"day", 3}}));
    EXPECT_EQ(lines[2], (Json{{"service", "logger"}, {"event", "watch_rewarded_5"}}));
}

TEST_F(AnalyticsTest, AttributionSendsOnlySixCharacterTokens) {
    LogCapture log;
    // Surrounding blanks are trimmed before the length is checked, so these nine characters become
    // the six of ab12cd and are sent.
    AttributionService::TrackEvent("  ab12cd ");
    AttributionService::TrackNamedEvent("watch_rewarded_5");
    // Five characters, so it is dropped with a warning that quotes the token. The empty token and
    // the name without a configured token also send nothing, which leaves three lines from six
    // calls.
    AttributionService::TrackEvent("ab12c");
    AttributionService::TrackEvent("");
    AttributionService::TrackNamedEvent("watch_rewarded_10");
    AttributionService::TrackAdRevenue("local", 0.0125, "local", "tavorin-rewarded-01", "get_food");

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Json{{"service", "attribution"}, {"event", "token"}, {"token", "ab12cd"}}));
    EXPECT_EQ(lines[1]["token"], "rwd005");
    // The currency is not an argument of the call; the service adds it. Revenue events carry an ad
    // unit and a placement but no token.
    EXPECT_EQ(lines[2], (Json{{"service", "attribution"},
                              {"event", "ad_revenue"},
                              {"source", "local"},
                              {"revenue", 0.0125},
                              {"currency", "USD"},
                              {"network", "local"},
                              {"ad_unit", "tavorin-rewarded-01"},
                              {"placement", "get_food"}}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"ab12c", "6 characters"}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"watch_rewarded_10"}));
}

TEST_F(AnalyticsTest, SocialActivationWaitsForItsInitialisation) {
    EXPECT_FALSE(SocialActivation::IsInitialized());
    // Activating from inside the callback must already be recorded. Together with the direct call
    // further down, that makes two equal lines.
    SocialActivation::Initialize([] { SocialActivation::ActivateApp(); });
    EXPECT_TRUE(SocialActivation::IsInitialized());
    SocialActivation::ActivateApp();
    EXPECT_EQ(Lines(), (std::vector<Json>{{{"service", "social"}, {"event", "app_activation"}},
                                          {{"service", "social"}, {"event", "app_activation"}}}));
}

}  // namespace
}  // namespace Tavorin

namespace Tavorin {
namespace {

// The game itself, headless: start-up, a trip to the background and back.
TEST(AnalyticsRunTest, AHeadlessRunWritesWholeJsonLinesInOrder) {
    Engine::Testing::TempFolder folder;
    // Waits, goes to the background for a while, comes back and quits, so the events of a return
    // are written as well as those of the start.
    folder.Write("run.script", "wait 2\npause 5\nwait 1\nquit\n");
    // Both output streams go to a file in the same folder, which the assertion below prints if the
    // run fails.
    const std::string command = std::string(TAVORIN_BINARY) + " --headless --offline --sandbox --data-dir " +
                                folder.path + " --script " + (folder / "run.script") + " > " +
                                (folder / "out.txt") + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << folder.Read("out.txt");

    std::istringstream in(folder.Read("analytics.jsonl"));
    // A set, because the test asks only whether an event occurred; how often it was sent does not
    // matter.
    std::set<std::string> events;
    long long seq = 0;
    for (std::string text; std::getline(in, text);) {
        nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        // Stops at the first broken line, as the fields read below need an object.
        ASSERT_TRUE(line.is_object()) << text;
        EXPECT_EQ(line.value("seq", 0LL), ++seq) << text;
        EXPECT_TRUE(line["time"].is_string()) << text;
        const std::string service = line.value("service", "");
        EXPECT_TRUE(service == "suite" || service == "progression" || service == "logger" ||
                    service == "attribution" || service == "social")
            << text;
        events.insert(service + "/" + line.value("event", ""));
    }
    // Also catches an empty file, which would pass the loop above without a single check.
    for (const char* expected : {"progression/initialize", "suite/game_start", "social/app_activation"})
        EXPECT_TRUE(events.contains(expected)) << expected;
}

}  // namespace
}  // namespace Tavorin
