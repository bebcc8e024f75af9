#pragma once
// The saved content of one stack of one coin: a coin and a count.

#include <cstdint>

#include "core/coin_type.h"
#include "engine/json/json.h"

namespace game {

struct StorageData {
    CoinType coin = CoinType::IceCream;
    int32_t amount = 0;
};
FROSTWORKS_RECORD(StorageData, coin, amount)

}  // namespace game
