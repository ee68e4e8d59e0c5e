#pragma once
// Continuations from worker threads, run at the start of the next frame on the main thread.
#include <functional>

namespace Engine {

class MainThread {
public:
    static void Post(std::function<void()> fn);  // any thread
    static void RunPending();                     // main thread, once a frame
    static size_t PendingCount();
    static void Clear();
};

}  // namespace Engine
