/*
 * Exercises the HTTP client against small local servers that hand out scripted answers and record
 * the requests they got. The calls block and return a response whose ok, status and error fields
 * tell success, an HTTP error and a failed connection apart. Further tests cover the switches that
 * keep requests off the network, and the path of background work from a worker thread back to the
 * main thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/ProcessState.h"

using namespace Engine;
using Tests::LocalHttpServer;

namespace {

class HttpClientTest : public testing::Test {
protected:
    // Offline mode and lockstep are set through static calls and outlive a test object. The
    // lockstep test does not switch its mode off itself, so it counts on this reset, which also
    // runs after a failed test.
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }
};

TEST_F(HttpClientTest, HeadReadsHeadersInLowerCase) {
    LocalHttpServer server({LocalHttpServer::WithDate("Tue, 29 Dec 2026 10:00:00 GMT")});
    HttpResponse r = HttpClient::Head(server.Url("/time"), 1);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    // Header names are case-insensitive in HTTP, so the client stores them in lower case and
    // callers need only one spelling. Looking up a missing name gives an empty string, which would
    // fail here.
    EXPECT_EQ(r.headers["date"], "Tue, 29 Dec 2026 10:00:00 GMT");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "HEAD");
    EXPECT_EQ(server.Requests()[0].path, "/time");
}

TEST_F(HttpClientTest, FailuresCarryAnError) {
    LocalHttpServer closing({LocalHttpServer::Close()});
    LocalHttpServer hanging({LocalHttpServer::Hang()});
    LocalHttpServer failing({LocalHttpServer::Respond(503, {{"Date", "Tue, 29 Dec 2026 10:00:00 GMT"}})});

    HttpResponse refused = HttpClient::Head(LocalHttpServer::ClosedPortUrl(), 1);
    EXPECT_FALSE(refused.ok);
    // Status 0 means that no HTTP answer came back; the error text then has to explain why.
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());

    HttpResponse closed = HttpClient::Get(closing.Url(), 1);
    EXPECT_FALSE(closed.ok);
    EXPECT_EQ(closed.status, 0);
    EXPECT_FALSE(closed.error.empty());

    // The server accepts the request but never answers, so only the 0.3 second limit ends the
    // call.
    HttpResponse timedOut = HttpClient::Head(hanging.Url(), 0.3);
    EXPECT_FALSE(timedOut.ok);
    EXPECT_EQ(timedOut.status, 0);
    EXPECT_FALSE(timedOut.error.empty());

    // A server error still gives its status and headers.
    HttpResponse error = HttpClient::Head(failing.Url(), 1);
    EXPECT_FALSE(error.ok);
    EXPECT_EQ(error.status, 503);
    EXPECT_EQ(error.error, "HTTP 503");
    EXPECT_EQ(error.headers["date"], "Tue, 29 Dec 2026 10:00:00 GMT");
}

TEST_F(HttpClientTest, PostSendsTheBodyAndGetReadsOne) {
    // The answers go out in this order: the 204 to the POST, the 200 with a body to the GET. A 204
    // has no body but is still a success.
    LocalHttpServer server({LocalHttpServer::Respond(204), LocalHttpServer::Respond(200, {}, "{\"a\":1}")});
    std::string body(5000, 'x');  // larger than what makes a client ask before sending
    HttpResponse posted = HttpClient::Post(server.Url("/events"), body, "application/x-ndjson", 1);
    EXPECT_TRUE(posted.ok) << posted.error;
    EXPECT_EQ(posted.status, 204);
    HttpResponse got = HttpClient::Get(server.Url("/config"), 1);
    EXPECT_EQ(got.body, "{\"a\":1}");

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(requests[0].headers["content-type"], "application/x-ndjson");
    EXPECT_EQ(requests[1].method, "GET");
}

TEST_F(HttpClientTest, OfflineFailsAtOnceWithoutARequest) {
    LocalHttpServer server({LocalHttpServer::Respond(200)});
    Network::SetOffline(true);
    // All three calls finish before the loop body runs, because they fill the initializer list.
    for (HttpResponse r : {HttpClient::Head(server.Url(), 1), HttpClient::Get(server.Url(), 1),
                           HttpClient::Post(server.Url(), "x", "text/plain", 1)}) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "offline");
    }
    Network::SetOffline(false);
    EXPECT_TRUE(HttpClient::Head(server.Url(), 1).ok);
    // Only the call made after going online was counted, so the three offline ones never reached
    // the server.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpClientTest, LoopbackOnlyKeepsOtherHostsOffline) {
    ASSERT_TRUE(Network::IsLoopbackOnly());  // set for the whole test run
    // A public host, a private address and a name that merely begins like a loopback address. The
    // last one shows that comparing the start of the host is not enough.
    for (const char* url : {"https://www.debian.org", "http://10.0.0.1/", "http://127.example.com/"})
        EXPECT_EQ(HttpClient::Head(url, 1).error, "offline") << url;
    LocalHttpServer server({LocalHttpServer::Respond(200)});
    std::string viaName = server.Url();
    viaName.replace(viaName.find("127.0.0.1"), 9, "localhost");
    // Checks only that the name was let through. Whether the connection succeeds depends on how
    // this machine resolves localhost, as the server's own URL uses the numeric address.
    EXPECT_NE(HttpClient::Head(viaName, 1).error, "offline");
}

TEST_F(HttpClientTest, RunAsyncContinuesOnTheMainThreadNextFrame) {
    const std::thread::id mainId = std::this_thread::get_id();
    // Shared with the worker by value, so the slot lives as long as either side needs it.
    auto workerId = std::make_shared<std::thread::id>();
    std::thread::id continuationId;
    // Atomic, so that reading it is well defined even if the continuation wrongly ran on another
    // thread.
    std::atomic<bool> continued{false};
    HttpClient::RunAsync([workerId] { *workerId = std::this_thread::get_id(); },
                         [&] {
                             continuationId = std::this_thread::get_id();
                             continued = true;
                         });
    // Once the workers are done, the continuation has been posted. Without this wait, finding it
    // not yet run would prove nothing.
    HttpClient::WaitForWorkers();
    EXPECT_FALSE(continued);  // posted, not run
    MainThread::RunPending();
    EXPECT_TRUE(continued);
    EXPECT_NE(*workerId, mainId);
    EXPECT_EQ(continuationId, mainId);
}

// In lockstep the frame after two workers began waits for both, however slow, and runs what they
// posted in the order they began, before a main-thread post made after them.
TEST_F(HttpClientTest, LockstepHandsWorkerResultsOverInTheOrderTheyBegan) {
    MainThread::SetLockstep(true);
    std::string order;
    // The sleep lets the second worker finish first, so handing results over by finishing time
    // would give "fast;" before "slow;".
    HttpClient::RunAsync([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); },
                         [&] { order += "slow;"; });
    HttpClient::RunAsync([] {}, [&] { order += "fast;"; });
    MainThread::Post([&] { order += "main;"; });
    // There is no separate wait for the workers here, since this call has to do the waiting
    // itself.
    MainThread::RunPending();
    EXPECT_EQ(order, "slow;fast;main;");
}

}  // namespace
