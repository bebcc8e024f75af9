#pragma once
// The three coin types of the economy. The integer values are what the save
// document and the configuration assets hold, and they index stacks,
// configurations, item templates and resource bars.

#include <cstdint>

namespace game {

enum class CoinType : int32_t { IceCream = 0, Money = 1, Gems = 2 };

}  // namespace game
