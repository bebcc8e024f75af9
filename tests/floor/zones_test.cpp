// Activation, interaction zones, price tags, sinks and storages, driven by
// the engine's physics steps with a player body walking between them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "engine/async/task.h"
#include "engine/core/game_object.h"
#include "engine/di/project_context.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/fake_ad_network.h"
#include "engine/sdk/fake_analytics.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "floor/characters/assistant.h"
#include "floor/economy/level_config.h"
#include "floor/level/level_manager.h"
#include "floor/level/panel_requests.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/sink.h"
#include "floor/stations/station_upgrader.h"
#include "floor/stations/storage.h"
#include "floor/stations/storage_station.h"
#include "floor/stations/universal_sink.h"
#include "floor/stations/ware_house.h"
#include "floor/zones/activable.h"
#include "floor/zones/activate_shop_menu.h"
#include "floor/zones/consumer.h"
#include "floor/zones/interact_with_duration.h"
#include "floor/zones_fixture.h"
#include "flow/records/consumer_data.h"
#include "flow/records/station_data.h"
#include "flow/time_controller.h"
#include "services/analytics_manager.h"
#include "services/game_module_ads.h"
#include "services/i_ads_rv_displayer.h"
#include "services/persistent_data_object.h"
#include "ui/widgets/panel_timer.h"
#include "support/rewarded_ad_double.h"

