/*
 * Keeps suspended coroutines and timed calls as entries in two lists, one run after each fixed
 * step and one in the Resume phase. Wait adds an entry to a list's incoming half; Run merges that
 * half in, asks Examine about each entry, and then keeps it, discards it or resumes it. A resumed
 * coroutine usually runs on to its next wait and so comes back through Wait. Routines also have a
 * shared state that outlives their frame, which lets an entry left behind by a stopped routine be
 * recognised and dropped.
 */
#include "engine/async/scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

using async_detail::RoutineState;
using async_detail::WaitEntry;
using async_detail::WaitKind;

namespace {
// Game time is a sum of float frame times; a wait of exactly N frames must
// not slip by one for the last bit of rounding.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

Scheduler::Scheduler() : engine(Engine::Current()) {
    engine.Hook(FramePhase::AfterFixedStep, [this] { Run(fixedList); });
    engine.Hook(FramePhase::Resume, [this] {
        PruneInvokables();
        Run(resumeList);
    });
}

Scheduler::~Scheduler() {
    // Whatever still waits is freed without resuming; freeing a frame may
    // free others (a routine's inner frames, the tasks that await a task).
    shuttingDown = true;
    for (;;) {
        // The entries are moved out before any is discarded, because freeing a frame runs
        // destructors that may reach this scheduler again. The loop repeats until a round finds
        // both lists empty.
        std::vector<WaitEntry> left;
        for (WaitList* list : {&resumeList, &fixedList}) {
            for (auto& e : list->waiting) left.push_back(std::move(e));
            for (auto& e : list->incoming) left.push_back(std::move(e));
            list->waiting.clear();
            list->incoming.clear();
        }
        if (left.empty()) break;
        for (auto& e : left) Discard(e, true);
    }
    // Routines that had no entry in either list are still held here. EndRoutine searches the
    // member vector, now emptied by the move, so this loop's own vector is not changed under it.
    auto rest = std::move(routines);
    for (auto& state : rest) EndRoutine(*state);
}

Scheduler& Scheduler::Current() { return Engine::Current().System<Scheduler>(); }

double Scheduler::GameTime() const { return Time::timeAsDouble(); }
double Scheduler::RealTime() const { return engine.time().realtime; }
int32_t Scheduler::Frame() const { return engine.time().frameCount; }

void Scheduler::Wait(WaitEntry entry) {
    // Timed calls go to the resume list too, which is why CancelInvoke and IsInvoking look nowhere
    // else.
    WaitList& list = entry.kind == WaitKind::FixedStep ? fixedList : resumeList;
    list.incoming.push_back(std::move(entry));
}

// ---- Routines

RoutineHandle Scheduler::StartRoutine(Behaviour& owner, Routine routine, std::shared_ptr<void> keepAlive) {
    if (!routine) throw std::invalid_argument("StartRoutine needs a routine that was not started or awaited yet.");
    GameObject& object = owner.gameObject();
    if (!object.activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + object.name() + "' is inactive!");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->owner = Ref<Behaviour>(owner);
    state->deactivations = object.deactivationCount();
    state->keepAlive = std::move(keepAlive);
    Routine::Handle root = routine.Release();
    // The promise holds a plain pointer, so the state has to outlive the frame; EndRoutine
    // destroys the frame while it still holds a reference to the state.
    root.promise().state = state.get();
    state->root = root;
    routines.push_back(state);
    // The routine is listed before its first step because that step may already finish it, and
    // EndRoutine then has to find it. The handle returned in that case names an ended routine.
    StepRoutine(*state, root);
    return RoutineHandle(std::move(state));
}

// The handle may be an inner routine's frame, yet the end is judged by the root: an inner routine
// that finishes passes control to its parent within the same resume. The local reference keeps the
// state valid after EndRoutine takes it off the list.
void Scheduler::StepRoutine(RoutineState& state, std::coroutine_handle<> handle) {
    auto keep = state.shared_from_this();
    state.running = true;
    handle.resume();
    state.running = false;
    if (!state.Alive() || (state.root && state.root.done())) EndRoutine(state);
}

// May be called repeatedly for one routine: the root is exchanged for an empty handle, so the
// frame is destroyed once. Destroying the root also frees the inner routines, whose Routine
// objects live in the frames that await them.
void Scheduler::EndRoutine(RoutineState& state) {
    auto keep = state.shared_from_this();
    state.ended = true;
    // A routine that stops itself is still executing in the frame that would be destroyed. Marking
    // it ended is enough, since StepRoutine sees that Alive is false and calls here again with
    // running cleared.
    if (state.running) return;  // the step that is running ends it when it reaches its wait
    if (std::coroutine_handle<> root = std::exchange(state.root, {})) root.destroy();
    state.keepAlive.reset();
    auto it = std::find(routines.begin(), routines.end(), keep);
    if (it != routines.end()) {
        // Order in this list carries no meaning, so the last element fills the gap.
        std::swap(*it, routines.back());
        routines.pop_back();
    }
}

void Scheduler::StopRoutine(const RoutineHandle& handle) {
    if (handle.state) EndRoutine(*handle.state);
}

void Scheduler::StopAllRoutines(const Behaviour& owner) {
    // Collected first, because EndRoutine reorders and shrinks the list being searched.
    std::vector<std::shared_ptr<RoutineState>> mine;
    for (auto& state : routines)
        if (state->owner.TryGet() == &owner) mine.push_back(state);
    for (auto& state : mine) EndRoutine(*state);
}

// ---- Timed calls

void Scheduler::RegisterInvokable(Behaviour& owner, std::string name, std::function<void()> method) {
    if (!method) throw std::invalid_argument("RegisterInvokable needs a method for '" + name + "'.");
    // The key is only an address, which a later behaviour can be given again; the Ref stored
    // beside it tells the two apart.
    Invokables& table = invokables[&owner];
    if (table.owner.TryGet() != &owner) {  // a new behaviour where a destroyed one was
        table.owner = Ref<Behaviour>(owner);
        table.methods.clear();
    }
    table.methods[std::move(name)] = std::move(method);
}

void Scheduler::Invoke(Behaviour& owner, const std::string& name, float delay, float rate) {
    if (rate < 0.0f) throw std::invalid_argument("InvokeRepeating needs a rate above zero, not " + std::to_string(rate));
    auto it = invokables.find(&owner);
    if (it == invokables.end() || it->second.owner.TryGet() != &owner || !it->second.methods.contains(name)) {
        Log::Error("Trying to Invoke method: " + owner.GetName() + "." + name + " couldn't be called.");
        return;
    }
    WaitEntry e;
    e.kind = WaitKind::TimedCall;
    // A negative delay counts as zero, and even then the call waits for a Resume pass. Invoked at
    // game time 10 with delay 2 and rate 0.5, it falls due at 12, 12.5, 13 and so on.
    e.due = GameTime() + std::max(0.0f, delay);
    e.invoker = Ref<Behaviour>(owner);
    e.method = name;
    e.rate = rate;
    Wait(std::move(e));
}

namespace {
bool IsCallOf(const WaitEntry& e, const Behaviour& owner, const std::string* name) {
    return e.kind == WaitKind::TimedCall && !e.cancelled && e.invoker.TryGet() == &owner &&
           (!name || e.method == *name);
}
}  // namespace

// Entries are marked, not erased, because this can be called from a method that Run is making
// while it walks the same vector by index. Examine drops the marked ones when it reaches them.
void Scheduler::CancelInvoke(const Behaviour& owner, const std::string* name) {
    for (auto& e : resumeList.waiting)
        if (IsCallOf(e, owner, name)) e.cancelled = true;
    for (auto& e : resumeList.incoming)
        if (IsCallOf(e, owner, name)) e.cancelled = true;
    // The call being made has been taken out of both lists, so a method that cancels its own
    // repetition is reached only through this pointer.
    if (firing && IsCallOf(*firing, owner, name)) firing->cancelled = true;
}

// A single call no longer counts once its method has begun, while a repeating one still does,
// since it will be queued again.
bool Scheduler::IsInvoking(const Behaviour& owner, const std::string* name) const {
    auto match = [&](const WaitEntry& e) { return IsCallOf(e, owner, name); };
    return std::any_of(resumeList.waiting.begin(), resumeList.waiting.end(), match) ||
           std::any_of(resumeList.incoming.begin(), resumeList.incoming.end(), match) ||
           (firing && firing->rate > 0.0 && match(*firing));
}

void Scheduler::PruneInvokables() {
    std::erase_if(invokables, [](const auto& item) { return !item.second.owner; });
}

void Scheduler::Fire(WaitEntry& e) {
    Behaviour* owner = e.invoker.TryGet();
    std::function<void()> method;
    if (auto it = invokables.find(owner); it != invokables.end() && it->second.owner.TryGet() == owner) {
        auto m = it->second.methods.find(e.method);
        if (m != it->second.methods.end()) method = m->second;  // a copy: the call may register again
    }
    if (!method) {
        // Returning here also ends a repeating call, as it is queued again only further down.
        Log::Error("Trying to Invoke method: " + owner->GetName() + "." + e.method + " couldn't be called.");
        return;
    }
    firing = &e;
    try {
        method();
    } catch (const std::exception& ex) {
        Log::Error("Exception in " + owner->GetName() + "." + e.method + ": " + ex.what());
    } catch (...) {
        Log::Error("Unknown exception in " + owner->GetName() + "." + e.method);
    }
    firing = nullptr;
    // Tested after the call, since the method may have cancelled the repetition or destroyed its
    // behaviour.
    if (e.rate > 0.0 && !e.cancelled && e.invoker) {
        // Counted from the time it was due, not from now, so late frames don't add up to drift.
        // With rate 0.5, a call due at 12 but made at 12.1 is next due at 12.5.
        e.due += e.rate;
        Wait(std::move(e));
    }
}

// ---- The pass

Scheduler::Outcome Scheduler::Examine(WaitEntry& e) {
    if (e.kind == WaitKind::TimedCall) {
        if (e.cancelled || !e.invoker) return Outcome::Drop;
        return GameTime() + kTimeTolerance >= e.due ? Outcome::Resume : Outcome::Keep;
    }
    // These two checks must come before anything writes to the result: it lies inside the
    // coroutine's frame, which is already destroyed if the routine was stopped while waiting.
    if (e.routine && !e.routine->Alive()) return Outcome::Drop;
    if (e.task && e.task->OwnerGone()) return Outcome::Drop;
    // A cancelled wait resumes at once whatever its kind, so that the coroutine itself can act on
    // the cancellation.
    if (e.token.IsCancellationRequested()) {
        if (e.result) e.result->cancelled = true;
        return Outcome::Resume;
    }
    bool ready = false;
    switch (e.kind) {
        // A wait begun in frame 10 is ready from frame 11 on.
        case WaitKind::NextFrame: ready = Frame() > e.frame; break;
        case WaitKind::GameTime: ready = GameTime() + kTimeTolerance >= e.due; break;
        case WaitKind::RealTime: ready = RealTime() + kTimeTolerance >= e.due; break;
        case WaitKind::FixedStep: ready = true; break;  // began before this step's pass
        case WaitKind::Condition:
            try {
                // Evaluated once per pass. With invert set, a true condition keeps waiting and a
                // false one resumes.
                ready = e.condition() != e.invert;
            } catch (...) {
                if (e.result) e.result->error = std::current_exception();  // thrown into the coroutine
                ready = true;
            }
            break;
        case WaitKind::TimedCall: break;
    }
    return ready ? Outcome::Resume : Outcome::Keep;
}

void Scheduler::Discard(WaitEntry& e, bool shutdown) {
    if (e.routine) {
        // Ends the whole routine, not just the waiting inner frame; if it has ended already,
        // nothing more happens.
        EndRoutine(*e.routine);
    } else if (e.task) {
        e.task->Kill(shutdown);
    } else if (e.handle && shutdown) {
        e.handle.destroy();
    }
}

void Scheduler::Resume(WaitEntry& e) {
    if (e.kind == WaitKind::TimedCall) {
        Fire(e);
    } else if (e.routine) {
        StepRoutine(*e.routine, e.handle);
    } else {
        e.handle.resume();  // a task: its promise keeps its own exceptions
    }
}

void Scheduler::Run(WaitList& list) {
    // Waits begun since the last pass queue up behind the older ones; waits
    // begun during this pass wait for the next one.
    for (auto& e : list.incoming) list.waiting.push_back(std::move(e));
    list.incoming.clear();
    auto& waiting = list.waiting;
    // The count stays valid during the pass because new waits go to incoming, never to this
    // vector.
    const size_t count = waiting.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Outcome outcome = Examine(waiting[i]);
        if (outcome == Outcome::Keep) {
            // Kept entries slide down over the gaps in their old order: if 0 and 2 of four stay, 2
            // moves to slot 1 and the last two slots are erased.
            if (kept != i) waiting[kept] = std::move(waiting[i]);
            ++kept;
            continue;
        }
        // Moved to a local so the entry has a stable address while it runs, which the firing
        // pointer relies on.
        WaitEntry taken = std::move(waiting[i]);
        if (outcome == Outcome::Drop)
            Discard(taken, false);
        else
            Engine::Guarded("routine", [&] { Resume(taken); });
    }
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(kept), waiting.end());
}

// ---- Task waits

Delay::Delay(TimeSpan span, CancellationToken token)
    : WaitBase(std::move(token)), milliseconds(span.Ticks() / TimeSpan::kTicksPerMillisecond) {
    // Thrown where the delay is made, before anything waits on it; a zero span is accepted.
    if (span < TimeSpan::Zero()) throw std::invalid_argument("A delay can't be negative: " + span.ToString());
}

DelayRealtime::DelayRealtime(int ms, CancellationToken token) : WaitBase(std::move(token)), milliseconds(ms) {
    if (ms < 0) throw std::invalid_argument("A delay can't be negative: " + std::to_string(ms) + " ms");
}

}  // namespace engine
