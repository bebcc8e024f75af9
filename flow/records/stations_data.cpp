#include "flow/records/stations_data.h"

#include <algorithm>

#include "floor/economy/level_config.h"

namespace game {

void StationsData::FirstSetup(const LevelConfig& levelConfig) {
    stations.clear();
    for (const ResourceConfiguration& r : levelConfig.resourceConfigs) {
        std::vector<StorageData> sinks;
        for (CoinType coin : r.consumedCoinTypes) sinks.push_back(StorageData{coin, 0});
        ConsumerData upgrade = r.upgrades.empty() ? ConsumerData() : level_records::Fresh(r.upgrades[0].upgradeCost);
        ConsumerData slot = r.nextStationsCost.empty() ? ConsumerData() : level_records::Fresh(r.nextStationsCost[0]);
        stations.emplace_back(0, 0, StorageData{r.producedCoinType, 0}, std::move(sinks), std::move(upgrade),
                              std::move(slot));
    }
}

}  // namespace game
