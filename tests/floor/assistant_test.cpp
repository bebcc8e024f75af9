// The assistants on the navigation mesh: their cycle between a storage and
// a sink, the speed and capacity of their upgrades, the walk round an
// obstacle and through an area once its barrier goes, and the records the
// save lacked.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh_markers.h"
#include "engine/nav/navigation.h"
#include "floor/characters/assistant.h"
#include "floor/economy/shop_upgrade.h"
#include "floor/economy/upgrade_list.h"
#include "floor/level/level_manager.h"
#include "floor/level/level_navigation.h"
#include "floor/level/level_report.h"
#include "floor/player/player_animator.h"
#include "floor/player/touch_manager.h"
#include "floor/stations/sink.h"
#include "floor/stations/storage.h"
#include "flow/game_scene.h"
#include "flow/records/shop_upgrades_data.h"
#include "flow/start_game_director.h"
#include "support/shipped_scene_fixture.h"
#include "ui/widgets/ui_templates.h"
#include "zones_fixture.h"

namespace game {
namespace {

using C = CoinType;
using engine::Vector3;

// The two zones stand 20 units apart along x, so a wall or barrier placed at x = 10 lies halfway
// across the straight walk between them.
constexpr Vector3 kTakeAt{0.0f, 0.0f, 0.0f};
constexpr Vector3 kPlaceAt{20.0f, 0.0f, 0.0f};

// Fixture that builds a small world by hand: known tuning values, four unbought upgrade records
// and a floor. A test that needs the mesh places its blocks, calls BuildLevelNavigation(), makes
// its zones and assistant, and calls Setup() on the assistant before running frames. Blocks count
// towards the mesh only when it is built, so one placed or hidden later needs another build.
class Assistants : public zones_testing::ZonesTest {
protected:
    // The tuning values these tests set, and theirs.
    static constexpr float GameParameters::*kSpeeds[] = {
        &GameParameters::npcMovementSpeed,     &GameParameters::npcMovementSpeedUpgrade1,
        &GameParameters::npcMovementSpeedUpgrade2, &GameParameters::slowNpcMovementSpeed,
        &GameParameters::slowNpcMovementSpeedUpgrade1, &GameParameters::slowNpcMovementSpeedUpgrade2,
        &GameParameters::npcAcceleration,      &GameParameters::npcTurningSpeed};
    // Paired by index with kSpeeds, so both arrays must keep the same length and order. The values
    // all differ, so an assistant that reads the wrong parameter shows the wrong speed: 3, 4, 5
    // for the normal levels and 1, 1.5, 2 for the slow ones.
    static constexpr float kSpeedValues[] = {3.0f, 4.0f, 5.0f, 1.0f, 1.5f, 2.0f, 100.0f, 720.0f};
    static constexpr int32_t GameParameters::*kCounts[] = {
        &GameParameters::npcCarryCapacity,         &GameParameters::npcCarryCapacityUpgrade1,
        &GameParameters::npcCarryCapacityUpgrade2, &GameParameters::slowNpcCarryCapacity,
        &GameParameters::slowNpcCarryCapacityUpgrade1, &GameParameters::slowNpcCarryCapacityUpgrade2,
        &GameParameters::visualLimitPlayer};
    // Paired by index with kCounts. Capacities run from 2 to 7 without a repeat, so each number in
    // a test points to one parameter. The 30 goes to visualLimitPlayer.
    static constexpr int32_t kCountValues[] = {2, 3, 4, 5, 6, 7, 30};

    void SetUp() override {
        ZonesTest::SetUp();
        auto& p = GameInfoManager::Parameters();
        for (size_t i = 0; i < std::size(kSpeeds); ++i) {
            // The parameters are reached by reference and shared with other tests, so each old
            // value is kept before it is overwritten, for TearDown to put back.
            savedSpeeds[i] = p.*kSpeeds[i];
            p.*kSpeeds[i] = kSpeedValues[i];
        }
        for (size_t i = 0; i < std::size(kCounts); ++i) {
            savedCounts[i] = p.*kCounts[i];
            p.*kCounts[i] = kCountValues[i];
        }
        // The order matters: MakeAssistant wires upgrades[0] and [1] as the speed levels and [2]
        // and [3] as the capacity levels. Each id also gets a record in the save, not yet
        // purchased.
        const char* ids[] = {"speed-1", "speed-2", "capacity-1", "capacity-2"};
        for (int i = 0; i < 4; ++i) {
            upgrades[i].id = ids[i];
            playerDirector->shopUpgradesData.shopUpgrades.push_back({ids[i], false});
        }
        // Centred at y = -0.5 and one unit high, the floor has its top at y = 0, where the zones
        // stand. It spans x from -10 to 30 and z from -15 to 15.
        Block("Floor", {10.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 30.0f}, true);
    }

