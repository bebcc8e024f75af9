/*
 * Checks three layers of callbacks: Delegate, a callable that can be compared and knows whether
 * its target is alive; Event, an ordered list of delegates; and UIEvent, which runs persistent
 * listeners before run-time ones. Handlers write short marks into a shared log, and the tests
 * compare its order with the expected one. Both event types call the list as it stood when the
 * call began and skip dead targets. They differ in two ways: removing from an Event takes the last
 * match and from a UIEvent all run-time matches, and a throwing handler ends a raise but not an
 * invoke.
 */
#include "engine/event/delegate.h"
#include "engine/event/event.h"
#include "engine/event/ui_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

using Calls = std::vector<std::string>;

// A scene object that writes its name into a shared call log when called.
struct Listener : engine::Object {
    Listener(std::string name, Calls& calls) : name(std::move(name)), calls(calls) {}
    // The marks tell the methods apart: for a listener named A, OnEvent writes "A", OnOther "A*",
    // OnValue(7) "A7" and Throw "A!".
    void OnEvent() { calls.push_back(name); }
    void OnOther() { calls.push_back(name + "*"); }
    void OnValue(int value) { calls.push_back(name + std::to_string(value)); }
    void Throw(int) {
        calls.push_back(name + "!");
        throw std::runtime_error(name + " failed");
    }
    std::string name;
    // A reference, so the log must outlive each listener that writes to it.
    Calls& calls;
};

// Offers a virtual method, which Derived overrides, and a const one, so that delegates can be
// bound to both kinds.
struct Base : engine::Object {
    virtual ~Base() = default;
    virtual int Value() { return 1; }
    int Twice(int x) const { return 2 * x; }
};
struct Derived : Base {
    int Value() override { return 2; }
};

// Not an engine object: no liveness, the caller keeps it valid.
struct Plain {
    int hits = 0;
    void Hit() { ++hits; }
};

// A free function has no object to count in. The counter is shared by several tests, so each sets
// it to zero first.
int freeCalls = 0;
void FreeHandler() { ++freeCalls; }
void OtherFreeHandler() {}

using Handler = engine::Delegate<void()>;

}  // namespace

// ---------------------------------------------------------------- Delegate

