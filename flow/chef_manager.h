#pragma once
// The chef's timers on the floor: while his dish speeds a station up, its
// countdown shows the time left every frame and its end restarts his wait;
// once the wait is over (and his area is open and the intro has ended) he
// is summoned, half a second later.

#include "engine/core/component.h"

namespace game {

class ChefManager : public engine::Behaviour {
public:
    static constexpr float kSummonDelay = 0.5f;

    // A summon is pending.
    bool waitingChef = false;

    ChefManager();

    void OnEnable() override;
    void OnDisable() override;

    // The boost is over or the dish was declined: the wait starts again from
    // now, saved at once; the countdown and the chef's zone go.
    void EndCooking();
    // Summons the chef kSummonDelay from now ("SummonChef").
    void DoWaitChef();
    // Runs the chef's arrival.
    void SummonChef();
    // Nothing to set up: the timer lives in the saved record.
    void Setup() {}

private:
    void DoUpdate();
};

}  // namespace game
