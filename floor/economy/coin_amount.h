#pragma once
// An amount of one coin type: a price entry, a remaining price, a reward.
// What the player owns is never one of these; it is the count of items in
// the carried stack.

#include <cstdint>
#include <string>

#include "core/coin_type.h"
#include "engine/json/json.h"

namespace game {

class CoinAmount {
public:
    CoinType coinType = CoinType::IceCream;
    // May be negative; never clamped.
    int32_t amount = 0;

    CoinAmount() = default;
    CoinAmount(CoinType coinType, int32_t amount) : coinType(coinType), amount(amount) {}
    CoinAmount(const CoinAmount& other) = default;
    CoinAmount& operator=(const CoinAmount& other) = default;

    operator int32_t() const { return amount; }

    CoinAmount operator+() const { return *this; }
    CoinAmount operator-() const;
    // Both throw std::invalid_argument "Cannot operate different types of coin"
    // when the coin types differ. Sums and differences wrap in 32 bits.
    friend CoinAmount operator+(const CoinAmount& a, const CoinAmount& b);
    friend CoinAmount operator-(const CoinAmount& a, const CoinAmount& b);
    // Wraps in 32 bits.
    friend CoinAmount operator*(const CoinAmount& a, int32_t n);
    // Truncates toward zero; n = 0 throws std::domain_error (division by zero).
    friend CoinAmount operator/(const CoinAmount& a, int32_t n);

    void Add(int32_t n);
    void Remove(int32_t n);

    // The label text: amount × euroMultiplier (in 64 bits, clamped to the
    // 32-bit range), as a plain integer below useKFormatThreshold, else as
    // thousands with one decimal and "k". The decimal rounds the exact value
    // to the nearest tenth with halves to the even tenth (1550 → "1.6k",
    // 1650 → "1.6k", 1549 → "1.5k", 999950 → "1000.0k"), so a label never
    // depends on float precision. The separator is always '.': the game
    // has one language.
    std::string ToString() const;
    // The same text for explicit tuning values.
    static std::string Format(int32_t amount, int32_t euroMultiplier, int32_t useKFormatThreshold);
};

FROSTWORKS_RECORD(CoinAmount, coinType, amount)

}  // namespace game
