#pragma once
// The holder of all persistent player state in the game scene. Changes of
// the economy mark it dirty; its one-second check writes the save document.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include <string>

#include "flow/character_data.h"
#include "flow/museum_data.h"
#include "flow/shop_upgrades_data.h"
#include "flow/stations_data.h"
#include "flow/unlock_areas_data.h"
#include "flow/ware_house_data.h"

namespace game {

class PlayerDirector : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerDirector> instance;

    // The player's display name.
    std::string nickname = "You";
    ShopUpgradesData shopUpgradesData;
    bool markForSaving = false;

    void Awake() override;

    // The save check writes within a second.
    void MarkForSaving() { markForSaving = true; }
    // Asks for a write: at once when `immediate`, else at the next check.
    void SavePlayer(bool immediate);

    // Writes asked for with SavePlayer(true).
    int32_t immediateSaves = 0;

    // --- Read and written by the floor's zones -------------------------------
    // The storage's first pick-up of money, the sink's first feed, and the
    // money and gems sinks' tutorial marks.
    bool collectedFirstMoney = false;
    bool producedFirstMoney = false;
    bool passTutorialSinkMoney = false;
    bool passTutorialSinkGems = false;
    // One warehouse record per level.
    std::vector<WareHouseData> wareHouses;
    // The entry of the level being played (the game plays level 0), appended
    // empty when the list lacks it.
    WareHouseData& currentWarehouse();
    // What the player carries, one record per level.
    std::vector<CharacterData> characters;
    CharacterData& currentCharacter();

    // --- Read by the level set-up --------------------------------------------
    // One record of each kind per level; the current entries, appended empty
    // when a list lacks them (the level's set-up fills a fresh one).
    std::vector<UnlockAreasData> unlockAreas;
    std::vector<StationsData> stations;
    std::vector<MuseumData> museums;
    UnlockAreasData& currentUnlockAreas();
    StationsData& currentStations();
    MuseumData& currentMuseums();
};

}  // namespace game
