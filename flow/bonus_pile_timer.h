#pragma once
// The floor bonus pile's report that it was collected, handed to the live
// play-time counter; the counter binds it when it wakes.

#include "floor/bonus/bonus_pile_spawner.h"
#include "flow/time_controller.h"

namespace game {

class BonusPileTimerAnswer : public IBonusPileTimer {
public:
    void OnGetExtraResources() override {
        if (auto timer = TimeController::Instance()) timer->OnGetExtraResources();
    }
};

}  // namespace game
