#pragma once
// The saved state of a level's museum price tags, one per museum purchase
// in the order of the level's configuration.

#include <vector>

#include "engine/json/json.h"
#include "flow/records/consumer_data.h"

namespace game {

class LevelConfig;

struct MuseumData {
    std::vector<ConsumerData> decorations;

    void FirstSetup(const LevelConfig& levelConfig);
};
FROSTWORKS_RECORD(MuseumData, decorations)

}  // namespace game
