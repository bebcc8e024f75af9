#pragma once
// What routines and tasks wait for: `co_await engine::NextFrame{}`,
// `co_await engine::WaitForSeconds{1.0f}`, `co_await engine::Delay(span, token)`...
// Every wait goes through the scheduler; one that takes a cancellation token
// throws OperationCanceledError into its coroutine when the token is
// cancelled (seen at the next Resume phase, or at once if it already is).

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/async/cancellation.h"
#include "engine/async/scheduler.h"
#include "engine/time/time_span.h"

namespace engine {

namespace async_detail {

// A promise that the scheduler knows how to resume and end (routines, tasks).
template <class P>
concept SchedulablePromise = requires(P& p, WaitEntry& e, std::coroutine_handle<> h) { p.BindWait(e, h); };

class WaitBase {
public:
    bool await_ready() noexcept {
        result.cancelled = token.IsCancellationRequested();
        return result.cancelled;
    }
    void await_resume() const {
        if (result.error) std::rethrow_exception(result.error);
        if (result.cancelled) throw OperationCanceledError();
    }

protected:
    explicit WaitBase(CancellationToken token) : token(std::move(token)) {}

    template <SchedulablePromise P>
    void Suspend(std::coroutine_handle<P> h, WaitEntry entry) {
        entry.token = token;
        entry.result = &result;
        h.promise().BindWait(entry, h);
        Scheduler::Current().Wait(std::move(entry));
    }

    CancellationToken token;
    WaitResult result;
};

}  // namespace async_detail

// Resumes in the next frame's Resume phase.
class NextFrame : public async_detail::WaitBase {
public:
    explicit NextFrame(CancellationToken token = {}) : WaitBase(std::move(token)) {}
    template <async_detail::SchedulablePromise P>
    void await_suspend(std::coroutine_handle<P> h) {
        async_detail::WaitEntry e;
        e.kind = async_detail::WaitKind::NextFrame;
        e.frame = Scheduler::Current().Frame();
        Suspend(h, std::move(e));
    }
};

// Seconds of game time (scaled); done on the first frame at or past the end.
class WaitForSeconds : public async_detail::WaitBase {
public:
    explicit WaitForSeconds(float seconds, CancellationToken token = {})
        : WaitBase(std::move(token)), seconds(seconds) {}
    template <async_detail::SchedulablePromise P>
    void await_suspend(std::coroutine_handle<P> h) {
        async_detail::WaitEntry e;
        e.kind = async_detail::WaitKind::GameTime;
        e.due = Scheduler::Current().GameTime() + seconds;
        Suspend(h, std::move(e));
    }

private:
    float seconds;
};

// Seconds of real time, untouched by the time scale.
class WaitForSecondsRealtime : public async_detail::WaitBase {
public:
    explicit WaitForSecondsRealtime(float seconds, CancellationToken token = {})
        : WaitBase(std::move(token)), seconds(seconds) {}
    template <async_detail::SchedulablePromise P>
    void await_suspend(std::coroutine_handle<P> h) {
        async_detail::WaitEntry e;
        e.kind = async_detail::WaitKind::RealTime;
        e.due = Scheduler::Current().RealTime() + seconds;
        Suspend(h, std::move(e));
    }

private:
    float seconds;
};

// Tests the condition once per frame, just before it would resume; also the
// way to await any completion state (a tween's, another system's).
class WaitUntil : public async_detail::WaitBase {
public:
    explicit WaitUntil(std::function<bool()> condition, CancellationToken token = {})
        : WaitBase(std::move(token)), condition(std::move(condition)) {}
    template <async_detail::SchedulablePromise P>
    void await_suspend(std::coroutine_handle<P> h) {
        async_detail::WaitEntry e;
        e.kind = async_detail::WaitKind::Condition;
        e.condition = std::move(condition);
        Suspend(h, std::move(e));
    }

private:
    std::function<bool()> condition;
};

// Resumes once the condition reads false.
class WaitWhile : public async_detail::WaitBase {
public:
    explicit WaitWhile(std::function<bool()> condition, CancellationToken token = {})
        : WaitBase(std::move(token)), condition(std::move(condition)) {}
    template <async_detail::SchedulablePromise P>
    void await_suspend(std::coroutine_handle<P> h) {
        async_detail::WaitEntry e;
        e.kind = async_detail::WaitKind::Condition;
        e.invert = true;
        e.condition = std::move(condition);
        Suspend(h, std::move(e));
    }

private:
    std::function<bool()> condition;
};

// Resumes after the physics of the next fixed step.
class WaitForFixedUpdate : public async_detail::WaitBase {
public:
    explicit WaitForFixedUpdate(CancellationToken token = {}) : WaitBase(std::move(token)) {}
    template <async_detail::SchedulablePromise P>
    void await_suspend(std::coroutine_handle<P> h) {
        async_detail::WaitEntry e;
        e.kind = async_detail::WaitKind::FixedStep;
        Suspend(h, std::move(e));
    }
};

// A task's wait in game time, counted in whole milliseconds of `span`: done
// on the first frame at or past the start time plus those milliseconds.
class Delay : public async_detail::WaitBase {
public:
    explicit Delay(TimeSpan span, CancellationToken token = {});
    template <async_detail::SchedulablePromise P>
    void await_suspend(std::coroutine_handle<P> h) {
        async_detail::WaitEntry e;
        e.kind = async_detail::WaitKind::GameTime;
        e.due = Scheduler::Current().GameTime() + double(milliseconds) / 1000.0;
        Suspend(h, std::move(e));
    }

private:
    int64_t milliseconds;
};

// A wait of real-time milliseconds (the ad services' waits).
class DelayRealtime : public async_detail::WaitBase {
public:
    explicit DelayRealtime(int milliseconds, CancellationToken token = {});
    template <async_detail::SchedulablePromise P>
    void await_suspend(std::coroutine_handle<P> h) {
        async_detail::WaitEntry e;
        e.kind = async_detail::WaitKind::RealTime;
        e.due = Scheduler::Current().RealTime() + double(milliseconds) / 1000.0;
        Suspend(h, std::move(e));
    }

private:
    int milliseconds;
};

}  // namespace engine
