/*
 * Plays a script of HTTP replies on the loopback address, so that client code can be tested
 * without a network. The constructor binds, listens and starts one thread, whose Serve loop
 * accepts connections one at a time and passes each to Handle. Handle picks the next reply, reads
 * and records the request, then answers, hangs or closes as the reply says. Recorded requests are
 * shared with the test's thread under `mutex`. Waits are cut into 20 ms steps so that the
 * destructor's `stopping` flag is soon noticed.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Tests {
namespace {

// A socket bound to 127.0.0.1 on a port the system picks.
int BindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    // Zeroed, so the port is 0, which asks the system for a free one. getsockname then writes the
    // port it chose back into the same structure.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("bind");
    port = ntohs(addr.sin_port);
    return fd;
}

// Also true when the peer has hung up, in which case recv returns at once with 0 or an error.
// False on a timeout.
bool Readable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, timeoutMs) > 0;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 404:
            return "Not Found";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

std::string Lower(std::string s) {
    // The parameter is unsigned because tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

LocalHttpServer::Reply LocalHttpServer::Respond(int status,
                                                std::vector<std::pair<std::string, std::string>> headers,
                                                std::string body) {
    Reply r;
    r.status = status;
    r.headers = std::move(headers);
    r.body = std::move(body);
    return r;
}

std::string LocalHttpServer::ClosedPortUrl() {
    int port = 0;
    close(BindLoopback(port));  // bound, never listened on, now free: nothing answers there
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

LocalHttpServer::LocalHttpServer(std::vector<Reply> replies) : script(std::move(replies)) {
    // Handle takes the last entry as its fallback, so the script must never be empty.
    if (script.empty()) script.push_back(Respond(200));
    listener = BindLoopback(port);
    // Listening starts before the thread does, so a client can connect as soon as the constructor
    // returns and waits in the queue until it is accepted.
    if (listen(listener, 16) != 0) throw std::runtime_error("listen");
    thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The order matters: the thread still uses the listener until it has been joined, so the
    // socket is closed last.
    stopping = true;
    thread.join();
    close(listener);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() const {
    // Returns a copy made under the lock, so the caller can read it while the server goes on
    // recording.
    std::lock_guard lock(mutex);
    return requests;
}

void LocalHttpServer::Serve() {
    while (!stopping) {
        if (!Readable(listener, 20)) continue;
        int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Handle(connection);
        close(connection);
    }
}

void LocalHttpServer::Handle(int connection) {
    // The last reply repeats: with a script of A and B, three connections get A, B and B. Each
    // connection uses up a step, even one that sends nothing.
    const Reply& reply = script[std::min(next, script.size() - 1)];
    ++next;
    // Serve closes the connection on return, so the client gets no answer and the request is not
    // recorded.
    if (reply.kind == Reply::Kind::Close) return;

    // Read the head, then as much body as Content-Length announces.
    std::string data;
    size_t headEnd = std::string::npos, wanted = 0;
    Request request;
    char buffer[4096];
    while (!stopping) {
        if (!Readable(connection, 20)) continue;
        ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        // The client closed or failed before the request was complete, so nothing is recorded or
        // answered.
        if (n <= 0) return;
        data.append(buffer, static_cast<size_t>(n));
        // The head is parsed once, when its blank line has arrived. Searching all the data so far
        // also finds a blank line that was split between two reads.
        if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            size_t lineEnd = data.find("\r\n");
            std::string first = data.substr(0, lineEnd);
            // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters
            // from 4: "/a".
            size_t sp1 = first.find(' '), sp2 = first.find(' ', sp1 + 1);
            request.method = first.substr(0, sp1);
            request.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
            for (size_t at = lineEnd + 2; at < headEnd;) {
                size_t end = data.find("\r\n", at);
                std::string line = data.substr(at, end - at);
                size_t colon = line.find(':');
                if (colon != std::string::npos) {
                    size_t v = line.find_first_not_of(' ', colon + 1);
                    // Names are stored in lower case because HTTP header names ignore case, so
                    // look them up that way.
                    request.headers[Lower(line.substr(0, colon))] =
                        v == std::string::npos ? "" : line.substr(v);
                }
                at = end + 2;
            }
            if (auto it = request.headers.find("content-length"); it != request.headers.end())
                wanted = std::stoul(it->second);
        }
        // The 4 is the length of the blank-line marker that separates head and body.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) break;
    }
    // The loop can end without a head when the server is stopping.
    if (headEnd == std::string::npos) return;
    request.body = data.substr(headEnd + 4, wanted);
    // Read now, because the request is moved away just below.
    bool head = request.method == "HEAD";
    {
        // Recorded before the answer is sent, so a client that has its reply will find the request
        // in Requests().
        std::lock_guard lock(mutex);
        requests.push_back(std::move(request));
    }

    // Holds the single server thread, so other connections wait until this one ends.
    if (reply.kind == Reply::Kind::Hang) {
        // Until the client hangs up (recv gives 0) or the server stops.
        while (!stopping)
            if (Readable(connection, 20) && recv(connection, buffer, sizeof buffer, 0) <= 0) return;
        return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    for (auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    // A HEAD reply announces the body's length too, but the body itself is left out.
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (!head) out += reply.body;
    // Without MSG_NOSIGNAL, a client that has already hung up could end the whole test process
    // with SIGPIPE.
    send(connection, out.data(), out.size(), MSG_NOSIGNAL);
}

}  // namespace Tests
