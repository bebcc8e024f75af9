#pragma once
// What the player carries, saved per level: one entry per production area's
// produced coin, in the order of the level's resource configurations.

#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "flow/records/storage_data.h"

namespace game {

class LevelConfig;
class LoadCheck;

struct CharacterData {
    std::vector<StorageData> characterInventory;

    // Nothing carried: one empty entry per produced coin.
    void FirstSetup(const LevelConfig& levelConfig);
};
FROSTWORKS_RECORD(CharacterData, characterInventory)

// The load check: each entry of a known coin, dropped otherwise, and no
// more of a coin than the player can carry of it.
void CheckLoaded(CharacterData& record, const LevelConfig* levelConfig, LoadCheck& check, std::string_view path);

}  // namespace game
