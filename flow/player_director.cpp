#include "flow/player_director.h"

#include <algorithm>

#include "core/bound.h"
#include "core/events_manager.h"
#include "core/game_info_data.h"
#include "core/structs.h"
#include "engine/async/routine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/storage/player_prefs.h"
#include "engine/tween/sequence.h"
#include "floor/characters/elevator.h"
#include "floor/economy/level_config.h"
#include "floor/economy/shop_upgrade.h"
#include "floor/economy/upgrade_list.h"
#include "floor/level/assistant_hiring.h"
#include "floor/level/level_manager.h"
#include "floor/player/player_manager.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/level_records.h"
#include "flow/records/saved_game.h"
#include "flow/start_game_director.h"
#include "services/mobile_notifications_manager.h"
#include "services/persistent_data_object.h"

namespace game {

namespace {

template <class Record>
Record& EntryAt(std::vector<Record>& list, int32_t index) {
    const size_t i = index < 0 ? 0 : static_cast<size_t>(index);
    if (list.size() <= i) list.resize(i + 1);
    return list[i];
}

// Appends the untouched entries of `fresh` that `saved` lacks: what a level
// gained since its records were written starts as on a first run.
template <class Entry>
void TopUp(std::vector<Entry>& saved, const std::vector<Entry>& fresh) {
    for (size_t i = saved.size(); i < fresh.size(); ++i) saved.push_back(fresh[i]);
}

// The save's answers to the layers below: stateless forwarders to the
// live director, so that an answer bound in one scene serves the next.
class SavedGameAnswer : public ISavedGame, public IPurchasedUpgrades, public IUpgradePurchases {
public:
    bool present() const override { return static_cast<bool>(PlayerDirector::instance); }
    void MarkForSaving() override {
        if (auto director = PlayerDirector::instance) director->MarkForSaving();
    }
    bool SavePlayer(bool withUpdateData) override { return Live().SavePlayer(withUpdateData); }
    bool& collectedFirstMoney() override { return Live().collectedFirstMoney; }
    bool& producedFirstMoney() override { return Live().producedFirstMoney; }
    bool& passTutorialSinkMoney() override { return Live().passTutorialSinkMoney; }
    bool& passTutorialSinkGems() override { return Live().passTutorialSinkGems; }
    ShopUpgradesData& shopUpgradesData() override { return Live().shopUpgradesData; }
    CharacterData& currentCharacter() override { return Live().currentCharacter(); }
    WareHouseData& currentWarehouse() override { return Live().currentWarehouse(); }
    UnlockAreasData& currentUnlockAreas() override { return Live().currentUnlockAreas(); }
    StationsData& currentStations() override { return Live().currentStations(); }
    MuseumData& currentMuseums() override { return Live().currentMuseums(); }

    bool HasPurchased(std::string_view id) const override {
        auto director = PlayerDirector::instance;
        return director && director->shopUpgradesData.HasPurchased(id);
    }

