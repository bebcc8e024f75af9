/*
 * Covers the static event hub and the component that feeds it the frame ticks. Handlers append to
 * one shared list, `calls`, so a test can check both which handlers ran and in what order. The
 * hub's events are static and outlive a test, so the fixture empties them on both sides of each
 * one. The first tests raise events directly through the Cast functions; the tick tests at the end
 * put an UpdateManager in the scene and step frames, so the same events are raised by the engine
 * loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events_manager.h"
#include "core/update_manager.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

using namespace game;
using testing_support::EngineTest;

namespace {

// SetUp clears this once per test; a test that checks several raises clears it between them, or
// the earlier entries would still be there.
std::vector<std::string> calls;

// A component with a few handlers that write their name into `calls`.
struct Listener : engine::Behaviour {
    // The parameter hides the field of the same name, so the move takes from the parameter.
    explicit Listener(std::string id) : id(std::move(id)) {}
    std::string id;
    // Extra work for one test, such as changing the subscriptions or throwing in the middle of a
    // raise. Empty means none.
    std::function<void()> onUpdate;

    // The id is recorded before the hook runs, so a handler whose hook throws still shows up in
    // `calls`.
    void DoUpdate() {
        calls.push_back(id);
        if (onUpdate) onUpdate();
    }
    void DoFixedUpdate() { calls.push_back(id + ".fixed"); }
    void DoLateUpdate() { calls.push_back(id + ".late"); }
    // Writes the coin as its number, so CoinType::Money with level 7 on listener "a" becomes
    // "a.take 1 7".
    void TakeCoin(CoinType coin, int32_t level) {
        calls.push_back(id + ".take " + std::to_string(static_cast<int>(coin)) + " " + std::to_string(level));
    }

    // Builds a new delegate on each call. Removal still works because delegates with the same
    // object and method compare equal, which the removal tests rely on.
    EventsManager::ActionEvent Handler() { return {this, &Listener::DoUpdate}; }
};

class EventsManagerTest : public EngineTest {
protected:
    void SetUp() override {
        // Handlers left by an earlier test would otherwise run in this one and add to its calls.
        EventsManager::ResetAllForTests();
        calls.clear();
    }
    // Several tests subscribe lambdas that hold references to their own local variables. Those
    // must be gone before anything raises the events again.
    void TearDown() override { EventsManager::ResetAllForTests(); }

    // The game object owns the listener; the test only borrows the reference. The id serves as the
    // object's name too.
    Listener& MakeListener(const std::string& id) { return engine::GameObject::Create(id).AddComponent<Listener>(id); }
};

using Calls = std::vector<std::string>;

// The hub needs no listener for a raise to be valid, so game code can raise without checking
// first.
TEST_F(EventsManagerTest, RaisingWithoutSubscribersDoesNothing) {
    EXPECT_NO_THROW(EventsManager::CastTakeCoin(CoinType::Gems, 3));
    EXPECT_NO_THROW(EventsManager::CastUpdate());
    EXPECT_EQ(EventsManager::OnTakeCoin.Count(), 0u);
    EXPECT_TRUE(calls.empty());
}

// Each raiser must reach its own event and no other: a raiser wired to the
// wrong event would silently starve its listeners.
TEST_F(EventsManagerTest, EachRaiserRaisesItsOwnEvent) {
    // The focus event passes a transform, so its case needs a real object to take one from.
    engine::GameObject& focus = engine::GameObject::Create("focus");
    std::string heard;
    // Makes a handler that fits every event: it accepts any arguments and ignores them. It appends
    // its name and does not assign it, so an event raised twice gives a doubled name and fails the
    // comparison.
    auto note = [&heard](const char* name) { return [&heard, name](auto&&...) { heard += name; }; };
    struct Case {
        const char* name;
        std::function<void()> subscribe;
        std::function<void()> raise;
    };
// The event's name is written once and becomes the subscription, the label and the expected text.
// Only the delegate type and the raising call are spelled out in each row.
#define HUB_CASE(event, delegateType, ...)                                                             \
    Case {                                                                                             \
        #event, [&] { EventsManager::event += EventsManager::delegateType::FromLambda(note(#event)); }, \
            [&] { __VA_ARGS__; }                                                                       \
    }
    // A new event with its own raiser needs a row here, because nothing else in this test would
    // notice that it is missing.
    const std::vector<Case> cases = {
        HUB_CASE(OnUpdate, ActionEvent, EventsManager::CastUpdate()),
        HUB_CASE(OnFixedUpdate, ActionEvent, EventsManager::CastFixedUpdate()),
        HUB_CASE(OnLateUpdate, ActionEvent, EventsManager::CastLateUpdate()),
        HUB_CASE(OnChangeSound, ActionEvent, EventsManager::CastChangeSound()),
        HUB_CASE(OnChangeLanguage, ActionEvent, EventsManager::CastChangeLanguage()),
        HUB_CASE(OnWatchAd, ActionEventBoolString, EventsManager::CastOnWatchAd(true, "placement")),
        HUB_CASE(OnFacebookNotConnected, ActionEvent, EventsManager::CastFacebookNotConnected()),
        HUB_CASE(OnFacebookConnected, ActionEvent, EventsManager::CastFacebookConnected()),
        HUB_CASE(OnChangeFriends, ActionEvent, EventsManager::CastChangeFriends()),
        HUB_CASE(OnChangeImageFB, ActionEvent, EventsManager::CastChangeImageFB()),
        HUB_CASE(OnChangeFriendStatus, ActionEventStringInt, EventsManager::CastChangeFriendStatus("f", 1)),
        HUB_CASE(OnMailNotification, ActionEventBool, EventsManager::CastMailNotification(true)),
        HUB_CASE(OnChangeCharacterSelected, ActionEventBoolInt, EventsManager::CastChangeCharacterSelected(true, 2)),
        HUB_CASE(OnChangeName, ActionEventString, EventsManager::CastChangeName("Zef")),
        HUB_CASE(OnChangePoints, ActionEventInt, EventsManager::CastChangePoints(1)),
        HUB_CASE(OnChangeGems, ActionEventInt, EventsManager::CastChangeGems(1)),
        HUB_CASE(OnChangeLevel, ActionEventInt, EventsManager::CastChangeLevel(1)),
        HUB_CASE(OnChangeSeason, ActionEvent, EventsManager::CastChangeSeason()),
        HUB_CASE(OnChangeGameState, ActionEventGameState, EventsManager::CastChangeGameState(Structs::GameState::Game)),
        HUB_CASE(OnEnterMainStation, ActionEventCoinType, EventsManager::CastEnterMainStation(CoinType::Money)),
        HUB_CASE(OnExitMainStation, ActionEventCoinType, EventsManager::CastExitMainStation(CoinType::Money)),
        HUB_CASE(OnStartCloseUp, ActionEvent, EventsManager::CastStartCloseUp()),
        HUB_CASE(OnEndCloseUp, ActionEvent, EventsManager::CastEndCloseUp()),
        HUB_CASE(OnCameraCutsceneStart, ActionEvent, EventsManager::CastCameraCutsceneStart()),
        HUB_CASE(OnCameraCutsceneEnd, ActionEvent, EventsManager::CastCameraCutsceneEnd()),
        HUB_CASE(OnEnterCameraFarArea, ActionEvent, EventsManager::CastEnterCameraFarArea()),
        HUB_CASE(OnExitCameraFarArea, ActionEvent, EventsManager::CastExitCameraFarArea()),
        HUB_CASE(OnGameOver, ActionEvent, EventsManager::CastGameOver()),
        HUB_CASE(OnTakeCoin, ActionEventCoinTypeInt, EventsManager::CastTakeCoin(CoinType::IceCream, 4)),
        HUB_CASE(OnUpgradeStation, ActionEventCoinTypeInt, EventsManager::CastUpgradeStation(CoinType::Gems, 2)),
        HUB_CASE(OnApplyBuff, ActionEventBuffType, EventsManager::CastApplyBuff(Structs::BuffType::Tovibonus, true)),
        HUB_CASE(OnCloseShop, ActionEvent, EventsManager::CastCloseShop()),
        HUB_CASE(OnFocus, ActionEventTransform, EventsManager::CastFocus(focus.transform())),
        HUB_CASE(OnStartGame, ActionEvent, EventsManager::CastStartGame()),
        HUB_CASE(OnChangeAmountPlayers, ActionEventIntInt, EventsManager::CastChangeAmontPlayers(1, 4)),
        HUB_CASE(OnConnect, ActionEvent, EventsManager::CastConnect()),
        HUB_CASE(OnDisconnect, ActionEvent, EventsManager::CastDisconnect()),
    };
#undef HUB_CASE
    // The three events whose argument is a floor object (a sink, a station
    // output, an activable) are raised by the floor's own tests.
    for (const Case& c : cases) c.subscribe();
    // By now every event in the table has its listener. A raiser that reached a second event would
    // add that name to `heard`, and one that reached the wrong event would put the wrong name
    // there.
    for (const Case& c : cases) {
        heard.clear();
        c.raise();
        EXPECT_EQ(heard, c.name);
    }
}

// The values differ in each position, so swapped or dropped arguments would show in the text.
TEST_F(EventsManagerTest, RaisersPassTheirArgumentsInOrder) {
    Listener& a = MakeListener("a");
    EventsManager::OnTakeCoin += EventsManager::ActionEventCoinTypeInt(&a, &Listener::TakeCoin);
    EventsManager::CastTakeCoin(CoinType::Money, 7);
    std::string ad;
    EventsManager::OnWatchAd += EventsManager::ActionEventBoolString::FromLambda(
        [&ad](bool b, const std::string& s) { ad = (b ? "yes " : "no ") + s; });
    EventsManager::CastOnWatchAd(false, "TOVI_GEMS");
    EXPECT_EQ(calls, Calls({"a.take 1 7"}));
    EXPECT_EQ(ad, "no TOVI_GEMS");
}

// Subscriptions are counted, not merged: the same handler added twice runs twice, and it takes two
// removals to silence it.
TEST_F(EventsManagerTest, EqualHandlersRunOncePerSubscriptionAndGoOneRemovalAtATime) {
    Listener& a = MakeListener("a");
    EventsManager::OnUpdate += a.Handler();
    EventsManager::OnUpdate += a.Handler();
    EventsManager::CastUpdate();
    EXPECT_EQ(calls, Calls({"a", "a"}));

    calls.clear();
    EventsManager::OnUpdate -= a.Handler();
    EventsManager::CastUpdate();
    EXPECT_EQ(calls, Calls({"a"}));

    // The last of the two goes too, and a removal from an empty event is quiet.
    calls.clear();
    EventsManager::OnUpdate -= a.Handler();
    EventsManager::CastUpdate();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(EventsManager::OnUpdate.Count(), 0u);
    // OnDisable code may therefore remove a handler that is no longer subscribed.
    EXPECT_NO_THROW(EventsManager::OnUpdate -= a.Handler());
}

// From a, b, a the last a goes and leaves a, b. Taking the first one would leave b, a, which the
// order of the calls would reveal.
TEST_F(EventsManagerTest, RemovalTakesTheLastOccurrence) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    EventsManager::OnUpdate += a.Handler();
    EventsManager::OnUpdate += b.Handler();
    EventsManager::OnUpdate += a.Handler();
    EventsManager::OnUpdate -= a.Handler();
    EventsManager::CastUpdate();
    EXPECT_EQ(calls, Calls({"a", "b"}));
}

// A raise works through the handlers that were subscribed when it began, so a handler may change
// the event while it runs.
TEST_F(EventsManagerTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    Listener& c = MakeListener("c");
    Listener& late = MakeListener("late");
    // a removes itself and adds `late`; b and c still run in this raise.
    a.onUpdate = [&] {
        EventsManager::OnUpdate -= a.Handler();
        EventsManager::OnUpdate += late.Handler();
    };
    EventsManager::OnUpdate += a.Handler();
    EventsManager::OnUpdate += b.Handler();
    EventsManager::OnUpdate += c.Handler();
    EventsManager::CastUpdate();
    EXPECT_EQ(calls, Calls({"a", "b", "c"}));

    calls.clear();
    EventsManager::CastUpdate();
    // `late` joined at the end, behind the two that stayed.
    EXPECT_EQ(calls, Calls({"b", "c", "late"}));
}

// The exception travels out of the Cast function to whoever raised the event. Handlers after the
// failing one miss that raise but stay subscribed.
TEST_F(EventsManagerTest, AThrowingHandlerEndsThatRaiseOnly) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    Listener& c = MakeListener("c");
    bool fail = true;
    b.onUpdate = [&] {
        if (fail) throw std::runtime_error("b failed");
    };
    // The subscription order matters: b sits in the middle, so the test sees one handler before
    // the failure and one after it.
    for (Listener* l : {&a, &b, &c}) EventsManager::OnUpdate += l->Handler();

    EXPECT_THROW(EventsManager::CastUpdate(), std::runtime_error);
    // c is absent because the raise stopped at b; b is present because it logs its id before it
    // throws.
    EXPECT_EQ(calls, Calls({"a", "b"}));

    calls.clear();
    fail = false;
    EventsManager::CastUpdate();
    EXPECT_EQ(calls, Calls({"a", "b", "c"}));
}

TEST_F(EventsManagerTest, AHandlerOfADestroyedObjectIsSkipped) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    EventsManager::OnUpdate += a.Handler();
    EventsManager::OnUpdate += b.Handler();
    // The object goes away with its handler still subscribed; nobody calls -= for it.
    engine::DestroyImmediate(a.gameObject());
    EventsManager::CastUpdate();
    EXPECT_EQ(calls, Calls({"b"}));
    // After the raise the dead handler no longer counts either.
    EXPECT_EQ(EventsManager::OnUpdate.Count(), 1u);
}

// Despite its name, the call leaves the other events alone. Updates and coins stand in for those
// here, and each of them must still reach its handler once.
TEST_F(EventsManagerTest, ClearAllEventsEmptiesOnlySoundAndLanguage) {
    int sound = 0, language = 0, updates = 0, coins = 0;
    EventsManager::OnChangeSound += EventsManager::ActionEvent::FromLambda([&] { ++sound; });
    EventsManager::OnChangeLanguage += EventsManager::ActionEvent::FromLambda([&] { ++language; });
    EventsManager::OnUpdate += EventsManager::ActionEvent::FromLambda([&] { ++updates; });
    EventsManager::OnTakeCoin += EventsManager::ActionEventCoinTypeInt::FromLambda([&](CoinType, int32_t) { ++coins; });

    EventsManager::ClearAllEvents();
    EventsManager::CastChangeSound();
    EventsManager::CastChangeLanguage();
    EventsManager::CastUpdate();
    EventsManager::CastTakeCoin(CoinType::IceCream, 1);
    EXPECT_EQ(sound, 0);
    EXPECT_EQ(language, 0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(coins, 1);
}

// ---- the tick relay ----

// Subscribes in OnEnable and removes in OnDisable, as the game's handlers do.
struct TickListener : engine::Behaviour {
    // The delegates built here must match those in OnDisable in object and method, or the removal
    // would find nothing and the listener would keep running.
    void OnEnable() override {
        EventsManager::OnUpdate += EventsManager::ActionEvent(this, &TickListener::DoUpdate);
        EventsManager::OnFixedUpdate += EventsManager::ActionEvent(this, &TickListener::DoFixedUpdate);
        EventsManager::OnLateUpdate += EventsManager::ActionEvent(this, &TickListener::DoLateUpdate);
    }
    void OnDisable() override {
        EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &TickListener::DoUpdate);
        EventsManager::OnFixedUpdate -= EventsManager::ActionEvent(this, &TickListener::DoFixedUpdate);
        EventsManager::OnLateUpdate -= EventsManager::ActionEvent(this, &TickListener::DoLateUpdate);
    }
    void DoUpdate() { calls.push_back("update"); }
    void DoFixedUpdate() { calls.push_back("fixed"); }
    void DoLateUpdate() { calls.push_back("late"); }
};

// No test code raises an event here; every entry in `calls` comes from the UpdateManager passing
// on an engine tick.
TEST_F(EventsManagerTest, TheRelayForwardsEachTickInFrameOrder) {
    engine::GameObject::Create("Relay").AddComponent<UpdateManager>();
    TickListener& listener = engine::GameObject::Create("listener").AddComponent<TickListener>();
    // Three frames of 1/60 s hold two fixed steps of 0.02 s: the first in the
    // second frame, the next in the third.
    Frame(3);
    // The frames end at about 0.017, 0.033 and 0.05 s, which passes 0.02 in the second and 0.04 in
    // the third. A fixed step runs ahead of the update of its frame.
    EXPECT_EQ(calls, Calls({"update", "late", "fixed", "update", "late", "fixed", "update", "late"}));

    calls.clear();
    // Disabling runs OnDisable, which takes the three handlers off. The relay itself keeps
    // ticking, now with nobody to hear it.
    listener.SetEnabled(false);
    Frame(3);
    EXPECT_TRUE(calls.empty());
}

// The setup matches the previous test except for the object's name, so the name decides whether
// the relay works.
TEST_F(EventsManagerTest, ARelayOnTheDirectorsObjectRemovesItselfWithoutRelaying) {
    engine::GameObject& directors = engine::GameObject::Create("Directors");
    directors.AddComponent<UpdateManager>();
    engine::GameObject::Create("listener").AddComponent<TickListener>();
    Frame(3);
    EXPECT_TRUE(calls.empty());
    // Only the component goes; the object that carried it stays alive.
    EXPECT_EQ(directors.GetComponent<UpdateManager>(), nullptr);
    EXPECT_TRUE(directors.IsAlive());
}

// A direct raise hands the exception to its caller, but within a frame the engine catches it and
// writes it to the log, so the game keeps running.
TEST_F(EventsManagerTest, AHandlerThatThrowsInATickIsLoggedAndTheNextFrameRunsEveryHandler) {
    engine::GameObject::Create("Relay").AddComponent<UpdateManager>();
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    Listener& c = MakeListener("c");
    int failures = 1;
    b.onUpdate = [&] {
        // The counter is tested before it drops: the first call sees 1 and throws, the second sees
        // 0 and passes.
        if (failures-- > 0) throw std::runtime_error("b failed");
    };
    for (Listener* l : {&a, &b, &c}) EventsManager::OnUpdate += l->Handler();
    Frame();
    // The log entry doesn't mean the frame resumed the raise: c still misses this one.
    EXPECT_EQ(calls, Calls({"a", "b"}));
    EXPECT_TRUE(log.Contains("b failed", engine::LogLevel::Error));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, Calls({"a", "b", "c"}));
}

}  // namespace
