#pragma once
// The economy of one level: per production area what it consumes and makes,
// its base storage and production time, the price of each station slot and
// its upgrade table; the prices of the areas and the museum purchases.

#include <cstdint>
#include <string>
#include <vector>

#include "core/coin_type.h"
#include "engine/assets/asset.h"
#include "engine/json/json.h"
#include "floor/economy/resource_pack.h"

namespace game {

// One row of an area's upgrade table, one per upgrade level.
struct UpgradeStation {
    // The price of the upgrade offered while the area is at this level.
    ResourcePack upgradeCost;
    // Factor on the area's base production time at this level.
    float productionTime = 1.0f;
    // Capacity at this level of the area's output storage and of the sink that feeds it.
    int32_t storageAmount = 0;
};
FROSTWORKS_RECORD(UpgradeStation, upgradeCost, productionTime, storageAmount)

struct ResourceConfiguration {
    // One input sink per entry; empty for the ice-cream area.
    std::vector<CoinType> consumedCoinTypes;
    CoinType producedCoinType = CoinType::IceCream;
    int32_t storageAmount = 0;
    // Seconds to make one item before the upgrade and buff factors.
    float productionTime = 1.0f;
    // Entry 0 is the first slot's price, entry i+1 the price put on the next
    // slot when slot i is bought.
    std::vector<ResourcePack> nextStationsCost;
    std::vector<UpgradeStation> upgrades;

    // The row of an upgrade level clamped into the table; nullptr for an empty table.
    const UpgradeStation* UpgradeRow(int32_t level) const;
};
FROSTWORKS_RECORD(ResourceConfiguration, consumedCoinTypes, producedCoinType, storageAmount, productionTime,
                  nextStationsCost, upgrades)

// A museum decoration for sale.
struct GalleryData {
    std::string name;
    ResourcePack firstUnlockCost;
};
FROSTWORKS_RECORD(GalleryData, name, firstUnlockCost)

class LevelConfig : public engine::Asset {
public:
    std::vector<ResourceConfiguration> resourceConfigs;
    // In the order of the level's area price tags.
    std::vector<ResourcePack> unlockAreaCosts;
    // In the order of the level's museum price tags.
    std::vector<GalleryData> galleryPurchases;
    // Ids of shop upgrades, authored with the level; the shop reads the
    // global catalogue instead, so nothing reads these.
    std::vector<std::string> upgrades;

    // The first configuration that produces the coin, or nullptr.
    ResourceConfiguration* GetResourceConfig(CoinType coin);
    const ResourceConfiguration* GetResourceConfig(CoinType coin) const;

    // Run when the file is read: a coin type outside 0..2 anywhere throws
    // engine::AssetFieldError naming its place ("resourceConfigs[1].producedCoinType").
    void CheckLoaded() const;
};
FROSTWORKS_RECORD(LevelConfig, resourceConfigs, unlockAreaCosts, galleryPurchases, upgrades)

}  // namespace game
