/*
 * Checks when coroutine work resumes, who owns it and how it ends, for routines, tasks, timed
 * calls, posts from other threads and tween waits. A routine starts through a behaviour and ends
 * with it, while a task starts when it is called and belongs to a component only if it is a member
 * of one or takes one as its first parameter. Both run at once up to their first wait and go on
 * when Frame or Advance steps the engine. Coroutines report through a shared trace or through
 * captured locals, so the tests can compare exact order and frame. Failures are read from the
 * engine log or from the awaiting coroutine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/main_thread_queue.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Shared by the free and member coroutines and by the test bodies. It outlives a single test, so
// the fixture empties it before each one.
std::vector<std::string> trace;

// The component that owns the coroutines under test. Its member coroutines are tied to the
// instance they are called on, which is what the destruction tests rely on.
struct Host : Behaviour {
    int steps = 0;

    // Adds one step before each wait and one after the last, so Count(2) ends with steps at 3.
    Routine Count(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++steps;
            co_await NextFrame{};
        }
        ++steps;
    }
    Task<> WalkAfter(TimeSpan wait) {
        trace.push_back("walk");
        co_await Delay(wait);
        trace.push_back("arrived");
    }
    Task<int> Answer() {
        co_await NextFrame();
        co_return 42;
    }
    // Writes through the caller's reference when the inner task ends, so that variable has to
    // outlive the task.
    Task<> AwaitAnswer(int& out) { out = co_await Answer(); }
};

// The id is taken by value because the coroutine goes on after the calling expression has ended,
// when a reference to a temporary string would dangle.
Routine Mark(std::string id, int frames) {
    trace.push_back(id + ".begin");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    trace.push_back(id + ".end");
}

// A free function names its owner as its first parameter.
Task<> ReachNextFrame(Component&, bool& reached) {
    co_await NextFrame();
    reached = true;
}

class AsyncTest : public EngineTest {
protected:
    void SetUp() override { trace.clear(); }
    Host& MakeHost(const std::string& name = "host") { return GameObject::Create(name).AddComponent<Host>(); }
};

// ---- Routines

TEST_F(AsyncTest, RoutineRunsItsFirstStepAtOnceAndOneStepPerFrame) {
    Host& host = MakeHost();
    // Two waits split the routine into three steps: one inside this call and one in each of the
    // next two frames, the last of which also ends it.
    RoutineHandle handle = host.StartRoutine(host.Count(2));
    EXPECT_EQ(host.steps, 1) << "the first step runs inside StartRoutine";
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_EQ(host.steps, 2);
    Frame();
    EXPECT_EQ(host.steps, 3);
    EXPECT_FALSE(handle.IsRunning());
}

// Disabling the behaviour does not end a routine, but deactivating its object or a parent does,
// even for a moment, and so does destroying the behaviour or the object.
TEST_F(AsyncTest, RoutineLivesAsLongAsItsObjectStaysActive) {
    enum class Act { Nothing, DisableBehaviour, DeactivateAndReactivate, DeactivateParent, DestroyBehaviour, DestroyObject };
    struct Case {
        Act act;
        bool finishes;
    };
    constexpr Case kCases[] = {
        {Act::Nothing, true},           {Act::DisableBehaviour, true}, {Act::DeactivateAndReactivate, false},
        {Act::DeactivateParent, false}, {Act::DestroyBehaviour, false}, {Act::DestroyObject, false},
    };
    for (const auto& c : kCases) {
        trace.clear();
        GameObject& parent = GameObject::Create("parent");
        GameObject& child = GameObject::Create("child", &parent.transform());
        Host& host = child.AddComponent<Host>();
        // Two waits are needed so that after the single frame below the routine is still in the
        // middle of its work when the act happens.
        RoutineHandle handle = host.StartRoutine(Mark("r", 2));
        Frame();
        switch (c.act) {
            case Act::Nothing: break;
            case Act::DisableBehaviour: host.SetEnabled(false); break;
            case Act::DeactivateAndReactivate:
                child.SetActive(false);
                child.SetActive(true);  // back before the wait is over: still ended
                break;
            case Act::DeactivateParent: parent.SetActive(false); break;
            case Act::DestroyBehaviour: DestroyImmediate(host); break;
            case Act::DestroyObject: DestroyImmediate(child); break;
        }
        // Checked before any further frame runs: an ended routine must show in its handle
        // immediately, not at the next update.
        EXPECT_EQ(handle.IsRunning(), c.finishes) << int(c.act) << ": the handle tells at once";
        Frame(3);
        // If the routine was ended early, the last entry remains "r.begin", because nothing else
        // writes to the trace in this loop.
        EXPECT_EQ(trace.back() == "r.end", c.finishes) << int(c.act);
        EXPECT_FALSE(handle.IsRunning());
        // Also removes the child and its host where they still exist, so the next case starts with
        // new objects.
        DestroyImmediate(parent);
    }
}

TEST_F(AsyncTest, RoutineCannotStartOnAnInactiveObject) {
    Host& host = MakeHost("sleeper");
    host.gameObject().SetActive(false);
    RoutineHandle handle = host.StartRoutine(Mark("r", 1));
    // Failure to start is reported by an empty handle and a logged error, not by an exception.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(trace.empty()) << "not even the first step runs";
    EXPECT_TRUE(log.Contains("game object 'sleeper' is inactive", LogLevel::Error));
}

TEST_F(AsyncTest, RoutineBelongsToTheBehaviourThatStartedIt) {
    Host& starter = MakeHost("starter");
    Host& target = MakeHost("target");
    auto moveTarget = [&target]() -> Routine {
        for (;;) {
            ++target.steps;
            co_await NextFrame{};
        }
    };
    // The routine is owned by starter although it changes only target. Steps go 1 at the start, 2
    // after the first frame and 3 after the second, with target already inactive by then.
    starter.StartRoutine(moveTarget);
    Frame();
    target.gameObject().SetActive(false);  // the object it works on does not own it
    Frame();
    EXPECT_EQ(target.steps, 3);
    // Deactivating the owner is what ends it, so the count stays at 3.
    starter.gameObject().SetActive(false);
    Frame(2);
    EXPECT_EQ(target.steps, 3);
}

TEST_F(AsyncTest, NestedRoutineRunsToItsEndFirstAndHandlesCanBeAwaited) {
    Host& host = MakeHost();
    auto outer = []() -> Routine {
        trace.push_back("outer.begin");
        // Awaiting a routine directly starts it inside the outer one, so "inner.begin" appears
        // before any frame has passed.
        co_await Mark("inner", 2);
        trace.push_back("outer.end");
    };
    RoutineHandle first = host.StartRoutine(outer);
    // The handle is copied into the lambda. Awaiting it only waits for the running routine and
    // does not start it again.
    auto waiter = [first]() -> Routine {
        co_await first;
        trace.push_back("waiter");
    };
    host.StartRoutine(waiter);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer.begin", "inner.begin"}));
    Frame(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.end"}))
        << "the outer routine goes on in the frame the inner one ends";
    // A routine waiting on a handle goes on one frame after the awaited one ends, unlike the
    // nested case, which continues in the same frame.
    Frame();
    EXPECT_EQ(trace.back(), "waiter");
}

TEST_F(AsyncTest, StoppedRoutinesDoNotResume) {
    Host& host = MakeHost();
    RoutineHandle a = host.StartRoutine(Mark("a", 1));
    host.StartRoutine(Mark("b", 1));
    // Stops only the routine behind this handle; "b", started on the same host, still reaches its
    // end.
    host.StopRoutine(a);
    Frame();
    EXPECT_EQ(trace.back(), "b.end");
    host.StartRoutine(Mark("c", 1));
    auto selfStopping = [&host]() -> Routine {
        // "c" is waiting and never reaches its end. The calling routine is not cut off in the
        // middle of a step, so the line after this call still runs.
        host.StopAllRoutines();  // itself included: it goes at its next wait
        trace.push_back("after stop");
        co_await NextFrame{};
        trace.push_back("resumed");
    };
    host.StartRoutine(selfStopping);
    Frame(2);
    EXPECT_EQ(trace.back(), "after stop");
}

// Waits are handled in the order they began, so a change made by one routine is seen in the same
// frame only by waits that began after it.
TEST_F(AsyncTest, WaitsResumeInTheOrderTheyBeganAndConditionsAreTestedJustBeforeResuming) {
    Host& host = MakeHost();
    bool open = false;
    auto opener = [&]() -> Routine {
        co_await WaitForSeconds{0.05f};
        open = true;
        trace.push_back("opener");
    };
    // Builds a separate routine per id. The id is copied into it, while the open flag is shared by
    // reference so that the opener can release both waiters.
    auto waiter = [&](std::string id) {
        return [&open, id]() -> Routine {
            co_await WaitUntil([&open] { return open; });
            trace.push_back(id);
        };
    };
    host.StartRoutine(waiter("first"));
    host.StartRoutine(opener);
    host.StartRoutine(waiter("second"));
    // Three frames, the last of which ends the opener's wait. In that frame the order is "first"
    // (still closed), the opener, then "second" (now open).
    Advance(0.05f);
    EXPECT_EQ(trace, (std::vector<std::string>{"opener", "second"}))
        << "'first' tested its condition before the opener ran; 'second' after";
    Frame();
    EXPECT_EQ(trace.back(), "first");
}

TEST_F(AsyncTest, ConditionWaitsAreTestedOncePerFrame) {
    Host& host = MakeHost("tester");
    int tests = 0;
    bool busy = true;
    auto whileBusy = [&]() -> Routine {
        // The counter shows how often the condition is called. Starting the routine does not test
        // it, so three frames give exactly 3 calls.
        co_await WaitWhile([&] {
            ++tests;
            return busy;
        });
        trace.push_back("free");
    };
    auto throwing = []() -> Routine {
        co_await WaitUntil([]() -> bool { throw std::logic_error("bad condition"); });
        trace.push_back("never");
    };
    host.StartRoutine(whileBusy);
    RoutineHandle bad = host.StartRoutine(throwing);
    // The throwing condition ends its own routine without disturbing the other one, which is
    // tested on all three frames.
    Frame(3);
    EXPECT_EQ(tests, 3);
    busy = false;
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"free"}));
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(log.Contains("bad condition", LogLevel::Error)) << "a throwing condition ends its routine";
}

TEST_F(AsyncTest, TimedWaitsCountTheirOwnClock) {
    Host& host = MakeHost();
    // Start values that show whether a routine resumed: 0 for the two timed waits and -1 for the
    // fixed one, which would turn into -2 if it resumed outside a fixed step.
    float gameSeen = 0, realSeen = 0, fixedSeen = -1;
    auto game = [&]() -> Routine {
        co_await WaitForSeconds{0.5f};
        gameSeen = Time::time();
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        realSeen = Time::realtimeSinceStartup();
    };
    auto fixed = [&]() -> Routine {
        co_await WaitForFixedUpdate{};
        fixedSeen = Time::inFixedTimeStep() ? Time::fixedTime() : -2;
    };
    // At half speed 30 frames are 0.5 s of real time but 0.25 s of game time, so the two
    // half-second waits end 30 frames apart.
    Time::SetTimeScale(0.5f);
    host.StartRoutine(game);
    host.StartRoutine(real);
    host.StartRoutine(fixed);
    engine.RunFrames(30);
    EXPECT_NEAR(realSeen, 0.5f, 1e-4);
    EXPECT_EQ(gameSeen, 0.0f) << "half speed: a quarter second has passed";
    EXPECT_NEAR(fixedSeen, 0.02f, 1e-5) << "resumed after the first fixed step";
    engine.RunFrames(30);
    EXPECT_NEAR(gameSeen, 0.5f, 1e-4);
}

TEST_F(AsyncTest, AnExceptionEndsOnlyItsRoutineAndIsLogged) {
    Host& host = MakeHost("thrower");
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken wire");
    };
    // Started before "ok", so its exception comes up earlier in the same frame and must not keep
    // the other routine from resuming.
    RoutineHandle bad = host.StartRoutine(failing);
    host.StartRoutine(Mark("ok", 2));
    Frame(2);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(trace.back(), "ok.end");
    EXPECT_TRUE(log.Contains("broken wire", LogLevel::Error));
    // The entry also carries the name of the owning object, which tells whose routine failed.
    EXPECT_TRUE(log.Contains("thrower", LogLevel::Error));
}

// ---- Tasks

TEST_F(AsyncTest, DelayCountsWholeMillisecondsAndEndsOnTheFirstFrameAtOrPastIt) {
    Host& host = MakeHost();
    float seen = 0;
    int32_t frame = 0;
    auto walk = [&]() -> Task<> {
        co_await Delay(TimeSpan::FromMilliseconds(1234));  // what 1.2345 s gives in whole milliseconds
        seen = Time::time();
        frame = Time::frameCount();
    };
    walk();
    engine.RunFrames(74);
    EXPECT_EQ(frame, 0) << "1.2333 s is short of 1.234 s";
    // Frame 75 is at 75 / 60 = 1.25 s, the first one at or past 1.234 s. The wait ends on a frame
    // boundary, so the time seen is 1.25 and not 1.234.
    Frame();
    EXPECT_EQ(frame, 75);
    EXPECT_NEAR(seen, 1.25f, 1e-4);
    // A negative delay is refused when the wait is created, before anything awaits it.
    EXPECT_THROW(Delay(TimeSpan::FromMilliseconds(-1)), std::invalid_argument);
    (void)host;
}

TEST_F(AsyncTest, DroppedTaskKeepsRunningAndAwaitedTaskGivesItsResult) {
    Host& host = MakeHost();
    // Discarding the returned task neither cancels it nor stops it from resuming.
    host.WalkAfter(TimeSpan::FromMilliseconds(100));  // dropped at once
    EXPECT_EQ(trace, (std::vector<std::string>{"walk"})) << "a task starts eagerly";
    int answer = 0;
    host.AwaitAnswer(answer).Forget();
    Advance(0.1f);
    EXPECT_EQ(trace.back(), "arrived");
    EXPECT_EQ(answer, 42);
    // A task made from a value is complete from the start and needs no frame.
    EXPECT_EQ(Task<int>::FromResult(7).Status(), TaskStatus::Succeeded);
}

// Destroying the owner drops a waiting task without resuming its body, so code after a wait can
// rely on its component still existing.
TEST_F(AsyncTest, TaskOfADestroyedComponentNeverResumes) {
    Host& host = MakeHost();
    Host& other = MakeHost("other");
    host.WalkAfter(TimeSpan::FromMilliseconds(50));
    bool reached = false;
    ReachNextFrame(other, reached);
    // Awaiting a task of a component that goes: the awaiter sees a cancellation.
    bool cancelled = false;
    // This lambda is not tied to a component, so it outlives the destroyed host and can observe
    // the cancellation of the task it awaits.
    auto watcher = [&](Task<> walk) -> Task<> {
        try {
            co_await walk;
        } catch (const OperationCanceledError&) {
            cancelled = true;
        }
    };
    watcher(host.WalkAfter(TimeSpan::FromMilliseconds(50)));
    DestroyImmediate(host.gameObject());
    DestroyImmediate(other);
    Advance(0.2f);
    // Neither of the two walks gets past its delay, although 0.2 s is well beyond their 50 ms.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "arrived"), 0);
    EXPECT_FALSE(reached);
    EXPECT_TRUE(cancelled);
    // Ending with the component counts as a cancellation and not as a failure, so nothing is
    // logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AsyncTest, CancellationThrowsIntoTheTaskQuietly) {
    CancellationTokenSource source;
    std::vector<std::string> outcomes;
    auto wait = [&](std::string id, CancellationToken token) -> Task<> {
        try {
            // Ten seconds is far more than the few frames run here, so only the token can end this
            // wait.
            co_await Delay(TimeSpan::FromSeconds(10), token);
            outcomes.push_back(id + ": done");
        } catch (const OperationCanceledError&) {
            outcomes.push_back(id + ": cancelled");
        }
    };
    wait("delay", source.Token());
    auto dropped = [](CancellationToken token) -> Task<> { co_await WaitUntil([] { return false; }, token); };
    dropped(source.Token());  // ends by the cancellation: no error logged
    CancellationToken kept = source.Token();
    Frame();
    // Cancel only marks the token. Waiting tasks get the exception in the next frame and never
    // inside this call.
    source.Cancel();
    EXPECT_TRUE(outcomes.empty()) << "seen at the next Resume phase";
    Frame();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"delay: cancelled"}));
    source = CancellationTokenSource{};  // the old source is gone
    // A token keeps its cancelled state after its source is replaced, while tokens of the new
    // source start uncancelled.
    EXPECT_TRUE(kept.IsCancellationRequested());
    EXPECT_FALSE(source.Token().IsCancellationRequested());
    EXPECT_THROW(kept.ThrowIfCancellationRequested(), OperationCanceledError);
    // No frame follows this call: the exception is thrown and caught while the task runs its first
    // step.
    wait("late", kept);
    EXPECT_EQ(outcomes.back(), "late: cancelled") << "an already cancelled token throws at the wait";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AsyncTest, CompletionSourceResumesItsAwaiterInTheResumePhase) {
    TaskCompletionSource<int> early;
    // A source can be completed once. After that TrySetResult reports false and SetResult throws,
    // and the value 5 stays.
    early.SetResult(5);
    EXPECT_FALSE(early.TrySetResult(6));
    EXPECT_THROW(early.SetResult(7), std::logic_error);
    TaskCompletionSource<int> late;
    TaskCompletionSource<> failing;
    std::vector<std::string> seen;
    // Records the frame number together with the value, so that the check covers when the awaiter
    // resumed and not only what it received.
    auto await = [&](std::string id, Task<int> task) -> Task<> {
        int v = co_await task;
        seen.push_back(id + "=" + std::to_string(v) + "@" + std::to_string(Time::frameCount()));
    };
    await("early", early.Task());
    await("late", late.Task());
    auto awaitFailing = [&]() -> Task<> {
        try {
            co_await failing.Task();
        } catch (const std::runtime_error& e) {
            seen.push_back(e.what());
        }
    };
    awaitFailing();
    EXPECT_TRUE(seen.empty()) << "completed before the await, still resumed in the Resume phase";
    late.SetResult(9);
    // The stored exception is thrown again at the co_await, so the awaiter can catch it like one
    // thrown by a call.
    failing.SetException(std::make_exception_ptr(std::runtime_error("no fill")));
    EXPECT_TRUE(seen.empty()) << "never inside SetResult";
    Frame();
    // All three resume in frame 1, in the order in which they were awaited.
    EXPECT_EQ(seen, (std::vector<std::string>{"early=5@1", "late=9@1", "no fill"}));
}

// A failure must reach exactly one place: the awaiter if there is one, otherwise the log.
TEST_F(AsyncTest, AnExceptionPassesToTheAwaiterOrIsLoggedWhenNobodyAwaits) {
    auto fail = []() -> Task<int> {
        co_await NextFrame();
        throw std::runtime_error("bad save");
    };
    std::string caught;
    auto awaiter = [&]() -> Task<> {
        try {
            co_await fail();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    awaiter();
    Frame();
    EXPECT_EQ(caught, "bad save");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    fail();  // forgotten
    // As long as the task object is held, someone could still await it, so its failure is kept
    // back and only the dropped one above is logged.
    Task<int> held = fail();
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(held.Status(), TaskStatus::Faulted);
    // Reading the status does not count as handling the error. Giving the task up does log it,
    // which takes the count from 1 to 2.
    held.Forget();  // nobody will see it now
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(AsyncTest, RoutineCanAwaitATask) {
    Host& host = MakeHost();
    int answer = 0;
    auto routine = [&]() -> Routine { answer = co_await host.Answer(); };
    host.StartRoutine(routine);
    // The task's own wait ends first and the routine then picks up the result, so two frames are
    // allowed for both.
    Frame(2);
    EXPECT_EQ(answer, 42);
}

// ---- Timed calls

TEST_F(AsyncTest, TimedCallsFireInGameTimeWhetherActiveOrNotAndDieWithTheComponent) {
    Host& host = MakeHost("chef");
    int summons = 0, ticks = 0;
    // Timed calls find their function by name, so a name has to be registered before Invoke can
    // use it.
    host.RegisterInvokable("SummonChef", [&] { ++summons; });
    host.RegisterInvokable("Tick", [&] { ++ticks; });
    host.Invoke("SummonChef", 0.5f);
    host.InvokeRepeating("Tick", 0.1f, 0.1f);
    EXPECT_TRUE(host.IsInvoking("SummonChef"));
    // Timed calls go on while the object is inactive, unlike routines, which end at that point.
    host.gameObject().SetActive(false);
    Advance(0.5f);
    EXPECT_EQ(summons, 1);
    // Ticks fall at 0.1, 0.2, 0.3, 0.4 and 0.5 s, which makes five.
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(host.IsInvoking("SummonChef"));
    // Without a name the question covers any pending call; the repeating "Tick" is still
    // scheduled.
    EXPECT_TRUE(host.IsInvoking());
    host.CancelInvoke("Tick");
    Advance(0.3f);
    EXPECT_EQ(ticks, 5);
    // With a zero delay the first tick comes in the next frame and brings the count to 6.
    // Destroying the component then drops the repeats.
    host.InvokeRepeating("Tick", 0.0f, 0.1f);
    Frame();
    DestroyImmediate(host);
    Advance(0.5f);
    EXPECT_EQ(ticks, 6);
}

TEST_F(AsyncTest, InvokingAnUnregisteredMethodNamesIt) {
    Host& host = MakeHost("rater");
    // An unknown name is logged as object.method and schedules nothing, so the failure shows at
    // the call and not a second later.
    host.Invoke("ShowRateUs", 1.0f);
    EXPECT_TRUE(log.Contains("rater.ShowRateUs", LogLevel::Error));
    EXPECT_FALSE(host.IsInvoking());
    // With a repeat interval of zero the call throws instead of only logging.
    EXPECT_THROW(host.InvokeRepeating("ShowRateUs", 0.0f, 0.0f), std::invalid_argument);
}

// ---- Main-thread queue

TEST_F(AsyncTest, MainThreadQueueRunsPostsFromOtherThreadsInTheNextFrame) {
    auto& queue = engine.System<MainThreadQueue>();
    std::vector<std::string> ran;
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMain = true;
    std::thread vendor([&] {
        // The member function and the static Post feed the same queue, so their entries run in the
        // order they were posted.
        queue.Enqueue([&] { ran.push_back("loaded"); });
        // Placed between two good posts to show that a throwing entry is logged and the ones after
        // it still run.
        MainThreadQueue::Post([] { throw std::runtime_error("callback failed"); });
        MainThreadQueue::Post([&] {
            onMain = std::this_thread::get_id() == mainThread;
            ran.push_back("closed");
        });
    });
    // Joining first means that the posts are all queued and that no other thread is active when
    // the locals are read.
    vendor.join();
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"loaded", "closed"}));
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(log.Contains("callback failed", LogLevel::Error));
}

}  // namespace

#include "engine/tween/await.h"
#include "engine/tween/shortcuts.h"

TEST_F(AsyncTest, ARoutineWaitsForATweenToCompleteOrBeKilled) {
    auto& host = GameObject::Create("host").AddComponent<Host>();
    Transform& box = GameObject::Create("box").transform();
    bool arrived = false, killedSeen = false;
    // Lasts 0.5 s, so it completes within the 0.6 s advanced below. The exact comparison with 5
    // holds because a finished tween sits on its end value.
    Tween move = tween::Move(box, Vector3(0, 0, 5), 0.5f);
    host.StartRoutine([&]() -> Routine {
        co_await WaitForCompletion(move);
        arrived = box.position().z == 5.0f;
    });
    // At 100 s this tween cannot finish during the test, so its waiter can only be released by
    // Kill.
    Tween forever = tween::Move(GameObject::Create("slow").transform(), Vector3(9, 0, 0), 100.0f);
    host.StartRoutine([&]() -> Routine {
        co_await WaitForCompletion(forever);
        killedSeen = true;
    });
    engine.Advance(0.6f);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(killedSeen);
    forever.Kill();
    // Kill does not resume the waiter itself; the routine goes on when the next frame runs.
    Frame();
    EXPECT_TRUE(killedSeen);
}
