/*
 * Checks the JSON-lines event log and its uploader against real files and a local HTTP server.
 * Record turns an event into one line of JSON numbered by seq, and the tests read the file back as
 * text or parse it. The numbering has to survive restarts, torn lines and removal of the file,
 * because the upload mark kept beside it in the .sent file is a seq too. Upload runs on its own
 * thread, so those tests poll the mark before they look at what the server received.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/FileTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/services/AnalyticsRecorder.h"
#include "support/LocalHttpServer.h"
#include "support/ProcessState.h"

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::TempFolder;
using Tests::LocalHttpServer;

// A trailing newline adds no empty entry, and a last line without one is still returned, so two
// lines count as two whether or not the file ends in a newline. An empty line in the middle does
// count, which lets the tests notice stray newlines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsRecorderTest : public testing::Test {
protected:
    // The clock is set by hand and stands still, so timestamps can be compared as exact text: the
    // fields below come out as 2026-12-29T10:00:00.250Z.
    void SetUp() override {
        Tavorin::Testing::ResetProcessState();
        Clock::SetManual(true);
        CivilTime t;
        t.year = 2026, t.month = 12, t.day = 29, t.hour = 10, t.millisecond = 250;
        Clock::SetUtcNow(Clock::FromCivil(t));
    }
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }

    std::string Path() const { return folder / "analytics.jsonl"; }
    std::vector<std::string> FileLines() const { return Lines(folder.Read("analytics.jsonl")); }

    TempFolder folder;
};

TEST_F(AnalyticsRecorderTest, EveryLineParsesAndSeqContinuesAcrossRuns) {
    {
        AnalyticsRecorder recorder(Path());
        recorder.Record("suite", "game_start");
        recorder.Record("social", "app_activation");
    }
    // The first recorder is gone by now, so the next number can only come from what is on disk:
    // two lines there give 3.
    AnalyticsRecorder again(Path());
    EXPECT_EQ(again.NextSeq(), 3);
    again.Record("logger", "watch_rewarded_5");

    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto j = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(j["seq"], i + 1);
        EXPECT_EQ(j["time"], "2026-12-29T10:00:00.250Z");
    }
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "watch_rewarded_5");
}

// The third line stops inside a key and has no newline. It does not count as recorded, so its
// number 3 is handed out again.
TEST_F(AnalyticsRecorderTest, ATornLastLineIsStepped) {
    folder.Write("analytics.jsonl",
                 "{\"seq\":1,\"time\":\"x\",\"service\":\"suite\",\"event\":\"a\"}\n"
                 "{\"seq\":2,\"time\":\"x\",\"service\":\"suite\",\"event\":\"b\"}\n"
                 "{\"seq\":3,\"time\":\"x\",\"serv");
    AnalyticsRecorder recorder(Path());
    EXPECT_EQ(recorder.NextSeq(), 3);
    recorder.Record("suite", "c");
    auto lines = FileLines();
    // Two whole lines, the torn one and the new one. The torn line has to be ended before the
    // append, or the new event would be glued to it and neither would parse.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(nlohmann::json::parse(lines[3])["seq"], 3);

    // A file with nothing readable starts again, and says so.
    folder.Write("other.jsonl", "garbage\n");
    // Capture starts before the recorder is built, so a warning given while the file is being
    // opened is not missed.
    LogCapture log;
    AnalyticsRecorder fresh(folder / "other.jsonl");
    EXPECT_EQ(fresh.NextSeq(), 1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"other.jsonl"}));
}

TEST_F(AnalyticsRecorderTest, ALineCutShortByAFullDiskEndsBeforeTheNextStarts) {
    AnalyticsRecorder recorder(Path());
    recorder.Record("suite", "game_start");
    // The limit below applies to the size of the whole file, not to a single write, so it is
    // worked out from the size with one complete line in it.
    const auto whole = std::filesystem::file_size(Path());
    LogCapture log;
    {
        Testing::FileSizeLimit full(whole + 20);  // the next line gets 20 bytes in
        recorder.Record("progression", "ad", {{"action", "reward_received"}});
        // The file already stands at its limit, so nothing of this event reaches it. The count of
        // four lines further down shows that it leaves no empty line either.
        recorder.Record("suite", "lost");
    }
    // The limit ended with the block above. This write has to close the torn line first; the one
    // after it shows that the extra newline is added once and not before each later line.
    recorder.Record("suite", "after");
    recorder.Record("suite", "later");
    EXPECT_TRUE(log.Has(LogLevel::Error, {"analytics: cannot write", Path()})) << log.All();

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 4u) << folder.Read("analytics.jsonl");
    EXPECT_EQ(lines[1].size(), 20u) << "the torn line keeps its own line";
    EXPECT_FALSE(nlohmann::json::accept(lines[1]));
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "after");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["event"], "later");
    // Readers step over the torn line: the next run goes on after the last whole one.
    EXPECT_EQ(AnalyticsRecorder(Path()).NextSeq(), recorder.NextSeq());
}

// Compares whole lines as text, not as parsed JSON, so the order of the fields, the absence of
// spaces and the way numbers are written are all fixed here. A change to any of them fails a case
// even when the JSON means the same.
TEST_F(AnalyticsRecorderTest, LinesHaveTheShapesTheServicesUse) {
    const std::string head = "{\"seq\":1,\"time\":\"2026-12-29T10:00:00.250Z\",";
    struct Case {
        const char* service;
        const char* event;
        AnalyticsObject fields;
        const char* rest;  // after seq and time
    };
    // A nested value: an empty array must be written as [] and not be left out, and an object
    // inside an array keeps its field order too.
    const AnalyticsObject coinReward = {
        {"name", "Coin Rewarded"},
        {"items", AnalyticsArray{}},
        {"currencies", AnalyticsArray{AnalyticsObject{{"name", "coin"}, {"type", "coin"}, {"amount", 600}}}}};
    Case cases[] = {
        {"suite",
         "mission_started",
         {{"mission_type", "laboratory"}, {"mission_name", ""}, {"mission_id", ""}, {"is_tutorial", false}},
         R"("service":"suite","event":"mission_started","mission_type":"laboratory","mission_name":"","mission_id":"","is_tutorial":false})"},
        {"suite",
         "rewarded_video_collect",
         {{"placement", "refill_energy"}, {"reward", nullptr}},
         R"("service":"suite","event":"rewarded_video_collect","placement":"refill_energy","reward":null})"},
        {"suite",
         "rewarded_video_collect",
         {{"placement", "merge3_claim_x3"}, {"reward", coinReward}},
         R"("service":"suite","event":"rewarded_video_collect","placement":"merge3_claim_x3","reward":{"name":"Coin Rewarded","items":[],"currencies":[{"name":"coin","type":"coin","amount":600}]}})"},
        {"progression",
         "progression",
         {{"status", "complete"}, {"progression01", "level 004"}, {"progression02", "Cat"}, {"score", 0}},
         R"("service":"progression","event":"progression","status":"complete","progression01":"level 004","progression02":"Cat","score":0})"},
        {"logger",
         "watch_10_interstitials",
         {{"params", AnalyticsObject{{"date", "29/12"}}}},
         R"("service":"logger","event":"watch_10_interstitials","params":{"date":"29/12"}})"},
        {"attribution",
         "ad_revenue",
         {{"source", "mediation"}, {"revenue", 0.025}, {"currency", "USD"}, {"network", "LocalNetwork"}},
         R"("service":"attribution","event":"ad_revenue","source":"mediation","revenue":0.025,"currency":"USD","network":"LocalNetwork"})"},
        {"social", "app_activation", {}, R"("service":"social","event":"app_activation"})"},
    };
    for (const Case& c : cases) {
        // Each case needs a file of its own: with the previous line still there, seq would go on
        // at 2 and no longer match head.
        std::filesystem::remove(Path());
        AnalyticsRecorder recorder(Path());
        recorder.Record(c.service, c.event, c.fields);
        auto lines = FileLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], head + c.rest);
    }
}

// The recorder writes seq and event itself, so a caller's field of the same name would put the key
// into the object twice. The clash costs only that field: the event is still written, with
// shop_name intact.
TEST_F(AnalyticsRecorderTest, ReservedFieldNamesAreDropped) {
    LogCapture log;
    AnalyticsRecorder recorder(Path());
    recorder.Record("suite", "shop_entered", {{"seq", 99}, {"event", "x"}, {"shop_name", "Decor Shop"}});
    auto j = nlohmann::json::parse(FileLines().at(0));
    EXPECT_EQ(j["seq"], 1);
    EXPECT_EQ(j["event"], "shop_entered");
    EXPECT_EQ(j["shop_name"], "Decor Shop");
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"'seq'"}));
}

// Waits for the upload thread, with a generous deadline for a loaded machine.
bool WaitForSent(const AnalyticsRecorder& recorder, long long seq) {
    // Uses steady_clock because the fixture stops the engine's Clock, and a deadline on that one
    // would not pass. Uploader() is used without a null check, so StartUpload must have been
    // called with an endpoint first.
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(5)))
        if (recorder.Uploader()->LastSentSeq() >= seq) return true;
    return false;
}

// Takes one batch through a refusal, a dropped connection and an acceptance, then starts a second
// run on the same files to show that it picks up after the stored mark.
TEST_F(AnalyticsRecorderTest, UploadRetriesUntilAcceptedAndNeverSendsALineTwice) {
    AnalyticsUploader::Options options;
    options.intervalSeconds = 0;
    options.firstRetrySeconds = 0.02;
    options.timeoutSeconds = 2;
    {
        // Declared before the recorder, so it is destroyed after it and is still there while the
        // recorder shuts its upload down.
        LocalHttpServer server(
            {LocalHttpServer::Respond(503), LocalHttpServer::Close(), LocalHttpServer::Respond(200)});
        options.endpoint = server.Url("/events");
        AnalyticsRecorder recorder(Path());
        for (const char* event : {"a", "b", "c"}) recorder.Record("suite", event);
        recorder.StartUpload(options);
        ASSERT_TRUE(WaitForSent(recorder, 3));
        auto requests = server.Requests();
        ASSERT_GE(requests.size(), 2u);  // the closed connection may not get as far as a request
        EXPECT_EQ(requests.back().method, "POST");
        EXPECT_EQ(requests.back().headers["content-type"], "application/x-ndjson");
        // The three events were recorded before upload began, so the accepted request carries the
        // complete file and not only the lines left from a failed try.
        EXPECT_EQ(requests.back().body, folder.Read("analytics.jsonl"));
        EXPECT_EQ(folder.Read("analytics.jsonl.sent"), "3\n");
        recorder.StartUpload({});  // off: what follows waits for the next run
        recorder.Record("suite", "d");
    }
    LocalHttpServer server({LocalHttpServer::Respond(200)});
    options.endpoint = server.Url("/events");
    // A new recorder finds 3 in the .sent file, so only event d, with seq 4, is still waiting.
    AnalyticsRecorder recorder(Path());
    recorder.StartUpload(options);
    ASSERT_TRUE(WaitForSent(recorder, 4));
    recorder.Record("suite", "e");
    ASSERT_TRUE(WaitForSent(recorder, 5));

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    auto lines = FileLines();
    EXPECT_EQ(requests[0].body, lines[3] + "\n");
    EXPECT_EQ(requests[1].body, lines[4] + "\n");
}

// Only the mark is left, with no log beside it. Starting again at 1 would give new events numbers
// that the mark already counts as sent, so numbering goes on from 41 to 42.
TEST_F(AnalyticsRecorderTest, SeqKeepsGoingWhenTheFileIsRemovedAfterAnUpload) {
    folder.Write("analytics.jsonl.sent", "41\n");
    AnalyticsRecorder recorder(Path());
    EXPECT_EQ(recorder.NextSeq(), 42);
}

}  // namespace
}  // namespace Engine
