/*
 * Finds a level's settings for a coin and its upgrade rows, and checks the coin types stored
 * throughout the level. The lookups return pointers into the config's own vectors, or nullptr when
 * nothing fits. CheckLoaded walks the nested lists, building each value's path as it descends, and
 * throws at the first bad coin without changing anything.
 */
#include "floor/economy/level_config.h"

#include <algorithm>
#include <string>

#include "engine/assets/asset.h"

namespace game {

const UpgradeStation* ResourceConfiguration::UpgradeRow(int32_t level) const {
    // Must come before the clamp: with no rows, last would be -1, and std::clamp is undefined when
    // its upper bound is below its lower one.
    if (upgrades.empty()) return nullptr;
    const int32_t last = static_cast<int32_t>(upgrades.size()) - 1;
    // Levels past the end stay on the last row: with 3 rows, level 5 gives row 2 and level -1
    // gives row 0.
    return &upgrades[static_cast<size_t>(std::clamp(level, 0, last))];
}

// The first config producing the coin wins; later duplicates are never reached.
ResourceConfiguration* LevelConfig::GetResourceConfig(CoinType coin) {
    for (ResourceConfiguration& config : resourceConfigs)
        if (config.producedCoinType == coin) return &config;
    return nullptr;
}

const ResourceConfiguration* LevelConfig::GetResourceConfig(CoinType coin) const {
    // Casting const away is sound only while the other overload just searches; it must not start
    // modifying the config.
    return const_cast<LevelConfig*>(this)->GetResourceConfig(coin);
}

namespace {

std::string At(const std::string& list, size_t index) { return list + "[" + std::to_string(index) + "]"; }

void CheckCoin(CoinType coin, const std::string& field) {
    if (!IsCoinType(coin))
        throw engine::AssetFieldError(field, std::to_string(static_cast<int32_t>(coin)) +
                                                 " is not a coin type (0 IceCream, 1 Money, 2 Gems)");
}

void CheckPack(const ResourcePack& pack, const std::string& field) {
    for (size_t i = 0; i < pack.coinAmounts.size(); ++i)
        CheckCoin(pack.coinAmounts[i].coinType, At(field + ".coinAmounts", i) + ".coinType");
}

void CheckPacks(const std::vector<ResourcePack>& packs, const std::string& list) {
    for (size_t i = 0; i < packs.size(); ++i) CheckPack(packs[i], At(list, i));
}

}  // namespace

// Paths spell out the full nesting, such as
// "resourceConfigs[1].upgrades[0].upgradeCost.coinAmounts[2].coinType", so the author can find the
// entry. Empty lists pass. A new field holding coin types needs its own check here.
void LevelConfig::CheckLoaded() const {
    for (size_t i = 0; i < resourceConfigs.size(); ++i) {
        const ResourceConfiguration& config = resourceConfigs[i];
        const std::string at = At("resourceConfigs", i);
        for (size_t j = 0; j < config.consumedCoinTypes.size(); ++j)
            CheckCoin(config.consumedCoinTypes[j], At(at + ".consumedCoinTypes", j));
        CheckCoin(config.producedCoinType, at + ".producedCoinType");
        CheckPacks(config.nextStationsCost, at + ".nextStationsCost");
        for (size_t j = 0; j < config.upgrades.size(); ++j)
            CheckPack(config.upgrades[j].upgradeCost, At(at + ".upgrades", j) + ".upgradeCost");
    }
    CheckPacks(unlockAreaCosts, "unlockAreaCosts");
    for (size_t i = 0; i < galleryPurchases.size(); ++i)
        CheckPack(galleryPurchases[i].firstUnlockCost, At("galleryPurchases", i) + ".firstUnlockCost");
}

}  // namespace game
