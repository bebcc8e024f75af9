// Station slots, their production time and their production loops, on the
// fake clock with one physics step per frame.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/di/project_context.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/level_config.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_manager.h"
#include "floor/level/panel_requests.h"
#include "floor/stations/production_time.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/resource_producer.h"
#include "floor/stations/resource_transformer.h"
#include "floor/stations/sink.h"
#include "floor/stations/station_upgrader.h"
#include "floor/stations/storage_station.h"
#include "floor/zones/consumer.h"
#include "floor/zones_fixture.h"
#include "flow/records/consumer_data.h"
#include "flow/records/station_data.h"
#include "flow/records/storage_data.h"

namespace {

using namespace game;
using C = CoinType;
using Prize = RoulettePrizesInfo::PrizeTypes;
using Buff = Structs::BuffType;

// Seconds per item in both areas that SetUp() configures. Expected times below are written as
// multiples of it.
constexpr float kBaseTime = 2.0f;

// The chef's and the visit's buffs, as the test sets them.
struct BuffsDouble : IProductionBuffs {
    // Keeps a reference, not a copy, so a test that assigns the fixture's buffs changes what the
    // stations read from then on. The source must outlive this object.
    explicit BuffsDouble(const ProductionBuffs& source) : buffs(source) {}
    ProductionBuffs CurrentBuffs() const override { return buffs; }
    const ProductionBuffs& buffs;
};

// Every rate-us request, by its delay.
struct RateUsDouble : IRateUsRequest {
    explicit RateUsDouble(std::vector<float>& log) : delays(log) {}
    void ShowRateUsWithDelay(float seconds) override { delays.push_back(seconds); }
    std::vector<float>& delays;
};

// Fixture for the stations: a level with ice cream and money areas, neutral factors, and doubles
// for the buffs and the rating request. The Make functions wire a station but do not call its
// Setup(), so a test decides which slots count as bought and when the loops start.
class Stations : public zones_testing::ZonesTest {
protected:
    void SetUp() override {
        ZonesTest::SetUp();
        auto& p = GameInfoManager::Parameters();
        // The parameters are shared between tests, so the values changed below are saved first.
        // TearDown() reads both lists by position, so the two orders must stay the same.
        savedFactors = {p.visitFailFactor, p.visitSpeedBurstFactor, p.zefProductionFactor, p.chefBuffFactor};
        savedMaterials = {p.charactersDefaultMaterial, p.charactersFrozenMaterial, p.charactersBuffMaterial};
        // With each factor at 1 an item takes exactly its area's time, and a test can then raise
        // or lower one factor by itself.
        p.visitFailFactor = 1.0f;
        p.visitSpeedBurstFactor = 1.0f;
        p.zefProductionFactor = 1.0f;
        p.chefBuffFactor = 1.0f;
        // The parameters now refer to members of this fixture. TearDown() must put the old
        // materials back before these are destroyed.
        p.charactersDefaultMaterial = &defaultMaterial;
        p.charactersFrozenMaterial = &frozenMaterial;
        p.charactersBuffMaterial = &buffMaterial;
        auto& context = engine::di::ProjectContext::Get();
        context.Bind<IProductionBuffs>().FromInstance(std::make_shared<BuffsDouble>(buffs));
        context.Bind<IRateUsRequest>().FromInstance(std::make_shared<RateUsDouble>(rateUsDelays));

        // Gems get no configuration here, and two tests rely on that to make reading the
        // production time throw.
        for (C coin : {C::IceCream, C::Money}) {
            ResourceConfiguration area;
            area.producedCoinType = coin;
            area.productionTime = kBaseTime;
            for (int32_t slot = 0; slot < 3; ++slot) {
                ResourcePack price;
                // Slots 0, 1 and 2 cost 10, 20 and 30 ice cream.
                price.Add(C::IceCream, 10 * (slot + 1));
                area.nextStationsCost.push_back(price);
            }
            config.resourceConfigs.push_back(area);
        }
        level = &engine::GameObject::Create("Level").AddComponent<LevelManager>();
        level->levelConfig = &config;
        gameDirector->currentLevel = level;
    }

    void TearDown() override {
        auto& p = GameInfoManager::Parameters();
        p.visitFailFactor = savedFactors[0];
        p.visitSpeedBurstFactor = savedFactors[1];
        p.zefProductionFactor = savedFactors[2];
        p.chefBuffFactor = savedFactors[3];
        p.charactersDefaultMaterial = savedMaterials[0];
        p.charactersFrozenMaterial = savedMaterials[1];
        p.charactersBuffMaterial = savedMaterials[2];
        ZonesTest::TearDown();
    }

