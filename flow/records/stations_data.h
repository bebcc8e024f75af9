#pragma once
// The saved state of a level's production areas, one per area in the order
// of the level's area configurations.

#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "flow/records/station_data.h"

namespace game {

class LevelConfig;
class LoadCheck;

struct StationsData {
    std::vector<StationData> stations;

    // Each area untouched: level 0, no slot bought, empty output and inputs,
    // both tags at their first configured price.
    void FirstSetup(const LevelConfig& levelConfig);
};
FROSTWORKS_RECORD(StationsData, stations)

// The load check: each area against its configuration row.
void CheckLoaded(StationsData& record, const LevelConfig* levelConfig, LoadCheck& check, std::string_view path);

}  // namespace game
