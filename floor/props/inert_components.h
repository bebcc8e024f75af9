#pragma once
// Components that levels of other kinds of game carry (a race's goal and
// end multiplier, an investment corner, an upgrade applier, a currency
// manager). They hold no behaviour here; they exist so such objects load.

#include <cstdint>

#include "engine/core/component.h"

namespace game {

class EndGameMultiplier : public engine::Behaviour {
public:
    int32_t multiplier = 0;
};

class Goal : public engine::Behaviour {};
class UpgradeApplier : public engine::Behaviour {};
class InvestmentManager : public engine::Behaviour {};
class CurrencyManager : public engine::Behaviour {};

}  // namespace game
