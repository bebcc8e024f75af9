/*
 * Builds a level's untouched price tags from its configured area costs and checks a loaded record
 * against them.
 */
#include "flow/records/unlock_areas_data.h"

#include <string>

#include "floor/economy/level_config.h"
#include "flow/records/load_check.h"

namespace game {

void UnlockAreasData::FirstSetup(const LevelConfig& levelConfig) {
    unlockAreas.clear();
    for (const ResourcePack& price : levelConfig.unlockAreaCosts) unlockAreas.push_back(level_records::Fresh(price));
}

void CheckLoaded(UnlockAreasData& record, const LevelConfig* levelConfig, LoadCheck& check, std::string_view path) {
    UnlockAreasData fresh;
    // Without a configuration the reference list stays empty, and CheckTags gets no untouched tags
    // to compare with.
    if (levelConfig) fresh.FirstSetup(*levelConfig);
    CheckTags(record.unlockAreas, fresh.unlockAreas, check, Member(path, "unlockAreas"));
}

}  // namespace game
