#pragma once
// A numeric inventory model that the game does not play: the carried stack
// is the inventory. Kept because authored data may hold it.

#include <cstdint>

#include "core/coin_type.h"
#include "engine/json/json.h"
#include "floor/economy/resource_pack.h"

namespace game {

struct InventorySize {
    ResourcePack maxAmounts;
    // Maximum of all physical coins together; -1 is unlimited.
    int32_t physicalMaxAmount = -1;
    bool unlimitedAmounts = false;

    // INT32_MAX when unlimited, when the coin has no entry or a negative one.
    int32_t MaxAmount(CoinType coin) const;
};
FROSTWORKS_RECORD(InventorySize, maxAmounts, physicalMaxAmount, unlimitedAmounts)

struct PlayerInventory {
    ResourcePack currentResources;
    InventorySize inventorySize;

    // The differences are taken in 64 bits and clamped: an unlimited maximum
    // minus a negative amount must not wrap into a negative room.
    int32_t SizeRemainingFor(CoinType coin);
    int32_t PhysicalSizeRemaining() const;
    // The smaller of the two for a physical coin, else SizeRemainingFor.
    int32_t SizeRemaining(CoinType coin);
};
FROSTWORKS_RECORD(PlayerInventory, currentResources, inventorySize)

}  // namespace game
