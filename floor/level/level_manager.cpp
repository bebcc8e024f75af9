/*
 * Brings a level into its saved state and answers questions about its progress. Setup fills in
 * absent records, validates them, hands the parts their records by list index, and only then
 * builds the navigation and sets up the timers. The progress queries read the live tags and
 * upgraders rather than the records, so they depend on Setup having run. Hires arrive through a
 * bound service that forwards to the level that woke last.
 */
#include "floor/level/level_manager.h"

#include "core/bound.h"
#include "engine/core/game_object.h"
#include "floor/characters/assistant.h"
#include "floor/economy/level_config.h"
#include "floor/economy/shop_upgrade.h"
#include "floor/level/assistant_hiring.h"
#include "floor/level/level_director.h"
#include "floor/level/level_navigation.h"
#include "floor/level/level_timers.h"
#include "floor/level/level_validation.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/station_upgrader.h"
#include "floor/stations/storage.h"
#include "floor/stations/storage_station.h"
#include "floor/stations/ware_house.h"
#include "floor/zones/activate_chef_menu.h"
#include "floor/zones/activate_expedition_menu.h"
#include "floor/zones/consumer.h"
#include "floor/zones/museum_piece.h"
#include "floor/zones/zone.h"
#include "flow/records/saved_game.h"