    StorageStation& MakeOutput(C coin, int32_t capacity) {
        auto& storage = MakeZone<StorageStation>("Output", kAway + engine::Vector3(0.0f, 0.0f, 20.0f),
                                                 [&](StorageStation& s) { s.maxCapacity = capacity; });
        storage.coinType = coin;
        storage.Setup(true);
        storage.Setup(StorageData{coin, 0});
        // Set once more after both Setup() calls, so the test gets the capacity it asked for
        // whatever they leave in the field.
        storage.maxCapacity = capacity;
        return storage;
    }

    Sink& MakeInput(C coin) {
        auto& sink = MakeZone<Sink>("Input", kAway + engine::Vector3(0.0f, 0.0f, -20.0f),
                                    [&](Sink& s) { s.consumedCoinType = coin; s.maxCapacity = 10; });
        // The sink starts empty with room for ten. Tests fill it with Drop().
        sink.Setup(StorageData{coin, 0});
        sink.Setup(true);
        return sink;
    }

    Consumer& MakeTag() {
        return MakeZone<Consumer>("Tag", kAway + engine::Vector3(0.0f, 0.0f, 40.0f), [](Consumer& t) {
            t.interactionSpeedType = Interactable::InteractionSpeedType::Pay;
        });
    }

    static engine::Transform& Point(const std::string& name, engine::Vector3 at) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetPosition(at);
        return object.transform();
    }

    // An effect that does not play until told to.
    static engine::ParticleSystem& QuietEffect(const char* name, engine::GameObject& owner) {
        auto& effect = engine::GameObject::Create(name, &owner.transform()).AddComponent<engine::ParticleSystem>();
        // Stopped and cleared at once, so a later isPlaying() can only be true because the station
        // started the effect.
        effect.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        return effect;
    }

    // The station's body, figure and effects, all wired.
    template <class S>
    void WireLook(S& station) {
        auto& object = station.gameObject();
        // The type of station depends on S, so the word template is needed before AddComponent for
        // the angle bracket to be read as a template argument list.
        station.miniZefMesh = &engine::GameObject::Create("Figure", &object.transform())
                                   .template AddComponent<engine::SkinnedMeshRenderer>();
        station.stationMesh =
            &engine::GameObject::Create("Body", &object.transform()).template AddComponent<engine::MeshRenderer>();
        auto effect = [&](const char* name) {
            return &QuietEffect(name, object);
        };
        station.frozenVFX = effect("Frozen");
        station.buffVFX = effect("Dish");
        station.speedBurstVFX = effect("Speed");
        station.upgradeVFX = effect("Upgrade");
    }

    ResourceProducer& MakeProducer(C coin, StorageStation& output) {
        auto& object = engine::GameObject::Create("Producer");
        auto& station = object.AddComponent<ResourceProducer>();
        station.producedCoinType = coin;
        station.unlocker = &MakeTag();
        station.resourcesStorage = &output;
        // Items being made hang under this point, so its child count tells the tests whether one
        // is in progress.
        station.currencyCreation = &Point("Creation", {0.0f, 0.0f, 0.0f});
        station.currencyFinish = &Point("Finish", {0.0f, 1.0f, 2.0f});
        station.producingVFX = &QuietEffect("Working", object);
        WireLook(station);
        return station;
    }

    ResourceTransformer& MakeTransformer(C consumed, C produced, Sink& input, StorageStation& output) {
        auto& object = engine::GameObject::Create("Transformer");
        auto& station = object.AddComponent<ResourceTransformer>();
        station.consumedCoinType = consumed;
        station.producedCoinType = produced;
        station.unlocker = &MakeTag();
        station.resourcesInput = &input;
        station.resourcesStorage = &output;
        // Four separate points, because the consumed item and the produced one each travel their
        // own path.
        station.currencyInputStart = &Point("InStart", {1.0f, 0.0f, 0.0f});
        station.currencyInputFinish = &Point("InFinish", {2.0f, 0.0f, 0.0f});
        station.currencyOutputStart = &Point("OutStart", {3.0f, 0.0f, 0.0f});
        station.currencyOutputFinish = &Point("OutFinish", {4.0f, 0.0f, 0.0f});
        station.transformingVFX = &QuietEffect("Working", object);
        WireLook(station);
        return station;
    }

    // Counts the items really lying in the storage, not a figure kept in saved data.
    static int32_t Count(const Storage& storage) { return storage.physicalCurrencyManager->Count(); }
    static int32_t Count(const Sink& sink) { return sink.physicalCurrencyManager->Count(); }

