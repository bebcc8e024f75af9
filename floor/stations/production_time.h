#pragma once
// How long one production cycle of a station takes: the area's base time,
// scaled by its upgrade row and by the buffs in force (the visit's prize, the
// Zef factor, the chef's dish). One formula for the stations' loops and for
// the earnings queries, so the two never disagree.

#include <cstdint>
#include <functional>

#include "core/coin_type.h"
#include "core/roulette_prizes_info.h"

namespace game {

class GameParameters;
struct ResourceConfiguration;

// The chef's and the visit's state as far as production time cares. The
// chef's and the visit's owners answer IProductionBuffs below; without an
// answer nothing is in force.
struct ProductionBuffs {
    bool chefCooking = false;
    CoinType chefStation = CoinType::IceCream;
    bool visiting = false;
    RoulettePrizesInfo::PrizeTypes visitPrize = RoulettePrizesInfo::PrizeTypes::None;

    // The buffs in force now.
    static ProductionBuffs Current();

    // True while the chef cooks for a station of another coin.
    bool ChefCooksForOther(CoinType coin) const { return chefCooking && chefStation != coin; }
};

class IProductionBuffs {
public:
    virtual ~IProductionBuffs() = default;
    virtual ProductionBuffs CurrentBuffs() const = 0;
};

// The row factor at `level` (clamped into the table) × the base time. A
// table without rows leaves the base time as it is.
float UpgradedProductionTime(const ResourceConfiguration& config, int32_t level);

// chef factor × (Zef factor × (visit factor × upgraded time)), in single
// precision and in this order, for a station producing `coin`.
float ProductionTime(const ResourceConfiguration& config, int32_t level, CoinType coin, const ProductionBuffs& buffs,
                     const GameParameters& parameters);

}  // namespace game
