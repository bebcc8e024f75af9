/*
 * Turns the warehouse's storages into saved entries, either zeroed from the level's configuration
 * or read from the live stacks. Both methods rebuild the whole list in order, since an entry is
 * matched to its storage by position.
 */
#include "flow/ware_house_data.h"

#include "floor/level_config.h"
#include "floor/level_manager.h"
#include "floor/physical_currency_manager.h"
#include "floor/storage.h"
#include "floor/ware_house.h"
#include "flow/level_records.h"

namespace game {

void WareHouseData::FirstSetup(const LevelConfig& levelConfig) {
    wareHouseStorages.clear();
    for (const ResourceConfiguration& r : levelConfig.resourceConfigs)
        wareHouseStorages.push_back(StorageData{r.producedCoinType, 0});
}

void WareHouseData::UpdateData() {
    const LevelManager* level = level_records::CurrentLevel();
    const WareHouse* warehouse = level ? level->warehouse.TryGet() : nullptr;
    // Leaving before the clear keeps the previously held entries when there is no live warehouse
    // to read.
    if (!warehouse) return;
    wareHouseStorages.clear();
    for (const auto& storage : warehouse->storages) {
        // Storage i is set up from entry i: a lost storage keeps its place.
        if (!storage) {
            wareHouseStorages.push_back(StorageData{});
            continue;
        }
        const PhysicalCurrencyManager* stack = storage->physicalCurrencyManager.TryGet();
        // A storage without a stack still records its coin, with a count of 0.
        wareHouseStorages.push_back(StorageData{storage->coinType, stack ? stack->Count() : 0});
    }
}

}  // namespace game
