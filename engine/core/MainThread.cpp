#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/TestReset.h"

namespace Engine {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(Mutex());
    Queue().push_back(std::move(fn));
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Mutex());
        batch.swap(Queue());
    }
    for (auto& fn : batch) fn();
}

size_t MainThread::PendingCount() {
    std::lock_guard lock(Mutex());
    return Queue().size();
}

void MainThread::Clear() {
    std::lock_guard lock(Mutex());
    Queue().clear();
}

namespace {
const TestReset testReset{"Engine::MainThread", &MainThread::Clear};
}  // namespace

}  // namespace Engine
