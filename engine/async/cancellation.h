#pragma once
// Cancelling waits of tasks: a source that someone cancels and the tokens it
// hands to the waits. A token only reads shared state, so it keeps saying
// "cancelled" (or not) after its source is gone: a walk still holding the
// token of a renewed source goes on by its own rules.

#include <memory>
#include <stdexcept>

namespace engine {

// Thrown into a task or routine whose wait was cancelled, or whose awaited
// task ended without a result. Ending by it is quiet: it is never logged.
class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
    using std::runtime_error::runtime_error;
};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancellationRequested() const { return state && *state; }
    // Whether some source could ever cancel this token.
    bool CanBeCanceled() const { return state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledError();
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const bool> state) : state(std::move(state)) {}

    std::shared_ptr<const bool> state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state(std::make_shared<bool>(false)) {}
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // Cancelling twice is harmless; waits see it at the next Resume phase.
    void Cancel() {
        if (state) *state = true;
    }
    bool IsCancellationRequested() const { return state && *state; }
    CancellationToken Token() const { return CancellationToken(state); }

private:
    std::shared_ptr<bool> state;  // empty only after a move
};

}  // namespace engine
