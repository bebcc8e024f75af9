#pragma once
// The catalogue of every shop upgrade, in shop order.
//
// The asset file lists the entries with a "type" of "ShopUpgrade",
// "InventoryUpgrade" or "ResourceUpgrade" and names the previous and next
// upgrade by id ("" for none). Loading refuses duplicate or empty ids, links
// to ids that are not in the catalogue, and a fourth inventory upgrade of
// one coin (the capacity table has three upgraded values).

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/coin_type.h"
#include "engine/assets/asset.h"
#include "engine/core/object.h"
#include "floor/economy/shop_upgrade.h"

namespace game {

class UpgradeList : public engine::Asset {
public:
    static constexpr int32_t kMaxInventoryUpgradesPerCoin = 3;

    std::vector<std::unique_ptr<ShopUpgrade>> upgrades;

    // The asset "UpgradeList", loaded on first use and kept; throws
    // engine::AssetError when the file is missing.
    static engine::Ref<UpgradeList> Instance();

    // The first upgrade with that id (ordinal), or nullptr.
    ShopUpgrade* GetUpgradeWithId(std::string_view id) const;
    // How many inventory upgrades of the coin are bought, whatever their order.
    int32_t GetUpgradeLevelFor(CoinType coin) const;
    // Gives a new id to each entry whose id was already seen, and one to each empty id.
    void GenerateIds();
    void GenerateNewIds();

    // Checks the rules above; throws engine::AssetFieldError naming the entry.
    void Validate() const;
    // Fills previousUpgrade/nextUpgrade from the ids read with the entries.
    void ResolveLinks(const std::vector<std::pair<std::string, std::string>>& linkIds);

private:
    static inline engine::Ref<UpgradeList> _instance;
};

void from_json(const nlohmann::ordered_json& json, UpgradeList& list);

}  // namespace game
