#pragma once
// Tasks: eager coroutines for fire-and-forget work and awaited results.
//
//   engine::Task<> Station::Produce() { co_await engine::Delay(span, token); ... }
//   Produce();                         // runs to its first wait; keeps going when dropped
//   int32_t n = co_await CountAsync(); // or awaited: the result, or its exception
//
// A task's frame owns itself, so dropping the Task object does not stop it;
// an exception of a task that nobody awaits is logged (ending by
// cancellation is not). A member function of a component (or a function
// whose first parameter is a component) captures that component: once it is
// destroyed the task ends quietly at its next wait, without resuming, and a
// task awaiting it gets OperationCanceledError. Awaiting a running task
// resumes the awaiter as soon as it ends; a task of a TaskCompletionSource
// resumes its awaiter in the Resume phase, never inside SetResult.

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/cancellation.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/core/component.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

namespace async_detail {

class TaskPromiseBase;

struct TaskCoreBase {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    TaskPromiseBase* continuation = nullptr;  // the task awaiting this one
    bool fromSource = false;  // completed by a TaskCompletionSource
    bool handleAlive = true;  // a Task object still refers to it
    bool awaited = false;
    bool observed = false;  // someone saw the outcome

    void Fail(std::exception_ptr e);
    void Succeed() { status = TaskStatus::Succeeded; }
};

template <class T>
struct TaskCore : TaskCoreBase {
    std::optional<T> value;
};
template <>
struct TaskCore<void> : TaskCoreBase {};

// Logs the exception of a task whose outcome nobody will see.
void ReportUnobserved(const TaskCoreBase& core, const Component* owner);

class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    bool OwnerGone() const { return hasOwner && !owner; }
    std::coroutine_handle<> Handle() const { return handle; }
    void BindWait(WaitEntry& entry, std::coroutine_handle<> h) {
        entry.handle = h;
        entry.task = this;
    }

    // Ends the task without resuming it. Its awaiter resumes with
    // OperationCanceledError, or ends too when its own owner is gone (or the
    // engine is shutting down).
    void Kill(bool shutdown);

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            return h.promise().Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { core->Fail(std::current_exception()); }

    // Frees the frame and names the coroutine to go on with.
    std::coroutine_handle<> Finish() noexcept;

protected:
    void SetOwner(const Component& self) {
        owner = Ref<Component>(const_cast<Component*>(&self));
        hasOwner = true;
    }

    std::coroutine_handle<> handle;
    std::shared_ptr<TaskCoreBase> core;

private:
    Ref<Component> owner;
    bool hasOwner = false;
};

// A lambda's closure is still incomplete inside its own body, where the
// promise is made: it is no component, and must not be asked.
template <class Self>
concept ComponentSelf = requires { sizeof(std::remove_cvref_t<Self>); } &&
                        std::derived_from<std::remove_cvref_t<Self>, Component>;

template <class T>
class TaskPromise : public TaskPromiseBase {
public:
    TaskPromise() = default;
    // A member function of a component, or a function taking the owning component first.
    template <ComponentSelf Self, class... Args>
    explicit TaskPromise(Self& self, Args&...) {
        SetOwner(self);
    }

    Task<T> get_return_object();
    template <class U>
        requires std::convertible_to<U, T>
    void return_value(U&& value) {
        typed->value.emplace(std::forward<U>(value));
        typed->Succeed();
    }

private:
    std::shared_ptr<TaskCore<T>> typed;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    TaskPromise() = default;
    template <ComponentSelf Self, class... Args>
    explicit TaskPromise(Self& self, Args&...) {
        SetOwner(self);
    }

    Task<void> get_return_object();
    void return_void() { core->Succeed(); }
};

}  // namespace async_detail

template <class T>
class Task {
public:
    using promise_type = async_detail::TaskPromise<T>;