    void TearDown() override {
        auto& p = GameInfoManager::Parameters();
        for (size_t i = 0; i < std::size(kSpeeds); ++i) p.*kSpeeds[i] = savedSpeeds[i];
        for (size_t i = 0; i < std::size(kCounts); ++i) p.*kCounts[i] = savedCounts[i];
        // The mesh is held behind static calls rather than by this fixture, so it is cleared here
        // to keep it from reaching the next test.
        engine::Navigation::Clear();
        ZonesTest::TearDown();
    }

    // Makes a box whose marker decides its part in the mesh: NavMeshFloor for ground to walk on,
    // NavMeshObstacle for something to walk round.
    engine::GameObject& Block(const std::string& name, Vector3 center, Vector3 size, bool floor) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetPosition(center);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        if (floor)
            object.AddComponent<engine::NavMeshFloor>();
        else
            object.AddComponent<engine::NavMeshObstacle>();
        return object;
    }

    // Gives the zone a child object as the spot assistants walk to. Routes are made from these
    // points, as the waypoint test checks against assistantPoints[0].
    template <class Z>
    static void AddAssistantPoint(Z& zone) {
        auto& point = engine::GameObject::Create(zone.gameObject().name() + " point", &zone.transform());
        zone.assistantPoints.emplace_back(&point.transform());
    }

    Storage& MakeTake(int32_t count) {
        auto& storage = MakeZone<Storage>("Take", kTakeAt, [](Storage& s) { s.maxCapacity = 100; });
        storage.Setup(true);
        storage.Setup(StorageData{C::IceCream, count});
        AddAssistantPoint(storage);
        return storage;
    }

    Sink& MakePlace() {
        auto& sink = MakeZone<Sink>("Place", kPlaceAt, [](Sink& s) {
            s.maxCapacity = 100;
            s.consumedCoinType = C::IceCream;
        });
        sink.Setup(StorageData{C::IceCream, 0});
        sink.Setup(true);
        AddAssistantPoint(sink);
        return sink;
    }

    // Returns an assistant that is wired but still inactive. Tests may change more fields, such as
    // useSlowValues or otherTake, before they call Setup(). Null zones are allowed for tests that
    // only look at speed, capacity or walk time.
    Assistant& MakeAssistant(Vector3 at, Interactable* take, Interactable* place) {
        auto& object = engine::GameObject::Create("Assistant");
        // Switched off before any component is added, so the assistant does not run with its
        // stack, agent and upgrades still unset.
        object.SetActive(false);
        object.transform().SetPosition(at);
        auto& assistant = object.AddComponent<Assistant>();
        // One base slot, as the shipped assistants carry: the stack grows upwards.
        assistant.physicalCurrencyManager = &AddStack(object, 1);
        auto& agent = object.AddComponent<engine::NavMeshAgent>();
        agent.stoppingDistance = 0.3f;
        assistant.navMeshAgent = &agent;
        assistant.take = take;
        assistant.place = place;
        assistant.speedUpgrade1 = &upgrades[0];
        assistant.speedUpgrade2 = &upgrades[1];
        assistant.capacityUpgrade1 = &upgrades[2];
        assistant.capacityUpgrade2 = &upgrades[3];
        return assistant;
    }

    // Changes only the save's record. The assistant is not told, so it has to read the purchase
    // from the records itself. An id without a record changes nothing.
    void Buy(const std::string& id) {
        for (auto& record : playerDirector->shopUpgradesData.shopUpgrades)
            if (record.id == id) record.purchased = true;
    }