namespace game {
namespace {

using C = CoinType;
using Type = Interactable::InteractionType;

// The zones stand 10 units apart with triggers 2 wide, and the body's collider is 0.5 wide, so
// standing in one zone touches neither of the others, nor does kAway touch any of them.
constexpr engine::Vector3 kTagAt{0.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kSinkAt{10.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kStorageAt{20.0f, 0.0f, 0.0f};

// Counts the steps a zone takes with the player, whatever they do.
class CountingZone : public Interactable {
public:
    int repeated = 0;
    int single = 0;
    // Overriding one overload hides the base's others of the same name from code that holds a
    // CountingZone; the using-declarations below bring them back.
    void Interact(PlayerManager&) override { ++single; }
    void InteractRepeated(PlayerManager&) override { ++repeated; }
    using Interactable::Interact;
    using Interactable::InteractRepeated;
};

// The helpers share a pattern: fields set in the wire lambda are in place before the object wakes,
// and the Setup calls come afterwards on the live zone. The lambdas capture arguments by
// reference, which holds because MakeZone runs them before it returns.
class Zones : public zones_testing::ZonesTest {
protected:
    Consumer& MakeTag(std::vector<StorageData> price, Type type = Type::InteractWhileStopped) {
        auto& tag = MakeZone<Consumer>("Tag", kTagAt, [&](Consumer& t) {
            t.interactionType = type;
            t.interactionSpeedType = Interactable::InteractionSpeedType::Pay;
        });
        // The last flag is true here for a tag that can be paid at once; a hidden tag is set up
        // with false.
        tag.Setup(ConsumerData(std::move(price), false, true));
        return tag;
    }

    Sink& MakeSink(int32_t capacity, Type type = Type::InteractWhileStopped) {
        // A capacity of 0 is allowed, for tests that let UpdateStorageAmount work it out from the
        // level.
        auto& sink = MakeZone<Sink>("Sink", kSinkAt, [&](Sink& s) {
            s.interactionType = type;
            s.maxCapacity = capacity;
            s.consumedCoinType = C::IceCream;
        });
        sink.Setup(StorageData{C::IceCream, 0});
        sink.Setup(true);
        return sink;
    }

    // The template parameter lets the same helper build a StorageStation, with the same spot,
    // stock and limits as a plain Storage.
    template <class S = Storage>
    S& MakeStorage(int32_t count, bool disappearWhenEmpty = false) {
        auto& storage = MakeZone<S>("Storage", kStorageAt, [&](S& s) {
            s.disappearWhenEmpty = disappearWhenEmpty;
            // Twenty is room enough for the stocks these tests use. UpdateStorageAmount replaces
            // it where a level is present.
            s.maxCapacity = 20;
        });
        storage.Setup(true);
        storage.Setup(StorageData{C::IceCream, count});
        return storage;
    }

    // Enters the zone at `position` and stands there: the first step only
    // reports the contact, the stays after it run the timer.
    void StandIn(engine::Vector3 position) {
        // WalkTo spends two steps at kAway first, so a player who already stands in this zone
        // leaves it and the contact counts as a new one. It sets the final position without a
        // step, which is why the contact itself falls on the step below.
        WalkTo(position);
        Steps(1);
    }
};

// --- The step timer -----------------------------------------------------------

TEST_F(Zones, AWhileStoppedZoneStepsOnTheSixthPhysicsStepAndThenEverySixth) {
    auto& zone = MakeZone<CountingZone>("Zone", kTagAt, [](CountingZone&) {});
    zone.Setup(true);
    StandIn(kTagAt);
    // 0.02 summed five times in single precision is 0.099999994, still short of 0.1.
    Steps(5);
    EXPECT_EQ(zone.repeated, 0);
    Steps(1);
    EXPECT_EQ(zone.repeated, 1);
    // The count starts again from zero after an interaction, so the next one needs six full steps
    // too.
    Steps(6);
    EXPECT_EQ(zone.repeated, 2);
    // One step walking resets the count.
    Steps(3);
    player->isMoving = true;
    Steps(1);
    player->isMoving = false;
    // Without the reset, the three steps from before the walk would carry over and the interaction
    // would come on the third of these five. The walking step itself does not count either: five
    // stay short and the sixth fires.
    Steps(5);
    EXPECT_EQ(zone.repeated, 2);
    Steps(1);
    EXPECT_EQ(zone.repeated, 3);
}

// One row: the zone's type, whether the body counts as moving while inside, the steps after the
// one that reports the contact, and the calls expected on each of the two counters.
struct TimerCase {
    Type type;
    bool walking;
    int steps;
    int repeated;
    int single;
};
// Twenty-four steps are four intervals of six, so a repeating zone reads 4. A continuous zone pays
// no heed to walking, a while-stopped zone yields nothing to a walker, and the on-stop and
// on-enter types call the single interaction once however long the player stays.
constexpr TimerCase kTimerCases[] = {
    {Type::InteractWhileStopped, true, 24, 0, 0},
    {Type::InteractContinuous, true, 24, 4, 0},
    {Type::InteractContinuous, false, 24, 4, 0},
    {Type::InteractOnStop, false, 24, 0, 1},
    {Type::InteractOnStop, true, 24, 0, 0},
    {Type::InteractOnEnter, false, 24, 0, 1},
};

TEST_F(Zones, EachInteractionTypeStepsAsItsTableSays) {
    for (const auto& c : kTimerCases) {
        auto& zone = MakeZone<CountingZone>("Zone", kTagAt, [&](CountingZone& z) { z.interactionType = c.type; });
        zone.Setup(true);
        WalkTo(kTagAt);
        // WalkTo ends by clearing isMoving, so the row's value has to be set after it and before
        // the first step inside.
        player->isMoving = c.walking;
        Steps(1 + c.steps);
        EXPECT_EQ(zone.repeated, c.repeated) << static_cast<int>(c.type) << " walking " << c.walking;
        EXPECT_EQ(zone.single, c.single) << static_cast<int>(c.type) << " walking " << c.walking;
        // The rows share one spot. The old zone must be gone and the body away and at rest before
        // the next row, or two zones would count the same player.
        engine::DestroyImmediate(zone.gameObject());
        player->transform().SetPosition(kAway);
        player->isMoving = false;
        Steps(1);
    }
}

TEST_F(Zones, AnOnStopZoneFiresOncePerStopAndLeavingKeepsTheTimer) {
    auto& zone = MakeZone<CountingZone>("Zone", kTagAt, [](CountingZone& z) { z.interactionType = Type::InteractOnStop; });
    zone.Setup(true);
    StandIn(kTagAt);
    // Thirty steps hold five intervals, yet one stop gives one interaction. A single moving step
    // arms the zone again, and six standing steps later it fires a second time.
    Steps(30);
    EXPECT_EQ(zone.single, 1);
    player->isMoving = true;
    Steps(1);
    player->isMoving = false;
    Steps(6);
    EXPECT_EQ(zone.single, 2);

    auto& continuous =
        MakeZone<CountingZone>("Belt", kSinkAt, [](CountingZone& z) { z.interactionType = Type::InteractContinuous; });
    continuous.Setup(true);
    StandIn(kSinkAt);
    Steps(4);
    WalkTo(kSinkAt);  // out and back: the timer kept its four steps
    // One step reports the new contact and two stays follow: 4 + 2 = 6 completes the interval. Had
    // leaving cleared the timer, two stays would give 0.04 s of the 0.1 s needed.
    Steps(1 + 2);
    EXPECT_EQ(continuous.repeated, 1);
}

TEST_F(Zones, AnUnknownSpeedTypeIsOutOfRange) {
    auto& zone = MakeZone<CountingZone>("Zone", kTagAt, [](CountingZone& z) {
        z.interactionSpeedType = static_cast<Interactable::InteractionSpeedType>(7);
    });
    // No enumerator has the value 7, so the lookup throws instead of falling back to some default
    // time.
    EXPECT_THROW(zone.InteractionTimeToActivate(), std::out_of_range);
    EXPECT_THROW(zone.GetAssistantPoint(), std::out_of_range);
}

// --- Price tags ---------------------------------------------------------------

TEST_F(Zones, APriceTagPaysOneUnitPerIntervalAndCompletesOnTheLastUnit) {
    auto& tag = MakeTag({{C::IceCream, 3}});
    int completions = 0;
    tag.onComplete.AddListener([&] { ++completions; });
    Give(C::IceCream, 5);
    StandIn(kTagAt);
    Steps(5);
    EXPECT_EQ(tag.RemainingAmount(C::IceCream), 3);
    Steps(1);
    EXPECT_EQ(tag.RemainingAmount(C::IceCream), 2);
    EXPECT_EQ(Carried(C::IceCream), 4);
    // Steps 7 to 17 hold one payment, on step 12. Payments fall on steps 6, 12 and 18 because the
    // timer drops what it overran; carrying 0.02 s over each time would bring the third payment
    // before step 17.
    Steps(11);
    EXPECT_EQ(tag.RemainingAmount(C::IceCream), 1);
    EXPECT_FALSE(tag.completed);
    Steps(1);
    EXPECT_EQ(tag.RemainingAmount(C::IceCream), 0);
    EXPECT_TRUE(tag.completed);
    EXPECT_EQ(completions, 1);
    // The tag turns inactive within the completing step, while its object is still there for the
    // hide animation. That is why activeSelf is checked only after the wait below.
    EXPECT_FALSE(tag.active);
    EXPECT_EQ(player->statePlayer, PlayerManager::StatePlayer::InterruptibleBlock);
    // Paid items fly into the tag and vanish; the tag takes nothing more.
    EXPECT_EQ(tag.physicalCurrencyManager->Count(), 0);
    // 60 steps are 1.2 s, or ten more intervals, with the player still inside holding 5 - 3 = 2
    // items. Both the carried count and the completion count have to stay put.
    Steps(60);
    EXPECT_EQ(Carried(C::IceCream), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tag.gameObject().activeSelf());
}

// Calling InteractRepeated directly leaves the timer out, so one call is one attempt to pay. The
// first takes the only ice cream; the next two find none and move on to money, 2 to 1 to 0.
TEST_F(Zones, APriceTagSkipsCoinsThePlayerLacks) {
    auto& tag = MakeTag({{C::IceCream, 3}, {C::Money, 2}});
    Give(C::IceCream, 1);
    Give(C::Money, 5);
    for (int i = 0; i < 3; ++i) tag.InteractRepeated(*player);
    EXPECT_EQ(tag.RemainingAmount(C::IceCream), 2);
    EXPECT_EQ(tag.RemainingAmount(C::Money), 0);
    EXPECT_EQ(Carried(C::Money), 3);
    EXPECT_FALSE(tag.completed);
    // A coin paid down to 0 keeps its entry, so the money still counts as a type here.
    EXPECT_EQ(tag.RemainingCoinTypes(), 2);
    // Asking for a coin outside the price answers 0 and also adds an entry for it, which takes the
    // number of types from 2 to 3. The order of these checks therefore matters: the count of 2 has
    // to be read before this line.
    EXPECT_EQ(tag.RemainingAmount(C::Gems), 0);
    EXPECT_EQ(tag.RemainingCoinTypes(), 3);

    // A price of zero needs no coin: the player carries no gems, and one interaction completes the
    // tag.
    auto& free = MakeTag({{C::Gems, 0}});
    free.InteractRepeated(*player);
    EXPECT_TRUE(free.completed);
}

TEST_F(Zones, ACallbackThatReArmsTheTagLeavesItReArmedAndNotCompleted) {
    auto& tag = MakeTag({{C::IceCream, 1}});
    // As the station upgrader does: the next price, hidden, shown again later.
    tag.onComplete.AddListener([&] {
        // These calls run inside the tag's own completion, in the middle of InteractRepeated.
        // Whatever the tag does about completing must be done before the listeners run, or must
        // notice the new price; otherwise it would mark the fresh price as completed or hide the
        // tag again.
        tag.Deactivate(true);
        tag.Setup(ConsumerData({{C::Money, 2}}, false, false));
        tag.Activate(true);
    });
    Give(C::IceCream, 1);
    tag.InteractRepeated(*player);
    EXPECT_FALSE(tag.completed);
    EXPECT_TRUE(tag.active);
    EXPECT_EQ(tag.RemainingAmount(C::Money), 2);
    // Two seconds outlast the half-second wait and the one-second tween, so a hide left over from
    // the first completion would show up here as an inactive object or a wrong scale.
    Steps(100);
    EXPECT_TRUE(tag.gameObject().activeSelf());
    EXPECT_EQ(tag.transform().localScale(), tag.originalScale);
}

// --- Activation -----------------------------------------------------------------

struct FlipCase {
    const char* name;
    std::vector<bool> calls;  // true: Activate(false), false: Deactivate(false)
    bool shown;
};

TEST_F(Zones, ShowAndHideInQuickSuccessionEndInTheLastCallsState) {
    const FlipCase cases[] = {
        {"hide then show", {false, true}, true},
        {"show then hide", {true, false, true, false}, false},
        {"show, hide, show", {true, false, true}, true},
    };
    for (const auto& c : cases) {
        auto& object = engine::GameObject::Create(c.name);
        // A scale other than 1 tells a restored original apart from a tween that simply ends at
        // the default size.
        object.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        auto& activable = object.AddComponent<Activable>();
        // The object starts in the state opposite to the first call, because an animated call for
        // the state it already has does nothing.
        if (c.calls.front()) activable.Deactivate(true); else activable.Activate(true);
        for (bool show : c.calls) {
            if (show) activable.Activate(false); else activable.Deactivate(false);
            Steps(5);  // well inside the half-second wait and the one-second tween
        }
        // Three seconds let any wait or tween started by an earlier call run out, so an overtaken
        // one that was not cancelled would still get to change the result.
        Steps(150);
        EXPECT_EQ(object.activeSelf(), c.shown) << c.name;
        EXPECT_EQ(activable.active, c.shown) << c.name;
        // This holds for the hidden row as well: the shrink must give the original scale back, or
        // the next show would start from a wrong size.
        EXPECT_EQ(object.transform().localScale(), engine::Vector3(2.0f)) << c.name;
        EXPECT_FALSE(engine::Tweens::IsTweening(activable.ShowTweenId())) << c.name;
    }
}

TEST_F(Zones, AnInstantShowOrHideAlwaysActsAndADeactivationEventFollowsOnlyTheAnimatedHide) {
    auto& activable = engine::GameObject::Create("Model").AddComponent<Activable>();
    int hidden = 0;
    // The event is static and outlives the test, while the lambda refers to a local counter. The
    // fixture's TearDown clears the events, so no later test can call into it.
    EventsManager::OnDeactivateActivable += EventsManager::ActionEventActivable::FromLambda(
        &activable, [&](Activable&) { ++hidden; });
    activable.Activate(true);
    // Cleared by hand so that the flag shows whether the next call did any work: an animated show
    // of a shown object leaves it false, an instant one sets it again.
    playerDirector->markForSaving = false;
    activable.Activate(false);  // already shown: nothing at all
    EXPECT_FALSE(playerDirector->markForSaving);
    activable.Activate(true);
    EXPECT_TRUE(playerDirector->markForSaving);
    activable.Deactivate(true);
    EXPECT_FALSE(activable.gameObject().activeSelf());
    // The object is hidden already, so this animated hide has nothing to do and raises no event.
    // Together with the instant hide above it, that keeps the counter at 0.
    activable.Deactivate(false);
    Steps(100);
    EXPECT_EQ(hidden, 0);
    activable.Activate(true);
    activable.Deactivate(false);
    // The event comes after the animation, so the count is read once 2 s have passed, longer than
    // the wait and tween together.
    Steps(100);
    EXPECT_EQ(hidden, 1);
}

// --- Sinks and storages -------------------------------------------------------------

TEST_F(Zones, ASinkRefusesPastItsCapacity) {
    auto& sink = MakeSink(3);
    Give(C::IceCream, 5);
    int drops = 0;
    EventsManager::OnDropCoin +=
        EventsManager::ActionEventCoinTypeSink::FromLambda(&sink, [&](CoinType, Sink&) { ++drops; });
    StandIn(kSinkAt);
    // Five intervals give one attempt for each of the five items: three fit, and the two refused
    // ones leave the player's stack and the drop counter untouched.
    Steps(6 * 5);
    EXPECT_EQ(sink.physicalCurrencyManager->Count(), 3);
    EXPECT_EQ(Carried(C::IceCream), 2);
    EXPECT_EQ(drops, 3);
    // The flag is set although the only coin dropped here is ice cream.
    EXPECT_TRUE(playerDirector->producedFirstMoney);
}

// The player carries 5 in each row; moved is how many of them a single entry should take over.
struct SinkEnterCase {
    int32_t capacity;
    int32_t holding;
    bool infinite;
    int32_t moved;
};
// Room is capacity minus holding, cut off at 0, and no more than the 5 carried move: 10 - 8 = 2, 5
// - 8 gives 0, and 20 - 0 is limited to 5. With infinite stacking the room is not looked at, so
// all 5 move.
constexpr SinkEnterCase kSinkEnterCases[] = {
    {10, 8, false, 2},
    {10, 8, true, 5},
    {5, 8, false, 0},  // a capacity below the count gives no room
    {20, 0, false, 5},
};

TEST_F(Zones, ASinkEnteredOnceTakesWhatFits) {
    for (const auto& c : kSinkEnterCases) {
        GameInfoManager::Parameters().infiniteStackingOnStations = c.infinite;
        auto& sink = MakeSink(c.capacity, Type::InteractOnEnter);
        sink.Setup(StorageData{C::IceCream, c.holding});
        // The previous row can leave items behind, three after the first one. Without the clear,
        // Give would add to them and the carried count would no longer be 5 - moved.
        player->physicalCurrencyManager->Clear();
        Give(C::IceCream, 5);
        // One call moves the whole batch, unlike InteractRepeated, which moves a single item.
        sink.Interact(*player);
        EXPECT_EQ(sink.physicalCurrencyManager->Count(), c.holding + c.moved) << c.capacity << " " << c.infinite;
        EXPECT_EQ(Carried(C::IceCream), 5 - c.moved) << c.capacity << " " << c.infinite;
        engine::DestroyImmediate(sink.gameObject());
    }
}

TEST_F(Zones, TheThirtyFirstDepositPassesTheSinksTutorial) {
    auto& sink = MakeSink(100);
    auto& hint = engine::ui::CreateUIObject("Hint");
    sink.canvasTutorial = &hint.AddComponent<engine::Canvas>();
    sink.storageAmountText = &engine::GameObject::Create("Count").AddComponent<engine::TextLabel>();
    sink.gameObject().SetActive(false);  // the per-frame refresh subscribes with a label
    sink.gameObject().SetActive(true);
    Give(C::IceCream, 10);
    for (int i = 0; i < 30; ++i) {
        // The player can hold 10, so 30 deposits need three loads: the first from above, then a
        // refill at i = 10 and i = 20. The stack is empty when the loop ends.
        if (Carried(C::IceCream) == 0) Give(C::IceCream, 10);
        sink.InteractRepeated(*player);
    }
    EXPECT_FALSE(playerDirector->passTutorialSinkMoney);
    // Thirty deposits are not yet enough; this one item makes the thirty-first and passes the
    // tutorial. The gems flag stays false, since no gems were dropped.
    Give(C::IceCream, 1);
    sink.InteractRepeated(*player);
    EXPECT_TRUE(playerDirector->passTutorialSinkMoney);
    EXPECT_FALSE(playerDirector->passTutorialSinkGems);
    // The deposit sets the flag, but the hint goes in the per-frame refresh, which also writes the
    // label. Both therefore need a frame before they can be checked.
    EXPECT_TRUE(hint.activeSelf());
    Frame();
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_EQ(sink.storageAmountText->text(), "31");
}

TEST_F(Zones, AStorageHandsItemsUntilTheCarryingCapacity) {
    GameInfoManager::Parameters().maxCapacity = 4;
    // The carrying limit is 4 × 1.5 = 6. Eight intervals offer all eight items, so the last two
    // attempts are refused and two items stay in the storage.
    GameInfoManager::Parameters().zefStorageFactor = 1.5f;
    auto& storage = MakeStorage(8);
    StandIn(kStorageAt);
    Steps(6 * 8);
    EXPECT_EQ(Carried(C::IceCream), 6);
    EXPECT_EQ(storage.physicalCurrencyManager->Count(), 2);
    // A full load of ice cream does not stop money.
    Give(C::Money, 1);
    EXPECT_EQ(Carried(C::Money), 1);
}

TEST_F(Zones, AStorageThatHidWhenEmptiedAndIsRefilledAtOnceStaysCollectable) {
    auto& storage = MakeStorage(1, true);
    StandIn(kStorageAt);
    Steps(6);
    EXPECT_EQ(Carried(C::IceCream), 1);
    // The active flag drops as soon as the last item is taken; the object itself stays on while it
    // shrinks.
    EXPECT_FALSE(storage.active);
    EXPECT_TRUE(playerDirector->collectedFirstMoney);
    player->transform().SetPosition(kAway);
    // The station puts a new item in while the storage shrinks away.
    Steps(10);
    storage.AddCurrency(NewCurrencyItem(C::IceCream, nullptr));
    // Long enough for the old hide to have finished had it not been cancelled. The second visit
    // below then shows that contacts work again, and that emptying it without a refill really
    // hides it.
    Steps(150);
    EXPECT_TRUE(storage.active);
    EXPECT_TRUE(storage.gameObject().activeSelf());
    EXPECT_EQ(storage.transform().localScale(), storage.originalScale);
    StandIn(kStorageAt);
    Steps(6);
    EXPECT_EQ(Carried(C::IceCream), 2);
    Steps(150);
    EXPECT_FALSE(storage.gameObject().activeSelf());
}

TEST_F(Zones, TheStationTakeEventIsRaisedOnlyForAUnitReallyTaken) {
    GameInfoManager::Parameters().maxCapacity = 2;
    auto& storage = MakeStorage<StorageStation>(4);
    int takes = 0;
    EventsManager::OnTakeCoinStorageStation +=
        EventsManager::ActionEventStorageStation::FromLambda(&storage, [&](StorageStation&) { ++takes; });
    StandIn(kStorageAt);
    // Five intervals against a carrying limit of 2: two attempts take an item and three are
    // refused. Two items are still in stock, so it is the player's limit that stops them, and a
    // refused attempt must not raise the event.
    Steps(6 * 5);
    EXPECT_EQ(Carried(C::IceCream), 2);
    EXPECT_EQ(takes, 2);
}

TEST_F(Zones, TheWarehouseGivesEachItemToOneStorageOnly) {
    auto& gemsA = MakeStorage(0);
    auto& gemsB = MakeStorage(0);
    // MakeStorage sets the coin to ice cream, so it is changed afterwards while the stacks are
    // still empty.
    gemsA.coinType = C::Gems;
    gemsB.coinType = C::Gems;
    auto& ice = MakeStorage(0);
    auto& warehouse = engine::GameObject::Create("Warehouse").AddComponent<WareHouse>();
    // The order decides who gets the item. The ice cream storage comes first and is passed over
    // for its coin; the first gems storage takes the gem and the search ends there.
    warehouse.storages = {&ice, &gemsA, &gemsB};

    EXPECT_TRUE(warehouse.AddCurrency(NewCurrencyItem(C::Gems, nullptr)));
    EXPECT_EQ(gemsA.physicalCurrencyManager->Count(), 1);
    EXPECT_EQ(gemsB.physicalCurrencyManager->Count(), 0);
    EXPECT_EQ(ice.physicalCurrencyManager->Count(), 0);

    Give(C::Money, 1);
    // Peek leaves the item in the player's stack. With no storage for money the warehouse refuses
    // it, and must do so without moving it: the item still hangs on the player's first slot.
    auto carried = player->physicalCurrencyManager->Peek(C::Money);
    EXPECT_FALSE(warehouse.AddCurrency(*carried));
    EXPECT_EQ(Carried(C::Money), 1);
    EXPECT_EQ(carried->transform().parent(), player->physicalCurrencyManager->currencyPositions[0].TryGet());
}

TEST_F(Zones, TheWarehouseInputSwallowsEveryCoinUpToItsCapacity) {
    auto& input = MakeZone<UniversalSink>("Input", kSinkAt, [&](UniversalSink& u) {
        u.interactionType = Type::InteractOnEnter;
        // The input keeps one stack per coin. They must be in place before the zone wakes and the
        // player enters.
        for (auto* stack : {&u.iceCreamCurrencyManager, &u.moneyCurrencyManager, &u.gemsCurrencyManager})
            *stack = &AddStack(u.gameObject());
        // The limit holds for each stack by itself: two ice creams and one gem go in, three items
        // in total, and the third ice cream stays with the player.
        u.maxCapacity = 2;
    });
    input.Setup(true);
    Give(C::IceCream, 3);
    Give(C::Gems, 1);
    WalkTo(kSinkAt);
    Steps(2);
    EXPECT_EQ(input.iceCreamCurrencyManager->Count(), 2);
    EXPECT_EQ(input.gemsCurrencyManager->Count(), 1);
    EXPECT_EQ(Carried(C::IceCream), 1);
    EXPECT_EQ(Carried(C::Gems), 0);
}

// --- The level's areas: upgrades and capacities ------------------------------------

// Ice cream and gems areas, each with three upgrade rows.
class LevelZones : public Zones {
protected:
    // Zones::SetUp has to run first, since it creates the game director that gets the level at the
    // end. The config is a member of the fixture because the level keeps a pointer to it.
    void SetUp() override {
        Zones::SetUp();
        for (CoinType coin : {C::IceCream, C::Gems}) {
            ResourceConfiguration area;
            area.producedCoinType = coin;
            area.storageAmount = 12;
            // Rows 0, 1 and 2 cost 1, 2 and 3 ice creams and give 10, 20 and 30 places. The base
            // of 12 is deliberately between the first two, so a test can tell which of base and
            // row was used.
            for (int32_t row = 0; row < 3; ++row) {
                UpgradeStation upgrade;
                upgrade.upgradeCost.Add(C::IceCream, row + 1);
                upgrade.storageAmount = 10 * (row + 1);
                area.upgrades.push_back(upgrade);
            }
            config.resourceConfigs.push_back(area);
        }
        auto& levelObject = engine::GameObject::Create("Level");
        level = &levelObject.AddComponent<LevelManager>();
        level->levelConfig = &config;
        gameDirector->currentLevel = level;
    }

    // An area of the coin with its output storage and upgrader at `at`.
    StationUpgrader& MakeArea(CoinType coin, engine::Vector3 at) {
        auto& output = MakeStorage<StorageStation>(0);
        output.coinType = coin;
        auto& tag = MakeZone<Consumer>("UpgradeTag", at, [](Consumer& t) {
            t.interactionSpeedType = Interactable::InteractionSpeedType::Pay;
        });
        auto& areaObject = engine::GameObject::Create("Area");
        // Kept inactive until the fields are set, so the upgrader does not wake without its tag,
        // storage and label.
        areaObject.SetActive(false);
        auto& upgrader = areaObject.AddComponent<StationUpgrader>();
        upgrader.typeOfStation = coin;
        upgrader.upgradeCost = &tag;
        upgrader.storageStation = &output;
        upgrader.levelLabel = &engine::GameObject::Create("Label").AddComponent<engine::TextLabel>();
        areaObject.SetActive(true);
        tag.onComplete.AddListener([&upgrader] { upgrader.OnUpgradeBought(); });
        auto& area = areaObject.AddComponent<ResourceArea>();
        area.stationUpgrader = &upgrader;
        area.producedStorage = &output;
        // Being in this list is what lets sinks and storages find the area's upgrade level when
        // they work out their capacity.
        level->resourceAreas.emplace_back(&area);
        upgrader.Setup(StationData(0, 0, StorageData{coin, 0}, {}, ConsumerData({{C::IceCream, 1}}, false, true),
                                   ConsumerData()));
        return upgrader;
    }

    LevelConfig config;
    LevelManager* level = nullptr;
};

TEST_F(LevelZones, TheUpgraderReArmsItsTagWithTheNextPriceAndShowsItAgainLater) {
    auto& upgrader = MakeArea(C::IceCream, kTagAt);
    Consumer& tag = *upgrader.upgradeCost;
    int upgrades = 0;
    EventsManager::OnUpgradeStation += EventsManager::ActionEventCoinTypeInt::FromLambda(
        &upgrader, [&](CoinType, int32_t) { ++upgrades; });
    // The label shows the level counted from 1, so currentLevel 0 reads "1".
    EXPECT_EQ(upgrader.levelLabel->text(), "1");
    Give(C::IceCream, 10);

    tag.InteractRepeated(*player);
    EXPECT_EQ(upgrader.currentLevel, 1);
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(tag.completed);
    EXPECT_FALSE(tag.active);
    // The next price is in the tag already while it is hidden: row 1 costs 2. The same level gives
    // the storage row 1's 20 places.
    EXPECT_EQ(tag.RemainingAmount(C::IceCream), 2);
    EXPECT_EQ(upgrader.levelLabel->text(), "2");
    EXPECT_EQ(upgrader.storageStation->maxCapacity, 20);
    // 1.4 s is before the tag returns and 1.6 s after it. The further 2 s make sure that the hide
    // from the purchase does not take it away again.
    Advance(1.4f);
    EXPECT_FALSE(tag.active);
    Advance(0.2f);
    EXPECT_TRUE(tag.active);
    Advance(2.0f);
    EXPECT_TRUE(tag.gameObject().activeSelf());

    // Row 1 costs 2, row 2 costs 3; a hidden tag takes nothing meanwhile.
    for (int i = 0; i < 3; ++i) tag.InteractRepeated(*player);
    EXPECT_EQ(upgrader.currentLevel, 2);
    EXPECT_EQ(Carried(C::IceCream), 7);
    Advance(1.6f);
    for (int i = 0; i < 3; ++i) tag.InteractRepeated(*player);
    // Three rows have been bought, so there is no next price: the label changes to "MAX" and the
    // tag stays hidden well past the 1.6 s after which it came back before.
    EXPECT_EQ(upgrader.currentLevel, 3);
    EXPECT_EQ(upgrader.levelLabel->text(), "MAX");
    Advance(3.0f);
    EXPECT_FALSE(tag.active);
}

TEST_F(LevelZones, CapacitiesFollowTheUpgradeLevelOfTheAreaTheyFeed) {
    // Moved 10 along z so that the two upgrade tags do not overlap.
    auto& gems = MakeArea(C::Gems, kTagAt + engine::Vector3(0.0f, 0.0f, 10.0f));
    MakeArea(C::IceCream, kTagAt);
    gems.currentLevel = 1;
    auto& moneySink = MakeSink(0);
    // A money sink follows the gems area. With gems at level 1 and ice cream at 0, the 20 below
    // can come from the gems row alone.
    moneySink.consumedCoinType = C::Money;
    moneySink.UpdateStorageAmount();
    EXPECT_EQ(moneySink.maxCapacity, 20);
    gems.currentLevel = 7;  // clamped to the last row
    moneySink.UpdateStorageAmount();
    EXPECT_EQ(moneySink.maxCapacity, 30);

    // A storage takes the larger of its base and its upgraded amount.
    auto& storage = MakeStorage(0);
    storage.coinType = C::IceCream;
    storage.UpdateStorageAmount();
    // Ice cream is still at level 0, where the row gives 10 and the base 12. The larger one
    // replaces the 20 that MakeStorage had set.
    EXPECT_EQ(storage.maxCapacity, 12);
}

TEST_F(Zones, CountLabelsShowTheCountOrTheFullText) {
    EXPECT_EQ(CountLabelText(3, 10), "3");
    EXPECT_EQ(CountLabelText(10, 10), "MAX 10");
    // Past the limit the text names the capacity and not the count, so 12 of 10 reads the same as
    // 10 of 10.
    EXPECT_EQ(CountLabelText(12, 10), "MAX 10");

    auto& label = engine::GameObject::Create("Label").AddComponent<engine::TextLabel>();
    auto& storage = MakeZone<Storage>("Warehouse storage", kStorageAt, [&](Storage& s) {
        s.maxCapacity = 10000;
        s.warehouse = true;
        s.storageAmountText = &label;
    });
    storage.Setup(true);
    storage.Setup(StorageData{C::Gems, 4});
    Frame();
    EXPECT_EQ(label.text(), "4");
    // As a warehouse storage the label follows the count frame by frame. Without the flag it is
    // written by UpdateStorageAmount, here with 4 items inside; the fifth item then raises the
    // count but not the text.
    storage.warehouse = false;
    storage.UpdateStorageAmount();
    storage.AddCurrency(NewCurrencyItem(C::Gems, nullptr));
    Frame();
    EXPECT_EQ(label.text(), "4");  // kept from its last capacity update
}

// The player's limit of 5 is filled first and the other 15 go to the gems storage, which has room
// for 20, so none of the 20 are lost. The payout is spread over time, and the callback marks its
// end.
TEST_F(LevelZones, ARewardPayoutFillsThePlayerThenTheWarehouse) {
    GameInfoManager::Parameters().maxCapacity = 5;
    auto& gemsStorage = MakeStorage(0);
    gemsStorage.coinType = C::Gems;
    auto& warehouse = engine::GameObject::Create("Warehouse").AddComponent<WareHouse>();
    warehouse.storages = {&gemsStorage};
    level->warehouse = &warehouse;
    bool done = false;
    gameDirector->GiveRewards(C::Gems, 20, false, [&] { done = true; });
    Advance(2.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(Carried(C::Gems), 5);
    EXPECT_EQ(gemsStorage.physicalCurrencyManager->Count(), 15);
}

TEST_F(LevelZones, TheWarehouseSetsUpTheStoragesItsRecordHasAndHidesTheRest) {
    auto& input = MakeZone<UniversalSink>("Input", kSinkAt, [](UniversalSink&) {});
    auto& first = MakeStorage(0);
    auto& second = MakeStorage(0);
    auto& warehouse = engine::GameObject::Create("Warehouse").AddComponent<WareHouse>();
    warehouse.resourcesInput = &input;
    warehouse.storages = {&first, &second};
    // The record has one entry for two storages, and entries are matched by position: the first
    // storage takes over coin and count, replacing its ice cream, and the second has no entry and
    // is hidden.
    playerDirector->currentWarehouse().wareHouseStorages = {StorageData{C::Gems, 3}};
    warehouse.Setup(config);
    EXPECT_TRUE(input.active);
    EXPECT_EQ(first.coinType, C::Gems);
    EXPECT_EQ(first.physicalCurrencyManager->Count(), 3);
    EXPECT_FALSE(second.gameObject().activeSelf());
}

using FakeRewarded = testing_support::RewardedAdDouble;

TEST_F(Zones, AStationOfferThatWasNotRewardedStaysAwayUntilThePlayerLeaves) {
    auto& timer = engine::GameObject::Create("Timers").AddComponent<TimeController>();
    // A large value, so that the waiting time is not what keeps the offer from showing.
    timer._extraResourcesStationShowTime = 1000.0f;
    auto& offer = engine::ui::CreateUIObject("Offer");
    auto& output = MakeStorage<StorageStation>(3);
    output.canvasWorld = &offer.AddComponent<engine::Canvas>();
    output.Setup(StorageData{C::IceCream, 3});
    EXPECT_FALSE(output.OfferShowing());
    // No station makes anything in the level, so there is no bonus to offer.
    StandIn(kStorageAt);
    Steps(6);
    EXPECT_EQ(output.amount, 0);
    EXPECT_FALSE(output.OfferShowing());

    auto ads = std::make_shared<FakeRewarded>();
    // The station exists before this binding is made, so it must not look the displayer up earlier
    // than the press.
    engine::di::ProjectContext::Get().Bind<IAdsRVDisplayer>().FromInstance(ads);
    output.OnClickVideo();
    EXPECT_TRUE(output.watchingAd);
    ASSERT_EQ(ads->placements, std::vector<std::string>{"RESOURCES_STATION"});
    ads->answer.SetResult(false);
    // The answer completes the task the station waits on; the frames let the waiting code go on.
    // An unrewarded ad leaves watchingAd set, and it is the player's leaving that clears it.
    Frame(2);
    EXPECT_TRUE(output.watchingAd);
    player->transform().SetPosition(kAway);
    Steps(1);
    EXPECT_FALSE(output.watchingAd);
}

TEST_F(Zones, APressOnTheStationOfferShowsARewardedAdAndPaysOnlyWhenItWasWatched) {
    // The ad services the app binds, over the fake network.
    auto network = std::make_shared<engine::FakeAdNetwork>();
    auto& container = engine::di::ProjectContext::Get();
    container.Bind<engine::IAdMediation>().FromInstance(network);
    GameModuleAds::InstallBindings(container);
    // The result is dropped: the call makes the container provide the displayer before the first
    // press.
    container.Resolve<IAdsRVDisplayer>();
    Advance(1.1f);
    auto& timer = engine::GameObject::Create("Timers").AddComponent<TimeController>();
    auto& offer = engine::ui::CreateUIObject("Offer");
    auto& output = MakeStorage<StorageStation>(3);
    output.canvasWorld = &offer.AddComponent<engine::Canvas>();
    output.Setup(StorageData{C::IceCream, 3});
    struct Case {
        engine::FakeAdNetwork::Outcome outcome;
        bool paid;
    };
    for (const Case& c : {Case{engine::FakeAdNetwork::Outcome::CloseWithoutReward(), false},
                          Case{engine::FakeAdNetwork::Outcome::FailToOpen(engine::ad_error::kNotLoaded), false},
                          Case{engine::FakeAdNetwork::Outcome::EarnAndClose(), true}}) {
        // The outcome has to be scripted before the press that uses it. The paid row stands last
        // because it ends the watch; the rows before it leave watchingAd true, and the show count
        // proves that a further press still starts an ad.
        network->ScriptShow(engine::AdKind::Rewarded, c.outcome);
        // Put back to 1000 in each row, so that a value under 10 afterwards can only come from the
        // timer having been restarted.
        timer._extraResourcesStationShowTime = 1000.0f;
        const size_t shows = network->shows.size();
        output.OnClickVideo();
        Advance(1.5f);
        EXPECT_EQ(network->shows.size(), shows + 1);
        EXPECT_EQ(network->shows.back().placement, "RESOURCES_STATION");
        // Paying restarts the offer's timer and ends the watch.
        EXPECT_EQ(timer._extraResourcesStationShowTime < 10.0f, c.paid);
        EXPECT_EQ(output.watchingAd, !c.paid);
    }
}

// --- Timed and menu zones, analytics -------------------------------------------------

TEST_F(Zones, ATimedZoneHoldsThePlayerAndCompletesWhenItsTimerFills) {
    auto& timerObject = engine::GameObject::Create("Timer");
    auto& timer = timerObject.AddComponent<PanelTimer>();
    auto& zone = MakeZone<InteractWithDuration>("Desk", kTagAt, [&](InteractWithDuration& z) {
        z.interactionType = Type::InteractOnEnter;
        z.duration = 1.0f;
        z.panelTimer = &timer;
    });
    zone.Setup(true);
    int completions = 0;
    zone.onComplete.AddListener([&] { ++completions; });
    WalkTo(kTagAt);
    Steps(1);
    EXPECT_EQ(player->statePlayer, PlayerManager::StatePlayer::InterruptibleBlock);
    EXPECT_EQ(player->_interactWithDuration.TryGet(), &zone);
    // 60 steps are 1.2 s, past the zone's duration of 1 s.
    Steps(60);
    EXPECT_EQ(completions, 1);

    // A touch that releases the player cancels the next one.
    WalkTo(kTagAt);
    Steps(1);
    // Comes one step after the touch, long before the second is over. The same 60 steps then bring
    // no second completion, so the count stays at 1.
    zone.CancelInteraction();
    Steps(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(Zones, CompletedAreaTagsAndTheShopZoneReportTheirAnalytics) {
    auto fake = std::make_shared<engine::FakeAnalytics>();
    engine::Analytics::Set(fake);
    auto& services = engine::GameObject::Create("Services");
    services.AddComponent<PersistentDataObject>().InitParameters();
    services.AddComponent<AnalyticsManager>();

    auto& tag = MakeTag({{C::IceCream, 1}});
    tag.area = Structs::Areas::MoneyStation;
    Give(C::IceCream, 1);
    tag.InteractRepeated(*player);
    struct ShopDouble : IShopMenu {
        void ShowShop() override { ++opened; }
        int opened = 0;
    };
    auto shopMenu = std::make_shared<ShopDouble>();
    engine::di::ProjectContext::Get().Bind<IShopMenu>().FromInstance(shopMenu);
    // Refers to a field of the shared double, which stays valid because shopMenu holds the object
    // until the test ends.
    const int& opened = shopMenu->opened;
    auto& shop = MakeZone<ActivateShopMenu>("Shop", kSinkAt, [](ActivateShopMenu& z) {
        z.interactionType = Type::InteractOnEnter;
    });
    shop.Setup(true);
    WalkTo(kSinkAt);
    Steps(1);
    // Taken out before the checks: ASSERT_EQ leaves the test at once when it fails, and the fake
    // would then stay installed for the tests that follow.
    engine::Analytics::Set(nullptr);

    EXPECT_EQ(opened, 1);
    // Asserted rather than expected, because the lines below index three events. Completing the
    // tag reports the first two, in this order, and entering the shop zone the third.
    ASSERT_EQ(fake->events.size(), 3u);
    EXPECT_EQ(fake->events[0].name, "unlock_station");
    EXPECT_EQ(std::get<std::string>(fake->events[0].parameters.back().second), "MoneyStation");
    EXPECT_EQ(fake->events[1].name, "ftue_landmark");
    EXPECT_EQ(std::get<std::string>(fake->events[1].parameters.back().second), "20");
    EXPECT_EQ(fake->events[2].name, "ui_interact");
    EXPECT_EQ(std::get<std::string>(fake->events[2].parameters.back().second), "SHOP");
}

// --- Assistants -------------------------------------------------------------------

TEST_F(Zones, AssistantsGiveWayToThePlayerAndResumeWhenAHiddenZoneComesBack) {
    auto& storage = MakeStorage(20);
    auto& helper = engine::GameObject::Create("Assistant");
    auto& assistant = helper.AddComponent<Assistant>();
    // Twenty slots and a capacity of 20 match the whole stock, so the assistant's own limit is not
    // what stops it in the checks below.
    assistant.physicalCurrencyManager = &AddStack(helper, 20);
    assistant._capacity = 20;

    storage.StartInteraction(assistant);
    EXPECT_EQ(assistant.physicalCurrencyManager->Count(), 1);  // the first step is at once
    // At 0.1 s per item, 0.35 s bring three more after the immediate one: 1 + 3 = 4.
    Advance(0.35f);
    EXPECT_EQ(assistant.physicalCurrencyManager->Count(), 4);

    StandIn(kStorageAt);
    // Read after the player has entered, since the assistant goes on taking while WalkTo spends
    // its steps outside. The 20 steps that follow would be worth three more items.
    const int32_t before = assistant.physicalCurrencyManager->Count();
    Steps(20);
    EXPECT_EQ(assistant.physicalCurrencyManager->Count(), before);

    // The zone hides with the player in it and comes back.
    storage.Deactivate(true);
    EXPECT_FALSE(storage.playerInside);
    player->transform().SetPosition(kAway);
    Steps(10);
    // The assistant goes on without a second StartInteraction, so hiding the zone must not drop it
    // from those being served.
    storage.Activate(true);
    Advance(0.35f);
    EXPECT_GT(assistant.physicalCurrencyManager->Count(), before);

    storage.EndInteraction(assistant);
    const int32_t after = assistant.physicalCurrencyManager->Count();
    Advance(1.0f);
    EXPECT_EQ(assistant.physicalCurrencyManager->Count(), after);
}

// --- The road: take, drop, produce, take, pay ------------------------------------

TEST_F(Zones, AScriptedWalkTakesDropsAndPays) {
    // This storage hides once it is emptied, so the walk also covers its return when new items
    // arrive.
    auto& output = MakeStorage<StorageStation>(5, true);
    auto& sink = MakeSink(10);
    auto& tag = MakeTag({{C::IceCream, 3}});
    bool unlocked = false;
    tag.onComplete.AddListener([&] { unlocked = true; });

    StandIn(kStorageAt);
    Steps(6 * 5);
    EXPECT_EQ(Carried(C::IceCream), 5);
    EXPECT_EQ(output.physicalCurrencyManager->Count(), 0);
    EXPECT_FALSE(output.active);

    StandIn(kSinkAt);
    Steps(6 * 5);
    EXPECT_EQ(Carried(C::IceCream), 0);
    EXPECT_EQ(sink.physicalCurrencyManager->Count(), 5);

    // The station makes three more while the player is away.
    for (int i = 0; i < 3; ++i) output.AddCurrency(NewCurrencyItem(C::IceCream, nullptr));
    // 1.2 s for the hidden storage to come back before the player returns to it.
    Steps(60);
    EXPECT_TRUE(output.gameObject().activeSelf());
    StandIn(kStorageAt);
    Steps(6 * 3);
    EXPECT_EQ(Carried(C::IceCream), 3);

    StandIn(kTagAt);
    // Two intervals pay 2 of the 3, so the unlock must not have happened yet; the third payment
    // below uses up the last item and completes the tag.
    Steps(6 * 2);
    EXPECT_EQ(tag.RemainingAmount(C::IceCream), 1);
    EXPECT_FALSE(unlocked);
    Steps(6);
    EXPECT_EQ(Carried(C::IceCream), 0);
    EXPECT_TRUE(tag.completed);
    EXPECT_TRUE(unlocked);
}

}  // namespace
}  // namespace game
