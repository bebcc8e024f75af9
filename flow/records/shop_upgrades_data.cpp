/*
 * Derives unbought entries from the catalogue and matches them to the saved ones by id. First
 * set-up replaces the whole list, while the later top-up appends and leaves existing marks alone.
 * The lookups scan from the front, so the first of two entries with one id decides.
 */
#include "flow/records/shop_upgrades_data.h"

#include "floor/economy/shop_upgrade.h"
#include "floor/economy/upgrade_list.h"
#include "flow/records/load_check.h"
#include "flow/records/saved_game.h"

namespace game {

std::vector<ShopUpgradesData::ShopUpgradeInfo> ShopUpgradesData::FreshList() {
    std::vector<ShopUpgradeInfo> fresh;
    if (auto catalogue = UpgradeList::Instance())
        for (const auto& upgrade : catalogue->upgrades)
            if (upgrade) fresh.push_back(ShopUpgradeInfo{upgrade->id, false});
    return fresh;
}

void ShopUpgradesData::FirstSetup() { shopUpgrades = FreshList(); }

bool ShopUpgradesData::AddMissingFromCatalogue() {
    bool added = false;
    for (ShopUpgradeInfo& fresh : FreshList()) {
        // The search also covers entries appended earlier in this loop, so an id the catalogue
        // lists twice is added once.
        if (GetUpgradeInfo(fresh.id)) continue;
        shopUpgrades.push_back(std::move(fresh));
        added = true;
    }
    return added;
}

void CheckLoaded(std::vector<ShopUpgradesData::ShopUpgradeInfo>& list, LoadCheck& check, std::string_view path) {
    std::vector<ShopUpgradesData::ShopUpgradeInfo> kept;
    for (size_t j = 0; j < list.size(); ++j) {
        const std::string at = Indexed(path, j);
        if (check.Damaged(Member(at, "id"))) {
            check.SetUpAsNew(at);
            continue;
        }
        // The fallback carries the entry's own id, so a damaged mark becomes false without
        // touching the id.
        SetUpDamagedFields(list[j], ShopUpgradesData::ShopUpgradeInfo{list[j].id, false}, check, at);
        kept.push_back(list[j]);
    }
    list = std::move(kept);
}

void ShopUpgradesData::PurchaseUpgrade(std::string_view id) {
    for (ShopUpgradeInfo& info : shopUpgrades)
        if (info.id == id) info.purchased = true;
    // The save is asked for even when no entry matched the id.
    if (ISavedGame* saved = SavedGame()) saved->SavePlayer(true);
}

bool ShopUpgradesData::HasPurchased(std::string_view id) const {
    for (const ShopUpgradeInfo& info : shopUpgrades)
        if (info.id == id) return info.purchased;
    return false;
}

ShopUpgradesData::ShopUpgradeInfo* ShopUpgradesData::GetUpgradeInfo(std::string_view id) {
    for (ShopUpgradeInfo& info : shopUpgrades)
        if (info.id == id) return &info;
    return nullptr;
}

}  // namespace game
