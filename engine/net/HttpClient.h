#pragma once
// HTTP requests for the outside services. Calls block the calling thread; run them through RunAsync
// from the main thread. TLS certificates and host names are always verified, redirects are not
// followed and only http and https are spoken.
#include <functional>
#include <map>
#include <string>

namespace Engine {

// The switches every request obeys.
class Network {
public:
    // --offline: every request fails at once with the error "offline", without touching the network.
    static void SetOffline(bool offline);
    static bool IsOffline();
    // Only requests to this machine (127.0.0.1, ::1, localhost) go out; others fail as offline.
    // The unit tests run this way so that nothing leaves the machine.
    static void SetLoopbackOnly(bool loopbackOnly);
    static bool IsLoopbackOnly();
};

struct HttpResponse {
    bool ok = false;                             // a response with a 2xx status arrived
    long status = 0;                             // 0 when no response arrived
    std::map<std::string, std::string> headers;  // names in lower case, values trimmed
    std::string body;
    std::string error;  // why ok is false: "offline", the transfer error, or "HTTP <status>"
};

enum class HttpMethod { Head, Get, Post };

class HttpClient {
public:
    // Headers only.
    static HttpResponse Head(const std::string& url, double timeoutSeconds);
    static HttpResponse Get(const std::string& url, double timeoutSeconds);
    static HttpResponse Post(const std::string& url, const std::string& body, const std::string& contentType,
                             double timeoutSeconds);
    // Any of them, after the switches: `body` only for a post.
    static HttpResponse Send(HttpMethod method, const std::string& url, const std::string* body,
                             const std::string& contentType, double timeoutSeconds);

    // Runs `work` on a worker thread, then `then` (when given) on the main thread through
    // MainThread::Post. Share results between the two through a captured shared_ptr. Without
    // threads both run at the start of the next frame.
    static void RunAsync(std::function<void()> work, std::function<void()> then = {});
    // Blocks until every worker started by RunAsync has finished (tests, shutdown). Continuations
    // already posted still wait for the next MainThread::RunPending.
    static void WaitForWorkers();
};

}  // namespace Engine
