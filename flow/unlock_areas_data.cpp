#include "flow/unlock_areas_data.h"

#include "floor/consumer.h"
#include "floor/level_config.h"
#include "floor/level_manager.h"
#include "flow/level_records.h"

namespace game {

void UnlockAreasData::FirstSetup(const LevelConfig& levelConfig) {
    unlockAreas.clear();
    for (const ResourcePack& price : levelConfig.unlockAreaCosts) unlockAreas.push_back(level_records::Fresh(price));
}

void UnlockAreasData::UpdateData() {
    const LevelManager* level = level_records::CurrentLevel();
    if (!level) return;
    unlockAreas.clear();
    for (size_t i = 0; i < level->unlockAreas.size(); ++i)
        unlockAreas.push_back(level_records::Read(level->unlockAreas[i].TryGet(),
                                                  level->levelConfig->unlockAreaCosts.at(i)));
}

}  // namespace game
