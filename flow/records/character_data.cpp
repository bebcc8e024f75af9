#include "flow/records/character_data.h"

#include <algorithm>

#include "floor/economy/level_config.h"

namespace game {

void CharacterData::FirstSetup(const LevelConfig& levelConfig) {
    characterInventory.clear();
    for (const ResourceConfiguration& r : levelConfig.resourceConfigs)
        characterInventory.push_back(StorageData{r.producedCoinType, 0});
}

}  // namespace game
