// The floor bonus pile: where it goes, which coin and how much it offers,
// which look it shows, its rewarded ad and its payout; then the pile in the
// game scene, placed by play time.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "core/quillhaven_factory.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/resources.h"
#include "engine/async/task.h"
#include "engine/core/game_object.h"
#include "engine/di/project_context.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "floor/bonus/bonus_pile_spawner.h"
#include "floor/bonus/extra_resources.h"
#include "floor/bonus/resource_spawner.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"
#include "floor/items/floor_templates.h"
#include "floor/level/level_director.h"
#include "floor/zones/model.h"
#include "floor/zones/waypoint_group.h"
#include "flow/game_info_manager.h"
#include "flow/time_controller.h"
#include "flow/timers_fixture.h"
#include "services/i_ads_rv_displayer.h"
#include "support/engine_fixture.h"
#include "support/rewarded_ad_double.h"

namespace {

using namespace game;
using C = CoinType;
using Size = Structs::PileSize;

// Earnings the test sets; payouts recorded and completed at once.
class DirectorDouble : public ILevelDirector {
public:
    // Keeps the arguments of one GiveRewards call except the callback, which the double runs
    // instead of storing.
    struct Payout {
        C coin;
        int32_t amount;
        bool takeWhenBlocked;
    };
    // The first number is the ice cream figure: {12, 0, 0} pays 12 ice creams, and {0, 5, 5}
    // leaves the ice cream zone nothing to offer. The default of 10 for each coin gives a non-zero
    // reward whichever zone is drawn.
    ProductionCycles earnings{10, 10, 10};
    std::vector<Payout> payouts;

    bool present() const override { return true; }
    LevelManager* currentLevel() override { return nullptr; }
    PlayerManager* mainPlayer() override { return nullptr; }
    bool introEnded() const override { return true; }
    bool showingHandTutorial() const override { return false; }
    void HideHandTutorial() override {}
    void EmitCurrencyParticles(CoinType, engine::Vector3) override {}
    // Ignores the time span it is asked about, so a test's expected reward is exactly the number
    // it put into earnings.
    ProductionCycles GetEarnings(int32_t) const override { return earnings; }
    // Runs the callback inside the call, after recording the payout. Whatever the pile does on
    // completion has therefore happened by the time OnGetReward returns, and tests can check it
    // without advancing frames.
    void GiveRewards(CoinType coin, int32_t amount, bool takeWhenBlocked, std::function<void()> done) override {
        payouts.push_back({coin, amount, takeWhenBlocked});
        if (done) done();
    }
};

class TimerDouble : public IBonusPileTimer {
public:
    void OnGetExtraResources() override { ++restarts; }
    int restarts = 0;
};

class FactoryDouble : public IQuillhavenFactory {
public:
    // Does not raise the counter: made counts only objects created under a parent, which is the
    // overload the pile test relies on.
    engine::GameObject* InstantiatePrefab(std::string_view path) override { return engine::Instantiate(path); }
    engine::GameObject* InstantiatePrefab(std::string_view path, engine::Transform& parent) override {
        ++made;
        return engine::Instantiate(path, &parent);
    }
    int made = 0;
};

using AdDouble = testing_support::RewardedAdDouble;

// Builds a spawner with three zones of two spots each and replaces the services around it with
// doubles. Tests call ActivateResource themselves in place of the play-time clock, then inspect
// the pile and what the doubles recorded.
class BonusPile : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Static events outlive a test, so they are reset here and again in TearDown; otherwise a
        // listener left by one test could answer another.
        EventsManager::ResetAllForTests();
        RegisterFloorTemplates();
        // A fixed seed makes the random choice of zone and spot repeatable, so the share test
        // gives the same counts on each run.
        engine::Random::InitState(11);
        auto& container = engine::di::ProjectContext::Get();
        // The doubles are bound before the spawner is created, so that it and the pile it makes
        // resolve these and not another binding.
        container.Bind<ILevelDirector>().FromInstance(director);
        container.Bind<IBonusPileTimer>().FromInstance(timer);
        container.Bind<IQuillhavenFactory>().FromInstance(factory);
        container.Bind<IAdsRVDisplayer>().FromInstance(ads);
        GameParameters& p = TuningHolder::Parameters();
        // These parameters are shared by the whole process. Medium is kept first and big second,
        // and TearDown restores them in that order.
        saved = {p.extraResourcesMediumPile, p.extraResourcesBigPile};
        // With these thresholds a reward below 10 is small, 10 to 29 is medium and 30 or more is
        // big.
        p.extraResourcesMediumPile = 10;
        p.extraResourcesBigPile = 30;

