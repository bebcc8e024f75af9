/*
 * Does arithmetic on amounts of a single coin type and turns them into label text. Operators
 * compute in 64 bits and narrow the result through one wrapping helper, so overflow wraps instead
 * of being undefined. Labels clamp instead, because a wrapped number would show the wrong sign.
 */
#include "floor/economy/coin_amount.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"

namespace game {

namespace {

// Keeps the low 32 bits, so results are modulo 2^32: 2147483647 + 1 becomes -2147483648. Callers
// must widen an operand before computing, or the overflow happens before it gets here.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

void CheckSameCoin(const CoinAmount& a, const CoinAmount& b) {
    if (a.coinType != b.coinType) throw std::invalid_argument("Cannot operate different types of coin");
}

}  // namespace

// Negating the smallest int32 gives 2147483648 in 64 bits, which wraps back to the same negative
// amount.
CoinAmount CoinAmount::operator-() const { return {coinType, Wrap(-static_cast<int64_t>(amount))}; }

CoinAmount operator+(const CoinAmount& a, const CoinAmount& b) {
    CheckSameCoin(a, b);
    return {a.coinType, Wrap(static_cast<int64_t>(a.amount) + b.amount)};
}

CoinAmount operator-(const CoinAmount& a, const CoinAmount& b) {
    CheckSameCoin(a, b);
    return {a.coinType, Wrap(static_cast<int64_t>(a.amount) - b.amount)};
}

CoinAmount operator*(const CoinAmount& a, int32_t n) { return {a.coinType, Wrap(static_cast<int64_t>(a.amount) * n)}; }

CoinAmount operator/(const CoinAmount& a, int32_t n) {
    if (n == 0) throw std::domain_error("Attempted to divide by zero.");
    // INT_MIN / -1 does not fit; in 64 bits it wraps like the product does.
    return {a.coinType, Wrap(static_cast<int64_t>(a.amount) / n)};
}

void CoinAmount::Add(int32_t n) { amount = Wrap(static_cast<int64_t>(amount) + n); }

void CoinAmount::Remove(int32_t n) { amount = Wrap(static_cast<int64_t>(amount) - n); }

// Reads the tuning on each call, so the parameters must be available before a label is asked for.
std::string CoinAmount::ToString() const {
    const GameParameters& parameters = TuningHolder::Parameters();
    return Format(amount, parameters.euroMultiplier, parameters.useKFormatThreshold);
}

std::string CoinAmount::Format(int32_t amount, int32_t euroMultiplier, int32_t useKFormatThreshold) {
    // A 32-bit product would wrap a big balance into a negative label.
    int64_t value = static_cast<int64_t>(amount) * euroMultiplier;
    value = std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    // With a positive threshold, negative values always leave here as plain integers.
    if (value < useKFormatThreshold) return std::to_string(value);

    const bool negative = value < 0;
    const int64_t magnitude = negative ? -value : value;
    // Integer steps keep the rounding exact: 2350 gives 23 tenths, rest 50, and odd 23 goes up to
    // 24, "2.4k"; 2450 gives an even 24 with rest 50 and stays "2.4k".
    int64_t tenths = magnitude / 100;
    const int64_t rest = magnitude % 100;
    if (rest > 50 || (rest == 50 && tenths % 2 != 0)) ++tenths;
    std::string text = negative ? "-" : "";
    text += std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "k";
    return text;
}

}  // namespace game