    // Puts an item straight into the sink without any character carrying it, so a test controls
    // the frame it arrives in.
    void Drop(Sink& sink, C coin) { sink.physicalCurrencyManager->Push(NewCurrencyItem(coin, nullptr), false); }

    // A wait ends on the first frame at or past its time; the frame it
    // resumes on may trail that by a step.
    static constexpr float kFrameSlack = 2.5f * kStep;

    // Steps until `done` holds and returns the game time then.
    template <class Done>
    float StepUntil(Done done, int maxSteps = 2000) {
        // The condition is tested before each step, so no time passes if it already holds. The
        // step limit turns a loop that never gets there into a failure instead of a hang.
        for (int i = 0; i < maxSteps && !done(); ++i) Steps(1);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a float.
        EXPECT_TRUE(done()) << "not reached in " << maxSteps << " steps";
        return engine::Time::time();
    }

    // Whole steps in `seconds`.
    static int StepsIn(float seconds) { return static_cast<int>(seconds / kStep + 0.5f); }

    // The three materials are built alike, so the tests tell them apart by address.
    engine::Material defaultMaterial{"Standard"};
    engine::Material frozenMaterial{"Standard"};
    engine::Material buffMaterial{"Standard"};
    std::vector<float> savedFactors;
    std::vector<engine::Ref<engine::Material>> savedMaterials;
    ProductionBuffs buffs;
    std::vector<float> rateUsDelays;
    LevelConfig config;
    LevelManager* level = nullptr;
};

// --- Slots and their chain -----------------------------------------------------

TEST_F(Stations, BuyingASlotPutsTheNextOnSaleAtItsPriceAndTheLastPutsNothing) {
    auto& output = MakeOutput(C::Money, 10);
    std::vector<ResourceProducer*> slots;
    for (int i = 0; i < 3; ++i) slots.push_back(&MakeProducer(C::Money, output));
    // Links slot 0 to 1 and 1 to 2. The last slot has no successor, so buying it puts nothing on
    // sale.
    for (int i = 0; i < 2; ++i) slots[static_cast<size_t>(i)]->nextUnlocks.emplace_back(slots[static_cast<size_t>(i) + 1]);
    // The second argument is the index of the slot on sale and the third is this slot's own index.
    // Here slot 0 is on sale, and slots 1 and 2 lie beyond it and stay hidden.
    slots[0]->Setup(ConsumerData({{C::IceCream, 10}}, false, true), 0, 0);
    slots[1]->Setup(ConsumerData(), 0, 1);
    slots[2]->Setup(ConsumerData(), 0, 2);
    EXPECT_TRUE(slots[0]->unlocker->active);
    EXPECT_FALSE(slots[1]->unlocker->active);
    EXPECT_FALSE(slots[1]->gameObject().activeSelf());

    for (int bought = 0; bought < 3; ++bought) {
        // Called directly, so the test covers what follows a purchase without stepping through the
        // payment.
        slots[static_cast<size_t>(bought)]->Unlock();
        EXPECT_TRUE(slots[static_cast<size_t>(bought)]->active);
        if (bought + 1 < 3) {
            Consumer& next = *slots[static_cast<size_t>(bought) + 1]->unlocker;
            EXPECT_TRUE(next.active) << "after slot " << bought;
            EXPECT_FALSE(next.completed);
            // The price comes from the area's list at the next slot's index: buying slot 0 offers
            // slot 1 at 20, and buying slot 1 offers slot 2 at 30.
            EXPECT_EQ(next.RemainingAmount(C::IceCream), 10 * (bought + 2));
            EXPECT_EQ(slots[static_cast<size_t>(bought) + 1]->index, bought + 1);
        }
    }
    // Only the money area's second slot asks for a rating, a second later.
    EXPECT_EQ(rateUsDelays, std::vector<float>{1.0f});
}

