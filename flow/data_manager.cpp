#include "flow/data_manager.h"

#include <algorithm>
#include <string>

#include "core/coin_type.h"
#include "core/structs.h"
#include "core/tavolin_utils.h"
#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/clock.h"
#include "floor/economy/level_config.h"
#include "flow/player_director.h"

namespace game {

namespace {

using PrizeTypes = RoulettePrizesInfo::PrizeTypes;

// Counts the fixes of one validation pass and logs each with where it was.
struct Fixes {
    int32_t count = 0;

    void Note(const std::string& where, const std::string& what) {
        ++count;
        engine::Log::Warning("The save document's " + where + " " + what + ".");
    }

    void Clamp(int32_t& value, int32_t low, int32_t high, const std::string& where) {
        if (value >= low && value <= high) return;
        const int32_t fixed = std::clamp(value, low, high);
        Note(where, "was " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
                        std::to_string(high) + "; it is " + std::to_string(fixed));
        value = fixed;
    }

    void Amount(StorageData& entry, const std::string& where) { Clamp(entry.amount, 0, DataManager::kMaxSavedAmount, where + ".amount"); }

    // A list whose entries stand for themselves (carried items, what a tag
    // still asks for): an entry of an unknown coin is dropped.
    void Entries(std::vector<StorageData>& entries, const std::string& where) {
        std::vector<StorageData> kept;
        for (size_t j = 0; j < entries.size(); ++j) {
            const std::string at = where + "[" + std::to_string(j) + "]";
            if (!IsCoinType(entries[j].coin)) {
                Note(at, "has coin type " + std::to_string(static_cast<int32_t>(entries[j].coin)) + "; dropped");
                continue;
            }
            Amount(entries[j], at);
            kept.push_back(entries[j]);
        }
        entries = std::move(kept);
    }

    // A list whose entry j belongs to the scene's object j (a warehouse
    // storage, an area's sink): an entry of an unknown coin becomes that
    // object's untouched entry, so the others keep their places.
    void Places(std::vector<StorageData>& entries, const std::vector<StorageData>& fresh, const std::string& where) {
        std::vector<StorageData> kept;
        for (size_t j = 0; j < entries.size(); ++j) {
            const std::string at = where + "[" + std::to_string(j) + "]";
            if (!IsCoinType(entries[j].coin)) {
                const bool replaced = j < fresh.size();
                Note(at, "has coin type " + std::to_string(static_cast<int32_t>(entries[j].coin)) +
                             (replaced ? "; set up as new" : "; dropped"));
                if (replaced) kept.push_back(fresh[j]);
                continue;
            }
            Amount(entries[j], at);
            kept.push_back(entries[j]);
        }
        entries = std::move(kept);
    }

