/*
 * Builds the carried inventory from the level's configuration and repairs a loaded one. The check
 * rebuilds the whole record when its list is lost; otherwise it copies the usable entries one by
 * one into a new list, so their order is kept and a damaged or unknown entry drops out alone.
 */
#include "flow/records/character_data.h"

#include <algorithm>
#include <array>
#include <string>

#include "floor/economy/level_config.h"
#include "floor/economy/tuning_holder.h"
#include "flow/records/load_check.h"

namespace game {

void CharacterData::FirstSetup(const LevelConfig& levelConfig) {
    characterInventory.clear();
    for (const ResourceConfiguration& r : levelConfig.resourceConfigs)
        characterInventory.push_back(StorageData{r.producedCoinType, 0});
}

void CheckLoaded(CharacterData& record, const LevelConfig* levelConfig, LoadCheck& check, std::string_view path) {
    const std::string list = Member(path, "characterInventory");
    if (check.Lost(list)) {
        check.SetUpAsNew(list);
        record = CharacterData();
        if (levelConfig) record.FirstSetup(*levelConfig);
        return;
    }
    const GameParameters& parameters = TuningHolder::Parameters();
    // One running total per coin, indexed by the coin's value; the ValidCoin test below has to
    // come before the indexing.
    std::array<int32_t, 3> carried{};
    std::vector<StorageData> kept;
    for (size_t j = 0; j < record.characterInventory.size(); ++j) {
        StorageData entry = record.characterInventory[j];
        const std::string at = Indexed(list, j);
        if (check.Damaged(at)) {
            check.SetUpAsNew(at);
            continue;
        }
        if (!ValidCoin(entry.coin)) {
            check.Fix(at, "has coin type " + std::to_string(static_cast<int32_t>(entry.coin)) + "; dropped");
            continue;
        }
        // Entries of one coin share the player's limit of it.
        int32_t& held = carried[static_cast<size_t>(entry.coin)];
        // With a limit of 10, entries of 7 and 6 of one coin load as 7 and 3. The std::max keeps
        // the upper bound from falling below 0, which std::clamp does not allow.
        check.Clamp(entry.amount, 0, std::max(0, parameters.CarryingLimit(entry.coin) - held), Member(at, "amount"));
        held += entry.amount;
        kept.push_back(entry);
    }
    record.characterInventory = std::move(kept);
}

}  // namespace game
