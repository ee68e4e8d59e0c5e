#pragma once
// A data folder whose files only last once copied to the platform's own storage (the browser's
// IndexedDB): every committed write marks the folder changed, and a copy starts at most kDelay
// after the first change not yet copied, one copy at a time. A folder on a disk needs none of it:
// without a copier installed, changes cost nothing.
#include <functional>

namespace Engine {

// When to copy, on times given by the caller.
class SyncSchedule {
public:
    explicit SyncSchedule(double delaySeconds) : delay_(delaySeconds) {}
    // A committed write. The first one since the last copy started starts the countdown.
    void Changed(double now);
    // Something to copy, its delay over, and no copy running.
    bool Due(double now) const;
    // A copy takes everything changed so far.
    void Started();
    // A failed copy puts its changes back, to be tried again after the delay.
    void Finished(bool ok, double now);
    bool Dirty() const { return dirty_; }
    bool Copying() const { return copying_; }

private:
    double delay_;
    bool dirty_ = false;
    bool copying_ = false;
    double since_ = 0;
};

class DurableSync {
public:
    static constexpr double kDelay = 0.5;  // with a copy's own time, well within a second
    // Copies the folder and calls done(ok) when the copy is durable (on the main thread, later).
    using Copier = std::function<void(std::function<void(bool ok)> done)>;
    static void SetCopier(Copier copier);
    static bool HasCopier();

    // After a committed write (any thread).
    static void Changed();
    // Once a frame: starts the copy when it is due.
    static void Pump();
    // The page is going away or out of sight: copy at once what has changed (or as soon as the
    // running copy ends); `then` runs when nothing changed is left uncopied, or a copy failed.
    static void FlushNow(std::function<void()> then = {});
};

}  // namespace Engine
