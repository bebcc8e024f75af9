#pragma once
// The engine's one scheduler for everything that waits: routines of
// behaviours, tasks and timed calls by method name. Waits resume in the
// Resume phase of the frame (fixed-step waits after each fixed step), in the
// order they began; a wait begun while the phase runs waits for the next one,
// so "next frame" really is the next frame. Everything runs on the main thread.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

class Behaviour;
class Routine;
class RoutineHandle;

namespace async_detail {

struct RoutineState;
class TaskPromiseBase;

enum class WaitKind : uint8_t { NextFrame, GameTime, RealTime, Condition, FixedStep, TimedCall };

// Lives in the awaitable, inside the suspended coroutine's frame; the
// scheduler writes why the wait ended before it resumes the coroutine.
struct WaitResult {
    bool cancelled = false;
    std::exception_ptr error;  // the condition threw
};

struct WaitEntry {
    WaitKind kind = WaitKind::NextFrame;
    bool invert = false;     // a WaitWhile: resume once the condition is false
    bool cancelled = false;  // a timed call cancelled by name
    int32_t frame = 0;       // frame count when the wait began
    double due = 0.0;        // game or real seconds
    std::function<bool()> condition;
    CancellationToken token;
    WaitResult* result = nullptr;
    // The suspended coroutine: the innermost frame of a routine's chain, or a task.
    std::coroutine_handle<> handle;
    std::shared_ptr<RoutineState> routine;
    TaskPromiseBase* task = nullptr;
    // Timed calls.
    Ref<Behaviour> invoker;
    std::string method;
    double rate = 0.0;  // > 0: repeating
};

}  // namespace async_detail

class Scheduler : public FrameSystem {
public:
    Scheduler();
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The current engine's scheduler.
    static Scheduler& Current();

    // Routines. `keepAlive` holds what the routine's frame refers to (the
    // callable that made it) until the routine ends.
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine, std::shared_ptr<void> keepAlive = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines(const Behaviour& owner);

    // Timed calls by method name; `rate` > 0 repeats.
    void RegisterInvokable(Behaviour& owner, std::string name, std::function<void()> method);
    void Invoke(Behaviour& owner, const std::string& name, float delay, float rate);
    // A null name means every timed call of the behaviour.
    void CancelInvoke(const Behaviour& owner, const std::string* name);
    bool IsInvoking(const Behaviour& owner, const std::string* name) const;

    // For the awaitables.
    void Wait(async_detail::WaitEntry entry);
    double GameTime() const;
    double RealTime() const;
    int32_t Frame() const;

    // Runs a routine from `handle` (one of its frames) to its next wait, and
    // ends it there when it finished, was stopped or lost its object.
    void StepRoutine(async_detail::RoutineState& state, std::coroutine_handle<> handle);
    void EndRoutine(async_detail::RoutineState& state);

private:
    struct WaitList {
        std::vector<async_detail::WaitEntry> waiting;
        std::vector<async_detail::WaitEntry> incoming;  // begun since the list last ran
    };
    enum class Outcome { Keep, Drop, Resume };

    void Run(WaitList& list);
    Outcome Examine(async_detail::WaitEntry& entry);
    void Discard(async_detail::WaitEntry& entry, bool shutdown);
    void Resume(async_detail::WaitEntry& entry);
    void Fire(async_detail::WaitEntry& entry);
    void PruneInvokables();

    struct Invokables {
        Ref<Behaviour> owner;
        std::unordered_map<std::string, std::function<void()>> methods;
    };

    Engine& engine;
    WaitList resumeList;
    WaitList fixedList;
    std::vector<std::shared_ptr<async_detail::RoutineState>> routines;
    std::unordered_map<const Behaviour*, Invokables> invokables;
    async_detail::WaitEntry* firing = nullptr;  // the timed call being made
    bool shuttingDown = false;
};

}  // namespace engine
