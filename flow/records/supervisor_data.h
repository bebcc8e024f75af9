#pragma once
// The visiting character's saved visit: when the last visit began, the prize
// it brought and how long that prize lasts. The visit panel drives it.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/roulette_prizes_info.h"
#include "core/tavolin_utils.h"
#include "engine/json/json.h"
#include "engine/time/date_time.h"

namespace game {

struct SupervisorData {
    // The start of the last visit, as TavolinUtils::TextDate writes it (UTC).
    std::string lastTime;
    RoulettePrizesInfo::PrizeTypes prizeType = RoulettePrizesInfo::PrizeTypes::Resource;
    // Seconds the prize's effect lasts.
    int32_t visitDuration = 0;

    static constexpr std::string_view keyNotificationZefArrive = "zefArrive";

    // The earliest date: a first player is visited at once.
    void FirstSetup() { lastTime = FirstLastTime(); }
    static std::string FirstLastTime() { return TavolinUtils::TextDate(engine::DateTime::MinValue()); }
};
FROSTWORKS_RECORD(SupervisorData, lastTime, prizeType, visitDuration)

}  // namespace game