    void Tag(ConsumerData& tag, const std::string& where) { Entries(tag.remaining, where + ".remaining"); }
};

}  // namespace

std::vector<std::string> DataManager::DocumentKeys() {
    std::vector<std::string> keys;
    FrostworksVisitFields(PlayerData{}, [&keys](const char* name, const auto&) { keys.emplace_back(name); });
    return keys;
}

DataManager::PlayerData DataManager::PlayerManagerToPlayerData() const {
    const PlayerDirector& d = director;
    PlayerData data;
    data.nickname = d.nickname;
    data.rateUsState = d.rateUsState;
    data.playerLikeGame = d.playerLikeGame();
    data.collectedFirstMoney = d.collectedFirstMoney;
    data.producedFirstMoney = d.producedFirstMoney;
    data.passTutorialSinkMoney = d.passTutorialSinkMoney;
    data.passTutorialSinkGems = d.passTutorialSinkGems;
    data.supervisorLastTime = d.supervisorData.lastTime;
    data.supervisorPrizeType = d.supervisorData.prizeType;
    data.supervisorVisitDuration = d.supervisorData.visitDuration;
    data.chefLastTime = d.chefData.lastTime;
    data.chefIsCooking = d.chefData.isCooking;
    data.chefCurrentStation = d.chefData.currentStation;
    data.savingsLastTime = d.savingsData.lastTime;
    data.shopUpgrades = d.shopUpgradesData.shopUpgrades;
    data.expeditions = d.expeditions;
    data.warehouses = d.warehouses;
    data.characters = d.characters;
    data.unlockAreas = d.unlockAreas;
    data.stations = d.stations;
    data.museums = d.museums;
    return data;
}

void DataManager::PlayerDataToPlayerManager(PlayerData data) const {
    PlayerDirector& d = director;
    d.nickname = std::move(data.nickname);
    d.rateUsState = data.rateUsState;
    d.SetPlayerLikeGame(data.playerLikeGame);
    d.collectedFirstMoney = data.collectedFirstMoney;
    d.producedFirstMoney = data.producedFirstMoney;
    d.passTutorialSinkMoney = data.passTutorialSinkMoney;
    d.passTutorialSinkGems = data.passTutorialSinkGems;
    d.supervisorData.lastTime = std::move(data.supervisorLastTime);
    d.supervisorData.prizeType = data.supervisorPrizeType;
    d.supervisorData.visitDuration = data.supervisorVisitDuration;
    d.chefData.lastTime = std::move(data.chefLastTime);
    d.chefData.isCooking = data.chefIsCooking;
    d.chefData.currentStation = data.chefCurrentStation;
    d.savingsData.lastTime = std::move(data.savingsLastTime);
    d.shopUpgradesData.shopUpgrades = std::move(data.shopUpgrades);
    d.expeditions = std::move(data.expeditions);
    d.warehouses = std::move(data.warehouses);
    d.characters = std::move(data.characters);
    d.unlockAreas = std::move(data.unlockAreas);
    d.stations = std::move(data.stations);
    d.museums = std::move(data.museums);
}

std::string DataManager::DocumentText() const { return engine::json::ToJson(PlayerManagerToPlayerData()); }

// The frame does not wait for the disk: the store commits the document
// behind it, and a failure comes back to the save check.
void DataManager::SaveData() const { engine::PlayerPrefs::SetStringInBackground(kPlayerDataKey, DocumentText()); }

DataManager::LoadReport DataManager::LoadData() const {
    LoadReport report;
    const std::string text = engine::PlayerPrefs::GetString(kPlayerDataKey);
    engine::json::Json parsed = engine::json::Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        report.error = "the text is not JSON";
        return report;
    }
    if (!parsed.is_object()) {
        report.error = "the text is JSON but not an object";
        return report;
    }
    report.parsed = true;

    // Part by part, so that one unreadable part costs only itself.
    PlayerData data = PlayerManagerToPlayerData();
    FrostworksVisitFields(data, [&](const char* name, auto& field) {
        const auto it = parsed.find(name);
        if (it == parsed.end()) {
            report.missing.emplace_back(name);
            return;
        }
        engine::json::detail::ReadContext context;
        context.path = name;
        auto value = field;
        if (!engine::json::ReadJsonValue(*it, value, context)) {
            engine::Log::Warning("The save document's " + context.path + " can't be read: " + context.error + ".");
            report.missing.emplace_back(name);
            return;
        }
        field = std::move(value);
    });
    PlayerDataToPlayerManager(std::move(data));
    return report;
}

std::string DataManager::BackupDocument() const {
    if (!engine::PlayerPrefs::HasKey(kPlayerDataKey)) return {};
    const std::string base = std::string(kBackupKeyPrefix) + "_" +
                             TavolinUtils::TextDate(engine::Clock::Current().UtcNow());
    // Two bad starts within one second keep both documents.
    std::string key = base;
    for (int n = 2; engine::PlayerPrefs::HasKey(key); ++n) key = base + "_" + std::to_string(n);
    engine::PlayerPrefs::SetString(key, engine::PlayerPrefs::GetString(kPlayerDataKey));
    return key;
}

