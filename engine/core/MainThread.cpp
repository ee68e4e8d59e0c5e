/*
 * Holds callbacks in a mutex-guarded queue until RunPending takes the whole batch and runs it on
 * its caller's thread. Workers and posts made outside a worker draw their order numbers from one
 * counter, which is what lets lockstep sort them together. A worker counts as running from
 * BeginWorker until its WorkerScope is destroyed.
 */
#include "engine/core/MainThread.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/TestReset.h"

namespace Engine {
namespace {
struct Entry {
    uint64_t order;  // when it was posted, or when its worker was begun
    std::function<void()> fn;
};

struct State {
    std::mutex mutex;
    std::condition_variable workerEnded;
    std::vector<Entry> queue;
    std::set<uint64_t> runningWorkers;
    uint64_t nextOrder = 1;
    bool lockstep = false;
};
State& S() {
    static State s;
    return s;
}

// Set per thread by WorkerScope; 0 means no worker, which is why nextOrder starts at 1.
thread_local uint64_t currentWorker = 0;
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // All posts of a worker carry the number it got when begun. If workers 1 and 2 run and 2 posts
    // first, the lockstep sort still puts the callbacks of 1 ahead.
    const uint64_t order = currentWorker != 0 ? currentWorker : s.nextOrder++;
    s.queue.push_back({order, std::move(fn)});
}

void MainThread::RunPending() {
    State& s = S();
    std::vector<Entry> batch;
    bool lockstep;
    {
        std::unique_lock lock(s.mutex);
        lockstep = s.lockstep;
        // Returns only when each begun worker has ended its scope, so a number from BeginWorker
        // must reach a WorkerScope or this waits forever.
        if (lockstep) s.workerEnded.wait(lock, [&] { return s.runningWorkers.empty(); });
        // Taken in one swap so the callbacks run without the lock. A callback may therefore call
        // Post; its entry waits for the next RunPending.
        batch.swap(s.queue);
    }
    if (lockstep)
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (auto& e : batch) e.fn();
}

size_t MainThread::PendingCount() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

void MainThread::Clear() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.queue.clear();
}

void MainThread::SetLockstep(bool on) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.lockstep = on;
}

bool MainThread::Lockstep() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.lockstep;
}

uint64_t MainThread::BeginWorker() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    const uint64_t worker = s.nextOrder++;
    s.runningWorkers.insert(worker);
    return worker;
}

MainThread::WorkerScope::WorkerScope(uint64_t worker) : worker_(worker) {
    currentWorker = worker;
}

MainThread::WorkerScope::~WorkerScope() {
    currentWorker = 0;
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        // Erased only after the worker's posts are queued, so a woken RunPending finds them all.
        s.runningWorkers.erase(worker_);
    }
    s.workerEnded.notify_all();
}

namespace {
void ResetForTests() {
    MainThread::Clear();
    MainThread::SetLockstep(false);
}
const TestReset testReset{"Engine::MainThread", &ResetForTests};
}  // namespace

}  // namespace Engine
