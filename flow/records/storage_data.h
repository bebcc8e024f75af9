#pragma once
// The saved content of one stack of one coin: a coin and a count.

#include <cstdint>
#include <string_view>

#include "core/coin_type.h"
#include "engine/json/json.h"

namespace game {

class LoadCheck;

struct StorageData {
    CoinType coin = CoinType::IceCream;
    int32_t amount = 0;
};
FROSTWORKS_RECORD(StorageData, coin, amount)

// The load check of a stack that belongs to one place of the level (an
// area's output or input, a warehouse storage): its coin must be the place's
// own and its count within what the place holds. A damaged entry or a
// foreign coin starts as the place's untouched entry `fresh`: an item of
// another coin would mix with the place's own and turn into them at the
// next save.
void CheckPlace(StorageData& entry, const StorageData& fresh, int32_t capacity, LoadCheck& check,
                std::string_view path);

}  // namespace game
