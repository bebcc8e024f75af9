#pragma once
// The holder of all persistent player state in the game scene. It loads the
// save document when the scene wakes (or sets up a first run), writes it
// once at every start, again within a second of any change of the economy,
// and at once when a milestone asks for it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/coin_type.h"
#include "core/roulette_prizes_info.h"
#include "core/structs.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "flow/data_manager.h"
#include "flow/records/character_data.h"
#include "flow/records/chef_data.h"
#include "flow/records/expedition_data.h"
#include "flow/records/museum_data.h"
#include "flow/records/savings_data.h"
#include "flow/records/shop_upgrades_data.h"
#include "flow/records/stations_data.h"
#include "flow/records/supervisor_data.h"
#include "flow/records/unlock_areas_data.h"
#include "flow/records/ware_house_data.h"

namespace game {

class LevelConfig;
class ShopUpgrade;

class PlayerDirector : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerDirector> instance;

    // Keys of the store that are not the player's progress and survive the
    // first-run wipe: written earlier in the same launch (the settings, the
    // reported tutorial step, the notification identifiers) or the
    // engine's own, and every earlier document backup.
    static const std::vector<std::string_view>& KeptKeys();

    // The player's display name.
    std::string nickname = "You";
    // A Structs::RateUsStates value; the rate-us panel's.
    int32_t rateUsState = 0;
    // The player's answer in the rate-us panel; setting it also sets the
    // analytics parameter like_game ("LIKE" or "DISLIKE").
    bool playerLikeGame() const { return _playerLikeGame; }
    void SetPlayerLikeGame(bool value);

    // The storage's first pick-up of money, the sink's first feed, and the
    // money and gems sinks' tutorial marks.
    bool collectedFirstMoney = false;
    bool producedFirstMoney = false;
    bool passTutorialSinkMoney = false;
    bool passTutorialSinkGems = false;

    // The index into the per-level lists; the game plays level 0.
    int32_t currentLevel = 0;

    DataManager dataManager{*this};
    SupervisorData supervisorData;
    ChefData chefData;
    SavingsData savingsData;
    ShopUpgradesData shopUpgradesData;
    // One record of each kind per level of the level list, in its order.
    std::vector<ExpeditionData> expeditions;
    std::vector<WareHouseData> warehouses;
    std::vector<CharacterData> characters;
    std::vector<UnlockAreasData> unlockAreas;
    std::vector<StationsData> stations;
    std::vector<MuseumData> museums;

    // The entries at currentLevel, appended empty when a list lacks them
    // (a scene without a level list; the level's set-up fills them).
    ExpeditionData& currentExpedition();
    WareHouseData& currentWarehouse();
    CharacterData& currentCharacter();
    UnlockAreasData& currentUnlockAreas();
    StationsData& currentStations();
    MuseumData& currentMuseums();
    // The catalogue's entries whose `available` flag is set, in its order.
    std::vector<ShopUpgrade*> availableUpgrades() const;

    // Seconds of game time between two save checks.
    const float waitingTime = 1.0f;
    // The dirty mark: the save check writes within a second.
    bool markForSaving = false;

    void Awake() override;

    void MarkForSaving() { markForSaving = true; }
    // Writes the document now. With `withUpdateData`, and only while the
    // level being played is ready, its records are first rebuilt from the
    // scene. A failure is logged and leaves the document marked, so the next
    // check tries again; false then.
    bool SavePlayer(bool withUpdateData);
    // Refreshing saves asked for, whether or not they were written.
    int32_t immediateSaves = 0;

    // Loads the document, or sets up a first run, completes the per-level
    // lists and writes the document once. Run when the director wakes.
    void LoadPlayer();

    // The save document, declared once: each key in the document's order,
    // the state it saves and its rule (flow/data_manager.h). `field` is
    // called as field(key, state, rule); `Self` is PlayerDirector, const or
    // not.
    template <class Self, class Field>
    static void DocumentFields(Self& d, Field&& field) {
        using Prize = RoulettePrizesInfo::PrizeTypes;
        constexpr auto kNotShown = static_cast<int32_t>(Structs::RateUsStates::NotShown);
        constexpr auto kRateUsCompleted = static_cast<int32_t>(Structs::RateUsStates::RateUsCompleted);
        field("nickname", d.nickname, saved::Plain<std::string>{"You"});
        field("rateUsState", d.rateUsState, saved::InRange<int32_t>{0, kRateUsCompleted, kNotShown, kNotShown});
        field("playerLikeGame", d._playerLikeGame, saved::Plain<bool>{});
        field("collectedFirstMoney", d.collectedFirstMoney, saved::Plain<bool>{});
        field("producedFirstMoney", d.producedFirstMoney, saved::Plain<bool>{});
        field("passTutorialSinkMoney", d.passTutorialSinkMoney, saved::Plain<bool>{});
        field("passTutorialSinkGems", d.passTutorialSinkGems, saved::Plain<bool>{});
        field("supervisorLastTime", d.supervisorData.lastTime, saved::Stamp{&SupervisorData::FirstLastTime});
        field("supervisorPrizeType", d.supervisorData.prizeType,
              saved::InRange<Prize>{Prize::Resource, Prize::None, Prize::None, Prize::Resource});
        field("supervisorVisitDuration", d.supervisorData.visitDuration, saved::InRange<int32_t>{0, INT32_MAX, 0, 0});
        field("chefLastTime", d.chefData.lastTime, saved::Stamp{&ChefData::FirstLastTime});
        field("chefIsCooking", d.chefData.isCooking, saved::Plain<bool>{});
        field("chefCurrentStation", d.chefData.currentStation,
              saved::InRange<CoinType>{CoinType::IceCream, CoinType::Gems, CoinType::IceCream, CoinType::IceCream});
        field("savingsLastTime", d.savingsData.lastTime, saved::Stamp{&SavingsData::Now});
        field("shopUpgrades", d.shopUpgradesData.shopUpgrades, saved::ShopList{});
        field("expeditions", d.expeditions, saved::PerLevel{});
        field("warehouses", d.warehouses, saved::PerLevel{});
        field("characters", d.characters, saved::PerLevel{});
        field("unlockAreas", d.unlockAreas, saved::PerLevel{});
        field("stations", d.stations, saved::PerLevel{});
        field("museums", d.museums, saved::PerLevel{});
    }
    // Sets the document in memory up as on a first run, with untouched
    // records for every level of the list; writes nothing.
    void ResetToFirstRun();

    // Appends the untouched records of levels from `startIndex` on to every
    // list that lacks them, and tops up the records of a level whose
    // configuration grew since they were saved.
    void UpdateLevels(int32_t startIndex);

private:
    // The configurations of the level list; nullptr for a missing asset.
    std::vector<const LevelConfig*> LevelConfigs() const;
    void WipeForFirstRun() const;
    void RefreshCurrentLevel();

    bool _playerLikeGame = false;
};

}  // namespace game
