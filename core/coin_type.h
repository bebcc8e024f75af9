#pragma once
// The three coin types of the economy. The integer values are what the save
// document and the configuration assets hold, and they index stacks,
// configurations, item templates and resource bars.

#include <cstdint>

namespace game {

enum class CoinType : int32_t { IceCream = 0, Money = 1, Gems = 2 };

// Whether a value read from a file is one of the three.
inline bool IsCoinType(CoinType coin) {
    const auto value = static_cast<int32_t>(coin);
    return value >= static_cast<int32_t>(CoinType::IceCream) && value <= static_cast<int32_t>(CoinType::Gems);
}

// The enumeration's own name ("IceCream"), as analytics send it and the
// level report prints it.
inline const char* CoinTypeName(CoinType coin) {
    switch (coin) {
        case CoinType::IceCream: return "IceCream";
        case CoinType::Money: return "Money";
        case CoinType::Gems: return "Gems";
    }
    return "IceCream";
}

}  // namespace game