    // Runs frames until `done` or `seconds` have passed; the frames it took.
    template <class Done>
    int RunUntil(Done done, float seconds) {
        // The time is cut down to whole frames. The condition is tested before each frame, so one
        // that already holds returns 0 without running any, and running out of time returns the
        // limit. Tests therefore check the resulting state afterwards, not the return value.
        const int limit = static_cast<int>(seconds / kStep);
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Steps(1);
        }
        return limit;
    }

    float savedSpeeds[std::size(kSpeeds)] = {};
    int32_t savedCounts[std::size(kCounts)] = {};
    ShopUpgrade upgrades[4];
};

TEST_F(Assistants, SpeedAndCapacityFollowTheirOwnUpgradesLevelTwoFirst) {
    struct Case {
        std::vector<std::string> bought;
        bool slow;
        float speed;
        int32_t capacity;
    };
    // Level two wins whether or not level one was bought: speed-2 alone gives 5, and so do speed-1
    // and speed-2 together. Speed and capacity stay independent, as capacity-1 alone leaves the
    // speed at 3 and raises the capacity to 3. The slow rows use the other set of parameters with
    // the same upgrades.
    const Case cases[] = {
        {{}, false, 3.0f, 2},
        {{"speed-1"}, false, 4.0f, 2},
        {{"capacity-1"}, false, 3.0f, 3},
        {{"speed-2"}, false, 5.0f, 2},
        {{"speed-1", "speed-2", "capacity-2"}, false, 5.0f, 4},
        {{"capacity-1", "capacity-2"}, false, 3.0f, 4},
        {{}, true, 1.0f, 5},
        {{"speed-1", "capacity-1"}, true, 1.5f, 6},
        {{"speed-2", "capacity-2"}, true, 2.0f, 7},
    };
    ASSERT_TRUE(BuildLevelNavigation());
    for (const Case& c : cases) {
        // The records outlive each case, so purchases from the previous one are undone first.
        for (auto& record : playerDirector->shopUpgradesData.shopUpgrades) record.purchased = false;
        for (const auto& id : c.bought) Buy(id);
        Assistant& assistant = MakeAssistant({0.0f, 0.0f, -5.0f}, nullptr, nullptr);
        assistant.useSlowValues = c.slow;
        assistant.Setup();
        Steps(1);
        EXPECT_FLOAT_EQ(assistant.navMeshAgent->speed(), c.speed) << testing::PrintToString(c.bought) << c.slow;
        EXPECT_EQ(assistant._capacity, c.capacity) << testing::PrintToString(c.bought) << c.slow;
        engine::Destroy(assistant.gameObject());
        Steps(1);
    }
}

TEST_F(Assistants, CarriesItsCapacityFromTakeToPlaceWalkingRoundAnObstacle) {
    // A wall across the straight line, open at both ends.
    Block("Wall", {10.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 16.0f}, false);
    ASSERT_TRUE(BuildLevelNavigation());
    Storage& take = MakeTake(30);
    Sink& place = MakePlace();
    Buy("capacity-1");
    Assistant& assistant = MakeAssistant({0.0f, 0.0f, -3.0f}, &take, &place);
    assistant.Setup();

    // The first walk waits a second.
    Steps(static_cast<int>(0.9f / kStep));
    // Still inside the opening wait, so the agent has been given nowhere to go and has no distance
    // left.
    EXPECT_EQ(assistant.navMeshAgent->remainingDistance(), 0.0f);

    float widest = 0.0f;
    bool crossedThroughWall = false;
    std::set<int32_t> carried;
    RunUntil(
        [&] {
            const Vector3 at = assistant.transform().position();
            widest = std::max(widest, std::fabs(at.z));
            // The wall covers z from -8 to 8. Being within 0.3 of x = 10 inside that range means
            // walking through it. At speed 3 the 0.6 wide band takes 0.2 seconds to cross, so the
            // check sees a crossing as long as a frame is shorter than that.
            if (std::fabs(at.x - 10.0f) < 0.3f && std::fabs(at.z) < 8.0f) crossedThroughWall = true;
            carried.insert(assistant.physicalCurrencyManager->Count());
            // Nine is three full loads of 3. Stopping as soon as they are placed is what makes the
            // exact count left in the storage, 30 - 9 = 21, hold; running on would let the
            // assistant fetch more.
            return place.physicalCurrencyManager->Count() >= 9;
        },
        60.0f);
    EXPECT_EQ(place.physicalCurrencyManager->Count(), 9);
    EXPECT_EQ(take.physicalCurrencyManager->Count(), 21);
    EXPECT_EQ(assistant.delivered, 9);
    // Never more than the capacity of capacity upgrade 1.
    EXPECT_EQ(*carried.rbegin(), 3);
    EXPECT_GT(widest, 8.0f);
    EXPECT_FALSE(crossedThroughWall);
}

