#pragma once
// Counts play time for the floor bonus pile and the station bonus offer, and
// holds the countdown widgets of the chef's dish and of the expeditions.

#include <string>

#include "core/singleton.h"
#include "engine/core/object.h"
#include "ui/widgets/panel_chrono.h"

namespace game {

class TimeController : public Singleton<TimeController> {
public:
    // Play time, in game seconds divided by the tuning's timeScale, since the
    // last bonus pile and since the last station bonus.
    float _extraResourcesShowTime = 0.0f;
    float _extraResourcesStationShowTime = 0.0f;
    engine::Ref<PanelChrono> chronoChef;
    engine::Ref<PanelChrono> chronoExpedition;
    // Set by the level's set-up: until then nothing is placed.
    bool ready = false;

    // The level start: both counters from zero, the chef's countdown and
    // zone hidden.
    void Setup();
    // Enough play time since the last station bonus for a new offer, with
    // the first two areas open and their first slots bought.
    bool CheckShowExtraResourcesStationPopUp() const;
    // The floor bonus pile was collected.
    void OnGetExtraResources() { _extraResourcesShowTime = 0.0f; }
    void OnGetExtraResourcesStation() { _extraResourcesStationShowTime = 0.0f; }
    void OnWatchAd(bool rewarded, const std::string& id);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Answers the output storages' IStationOfferTimer, the level's
    // ILevelTimers, the stations' IProductionBuffs (from the chef's and the
    // visit's records) and the records' IReminders.
    void OnAwake() override;

private:
    void DoUpdate();
    // The first two areas are open and the first slot of each is bought.
    bool AreasReady() const;
};

}  // namespace game
