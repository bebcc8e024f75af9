#pragma once
// A small bag of coin amounts, at most one entry per coin type, in order of
// first appearance: every price, every remaining price of a price tag and
// the capacities of the numeric inventory model.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/coin_type.h"
#include "engine/json/json.h"
#include "floor/economy/coin_amount.h"

namespace game {

class ResourcePack {
public:
    // For a price authored in a LevelConfig: whether its price tag starts on
    // sale. The first-run level records copy it; nothing else reads it.
    bool active = false;
    // An authored pack with two entries of one coin is read through its first.
    std::vector<CoinAmount> coinAmounts;

    ResourcePack() = default;
    // Each amount is added, so equal coin types merge.
    ResourcePack(std::span<const CoinAmount> amounts);
    ResourcePack(std::initializer_list<CoinAmount> amounts);
    // 1 for each element: a type listed twice gets 2.
    explicit ResourcePack(std::span<const CoinType> coins);

    // The entry of that coin, appended at 0 when the pack has none. The
    // reference is valid until the next entry is appended.
    CoinAmount& Get(CoinType coin);
    // Adds nothing.
    bool Has(CoinType coin) const;
    // Get(coin).amount: appends a zero entry for a missing coin.
    int32_t Amount(CoinType coin);

    void Add(const CoinAmount& value);
    void Add(CoinType coin, int32_t n);
    void Add(std::span<const CoinType> coins);
    // Nothing clamps at 0.
    void Remove(const CoinAmount& value);
    void Remove(CoinType coin, int32_t n);

    int32_t TotalAmount() const;
    // The entries whose coin the catalogue does not mark hidden.
    int32_t VisibleAmount() const;
    // The entries whose coin the catalogue marks physical.
    int32_t PhysicalAmount() const;
    // True for a pack with no entries.
    bool AllNegative() const;
    // The coin of the last entry; std::out_of_range on an empty pack.
    CoinType Peek() const;
    // Entries at 0 count as entries.
    bool IsEmpty() const { return coinAmounts.empty(); }
    void Clear() { coinAmounts.clear(); }
};

FROSTWORKS_RECORD(ResourcePack, active, coinAmounts)

}  // namespace game