TEST_F(Assistants, WalksIntoAnAreaOnceItsBarrierIsGoneAndTheMeshRebuilt) {
    // At 40 units long the barrier reaches past both edges of the 30 unit wide floor, leaving no
    // way round, unlike the wall of the previous test.
    auto& barrier = Block("Barrier", {10.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 40.0f}, false);
    ASSERT_TRUE(BuildLevelNavigation());
    Storage& take = MakeTake(30);
    Sink& place = MakePlace();
    Assistant& assistant = MakeAssistant({0.0f, 0.0f, -3.0f}, &take, &place);
    assistant.Setup();
    // The condition never holds, so the full 12 seconds run. At speed 3 that is time enough to
    // pass x = 10 if the way were open.
    RunUntil([] { return false; }, 12.0f);
    EXPECT_LT(assistant.transform().position().x, 10.0f);

    barrier.SetActive(false);
    // The assistant is not set up again: the one that was held back must go on by itself once the
    // new mesh joins the two halves.
    ASSERT_TRUE(BuildLevelNavigation());
    float farthest = 0.0f;
    RunUntil(
        [&] {
            // Keeps the largest x reached, so turning back for another load does not undo it. The
            // sink is at x = 20, and 19 counts as having arrived.
            farthest = std::max(farthest, assistant.transform().position().x);
            return farthest > 19.0f;
        },
        30.0f);
    EXPECT_GT(farthest, 19.0f);
}

TEST_F(Assistants, AnAssistantRemovedMidCycleEndsItsWalkQuietly) {
    ASSERT_TRUE(BuildLevelNavigation());
    Storage& take = MakeTake(30);
    Sink& place = MakePlace();
    // Half a second falls within the wait before the first walk; the later times fall after the
    // cycle has begun.
    for (float removedAfter : {0.5f, 3.0f, 8.0f}) {
        Assistant& assistant = MakeAssistant({0.0f, 0.0f, -3.0f}, &take, &place);
        assistant.Setup();
        Steps(static_cast<int>(removedAfter / kStep));
        engine::Destroy(assistant.gameObject());
        // These frames give anything left over from the removed assistant the chance to run, which
        // must not touch the destroyed object.
        Steps(100);
    }
    EXPECT_GT(take.physicalCurrencyManager->Count(), 0);
}

TEST_F(Assistants, OnTheSecondRouteOnlyWhenBothOfItsZonesAreSet) {
    Storage& take = MakeTake(30);
    Sink& place = MakePlace();
    Assistant& assistant = MakeAssistant({0.0f, 0.0f, -3.0f}, &take, &place);
    // Only half of the second route is set, so the assistant must keep to the two waypoints of the
    // first and never turn _secondPath on.
    assistant.otherTake = &take;
    assistant.Setup();
    ASSERT_EQ(assistant._waypoints.size(), 2u);
    EXPECT_EQ(assistant._waypoints[0], assistant.take->assistantPoints[0]);
    EXPECT_EQ(assistant._waypoints[1], assistant.place->assistantPoints[0]);
    RunUntil([&] { return place.physicalCurrencyManager->Count() >= 4; }, 60.0f);
    EXPECT_FALSE(assistant._secondPath);
}