    Task() = default;
    Task(Task&& other) noexcept : core(std::move(other.core)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            core = std::move(other.core);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    // Lets the task run on by itself (dropping it does the same).
    void Forget() { Release(); }

    TaskStatus Status() const { return core ? core->status : TaskStatus::Pending; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }

    // A task that is already done, for functions that have nothing to wait for.
    template <class U = T>
        requires(!std::is_void_v<T> && std::convertible_to<U, T>)
    static Task FromResult(U&& value) {
        auto c = std::make_shared<async_detail::TaskCore<T>>();
        c->value.emplace(std::forward<U>(value));
        c->Succeed();
        return Task(std::move(c));
    }
    static Task Completed()
        requires std::is_void_v<T>
    {
        auto c = std::make_shared<async_detail::TaskCore<T>>();
        c->Succeed();
        return Task(std::move(c));
    }

    class Awaiter {
    public:
        explicit Awaiter(async_detail::TaskCore<T>* core) : core(core) {}
        bool await_ready() const noexcept { return !core->fromSource && core->status != TaskStatus::Pending; }
        template <async_detail::SchedulablePromise P>
        void await_suspend(std::coroutine_handle<P> h) {
            if constexpr (std::derived_from<P, async_detail::TaskPromiseBase>) {
                if (!core->fromSource) {
                    core->continuation = &h.promise();
                    return;
                }
            }
            // A routine, or a task of a completion source: the scheduler
            // checks for the outcome once per frame.
            async_detail::WaitEntry e;
            e.kind = async_detail::WaitKind::Condition;
            e.condition = [c = core] { return c->status != TaskStatus::Pending; };
            e.result = &result;
            h.promise().BindWait(e, h);
            Scheduler::Current().Wait(std::move(e));
        }
        T await_resume() {
            if (result.error) std::rethrow_exception(result.error);
            core->observed = true;
            if (core->error) std::rethrow_exception(core->error);
            if constexpr (!std::is_void_v<T>) {
                // A completion source's task may be awaited more than once.
                if constexpr (std::is_copy_constructible_v<T>)
                    if (core->fromSource) return *core->value;
                return std::move(*core->value);
            }
        }

    private:
        async_detail::TaskCore<T>* core;
        async_detail::WaitResult result;
    };

    Awaiter operator co_await() & { return Awaiter(Claim()); }
    Awaiter operator co_await() && { return Awaiter(Claim()); }

private:
    friend class async_detail::TaskPromise<T>;
    friend class TaskCompletionSource<T>;
    explicit Task(std::shared_ptr<async_detail::TaskCore<T>> core) : core(std::move(core)) {}

    async_detail::TaskCore<T>* Claim() {
        if (!core) throw std::logic_error("Awaiting an empty task.");
        if (core->awaited && !core->fromSource) throw std::logic_error("A task can be awaited only once.");
        core->awaited = true;
        return core.get();
    }

    void Release() {
        if (!core) return;
        core->handleAlive = false;
        if (!core->fromSource && core->status == TaskStatus::Faulted && !core->observed && !core->continuation) {
            core->observed = true;
            async_detail::ReportUnobserved(*core, nullptr);
        }
        core.reset();
    }

    std::shared_ptr<async_detail::TaskCore<T>> core;
};

namespace async_detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    typed = std::make_shared<TaskCore<T>>();
    core = typed;
    handle = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    return Task<T>(typed);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    auto typed = std::make_shared<TaskCore<void>>();
    core = typed;
    handle = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    return Task<void>(std::move(typed));
}

}  // namespace async_detail

// A task completed by hand (a vendor callback, a dialog's answer). It may
// complete before anyone awaits it; its awaiters resume in the Resume phase.
// Main thread only: other threads post to the MainThreadQueue first.
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : core(std::make_shared<async_detail::TaskCore<T>>()) {
        core->fromSource = true;
        core->handleAlive = false;
    }

    engine::Task<T> Task() const { return engine::Task<T>(core); }
    TaskStatus Status() const { return core->status; }

    template <class U = T>
        requires(!std::is_void_v<T> && std::convertible_to<U, T>)
    void SetResult(U&& value) {
        if (!TrySetResult(std::forward<U>(value))) throw AlreadyDone();
    }
    template <class U = T>
        requires(!std::is_void_v<T> && std::convertible_to<U, T>)
    bool TrySetResult(U&& value) {
        if (core->status != TaskStatus::Pending) return false;
        core->value.emplace(std::forward<U>(value));
        core->Succeed();
        return true;
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) throw AlreadyDone();
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (core->status != TaskStatus::Pending) return false;
        core->Succeed();
        return true;
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) throw AlreadyDone();
    }
    bool TrySetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("SetException needs an exception.");
        if (core->status != TaskStatus::Pending) return false;
        core->Fail(std::move(error));
        return true;
    }
    void SetCanceled() {
        if (!TrySetCanceled()) throw AlreadyDone();
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledError())); }

private:
    static std::logic_error AlreadyDone() {
        return std::logic_error("The task of this completion source was already completed.");
    }

    std::shared_ptr<async_detail::TaskCore<T>> core;
};

}  // namespace engine
