/*
 * Applies the process-wide network switches to each request and runs blocking work off the main
 * thread. Head, Get and Post all go through Send, which either refuses or hands over to
 * HttpTransfer. RunAsync gives each job its own thread, kept in a list until it is joined, and the
 * job's continuation returns through the MainThread queue.
 */
#include "engine/net/HttpClient.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Background.h"
#include "engine/core/MainThread.h"
#include "engine/core/TestReset.h"
#include "engine/net/HttpTransfer.h"

namespace Engine {
namespace {

// Atomic because requests on worker threads read the switches while another thread may set them.
std::atomic<bool> offline{false};
std::atomic<bool> loopbackOnly{false};

// Worker threads are joined, never detached, so none outlives the process's statics.
class Workers {
public:
    Workers() { MainThread::PendingCount(); }  // built first, so the queue outlives the workers
    ~Workers() { WaitAll(); }

    // `work` must catch its own exceptions: one that escapes on a thread ends the process through
    // std::terminate.
    void Start(std::function<void()> work, std::function<void()> then) {
        if (BackgroundJob::Sliced()) {
            // No threads: the work runs at the start of the next frame, its continuation right after.
            MainThread::Post([work = std::move(work), then = std::move(then)] {
                work();
                if (then) then();
            });
            return;
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        const uint64_t worker = MainThread::BeginWorker();
        std::lock_guard lock(mutex);
        // Finished threads are joined at each start so the list does not keep growing. The join
        // comes before the erase because destroying a joinable std::thread terminates the process.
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
                     // Posted before the thread ends, so once WaitAll has joined it, the
                     // continuation is already in the queue.
                     if (then) MainThread::Post(std::move(then));
                 }
                 *done = true;
             }),
             done});
    }

    // Not to be called from a worker, which would then wait for itself.
    void WaitAll() {
        // Repeats until the list is empty, since a running job may start another. The joins happen
        // outside the lock, or such a job would block in Start and never finish.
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
    return Send(HttpMethod::Head, url, nullptr, {}, timeoutSeconds);
}

HttpResponse HttpClient::Get(const std::string& url, double timeoutSeconds) {
    return Send(HttpMethod::Get, url, nullptr, {}, timeoutSeconds);
}

HttpResponse HttpClient::Post(const std::string& url, const std::string& body, const std::string& contentType,
                              double timeoutSeconds) {
    // Passing the address keeps an empty body distinct from the null that Head and Get send.
    return Send(HttpMethod::Post, url, &body, contentType, timeoutSeconds);
}

HttpResponse HttpClient::Send(HttpMethod method, const std::string& url, const std::string* body,
                              const std::string& contentType, double timeoutSeconds) {
    if (offline || (loopbackOnly && !HttpTransfer::IsLoopbackUrl(url))) {
        HttpResponse response;
        // Status stays 0, which tells callers that no response arrived.
        response.error = "offline";
        return response;
    }
    return HttpTransfer::Perform(method, url, body, contentType, timeoutSeconds);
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
// Resets the offline switch alone; loopback-only stays as set, because the tests run under it.
const TestReset networkReset{"Engine::Network", [] { Network::SetOffline(false); }};
}  // namespace

}  // namespace Engine
