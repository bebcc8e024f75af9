#pragma once
// The saved content of the warehouse's storages: one entry per storage.

#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "flow/records/storage_data.h"

namespace game {

class LevelConfig;
class LoadCheck;

struct WareHouseData {
    std::vector<StorageData> wareHouseStorages;

    // Empty storages, one per produced coin.
    void FirstSetup(const LevelConfig& levelConfig);
};
FROSTWORKS_RECORD(WareHouseData, wareHouseStorages)

// The load check: each storage of its own coin, as the level's first run
// sets it up.
void CheckLoaded(WareHouseData& record, const LevelConfig* levelConfig, LoadCheck& check, std::string_view path);

}  // namespace game
