#pragma once
// The saved state of a level's museum price tags, one per museum purchase
// in the order of the level's configuration.

#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "flow/records/consumer_data.h"

namespace game {

class LevelConfig;
class LoadCheck;

struct MuseumData {
    std::vector<ConsumerData> decorations;

    void FirstSetup(const LevelConfig& levelConfig);
};
FROSTWORKS_RECORD(MuseumData, decorations)

// The load check: each tag against the untouched tag of its museum piece.
void CheckLoaded(MuseumData& record, const LevelConfig* levelConfig, LoadCheck& check, std::string_view path);

}  // namespace game
