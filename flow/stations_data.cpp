/*
 * Produces the saved picture of a level's stations: FirstSetup from the configuration alone,
 * UpdateData from the live areas. Both write one entry per resource configuration, in
 * configuration order, holding the upgrade level, the slot, the produced and consumed amounts and
 * the two price tags now on offer. A price that does not exist is stored as a default tag, so an
 * entry keeps its place and shape.
 */
#include "flow/stations_data.h"

#include <algorithm>

#include "floor/consumer.h"
#include "floor/level_config.h"
#include "floor/level_manager.h"
#include "floor/physical_currency_manager.h"
#include "floor/resource_area.h"
#include "floor/sink.h"
#include "floor/station_upgrader.h"
#include "floor/storage_station.h"
#include "flow/level_records.h"

namespace game {

namespace {

// A missing zone, or one without a currency manager, counts as holding nothing.
int32_t CountOf(const Interactable* zone) {
    return zone && zone->physicalCurrencyManager ? zone->physicalCurrencyManager->Count() : 0;
}

// The tag's remaining entries, each under the coin of the configured price
// at the same position.
ConsumerData ReadTag(Consumer& tag, const ResourcePack& price) {
    std::vector<StorageData> remaining;
    const int32_t entries = tag.RemainingCoinTypes();
    // Ends at the shorter list: a tag reporting three remaining types against a price of two coins
    // gives two entries and never reads past the price.
    for (int32_t k = 0; k < entries && static_cast<size_t>(k) < price.coinAmounts.size(); ++k) {
        const CoinType coin = price.coinAmounts[static_cast<size_t>(k)].coinType;
        remaining.push_back(StorageData{coin, tag.RemainingAmount(coin)});
    }
    return ConsumerData(std::move(remaining), tag.completed, tag.active);
}

}  // namespace

void StationsData::FirstSetup(const LevelConfig& levelConfig) {
    stations.clear();
    for (const ResourceConfiguration& r : levelConfig.resourceConfigs) {
        std::vector<StorageData> sinks;
        for (CoinType coin : r.consumedCoinTypes) sinks.push_back(StorageData{coin, 0});
        // A new station is at level 0 and slot 0, so its tags show the first upgrade cost and the
        // first station price.
        ConsumerData upgrade = r.upgrades.empty() ? ConsumerData() : level_records::Fresh(r.upgrades[0].upgradeCost);
        ConsumerData slot = r.nextStationsCost.empty() ? ConsumerData() : level_records::Fresh(r.nextStationsCost[0]);
        stations.emplace_back(0, 0, StorageData{r.producedCoinType, 0}, std::move(sinks), std::move(upgrade),
                              std::move(slot));
    }
}

void StationsData::UpdateData() {
    const LevelManager* level = level_records::CurrentLevel();
    // Leaving before the clear keeps the previous records when there is no current level.
    if (!level) return;
    stations.clear();
    const auto& configs = level->levelConfig->resourceConfigs;
    // An area without a configuration (or the reverse) is authored data gone
    // wrong; the save keeps what both lists have.
    const size_t count = std::min(level->resourceAreas.size(), configs.size());
    for (size_t i = 0; i < count; ++i) {
        const ResourceArea* area = level->resourceAreas[i].TryGet();
        // Ends the list instead of skipping the area, since entries match areas by position and a
        // gap would shift the later ones.
        if (!area) break;
        const ResourceArea& a = *area;
        const ResourceConfiguration& r = configs[i];
        StationUpgrader* upgrader = a.stationUpgrader.TryGet();
        const int32_t lv = upgrader ? upgrader->currentLevel : 0;
        const int32_t slot = a.GetMaxUnlocked();

        std::vector<StorageData> sinks;
        // There is one entry per configured coin even when the area has fewer sinks; the coins
        // left over are stored with 0.
        for (size_t j = 0; j < r.consumedCoinTypes.size(); ++j)
            sinks.push_back(StorageData{r.consumedCoinTypes[j], j < a.sinks.size() ? CountOf(a.sinks[j].TryGet()) : 0});

        ConsumerData upgrade;
        // The level is the index of the next upgrade. With three upgrades, level 2 reads
        // upgrades[2], while level 3 has nothing left to buy and keeps the default tag.
        if (upgrader && upgrader->upgradeCost && lv < static_cast<int32_t>(r.upgrades.size()))
            upgrade = ReadTag(*upgrader->upgradeCost, r.upgrades[static_cast<size_t>(lv)].upgradeCost);

        ConsumerData slotTag;
        // The slot indexes both the stations and their prices, so it is tested against both: with
        // four stations and three prices, slot 3 keeps the default tag.
        if (slot < static_cast<int32_t>(a.resourceStations.size()) &&
            static_cast<size_t>(slot) < r.nextStationsCost.size())
            if (Consumer* tag = a.SlotPriceTag(static_cast<size_t>(slot)))
                slotTag = ReadTag(*tag, r.nextStationsCost[static_cast<size_t>(slot)]);

        stations.emplace_back(lv, slot, StorageData{r.producedCoinType, CountOf(a.producedStorage.TryGet())},
                              std::move(sinks), std::move(upgrade), std::move(slotTag));
    }
}

}  // namespace game
