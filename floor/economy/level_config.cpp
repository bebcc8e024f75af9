#include "floor/economy/level_config.h"

#include <algorithm>

namespace game {

const UpgradeStation* ResourceConfiguration::UpgradeRow(int32_t level) const {
    if (upgrades.empty()) return nullptr;
    const int32_t last = static_cast<int32_t>(upgrades.size()) - 1;
    return &upgrades[static_cast<size_t>(std::clamp(level, 0, last))];
}

ResourceConfiguration* LevelConfig::GetResourceConfig(CoinType coin) {
    for (ResourceConfiguration& config : resourceConfigs)
        if (config.producedCoinType == coin) return &config;
    return nullptr;
}

const ResourceConfiguration* LevelConfig::GetResourceConfig(CoinType coin) const {
    return const_cast<LevelConfig*>(this)->GetResourceConfig(coin);
}

}  // namespace game