TEST_F(Stations, SetUpShowsTheSlotsBeforeTheSaleIndexBoughtAndRestoresTheOneOnSale) {
    auto& output = MakeOutput(C::IceCream, 10);
    std::vector<ResourceProducer*> slots;
    for (int i = 0; i < 4; ++i) slots.push_back(&MakeProducer(C::IceCream, output));
    const ConsumerData saved({{C::IceCream, 4}}, false, true);
    // Each slot gets the same saved payment, but only slot 2, the one on sale, may use it: 4 ice
    // cream remain instead of its list price of 30.
    for (int i = 0; i < 4; ++i) slots[static_cast<size_t>(i)]->Setup(saved, 2, i);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(slots[static_cast<size_t>(i)]->active);
        EXPECT_FALSE(slots[static_cast<size_t>(i)]->locked());
    }
    // A slot on sale is still locked and inactive; only its unlocker is active.
    EXPECT_TRUE(slots[2]->locked());
    EXPECT_FALSE(slots[2]->active);
    EXPECT_TRUE(slots[2]->unlocker->active);
    EXPECT_EQ(slots[2]->unlocker->RemainingAmount(C::IceCream), 4);
    EXPECT_FALSE(slots[3]->unlocker->active);
    EXPECT_FALSE(slots[3]->gameObject().activeSelf());
    // The start delay and one production time pass, so the two bought slots have handed over one
    // item each.
    Steps(StepsIn(1.5f + kBaseTime) + 2);
    EXPECT_EQ(Count(output), 2);
}

// --- Production time -------------------------------------------------------------

TEST_F(Stations, ProductionTimeFollowsTheUpgradeRowAndTheBuffFactors) {
    ResourceConfiguration area;
    area.productionTime = 10.0f;
    for (float factor : {1.0f, 0.8f, 0.6f}) {
        UpgradeStation row;
        row.productionTime = factor;
        area.upgrades.push_back(row);
    }
    // Each factor below is set away from 1, so a factor applied wrongly or left out changes the
    // result.
    auto& p = GameInfoManager::Parameters();
    p.visitFailFactor = 3.0f;
    p.visitSpeedBurstFactor = 0.5f;
    p.chefBuffFactor = 0.5f;

    struct Case {
        int32_t level;
        C coin;
        ProductionBuffs buffs;
        float zef;
        float expected;
    };
    ProductionBuffs none;
    // The fields are, in order, whether the chef cooks, for which coin, whether a visit is on, and
    // the visit's prize.
    ProductionBuffs chefIceCream{true, C::IceCream, false, Prize::None};
    ProductionBuffs visitFail{false, C::IceCream, true, Prize::Fail};
    ProductionBuffs visitSpeed{false, C::IceCream, true, Prize::SpeedBurst};
    ProductionBuffs visitOther{false, C::IceCream, true, Prize::Resource};
    ProductionBuffs prizeNoVisit{false, C::IceCream, false, Prize::Fail};
    ProductionBuffs all{true, C::Money, true, Prize::SpeedBurst};
    // Levels outside the three rows are clamped: 3 uses the last row and gives 6, -1 uses the
    // first and gives 10. The factors multiply, so level 1 with a speed visit is 10 * 0.8 * 0.5 =
    // 4. A prize without a visit changes nothing. The last case is written as nested products and
    // comes to 1.35.
    const Case cases[] = {
        {0, C::IceCream, none, 1.0f, 10.0f},       {1, C::IceCream, none, 1.0f, 8.0f},
        {2, C::IceCream, none, 1.0f, 6.0f},        {3, C::IceCream, none, 1.0f, 6.0f},
        {-1, C::IceCream, none, 1.0f, 10.0f},      {0, C::IceCream, chefIceCream, 1.0f, 5.0f},
        {0, C::Money, chefIceCream, 1.0f, 10.0f},  {0, C::Money, visitFail, 1.0f, 30.0f},
        {1, C::Gems, visitSpeed, 1.0f, 4.0f},      {0, C::Gems, visitOther, 1.0f, 10.0f},
        {0, C::Gems, prizeNoVisit, 1.0f, 10.0f},   {0, C::Gems, none, 0.9f, 9.0f},
        {2, C::Money, all, 0.9f, 0.5f * (0.9f * (0.5f * 6.0f))},
    };
    for (const Case& c : cases) {
        p.zefProductionFactor = c.zef;
        EXPECT_FLOAT_EQ(ProductionTime(area, c.level, c.coin, c.buffs, p), c.expected)
            << "level " << c.level << " coin " << static_cast<int>(c.coin);
    }
    // With no upgrade rows the level is ignored and the area's plain time stands.
    area.upgrades.clear();
    EXPECT_FLOAT_EQ(UpgradedProductionTime(area, 2), 10.0f);
}

