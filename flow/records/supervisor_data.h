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
#include "engine/time/time_span.h"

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

    // Since the start of the last visit.
    engine::TimeSpan GetTimeElapsed() const;
    // The prize's effect still lasts. A Resource prize (a plain gift) never
    // makes a visit last.
    bool visiting() const;
    // Left of the visit while visiting, else left until the next arrival,
    // which is due arrivingDuration after the last visit began.
    engine::TimeSpan GetLeftTime() const;
    // The share of the current phase already passed, in [0, 1], for the
    // panel's bar. A phase of no length (tuning with a visit as long as the
    // wait) counts as passed, and a clock set back shows an empty bar
    // rather than a negative one.
    float GetLeftPercent() const;
    // The player starts the visit: it begins now.
    void InitVisit();
    // The rewarded video for a shorter wait: the wait loses accelTime.
    void AccelTimer();
    // Cancels the arrival reminder and, when `active` and more than a minute
    // is left, schedules it at the time left.
    void ZefNotification(bool active) const;
    void CancelNotification() const;
};
FROSTWORKS_RECORD(SupervisorData, lastTime, prizeType, visitDuration)

}  // namespace game