int32_t DataManager::Validate(const std::vector<const LevelConfig*>& levels) const {
    PlayerDirector& d = director;
    Fixes fixes;
    fixes.Clamp(d.rateUsState, 0, static_cast<int32_t>(Structs::RateUsStates::RateUsCompleted), "rateUsState");
    if (const auto prize = static_cast<int32_t>(d.supervisorData.prizeType);
        prize < 0 || prize > static_cast<int32_t>(PrizeTypes::None)) {
        fixes.Note("supervisorPrizeType", "was " + std::to_string(prize) + ", no prize; it is None");
        d.supervisorData.prizeType = PrizeTypes::None;
    }
    if (d.supervisorData.visitDuration < 0) fixes.Clamp(d.supervisorData.visitDuration, 0, 0, "supervisorVisitDuration");
    if (!IsCoinType(d.chefData.currentStation)) {
        fixes.Note("chefCurrentStation", "has coin type " + std::to_string(static_cast<int32_t>(d.chefData.currentStation)) + "; it is IceCream");
        d.chefData.currentStation = CoinType::IceCream;
    }
    for (size_t i = 0; i < d.expeditions.size(); ++i) {
        ExpeditionData& e = d.expeditions[i];
        const std::string at = "expeditions[" + std::to_string(i) + "]";
        if (!IsCoinType(e.expeditionResource)) {
            fixes.Note(at + ".expeditionResource",
                       "has coin type " + std::to_string(static_cast<int32_t>(e.expeditionResource)) + "; it is IceCream");
            e.expeditionResource = CoinType::IceCream;
        }
        fixes.Clamp(e.rewardAmount, 0, kMaxSavedAmount, at + ".rewardAmount");
    }

    auto config = [&levels](size_t i) { return i < levels.size() ? levels[i] : nullptr; };
    for (size_t i = 0; i < d.warehouses.size(); ++i) {
        WareHouseData fresh;
        if (const LevelConfig* c = config(i)) fresh.FirstSetup(*c);
        fixes.Places(d.warehouses[i].wareHouseStorages, fresh.wareHouseStorages,
                     "warehouses[" + std::to_string(i) + "].wareHouseStorages");
    }
    for (size_t i = 0; i < d.characters.size(); ++i)
        fixes.Entries(d.characters[i].characterInventory, "characters[" + std::to_string(i) + "].characterInventory");
    for (size_t i = 0; i < d.unlockAreas.size(); ++i)
        for (size_t k = 0; k < d.unlockAreas[i].unlockAreas.size(); ++k)
            fixes.Tag(d.unlockAreas[i].unlockAreas[k],
                      "unlockAreas[" + std::to_string(i) + "].unlockAreas[" + std::to_string(k) + "]");
    for (size_t i = 0; i < d.museums.size(); ++i)
        for (size_t k = 0; k < d.museums[i].decorations.size(); ++k)
            fixes.Tag(d.museums[i].decorations[k],
                      "museums[" + std::to_string(i) + "].decorations[" + std::to_string(k) + "]");
    for (size_t i = 0; i < d.stations.size(); ++i) {
        StationsData fresh;
        const LevelConfig* c = config(i);
        if (c) fresh.FirstSetup(*c);
        auto& list = d.stations[i].stations;
        for (size_t k = 0; k < list.size(); ++k) {
            StationData& s = list[k];
            const std::string at = "stations[" + std::to_string(i) + "].stations[" + std::to_string(k) + "]";
            const StationData* untouched = k < fresh.stations.size() ? &fresh.stations[k] : nullptr;
            const ResourceConfiguration* r = c && k < c->resourceConfigs.size() ? &c->resourceConfigs[k] : nullptr;
            // An upgrade level may equal the table's length (all bought), a
            // slot index the number of slots (all unlocked).
            fixes.Clamp(s.level, 0, r ? static_cast<int32_t>(r->upgrades.size()) : kMaxSavedAmount, at + ".level");
            fixes.Clamp(s.unlockIndex, 0, r ? static_cast<int32_t>(r->nextStationsCost.size()) : kMaxSavedAmount,
                        at + ".unlockIndex");
            std::vector<StorageData> storage{s.storage};
            fixes.Places(storage, untouched ? std::vector<StorageData>{untouched->storage} : std::vector<StorageData>{},
                         at + ".storage");
            s.storage = storage.empty() ? StorageData{} : storage.front();
            fixes.Places(s.sinks, untouched ? untouched->sinks : std::vector<StorageData>{}, at + ".sinks");
            fixes.Tag(s.upgraderConsumer, at + ".upgraderConsumer");
            fixes.Tag(s.slotConsumer, at + ".slotConsumer");
        }
    }
    return fixes.count;
}

}  // namespace game
