#pragma once
// Continuations from worker threads, run at the start of the next frame on the main thread.
//
// A worker thread is begun on the main thread and holds a WorkerScope while it runs; what it posts
// then belongs to it. In lockstep (fixed-step runs: automation, headless) the first frame after a
// worker was begun waits until it has ended and runs what it posted in the order the workers were
// begun, so a result always arrives at the same frame, however fast the thread was.
#include <cstdint>
#include <functional>

namespace Engine {

class MainThread {
public:
    static void Post(std::function<void()> fn);  // any thread
    static void RunPending();                     // main thread, once a frame
    static size_t PendingCount();
    static void Clear();

    static void SetLockstep(bool on);
    static bool Lockstep();

    // Main thread, before starting the worker's thread.
    static uint64_t BeginWorker();
    // In the worker's thread, for all of its run (also when it ends without posting).
    class WorkerScope {
    public:
        explicit WorkerScope(uint64_t worker);
        ~WorkerScope();
        WorkerScope(const WorkerScope&) = delete;
        WorkerScope& operator=(const WorkerScope&) = delete;

    private:
        uint64_t worker_;
    };
};

}  // namespace Engine
