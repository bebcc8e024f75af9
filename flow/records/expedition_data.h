#pragma once
// One level's expedition: when it left (empty: none is out), whether its
// trip was shortened, what it brings back and whether it waits to be
// claimed.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/coin_type.h"
#include "core/tavolin_utils.h"
#include "engine/json/json.h"
#include "engine/time/time_span.h"
#include "flow/records/load_check.h"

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

    bool expeditionInProgress() const { return !lastExpeditionTime.empty(); }
    // expeditionDuration, or its shortened share (whole seconds) once the
    // trip was shortened.
    engine::TimeSpan currentDuration() const;
    engine::TimeSpan elapsedTime() const;
    engine::TimeSpan leftTime() const;

    // Sends the expedition out now, bringing `amount` of `coinType`; saves.
    void InitExpedition(CoinType coinType, int32_t amount);
    void SetWaitingClaim();
    void SetReduceTime();
    // What a claim pays: the reward, times expeditionFactorReward when the
    // player watched the video, truncated; worked out in double precision
    // and clamped, so a large factor cannot overflow.
    int32_t ClaimAmount(bool multiply) const;
    // None is out any more; cancels the return reminder and saves.
    void EndExpedition();
    // An expedition that came back while the game was closed waits to be
    // claimed.
    void CheckOfflineCompleted();
    // Cancels the return reminder and, when `active`, schedules it for the
    // moment the expedition returns.
    void ExpeditionNotification(bool active) const;
    void CancelNotification() const;

private:
    static void SaveNow();
};
FROSTWORKS_RECORD(ExpeditionData, lastExpeditionTime, reducedTime, rewardAmount, waitingClaim, expeditionResource)

class LevelConfig;

// The load check: damaged fields as with no expedition out, a departure that
// is not a date means none is out, a known coin and a reward within the
// saved counts.
inline void CheckLoaded(ExpeditionData& e, const LevelConfig*, LoadCheck& check, std::string_view path) {
    SetUpDamagedFields(e, ExpeditionData(), check, path);
    if (!e.lastExpeditionTime.empty() && !TavolinUtils::IsTextDate(e.lastExpeditionTime)) {
        check.Fix(Member(path, "lastExpeditionTime"), "is not a date; no expedition is out");
        e.lastExpeditionTime.clear();
    }
    if (!ValidCoin(e.expeditionResource)) {
        check.Fix(Member(path, "expeditionResource"),
                  "has coin type " + std::to_string(static_cast<int32_t>(e.expeditionResource)) + "; it is IceCream");
        e.expeditionResource = CoinType::IceCream;
    }
    check.Clamp(e.rewardAmount, 0, LoadCheck::kMaxSavedAmount, Member(path, "rewardAmount"));
}

}  // namespace game
