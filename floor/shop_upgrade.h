#pragma once
// One purchasable shop upgrade, identified by a GUID text. Buying it records
// the id in the save document and then, by its tab, turns the camera to the
// player or brings the upgrade's assistant in through the elevator. What an
// upgrade changes is read elsewhere from the set of bought ids.

#include <functional>
#include <string>

#include "core/coin_type.h"
#include "core/structs.h"
#include "engine/core/transform.h"
#include "floor/resource_pack.h"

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

    // The level's assistants are brought in by the level manager, which
    // installs these when it wakes: bring in the assistant of an upgrade id,
    // and find its transform (nullptr when the level has none for the id).
    static inline std::function<void(const std::string& id)> setupAssistant;
    static inline std::function<engine::Transform*(const std::string& id)> getAssistant;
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