        auto& object = engine::GameObject::Create("Spawner");
        // The object stays inactive until its zones and smoke are attached, so anything that runs
        // on activation finds them in place.
        object.SetActive(false);
        spawner = &object.AddComponent<ResourceSpawner>();
        for (int zone = 0; zone < 3; ++zone) {
            auto& zoneObject = engine::GameObject::Create("Zone" + std::to_string(zone), &object.transform());
            auto& group = zoneObject.AddComponent<WaypointGroup>();
            // The active state of this model is what marks a zone as open; OpenZones switches it.
            group.model = &engine::GameObject::Create("Model", &zoneObject.transform()).AddComponent<Model>();
            for (int i = 0; i < 2; ++i) {
                auto& point = engine::GameObject::Create("Spot", &zoneObject.transform());
                // The x coordinate identifies the zone: zone 0 has its spots at x = 0, zone 2 at x
                // = 20. The two spots of a zone differ only in z, 0 and 10.
                point.transform().SetPosition({10.0f * static_cast<float>(zone), 0.0f, 10.0f * static_cast<float>(i)});
                group.points.emplace_back(&point.transform());
            }
            spawner->spawnZones.emplace_back(&group);
        }
        auto& smoke = engine::GameObject::Create("Smoke", &object.transform());
        auto& particles = smoke.AddComponent<engine::ParticleSystem>();
        // Without autoplay and looping, isPlaying turns true only when something starts the smoke,
        // which the claim test depends on.
        particles.main.playOnAwake = false;
        particles.main.loop = false;
        spawner->smokeVFX = &particles;
        object.SetActive(true);
        // Opening just the first zone makes the coin certain: tests that do not call OpenZones
        // themselves get ice cream.
        OpenZones(1);
    }
    void TearDown() override {
        GameParameters& p = TuningHolder::Parameters();
        p.extraResourcesMediumPile = saved.first;
        p.extraResourcesBigPile = saved.second;
        EventsManager::ResetAllForTests();
    }

    // Opens the first zones in order and closes the rest: OpenZones(2) activates models 0 and 1
    // and deactivates model 2. Passing 0 closes them all.
    void OpenZones(int open) {
        for (int i = 0; i < 3; ++i) spawner->spawnZones[static_cast<size_t>(i)]->model->gameObject().SetActive(i < open);
    }
    // Needs an existing pile. extraResources is empty until the first successful placement, so
    // tests that may have no pile check the pointer before calling this.
    ExtraResources& Pile() { return *spawner->extraResources; }
    // The look that shows, or nullptr.
    game::Pile* ShownLook() {
        // Stops at the first active look, so it does not prove that just one is showing; the size
        // test counts them separately.
        for (const auto& look : Pile().piles)
            if (look && look->gameObject().activeSelf()) return look.TryGet();
        return nullptr;
    }
    // A body tagged "Player" stepping onto the pile (and off again).
    void StepOn() {
        // The body is created on first use and moved afterwards, so a test can step on and off
        // without leaving several players in the scene.
        if (!body) {
            auto& object = engine::GameObject::Create("Player");
            object.SetTag("Player");
            // Kinematic, so the body stays where the test puts it instead of falling or being
            // pushed.
            object.AddComponent<engine::Rigidbody>().isKinematic = true;
            object.AddComponent<engine::BoxCollider>().SetSize({0.5f, 2.0f, 0.5f});
            body = &object;
        }
        // Setting the position alone reports no contact; the frames that follow give physics time
        // to notice the overlap and the pile time to show its offer.
        body->transform().SetPosition(Pile().transform().position());
        Frame(3);
    }
    void StepOff() {
        // Far outside the area of the spots, whose x runs from 0 to 20 and z from 0 to 10, so no
        // pile can be touched from here.
        body->transform().SetPosition({-100.0f, 0.0f, -100.0f});
        Frame(3);
    }

    // The fixture keeps its own pointers to the doubles it binds, so tests can change their
    // answers and read their records. GoogleTest builds a new fixture for each test, so the counts
    // start at zero.
    std::shared_ptr<DirectorDouble> director = std::make_shared<DirectorDouble>();
    std::shared_ptr<TimerDouble> timer = std::make_shared<TimerDouble>();
    std::shared_ptr<FactoryDouble> factory = std::make_shared<FactoryDouble>();
    std::shared_ptr<AdDouble> ads = std::make_shared<AdDouble>();
    ResourceSpawner* spawner = nullptr;
    engine::GameObject* body = nullptr;
    std::pair<int32_t, int32_t> saved{};
};

