// The chef on the shipped floor, on the fake clock with a seeded generator:
// his entrance through the kitchen doors, his walks to the pot and back a
// second after they are asked for, his offer shown only at the pot, the
// time of his exit's walk to the doors, his timer summoning him and his
// dish speeding a station; and the chef who has no open path.

#include <gtest/gtest.h>

#include <functional>

#include "core/bound.h"
#include "engine/core/game_object.h"
#include "engine/random.h"
#include "floor/cameras/main_camera.h"
#include "floor/characters/chef.h"
#include "floor/economy/tuning_holder.h"
#include "floor/level/level_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/resource_station.h"
#include "floor/zones/activate_chef_menu.h"
#include "flow/chef_arrival.h"
#include "flow/game_director.h"
#include "flow/game_scene.h"
#include "flow/player_director.h"
#include "flow/records/stamp_time.h"
#include "flow/start_game_director.h"
#include "walkers_fixture.h"

namespace game {
namespace {

using engine::Vector3;

using walkers_testing::Flat;

// Every test starts from the loaded scene with the opening sequence already over. A failed
// assertion in SetUp keeps the test body from running, so the bodies use the level and chef
// pointers without checking them.
class ChefOnTheFloor : public walkers_testing::WalkersTest {
protected:
    void SetUp() override {
        WalkersTest::SetUp();
        // Seeded before the scene loads, so that random choices made during loading repeat from
        // run to run as well.
        engine::Random::InitState(11);
        level = &LoadGameScene(engine.scenes());
        Run(StartGameDirector::Duration() + 0.1f);
        chef = GameDirector::instance->chef.TryGet();
        ASSERT_NE(chef, nullptr);
        ASSERT_NE(level->activateChefMenu.TryGet(), nullptr);
    }

    bool OfferShown() const { return level->activateChefMenu->transform().parent()->gameObject().activeSelf(); }
    Vector3 At() const { return chef->transform().position(); }
    float LeftDoorYaw() const { return chef->kitchenDoors->leftDoor->localEulerAngles().y; }

    // Summoned with the kitchen open, and walked to his pot.
    void ToThePot() {
        // The unlocking has to come first: with the kitchen closed the chef has no open path and a
        // summons leaves him inside.
        level->UnlockAll();
        FindBound<IChefArrival>()->SetupChef();
        Until([this] { return OfferShown(); }, 30.0f);
    }

