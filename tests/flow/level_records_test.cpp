// The per-level records against the shipped first level: what an untouched
// level saves, and what a refreshing save reads back from the live scene,
// including scene lists that disagree in length with the configuration.

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "engine/core/game_object.h"
#include "floor/economy/level_config.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_manager.h"
#include "floor/player/player_manager.h"
#include "floor/player/touch_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/storage.h"
#include "floor/stations/ware_house.h"
#include "floor/zones/consumer.h"
#include "flow/game_director.h"
#include "flow/game_scene.h"
#include "flow/level_records.h"
#include "flow/records/character_data.h"
#include "flow/records/museum_data.h"
#include "flow/records/stations_data.h"
#include "flow/records/unlock_areas_data.h"
#include "flow/records/ware_house_data.h"
#include "support/engine_fixture.h"

namespace game {
// Found by argument-dependent lookup; this file's alone.
static bool operator==(const StorageData& a, const StorageData& b) { return a.coin == b.coin && a.amount == b.amount; }
}  // namespace game

namespace {

using namespace game;
using C = CoinType;

// Each test runs against its own freshly loaded scene and changes live objects in it directly, so
// the two pointers are fetched again every time.
class LevelRecords : public testing_support::EngineTest {
protected:
    // The resets come before the load, so anything the scene registers while loading is kept.
    // TryGet may hand back null, and the tests use the player without checking it.
    void SetUp() override {
        EventsManager::ResetAllForTests();
        TouchManager::ResetForTests();
        RegisterFloorTemplates();
        level = &LoadGameScene(engine.scenes());
        player = GameDirector::instance->playerManagerMe().TryGet();
    }
    // Event and touch state is static and outlives the fixture, so it is cleared again for
    // whichever test runs next.
    void TearDown() override {
        TouchManager::ResetForTests();
        EventsManager::ResetAllForTests();
    }

    // Pushes n separate new items on top of what the stack already holds, so counts from several
    // calls in one test add up.
    void Give(PhysicalCurrencyManager& stack, C coin, int n) {
        for (int i = 0; i < n; ++i) stack.Push(NewCurrencyItem(coin, nullptr), false);
    }

