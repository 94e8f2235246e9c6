#pragma once
// Routines: step-wise work that the engine resumes once a frame, written as C++20 coroutines.
//
//   Routine Blink(Image* image, Seconds period) {       // arguments by value: the routine outlives the call
//       while (true) {
//           image->SetEnabled(!image->Enabled());
//           co_await Wait(period);                     // engine time
//       }
//   }
//   StartRoutine(Blink(&image, Seconds(0.5)));          // from a behaviour, which owns it
//
// A routine runs at once up to its first co_await; after that the engine resumes it in the routine step
// of a frame. It ends when it returns, when its behaviour stops it, is destroyed or its object is
// deactivated, or when its scene is unloaded; an ended routine is never resumed again. A routine may
// co_await another routine: the inner one starts at once and the outer one goes on when it has returned.
// A failure (exception) that escapes a routine is logged as a failure and ends that routine only.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include <chrono>

namespace zk::platform {

using Seconds = std::chrono::duration<double>; // as in system/clock.h

namespace detail {
struct RoutineRoot;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a routine's frame is waiting for.
    struct WaitState {
        enum class Kind { None, NextFrame, Time, Predicate } kind = Kind::None;
        double wakeAtSeconds = 0; // engine time
        long long sinceFrame = 0; // never resumed in the frame it began waiting
        std::function<bool()> predicate;
    };

    struct promise_type {
        detail::RoutineRoot* root = nullptr;
        std::coroutine_handle<> continuation; // the routine that awaits this one, if any
        std::exception_ptr failure;
        WaitState wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it to its end inside the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) noexcept {
        return SuspendOuter(outer, outer.promise().root);
    }
    void await_resume();

    Handle Release() {
        auto h = handle;
        handle = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle(h) {}
    std::coroutine_handle<> SuspendOuter(std::coroutine_handle<> outer, detail::RoutineRoot* root) noexcept;
    Handle handle;
};

// Identifies a started routine for StopRoutine; a default one names none.
struct RoutineId {
    unsigned long long value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

// co_await NextFrame(): resumes in the next frame's routine step.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};
inline NextFrameAwaiter NextFrame() { return {}; }

// co_await Wait(seconds): resumes in the first routine step at or after that much engine time (scaled by
// the engine's time scale). Zero or a negative time does not suspend.
struct WaitAwaiter {
    Seconds duration;
    bool await_ready() const noexcept { return duration.count() <= 0; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};
inline WaitAwaiter Wait(Seconds duration) { return {duration}; }

// co_await Until(predicate): does not suspend when it already holds; otherwise the predicate is asked in
// each routine step until it holds.
struct UntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};
inline UntilAwaiter Until(std::function<bool()> predicate) { return {std::move(predicate)}; }

} // namespace zk::platform