    // Records the id (the record saves the document at once), then, by the
    // upgrade's tab, turns the camera to the player or brings the hired
    // assistant in through the elevator.
    void Purchase(const ShopUpgrade& upgrade) override {
        auto director = PlayerDirector::instance;
        if (!director) throw std::logic_error("A shop upgrade was bought with no PlayerDirector to record it.");
        director->shopUpgradesData.PurchaseUpgrade(upgrade.id);

        if (upgrade.shopTab == Structs::ShopTab::Player) {
            if (auto game = GameDirector::instance)
                if (auto player = game->playerManagerMe()) EventsManager::CastFocus(player->transform());
            return;
        }
        IAssistantHiring* hiring = FindBound<IAssistantHiring>();
        if (hiring) hiring->SetupAssistant(upgrade.id);
        engine::Transform* assistant = hiring ? hiring->GetAssistant(upgrade.id) : nullptr;
        if (!assistant) return;
        EventsManager::CastFocus(*assistant);

        auto game = GameDirector::instance;
        if (!game || !game->startGameDirector || !game->startGameDirector->elevator) return;
        engine::Ref<Elevator> elevator = game->startGameDirector->elevator;
        engine::Sequence doors = elevator->OpenDoors(GameInfoManager::Parameters().openElevatorDoorsStartDelay);
        doors.AppendCallback([elevator] {
            if (elevator) elevator->CloseDoors();
        });
        doors.Play();
    }

private:
    // Asked only after present() said yes.
    static PlayerDirector& Live() { return *PlayerDirector::instance; }
};

}  // namespace

const std::vector<std::string_view>& PlayerDirector::KeptKeys() {
    static const std::vector<std::string_view> keys = {
        "FTUE_STEP",
        "SOUND_ACTIVE",
        "MUSIC_ACTIVE",
        "VIBRATION_ACTIVE",
        SupervisorData::keyNotificationZefArrive,
        ExpeditionData::keyNotificationExpeditionArrive,
        SavingsData::keyNotificationOfflineEarnings,
        MobileNotificationsManager::kIdsKey,
        engine::Device::kSecureDeviceIdentifierKey,
    };
    return keys;
}

void PlayerDirector::SetPlayerLikeGame(bool value) {
    _playerLikeGame = value;
    if (auto analytics = PersistentDataObject::instance)
        analytics->SetString(STRING_PARAMS::like_game, value ? "LIKE" : "DISLIKE");
}

void PlayerDirector::Awake() {
    if (instance && instance.TryGet() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<PlayerDirector>(this);
    BindUnlessBound<SavedGameAnswer, ISavedGame, IPurchasedUpgrades, IUpgradePurchases>();
    LoadPlayer();
    StartRoutine([this]() -> engine::Routine {
        for (;;) {
            co_await engine::WaitForSeconds{waitingTime};
            // A document the store could not commit behind the frame is
            // written again, like one whose write failed at once.
            if (const std::string failure = engine::PlayerPrefs::TakeWriteFailure(); !failure.empty()) {
                engine::Log::Error("The save document was not written (" + failure +
                                   "); the next save check tries again.");
                markForSaving = true;
            }
            // The mark goes only with a written document: a failed write is
            // tried again at the next check.
            if (markForSaving && SavePlayer(true)) markForSaving = false;
        }
    });
}

bool PlayerDirector::SavePlayer(bool withUpdateData) {
    if (withUpdateData) ++immediateSaves;
    try {
        if (withUpdateData) RefreshCurrentLevel();
        dataManager.SaveData();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The save document was not written (") + e.what() +
                           "); the next save check tries again.");
        markForSaving = true;
        return false;
    }
}

void PlayerDirector::RefreshCurrentLevel() {
    GameDirector* game = GameDirector::instance.TryGet();
    const LevelManager* level = game ? game->currentLevel.TryGet() : nullptr;
    // Before the level's set-up the scene does not hold the records yet.
    if (!level || !level->ready) return;
    level_records::UpdateData(currentWarehouse());
    level_records::UpdateData(currentCharacter());
    level_records::UpdateData(currentUnlockAreas());
    level_records::UpdateData(currentStations());
    level_records::UpdateData(currentMuseums());
}

void PlayerDirector::LoadPlayer() {
    if (!engine::PlayerPrefs::HasKey(DataManager::kPlayerDataKey)) {
        WipeForFirstRun();
        dataManager.FirstRun();
        UpdateLevels(0);
        SavePlayer(false);
        return;
    }

    const DataManager::LoadReport report = dataManager.LoadData(LevelConfigs());
    if (!report.parsed) {
        engine::Log::Error("The save document can't be read (" + report.error + "); the game starts as new.");
        dataManager.FirstRun();
    } else if (std::find(report.missing.begin(), report.missing.end(), "playerLikeGame") == report.missing.end()) {
        SetPlayerLikeGame(_playerLikeGame);
    }
    // The stored text is still the player's; it is kept before the first
    // write replaces it.
    if (!report.Complete()) {
        const std::string key = dataManager.BackupDocument();
        engine::Log::Warning("The save document as it was stored is kept under \"" + key + "\".");
    }
    // Upgrades added to the catalogue since the first run get their records,
    // so they can be bought and the assistants that read them find them.
    shopUpgradesData.AddMissingFromCatalogue();
    const size_t shortest = std::min({expeditions.size(), warehouses.size(), characters.size(), unlockAreas.size(),
                                      stations.size(), museums.size()});
    UpdateLevels(static_cast<int32_t>(shortest));
    SavePlayer(false);
}

void PlayerDirector::ResetToFirstRun() {
    dataManager.FirstRun();
    UpdateLevels(0);
    markForSaving = false;
}

void PlayerDirector::UpdateLevels(int32_t startIndex) {
    const std::vector<const LevelConfig*> configs = LevelConfigs();
    const size_t start = startIndex < 0 ? 0 : static_cast<size_t>(startIndex);
    for (size_t i = 0; i < configs.size(); ++i) {
        const LevelConfig* config = configs[i];
        if (i >= start) {
            if (expeditions.size() == i) expeditions.emplace_back().FirstSetup();
            auto append = [config](auto& list) {
                auto& record = list.emplace_back();
                if (config) record.FirstSetup(*config);
            };
            if (warehouses.size() == i) append(warehouses);
            if (characters.size() == i) append(characters);
            if (unlockAreas.size() == i) append(unlockAreas);
            if (stations.size() == i) append(stations);
            if (museums.size() == i) append(museums);
        }
        // A level whose configuration gained areas, tags or museum pieces
        // keeps its saved entries and starts the new ones untouched, so the
        // level's set-up finds a record for everything in the scene.
        if (!config) continue;
        if (i < warehouses.size()) {
            WareHouseData fresh;
            fresh.FirstSetup(*config);
            TopUp(warehouses[i].wareHouseStorages, fresh.wareHouseStorages);
        }
        if (i < unlockAreas.size()) {
            UnlockAreasData fresh;
            fresh.FirstSetup(*config);
            TopUp(unlockAreas[i].unlockAreas, fresh.unlockAreas);
        }
        if (i < stations.size()) {
            StationsData fresh;
            fresh.FirstSetup(*config);
            TopUp(stations[i].stations, fresh.stations);
        }
        if (i < museums.size()) {
            MuseumData fresh;
            fresh.FirstSetup(*config);
            TopUp(museums[i].decorations, fresh.decorations);
        }
    }
}

std::vector<const LevelConfig*> PlayerDirector::LevelConfigs() const {
    std::vector<const LevelConfig*> configs;
    GameInfoManager* info = GameInfoManager::instance.TryGet();
    const GameInfoData* list = info ? info->gameInfoData.TryGet() : nullptr;
    // A scene without the level list (a test's small floor) keeps no
    // per-level records but those its own level sets up.
    if (!list) return configs;
    for (size_t i = 0; i < list->levels.size(); ++i) {
        engine::Ref<LevelConfig> config = list->LoadLevel<LevelConfig>(i);
        if (!config) engine::Log::Warning("The level list's entry " + list->levels[i] + " is missing; its records stay empty.");
        configs.push_back(config.TryGet());
    }
    return configs;
}

void PlayerDirector::WipeForFirstRun() const {
    const auto& kept = KeptKeys();
    for (const std::string& key : engine::PlayerPrefs::Store()->Keys()) {
        if (std::find(kept.begin(), kept.end(), key) != kept.end()) continue;
        if (key.starts_with(DataManager::kBackupKeyPrefix)) continue;
        engine::PlayerPrefs::DeleteKey(key);
    }
}

ExpeditionData& PlayerDirector::currentExpedition() { return EntryAt(expeditions, currentLevel); }
WareHouseData& PlayerDirector::currentWarehouse() { return EntryAt(warehouses, currentLevel); }
CharacterData& PlayerDirector::currentCharacter() { return EntryAt(characters, currentLevel); }
UnlockAreasData& PlayerDirector::currentUnlockAreas() { return EntryAt(unlockAreas, currentLevel); }
StationsData& PlayerDirector::currentStations() { return EntryAt(stations, currentLevel); }
MuseumData& PlayerDirector::currentMuseums() { return EntryAt(museums, currentLevel); }

std::vector<ShopUpgrade*> PlayerDirector::availableUpgrades() const {
    std::vector<ShopUpgrade*> available;
    if (auto catalogue = UpgradeList::Instance())
        for (const auto& upgrade : catalogue->upgrades)
            if (upgrade && upgrade->available) available.push_back(upgrade.get());
    return available;
}

}  // namespace game
