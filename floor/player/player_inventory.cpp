/*
 * Room left is a maximum minus the held amount, with INT32_MAX standing for no limit. A physical
 * coin must fit under both its own limit and the one shared by all physical coins.
 */
#include "floor/player/player_inventory.h"

#include <algorithm>
#include <limits>

#include "core/tavolin_utils.h"
#include "floor/economy/currencies.h"

namespace game {

namespace {

constexpr int32_t kUnlimited = std::numeric_limits<int32_t>::max();

int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), kUnlimited));
}

}  // namespace

int32_t InventorySize::MaxAmount(CoinType coin) const {
    if (unlimitedAmounts || !maxAmounts.Has(coin)) return kUnlimited;
    const int32_t amount = const_cast<ResourcePack&>(maxAmounts).Amount(coin);
    return amount < 0 ? kUnlimited : amount;
}

int32_t PlayerInventory::SizeRemainingFor(CoinType coin) {
    // With no limit and -5 held, the 64-bit difference is 2147483652, which Clamped brings down to
    // 2147483647.
    return Clamped(static_cast<int64_t>(inventorySize.MaxAmount(coin)) - currentResources.Amount(coin));
}

int32_t PlayerInventory::PhysicalSizeRemaining() const {
    // Only -1 means unlimited here, whereas MaxAmount treats every negative entry so.
    if (inventorySize.physicalMaxAmount == -1) return kUnlimited;
    return Clamped(static_cast<int64_t>(inventorySize.physicalMaxAmount) - currentResources.PhysicalAmount());
}

int32_t PlayerInventory::SizeRemaining(CoinType coin) {
    if (Currencies::IsPhysical(coin)) return std::min(SizeRemainingFor(coin), PhysicalSizeRemaining());
    return SizeRemainingFor(coin);
}

}  // namespace game
