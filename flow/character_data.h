#pragma once
// What the player carries, saved per level: one entry per production area's
// produced coin, in the order of the level's resource configurations.

#include <vector>

#include "engine/json/json.h"
#include "flow/storage_data.h"

namespace game {

struct CharacterData {
    std::vector<StorageData> characterInventory;
};
FROSTWORKS_RECORD(CharacterData, characterInventory)

}  // namespace game
