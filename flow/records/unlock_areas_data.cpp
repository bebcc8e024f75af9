#include "flow/records/unlock_areas_data.h"

#include <algorithm>

#include "floor/economy/level_config.h"

namespace game {

void UnlockAreasData::FirstSetup(const LevelConfig& levelConfig) {
    unlockAreas.clear();
    for (const ResourcePack& price : levelConfig.unlockAreaCosts) unlockAreas.push_back(level_records::Fresh(price));
}

}  // namespace game
