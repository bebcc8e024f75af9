/*
 * Works out a station's cycle time as a product of factors. The base time is first scaled by the
 * upgrade row, then by the visit, Zef and chef factors, where a factor of 1 changes nothing.
 */
#include "floor/stations/production_time.h"

#include "core/bound.h"

#include <algorithm>

#include "floor/economy/game_parameters.h"
#include "floor/economy/level_config.h"

namespace game {

ProductionBuffs ProductionBuffs::Current() {
    const IProductionBuffs* buffs = FindBound<IProductionBuffs>();
    return buffs ? buffs->CurrentBuffs() : ProductionBuffs{};
}

float UpgradedProductionTime(const ResourceConfiguration& config, int32_t level) {
    if (config.upgrades.empty()) return config.productionTime;
    const int32_t last = static_cast<int32_t>(config.upgrades.size()) - 1;
    // With four rows, level 9 uses row 3 and level -1 uses row 0. The empty test above must come
    // first, since std::clamp needs a lower bound no greater than the upper one.
    const int32_t row = std::clamp(level, 0, last);
    return config.upgrades[static_cast<size_t>(row)].productionTime * config.productionTime;
}

float ProductionTime(const ResourceConfiguration& config, int32_t level, CoinType coin, const ProductionBuffs& buffs,
                     const GameParameters& parameters) {
    const float upgraded = UpgradedProductionTime(config, level);
    // Stays 1 for any prize other than the two tested below.
    float visitFactor = 1.0f;
    if (buffs.visiting) {
        if (buffs.visitPrize == RoulettePrizesInfo::PrizeTypes::Fail) visitFactor = parameters.visitFailFactor;
        else if (buffs.visitPrize == RoulettePrizesInfo::PrizeTypes::SpeedBurst)
            visitFactor = parameters.visitSpeedBurstFactor;
    }
    const float zefFactor = parameters.zefProductionFactor;
    const float chefFactor = buffs.chefCooking && buffs.chefStation == coin ? parameters.chefBuffFactor : 1.0f;
    return chefFactor * (zefFactor * (visitFactor * upgraded));
}

}  // namespace game
