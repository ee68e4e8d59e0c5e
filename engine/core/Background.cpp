/*
 * Runs a list of steps on a worker thread or as slices posted to the main thread, with the
 * constructor choosing once per job. Both ways work on one State: a posted slice shares ownership
 * of it, so it can still run after its job is gone and finds the cancel flag set.
 */
#include "engine/core/Background.h"

#include <atomic>
#include <thread>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/core/TestReset.h"
#include "engine/platform/PlatformTraits.h"

namespace Engine {

struct BackgroundJob::State {
    std::vector<std::function<void()>> steps;
    std::function<void()> then;
    std::atomic<bool> cancel{false};
    size_t next = 0;     // slices: the next step to run
    std::thread thread;  // threads: the worker
};

namespace {
std::atomic<bool> sliced{!PlatformTraits::kThreads};

// Slices: a step a frame, each posting the next.
void RunSlice(const std::shared_ptr<BackgroundJob::State>& s) {
    if (s->cancel) return;
    // The index moves on before the step runs, so a step that calls Wait continues with the ones
    // after it, not with itself.
    if (s->next < s->steps.size()) s->steps[s->next++]();
    if (s->cancel) return;
    if (s->next < s->steps.size())
        MainThread::Post([s] { RunSlice(s); });
    else if (s->then)
        std::exchange(s->then, {})();
}
}  // namespace

BackgroundJob::BackgroundJob(std::vector<std::function<void()>> steps, std::function<void()> then)
    : state_(std::make_shared<State>()) {
    state_->steps = std::move(steps);
    state_->then = std::move(then);
    if (Sliced()) {
        MainThread::Post([s = state_] { RunSlice(s); });
        return;
    }
    // A raw pointer is enough here because the destructor joins the worker before state_ is
    // released. BeginWorker runs on the constructing thread, as the capture is evaluated there.
    state_->thread = std::thread([s = state_.get(), worker = MainThread::BeginWorker()] {
        MainThread::WorkerScope scope(worker);
        for (auto& step : s->steps) {
            if (s->cancel) return;
            step();
        }
        if (!s->cancel && s->then) MainThread::Post(std::move(s->then));
    });
}

bool BackgroundJob::Sliced() {
    return sliced;
}

// Affects only jobs built afterwards.
void BackgroundJob::SetSliced(bool on) {
    sliced = on || !PlatformTraits::kThreads;
}

BackgroundJob::~BackgroundJob() {
    Cancel();
}

void BackgroundJob::Cancel() {
    state_->cancel = true;
    if (state_->thread.joinable()) state_->thread.join();
}

void BackgroundJob::Wait() {
    // After Cancel there is no thread left to join, and the flag keeps the loop below from running
    // a step.
    if (state_->thread.joinable()) {
        state_->thread.join();
        return;
    }
    // Slices: the posted slice finds nothing left and only queues `then`.
    while (!state_->cancel && state_->next < state_->steps.size()) state_->steps[state_->next++]();
}

namespace {
const TestReset testReset{"Engine::BackgroundJob", [] { BackgroundJob::SetSliced(false); }};
}  // namespace

}  // namespace Engine
