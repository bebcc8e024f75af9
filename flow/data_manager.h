#pragma once
// Converts between PlayerDirector and the save document, and reads and
// writes that document under one key of the key-value store. Nothing else
// writes that key.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/coin_type.h"
#include "core/roulette_prizes_info.h"
#include "engine/json/json.h"
#include "flow/records/character_data.h"
#include "flow/records/expedition_data.h"
#include "flow/records/museum_data.h"
#include "flow/records/shop_upgrades_data.h"
#include "flow/records/stations_data.h"
#include "flow/records/unlock_areas_data.h"
#include "flow/records/ware_house_data.h"

namespace game {

class LevelConfig;
class PlayerDirector;

class DataManager {
public:
    static constexpr std::string_view kPlayerDataKey = "PLAYERDATA_JSON";
    // A document that could not be taken over whole is kept under this key
    // followed by "_" and the UTC time of the load, before anything
    // overwrites it.
    static constexpr std::string_view kBackupKeyPrefix = "PLAYERDATA_JSON_BACKUP";
    // The most items a loaded count may hold: every saved item becomes an
    // object in the scene, and no authored price or storage comes near it.
    static constexpr int32_t kMaxSavedAmount = 10000;

    // The document as it is stored: the fields in this order are its keys.
    struct PlayerData {
        std::string nickname;
        int32_t rateUsState = 0;
        bool playerLikeGame = false;
        bool collectedFirstMoney = false;
        bool producedFirstMoney = false;
        bool passTutorialSinkMoney = false;
        bool passTutorialSinkGems = false;
        std::string supervisorLastTime;
        RoulettePrizesInfo::PrizeTypes supervisorPrizeType = RoulettePrizesInfo::PrizeTypes::Resource;
        int32_t supervisorVisitDuration = 0;
        std::string chefLastTime;
        bool chefIsCooking = false;
        CoinType chefCurrentStation = CoinType::IceCream;
        std::string savingsLastTime;
        std::vector<ShopUpgradesData::ShopUpgradeInfo> shopUpgrades;
        std::vector<ExpeditionData> expeditions;
        std::vector<WareHouseData> warehouses;
        std::vector<CharacterData> characters;
        std::vector<UnlockAreasData> unlockAreas;
        std::vector<StationsData> stations;
        std::vector<MuseumData> museums;
    };

    // What reading the stored document gave.
    struct LoadReport {
        // The text is a JSON object.
        bool parsed = false;
        // Keys of the document that were absent or unreadable, in document
        // order; those parts were left as they were.
        std::vector<std::string> missing;
        std::string error;

        bool Complete() const { return parsed && missing.empty(); }
    };

    explicit DataManager(PlayerDirector& owner) : director(owner) {}

    // The document's keys, in order.
    static std::vector<std::string> DocumentKeys();

    PlayerData PlayerManagerToPlayerData() const;
    void PlayerDataToPlayerManager(PlayerData playerData) const;

    // The compact text of the director's current state.
    std::string DocumentText() const;
    // Hands the document to the store, which commits it behind the frame: an
    // error at once passes to the caller, a later one to the save check
    // (PlayerPrefs::TakeWriteFailure).
    void SaveData() const;
    // Reads the stored document (empty text when absent) part by part into
    // the director: a readable part replaces the director's, a missing or
    // unreadable one leaves it as it was.
    LoadReport LoadData() const;
    // Copies the stored document under a new backup key and returns that
    // key; an empty text when there is no document.
    std::string BackupDocument() const;
    // Drops or clamps loaded values that the game would index with or build
    // objects from: coin types outside the three, counts outside
    // [0, kMaxSavedAmount], upgrade levels and slot indices outside the
    // level's tables, unknown rate-us states and prize types. Entry i of
    // `levels` is level i's configuration (nullptr when it is missing).
    // Logs a warning per change and returns how many there were.
    int32_t Validate(const std::vector<const LevelConfig*>& levels) const;

private:
    PlayerDirector& director;
};

FROSTWORKS_RECORD(DataManager::PlayerData, nickname, rateUsState, playerLikeGame, collectedFirstMoney,
                  producedFirstMoney, passTutorialSinkMoney, passTutorialSinkGems, supervisorLastTime,
                  supervisorPrizeType, supervisorVisitDuration, chefLastTime, chefIsCooking, chefCurrentStation,
                  savingsLastTime, shopUpgrades, expeditions, warehouses, characters, unlockAreas, stations, museums)

}  // namespace game
