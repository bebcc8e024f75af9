#pragma once
// The saved content of the warehouse's storages: one entry per storage.

#include <vector>

#include "engine/json/json.h"
#include "flow/storage_data.h"

namespace game {

struct WareHouseData {
    std::vector<StorageData> wareHouseStorages;
};
FROSTWORKS_RECORD(WareHouseData, wareHouseStorages)

}  // namespace game
