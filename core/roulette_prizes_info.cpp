/*
 * Turns a prize's seconds into coins by asking the bound earnings source and picking the figure
 * for its coin type.
 */
#include "core/roulette_prizes_info.h"

#include <stdexcept>

#include "core/bound.h"

namespace game {

int32_t RoulettePrizesInfo::RoulettePrize::realAmount() const {
    const IPrizeEarnings* source = FindBound<IPrizeEarnings>();
    // A source can be bound while no director stands behind it, so present() is checked too.
    if (!source || !source->present())
        throw std::logic_error("A roulette prize's amount needs the level's earnings, and no game director is set up.");
    const Earnings earnings = source->EarningsIn(amount);
    switch (coinType) {
        case CoinType::IceCream: return earnings.iceCreams;
        case CoinType::Money: return earnings.money;
        case CoinType::Gems: return earnings.gems;
    }
    return amount;
}

}  // namespace game
