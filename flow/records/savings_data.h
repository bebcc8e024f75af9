#pragma once
// The offline-earnings stamp: the moment from which income accrues while
// the game is closed.

#include <string>
#include <string_view>

#include "core/tavolin_utils.h"
#include "engine/json/json.h"
#include "engine/time/clock.h"

namespace game {

struct SavingsData {
    // UTC text stamp.
    std::string lastTime;

    static constexpr std::string_view keyNotificationOfflineEarnings = "offlineEarnings";

    // Income accrues from now on. The reminder at the income cap is the
    // notification manager's, which schedules it under
    // keyNotificationOfflineEarnings.
    void CheckTime() { lastTime = Now(); }
    static std::string Now() { return TavolinUtils::TextDate(engine::Clock::Current().UtcNow()); }
    void FirstSetup() { CheckTime(); }
};
FROSTWORKS_RECORD(SavingsData, lastTime)

}  // namespace game
