#pragma once
// What the player carries, saved per level: one entry per production area's
// produced coin, in the order of the level's resource configurations.

#include <vector>

#include "engine/json/json.h"
#include "flow/storage_data.h"

namespace game {

class LevelConfig;

struct CharacterData {
    std::vector<StorageData> characterInventory;

    // Nothing carried: one empty entry per produced coin.
    void FirstSetup(const LevelConfig& levelConfig);
    // What the main player carries now: each produced coin once, in the
    // configuration's order, then any other coin on the stack once, so that
    // no carried item is lost or counted twice.
    void UpdateData();
};
FROSTWORKS_RECORD(CharacterData, characterInventory)

}  // namespace game
