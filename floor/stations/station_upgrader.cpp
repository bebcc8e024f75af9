/*
 * Holds the level of a production area and passes each change on to its price tag, sink, storage
 * and label. Setup takes the level from the station record and finds the upgrade table; a purchase
 * then raises the level and either schedules the next tag or, with the table used up, saves at
 * once. The level has to rise before the capacities are refreshed, because they are looked up by
 * currentLevel.
 */
#include "floor/stations/station_upgrader.h"

#include "core/bound.h"
#include "floor/level/level_manager.h"
#include "floor/level/panel_requests.h"

#include <string>
#include <vector>

#include "core/events_manager.h"
#include "engine/i18n/localization.h"
#include "engine/ui/text_label.h"
#include "floor/economy/level_config.h"
#include "floor/level/level_director.h"
#include "floor/level/level_manager.h"
#include "floor/stations/sink.h"
#include "floor/stations/storage_station.h"
#include "floor/zones/consumer.h"
#include "flow/records/consumer_data.h"
#include "flow/records/station_data.h"
#include "flow/records/saved_game.h"
#include "services/sound_manager.h"

namespace game {

StationUpgrader::StationUpgrader() {
    RegisterInvokable("DoActivate", [this] { DoActivate(); });
}

int32_t StationUpgrader::RowCount() const {
    return resourceConfig ? static_cast<int32_t>(resourceConfig->upgrades.size()) : 0;
}

void StationUpgrader::Setup(const StationData& data) {
    _stationData = data;
    currentLevel = data.level;
    // Cleared first so that a failed lookup can't leave an earlier table in place; RowCount is
    // then 0 and the label reads "MAX".
    resourceConfig = nullptr;
    if (LevelManager* level = LevelManager::Of(*this); level && level->levelConfig)
        resourceConfig = level->levelConfig->GetResourceConfig(typeOfStation);
    upgradeCost->Setup(data.upgraderConsumer);
    SetLevelText();
}

void StationUpgrader::OnUpgradeBought() {
    if (IToasts* toasts = FindBound<IToasts>()) toasts->ShowToast(engine::Localization::Translate("UpgradeStationToast"));
    if (auto sound = SoundManager::instance; sound && sound->soundBank)
        sound->PlaySfx(sound->soundBank->upgradeStation, false, 1.0f);
    upgradeCost->Deactivate(true);
    ++currentLevel;
    // With three rows, reaching level 2 loads the last tag and reaching level 3 loads none.
    // Passing this test also proves resourceConfig is not null.
    if (currentLevel < RowCount()) {
        upgradeCost->Setup(level_records::UpgradeTagAt(*resourceConfig, currentLevel));
        Invoke("DoActivate", kReshowDelay);
    } else if (ISavedGame* saved = SavedGame()) {
        saved->SavePlayer(true);
    }
    if (storageSink) storageSink->UpdateStorageAmount();
    if (storageStation) storageStation->UpdateStorageAmount();
    SetLevelText();
    EventsManager::CastUpgradeStation(typeOfStation, currentLevel);
}

void StationUpgrader::DoActivate() {
    upgradeCost->Activate(false);
    if (ISavedGame* saved = SavedGame()) saved->SavePlayer(true);
}

void StationUpgrader::SetLevelText() {
    if (!levelLabel) return;
    levelLabel->SetText(resourceConfig && currentLevel < RowCount() ? std::to_string(currentLevel + 1) : "MAX");
}

}  // namespace game
