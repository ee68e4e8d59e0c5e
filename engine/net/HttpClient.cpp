#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/TestReset.h"

namespace Engine {
namespace {

std::atomic<bool> offline{false};
std::atomic<bool> loopbackOnly{false};

bool IsLoopbackHost(std::string host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    if (host == "localhost" || host == "::1") return true;
    in_addr v4{};
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

bool UrlIsLoopback(const std::string& url) {
    CURLU* parsed = curl_url();
    bool loopback = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* host = nullptr;
        if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            loopback = IsLoopbackHost(host);
            curl_free(host);
        }
    }
    curl_url_cleanup(parsed);
    return loopback;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& headers = *static_cast<std::map<std::string, std::string>*>(user);
    std::string_view line(data, size * count);
    // A new status line starts another header block (an interim 1xx answer): keep the last block.
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return size * count;
    }
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return size * count;
    std::string name = Trim(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    headers[name] = Trim(line.substr(colon + 1));
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

enum class Method { Head, Get, Post };

HttpResponse Perform(Method method, const std::string& url, const std::string* body,
                     const std::string& contentType, double timeoutSeconds) {
    HttpResponse response;
    if (offline || (loopbackOnly && !UrlIsLoopback(url))) {
        response.error = "offline";
        return response;
    }
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot create a transfer";
        return response;
    }
    long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no alarm signals for timeouts
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);

    curl_slist* requestHeaders = nullptr;
    if (method == Method::Head) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (method == Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        requestHeaders = curl_slist_append(requestHeaders, ("Content-Type: " + contentType).c_str());
        // Send the body straight away instead of asking the server first.
        requestHeaders = curl_slist_append(requestHeaders, "Expect:");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, requestHeaders);
    }

    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.ok = response.status >= 200 && response.status < 300;
        if (!response.ok) response.error = "HTTP " + std::to_string(response.status);
    } else {
        response.headers.clear();
        response.body.clear();
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    curl_slist_free_all(requestHeaders);
    curl_easy_cleanup(curl);
    return response;
}

// Worker threads are joined, never detached, so none outlives the process's statics.
class Workers {
public:
    Workers() { MainThread::PendingCount(); }  // built first, so the queue outlives the workers
    ~Workers() { WaitAll(); }

    void Start(std::function<void()> work, std::function<void()> then) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        const uint64_t worker = MainThread::BeginWorker();
        std::lock_guard lock(mutex);
        std::erase_if(threads, [](Entry& e) {
            if (!*e.done) return false;
            e.thread.join();
            return true;
        });
        threads.push_back(
            {std::thread([work = std::move(work), then = std::move(then), done, worker]() mutable {
                 {
                     MainThread::WorkerScope scope(worker);
                     work();
                     if (then) MainThread::Post(std::move(then));
                 }
                 *done = true;
             }),
             done});
    }

    void WaitAll() {
        for (;;) {
            std::vector<Entry> batch;
            {
                std::lock_guard lock(mutex);
                batch.swap(threads);
            }
            if (batch.empty()) return;
            for (auto& e : batch) e.thread.join();
        }
    }

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex mutex;
    std::vector<Entry> threads;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

}  // namespace

void Network::SetOffline(bool value) {
    offline = value;
}
bool Network::IsOffline() {
    return offline;
}
void Network::SetLoopbackOnly(bool value) {
    loopbackOnly = value;
}
bool Network::IsLoopbackOnly() {
    return loopbackOnly;
}

HttpResponse HttpClient::Head(const std::string& url, double timeoutSeconds) {
    return Perform(Method::Head, url, nullptr, {}, timeoutSeconds);
}

HttpResponse HttpClient::Get(const std::string& url, double timeoutSeconds) {
    return Perform(Method::Get, url, nullptr, {}, timeoutSeconds);
}

HttpResponse HttpClient::Post(const std::string& url, const std::string& body, const std::string& contentType,
                              double timeoutSeconds) {
    return Perform(Method::Post, url, &body, contentType, timeoutSeconds);
}

void HttpClient::RunAsync(std::function<void()> work, std::function<void()> then) {
    TheWorkers().Start(std::move(work), std::move(then));
}

void HttpClient::WaitForWorkers() {
    TheWorkers().WaitAll();
}

namespace {
const TestReset workersReset{"Engine::HttpClient", &HttpClient::WaitForWorkers,
                             TestReset::Order::StopThreads};
const TestReset networkReset{"Engine::Network", [] { Network::SetOffline(false); }};
}  // namespace

}  // namespace Engine
