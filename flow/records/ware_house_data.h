#pragma once
// The saved content of the warehouse's storages: one entry per storage.

#include <vector>

#include "engine/json/json.h"
#include "flow/records/storage_data.h"

namespace game {

class LevelConfig;

struct WareHouseData {
    std::vector<StorageData> wareHouseStorages;

    // Empty storages, one per produced coin.
    void FirstSetup(const LevelConfig& levelConfig);
};
FROSTWORKS_RECORD(WareHouseData, wareHouseStorages)

}  // namespace game