TEST_F(Stations, AStationReadsItsAreasLevelAndTheChefOnlySpeedsItsOwnCoin) {
    // Both areas get the halving row, so money staying at the base time below cannot come from a
    // missing row.
    for (auto& area : config.resourceConfigs)
        for (float factor : {1.0f, 0.5f}) {
            UpgradeStation row;
            row.productionTime = factor;
            row.upgradeCost.Add(C::IceCream, 1);
            area.upgrades.push_back(row);
        }
    auto& iceOutput = MakeOutput(C::IceCream, 10);
    auto& moneyOutput = MakeOutput(C::Money, 10);
    auto& ice = MakeProducer(C::IceCream, iceOutput);
    auto& money = MakeProducer(C::Money, moneyOutput);
    auto& areaObject = engine::GameObject::Create("Area");
    auto& upgrader = areaObject.AddComponent<StationUpgrader>();
    upgrader.typeOfStation = C::IceCream;
    upgrader.upgradeCost = &MakeTag();
    auto& area = areaObject.AddComponent<ResourceArea>();
    area.stationUpgrader = &upgrader;
    area.producedStorage = &iceOutput;
    // Only the ice cream area joins the level, so a money station finds no area to read an upgrade
    // level from.
    level->resourceAreas.emplace_back(&area);

    EXPECT_FLOAT_EQ(ice.productionTime(), kBaseTime);
    // The level is changed without telling the station, so the checks below show that the time is
    // worked out when asked for.
    upgrader.currentLevel = 1;
    EXPECT_FLOAT_EQ(ice.baseProductionTime(), kBaseTime);
    EXPECT_FLOAT_EQ(ice.upgradedProductionTime(), kBaseTime * 0.5f);
    EXPECT_FLOAT_EQ(money.productionTime(), kBaseTime);  // no money area: level 0

    GameInfoManager::Parameters().chefBuffFactor = 0.5f;
    buffs = ProductionBuffs{true, C::IceCream, false, Prize::None};
    // The upgrade and the chef each halve the time: 2 * 0.5 * 0.5 = 0.5 seconds, a quarter of the
    // base.
    EXPECT_FLOAT_EQ(ice.productionTime(), kBaseTime * 0.25f);
    EXPECT_FLOAT_EQ(money.productionTime(), kBaseTime);

    auto& gems = MakeProducer(C::Gems, moneyOutput);
    // A coin without a configuration is an error and must not fall back to a default time.
    EXPECT_THROW(gems.productionTime(), std::logic_error);
}

// --- Production loops ----------------------------------------------------------------

TEST_F(Stations, AProducerMakesItsFirstItemAfterOneAndAHalfSecondsAndHandsItOverAfterItsTime) {
    auto& output = MakeOutput(C::IceCream, 10);
    auto& station = MakeProducer(C::IceCream, output);
    station.Setup(ConsumerData({{C::IceCream, 1}}, false, true), 0, 0);
    station.Unlock();
    engine::Transform& creation = *station.currencyCreation;
    const float bought = engine::Time::time();

    // The first child under the creation point marks the moment the item is made, and the
    // hand-over time is measured from there.
    const float made = StepUntil([&] { return creation.childCount() == 1; });
    // The lower bound allows only for float rounding, as an early item would be wrong. The upper
    // one also allows for waits that end on a later frame.
    EXPECT_GE(made - bought, 1.5f - 1e-4f);
    EXPECT_LE(made - bought, 1.5f + kFrameSlack);
    EXPECT_TRUE(station.producing);
    EXPECT_TRUE(station.producingVFX->isPlaying());
    EXPECT_EQ(Count(output), 0);
    const float handed = StepUntil([&] { return Count(output) == 1; });
    EXPECT_GE(handed - made, kBaseTime - 1e-4f);
    EXPECT_LE(handed - made, kBaseTime + kFrameSlack);

    // A second preparation does not start a second loop.
    station.PrepareSlot();
    // One item is already in, and three more production times bring the count to 4. A second loop
    // would add to that. The extra 0.2 seconds covers the frames lost between items.
    StepUntil([&] { return engine::Time::time() >= handed + 3 * kBaseTime + 0.2f; });
    EXPECT_EQ(Count(output), 4);
}