    LevelManager* level = nullptr;
    Chef* chef = nullptr;
};

TEST_F(ChefOnTheFloor, ComesOutWhileTheCameraShowsTheKitchenAndSetsOffASecondAfterTheDoorsClose) {
    level->UnlockAll();
    // Read before the summons, while the doors are at rest, to give the later open and closed
    // checks something to compare with.
    const float restYaw = LeftDoorYaw();
    IChefArrival* arrival = FindBound<IChefArrival>();
    ASSERT_NE(arrival, nullptr);
    EXPECT_FALSE(arrival->ChefActive());
    arrival->SetupChef();
    EXPECT_TRUE(arrival->ChefActive());
    // No time has passed since SetupChef, so his place and the camera must be set within the call
    // itself.
    EXPECT_LT(Flat(At(), chef->kitchenPoint->position()), 0.01f);
    EXPECT_EQ(MainCamera::Instance()->currentCamera, chef->startCamera) << "a cut, not a blend";

    Until([this] { return !chef->scripted(); }, 10.0f);
    EXPECT_LT(Flat(At(), chef->startPoint->position()), 0.01f);
    EXPECT_NE(LeftDoorYaw(), restYaw) << "the doors stood open for him";
    EXPECT_FALSE(chef->navMeshAgent->hasPath());
    // This run and the next one bracket the one-second wait: at 0.9 s he must still stand at the
    // start point, and at 1.2 s he must have left it.
    Run(0.9f);
    EXPECT_LT(Flat(At(), chef->startPoint->position()), 0.01f) << "he waits a second";
    EXPECT_NEAR(LeftDoorYaw(), restYaw, 0.5f) << "the doors closed behind him";
    EXPECT_TRUE(MainCamera::Instance()->IsGameCamera());
    Run(0.3f);
    EXPECT_GT(Flat(At(), chef->startPoint->position()), 0.02f);
    EXPECT_FALSE(OfferShown()) << "the offer waits for the pot";

    Until([this] { return OfferShown(); }, 30.0f);
    // More than one route may lead to the pot, so the last point of whichever he took is accepted.
    bool atAnEnd = false;
    for (const auto& group : chef->waypointsToPot)
        atAnEnd = atAnEnd || Flat(At(), group->points.back()->position()) < 0.5f;
    EXPECT_TRUE(atAnEnd);
}

TEST_F(ChefOnTheFloor, WalksBackASecondAfterTheAnswerAndGoesInWithoutShowingTheOfferAgain) {
    ToThePot();
    level->activateChefMenu->Hide();
    const Vector3 pot = At();
    chef->GoToKitchen();
    Run(0.9f);
    EXPECT_LT(Flat(At(), pot), 0.01f);
    Run(0.3f);
    EXPECT_GT(Flat(At(), pot), 0.02f);

    // Gathered inside the waiting conditions, so an offer that appears briefly during the walk is
    // caught even if it is gone by the end.
    bool shown = false;
    Until([&] {
        shown = shown || OfferShown();
        return chef->scripted();
    }, 30.0f);
    // The walk to the doors takes its distance over his speed.
    const float expected = Flat(At(), chef->startPoint->position()) / chef->navMeshAgent->speed();
    // A walk too short to measure would let the timing check below pass without proving anything.
    ASSERT_GT(expected, 0.1f);
    // Until returns the time it waited. At a speed of 2, for example, a distance of 3 should take
    // 1.5 s, give or take two steps.
    const float taken = Until([this] { return Flat(At(), chef->startPoint->position()) < 0.001f; }, 10.0f);
    EXPECT_NEAR(taken, expected, 2 * kStep);

    Until([&] {
        shown = shown || OfferShown();
        return !chef->gameObject().activeSelf();
    }, 15.0f);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(FindBound<IChefArrival>()->ChefActive());
    EXPECT_LT(Flat(At(), chef->kitchenPoint->position()), 0.01f);
}

TEST_F(ChefOnTheFloor, SentBackBeforeHeReachesThePotHeGoesInOnceWithoutTheOffer) {
    level->UnlockAll();
    FindBound<IChefArrival>()->SetupChef();
    Until([this] { return !chef->scripted(); }, 10.0f);
    // One second of waiting and about half a second of walking, so he is called back while still
    // on his way to the pot.
    Run(1.5f);
    chef->GoToKitchen();
    bool shown = false;
    bool wasScripted = false;
    int exits = 0;
    Until([&] {
        shown = shown || OfferShown();
        // Counts only the change from unscripted to scripted, so a long exit counts once and a
        // second one would make it 2.
        if (chef->scripted() && !wasScripted) ++exits;
        wasScripted = chef->scripted();
        return !chef->gameObject().activeSelf();
    }, 40.0f);
    EXPECT_FALSE(shown);
    EXPECT_EQ(exits, 1);
}

TEST_F(ChefOnTheFloor, WithNoOpenPathHeStaysInTheKitchenWithHisOfferHidden) {
    // The kitchen is closed, and his paths with it.
    level->activateChefMenu->Show();
    const auto camera = MainCamera::Instance()->currentCamera;
    FindBound<IChefArrival>()->SetupChef();
    EXPECT_FALSE(chef->gameObject().activeSelf()) << "he does not come out";
    EXPECT_EQ(MainCamera::Instance()->currentCamera, camera);
    // Show was called just before the summons, yet the offer must be down as soon as SetupChef
    // returns.
    EXPECT_FALSE(OfferShown());
    Run(5.0f);
    EXPECT_FALSE(chef->gameObject().activeSelf());
    EXPECT_FALSE(OfferShown());
}

TEST_F(ChefOnTheFloor, HisTimerSummonsHimAndHisDishSpeedsItsStation) {
    level->UnlockAll();
    ChefData& record = PlayerDirector::instance->chefData;
    // Moved back by twice the waiting time, so the timer is well overdue at once. The parameter is
    // widened first so that the product is computed in 64 bits.
    record.lastTime = stamps::Text(stamps::Moved(stamps::Now(), -2 * int64_t{TuningHolder::Parameters().chefEatTime}));
    Run(1.0f);
    EXPECT_TRUE(chef->gameObject().activeSelf());

    ResourceStation& station = *level->resourceAreas[0]->resourceStations[0];
    // Has to be read before cooking starts, since the dish changes what the station reports.
    const float before = station.productionTime();
    record.currentStation = station.producedCoinType;
    record.InitCooking();
    EXPECT_FLOAT_EQ(station.productionTime(), before * TuningHolder::Parameters().chefBuffFactor);
}

TEST_F(ChefOnTheFloor, AChefRemovedMidWalkEndsItsWalkQuietly) {
    level->UnlockAll();
    FindBound<IChefArrival>()->SetupChef();
    Until([this] { return !chef->scripted(); }, 10.0f);
    // Removes him after the wait, in the middle of his walk. The five seconds afterwards give
    // anything still pending time to run without him, and from then on the chef pointer must not
    // be used.
    Run(1.5f);
    engine::Destroy(chef->gameObject());
    Run(5.0f);
    EXPECT_FALSE(FindBound<IChefArrival>()->ChefActive());
}

}  // namespace
}  // namespace game
