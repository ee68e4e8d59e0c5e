/*
 * Checks that the current time can be read from the Date header of an HTTP answer, whatever its
 * status, and that each failure gives a reason. One server hands out four answers in turn, so the
 * order of the queries must match the order of its list.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "engine/net/NetworkTime.h"
#include "support/LocalHttpServer.h"

namespace Engine {
namespace {

using Tests::LocalHttpServer;

TEST(NetworkTime, ReadsTheDateOfAnyAnswerAndSaysWhyWhenThereIsNone) {
    LocalHttpServer server({LocalHttpServer::WithDate("Tue, 29 Dec 2026 10:00:00 GMT"),
                            LocalHttpServer::Respond(301, {{"Date", "Tue, 29 Dec 2026 10:00:01 GMT"}}),
                            LocalHttpServer::Respond(200),
                            LocalHttpServer::WithDate("Tuesday, 29-Dec-26 10:00:00 GMT")});
    // Minute and second keep their defaults, which have to be zero to match 10:00:00.
    CivilTime expected;
    expected.year = 2026, expected.month = 12, expected.day = 29, expected.hour = 10;

    NetworkTimeResult good = QueryNetworkTime(server.Url(), 1);
    ASSERT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.utc, Clock::FromCivil(expected));
    EXPECT_TRUE(QueryNetworkTime(server.Url(), 1).ok);  // a redirect still tells the time

    struct Case {
        std::string url;
        std::string error;  // its start
    } failures[] = {
        {server.Url(), "no date header"},
        {server.Url(), "malformed date header: Tuesday, 29-Dec-26 10:00:00 GMT"},
        {LocalHttpServer::ClosedPortUrl(), ""},
        {"https://www.debian.org", "offline"},  // tests stay on this machine
    };
    // The first two rows use up the server's third and fourth answers, so they cannot be swapped
    // or moved.
    for (const Case& c : failures) {
        NetworkTimeResult r = QueryNetworkTime(c.url, 1);
        EXPECT_FALSE(r.ok) << c.url;
        EXPECT_FALSE(r.error.empty()) << c.url;
        EXPECT_TRUE(r.error.starts_with(c.error)) << r.error;
    }
}

}  // namespace
}  // namespace Engine
