/*
 * Tests remote configuration that is read from nothing, from a file or from a URL. A value passes
 * through three stages: defaults are set, a fetch brings in new values, and activation makes them
 * visible to the getters. Fetch and activation report through callbacks that run when the main
 * thread's queue is drained, so the helpers stand in for a frame by draining it. The dependency
 * check is the exception and answers on a worker thread.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/FileTestSupport.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/services/LocalRemoteConfig.h"
#include "support/LocalHttpServer.h"
#include "support/ProcessState.h"

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::TempFolder;
using Tests::LocalHttpServer;

class RemoteConfigTest : public testing::Test {
protected:
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }
    // One frame after the workers are done: every continuation has run.
    static void Settle() {
        // Workers must finish before the queue is drained. The other way round, a result queued by
        // a worker would stay there until some later frame.
        HttpClient::WaitForWorkers();
        MainThread::RunPending();
    }
    // Runs one fetch to its end. The callback writes to a local, which works because Settle runs
    // it before this returns. The result is empty if the callback did not run. With the default of
    // 0 seconds no earlier answer is fresh enough to reuse.
    static std::optional<FetchInfo> FetchNow(RemoteConfig& config, double cacheSeconds = 0) {
        std::optional<FetchInfo> result;
        config.Fetch(cacheSeconds, [&](const FetchInfo& info) { result = info; });
        Settle();
        return result;
    }
    // Does not wait for workers, since activation only needs the main thread's queue. False means
    // that nothing changed, but also that the callback did not run.
    static bool ActivateNow(RemoteConfig& config) {
        bool changed = false;
        config.Activate([&](bool c) { changed = c; });
        MainThread::RunPending();
        return changed;
    }

    TempFolder folder;
};

TEST_F(RemoteConfigTest, WithoutASourceEverythingCompletesNextFrameWithTheDefaults) {
    LocalRemoteConfig config;
    bool registered = false;
    config.SetDefaults({{"Config_Timebreak_Interstitial_Show", 30.0}, {"Config_ShowBanner_MergeScreen", 1L}},
                       [&] { registered = true; });
    std::optional<FetchInfo> fetched;
    config.Fetch(0, [&](const FetchInfo& info) { fetched = info; });
    // Nothing may call back from inside SetDefaults or Fetch, even when there is nothing to wait
    // for. Callers can rely on their own code after the call running first.
    EXPECT_FALSE(registered);
    EXPECT_FALSE(fetched);
    MainThread::RunPending();
    EXPECT_TRUE(registered);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->outcome, FetchOutcome::Completed);
    EXPECT_EQ(fetched->status, FetchStatus::Success);
    EXPECT_FALSE(ActivateNow(config));
    EXPECT_EQ(config.GetDouble("Config_Timebreak_Interstitial_Show"), 30.0);
    EXPECT_EQ(config.GetLong("Config_ShowBanner_MergeScreen"), 1);
}

TEST_F(RemoteConfigTest, TheDependencyCheckAnswersOnAWorkerThread) {
    LocalRemoteConfig config;
    config.SetDependencyStatus(DependencyStatus::Unavailable);
    // A default thread id stands for no thread and would differ from this one as well, so it is
    // the status check that proves the callback ran.
    std::thread::id answeredOn;
    std::optional<DependencyStatus> status;
    config.CheckDependencies([&](DependencyStatus s) {
        answeredOn = std::this_thread::get_id();
        status = s;
    });
    // The queue is not drained here: the answer has to arrive without a frame. Waiting also
    // ensures the worker is done with the locals before they are read.
    HttpClient::WaitForWorkers();
    EXPECT_EQ(status, DependencyStatus::Unavailable);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_STREQ(RemoteConfig::Name(*status), "Unavailable");
}

TEST_F(RemoteConfigTest, AFileSourceTakesEffectOnActivation) {
    folder.Write("remote.json", R"({"ads_int_cooldown_int": 20, "ratio": 2.5, "switch": true, "title": "Hi",
                                    "rateus_show": [3, 3, 15, 50], "gone": null})");
    LocalRemoteConfig config(folder / "remote.json");
    config.SetDefaults({{"ads_int_cooldown_int", 15L}, {"gone", "kept"}});
    ASSERT_EQ(FetchNow(config)->status, FetchStatus::Success);
    EXPECT_EQ(config.GetLong("ads_int_cooldown_int"), 15);  // not before activation
    EXPECT_TRUE(ActivateNow(config));
    EXPECT_EQ(config.GetLong("ads_int_cooldown_int"), 20);
    EXPECT_EQ(config.GetDouble("ratio"), 2.5);
    EXPECT_TRUE(config.GetBool("switch"));
    EXPECT_EQ(config.GetString("title"), "Hi");
    // An array has no kind of its own and is handed out as compact JSON text, so the spaces in the
    // file are gone.
    EXPECT_EQ(config.GetString("rateus_show"), "[3,3,15,50]");
    // A null in the source counts as no value and leaves the default in place.
    EXPECT_EQ(config.GetString("gone"), "kept");
    EXPECT_FALSE(ActivateNow(config));  // nothing new fetched
}

TEST_F(RemoteConfigTest, AMalformedOrMissingAnswerKeepsTheValuesAndIsLogged) {
    // Three ways to fail: text that is not JSON, valid JSON that is not an object, and no file at
    // all for nullptr. The element type is spelled out because it cannot be deduced from a mix of
    // string literals and nullptr.
    for (const char* text : std::initializer_list<const char*>{"{not json", "[1, 2]", nullptr}) {
        if (text) folder.Write("remote.json", text);
        LocalRemoteConfig config(folder / (text ? "remote.json" : "missing.json"));
        config.SetDefaults({{"key", 7L}});
        LogCapture log;
        auto info = FetchNow(config);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->outcome, FetchOutcome::Faulted);
        EXPECT_EQ(info->status, FetchStatus::Failure);
        EXPECT_EQ(info->failure, FetchFailure::Error);
        // Activating after a failed fetch must not bring in anything, so the default is checked
        // after it and not before.
        ActivateNow(config);
        EXPECT_EQ(config.GetLong("key"), 7);
        EXPECT_TRUE(log.Has(LogLevel::Warning, {"remote config", "values unchanged"})) << log.All();
    }
}

TEST_F(RemoteConfigTest, AUrlSourceFetchesCachesAndIsThrottledBy429) {
    // The answers are used in this order, one for each request. The 503 should not be reached: it
    // is there so that a fetch which wrongly asks again gets a plain failure instead of a
    // throttled one.
    LocalHttpServer server({LocalHttpServer::Respond(200, {}, R"({"a": 1})"),
                            LocalHttpServer::Respond(429, {{"Retry-After", "120"}}),
                            LocalHttpServer::Respond(503)});
    LocalRemoteConfig config(server.Url("/config"), 1);
    EXPECT_EQ(FetchNow(config)->status, FetchStatus::Success);
    ActivateNow(config);
    EXPECT_EQ(config.GetLong("a"), 1);

    EXPECT_EQ(FetchNow(config, 3600)->status, FetchStatus::Success);  // from the cache
    EXPECT_EQ(server.Requests().size(), 1u);

    const TimePoint before = Clock::UtcNow();
    auto throttled = FetchNow(config, 0);
    EXPECT_EQ(throttled->status, FetchStatus::Failure);
    EXPECT_EQ(throttled->failure, FetchFailure::Throttled);
    // The server asks for 120 seconds. One second of slack keeps the comparison from depending on
    // exact clock readings.
    EXPECT_GE(Clock::SecondsBetween(before, throttled->throttledUntil), 119.0);
    EXPECT_EQ(FetchNow(config, 0)->failure, FetchFailure::Throttled);  // without asking
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(config.GetLong("a"), 1);
}

TEST_F(RemoteConfigTest, AFetchWhileOneIsUnderWayIsPendingAndAReplacedServiceCancels) {
    LocalHttpServer server({LocalHttpServer::Hang()});
    // Declared outside the block because the first callback runs after the service is gone and
    // still writes here.
    std::optional<FetchInfo> first, second;
    {
        LocalRemoteConfig config(server.Url(), 0.3);
        config.Fetch(0, [&](const FetchInfo& info) { first = info; });
        config.Fetch(0, [&](const FetchInfo& info) { second = info; });
        MainThread::RunPending();
        // The second fetch is answered on the next frame without waiting for the first, which
        // hangs on the server and has not reported yet.
        ASSERT_TRUE(second);
        EXPECT_EQ(second->status, FetchStatus::Pending);
        EXPECT_FALSE(first);
    }
    // Destroying the service does not drop the waiting callback. It still runs on the main thread
    // and reports a cancellation, so a caller is not left waiting.
    Settle();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->outcome, FetchOutcome::Canceled);
}

TEST_F(RemoteConfigTest, ValuesConvertBetweenKinds) {
    LocalRemoteConfig config;
    // Defaults can be read as soon as this returns, with no activation and no frame in between.
    config.SetDefaults({{"long", 3L},
                        {"double", 2.75},
                        {"true", true},
                        {"text", "12"},
                        {"word", "yes"},
                        {"real", "1.5"},
                        {"junk", "abc"}});
    // Conversion to a whole number cuts off the fraction: 2.75 gives 2, where rounding would give
    // 3. The text 1.5 gives 1 in the same way.
    EXPECT_EQ(config.GetLong("double"), 2);
    EXPECT_EQ(config.GetLong("true"), 1);
    EXPECT_EQ(config.GetLong("text"), 12);
    EXPECT_EQ(config.GetLong("real"), 1);
    // Text that is not a number reads as 0, just like a key that does not exist, so a caller
    // cannot tell the two apart by the value.
    EXPECT_EQ(config.GetLong("junk"), 0);
    EXPECT_EQ(config.GetLong("missing"), 0);
    EXPECT_EQ(config.GetDouble("long"), 3.0);
    EXPECT_EQ(config.GetDouble("real"), 1.5);
    EXPECT_TRUE(config.GetBool("long"));
    EXPECT_TRUE(config.GetBool("word"));
    EXPECT_FALSE(config.GetBool("junk"));
    EXPECT_EQ(config.GetString("long"), "3");
    EXPECT_EQ(config.GetString("double"), "2.75");
    EXPECT_EQ(config.GetString("true"), "true");
    EXPECT_EQ(config.GetString("missing"), "");
}

}  // namespace
}  // namespace Engine
