#pragma once
// The saved state of a level's area price tags, one per tag in the order of
// the level's area prices.

#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "flow/records/consumer_data.h"

namespace game {

class LevelConfig;
class LoadCheck;

struct UnlockAreasData {
    std::vector<ConsumerData> unlockAreas;

    // The tags of an untouched level: each at its full configured price.
    void FirstSetup(const LevelConfig& levelConfig);
};
FROSTWORKS_RECORD(UnlockAreasData, unlockAreas)

// The load check: each tag against the untouched tag of its area.
void CheckLoaded(UnlockAreasData& record, const LevelConfig* levelConfig, LoadCheck& check, std::string_view path);

}  // namespace game
