/*
 * Checks which clock the game trusts for UTC: the device clock at first, and the Date header of a
 * web answer once one has been fetched. Tests that fetch talk to a local server with prepared
 * replies. The request runs on worker threads and its result is applied by the main-thread queue,
 * so the order is start, wait for the workers, then run the queue. Any failure must leave the
 * device time in force and log a warning.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/services/ServicesConfig.h"
#include "src/progress/InternetTimeManager.h"
#include "support/GameFixture.h"
#include "support/LocalHttpServer.h"

namespace {

using Engine::Clock;
using Engine::LogLevel;
using Tests::LocalHttpServer;

// Keeps the case where the server never answers down to half a second.
constexpr double kShortTimeout = 0.5;

class InternetTimeTest : public Tavorin::Testing::GameFixture {
protected:
    void Fetch(const std::string& url, double timeout = kShortTimeout) {
        InternetTimeManager::InitializeTime(url, timeout);
        // Must come before RunPending; otherwise the answer might not be queued yet and the test
        // would look too early.
        Engine::HttpClient::WaitForWorkers();
        Engine::MainThread::RunPending();  // the answer arrives at the next frame
    }

    static double SecondsBetween(Engine::TimePoint a, Engine::TimePoint b) {
        return Clock::SecondsBetween(a, b);
    }
    static Engine::TimePoint Parse(const char* iso) {
        Engine::TimePoint t;
        Clock::ParseIso(iso, t);
        return t;
    }

    static bool FellBack(const Engine::Testing::LogCapture& lines) {
        return lines.Has(LogLevel::Warning, {"Failed to fetch internet time, fallback to device time"});
    }
};

TEST_F(InternetTimeTest, BeforeAFetchTheDeviceClockIsTheClock) {
    // Exact equality is possible because the test clock does not move between the two calls.
    EXPECT_EQ(InternetTimeManager::UtcNow(), Clock::UtcNow());
    Clock::Advance(86400);
    EXPECT_EQ(InternetTimeManager::UtcNow(), Clock::UtcNow());
}

TEST_F(InternetTimeTest, AFetchedDateIsTheClockFromThenOnWhateverTheDeviceSays) {
    LocalHttpServer server({LocalHttpServer::WithDate("Wed, 30 Dec 2026 12:34:56 GMT")});
    Engine::ServicesConfig config;
    config.networkTimeHost = server.Url();
    // InitializeTime without arguments takes its host from the current config, so the config has
    // to be in place first.
    Engine::ServicesConfig::SetCurrent(config);
    InternetTimeManager::InitializeTime();
    Engine::HttpClient::WaitForWorkers();
    // The workers have finished, yet the device clock still applies because the queue has not run.
    EXPECT_EQ(InternetTimeManager::UtcNow(), Clock::UtcNow()) << "handed over at the next frame, not before";
    Engine::MainThread::RunPending();
    ASSERT_FALSE(FellBack(log)) << log.All();
    const Engine::TimePoint fetched = Parse("2026-12-30T12:34:56");
    // One second of tolerance, as the fetched clock goes on running after the answer.
    EXPECT_NEAR(SecondsBetween(fetched, InternetTimeManager::UtcNow()), 0, 1);
    EXPECT_TRUE(log.Has(LogLevel::Info, {"Internet time host: " + server.Url()}));
    EXPECT_TRUE(log.Has(LogLevel::Info, {"Internet time fetched: 2026-12-30T12:34:56.000Z"}));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "HEAD");

    // A clock computed from the device time would now be 604800 s behind.
    Clock::Advance(-7 * 86400);  // the player turns the device clock back a week
    EXPECT_NEAR(SecondsBetween(fetched, InternetTimeManager::UtcNow()), 0, 1);
}

TEST_F(InternetTimeTest, EveryFailureKeepsTheDeviceTime) {
    struct Case {
        const char* what;
        LocalHttpServer::Reply reply;
        const char* error;
    } cases[] = {
        {"no date header", LocalHttpServer::Respond(200), "no date header"},
        {"malformed header", LocalHttpServer::WithDate("Wed, 30-Dec-2026 12:34:56 GMT"),
         "malformed date header"},
        {"no answer", LocalHttpServer::Hang(), ""},
    };
    for (Case& c : cases) {
        // A fresh capture for each case, so a warning from an earlier one cannot satisfy the
        // check.
        Engine::Testing::LogCapture lines;
        LocalHttpServer server({c.reply});
        Fetch(server.Url());
        EXPECT_TRUE(FellBack(lines)) << c.what;
        EXPECT_TRUE(lines.Has(LogLevel::Error, {c.error})) << c.what << ": " << lines.All();
        EXPECT_EQ(InternetTimeManager::UtcNow(), Clock::UtcNow()) << c.what;
    }
    // Nothing listens on this port, so the connection is refused instead of timing out.
    Fetch(LocalHttpServer::ClosedPortUrl());
    EXPECT_TRUE(FellBack(log)) << "refused";
    EXPECT_EQ(InternetTimeManager::UtcNow(), Clock::UtcNow());
}

TEST_F(InternetTimeTest, OfflineSendsNothing) {
    // The reply is a valid date, so keeping the device time can only come from being offline.
    LocalHttpServer server({LocalHttpServer::WithDate("Wed, 30 Dec 2026 12:34:56 GMT")});
    Engine::Network::SetOffline(true);
    Fetch(server.Url());
    // The offline switch is global and is turned back before the checks, so it does not reach
    // later tests.
    Engine::Network::SetOffline(false);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(FellBack(log));
    EXPECT_TRUE(log.Has(LogLevel::Error, {"offline"}));
    EXPECT_EQ(InternetTimeManager::UtcNow(), Clock::UtcNow());
}

}  // namespace
