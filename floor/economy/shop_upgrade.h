#pragma once
// One purchasable shop upgrade, identified by a GUID text. Buying it records
// the id in the save document and then, by its tab, turns the camera to the
// player or brings the upgrade's assistant in through the elevator (both the
// work of IUpgradePurchases below). What an upgrade changes is read
// elsewhere from the set of bought ids.

#include <string>
#include <string_view>

#include "core/coin_type.h"
#include "core/structs.h"
#include "floor/economy/resource_pack.h"

namespace game {

class ShopUpgrade {
public:
    virtual ~ShopUpgrade() = default;

    std::string id;
    bool available = true;
    Structs::ShopTab shopTab = Structs::ShopTab::Player;
    // Localisation term of the name.
    std::string shopName;
    // Links within the same catalogue, resolved when it loads; the catalogue
    // owns every entry, so they stay valid as long as it does.
    ShopUpgrade* previousUpgrade = nullptr;
    ShopUpgrade* nextUpgrade = nullptr;
    ResourcePack purchaseCost;

    // Applies a bought upgrade; called by the shop button after the price is paid.
    virtual void OnPurchase();
    // A new random GUID ("8-4-4-4-12" lower-case hex) when the id is empty or
    // `forceNew`; for authoring the catalogue.
    void GenerateId(bool forceNew);
    static std::string NewGuid();

};

// What buying an upgrade sets off once its price is paid: the save records
// it, the camera turns to the player or the hired assistant comes in. The
// save director answers it; an upgrade bought with nobody to record it is a
// logic error.
class IUpgradePurchases {
public:
    virtual ~IUpgradePurchases() = default;
    virtual void Purchase(const ShopUpgrade& upgrade) = 0;
};

// Which upgrades the player owns, for the catalogue's counts. The save
// director answers it; without one nothing is bought.
class IPurchasedUpgrades {
public:
    virtual ~IPurchasedUpgrades() = default;
    virtual bool HasPurchased(std::string_view id) const = 0;
};

// Raises the carrying capacity of one coin.
class InventoryUpgrade : public ShopUpgrade {
public:
    CoinType coinAffected = CoinType::IceCream;
    void OnPurchase() override { ShopUpgrade::OnPurchase(); }
};

// Authored with station values that the game does not read.
class ResourceUpgrade : public ShopUpgrade {
public:
    CoinType stationsAffected = CoinType::IceCream;
    ResourcePack buildCost;
    float newProductionTime = 0.0f;
    int32_t newStorageAmount = 0;
    void OnPurchase() override { ShopUpgrade::OnPurchase(); }
};

}  // namespace game
