/*
 * Gathers changes to the data folder into copies made one at a time. Changed marks the schedule,
 * Pump starts a copy once it is due, and CopyEnded records the outcome and, during a flush, starts
 * the next copy if more has changed. One mutex guards the shared State, and it is released before
 * the copier or a flush callback is called, so these may call back in.
 */
#include "engine/storage/DurableSync.h"

#include <chrono>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"

namespace Engine {

void SyncSchedule::Changed(double now) {
    // Only the first change sets the time, so steady writing can't put the copy off: with a delay
    // of 0.5, changes at 10.0 and 10.3 are due at 10.5.
    if (!dirty_) since_ = now;
    dirty_ = true;
}

bool SyncSchedule::Due(double now) const {
    return dirty_ && !copying_ && now - since_ >= delay_;
}

void SyncSchedule::Started() {
    // Cleared at the start, not the end, so a write made during the copy marks the folder again
    // and gets a copy of its own.
    dirty_ = false;
    copying_ = true;
}

void SyncSchedule::Finished(bool ok, double now) {
    copying_ = false;
    // Counts the delay from the failure, unless a write during the copy has already started it.
    if (!ok) Changed(now);
}

namespace {
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct State {
    std::mutex mutex;
    DurableSync::Copier copier;
    SyncSchedule schedule{DurableSync::kDelay};
    bool flushing = false;  // the next copy starts without waiting for the delay
    std::vector<std::function<void()>> afterFlush;
};
State& S() {
    static State s;
    return s;
}

// Called with the lock held; returns with it released.
void StartCopy(State& s, std::unique_lock<std::mutex>& lock);

void CopyEnded(bool ok) {
    State& s = S();
    std::unique_lock lock(s.mutex);
    s.schedule.Finished(ok, Now());
    if (!ok) Log::Warning("saved games: copying them to durable storage failed; trying again shortly");
    // A failing storage is not hammered: the flush ends and the frames' schedule tries again.
    if (ok && s.flushing && s.schedule.Dirty()) return StartCopy(s, lock);
    std::vector<std::function<void()>> then;
    if (!ok || !s.schedule.Dirty()) {
        s.flushing = false;
        // Swapped out under the lock and run after it is released, so a callback may call FlushNow
        // again.
        then.swap(s.afterFlush);
    }
    lock.unlock();
    for (auto& fn : then) fn();
}

void StartCopy(State& s, std::unique_lock<std::mutex>& lock) {
    s.schedule.Started();
    // The copy keeps the function alive if SetCopier replaces it during the call. The unlock comes
    // first because a copier that reports at once enters CopyEnded, which takes the same mutex.
    DurableSync::Copier copier = s.copier;
    lock.unlock();
    copier(CopyEnded);
}
}  // namespace

void DurableSync::SetCopier(Copier copier) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.copier = std::move(copier);
    s.schedule = SyncSchedule{kDelay};
    s.flushing = false;
    // Waiting callbacks are dropped without being run.
    s.afterFlush.clear();
}

bool DurableSync::HasCopier() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return static_cast<bool>(s.copier);
}

void DurableSync::Changed() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.copier) s.schedule.Changed(Now());
}

void DurableSync::Pump() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    if (s.copier && s.schedule.Due(Now())) StartCopy(s, lock);
}

void DurableSync::FlushNow(std::function<void()> then) {
    State& s = S();
    std::unique_lock lock(s.mutex);
    if (!s.copier || (!s.schedule.Dirty() && !s.schedule.Copying())) {
        lock.unlock();
        if (then) then();
        return;
    }
    if (then) s.afterFlush.push_back(std::move(then));
    s.flushing = true;
    // With a copy already running, CopyEnded sees `flushing` and starts the next one itself if
    // changes remain.
    if (!s.schedule.Copying()) StartCopy(s, lock);
}

namespace {
const TestReset testReset{"Engine::DurableSync", [] { DurableSync::SetCopier({}); }};
}  // namespace

}  // namespace Engine
