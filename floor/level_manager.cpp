/*
 * Brings a level's scene objects in line with the player's saved records and answers questions
 * about its progress. Awake connects the shop's static hooks to this level, and OnDestroy releases
 * them. Setup fills empty records, validates them and then hands each scene object its record by
 * index, setting ready last. The queries read the live tags and upgraders, not the records, so
 * their answers are meaningful once Setup has run.
 */
#include "floor/level_manager.h"

#include "engine/core/game_object.h"
#include "floor/activate_chef_menu.h"
#include "floor/activate_expedition_menu.h"
#include "floor/assistant.h"
#include "floor/consumer.h"
#include "floor/level_config.h"
#include "floor/level_validation.h"
#include "floor/museum_piece.h"
#include "floor/resource_area.h"
#include "floor/shop_upgrade.h"
#include "floor/station_upgrader.h"
#include "floor/storage.h"
#include "floor/storage_station.h"
#include "floor/ware_house.h"
#include "floor/zone.h"
#include "flow/player_director.h"
#include "flow/shop_upgrades_data.h"

namespace game {

void LevelManager::Awake() {
    // The hooks are static and shared by all levels, so the level that woke last takes them over.
    // The owner is remembered so that an older level destroyed later does not clear them.
    hooksOwner = this;
    ShopUpgrade::setupAssistant = [this](const std::string& id) { SetupAssistant(id); };
    // The shop gets null for an assistant it cannot find, not a reference to one.
    ShopUpgrade::getAssistant = [this](const std::string& id) -> engine::Transform* {
        Assistant* assistant = GetAssistant(id);
        return assistant ? &assistant->transform() : nullptr;
    };
}

void LevelManager::OnDestroy() {
    // Another level's hooks stay in place.
    if (hooksOwner != this) return;
    // The lambdas hold a raw this, so they must be gone before the object is.
    hooksOwner = nullptr;
    ShopUpgrade::setupAssistant = nullptr;
    ShopUpgrade::getAssistant = nullptr;
}

// Throws std::logic_error without a player director and LevelDataError for disagreeing data. Both
// happen before any scene object is touched, and ready then stays as it was.
void LevelManager::Setup() {
    PlayerDirector* director = PlayerDirector::instance.TryGet();
    if (!director) throw std::logic_error("LevelManager::Setup: no PlayerDirector");
    if (!levelConfig) throw LevelDataError("level '" + gameObject().name() + "': no levelConfig");
    const LevelConfig& config = *levelConfig;

    // A level played for the first time has no records yet.
    UnlockAreasData& areaRecords = director->currentUnlockAreas();
    // References, not copies: FirstSetup below writes into the director's own records.
    StationsData& stationRecords = director->currentStations();
    MuseumData& museumRecords = director->currentMuseums();
    if (areaRecords.unlockAreas.empty()) areaRecords.FirstSetup(config);
    if (stationRecords.stations.empty()) stationRecords.FirstSetup(config);
    if (museumRecords.decorations.empty()) museumRecords.FirstSetup(config);
    // Must follow the FirstSetup calls, since empty records would fail the count checks, and
    // precede the loops below, which index the records without testing bounds.
    ValidateLevel(*this, areaRecords, stationRecords, museumRecords);

    if (warehouse) warehouse->Setup(config);
    if (activateExpeditionMenu) activateExpeditionMenu->Setup(true);
    if (activateChefMenu) activateChefMenu->Setup(true);

    if (initialResources) {
        // Once the player has collected the first money, the pile is set up without a starter
        // load; until then each level start fills it with kStarterIceCreams again.
        if (director->collectedFirstMoney)
            initialResources->Setup(false);
        else
            initialResources->Setup(StorageData{CoinType::IceCream, kStarterIceCreams});
    }

    for (size_t i = 0; i < unlockAreas.size(); ++i) {
        Consumer* tag = unlockAreas[i].TryGet();
        Zone* zone = i < zones.size() ? zones[i].TryGet() : nullptr;
        if (i < config.unlockAreaCosts.size()) {
            // The same record drives the tag and its zone, so a bought area comes back with its
            // zone unlocked.
            const ConsumerData& record = areaRecords.unlockAreas[i];
            if (tag) tag->Setup(record);
            if (zone) zone->Unlock(record.completed);
        } else {
            if (tag) tag->gameObject().SetActive(false);
            if (zone) zone->gameObject().SetActive(false);
        }
    }

    for (size_t i = 0; i < museumPurchases.size(); ++i)
        if (museumPurchases[i]) museumPurchases[i]->Setup(museumRecords.decorations[i]);
    for (const auto& piece : museumPieces)
        if (piece) piece->Setup();

    for (size_t i = 0; i < assistants.size(); ++i) {
        Assistant* assistant = assistants[i].TryGet();
        if (!assistant) continue;
        // An assistant without an unlock at its index counts as not hired and is hidden.
        const ShopUpgrade* unlock = i < assistantUnlocks.size() ? assistantUnlocks[i] : nullptr;
        if (unlock && director->shopUpgradesData.HasPurchased(unlock->id))
            BringIn(*assistant);
        else
            assistant->gameObject().SetActive(false);
    }

    for (size_t i = 0; i < resourceAreas.size(); ++i)
        if (resourceAreas[i]) resourceAreas[i]->Setup(stationRecords.stations[i]);

    // Last on purpose: an exception above leaves the flag unset, and a half-built level is not
    // taken for a finished one.
    ready = true;
}

// Shared by Setup, for hires already saved, and SetupAssistant, for a hire during play.
void LevelManager::BringIn(Assistant& assistant) { assistant.gameObject().SetActive(true); }

// Each area tag, museum tag, station slot and upgrade row weighs the same. With 1 of 3 area tags,
// upgrade level 2 of 4 rows and 1 of 3 slots, done is 4 and total is 10, giving 0.4.
float LevelManager::GetLevelProgression() const {
    int64_t done = 0;
    int64_t total = 0;
    for (const auto& tag : unlockAreas) {
        // An unset tag still counts as an item to buy, whereas an unset resource area adds
        // nothing.
        ++total;
        if (tag && tag->completed) ++done;
    }
    for (const auto& tag : museumPurchases) {
        ++total;
        if (tag && tag->completed) ++done;
    }
    for (const auto& area : resourceAreas) {
        if (!area) continue;
        if (const StationUpgrader* upgrader = area->stationUpgrader.TryGet()) {
            done += upgrader->currentLevel;
            if (levelConfig)
                if (const ResourceConfiguration* r = levelConfig->GetResourceConfig(upgrader->typeOfStation))
                    total += static_cast<int64_t>(r->upgrades.size());
        }
        for (size_t i = 0; i < area->resourceStations.size(); ++i) {
            ++total;
            if (const Consumer* tag = area->SlotPriceTag(i); tag && tag->completed) ++done;
        }
    }
    // Nothing to buy is nothing bought, not 0 / 0.
    if (total <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(done) / static_cast<double>(total));
}

Structs::Areas LevelManager::GetMaxArea() const {
    // The test runs before the decrement, so the body sees size - 1 down to 0 and an empty list is
    // skipped. Gaps do not matter: with tags 0 and 2 completed, tag 2 decides.
    for (size_t i = unlockAreas.size(); i-- > 0;)
        if (unlockAreas[i] && unlockAreas[i]->completed) return unlockAreas[i]->area;
    return Structs::Areas::None;
}

bool LevelManager::IsAreaUnlocked(Structs::Areas area) const {
    for (const auto& tag : unlockAreas)
        if (tag && tag->area == area && tag->completed) return true;
    return false;
}

// Brings in every assistant whose unlock has this id; an unknown id does nothing. GetAssistant
// below stops at the first match.
void LevelManager::SetupAssistant(std::string_view id) {
    for (size_t i = 0; i < assistants.size() && i < assistantUnlocks.size(); ++i)
        if (assistants[i] && assistantUnlocks[i] && assistantUnlocks[i]->id == id) BringIn(*assistants[i]);
}

Assistant* LevelManager::GetAssistant(std::string_view id) const {
    for (size_t i = 0; i < assistants.size() && i < assistantUnlocks.size(); ++i)
        if (assistants[i] && assistantUnlocks[i] && assistantUnlocks[i]->id == id) return assistants[i].TryGet();
    return nullptr;
}

void LevelManager::UnlockAll() {
    for (const auto& tag : unlockAreas)
        if (tag) tag->CompleteConsumer();
}

StationUpgrader* LevelManager::GetStationUpgrader(CoinType coin) const {
    for (const auto& area : resourceAreas)
        if (area && area->producedStorage && area->producedStorage->coinType == coin)
            return area->stationUpgrader.TryGet();
    return nullptr;
}

}  // namespace game
