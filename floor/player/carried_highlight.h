#pragma once
// What the player asks of the HUD above it each time an item joins or
// leaves the carried stack: a pulse of that coin's counter. The HUD answers
// when it is built; with no answer nothing pulses.

#include "core/coin_type.h"

namespace game {

class ICarriedHighlight {
public:
    virtual ~ICarriedHighlight() = default;
    virtual void Highlight(CoinType coinType) = 0;
};

}  // namespace game
