/*
 * Sets up the warehouse from PlayerDirector's current warehouse and passes incoming items on to
 * its stacks. Setup relies on list positions and AddCurrency on coin types, so reordering the
 * storages affects which saved record each one receives.
 */
#include "floor/ware_house.h"

#include "engine/core/game_object.h"
#include "floor/level_config.h"
#include "floor/physical_currency.h"
#include "floor/storage.h"
#include "floor/universal_sink.h"
#include "flow/player_director.h"
#include "flow/storage_data.h"

namespace game {

void WareHouse::Setup(const LevelConfig& levelConfig) {
    resourcesInput->Setup(true);
    auto director = PlayerDirector::instance;
    const std::vector<StorageData>* saved =
        director ? &director->currentWarehouse().wareHouseStorages : nullptr;
    // Both list lengths bound i, so neither index can run past its end. A storage without a saved
    // record is switched off.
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
        // Empty entries are skipped; of two storages for one coin, the earlier takes the item.
        if (!storage || storage->coinType != item.coinType) continue;
        storage->AddCurrency(item);
        return true;
    }
    return false;
}

}  // namespace game
