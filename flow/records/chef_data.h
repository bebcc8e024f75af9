#pragma once
// The chef's saved state: when the current phase began, whether his dish's
// boost is running, and which station kind it boosts.

#include <string>

#include "core/coin_type.h"
#include "core/tavolin_utils.h"
#include "engine/json/json.h"
#include "engine/time/clock.h"
#include "engine/time/time_span.h"
#include "floor/economy/tuning_holder.h"

namespace game {

struct ChefData {
    // The start of the current phase (UTC text stamp).
    std::string lastTime;
    // False: waiting for the chef's next visit; true: his boost is running.
    bool isCooking = false;
    CoinType currentStation = CoinType::IceCream;

    // The wait counts from a stamp `chefEatTime` ahead, so the first chef
    // comes twice that long after the first start: the player gets to know
    // the floor before anyone interrupts.
    void FirstSetup() { lastTime = FirstLastTime(); }
    static std::string FirstLastTime() {
        const int32_t eat = TuningHolder::Parameters().chefEatTime;
        // A clock near the calendar's end gives its last second, not a throw
        // that would stop the first run's set-up.
        const engine::DateTime now = engine::Clock::Current().UtcNow();
        return TavolinUtils::TextDate(now.AddSaturating(engine::TimeSpan::FromSeconds(eat)));
    }
};
FROSTWORKS_RECORD(ChefData, lastTime, isCooking, currentStation)

}  // namespace game
