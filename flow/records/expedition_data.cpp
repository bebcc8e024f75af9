/*
 * Runs one expedition from departure through waiting for the claim to its end, with the departure
 * stamp as the sign that one is out. The times are worked out from that stamp and the clock
 * whenever they are asked for. Each change of state is made in memory first and then saved at
 * once; the reminder is handled separately through whatever IReminders is available, and skipped
 * when there is none.
 */
#include "flow/records/expedition_data.h"

#include <cmath>
#include <cstdint>

#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"
#include "flow/records/reminders.h"
#include "flow/records/saved_game.h"
#include "flow/records/stamp_time.h"

namespace game {

engine::TimeSpan ExpeditionData::currentDuration() const {
    const GameParameters& p = TuningHolder::Parameters();
    if (!reducedTime) return stamps::Seconds(p.expeditionDuration);
    // The cast drops the fraction: a factor of 0.5 on 301 seconds gives 150.
    return stamps::Seconds(static_cast<int64_t>(p.expeditionFactorTime * static_cast<float>(p.expeditionDuration)));
}

engine::TimeSpan ExpeditionData::elapsedTime() const { return stamps::Elapsed(lastExpeditionTime); }

engine::TimeSpan ExpeditionData::leftTime() const { return stamps::Left(currentDuration(), elapsedTime()); }

// reducedTime is not touched here, so a flag that is already set counts for this trip;
// EndExpedition clears it.
void ExpeditionData::InitExpedition(CoinType coinType, int32_t amount) {
    lastExpeditionTime = stamps::Text(stamps::Now());
    waitingClaim = false;
    expeditionResource = coinType;
    rewardAmount = amount;
    SaveNow();
}

void ExpeditionData::SetWaitingClaim() {
    waitingClaim = true;
    SaveNow();
}

void ExpeditionData::SetReduceTime() {
    reducedTime = true;
    SaveNow();
}

int32_t ExpeditionData::ClaimAmount(bool multiply) const {
    const double factor = multiply ? TuningHolder::Parameters().expeditionFactorReward : 1.0;
    // The factor is a float: 1.5f is exact, so 7 × 1.5 is 10.5 and pays 10.
    const double amount = std::trunc(static_cast<double>(rewardAmount) * factor);
    // Written as a negated comparison so that a NaN product pays 0 as well, like zero and negative
    // amounts.
    if (!(amount > 0.0)) return 0;
    // Converting a double beyond the int32_t range is undefined, so the limit is tested before the
    // cast.
    return amount >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(amount);
}

void ExpeditionData::EndExpedition() {
    lastExpeditionTime.clear();
    reducedTime = false;
    waitingClaim = false;
    rewardAmount = 0;
    CancelNotification();
    SaveNow();
}

void ExpeditionData::CheckOfflineCompleted() {
    // The stamp is tested first, so no time is worked out from an empty one; the waitingClaim test
    // keeps repeated calls from saving again.
    if (expeditionInProgress() && leftTime() == engine::TimeSpan::Zero() && !waitingClaim) SetWaitingClaim();
}

void ExpeditionData::ExpeditionNotification(bool active) const {
    IReminders* reminders = Reminders();
    if (!reminders) return;
    // Cancelling first, whatever `active` says, means a repeated call replaces the reminder
    // instead of adding a second one.
    reminders->Cancel(keyNotificationExpeditionArrive);
    // At the return itself: a trip shortened on the way comes back earlier
    // than its full duration after the call.
    const engine::TimeSpan delay = expeditionInProgress() ? leftTime() : currentDuration();
    if (active && currentDuration() > engine::TimeSpan::Zero() && delay > engine::TimeSpan::Zero())
        reminders->Schedule(keyNotificationExpeditionArrive, "NotificationTitle", "NotificationExpedition", delay);
}

void ExpeditionData::CancelNotification() const {
    if (IReminders* reminders = Reminders()) reminders->Cancel(keyNotificationExpeditionArrive);
}

void ExpeditionData::SaveNow() {
    // Passing true asks for the records to be rebuilt from the scene before writing, so this may
    // do more than store this record.
    if (ISavedGame* saved = SavedGame()) saved->SavePlayer(true);
}

}  // namespace game
