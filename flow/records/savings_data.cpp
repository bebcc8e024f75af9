#include "flow/records/savings_data.h"

#include <cstdint>

#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"
#include "flow/records/reminders.h"
#include "flow/records/stamp_time.h"

namespace game {

void SavingsData::CheckTime() {
    engine::DateTime stamp = stamps::Now();
    if (!lastTime.empty()) {
        stamp = stamps::Read(lastTime);
        // The whole intervals whose end is before now, by one division: an
        // unreadable stamp is thousands of years old, far too many intervals
        // to step through one at a time.
        const int64_t interval = int64_t{TuningHolder::Parameters().intervalIncome} * engine::TimeSpan::kTicksPerSecond;
        const int64_t elapsed = (stamps::Now() - stamp).Ticks();
        if (interval > 0 && elapsed > interval) stamp = stamp.AddTicks((elapsed - 1) / interval * interval);
    }
    lastTime = stamps::Text(stamp);
    OfflineEarningsNotification(true, stamp);
}

void SavingsData::OfflineEarningsNotification(bool active, engine::DateTime lastDate) const {
    IReminders* reminders = Reminders();
    if (!reminders) return;
    reminders->Cancel(keyNotificationOfflineEarnings);
    if (!active) return;
    const engine::DateTime full = stamps::Moved(lastDate, TuningHolder::Parameters().maxTimeIncome);
    const engine::TimeSpan delay = full - stamps::Now();
    if (delay > engine::TimeSpan::Zero())
        reminders->Schedule(keyNotificationOfflineEarnings, "NotificationTitle", "NotificationOfflineEarnings", delay);
}

void SavingsData::CancelNotification() const {
    if (IReminders* reminders = Reminders()) reminders->Cancel(keyNotificationOfflineEarnings);
}

}  // namespace game
