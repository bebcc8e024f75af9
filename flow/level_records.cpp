/*
 * Copies the state of the live level into the save records. An UpdateData overload finds the level
 * through CurrentLevel, returns early if what it needs is gone, and otherwise clears its record
 * and refills it by walking the live objects alongside the level's configuration. Entries are
 * matched by position, so the order of the scene's lists and of the configuration's lists has to
 * agree. Price tags go through Read or ReadTag, which differ in how many coins they write.
 */
#include "flow/level_records.h"

#include <algorithm>

#include "floor/economy/level_config.h"
#include "floor/economy/resource_pack.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_manager.h"
#include "floor/player/player_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/sink.h"
#include "floor/stations/station_upgrader.h"
#include "floor/stations/storage.h"
#include "floor/stations/storage_station.h"
#include "floor/stations/ware_house.h"
#include "floor/zones/consumer.h"
#include "flow/game_director.h"

namespace game::level_records {

namespace {

// Compares coins only: an entry with amount 0 still counts as listed.
bool Listed(const std::vector<StorageData>& entries, CoinType coin) {
    return std::any_of(entries.begin(), entries.end(), [coin](const StorageData& e) { return e.coin == coin; });
}

// A missing zone and a zone without a stack both give 0, so callers can pass TryGet() results
// unchecked.
int32_t CountOf(const Interactable* zone) {
    return zone && zone->physicalCurrencyManager ? zone->physicalCurrencyManager->Count() : 0;
}

// The tag's remaining entries, each under the coin of the configured price
// at the same position.
ConsumerData ReadTag(Consumer& tag, const ResourcePack& price) {
    std::vector<StorageData> remaining;
    // The shorter of the two lengths ends the loop. With 1 remaining type against a price of 2
    // coins, one entry is written, where Read would write two.
    const int32_t entries = tag.RemainingCoinTypes();
    for (int32_t k = 0; k < entries && static_cast<size_t>(k) < price.coinAmounts.size(); ++k) {
        const CoinType coin = price.coinAmounts[static_cast<size_t>(k)].coinType;
        remaining.push_back(StorageData{coin, tag.RemainingAmount(coin)});
    }
    return ConsumerData(std::move(remaining), tag.completed, tag.active);
}

}  // namespace

const LevelManager* CurrentLevel() {
    GameDirector* director = GameDirector::instance.TryGet();
    const LevelManager* level = director ? director->currentLevel.TryGet() : nullptr;
    // A level without a configuration counts as no level, which is why the callers use levelConfig
    // without a check of their own.
    return level && level->levelConfig ? level : nullptr;
}

ConsumerData Read(Consumer* tag, const ResourcePack& price) {
    if (!tag) return ConsumerData();
    std::vector<StorageData> remaining;
    // Each configured coin gets an entry, even one with nothing left to pay, so the record's
    // positions match the price's.
    for (const CoinAmount& entry : price.coinAmounts)
        remaining.push_back(StorageData{entry.coinType, tag->RemainingAmount(entry.coinType)});
    return ConsumerData(std::move(remaining), tag->completed, tag->active);
}

void UpdateData(CharacterData& record) {
    const LevelManager* level = CurrentLevel();
    GameDirector* director = GameDirector::instance.TryGet();
    const PlayerManager* player = director ? director->playerManagerMe().TryGet() : nullptr;
    const PhysicalCurrencyManager* stack = player ? player->physicalCurrencyManager.TryGet() : nullptr;
    // This comes before clear(), so that without a level or a stack the inventory recorded last is
    // kept rather than emptied.
    if (!level || !stack) return;
    // Produced coins are written even at 0, the three extra ones only above 0. If two areas make
    // coin A and one makes B, and the player carries 3 A and 5 Money, the record becomes A 3, B 0,
    // Money 5, provided neither A nor B is Money.
    record.characterInventory.clear();
    // Two areas that make the same coin would otherwise save the carried
    // items twice, and the next start would hand them out twice.
    for (const ResourceConfiguration& r : level->levelConfig->resourceConfigs)
        if (!Listed(record.characterInventory, r.producedCoinType))
            record.characterInventory.push_back(StorageData{r.producedCoinType, stack->AmountOf(r.producedCoinType)});
    // A coin no area makes (a reward of it) is carried all the same.
    for (CoinType coin : {CoinType::IceCream, CoinType::Money, CoinType::Gems})
        if (!Listed(record.characterInventory, coin) && stack->AmountOf(coin) > 0)
            record.characterInventory.push_back(StorageData{coin, stack->AmountOf(coin)});
}

void UpdateData(WareHouseData& record) {
    const LevelManager* level = CurrentLevel();
    const WareHouse* warehouse = level ? level->warehouse.TryGet() : nullptr;
    if (!warehouse) return;
    record.wareHouseStorages.clear();
    for (const auto& storage : warehouse->storages) {
        // Storage i is set up from entry i: a lost storage keeps its place.
        if (!storage) {
            // The placeholder keeps later entries in position: if storage 1 of 3 is lost, storage
            // 2 is still written as entry 2.
            record.wareHouseStorages.push_back(StorageData{});
            continue;
        }
        const PhysicalCurrencyManager* stack = storage->physicalCurrencyManager.TryGet();
        // A storage that lost its stack still records its coin, with a count of 0.
        record.wareHouseStorages.push_back(StorageData{storage->coinType, stack ? stack->Count() : 0});
    }
}

void UpdateData(UnlockAreasData& record) {
    const LevelManager* level = CurrentLevel();
    if (!level) return;
    record.unlockAreas.clear();
    // A tag without a configured price (or a price without its tag) is
    // authored data gone wrong; the save keeps what both lists have.
    const auto& prices = level->levelConfig->unlockAreaCosts;
    // With 5 tags and 4 prices, four entries are written. A lost tag inside that range becomes an
    // empty record, so the entries after it don't shift.
    const size_t count = std::min(level->unlockAreas.size(), prices.size());
    for (size_t i = 0; i < count; ++i)
        record.unlockAreas.push_back(Read(level->unlockAreas[i].TryGet(), prices[i]));
}

void UpdateData(StationsData& record) {
    const LevelManager* level = CurrentLevel();
    if (!level) return;
    record.stations.clear();
    const auto& configs = level->levelConfig->resourceConfigs;
    // An area without a configuration (or the reverse) is authored data gone
    // wrong; the save keeps what both lists have.
    const size_t count = std::min(level->resourceAreas.size(), configs.size());
    for (size_t i = 0; i < count; ++i) {
        const ResourceArea* area = level->resourceAreas[i].TryGet();
        // The list ends at the first lost area instead of skipping it, so entry i is never the
        // record of another area. With area 2 of 4 lost, only areas 0 and 1 are written.
        if (!area) break;
        const ResourceArea& a = *area;
        const ResourceConfiguration& r = configs[i];
        StationUpgrader* upgrader = a.stationUpgrader.TryGet();
        // Both numbers are saved as they are and also serve as indexes: lv picks the price of the
        // next upgrade, slot the next station's tag and price. An area without an upgrader counts
        // as level 0.
        const int32_t lv = upgrader ? upgrader->currentLevel : 0;
        const int32_t slot = a.GetMaxUnlocked();

        // The configuration decides how many sinks are written; a consumed coin with no sink in
        // the scene gets 0.
        std::vector<StorageData> sinks;
        for (size_t j = 0; j < r.consumedCoinTypes.size(); ++j)
            sinks.push_back(StorageData{r.consumedCoinTypes[j], j < a.sinks.size() ? CountOf(a.sinks[j].TryGet()) : 0});

        // Stays an empty record when no upgrade is left to buy: with 3 upgrades, lv 2 reads the
        // last price and lv 3 reads none.
        ConsumerData upgrade;
        if (upgrader && upgrader->upgradeCost && lv < static_cast<int32_t>(r.upgrades.size()))
            upgrade = ReadTag(*upgrader->upgradeCost, r.upgrades[static_cast<size_t>(lv)].upgradeCost);

        // The slot must lie within both the stations and their prices. With 4 stations, slot 4
        // means none is left to unlock, and the record stays empty.
        ConsumerData slotTag;
        if (slot < static_cast<int32_t>(a.resourceStations.size()) &&
            static_cast<size_t>(slot) < r.nextStationsCost.size())
            if (Consumer* tag = a.SlotPriceTag(static_cast<size_t>(slot)))
                slotTag = ReadTag(*tag, r.nextStationsCost[static_cast<size_t>(slot)]);

        record.stations.emplace_back(lv, slot, StorageData{r.producedCoinType, CountOf(a.producedStorage.TryGet())},
                              std::move(sinks), std::move(upgrade), std::move(slotTag));
    }
}

void UpdateData(MuseumData& record) {
    const LevelManager* level = CurrentLevel();
    if (!level) return;
    record.decorations.clear();
    const auto& purchases = level->levelConfig->galleryPurchases;
    // Limits the index for both lists; a lost museum tag within it still yields an empty record in
    // its place.
    const size_t count = std::min(purchases.size(), level->museumPurchases.size());
    for (size_t i = 0; i < count; ++i)
        record.decorations.push_back(Read(level->museumPurchases[i].TryGet(), purchases[i].firstUnlockCost));
}

}  // namespace game::level_records
