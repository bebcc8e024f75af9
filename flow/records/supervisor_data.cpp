/*
 * Works out the visit and the wait for the next one from a single stamp, with no running timer.
 * Starting a visit or shortening the wait rewrites that stamp and then renews the reminder, which
 * reads the new time left.
 */
#include "flow/records/supervisor_data.h"

#include <algorithm>

#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"
#include "flow/records/reminders.h"
#include "flow/records/stamp_time.h"

namespace game {

namespace {
// A reminder of a minute or less would arrive as the player looks.
constexpr int64_t kShortestReminderSeconds = 60;
}  // namespace

engine::TimeSpan SupervisorData::GetTimeElapsed() const { return stamps::Elapsed(lastTime); }

bool SupervisorData::visiting() const {
    using Prize = RoulettePrizesInfo::PrizeTypes;
    if (prizeType == Prize::Resource || prizeType == Prize::None) return false;
    // The end is exclusive: after 120 seconds of a 120-second visit the wait has begun.
    return GetTimeElapsed() < stamps::Seconds(visitDuration);
}

engine::TimeSpan SupervisorData::GetLeftTime() const {
    const int32_t duration = visiting() ? visitDuration : TuningHolder::Parameters().arrivingDuration;
    return stamps::Left(stamps::Seconds(duration), GetTimeElapsed());
}

float SupervisorData::GetLeftPercent() const {
    // The wait's bar starts when the visit ends. With an arrival time of 600 and a visit of 120,
    // the phase is 480; at 480 seconds elapsed 120 are left, so the share is 1 - 120/480 = 0.75.
    const int64_t phase = visiting() ? int64_t{visitDuration}
                                     : int64_t{TuningHolder::Parameters().arrivingDuration} - visitDuration;
    if (phase <= 0) return 1.0f;
    const double left = GetLeftTime().TotalSeconds();
    return std::clamp(static_cast<float>(1.0 - left / static_cast<double>(phase)), 0.0f, 1.0f);
}

void SupervisorData::InitVisit() {
    lastTime = stamps::Text(stamps::Now());
    ZefNotification(true);
}

void SupervisorData::AccelTimer() {
    // Moving the start back makes more time count as elapsed; the move stops at the earliest date.
    lastTime = stamps::Text(stamps::Moved(stamps::Read(lastTime), -int64_t{TuningHolder::Parameters().accelTime}));
    ZefNotification(true);
}

void SupervisorData::ZefNotification(bool active) const {
    IReminders* reminders = Reminders();
    if (!reminders) return;
    // Cancelled before the conditions are tested, so an inactive call or a short time left leaves
    // no old reminder behind.
    reminders->Cancel(keyNotificationZefArrive);
    const engine::TimeSpan left = GetLeftTime();
    if (active && left > stamps::Seconds(kShortestReminderSeconds))
        reminders->Schedule(keyNotificationZefArrive, "NotificationTitle", "NotificationZef", left);
}

void SupervisorData::CancelNotification() const {
    if (IReminders* reminders = Reminders()) reminders->Cancel(keyNotificationZefArrive);
}

}  // namespace game
