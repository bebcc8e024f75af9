#pragma once
// A worker bought in the shop that carries items from a storage to a sink
// along a fixed route; here its carried stack and the take and drop that the
// zones call each interval.

#include <cstdint>

#include "core/coin_type.h"
#include "engine/core/object.h"
#include "floor/characters/npc.h"

namespace game {

class PhysicalCurrency;
class PhysicalCurrencyManager;

class Assistant : public Npc {
public:
    engine::Ref<PhysicalCurrencyManager> physicalCurrencyManager;
    int32_t _capacity = 0;

    // Refuses when the stack has no free slot or holds `_capacity` items.
    bool TakePhysicalCurrency(PhysicalCurrency& physicalCurrency);
    // The caller has checked that the stack holds an item of the coin.
    PhysicalCurrency& DropPhysicalCurrency(CoinType coinType);
};

}  // namespace game
