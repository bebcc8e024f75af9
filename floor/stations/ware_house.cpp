/*
 * Restores the storages from the current warehouse record and delivers single items to them. Setup
 * matches resources, storages and saved records by position, so the three lists must share one
 * order, while AddCurrency searches by coin type.
 */
#include "floor/stations/ware_house.h"

#include "engine/core/game_object.h"
#include "floor/economy/level_config.h"
#include "floor/items/physical_currency.h"
#include "floor/stations/storage.h"
#include "floor/stations/universal_sink.h"
#include "flow/records/saved_game.h"
#include "flow/records/storage_data.h"

namespace game {

void WareHouse::Setup(const LevelConfig& levelConfig) {
    resourcesInput->Setup(true);
    ISavedGame* director = SavedGame();
    const std::vector<StorageData>* saved =
        director ? &director->currentWarehouse().wareHouseStorages : nullptr;
    // The shorter list ends the loop: three resources and two storages give i = 0 and 1. A storage
    // beyond the resources is not touched.
    for (size_t i = 0; i < levelConfig.resourceConfigs.size() && i < storages.size(); ++i) {
        if (!storages[i]) continue;
        if (saved && i < saved->size())
            storages[i]->Setup((*saved)[i]);
        else
            storages[i]->gameObject().SetActive(false);
    }
}

bool WareHouse::AddCurrency(PhysicalCurrency& item) {
    // One item is one object: it can sit on one stack only.
    for (const auto& storage : storages) {
        if (!storage || storage->coinType != item.coinType) continue;
        storage->AddCurrency(item);
        return true;
    }
    return false;
}

}  // namespace game
