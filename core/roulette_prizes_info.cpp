#include "core/roulette_prizes_info.h"

#include <stdexcept>
#include <utility>

namespace game {

namespace {
RoulettePrizesInfo::EarningsSource earningsSource;
}

void RoulettePrizesInfo::SetEarningsSource(EarningsSource source) { earningsSource = std::move(source); }
void RoulettePrizesInfo::ClearEarningsSource() { earningsSource = {}; }

int32_t RoulettePrizesInfo::RoulettePrize::realAmount() const {
    if (!earningsSource || !earningsSource.IsAlive())
        throw std::logic_error("A roulette prize's amount needs the level's earnings, and no game director is set up.");
    const Earnings earnings = earningsSource(amount);
    switch (coinType) {
        case CoinType::IceCream: return earnings.iceCreams;
        case CoinType::Money: return earnings.money;
        case CoinType::Gems: return earnings.gems;
    }
    return amount;
}

}  // namespace game
