/*
 * Sets up one empty storage per resource configuration and checks a loaded list against that same
 * set-up, matching entries by index. A lost list is replaced whole; otherwise a new list is built
 * entry by entry and takes the old one's place at the end.
 */
#include "flow/records/ware_house_data.h"

#include <string>

#include "floor/economy/level_config.h"
#include "flow/records/load_check.h"

namespace game {

void WareHouseData::FirstSetup(const LevelConfig& levelConfig) {
    wareHouseStorages.clear();
    for (const ResourceConfiguration& r : levelConfig.resourceConfigs)
        wareHouseStorages.push_back(StorageData{r.producedCoinType, 0});
}

void CheckLoaded(WareHouseData& record, const LevelConfig* levelConfig, LoadCheck& check, std::string_view path) {
    WareHouseData fresh;
    if (levelConfig) fresh.FirstSetup(*levelConfig);
    const std::string list = Member(path, "wareHouseStorages");
    if (check.Lost(list)) {
        check.SetUpAsNew(list);
        record = fresh;
        return;
    }
    std::vector<StorageData> kept;
    // With three configured storages and five saved ones, indices 0 to 2 are checked against their
    // set-up, while 3 and 4 are kept only if undamaged and of a valid coin.
    for (size_t j = 0; j < record.wareHouseStorages.size(); ++j) {
        StorageData entry = record.wareHouseStorages[j];
        const std::string at = Indexed(list, j);
        if (j < fresh.wareHouseStorages.size()) {
            CheckPlace(entry, fresh.wareHouseStorages[j], LoadCheck::kMaxSavedAmount, check, at);
        } else if (check.Damaged(at) || !ValidCoin(entry.coin)) {
            // A storage the level does not have is not set up at all.
            check.Fix(at, "is unusable; dropped");
            // Later entries move up one place in the kept list, but their reported paths still use
            // the saved index j.
            continue;
        } else {
            check.Clamp(entry.amount, 0, LoadCheck::kMaxSavedAmount, Member(at, "amount"));
        }
        kept.push_back(entry);
    }
    record.wareHouseStorages = std::move(kept);
}

}  // namespace game
