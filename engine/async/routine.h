#pragma once
// Routines: coroutines that belong to a behaviour, for waits inside a
// component's own logic (a blink, a camera blend, a loading sequence).
//
//   engine::Routine Blink() { co_await engine::WaitForSeconds{1.0f}; ... }
//   handle = behaviour.StartRoutine(Blink());
//
// The first step runs inside StartRoutine. A routine ends when it returns,
// when it is stopped, when an exception leaves it (logged), and when the
// object of the behaviour that started it is deactivated or destroyed; a
// deactivation ends it even if the object is active again before the wait is
// over. Disabling the behaviour alone does not end it. `co_await Inner()` runs
// an inner routine to its end first; awaiting a RoutineHandle waits until that
// routine has ended.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

namespace async_detail {

// One started routine: its outermost frame and what it is tied to.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Ref<Behaviour> owner;
    uint64_t deactivations = 0;   // of the owner's object when it started
    std::coroutine_handle<> root;  // owned here until the routine ends
    std::shared_ptr<void> keepAlive;
    bool running = false;  // inside one of its steps: ending waits until the step is over
    bool ended = false;

    // Not stopped, and its behaviour is alive on an object that has not been
    // deactivated since the start.
    bool Alive() const;
};

}  // namespace async_detail

class Routine {
public:
    struct promise_type {
        async_detail::RoutineState* state = nullptr;  // set by StartRoutine or the awaiting routine
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                std::coroutine_handle<> parent = h.promise().parent;
                return parent ? parent : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        void BindWait(async_detail::WaitEntry& entry, std::coroutine_handle<> h) const;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started or awaited goes without running.
    ~Routine() {
        if (handle) handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle); }

    // Nested: the inner routine runs at once, to its end, inside the outer
    // one's steps; its exception passes to the outer routine.
    struct Awaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept {
            inner.promise().parent = outer;
            inner.promise().state = outer.promise().state;
            return inner;
        }
        void await_resume() const {
            if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle}; }

    // Gives up the frame (to the routine's state).
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

class RoutineHandle {
public:
    RoutineHandle() = default;

    // False once the routine has ended for any reason.
    bool IsRunning() const { return state && state->Alive(); }
    // Whether this handle names a routine at all (StartRoutine on an inactive
    // object gives an empty one).
    explicit operator bool() const { return state != nullptr; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

    // Waits (at least to the next Resume phase) until the routine has ended.
    WaitUntil operator co_await() const {
        return WaitUntil([s = state] { return !s || !s->Alive(); });
    }

private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<async_detail::RoutineState> state) : state(std::move(state)) {}

    std::shared_ptr<async_detail::RoutineState> state;
};

template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Routine> && std::is_invocable_v<F&>)
RoutineHandle Behaviour::StartRoutine(F&& makeRoutine) {
    auto kept = std::make_shared<std::decay_t<F>>(std::forward<F>(makeRoutine));
    return StartRoutineKeeping((*kept)(), kept);
}

}  // namespace engine
