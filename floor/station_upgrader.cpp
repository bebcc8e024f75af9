/*
 * Tracks one station type's upgrade level and keeps its price tag in step. Setup loads the saved
 * level and tag; a purchase then raises the level, prices the next row and brings the tag back
 * after a pause. The configuration's upgrade rows set the limit, and past the last row no new tag
 * is set up.
 */
#include "floor/station_upgrader.h"

#include <string>
#include <vector>

#include "core/events_manager.h"
#include "engine/i18n/localization.h"
#include "engine/ui/text_label.h"
#include "floor/consumer.h"
#include "floor/level_config.h"
#include "floor/level_manager.h"
#include "floor/sink.h"
#include "floor/storage_station.h"
#include "flow/consumer_data.h"
#include "flow/game_director.h"
#include "flow/player_director.h"
#include "services/sound_manager.h"

namespace game {

StationUpgrader::StationUpgrader() {
    // The delayed call in OnUpgradeBought finds the method by this text, so the two strings must
    // match.
    RegisterInvokable("DoActivate", [this] { DoActivate(); });
}

int32_t StationUpgrader::RowCount() const {
    return resourceConfig ? static_cast<int32_t>(resourceConfig->upgrades.size()) : 0;
}

void StationUpgrader::Setup(const StationData& data) {
    _stationData = data;
    currentLevel = data.level;
    // Cleared first so that a configuration from an earlier setup cannot linger; while it is null,
    // RowCount gives 0.
    resourceConfig = nullptr;
    if (auto director = GameDirector::instance)
        if (director->currentLevel && director->currentLevel->levelConfig)
            resourceConfig = director->currentLevel->levelConfig->GetResourceConfig(typeOfStation);
    upgradeCost->Setup(data.upgraderConsumer);
    SetLevelText();
}

void StationUpgrader::OnUpgradeBought() {
    if (showToast) showToast(engine::Localization::Translate("UpgradeStationToast"));
    if (auto sound = SoundManager::instance; sound && sound->soundBank)
        sound->PlaySfx(sound->soundBank->upgradeStation, false, 1.0f);
    upgradeCost->Deactivate(true);
    ++currentLevel;
    // The level is already raised here. With three rows, going from 1 to 2 prices row 2; going
    // from 2 to 3 finds no row, so the game is saved at once.
    if (currentLevel < RowCount()) {
        std::vector<StorageData> next;
        for (const CoinAmount& entry : resourceConfig->upgrades[static_cast<size_t>(currentLevel)].upgradeCost.coinAmounts)
            next.emplace_back(entry.coinType, entry.amount);
        upgradeCost->Setup(ConsumerData(std::move(next), false, false));
        Invoke("DoActivate", kReshowDelay);
    } else if (auto director = PlayerDirector::instance) {
        director->SavePlayer(true);
    }
    if (storageSink) storageSink->UpdateStorageAmount();
    if (storageStation) storageStation->UpdateStorageAmount();
    SetLevelText();
    EventsManager::CastUpgradeStation(typeOfStation, currentLevel);
}

void StationUpgrader::DoActivate() {
    // Shown before saving, so that the save records the tag as visible.
    upgradeCost->Activate(false);
    if (auto director = PlayerDirector::instance) director->SavePlayer(true);
}

void StationUpgrader::SetLevelText() {
    if (!levelLabel) return;
    // Levels count from 0 but show from 1: with three rows, level 2 reads "3" and level 3 reads
    // "MAX".
    levelLabel->SetText(resourceConfig && currentLevel < RowCount() ? std::to_string(currentLevel + 1) : "MAX");
}

}  // namespace game