TEST_F(BonusPile, TheCoinFollowsTheOpenZonesAndTheSpotIsOneOfTheirs) {
    struct Case {
        int open;
        // Out of 600 piles, each coin's expected share.
        std::map<C, double> shares;
    };
    // With two zones open money takes the share that gems would have had: about 200 of 600 piles
    // are ice cream and 400 are money.
    for (const Case& c : {Case{1, {{C::IceCream, 1.0}}}, Case{2, {{C::IceCream, 1.0 / 3}, {C::Money, 2.0 / 3}}},
                          Case{3, {{C::IceCream, 1.0 / 3}, {C::Money, 1.0 / 3}, {C::Gems, 1.0 / 3}}}}) {
        OpenZones(c.open);
        std::map<C, int> seen;
        for (int i = 0; i < 600; ++i) {
            spawner->ActivateResource();
            ++seen[Pile().coinType];
            const engine::Transform* spot = Pile().transform().parent();
            ASSERT_NE(spot, nullptr);
            // Closed zones lie at higher x than the open ones, so one upper bound is enough. With
            // two zones open the spots are at x = 0 and 10, and a spot of the third, at 20, fails.
            EXPECT_LT(spot->position().x, 10.0f * static_cast<float>(c.open)) << "a spot of a closed zone";
        }
        // A coin that never turned up has no entry here, but its absence still fails the test,
        // because the 600 piles would then push another coin's share out of tolerance.
        for (const auto& [coin, count] : seen) {
            ASSERT_TRUE(c.shares.count(coin)) << c.open << " zones offered coin " << static_cast<int>(coin);
            // 0.07 of 600 is 42 piles, so a third may come out anywhere from 158 to 242.
            EXPECT_NEAR(count / 600.0, c.shares.at(coin), 0.07) << c.open << " zones, coin " << static_cast<int>(coin);
        }
    }
    // The three cases make 1800 calls in all, yet the factory is asked once.
    EXPECT_EQ(factory->made, 1) << "one pile, moved afterwards";
}

