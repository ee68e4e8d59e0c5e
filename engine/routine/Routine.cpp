/*
 * Suspends and resumes nested coroutines through one pointer per runner, current_, which names the
 * innermost routine. Starting a wait records its kind, frame and deadline or condition in that
 * routine's promise; Tick tests them and Resume continues the routine. Awaiting a nested routine
 * moves current_ down to it, and its end moves current_ back up and continues the parent at once,
 * without waiting for a Tick.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // Moved before the parent runs, because the parent may destroy this finished frame and
        // current_ must not be left pointing at it.
        if (p.runner) p.runner->current_ = p.continuation;
        return p.continuation;
    }
    // A top-level routine has no parent; the no-op handle returns control to the caller of
    // resume().
    return std::noop_coroutine();
}

// The exception stops here: the routine then finishes as if it had returned, so a parent awaiting
// it goes on and sees no error.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.continuation = parent;
    // The runner is passed down one level per await, as the constructor sets it on the top routine
    // alone.
    child.runner = parent.promise().runner;
    if (child.runner) child.runner->current_ = handle_;
    return handle_;
}

void BeginRoutineWait(Routine::Handle h, Routine::WaitKind kind) {
    auto& p = h.promise();
    p.wait = kind;
    p.frame = Time::frameCount;
    if (p.runner) p.runner->current_ = h;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    BeginRoutineWait(h, Routine::WaitKind::Seconds);
    h.promise().until = Time::time + seconds;
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    BeginRoutineWait(h, Routine::WaitKind::SecondsRealtime);
    h.promise().until = Time::realtimeSinceStartup + seconds;
}
void NextFrame::await_suspend(Routine::Handle h) const noexcept { BeginRoutineWait(h, Routine::WaitKind::Frame); }
void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    BeginRoutineWait(h, Routine::WaitKind::Until);
    h.promise().predicate = std::move(predicate);
}

RoutineRunner::RoutineRunner(RoutineId id, Routine routine) : id_(id), top_(std::move(routine)) {
    current_ = top_.handle();
    if (current_) current_.promise().runner = this;
}

RoutineRunner::~RoutineRunner() = default;

void RoutineRunner::Begin() { Resume(); }

bool RoutineRunner::Done() const { return !top_.handle() || top_.handle().done(); }

void RoutineRunner::Resume() {
    if (Done() || !current_) return;
    running_ = true;
    // A copy, since current_ can change while the routine runs.
    auto h = current_;
    h.promise().wait = Routine::WaitKind::None;
    h.promise().predicate = nullptr;
    h.resume();
    running_ = false;
    // The routine destroyed its own component while running and Discard gave up ownership, so the
    // runner frees itself. No member may be touched after this, here or in Tick and Begin.
    if (discarded_) delete this;
}

void RoutineRunner::Discard(std::unique_ptr<RoutineRunner> runner) {
    // An idle runner stays in the argument and is destroyed with it; a running one is released
    // below and left to Resume.
    if (!runner || !runner->running_) return;
    runner->discarded_ = true;
    runner.release();
}

void RoutineRunner::Tick() {
    if (Done() || stopRequested || !current_) return;
    auto& p = current_.promise();
    // A wait begun in frame 10 is first tested in frame 11, even WaitForSeconds(0).
    if (p.frame >= Time::frameCount && p.wait != Routine::WaitKind::None) return;
    bool ready = false;
    switch (p.wait) {
        case Routine::WaitKind::None:
        case Routine::WaitKind::Frame: ready = true; break;
        // The small tolerance keeps a rounding error in the summed time from costing an extra
        // frame.
        case Routine::WaitKind::Seconds: ready = Time::time + 1e-9 >= p.until; break;
        case Routine::WaitKind::SecondsRealtime: ready = Time::realtimeSinceStartup + 1e-9 >= p.until; break;
        case Routine::WaitKind::Until: ready = !p.predicate || p.predicate(); break;
    }
    if (ready) Resume();
}

}  // namespace Engine