TEST_F(Assistants, AnAssistantFindsTheRecordsTheSaveGainsLater) {
    auto& records = playerDirector->shopUpgradesData.shopUpgrades;
    std::erase_if(records, [](const auto& r) { return r.id == "capacity-2"; });
    Assistant& assistant = MakeAssistant({0.0f, 0.0f, -3.0f}, nullptr, nullptr);
    assistant.Setup();
    Steps(1);
    // With one capacity record missing, the capacity stays at 0 instead of falling back to the
    // base 2, while the speed, whose records are all there, is already 3.
    EXPECT_EQ(assistant._capacity, 0);
    EXPECT_FLOAT_EQ(assistant.navMeshAgent->speed(), 3.0f);

    // The save's list topped up, and grown past its old storage.
    for (int i = 0; i < 40; ++i) records.push_back({"other-" + std::to_string(i), false});
    records.push_back({"capacity-2", true});
    Steps(1);
    EXPECT_EQ(assistant._capacity, 4);
}

TEST_F(Assistants, TheSavesShopListGainsTheCatalogueEntriesItLacks) {
    auto catalogue = UpgradeList::Instance();
    ASSERT_TRUE(catalogue);
    ASSERT_GE(catalogue->upgrades.size(), 2u);
    const std::string first = catalogue->upgrades[0]->id;
    ShopUpgradesData data;
    data.shopUpgrades = {{"retired-upgrade", true}, {first, true}};
    EXPECT_TRUE(data.AddMissingFromCatalogue());
    // One more than the catalogue: the retired entry is kept although the catalogue lacks it, and
    // the first upgrade is already present, so it is not added twice.
    ASSERT_EQ(data.shopUpgrades.size(), catalogue->upgrades.size() + 1);
    EXPECT_EQ(data.shopUpgrades[0].id, "retired-upgrade");
    EXPECT_TRUE(data.HasPurchased(first));
    for (const auto& upgrade : catalogue->upgrades) EXPECT_NE(data.GetUpgradeInfo(upgrade->id), nullptr) << upgrade->id;
    EXPECT_FALSE(data.HasPurchased(catalogue->upgrades[1]->id));
    // A second call finds nothing missing and returns false, so topping up the list can be
    // repeated.
    EXPECT_FALSE(data.AddMissingFromCatalogue());
}

TEST_F(Assistants, TheTimeOfAWalkIsDistanceOverSpeedAtAnyFrameRate) {
    Assistant& assistant = MakeAssistant({0.0f, 0.0f, 0.0f}, nullptr, nullptr);
    assistant.gameObject().SetActive(true);
    for (float frame : {0.02f, 0.1f}) {
        engine.Tick(frame);
        // From the origin, (6, 0, 8) is 10 units away, and 10 / 5 gives 2 seconds whatever the
        // length of the last frame.
        EXPECT_FLOAT_EQ(assistant.CalculateTimeDuration({6.0f, 0.0f, 8.0f}, 5.0f), 2.0f) << frame;
        // A speed of zero must give 0 rather than a division by zero.
        EXPECT_FLOAT_EQ(assistant.CalculateTimeDuration({6.0f, 0.0f, 8.0f}, 0.0f), 0.0f) << frame;
    }
}

// The shipped floor: its mesh, its hires and their routes.
class ShippedFloor : public testing_support::ShippedSceneTest {};

TEST_F(ShippedFloor, TheLevelBuildsItsMeshAndAHiredAssistantWalksItsRoute) {
    LevelManager& level = LoadGameScene(engine.scenes());
    // The division drops a part frame, so two more frames make sure the opening sequence is over.
    Steps(static_cast<int>(StartGameDirector::Duration() / kStep) + 2);
    auto& navigation = engine::Engine::Current().System<engine::NavigationSystem>();
    ASSERT_TRUE(engine::Navigation::hasNavMesh());
    const uint64_t built = navigation.meshVersion();

    level.UnlockAll();
    // Unlocking areas has to rebuild the mesh, which shows as a higher version; otherwise the
    // hired assistant would walk on the old one.
    EXPECT_GT(navigation.meshVersion(), built);

    Assistant* assistant = level.GetAssistant("64d50162-bae7-49ca-a81b-dc14524a6386");
    ASSERT_NE(assistant, nullptr);
    EXPECT_FALSE(assistant->gameObject().activeSelf());
    level.SetupAssistant("64d50162-bae7-49ca-a81b-dc14524a6386");
    ASSERT_TRUE(assistant->gameObject().activeSelf());
    ASSERT_TRUE(assistant->_takeAssistantPoint);
    const Vector3 goal = assistant->_takeAssistantPoint->position();
    float nearest = 1e9f;
    for (int i = 0; i < static_cast<int>(15.0f / kStep) && nearest > 0.5f; ++i) {
        Steps(1);
        const Vector3 at = assistant->transform().position();
        // Measured on the ground plane only, so a difference in height between the point and the
        // assistant does not count.
        nearest = std::min(nearest, std::hypot(at.x - goal.x, at.z - goal.z));
    }
    EXPECT_LE(nearest, 0.5f);
    EXPECT_THAT(DescribeLevel(level, nullptr),
                testing::HasSubstr("assistant-0: first route icecream-output -> money-input, carrying"));
}


