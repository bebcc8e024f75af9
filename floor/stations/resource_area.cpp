#include "floor/stations/resource_area.h"

#include "floor/economy/level_config.h"
#include "floor/stations/resource_station.h"
#include "floor/stations/sink.h"
#include "floor/stations/station_upgrader.h"
#include "floor/stations/storage_station.h"
#include "floor/zones/consumer.h"
#include "floor/zones/model.h"

namespace game {

Consumer* ResourceArea::SlotPriceTag(size_t index) const {
    if (index >= resourceStations.size() || !resourceStations[index]) return nullptr;
    return resourceStations[index]->unlocker.TryGet();
}

void ResourceArea::Setup(const StationData& stationData) {
    if (stationUpgrader) {
        stationUpgrader->Setup(stationData);
        // A save taken in the pause between an upgrade and the next tag's
        // return records that tag hidden; with no timer left to bring it back
        // it would stay hidden for good, so an area below its last row always
        // starts with its upgrade on sale.
        Consumer* tag = stationUpgrader->upgradeCost.TryGet();
        const ResourceConfiguration* config = stationUpgrader->resourceConfig;
        if (tag && config && !tag->completed && !tag->active &&
            stationUpgrader->currentLevel < static_cast<int32_t>(config->upgrades.size()))
            tag->Setup(true);
    }

    if (producedStorage) {
        if (stationData.unlockIndex == 0 && stationData.storage.coin == CoinType::IceCream)
            producedStorage->Setup(StorageData{CoinType::IceCream, kStarterIceCreams});
        else
            producedStorage->Setup(stationData.storage);
    }

    for (size_t i = 0; i < sinks.size(); ++i)
        if (sinks[i] && i < stationData.sinks.size()) sinks[i]->Setup(stationData.sinks[i]);

    for (size_t i = 0; i < resourceStations.size(); ++i)
        if (resourceStations[i])
            resourceStations[i]->Setup(stationData.slotConsumer, stationData.unlockIndex, static_cast<int32_t>(i));

    if (producedStorage) {
        producedStorage->UpdateProductionCycles();
        producedStorage->UpdateStorageAmount();
    }
    for (const auto& sink : sinks)
        if (sink) sink->UpdateStorageAmount();

    if (tables) {
        const Consumer* first = SlotPriceTag(0);
        if (first && first->completed)
            tables->Activate(true);
        else
            tables->Deactivate(true);
    }
}

int32_t ResourceArea::GetMaxUnlocked() const {
    for (size_t i = 0; i < resourceStations.size(); ++i) {
        const Consumer* tag = SlotPriceTag(i);
        if (!tag || !tag->completed) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(resourceStations.size());
}

}  // namespace game
