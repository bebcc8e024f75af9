#include "floor/economy/upgrade_list.h"

#include <map>
#include <set>
#include <string>

#include "core/bound.h"
#include "engine/assets/resources.h"
#include "floor/economy/asset_fields.h"

namespace game {

namespace {

std::string Entry(size_t index) { return "upgrades[" + std::to_string(index) + "]"; }

CoinType ReadCoin(const nlohmann::ordered_json& json, std::string_view key) {
    int32_t coin = 0;
    engine::RequiredField(json, key, coin);
    if (coin < 0 || coin > 2) throw engine::AssetFieldError(std::string(key), std::to_string(coin) + " is not a coin type");
    return static_cast<CoinType>(coin);
}

std::unique_ptr<ShopUpgrade> ReadUpgrade(const nlohmann::ordered_json& json, std::string& previousId,
                                         std::string& nextId) {
    std::string type;
    engine::RequiredField(json, "type", type);
    std::unique_ptr<ShopUpgrade> upgrade;
    if (type == "ShopUpgrade") {
        upgrade = std::make_unique<ShopUpgrade>();
    } else if (type == "InventoryUpgrade") {
        auto inventory = std::make_unique<InventoryUpgrade>();
        inventory->coinAffected = ReadCoin(json, "coinAffected");
        upgrade = std::move(inventory);
    } else if (type == "ResourceUpgrade") {
        auto resource = std::make_unique<ResourceUpgrade>();
        resource->stationsAffected = ReadCoin(json, "stationsAffected");
        RequiredRecordField(json, "buildCost", resource->buildCost);
        engine::RequiredField(json, "newProductionTime", resource->newProductionTime);
        engine::RequiredField(json, "newStorageAmount", resource->newStorageAmount);
        upgrade = std::move(resource);
    } else {
        throw engine::AssetFieldError("type", "\"" + type + "\" is not an upgrade type");
    }
    engine::RequiredField(json, "id", upgrade->id);
    engine::RequiredField(json, "available", upgrade->available);
    int32_t tab = 0;
    engine::RequiredField(json, "shopTab", tab);
    if (tab != 0 && tab != 1) throw engine::AssetFieldError("shopTab", std::to_string(tab) + " is not a shop tab");
    upgrade->shopTab = static_cast<Structs::ShopTab>(tab);
    engine::RequiredField(json, "shopName", upgrade->shopName);
    engine::RequiredField(json, "previousUpgrade", previousId);
    engine::RequiredField(json, "nextUpgrade", nextId);
    RequiredRecordField(json, "purchaseCost", upgrade->purchaseCost);
    return upgrade;
}

}  // namespace

engine::Ref<UpgradeList> UpgradeList::Instance() {
    if (_instance) return _instance;
    _instance = engine::Resources::Load<UpgradeList>("UpgradeList");
    if (!_instance)
        throw engine::AssetError(engine::Resources::AssetFile("UpgradeList"), {}, "the upgrade catalogue is missing");
    return _instance;
}

ShopUpgrade* UpgradeList::GetUpgradeWithId(std::string_view id) const {
    for (const auto& upgrade : upgrades)
        if (upgrade->id == id) return upgrade.get();
    return nullptr;
}

int32_t UpgradeList::GetUpgradeLevelFor(CoinType coin) const {
    const IPurchasedUpgrades* purchases = FindBound<IPurchasedUpgrades>();
    if (!purchases) return 0;
    int32_t level = 0;
    for (const auto& upgrade : upgrades) {
        const auto* inventory = dynamic_cast<const InventoryUpgrade*>(upgrade.get());
        if (inventory && inventory->coinAffected == coin && purchases->HasPurchased(inventory->id))
            ++level;
    }
    return level;
}

void UpgradeList::GenerateIds() {
    std::set<std::string> seen;
    for (const auto& upgrade : upgrades) {
        if (seen.contains(upgrade->id))
            upgrade->GenerateId(true);
        else
            upgrade->GenerateId(false);
        seen.insert(upgrade->id);
    }
}

void UpgradeList::GenerateNewIds() {
    for (const auto& upgrade : upgrades) upgrade->GenerateId(true);
}

void UpgradeList::Validate() const {
    std::set<std::string> seen;
    std::map<CoinType, int32_t> inventoryPerCoin;
    for (size_t i = 0; i < upgrades.size(); ++i) {
        const ShopUpgrade& upgrade = *upgrades[i];
        if (upgrade.id.empty()) throw engine::AssetFieldError(Entry(i) + ".id", "the id is empty");
        if (!seen.insert(upgrade.id).second)
            throw engine::AssetFieldError(Entry(i) + ".id", "the id " + upgrade.id + " is used twice");
        if (const auto* inventory = dynamic_cast<const InventoryUpgrade*>(&upgrade)) {
            if (++inventoryPerCoin[inventory->coinAffected] > kMaxInventoryUpgradesPerCoin)
                throw engine::AssetFieldError(
                    Entry(i) + ".coinAffected",
                    "a fourth inventory upgrade of coin type " +
                        std::to_string(static_cast<int32_t>(inventory->coinAffected)) +
                        "; the carrying capacity has values for at most three");
        }
    }
}

void UpgradeList::ResolveLinks(const std::vector<std::pair<std::string, std::string>>& linkIds) {
    auto find = [this](const std::string& id, size_t index, const char* field) -> ShopUpgrade* {
        if (id.empty()) return nullptr;
        ShopUpgrade* linked = GetUpgradeWithId(id);
        if (!linked) throw engine::AssetFieldError(Entry(index) + "." + field, "no upgrade has the id " + id);
        return linked;
    };
    for (size_t i = 0; i < upgrades.size() && i < linkIds.size(); ++i) {
        upgrades[i]->previousUpgrade = find(linkIds[i].first, i, "previousUpgrade");
        upgrades[i]->nextUpgrade = find(linkIds[i].second, i, "nextUpgrade");
    }
}

void from_json(const nlohmann::ordered_json& json, UpgradeList& list) {
    if (!json.is_object() || !json.contains("upgrades"))
        throw engine::AssetFieldError("upgrades", "the required field is missing");
    const auto& entries = json.at("upgrades");
    if (!entries.is_array()) throw engine::AssetFieldError("upgrades", "expected an array");
    std::vector<std::pair<std::string, std::string>> links;
    list.upgrades.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        try {
            auto& link = links.emplace_back();
            list.upgrades.push_back(ReadUpgrade(entries[i], link.first, link.second));
        } catch (const engine::AssetFieldError& inner) {
            throw engine::AssetFieldError(Entry(i) + "." + inner.field(), inner.reason());
        }
    }
    list.Validate();
    list.ResolveLinks(links);
}

}  // namespace game