TEST(Delegate, EqualityFollowsTargetAndFunction) {
    Calls calls;
    Listener a("A", calls), b("B", calls);
    // Kept in a variable so that a copy of it can be compared: a lambda without a key equals only
    // copies of the same delegate, not another one made from the same text.
    const Handler lambda = Handler::FromLambda([] {});
    struct Case {
        const char* what;
        Handler left, right;
        bool equal;
    };
    // For a lambda with an owner and a key, these two alone decide equality and the body is
    // ignored. That is what lets code remove such a handler by building a matching one.
    const Case cases[] = {
        {"same target and method", Handler(&a, &Listener::OnEvent), Handler(&a, &Listener::OnEvent), true},
        {"other target", Handler(&a, &Listener::OnEvent), Handler(&b, &Listener::OnEvent), false},
        {"other method", Handler(&a, &Listener::OnEvent), Handler(&a, &Listener::OnOther), false},
        {"same free function", Handler(&FreeHandler), Handler(&FreeHandler), true},
        {"other free function", Handler(&FreeHandler), Handler(&OtherFreeHandler), false},
        {"member against free", Handler(&a, &Listener::OnEvent), Handler(&FreeHandler), false},
        {"two unbound", Handler(), Handler(), true},
        {"unbound against bound", Handler(), Handler(&FreeHandler), false},
        {"a lambda and its copy", lambda, lambda, true},
        {"two unkeyed lambdas", Handler::FromLambda([] {}), Handler::FromLambda([] {}), false},
        {"same owner and key, other bodies", Handler::FromLambda(&a, "refresh", [] {}),
         Handler::FromLambda(&a, "refresh", [&] { calls.clear(); }), true},
        {"same owner, other key", Handler::FromLambda(&a, "refresh", [] {}), Handler::FromLambda(&a, "show", [] {}),
         false},
        {"other owner, same key", Handler::FromLambda(&a, "refresh", [] {}), Handler::FromLambda(&b, "refresh", [] {}),
         false},
        {"keyed against unkeyed", Handler::FromLambda(&a, "refresh", [] {}), Handler::FromLambda(&a, [] {}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.what;
}

TEST(Delegate, ANewObjectAtADestroyedOnesAddressIsAnotherTarget) {
    Calls calls;
    // One place in memory, used by two objects one after the other.
    alignas(Listener) unsigned char storage[sizeof(Listener)];
    Listener* first = std::construct_at(reinterpret_cast<Listener*>(storage), "old", calls);
    const Handler old(first, &Listener::OnEvent);
    std::destroy_at(first);
    Listener* second = std::construct_at(reinterpret_cast<Listener*>(storage), "new", calls);
    const Handler fresh(second, &Listener::OnEvent);
    // The addresses must be equal for the test to mean anything. Equality therefore has to rest on
    // more than the pointer, or the new object's handler would be taken for the old one's.
    ASSERT_EQ(old.Target(), fresh.Target());
    EXPECT_FALSE(old.IsAlive());
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_FALSE(old == fresh);
    // The byte array knows nothing of the object in it, so its destructor has to be called by
    // hand.
    std::destroy_at(second);
}

TEST(Delegate, CallsThroughEveryKindOfBinding) {
    Derived derived;
    const Base& asBase = derived;
    Plain plain;
    int captured = 0;
    // Bound through the base class method, yet the call reaches the override in Derived and
    // returns 2.
    EXPECT_EQ((engine::Delegate<int()>(&derived, &Base::Value)()), 2) << "virtual dispatch";
    EXPECT_EQ((engine::Delegate<int(int)>(&asBase, &Base::Twice)(21)), 42) << "const method";
    engine::Delegate<void()>(&plain, &Plain::Hit)();
    EXPECT_EQ(plain.hits, 1) << "target that is not an engine object";
    Handler::FromLambda(&derived, [&] { ++captured; })();
    EXPECT_EQ(captured, 1);
    // A plain object has no liveness to ask for, so its delegate counts as alive for as long as it
    // exists.
    EXPECT_TRUE(engine::Delegate<void()>(&plain, &Plain::Hit).IsAlive());
}

TEST(Delegate, RefusesToCallWhenUnboundOrDead) {
    auto owner = std::make_unique<Derived>();
    const engine::Delegate<int()> member(owner.get(), &Base::Value);
    const Handler lambda = Handler::FromLambda(owner.get(), [] {});
    // Both delegates now hold the address of a destroyed object. They have to notice this without
    // reading through it, and calling them throws.
    owner.reset();
    EXPECT_FALSE(member.IsAlive());
    EXPECT_FALSE(lambda.IsAlive());
    EXPECT_THROW(member(), engine::MissingReferenceError);
    EXPECT_THROW(lambda(), engine::MissingReferenceError);
    // The first pair of parentheses makes an unbound delegate, the second calls it. The error type
    // differs from the one for a dead target, so a caller can tell the cases apart.
    EXPECT_THROW(Handler()(), std::bad_function_call);
    EXPECT_FALSE(Handler(nullptr));
    // A null target gives an unbound delegate even when a method is named.
    EXPECT_FALSE(Handler(static_cast<Listener*>(nullptr), &Listener::OnEvent));
}

// ------------------------------------------------------------------- Event

namespace {

// Three listeners A, B and C on one event, and a way to read what a raise called.
struct EventFixture : testing::Test {
    Handler Of(char name) {
        // Any letter other than A and B stands for C.
        Listener& l = name == 'A' ? a : name == 'B' ? b : c;
        return Handler(&l, &Listener::OnEvent);
    }
    // When a handler throws, the exception leaves through here and the log keeps the calls made up
    // to that point, which one of the tests below reads.
    std::string RaiseOnce() {
        calls.clear();
        event.Raise();
        std::string order;
        for (const auto& call : calls) order += call;
        return order;
    }

    // Declared before the listeners, since members are initialised in order and each listener
    // binds a reference to this log.
    Calls calls;
    Listener a{"A", calls}, b{"B", calls}, c{"C", calls};
    engine::Event<> event;
};

}  // namespace

TEST_F(EventFixture, SubscriptionsAndRemovalsGiveTheCallOrder) {
    // "+A" adds A, "-A" removes the last A subscribed.
    struct Case {
        std::vector<const char*> steps;
        const char* order;
    };
    // Removing takes the last match: B A C A minus A leaves BAC. Adding again goes to the end, so
    // A B minus A plus A gives BA. Removing what was never added changes nothing.
    const Case cases[] = {
        {{}, ""},
        {{"+A", "+B", "+C"}, "ABC"},
        {{"+A", "+A"}, "AA"},
        {{"+A", "+A", "-A"}, "A"},
        {{"+A", "+A", "-A", "-A"}, ""},
        {{"+A", "+B", "+A", "-A"}, "AB"},
        {{"+A", "+B", "+A", "-A", "-A"}, "B"},
        {{"+B", "+A", "+C", "+A", "-A"}, "BAC"},
        {{"-A"}, ""},
        {{"+A", "-B"}, "A"},
        {{"+A", "+B", "-A", "+A"}, "BA"},
    };
    for (const auto& c : cases) {
        // All rows share the fixture's event, so each must start from an empty one.
        event.Clear();
        std::string steps;
        for (const char* step : c.steps) {
            if (step[0] == '+')
                event += Of(step[1]);
            else
                event -= Of(step[1]);
            steps += std::string(step) + " ";
        }
        EXPECT_EQ(RaiseOnce(), c.order) << steps;
        // Each handler writes one letter, so the length of the expected order is also the number
        // of handlers.
        EXPECT_EQ(event.Count(), std::string(c.order).size()) << steps;
    }
}

TEST_F(EventFixture, RemoveReportsWhetherAHandlerWentAway) {
    event.Add(&a, &Listener::OnEvent);
    // Target and method must both match: another object or another method of the same object
    // removes nothing.
    EXPECT_FALSE(event.Remove(&b, &Listener::OnEvent));
    EXPECT_FALSE(event.Remove(&a, &Listener::OnOther));
    EXPECT_TRUE(event.Remove(&a, &Listener::OnEvent));
    EXPECT_FALSE(event.Remove(&a, &Listener::OnEvent));
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(EventFixture, RaisingWithNobodyListeningDoesNothing) {
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_EQ(RaiseOnce(), "");
    event += Of('A');
    event -= Of('A');
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_EQ(RaiseOnce(), "");
}

TEST_F(EventFixture, AHandlerRemovedDuringARaiseStillRunsInThatRaiseOnly) {
    // A removes itself and B (which comes after it) while the event is raised.
    event += Handler::FromLambda([&] {
        calls.push_back("X");
        event -= Of('A');
        event -= Of('B');
    });
    event += Of('A');
    event += Of('B');
    event += Of('C');
    // The lambda takes A and B out before their turn, yet this raise still calls them, because it
    // works through the handlers present at its start. The removal shows from the next raise.
    EXPECT_EQ(RaiseOnce(), "XABC");
    EXPECT_EQ(RaiseOnce(), "XC");
}

TEST_F(EventFixture, AHandlerThatRemovesItselfLetsTheRestOfTheRaiseRun) {
    const Handler self = Handler::FromLambda(&a, "once", [&] {
        calls.push_back("S");
        // Owner and key decide equality, so this new delegate matches the running one although its
        // body is empty.
        event -= Handler::FromLambda(&a, "once", [] {});
    });
    event += Of('A');
    event += self;
    event += Of('B');
    EXPECT_EQ(RaiseOnce(), "ASB");
    EXPECT_EQ(RaiseOnce(), "AB");
}

TEST_F(EventFixture, AHandlerAddedDuringARaiseRunsFromTheNextRaise) {
    bool added = false;
    event += Handler::FromLambda([&] {
        calls.push_back("X");
        // Without the flag each raise would add one more C.
        if (!added) event += Of('C');
        added = true;
    });
    event += Of('A');
    EXPECT_EQ(RaiseOnce(), "XA");
    EXPECT_EQ(RaiseOnce(), "XAC");
}

TEST_F(EventFixture, AHandlerWhoseTargetWasDestroyedIsSkippedAndDropped) {
    auto doomed = std::make_unique<Listener>("D", calls);
    event += Of('A');
    event.Add(doomed.get(), &Listener::OnEvent);
    // The body reads through the pointer it captured, which is null after the reset, so running it
    // then would be an error. Naming the object as owner is what makes the event skip it.
    event += Handler::FromLambda(doomed.get(), [&] { calls.push_back(doomed->name); });
    event += Of('B');
    EXPECT_EQ(RaiseOnce(), "ADDB");
    doomed.reset();
    // Dead handlers are already left out of the count here, before another raise has taken place.
    EXPECT_EQ(event.Count(), 2u);
    EXPECT_EQ(RaiseOnce(), "AB");
    EXPECT_EQ(RaiseOnce(), "AB");
}

TEST_F(EventFixture, AThrowingHandlerEndsThatRaiseAndTheNextCallsAllAgain) {
    bool fail = true;
    event += Of('A');
    event += Handler::FromLambda([&] {
        calls.push_back("T");
        if (fail) throw std::runtime_error("handler failed");
    });
    event += Of('C');
    EXPECT_THROW(RaiseOnce(), std::runtime_error);
    // C is missing because the exception ended the raise at T. RaiseOnce did not return, so the
    // log is read directly.
    EXPECT_EQ(calls, (Calls{"A", "T"}));
    fail = false;
    // The failure did not unsubscribe anything: T is called again, and C now gets its turn.
    EXPECT_EQ(RaiseOnce(), "ATC");
}

TEST_F(EventFixture, ClearEmptiesTheEventAndUnboundHandlersAreRefused) {
    event += Of('A');
    event += Of('B');
    event.Clear();
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_EQ(RaiseOnce(), "");
    // An unbound handler is refused when it is added, not later when the event is raised.
    EXPECT_THROW(event += Handler(), std::invalid_argument);
}

TEST(Event, PassesTheSameArgumentsToEveryHandler) {
    // A by-value argument is copied per handler: the first must not take it from the second.
    engine::Event<std::string, int> event;
    Calls seen;
    for (int i = 0; i < 2; ++i)
        event += engine::Delegate<void(std::string, int)>::FromLambda([&](std::string coin, int amount) {
            // The handler moves from its argument. If both handlers were given the same string,
            // the second could find it emptied and record just "3".
            seen.push_back(std::move(coin) + std::to_string(amount));
        });
    event("IceCream", 3);
    EXPECT_EQ(seen, (Calls{"IceCream3", "IceCream3"}));
}

TEST(Event, CallsFreeAndPlainTargets) {
    engine::Event<> event;
    Plain plain;
    freeCalls = 0;
    event += &FreeHandler;
    event.Add(&plain, &Plain::Hit);
    event.Raise();
    // This builds a new delegate from the function pointer, which equals the one added above. The
    // second raise then reaches only the plain object: one free call, two hits.
    event -= &FreeHandler;
    event.Raise();
    EXPECT_EQ(freeCalls, 1);
    EXPECT_EQ(plain.hits, 2);
}

// ----------------------------------------------------------------- UIEvent

namespace {

struct UIEventFixture : testing::Test {
    engine::Delegate<void(int)> Of(Listener& l) { return {&l, &Listener::OnValue}; }
    std::string InvokeOnce(int value = 1) {
        calls.clear();
        onValueChanged.Invoke(value);
        std::string order;
        for (const auto& call : calls) order += call + " ";
        // Marks here can be longer than one character, so each is followed by a space, the last
        // one too.
        return order;
    }

    Calls calls;
    Listener a{"A", calls}, b{"B", calls}, p{"P", calls};
    engine::UIEvent<int> onValueChanged;
};

}  // namespace

TEST_F(UIEventFixture, PersistentListenersRunFirstThenRunTimeOnesInOrder) {
    onValueChanged.AddListener(Of(a));
    onValueChanged.AddPersistentListener(Of(p));
    onValueChanged.AddListener([&](int v) { calls.push_back("L" + std::to_string(v)); });
    onValueChanged.AddPersistentListener([&](int v) { calls.push_back("Q" + std::to_string(v)); });
    // Added in the order A, P, L, Q. The persistent P and Q come first, then the run-time A and L,
    // each group in the order it was added.
    EXPECT_EQ(InvokeOnce(7), "P7 Q7 A7 L7 ");
    // The listener count takes in both groups; the persistent count below covers two of these
    // four.
    EXPECT_EQ(onValueChanged.GetListenerCount(), 4u);
    EXPECT_EQ(onValueChanged.GetPersistentEventCount(), 2u);
}

TEST_F(UIEventFixture, RemovingTouchesOnlyRunTimeListeners) {
    onValueChanged.AddPersistentListener(Of(a));
    onValueChanged.AddListener(Of(a));
    onValueChanged.AddListener(Of(b));
    onValueChanged.AddListener(Of(a));
    // A bare lambda has nothing to be compared by, so the id returned here is the handle for
    // removing it later.
    const auto lambda = onValueChanged.AddListener([&](int) { calls.push_back("L"); });

    EXPECT_TRUE(onValueChanged.RemoveListener(Of(a)));
    EXPECT_EQ(InvokeOnce(), "A1 B1 L ") << "every run-time A goes, the persistent A stays";
    EXPECT_TRUE(onValueChanged.RemoveListener(lambda));
    // The id is used up after the first removal, and a second attempt just returns false.
    EXPECT_FALSE(onValueChanged.RemoveListener(lambda));
    EXPECT_EQ(InvokeOnce(), "A1 B1 ");
    // "All" means the run-time listeners; the persistent A survives and still counts as one.
    onValueChanged.RemoveAllListeners();
    EXPECT_EQ(InvokeOnce(), "A1 ");
    EXPECT_EQ(onValueChanged.GetListenerCount(), 1u);
}

TEST_F(UIEventFixture, AFreeFunctionListenerCanBeRemovedByValue) {
    engine::UIEvent<> onClick;
    freeCalls = 0;
    onClick.AddListener(&FreeHandler);
    onClick.Invoke();
    EXPECT_TRUE(onClick.RemoveListener(&FreeHandler));
    onClick.Invoke();
    EXPECT_EQ(freeCalls, 1);
    // An empty function is refused when it is added, as an unbound handler is by Event.
    EXPECT_THROW(onClick.AddListener(std::function<void()>()), std::invalid_argument);
}

TEST_F(UIEventFixture, ChangesDuringAnInvokeApplyFromTheNextOne) {
    // Declared ahead of the lambda, which captures it by reference: the id is known only once the
    // second listener has been added.
    engine::UIEvent<int>::ListenerId second = 0;
    bool changed = false;
    onValueChanged.AddListener([&](int) {
        calls.push_back("X");
        // Without this early return each invoke would add another B.
        if (changed) return;
        changed = true;
        onValueChanged.RemoveListener(second);
        onValueChanged.AddListener(Of(b));
    });
    second = onValueChanged.AddListener(Of(a));
    // During this invoke X removes A and adds B, but the calls follow the list from its start, so
    // A still runs and B does not.
    EXPECT_EQ(InvokeOnce(), "X A1 ");
    EXPECT_EQ(InvokeOnce(), "X B1 ");
}

TEST_F(UIEventFixture, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    engine::LogCapture log;
    onValueChanged.AddPersistentListener(Of(a));
    onValueChanged.AddListener({&p, &Listener::Throw});
    // An int is not a std::exception, so catching that type alone would let this one escape. It
    // leaves no mark in the call log but counts as the second logged error.
    onValueChanged.AddListener([](int) { throw 42; });
    onValueChanged.AddListener(Of(b));
    EXPECT_EQ(InvokeOnce(), "A1 P! B1 ");
    EXPECT_TRUE(log.Contains("P failed", engine::LogLevel::Error));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(InvokeOnce(), "A1 P! B1 ") << "the next invoke runs all of them again";
}

TEST_F(UIEventFixture, ListenersOfDestroyedObjectsAreSkipped) {
    auto doomed = std::make_unique<Listener>("D", calls);
    onValueChanged.AddPersistentListener(Of(*doomed));
    // The owner given here is what ties the lambda to the object. Without it the body would read
    // through a null pointer after the reset.
    onValueChanged.AddListener(engine::Delegate<void(int)>::FromLambda(doomed.get(), [&](int) {
        calls.push_back(doomed->name + "L");
    }));
    onValueChanged.AddListener(Of(a));
    EXPECT_EQ(InvokeOnce(), "D1 DL A1 ");
    doomed.reset();
    // Both listeners of the destroyed object are gone from the count, the persistent one as well,
    // which leaves only A.
    EXPECT_EQ(onValueChanged.GetListenerCount(), 1u);
    EXPECT_EQ(InvokeOnce(), "A1 ");
}
