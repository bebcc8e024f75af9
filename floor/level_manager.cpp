#include "floor/level_manager.h"

#include "floor/resource_area.h"
#include "floor/station_upgrader.h"
#include "floor/storage_station.h"

namespace game {

StationUpgrader* LevelManager::GetStationUpgrader(CoinType coin) const {
    for (const auto& area : resourceAreas)
        if (area && area->producedStorage && area->producedStorage->coinType == coin)
            return area->stationUpgrader.TryGet();
    return nullptr;
}

}  // namespace game
