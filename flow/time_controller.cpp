#include "flow/time_controller.h"

#include "floor/game_parameters.h"
#include "flow/game_info_manager.h"

namespace game {

bool TimeController::CheckShowExtraResourcesStationPopUp() const {
    return _extraResourcesStationShowTime >=
           static_cast<float>(GameInfoManager::Parameters().extraResourcesStationDelay);
}

}  // namespace game