    LevelManager* level = nullptr;
    PlayerManager* player = nullptr;
};

// FirstSetup gets only the configuration, so every expected value comes from there too: station i
// must mirror resource i. Each resource needs at least one upgrade and one next-station cost here.
TEST_F(LevelRecords, AnUntouchedLevelSavesItsConfiguredFirstPrices) {
    const LevelConfig& config = *level->levelConfig;
    StationsData stations;
    stations.FirstSetup(config);
    // An assert, because the loop indexes the stations by the configuration's length and a shorter
    // record would be read out of range.
    ASSERT_EQ(stations.stations.size(), config.resourceConfigs.size());
    for (size_t i = 0; i < config.resourceConfigs.size(); ++i) {
        const ResourceConfiguration& r = config.resourceConfigs[i];
        const StationData& s = stations.stations[i];
        EXPECT_EQ(s.level, 0);
        EXPECT_EQ(s.unlockIndex, 0);
        EXPECT_EQ(s.storage, (StorageData{r.producedCoinType, 0}));
        ASSERT_EQ(s.sinks.size(), r.consumedCoinTypes.size());
        for (size_t j = 0; j < s.sinks.size(); ++j) EXPECT_EQ(s.sinks[j], (StorageData{r.consumedCoinTypes[j], 0}));
        EXPECT_EQ(s.upgraderConsumer.active, r.upgrades[0].upgradeCost.active);
        EXPECT_EQ(s.upgraderConsumer.remaining.size(), r.upgrades[0].upgradeCost.coinAmounts.size());
        EXPECT_EQ(s.slotConsumer.remaining.front().amount, r.nextStationsCost[0].coinAmounts.front().amount);
        EXPECT_FALSE(s.slotConsumer.completed);
    }
    // Both records must hold equal coins and amounts in the same order, with one entry per
    // configured resource.
    CharacterData carried;
    carried.FirstSetup(config);
    WareHouseData warehouse;
    warehouse.FirstSetup(config);
    EXPECT_EQ(carried.characterInventory, warehouse.wareHouseStorages);
    EXPECT_EQ(carried.characterInventory.size(), config.resourceConfigs.size());
}

TEST_F(LevelRecords, TheCarriedStackSavesEachCoinOnce) {
    Give(*player->physicalCurrencyManager, C::IceCream, 3);
    Give(*player->physicalCurrencyManager, C::Money, 2);
    CharacterData carried;
    level_records::UpdateData(carried);
    // The order counts, and a coin the player carries none of still gets an entry with amount 0.
    EXPECT_EQ(carried.characterInventory,
              (std::vector<StorageData>{{C::IceCream, 3}, {C::Money, 2}, {C::Gems, 0}}));

    // Two areas making ice cream, none making gems: still every carried item once.
    LevelConfig& config = *level->levelConfig;
    // A copy, not a reference, because the configuration is edited in place and must be put back
    // whole afterwards.
    const std::vector<ResourceConfiguration> kept = config.resourceConfigs;
    // The resources now make ice cream, money and ice cream. Walking them alone would save the 3
    // ice creams twice and lose the 4 gems.
    config.resourceConfigs[2].producedCoinType = C::IceCream;
    Give(*player->physicalCurrencyManager, C::Gems, 4);
    // The record still holds 3, 2 and 0 from the first update, so refreshing has to replace
    // entries rather than append to them.
    level_records::UpdateData(carried);
    config.resourceConfigs = kept;
    EXPECT_EQ(carried.characterInventory,
              (std::vector<StorageData>{{C::IceCream, 3}, {C::Money, 2}, {C::Gems, 4}}));
}

// Only storage 1 is filled, so the 0 in storage 2 shows that the 7 is not counted for another
// coin.
TEST_F(LevelRecords, TheWarehouseSavesEachStorageWithItsOwnCoin) {
    Storage& money = *level->warehouse->storages[1];
    Give(*money.physicalCurrencyManager, C::Money, 7);
    WareHouseData warehouse;
    level_records::UpdateData(warehouse);
    ASSERT_EQ(warehouse.wareHouseStorages.size(), level->warehouse->storages.size());
    EXPECT_EQ(warehouse.wareHouseStorages[1], (StorageData{C::Money, 7}));
    EXPECT_EQ(warehouse.wareHouseStorages[2], (StorageData{C::Gems, 0}));
}

// Coin and price are copied before the removal changes the live cost. The first price must be
// above 4 for the tag to stay unfinished.
TEST_F(LevelRecords, AHalfPaidTagSavesWhatIsLeft) {
    Consumer& tag = *level->unlockAreas[1];
    const CoinType coin = tag.remaining.coinAmounts.front().coinType;
    const int32_t price = tag.remaining.coinAmounts.front().amount;
    tag.remaining.Remove(coin, 4);
    UnlockAreasData areas;
    level_records::UpdateData(areas);
    EXPECT_EQ(areas.unlockAreas[1].remaining.front(), (StorageData{coin, price - 4}));
    EXPECT_FALSE(areas.unlockAreas[1].completed);
}

// Repeating the first element makes each scene list longer while every entry stays a valid object,
// so length is the only thing that differs.
TEST_F(LevelRecords, SceneListsLongerThanTheConfigurationSaveWhatBothHave) {
    const LevelConfig& config = *level->levelConfig;
    level->unlockAreas.push_back(level->unlockAreas.front());
    level->museumPurchases.push_back(level->museumPurchases.front());
    level->resourceAreas.push_back(level->resourceAreas.front());
    UnlockAreasData areas;
    level_records::UpdateData(areas);
    MuseumData museum;
    level_records::UpdateData(museum);
    StationsData stations;
    level_records::UpdateData(stations);
    EXPECT_EQ(areas.unlockAreas.size(), config.unlockAreaCosts.size());
    EXPECT_EQ(museum.decorations.size(), config.galleryPurchases.size());
    EXPECT_EQ(stations.stations.size(), config.resourceConfigs.size());

    // And shorter ones: the records follow the scene.
    level->unlockAreas.resize(2);
    // The same records are refreshed again, so they must also shrink, for example the areas from
    // the configured count down to 2.
    level->museumPurchases.resize(1);
    level->resourceAreas.resize(1);
    level_records::UpdateData(areas);
    level_records::UpdateData(museum);
    level_records::UpdateData(stations);
    EXPECT_EQ(areas.unlockAreas.size(), 2u);
    EXPECT_EQ(museum.decorations.size(), 1u);
    EXPECT_EQ(stations.stations.size(), 1u);
}

}  // namespace