TEST_F(BonusPile, TheRewardIsWhatTheLevelMakesAndPicksTheLookOfItsSize) {
    struct Case {
        int32_t reward;
        Size size;
    };
    // The rewards sit on both sides of each threshold: 30 and 29 around big, 10 and 9 around
    // medium. This pins both limits as inclusive.
    for (const Case& c : {Case{30, Size::Big}, Case{29, Size::Medium}, Case{10, Size::Medium}, Case{9, Size::Small},
                          Case{1, Size::Small}}) {
        director->earnings = {c.reward, 0, 0};
        spawner->ActivateResource();
        ASSERT_TRUE(Pile().gameObject().activeSelf()) << c.reward;
        EXPECT_TRUE(Pile().Active);
        EXPECT_EQ(Pile().rewardAmount, c.reward);
        EXPECT_EQ(Pile().amountText->text(), std::to_string(c.reward));
        EXPECT_FALSE(Pile().OfferShowing());
        game::Pile* look = ShownLook();
        ASSERT_NE(look, nullptr) << c.reward;
        EXPECT_EQ(look->coinType, C::IceCream);
        EXPECT_EQ(look->pileSize, c.size) << c.reward;
        int shown = 0;
        for (const auto& other : Pile().piles) shown += other->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(BonusPile, NoPileWithoutAnOpenZoneOrWithNothingToReward) {
    OpenZones(0);
    spawner->ActivateResource();
    // Here the pile object is not even created, whereas the zero reward below creates one and
    // leaves it inactive.
    EXPECT_FALSE(spawner->extraResources) << "no open zone: no pile";
    OpenZones(1);
    director->earnings = {0, 5, 5};
    spawner->ActivateResource();
    ASSERT_TRUE(spawner->extraResources);
    EXPECT_FALSE(Pile().gameObject().activeSelf()) << "no ice cream is made yet";
}

TEST_F(BonusPile, ThePileStaysWhileThePlayerStandsOnItsOffer) {
    spawner->ActivateResource();
    StepOn();
    ASSERT_TRUE(Pile().OfferShowing());
    const engine::Transform* spot = Pile().transform().parent();
    // The showing offer must hold the pile against repeated requests, not just the first one; a
    // move would also take it away from the player.
    for (int i = 0; i < 10; ++i) spawner->ActivateResource();
    EXPECT_EQ(Pile().transform().parent(), spot);
    EXPECT_TRUE(Pile().OfferShowing());
    StepOff();
    EXPECT_FALSE(Pile().OfferShowing());
}

TEST_F(BonusPile, AClaimPaysOnceAndOnlyAnUnclaimedPileGoesInSmoke) {
    director->earnings = {12, 0, 0};
    spawner->ActivateResource();
    StepOn();
    Pile().OnGetReward();
    // The first call has already made the pile inactive, so this one must neither pay nor restart
    // the timer again.
    Pile().OnGetReward();
    ASSERT_EQ(director->payouts.size(), 1u) << "paid once";
    EXPECT_EQ(director->payouts[0].coin, C::IceCream);
    EXPECT_EQ(director->payouts[0].amount, 12);
    EXPECT_TRUE(director->payouts[0].takeWhenBlocked);
    EXPECT_EQ(timer->restarts, 1);
    EXPECT_FALSE(Pile().Active);
    EXPECT_FALSE(Pile().gameObject().activeSelf());

    // Claimed while standing on it: the next call places a new pile, quietly.
    spawner->ActivateResource();
    EXPECT_TRUE(Pile().Active);
    EXPECT_TRUE(Pile().gameObject().activeSelf());
    EXPECT_FALSE(spawner->smokeVFX->isPlaying());
    // Never claimed: the next one replaces it in a puff of smoke where it stood.
    const engine::Vector3 was = Pile().transform().position();
    spawner->ActivateResource();
    EXPECT_TRUE(spawner->smokeVFX->isPlaying());
    EXPECT_EQ(spawner->smokeVFX->transform().position(), was);
}

TEST_F(BonusPile, TheOfferIsHeldWhileItsAdIsOnScreenAndPaysThePileItOffered) {
    director->earnings = {12, 0, 0};
    spawner->ActivateResource();
    StepOn();
    // Forget starts the click without waiting for it. The ad stays open until the test sets its
    // answer, so the second press arrives while the first is still pending.
    Pile().OnClickVideo().Forget();
    Pile().OnClickVideo().Forget();
    ASSERT_EQ(ads->placements, std::vector<std::string>{"RESOURCES_FLOOR"}) << "a second press shows no second ad";
    EXPECT_TRUE(Pile().AdPending());

    // The player is carried off the pile and the timer asks for a new one
    // while the ad is still showing: the pile and its offer stay.
    StepOff();
    const engine::Transform* spot = Pile().transform().parent();
    // Differs from the 12 already offered, so a replaced or recalculated pile would show up as a
    // reward of 40.
    director->earnings = {40, 40, 40};
    spawner->ActivateResource();
    EXPECT_EQ(Pile().transform().parent(), spot);
    EXPECT_EQ(Pile().rewardAmount, 12);

    // Ends the ad as watched; the frames after it let the waiting click resume and pay.
    ads->answer.SetResult(true);
    Frame(2);
    ASSERT_EQ(director->payouts.size(), 1u);
    EXPECT_EQ(director->payouts[0].amount, 12) << "the reward that was offered";
    EXPECT_FALSE(Pile().AdPending());
    EXPECT_FALSE(Pile().gameObject().activeSelf());
}

TEST_F(BonusPile, ARefusedAdChangesNothingAndAPileGoneMeanwhileIsNoCrash) {
    spawner->ActivateResource();
    StepOn();
    Pile().OnClickVideo().Forget();
    ads->answer.SetResult(false);
    Frame(2);
    EXPECT_TRUE(director->payouts.empty());
    EXPECT_TRUE(Pile().Active);
    EXPECT_TRUE(Pile().gameObject().activeSelf());
    // The pending flag must clear after a refusal too, or the pile would stay held and the second
    // press below could not open an ad.
    EXPECT_FALSE(Pile().AdPending());

    Pile().OnClickVideo().Forget();
    // Destroys the pile while its ad is open, and the frame below completes the destruction before
    // the answer arrives. The resumed click must then notice that its pile is gone and pay
    // nothing.
    engine::Destroy(Pile().gameObject());
    Frame(1);
    ads->answer.SetResult(true);
    Frame(2);
    EXPECT_TRUE(director->payouts.empty());
}

// --- In the game scene ---------------------------------------------------------------

class BonusPileInGame : public timers_testing::TimersScene {};

TEST_F(BonusPileInGame, PlayTimePlacesAPileInAnOpenAreaThatPaysIntoTheStack) {
    // Bound before Load, so that the objects of the level find these doubles when they are
    // created.
    engine::di::ProjectContext::Get().Bind<IQuillhavenFactory>().FromInstance(std::make_shared<FactoryDouble>());
    auto ads = std::make_shared<AdDouble>();
    engine::di::ProjectContext::Get().Bind<IAdsRVDisplayer>().FromInstance(ads);
    LevelManager& level = Load();
    PlayIntro();
    GameParameters& p = GameInfoManager::Parameters();
    p.timeScale = 1.0f;
    p.extraResourcesDuration = 5;
    p.extraResourcesTimeAmount = 20;
    OpenIceCream(level, 1, 2.0f);
    // Completing this consumer and the resource area's price tag below opens the money side; gems
    // stay closed, which limits the coin checked later.
    for (const auto& tag : level.unlockAreas)
        if (tag && tag->area == Structs::Areas::MoneyStation) tag->CompleteConsumer();
    level.resourceAreas[1]->SlotPriceTag(0)->CompleteConsumer();
    auto spawner = ResourceSpawner::Instance();
    ASSERT_TRUE(spawner) << "the level brings its spawner";
    // Starts the wait from zero, so time spent on loading and the intro does not count. 4 seconds
    // stay under the duration of 5, and 1.5 more make 5.5.
    TimeController::Instance()->_extraResourcesShowTime = 0.0f;
    Advance(4.0f);
    EXPECT_FALSE(spawner->extraResources) << "before the duration nothing is placed";
    Advance(1.5f);
    ASSERT_TRUE(spawner->extraResources);
    ExtraResources& pile = *spawner->extraResources;
    EXPECT_TRUE(pile.gameObject().activeInHierarchy());
    const C coin = pile.coinType;
    EXPECT_TRUE(coin == C::IceCream || coin == C::Money) << "the gems area is closed";
    // Uses the same 20 as extraResourcesTimeAmount above, so the real director's figure for that
    // span is the expected reward.
    const ProductionCycles made = Director().GetEarnings(20);
    EXPECT_EQ(pile.rewardAmount, coin == C::IceCream ? made.iceCreams : made.money);
    // The pile hangs under a spot and the spot under its zone, so the zone is two parents up.
    const std::string zone = pile.transform().parent()->parent()->gameObject().name();
    EXPECT_TRUE(zone == "bonus-pile-icecream" || zone == "bonus-pile-money") << zone;

    // Claimed: the items reach the player and the wait for the next pile starts again.
    p.extraResourcesDuration = 1000;
    // A long duration keeps another pile from arriving during the payout, and a high clock makes
    // the restart visible: without one it would stay above 500 and fail the limit of 100 below.
    TimeController::Instance()->_extraResourcesShowTime = 500.0f;
    const int32_t before = Paid(level, coin);
    const int32_t reward = pile.rewardAmount;
    pile.OnClickVideo().Forget();
    ads->answer.SetResult(true);
    // The wait grows with the reward, so the items have time to reach the player: a reward of 12
    // gets 17 seconds.
    Advance(static_cast<float>(reward) + 5.0f);
    EXPECT_EQ(Paid(level, coin) - before, reward);
    EXPECT_LT(TimeController::Instance()->_extraResourcesShowTime, 100.0f);
    EXPECT_FALSE(pile.gameObject().activeSelf());
}

}  // namespace
