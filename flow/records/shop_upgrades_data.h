#pragma once
// Which shop upgrades the player bought: one record per catalogue entry,
// kept in the save document.

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"

namespace game {

class ShopUpgradesData {
public:
    struct ShopUpgradeInfo {
        std::string id;
        bool purchased = false;
    };

    std::vector<ShopUpgradeInfo> shopUpgrades;

    // A new list: one unbought entry per entry of the shop catalogue, in
    // its order (an empty list when the catalogue is missing).
    void FirstSetup();
    static std::vector<ShopUpgradeInfo> FreshList();
    // Appends an unbought entry for each catalogue entry the list lacks (the
    // catalogue gained upgrades since the list was made); true when any was.
    bool AddMissingFromCatalogue();

    // Marks every entry with that id bought, then saves the document at once.
    void PurchaseUpgrade(std::string_view id);
    // `purchased` of the first entry with that id; false when there is none.
    bool HasPurchased(std::string_view id) const;
    // The first record with that id, nullptr when there is none. The pointer
    // lives as long as the list is not reassigned or grown.
    ShopUpgradeInfo* GetUpgradeInfo(std::string_view id);
};

FROSTWORKS_RECORD(ShopUpgradesData::ShopUpgradeInfo, id, purchased)

class LoadCheck;
// The load check of the bought list: an entry without its id is dropped, one
// without its mark is not bought. Ids the catalogue does not know stay.
void CheckLoaded(std::vector<ShopUpgradesData::ShopUpgradeInfo>& list, LoadCheck& check, std::string_view path);

}  // namespace game
