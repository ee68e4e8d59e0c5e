#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the scene once a frame.
//
//   Engine::Routine Blink() { for (;;) { Toggle(); co_await Engine::WaitForSeconds(0.5f); } }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. Every wait lasts at least until the next frame.
// `co_await OtherRoutine()` runs a nested routine to its end before continuing.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

using RoutineId = uint32_t;
class RoutineRunner;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, Seconds, SecondsRealtime, Until };

    struct promise_type {
        RoutineRunner* runner = nullptr;
        Handle continuation;  // the routine awaiting this one
        WaitKind wait = WaitKind::None;
        double until = 0;
        long frame = 0;  // frame in which the wait began
        std::function<bool()> predicate;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle handle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Waits (game time / real time / one frame / until a condition holds).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

void BeginRoutineWait(Routine::Handle h, Routine::WaitKind kind);

// Drives one top-level routine for its owning component.
class RoutineRunner {
public:
    RoutineRunner(RoutineId id, Routine routine);
    ~RoutineRunner();
    RoutineId id() const { return id_; }
    // Runs up to the first wait.
    void Begin();
    // Resumes the innermost routine when its wait is over.
    void Tick();
    bool Done() const;
    bool running() const { return running_; }
    bool stopRequested = false;
    // Frees a runner whose component is going away. One that is running right now (it destroyed
    // its own object) frees itself when it next yields, so its frame never goes away under it.
    static void Discard(std::unique_ptr<RoutineRunner> runner);

private:
    friend struct Routine::promise_type;
    friend struct WaitForSeconds;
    friend struct WaitForSecondsRealtime;
    friend struct NextFrame;
    friend struct WaitUntil;
    friend class Routine;
    friend void BeginRoutineWait(Routine::Handle h, Routine::WaitKind kind);
    void Resume();

    RoutineId id_;
    Routine top_;
    Routine::Handle current_;
    bool running_ = false;
    bool discarded_ = false;
};

}  // namespace Engine
