#pragma once
// A tiny HTTP server on 127.0.0.1 (an ephemeral port) for tests of the HTTP client and the services
// built on it. Each connection gets the next reply of its script (the last one repeats) and is
// closed after it. Requests are recorded.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Tests {

class LocalHttpServer {
public:
    struct Reply {
        enum class Kind { Respond, Close, Hang } kind = Kind::Respond;
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    };
    static Reply Respond(int status, std::vector<std::pair<std::string, std::string>> headers = {},
                         std::string body = {});
    static Reply WithDate(std::string date) { return Respond(200, {{"Date", std::move(date)}}); }
    // Accepts and closes without a word.
    static Reply Close() { return Kind(Reply::Kind::Close); }
    // Accepts, reads the request and never answers, until the client gives up.
    static Reply Hang() { return Kind(Reply::Kind::Hang); }

    // A URL of this machine on which nothing listens: connections are refused.
    static std::string ClosedPortUrl();

    explicit LocalHttpServer(std::vector<Reply> script);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path = "/") const;

    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> headers;  // names in lower case
    };
    std::vector<Request> Requests() const;

private:
    static Reply Kind(Reply::Kind kind) {
        Reply r;
        r.kind = kind;
        return r;
    }
    void Serve();
    void Handle(int connection);

    std::vector<Reply> script;
    size_t next = 0;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<Request> requests;
    std::thread thread;
};

}  // namespace Tests
