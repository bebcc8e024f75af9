#pragma once
// Counts play time for the floor bonus pile and the station bonus offer, and
// holds the countdown widgets of the chef's dish and of the expeditions.

#include "core/singleton.h"
#include "engine/core/object.h"
#include "ui/widgets/panel_chrono.h"

namespace game {

class TimeController : public Singleton<TimeController> {
public:
    engine::Ref<PanelChrono> chronoChef;
    engine::Ref<PanelChrono> chronoExpedition;

    // --- Read by the station output storages ---------------------------------
    // Play time since the last station bonus.
    float _extraResourcesStationShowTime = 0.0f;

    // Enough play time since the last station bonus for a new offer.
    bool CheckShowExtraResourcesStationPopUp() const;

protected:
    // Answers the output storages' IStationOfferTimer.
    void OnAwake() override;
};

}  // namespace game