TEST_F(Stations, AFullOutputHoldsTheFinishedItemUntilAPlaceFrees) {
    auto& output = MakeOutput(C::IceCream, 1);
    output.physicalCurrencyManager->Push(NewCurrencyItem(C::IceCream, nullptr), false);
    auto& station = MakeProducer(C::IceCream, output);
    // The sale index 1 lies past this slot's index 0, so the slot counts as bought and its loop
    // starts without Unlock().
    station.Setup(ConsumerData({{C::IceCream, 4}}, false, true), 1, 0);
    // Full from the start: the loop waits before making anything.
    Steps(StepsIn(1.5f) + 5);
    // The producing flag means that the loop is running, even while it waits for room; the effect
    // plays only while an item is being made.
    EXPECT_TRUE(station.producing);
    EXPECT_EQ(station.currencyCreation->childCount(), 0);
    EXPECT_FALSE(station.producingVFX->isPlaying());

    output.physicalCurrencyManager->Pop();
    // The loop looks for room each frame, so a single step after the pop is enough for it to
    // begin.
    Steps(1);
    EXPECT_EQ(station.currencyCreation->childCount(), 1);
    // Refilled while the item flies: it waits at the finish.
    output.physicalCurrencyManager->Push(NewCurrencyItem(C::IceCream, nullptr), false);
    Steps(StepsIn(kBaseTime) + 10);
    // The flight is over, but the storage must stay at its capacity of one instead of taking the
    // finished item.
    EXPECT_EQ(Count(output), 1);
    // Must stop the test on failure, because GetChild(0) below needs a child to exist.
    ASSERT_EQ(station.currencyCreation->childCount(), 1);
    engine::Transform& waiting = station.currencyCreation->GetChild(0);
    EXPECT_NEAR(glm::distance(waiting.position(), station.currencyFinish->position()), 0.0f, 1e-3f);
    EXPECT_FALSE(station.producingVFX->isPlaying());

    output.physicalCurrencyManager->Pop();
    Steps(1);
    EXPECT_EQ(Count(output), 1);
    // The next cycle began right after the hand-over, but the storage is full again.
    EXPECT_EQ(station.currencyCreation->childCount(), 0);
}

TEST_F(Stations, ATransformerWithAnEmptyInputIdlesUntilAnItemArrives) {
    auto& input = MakeInput(C::IceCream);
    auto& output = MakeOutput(C::Money, 10);
    auto& station = MakeTransformer(C::IceCream, C::Money, input, output);
    // Hidden on purpose, so the check after Unlock() shows that buying the station brings its
    // input into view.
    input.gameObject().SetActive(false);
    station.Setup(ConsumerData({{C::IceCream, 1}}, false, true), 0, 0);
    station.Unlock();
    EXPECT_TRUE(input.gameObject().activeSelf());
    // A transformer starts 2.5 seconds after it is bought, against 1.5 for a producer. One step
    // short of that it must not be running.
    Steps(StepsIn(2.5f) - 1);
    EXPECT_FALSE(station.producing);
    Steps(StepsIn(5.0f));
    // The loop has started but has nothing to consume, so it is producing by its flag while no
    // effect plays and no item comes out.
    EXPECT_TRUE(station.producing);
    EXPECT_FALSE(station.transformingVFX->isPlaying());
    EXPECT_EQ(Count(output), 0);

    Drop(input, C::IceCream);
    Steps(1);
    // The waiting loop takes the item on the next frame and starts the work in that same step.
    EXPECT_EQ(Count(input), 0);
    EXPECT_TRUE(station.transformingVFX->isPlaying());
    Steps(StepsIn(kBaseTime) + 1);
    EXPECT_EQ(Count(output), 1);
    EXPECT_FALSE(station.transformingVFX->isPlaying());
    // Waiting on an empty input is a normal state and must not be logged as an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(Stations, OnlyIceCreamFedTransformersSetSpeedAndGemsMachinesDoNotRescaleTheirInput) {
    config.GetResourceConfig(C::Money)->productionTime = 3.0f;
    ResourceConfiguration gemsArea;
    gemsArea.producedCoinType = C::Gems;
    gemsArea.productionTime = 3.0f;
    config.resourceConfigs.push_back(gemsArea);
    engine::AnimatorController controller;
    // Speed starts at 0, so the 0 expected from the gems machine means that the station did not
    // set it.
    controller.AddBool("Working").AddFloat("Speed");

    struct Case {
        C consumed, produced;
        float speed;
        bool rescaled;
    };
    // Both areas take 3 seconds, so the differences come from the coins and not from the time.
    for (const Case& c : {Case{C::IceCream, C::Money, 2.0f, true}, Case{C::Money, C::Gems, 0.0f, false}}) {
        auto& input = MakeInput(c.consumed);
        auto& output = MakeOutput(c.produced, 10);
        auto& station = MakeTransformer(c.consumed, c.produced, input, output);
        station.animator = &station.gameObject().AddComponent<engine::Animator>();
        station.animator->SetController(controller);
        // Half size, so an item that takes on the scale of the start point can be told from one
        // that keeps its own.
        station.currencyInputStart->SetLocalScale(engine::Vector3(0.5f));
        station.Setup(ConsumerData(), 1, 0);
        Steps(StepsIn(2.5f) + 2);
        EXPECT_FALSE(station.animator->GetBool("Working"));

        auto& item = NewCurrencyItem(c.consumed, nullptr);
        // The reference turns empty when the item is destroyed, which lets the test look at it
        // during the first leg and confirm its end later.
        engine::Ref<PhysicalCurrency> consumed(&item);
        input.physicalCurrencyManager->Push(item, false);
        const engine::Vector3 before = item.transform().localScale();
        Steps(1);
        EXPECT_TRUE(station.animator->GetBool("Working"));
        EXPECT_FLOAT_EQ(station.animator->GetFloat("Speed"), c.speed);
        // Waits out the item's first leg, taken as 0.05 of the 3 second production time, or 0.15
        // seconds, and two steps more.
        Steps(StepsIn(0.05f * 3.0f) + 2);
        ASSERT_TRUE(consumed);
        const engine::Vector3 expected = c.rescaled ? engine::Vector3(0.5f) : before;
        EXPECT_NEAR(consumed->transform().localScale().x, expected.x, 1e-3f);
        // The second leg ends by destroying the consumed item.
        Steps(StepsIn(3.0f));
        EXPECT_FALSE(consumed);
        EXPECT_EQ(Count(output), 1);
    }
}

