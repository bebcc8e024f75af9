/*
 * Ends tasks and passes control to the task awaiting them. A body that has run out goes through
 * Finish, which frees the frame and returns the awaiter to be continued; a task that must not
 * resume goes through Kill, which records a cancellation and resumes the awaiter itself. Both
 * first move the shared core out of the promise, since the outcome must outlive the frame.
 */
#include "engine/async/task.h"

#include "engine/core/log.h"

namespace engine::async_detail {

namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Where a finished or ended task goes on: with the task that awaited it,
// unless that one has lost its owner too.
std::coroutine_handle<> Next(TaskPromiseBase* next, bool shutdown) {
    if (!next) return nullptr;
    if (shutdown || next->OwnerGone()) {
        // Kill calls Next again, so a chain of awaiters ends one by one until one still has its
        // owner and resumes; on shutdown none does.
        next->Kill(shutdown);
        return nullptr;
    }
    return next->Handle();
}

}  // namespace

void TaskCoreBase::Fail(std::exception_ptr e) {
    status = IsCancellation(e) ? TaskStatus::Canceled : TaskStatus::Faulted;
    error = std::move(e);
}

void ReportUnobserved(const TaskCoreBase& core, const Component* owner) {
    std::string where = owner ? " of '" + owner->GetName() + "'" : std::string();
    try {
        std::rethrow_exception(core.error);
    } catch (const std::exception& e) {
        Log::Error("Exception in task" + where + ": " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in task" + where);
    }
}

std::coroutine_handle<> TaskPromiseBase::Finish() noexcept {
    std::shared_ptr<TaskCoreBase> done = std::move(core);
    TaskPromiseBase* next = std::exchange(done->continuation, nullptr);
    // With an awaiter the exception travels on, and with a live Task object the logging is left to
    // its Release.
    bool report = !next && !done->handleAlive && done->status == TaskStatus::Faulted;
    Ref<Component> who = owner;
    handle.destroy();  // the frame owns itself; nothing of *this is used past here
    if (report) {
        done->observed = true;
        ReportUnobserved(*done, who.TryGet());
    }
    std::coroutine_handle<> go = Next(next, false);
    return go ? go : std::noop_coroutine();
}

void TaskPromiseBase::Kill(bool shutdown) {
    std::shared_ptr<TaskCoreBase> ended = std::move(core);
    TaskPromiseBase* next = std::exchange(ended->continuation, nullptr);
    ended->Fail(std::make_exception_ptr(OperationCanceledError("The task's owner was destroyed.")));
    handle.destroy();
    std::coroutine_handle<> go = Next(next, shutdown);
    if (go) go.resume();
}

}  // namespace engine::async_detail