// A hired assistant of the shipped scene wears one head, shows "running"
// while it walks and its state machine follows, raises its arms once it
// carries, and the freeze swaps its shirt and shows its effect until it ends.
TEST_F(ShippedFloor, AHiredAssistantRunsWhileItWalksWithOneHeadAndItsEffects) {
    LevelManager& level = LoadGameScene(engine.scenes());
    Steps(static_cast<int>(StartGameDirector::Duration() / kStep) + 2);
    level.UnlockAll();
    const std::string hire = "64d50162-bae7-49ca-a81b-dc14524a6386";
    Assistant* assistant = level.GetAssistant(hire);
    ASSERT_NE(assistant, nullptr);
    level.SetupAssistant(hire);
    ASSERT_TRUE(assistant->animator && assistant->characterAnimator && assistant->miniZefMesh);
    ASSERT_TRUE(assistant->speedBurstVFX && assistant->deBuffVFX);
    ASSERT_GE(assistant->headOptions.size(), 2u);
    const auto shownHeads = [&] {
        return std::count_if(assistant->headOptions.begin(), assistant->headOptions.end(),
                             [](const auto& head) { return head && head->activeSelf(); });
    };
    EXPECT_EQ(shownHeads(), 1);

    const engine::Animator& animator = *assistant->animator;
    // The flag follows the agent a frame late: it is set before the agent moves.
    bool ranWhileWalking = false, stoodStillRunning = false, raisedArms = false, walked = false;
    // There is no early exit, because stoodStillRunning has to stay false for the whole 20
    // seconds.
    for (int i = 0; i < static_cast<int>(20.0f / kStep); ++i) {
        Steps(1);
        const bool walking = engine::Magnitude(assistant->navMeshAgent->velocity()) > 0.0f;
        const bool running = animator.GetBool("running");
        // Walking is required in this frame and the one before, which allows for the flag being a
        // frame late. The check below likewise needs two still frames before a set flag counts as
        // wrong.
        if (walking && walked && running && animator.GetCurrentAnimatorStateInfo(0).IsName("Run")) ranWhileWalking = true;
        if (!walking && !walked && running && !assistant->moving) stoodStillRunning = true;
        walked = walking;
        if (assistant->physicalCurrencyManager->Count() > 0 &&
            animator.GetLayerWeight(assistant->characterAnimator->_armsLayer) > 0.99f)
            raisedArms = true;
    }
    EXPECT_TRUE(ranWhileWalking);
    EXPECT_FALSE(stoodStillRunning);
    EXPECT_TRUE(raisedArms);

    const auto& p = GameInfoManager::Parameters();
    // No frame is run between the cast and the checks, so the assistant must react within the call
    // itself, both when the buff starts and when it ends.
    EventsManager::CastApplyBuff(Structs::BuffType::FrozenBurst, true);
    EXPECT_EQ(assistant->miniZefMesh->sharedMaterial(), p.charactersFrozenMaterial);
    EXPECT_TRUE(assistant->deBuffVFX->isPlaying());
    EventsManager::CastApplyBuff(Structs::BuffType::FrozenBurst, false);
    EXPECT_EQ(assistant->miniZefMesh->sharedMaterial(), p.charactersDefaultMaterial);
    EXPECT_FALSE(assistant->deBuffVFX->isPlaying());
    EXPECT_EQ(shownHeads(), 1);
}

}  // namespace
}  // namespace game
