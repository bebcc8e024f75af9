#include "flow/records/shop_upgrades_data.h"

#include "floor/economy/shop_upgrade.h"
#include "floor/economy/upgrade_list.h"
#include "flow/records/saved_game.h"

namespace game {

void ShopUpgradesData::FirstSetup() {
    std::vector<ShopUpgradeInfo> fresh;
    if (auto catalogue = UpgradeList::Instance())
        for (const auto& upgrade : catalogue->upgrades)
            if (upgrade) fresh.push_back(ShopUpgradeInfo{upgrade->id, false});
    shopUpgrades = std::move(fresh);
}

void ShopUpgradesData::PurchaseUpgrade(std::string_view id) {
    for (ShopUpgradeInfo& info : shopUpgrades)
        if (info.id == id) info.purchased = true;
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
