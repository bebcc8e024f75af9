#pragma once
// The offline-earnings stamp: the moment from which income accrues while
// the game is closed (and while it is played: the stamp moves only when
// income is paid).

#include <string>
#include <string_view>

#include "core/tavolin_utils.h"
#include "engine/json/json.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"

namespace game {

struct SavingsData {
    // UTC text stamp.
    std::string lastTime;

    static constexpr std::string_view keyNotificationOfflineEarnings = "offlineEarnings";

    // Income was paid: the stamp moves forward by the whole income intervals
    // that have passed, so the part of an interval not yet completed counts
    // towards the next income, and the reminder at the income cap is
    // scheduled again. An empty stamp starts from now.
    void CheckTime();
    // Cancels the reminder and, when `active`, schedules it for the moment
    // the income counted from `lastDate` reaches its cap.
    void OfflineEarningsNotification(bool active, engine::DateTime lastDate) const;
    void CancelNotification() const;

    static std::string Now() { return TavolinUtils::TextDate(engine::Clock::Current().UtcNow()); }
    void FirstSetup() { CheckTime(); }
};
FROSTWORKS_RECORD(SavingsData, lastTime)

}  // namespace game
