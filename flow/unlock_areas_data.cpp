#include "flow/unlock_areas_data.h"

#include <algorithm>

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
    // A tag without a configured price (or a price without its tag) is
    // authored data gone wrong; the save keeps what both lists have.
    const auto& prices = level->levelConfig->unlockAreaCosts;
    const size_t count = std::min(level->unlockAreas.size(), prices.size());
    for (size_t i = 0; i < count; ++i)
        unlockAreas.push_back(level_records::Read(level->unlockAreas[i].TryGet(), prices[i]));
}

}  // namespace game
