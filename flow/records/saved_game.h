#pragma once
// What the layers below the game flow read and record of the saved game:
// the dirty mark, the milestone writes, the tutorial marks, the bought shop
// upgrades and the records of the level being played. The save director answers it;
// without one (a test of a few zones) SavedGame() is nullptr and nothing is
// read or saved.

#include "flow/records/character_data.h"
#include "flow/records/museum_data.h"
#include "flow/records/shop_upgrades_data.h"
#include "flow/records/stations_data.h"
#include "flow/records/unlock_areas_data.h"
#include "flow/records/ware_house_data.h"

namespace game {

class ISavedGame {
public:
    virtual ~ISavedGame() = default;

    // False while no document is loaded to answer.
    virtual bool present() const = 0;

    // The save check writes within a second.
    virtual void MarkForSaving() = 0;
    // Writes the document now (a milestone); false when the write failed and
    // is left for the next check.
    virtual bool SavePlayer(bool withUpdateData) = 0;

    // The storage's first pick-up of money, the sink's first feed, and the
    // money and gems sinks' tutorial marks.
    virtual bool& collectedFirstMoney() = 0;
    virtual bool& producedFirstMoney() = 0;
    virtual bool& passTutorialSinkMoney() = 0;
    virtual bool& passTutorialSinkGems() = 0;

    virtual ShopUpgradesData& shopUpgradesData() = 0;
    // The records of the level being played.
    virtual CharacterData& currentCharacter() = 0;
    virtual WareHouseData& currentWarehouse() = 0;
    virtual UnlockAreasData& currentUnlockAreas() = 0;
    virtual StationsData& currentStations() = 0;
    virtual MuseumData& currentMuseums() = 0;
};

// The saved game, or nullptr when there is none.
ISavedGame* SavedGame();
// Marks the saved game dirty, when there is one.
void MarkSavedGameDirty();

}  // namespace game
