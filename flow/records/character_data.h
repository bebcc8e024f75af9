#pragma once
// What the player carries, saved per level: one entry per production area's
// produced coin, in the order of the level's resource configurations.

#include <vector>

#include "engine/json/json.h"
#include "flow/records/storage_data.h"

namespace game {

class LevelConfig;

struct CharacterData {
    std::vector<StorageData> characterInventory;

    // Nothing carried: one empty entry per produced coin.
    void FirstSetup(const LevelConfig& levelConfig);
};
FROSTWORKS_RECORD(CharacterData, characterInventory)

}  // namespace game
