#pragma once
// One level's expedition: when it left (empty: none is out), whether its
// trip was shortened, what it brings back and whether it waits to be
// claimed.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/coin_type.h"
#include "engine/json/json.h"

namespace game {

struct ExpeditionData {
    std::string lastExpeditionTime;
    bool reducedTime = false;
    int32_t rewardAmount = 0;
    bool waitingClaim = false;
    CoinType expeditionResource = CoinType::IceCream;

    static constexpr std::string_view keyNotificationExpeditionArrive = "expeditionArrive";

    // No expedition out.
    void FirstSetup() { *this = ExpeditionData(); }
};
FROSTWORKS_RECORD(ExpeditionData, lastExpeditionTime, reducedTime, rewardAmount, waitingClaim, expeditionResource)

}  // namespace game