namespace game {

namespace {

// The hires go to the level that woke last, while it lives.
class LevelAssistantHiring : public IAssistantHiring {
public:
    // Without a living level the hire is dropped silently.
    void SetupAssistant(const std::string& id) override {
        if (LevelManager* level = LevelManager::HiringLevel()) level->SetupAssistant(id);
    }
    engine::Transform* GetAssistant(const std::string& id) override {
        LevelManager* level = LevelManager::HiringLevel();
        Assistant* assistant = level ? level->GetAssistant(id) : nullptr;
        return assistant ? &assistant->transform() : nullptr;
    }
};

}  // namespace

// Each waking level takes over the hires, while the service is bound just once, since it looks the
// level up on every call.
void LevelManager::Awake() {
    hiringLevel = engine::Ref<LevelManager>(this);
    BindUnlessBound<LevelAssistantHiring, IAssistantHiring>();
}

// A part outside any level's hierarchy falls back to the director's current level, which is
// nullptr before the level start.
LevelManager* LevelManager::Of(const engine::Component& part) {
    if (auto* level = part.GetComponentInParent<LevelManager>()) return level;
    ILevelDirector* director = LevelDirector();
    return director ? director->currentLevel() : nullptr;
}

// Both checks throw before any record is touched.
void LevelManager::Setup() {
    ISavedGame* director = SavedGame();
    if (!director) throw std::logic_error("LevelManager::Setup: no PlayerDirector");
    if (!levelConfig) throw LevelDataError("level '" + gameObject().name() + "': no levelConfig");
    const LevelConfig& config = *levelConfig;

    // A level played for the first time has no records yet.
    UnlockAreasData& areaRecords = director->currentUnlockAreas();
    StationsData& stationRecords = director->currentStations();
    MuseumData& museumRecords = director->currentMuseums();
    // Each kind of record is filled on its own, so a save that has areas but no museum entries
    // gets just the latter. The references make FirstSetup write into the director's own data, and
    // validation then sees the filled records.
    if (areaRecords.unlockAreas.empty()) areaRecords.FirstSetup(config);
    if (stationRecords.stations.empty()) stationRecords.FirstSetup(config);
    if (museumRecords.decorations.empty()) museumRecords.FirstSetup(config);
    ValidateLevel(*this, areaRecords, stationRecords, museumRecords);

    if (warehouse) warehouse->Setup(config);
    if (activateExpeditionMenu) activateExpeditionMenu->Setup(true);
    if (activateChefMenu) activateChefMenu->Setup(true);

    if (initialResources) {
        if (director->collectedFirstMoney()) {
            initialResources->Setup(false);
        } else {
            // Shown through its activation, so that emptying it runs its shrink-away.
            initialResources->Setup(true);
            initialResources->Setup(StorageData{CoinType::IceCream, kStarterIceCreams});
        }
    }

    // Tag, zone, cost and record share one index. With three costs and five tags, entries 0 to 2
    // are set up from their records, and tags 3 and 4 are switched off along with their zones.
    for (size_t i = 0; i < unlockAreas.size(); ++i) {
        Consumer* tag = unlockAreas[i].TryGet();
        Zone* zone = i < zones.size() ? zones[i].TryGet() : nullptr;
        if (i < config.unlockAreaCosts.size()) {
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

    // An assistant with no unlock at its index can't count as hired and stays inactive.
    for (size_t i = 0; i < assistants.size(); ++i) {
        Assistant* assistant = assistants[i].TryGet();
        if (!assistant) continue;
        const ShopUpgrade* unlock = i < assistantUnlocks.size() ? assistantUnlocks[i] : nullptr;
        if (unlock && director->shopUpgradesData().HasPurchased(unlock->id))
            BringIn(*assistant);
        else
            assistant->gameObject().SetActive(false);
    }

    for (size_t i = 0; i < resourceAreas.size(); ++i)
        if (resourceAreas[i]) resourceAreas[i]->Setup(stationRecords.stations[i]);

    // After the areas show or hide their barriers, before anyone walks.
    BuildLevelNavigation();
    if (ILevelTimers* timers = FindBound<ILevelTimers>()) timers->Setup();
    // Set last, so a Setup that throws part way never reaches it.
    ready = true;
}

void LevelManager::BringIn(Assistant& assistant) { assistant.Setup(); }

// Share of the level's purchases already made, with every upgrade step weighing as much as a tag.
// One of two area tags bought, an upgrader at level 3 of 10 and one of four slots bought give (1 +
// 3 + 1) / (2 + 10 + 4) = 5 / 16, about 0.31.
float LevelManager::GetLevelProgression() const {
    int64_t done = 0;
    int64_t total = 0;
    for (const auto& tag : unlockAreas) {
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
            // A slot counts towards the total even when it has no price tag.
            ++total;
            if (const Consumer* tag = area->SlotPriceTag(i); tag && tag->completed) ++done;
        }
    }
    // Nothing to buy is nothing bought, not 0 / 0.
    if (total <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(done) / static_cast<double>(total));
}

// Searches from the back, so the last completed tag in list order wins, whatever the gaps: with
// tags 0 and 2 completed, the result is the area of tag 2.
Structs::Areas LevelManager::GetMaxArea() const {
    for (size_t i = unlockAreas.size(); i-- > 0;)
        if (unlockAreas[i] && unlockAreas[i]->completed) return unlockAreas[i]->area;
    return Structs::Areas::None;
}

bool LevelManager::IsAreaUnlocked(Structs::Areas area) const {
    for (const auto& tag : unlockAreas)
        if (tag && tag->area == area && tag->completed) return true;
    return false;
}

// Brings in every assistant whose unlock has this id, whereas GetAssistant returns the first.
// Entries beyond the shorter of the two lists are ignored.
void LevelManager::SetupAssistant(std::string_view id) {
    for (size_t i = 0; i < assistants.size() && i < assistantUnlocks.size(); ++i)
        if (assistants[i] && assistantUnlocks[i] && assistantUnlocks[i]->id == id) BringIn(*assistants[i]);
}

Assistant* LevelManager::GetAssistant(std::string_view id) const {
    for (size_t i = 0; i < assistants.size() && i < assistantUnlocks.size(); ++i)
        if (assistants[i] && assistantUnlocks[i] && assistantUnlocks[i]->id == id) return assistants[i].TryGet();
    return nullptr;
}

// Completes the area tags alone; museum purchases and station slots are not touched here.
void LevelManager::UnlockAll() {
    for (const auto& tag : unlockAreas)
        if (tag) tag->CompleteConsumer();
}

// Areas are matched by the coin of their produced storage, not by the upgrader's own type. The
// first match decides, so the result is nullptr if that area has no upgrader.
StationUpgrader* LevelManager::GetStationUpgrader(CoinType coin) const {
    for (const auto& area : resourceAreas)
        if (area && area->producedStorage && area->producedStorage->coinType == coin)
            return area->stationUpgrader.TryGet();
    return nullptr;
}

}  // namespace game
