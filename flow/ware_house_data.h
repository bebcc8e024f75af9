#pragma once
// The saved content of the warehouse's storages: one entry per storage.

#include <vector>

#include "engine/json/json.h"
#include "flow/storage_data.h"

namespace game {

class LevelConfig;

struct WareHouseData {
    std::vector<StorageData> wareHouseStorages;

    // Empty storages, one per produced coin.
    void FirstSetup(const LevelConfig& levelConfig);
    // One entry per storage of the live warehouse: its coin and its count.
    void UpdateData();
};
FROSTWORKS_RECORD(WareHouseData, wareHouseStorages)

}  // namespace game
