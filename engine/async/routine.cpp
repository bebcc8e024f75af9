/*
 * Decides whether a started routine may go on, where an escaping exception ends up, and how a wait
 * is tied to its routine.
 */
#include "engine/async/routine.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace async_detail {

// Compares counts, not the active flag: started at count 3, an object switched off and on again
// stands at 4.
bool RoutineState::Alive() const {
    if (ended) return false;
    Behaviour* b = owner.TryGet();
    return b && b->gameObject().deactivationCount() == deactivations;
}

}  // namespace async_detail

void Routine::promise_type::unhandled_exception() {
    if (parent) {
        error = std::current_exception();  // for the outer routine's co_await
        return;
    }
    // Outermost frame: nobody awaits it, so the exception is rethrown here just to sort it by
    // type.
    std::string where = state && state->owner ? " of '" + state->owner->GetName() + "'" : std::string();
    try {
        throw;
    } catch (const OperationCanceledError&) {
        // Cancelling a routine's wait ends it quietly.
    } catch (const std::exception& e) {
        Log::Error("Exception in routine" + where + ": " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in routine" + where);
    }
}

void Routine::promise_type::BindWait(async_detail::WaitEntry& entry, std::coroutine_handle<> h) const {
    entry.handle = h;
    if (state) entry.routine = state->shared_from_this();
}

}  // namespace engine