TEST_F(Stations, AnExceptionInOneLoopStopsOnlyThatStation) {
    auto& output = MakeOutput(C::IceCream, 10);
    auto& good = MakeProducer(C::IceCream, output);
    // No configuration for gems: reading its production time throws.
    auto& broken = MakeProducer(C::Gems, output);
    good.Setup(ConsumerData(), 1, 0);
    broken.Setup(ConsumerData(), 1, 0);
    // By now both loops have passed their start delay, and the gems station has tried to read its
    // time and thrown.
    Steps(StepsIn(1.5f) + 1);
    EXPECT_TRUE(log.Contains("no configuration", engine::LogLevel::Error));
    Steps(StepsIn(2 * kBaseTime) + 10);
    // Two production times after the start the working station has handed over two items, so the
    // other loop's exception did not disturb it.
    EXPECT_EQ(Count(output), 2);
    EXPECT_TRUE(good.producingVFX->isPlaying());
}

TEST_F(Stations, LoopsSharingASinkOrAStorageNeverPopTwiceNorOverfill) {
    auto& input = MakeInput(C::IceCream);
    auto& output = MakeOutput(C::Money, 1);
    auto& first = MakeTransformer(C::IceCream, C::Money, input, output);
    auto& second = MakeTransformer(C::IceCream, C::Money, input, output);
    first.Setup(ConsumerData(), 1, 0);
    second.Setup(ConsumerData(), 1, 0);
    Steps(StepsIn(2.5f) + 2);

    // Both wait on the one sink; a single item feeds exactly one of them.
    Drop(input, C::IceCream);
    Steps(1);
    // The two booleans add up to the number of working stations. Which of them wins the item is
    // left open.
    EXPECT_EQ(first.transformingVFX->isPlaying() + second.transformingVFX->isPlaying(), 1);
    Drop(input, C::IceCream);
    Drop(input, C::IceCream);
    Steps(1);
    // Of the two new items the idle station takes one. The other stays in the sink, as the first
    // station is still busy.
    EXPECT_EQ(Count(input), 1);
    for (int i = 0; i < StepsIn(4 * kBaseTime); ++i) {
        Steps(1);
        // Checked after each step, because a storage that is overfilled for a single frame would
        // not show in the final count.
        ASSERT_LE(Count(output), 1) << "step " << i;
    }
    EXPECT_EQ(Count(output), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // Two producers finishing in the same frame into a storage with one place.
    auto& shared = MakeOutput(C::IceCream, 1);
    auto& a = MakeProducer(C::IceCream, shared);
    auto& b = MakeProducer(C::IceCream, shared);
    // Set up in the same frame with equal times, so both items finish together and compete for the
    // one place.
    a.Setup(ConsumerData(), 1, 0);
    b.Setup(ConsumerData(), 1, 0);
    for (int i = 0; i < StepsIn(1.5f + 3 * kBaseTime); ++i) {
        Steps(1);
        ASSERT_LE(Count(shared), 1) << "step " << i;
    }
    EXPECT_EQ(Count(shared), 1);
}

// --- Buff looks ------------------------------------------------------------------------

TEST_F(Stations, TheEndOfOneBuffRestoresTheLookOfTheBuffsStillInForce) {
    auto& output = MakeOutput(C::IceCream, 10);
    auto& station = MakeProducer(C::IceCream, output);
    station.Setup(ConsumerData(), 1, 0);
    // Gives the plain pointer, so the checks compare which material object is in use.
    auto material = [&] { return station.stationMesh->sharedMaterial().TryGet(); };
    auto figure = [&] { return station.miniZefMesh->sharedMaterial().TryGet(); };

    EventsManager::CastApplyBuff(Buff::Tovibonus, true);
    EXPECT_EQ(material(), &buffMaterial);
    EXPECT_TRUE(station.buffVFX->isPlaying());
    EventsManager::CastApplyBuff(Buff::FrozenBurst, true);
    // The frozen look covers the dish's look on both the body and the figure while both buffs are
    // in force.
    EXPECT_EQ(material(), &frozenMaterial);
    EXPECT_EQ(figure(), &frozenMaterial);
    EventsManager::CastApplyBuff(Buff::SpeedBurst, true);
    EXPECT_TRUE(station.speedBurstVFX->isPlaying());
    // A speed burst adds its own effect but leaves the material as it is.
    EXPECT_EQ(material(), &frozenMaterial);

    // The burst ends while the dish still cooks: the dish's look comes back.
    EventsManager::CastApplyBuff(Buff::FrozenBurst, false);
    EXPECT_EQ(material(), &buffMaterial);
    EXPECT_FALSE(station.frozenVFX->isPlaying());
    EXPECT_TRUE(station.buffVFX->isPlaying());
    EventsManager::CastApplyBuff(Buff::SpeedBurst, false);
    EXPECT_FALSE(station.speedBurstVFX->isPlaying());
    EventsManager::CastApplyBuff(Buff::Tovibonus, false);
    EXPECT_EQ(material(), &defaultMaterial);
    // The default look returns only once the last buff has ended, and by then none may remain
    // recorded.
    EXPECT_TRUE(station.buffsInForce().empty());
}

TEST_F(Stations, WhileTheChefCooksForOneCoinOnlyItsStationsTakeNewBuffs) {
    auto& iceOutput = MakeOutput(C::IceCream, 10);
    auto& moneyOutput = MakeOutput(C::Money, 10);
    auto& ice = MakeProducer(C::IceCream, iceOutput);
    auto& input = MakeInput(C::IceCream);
    auto& money = MakeTransformer(C::IceCream, C::Money, input, moneyOutput);
    // Without a main body mesh the station has to put its material on the alternative one, which
    // this test checks further down.
    money.stationMesh = nullptr;
    money.alternativeStationMesh =
        &engine::GameObject::Create("Alt").AddComponent<engine::SkinnedMeshRenderer>();
    auto& locked = MakeProducer(C::Money, moneyOutput);
    ice.Setup(ConsumerData(), 1, 0);
    money.Setup(ConsumerData(), 1, 0);
    // The sale index 0 lies before this slot's index 1, so the station stays unbought.
    locked.Setup(ConsumerData(), 0, 1);

    // A burst that began before the chef started still ends everywhere.
    EventsManager::CastApplyBuff(Buff::FrozenBurst, true);
    buffs = ProductionBuffs{true, C::Money, false, Prize::None};
    EventsManager::CastApplyBuff(Buff::FrozenBurst, false);
    // The end of a buff passes the chef's filter. Were it held back as well, the ice cream station
    // would stay frozen although the chef cooks for money.
    EXPECT_EQ(ice.stationMesh->sharedMaterial().TryGet(), &defaultMaterial);

    EventsManager::CastApplyBuff(Buff::FrozenBurst, true);
    // This new burst begins while the chef cooks for money, so the money station takes it and the
    // ice cream station keeps its default look.
    EXPECT_EQ(money.alternativeStationMesh->sharedMaterial().TryGet(), &frozenMaterial);
    EXPECT_TRUE(money.frozenVFX->isPlaying());
    EXPECT_EQ(ice.stationMesh->sharedMaterial().TryGet(), &defaultMaterial);
    EXPECT_FALSE(ice.frozenVFX->isPlaying());
    EXPECT_TRUE(locked.buffsInForce().empty());  // not bought

    EventsManager::CastUpgradeStation(C::Money, 1);
    // The upgrade effect needs both the right coin and a bought slot: the ice cream station fails
    // the first condition and the locked money station the second.
    EXPECT_TRUE(money.upgradeVFX->isPlaying());
    EXPECT_FALSE(ice.upgradeVFX->isPlaying());
    EXPECT_FALSE(locked.upgradeVFX->isPlaying());
}

}  // namespace
