#pragma once
// Work that must not hold up a frame, as a list of steps: on a worker thread where the platform
// has threads, else one step at the start of each following frame on the main thread. Either way
// `then` runs on the main thread after the last step, and a lockstep run gets it at a fixed frame.
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class BackgroundJob {
public:
    // Starts the steps at once (a thread) or at the next frame (slices).
    BackgroundJob(std::vector<std::function<void()>> steps, std::function<void()> then);
    // Cancels and waits.
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Stops between two steps and waits for the step running; `then` does not run.
    void Cancel();
    // Until the last step has run (its `then` is then queued for the next frame). Slices left
    // run here, on the caller's thread.
    void Wait();

    // Slices instead of a thread: always where the platform has no threads; tests set it to play
    // the browser's way on the desktop.
    static bool Sliced();
    static void SetSliced(bool sliced);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Engine
