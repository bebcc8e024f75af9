#include "flow/time_controller.h"

#include "core/bound.h"
#include "floor/economy/game_parameters.h"
#include "floor/stations/station_offer_timer.h"
#include "flow/game_info_manager.h"

namespace game {

namespace {

// The output storages' pacing: the live controller's play time; without a
// controller no offer is due.
class StationOfferTimerAnswer : public IStationOfferTimer {
public:
    bool CheckShowExtraResourcesStationPopUp() const override {
        auto timer = TimeController::Instance();
        return timer && timer->CheckShowExtraResourcesStationPopUp();
    }
    void RestartExtraResourcesStationTime() override {
        if (auto timer = TimeController::Instance()) timer->_extraResourcesStationShowTime = 0.0f;
    }
};

}  // namespace

void TimeController::OnAwake() { BindUnlessBound<StationOfferTimerAnswer, IStationOfferTimer>(); }

bool TimeController::CheckShowExtraResourcesStationPopUp() const {
    return _extraResourcesStationShowTime >=
           static_cast<float>(GameInfoManager::Parameters().extraResourcesStationDelay);
}

}  // namespace game
