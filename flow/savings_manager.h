#pragma once
// The offline income: at every level start it works out what the level
// earned since the income was last paid and offers it through the savings
// panel; the panel's answer pays it (doubled, or more, by the rewarded
// video) and restarts the accrual.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class SavingsManager : public engine::Behaviour {
public:
    static inline engine::Ref<SavingsManager> instance;

    // The income on offer (after its payout, what was paid).
    int32_t totalIceCreams = 0;
    int32_t totalMoney = 0;
    int32_t totalGems = 0;
    // The income on offer was paid: until the next check nothing more is.
    bool paid = false;

    // What the last offline check found, for the run's summary: whether it
    // offered anything, and the seconds it counted.
    bool offered = false;
    int64_t offlineSeconds = 0;

    void Awake() override;
    void OnDestroy() override;

    // The offline check of the level start.
    void CheckSavings();
    // Pays the income on offer and restarts its accrual; saved at once.
    void ReceiveRewards();
    // The rewarded video multiplies the income before it is paid.
    void OnVideoCompleted();
    void Setup() { CheckSavings(); }

    // Seconds since the savings stamp, clamped to [0, maxTimeIncome] while
    // still in 64 bits: an unreadable stamp gives the cap.
    static int32_t SecondsAway();
};

}  // namespace game
