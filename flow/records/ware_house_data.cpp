#include "flow/records/ware_house_data.h"

#include "floor/economy/level_config.h"

namespace game {

void WareHouseData::FirstSetup(const LevelConfig& levelConfig) {
    wareHouseStorages.clear();
    for (const ResourceConfiguration& r : levelConfig.resourceConfigs)
        wareHouseStorages.push_back(StorageData{r.producedCoinType, 0});
}

}  // namespace game
