/*
 * Passes control between nested coroutines and records what a suspended one waits for. The root's
 * leaf follows the innermost routine: awaiting moves it inwards, finishing moves it back out.
 */
#include "platform/scene/routine.h"

#include "platform/scene/engine_impl.h"

namespace zk::platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // A Routine owns its frame, so the old one goes before the new one is taken over.
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::SuspendOuter(std::coroutine_handle<> outer,
                                              detail::RoutineRoot* root) noexcept {
    auto& promise = handle.promise();
    // Set before the inner routine runs, so that it can pass the same root to routines it awaits
    // itself.
    promise.root = root;
    promise.continuation = outer;
    if (root) root->leaf = handle;
    return handle;
}

void Routine::await_resume() {
    // The failure reappears at the outer routine's co_await, which may catch it or fail in turn.
    if (handle && handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation) {
        if (promise.root) promise.root->leaf = Handle::from_address(promise.continuation.address());
        return promise.continuation;
    }
    // With nobody awaiting, control returns to whoever resumed the routine.
    return std::noop_coroutine();
}

namespace {
long long CurrentFrame() { return Engine::Exists() ? Engine::Current().FrameCount() : 0; }
} // namespace

void NextFrameAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    h.promise().wait = {Routine::WaitState::Kind::NextFrame, 0, CurrentFrame(), {}};
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    const double now = Engine::Exists() ? Engine::Current().TimeSeconds() : 0;
    // At engine time 10, a wait of 0.5 gives a wake time of 10.5.
    h.promise().wait = {Routine::WaitState::Kind::Time, now + duration.count(), CurrentFrame(), {}};
}

void UntilAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    h.promise().wait = {Routine::WaitState::Kind::Predicate, 0, CurrentFrame(), std::move(predicate)};
}

} // namespace zk::platform
