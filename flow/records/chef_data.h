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
#include "flow/records/stamp_time.h"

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

    // Since the start of the current phase.
    engine::TimeSpan GetTimeElapsed() const { return stamps::Elapsed(lastTime); }
    // Left of chefBuffDuration while cooking, of chefEatTime while waiting.
    engine::TimeSpan GetLeftTime() const;
    // The player accepted the dish: the boost starts now.
    void InitCooking();
    // The boost is over (or the dish was declined): the wait starts now.
    void EndCooking();
    // The dish boosts one of the three coins' stations, drawn uniformly.
    void SetRandomStation();
};
FROSTWORKS_RECORD(ChefData, lastTime, isCooking, currentStation)

}  // namespace game
