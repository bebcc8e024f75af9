/*
 * Loads the template catalogue once, checks its entries and makes carried items from it. Instance
 * registers the floor's templates before loading, because the check looks up each path among those
 * registered. Both ways of making an item go through CurrencyTemplate, so the mapping from coin to
 * template is kept in one place.
 */
#include "floor/items/prefabs_manager.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "floor/economy/asset_fields.h"
#include "floor/items/floor_templates.h"

namespace game {

engine::Ref<PrefabsManager> PrefabsManager::Instance() {
    // The main character's path stands for the whole set: if it is registered, the floor's
    // templates are not registered again.
    if (_instance) return _instance;
    // The catalogue is checked against the registered templates as it loads.
    if (!engine::Resources::HasTemplate(kMainCharacterPath)) RegisterFloorTemplates();
    _instance = engine::Resources::Load<PrefabsManager>("PrefabsManager");
    if (!_instance)
        throw engine::AssetError(engine::Resources::AssetFile("PrefabsManager"), {},
                                 "the template catalogue is missing");
    return _instance;
}

void PrefabsManager::CheckLoaded() const {
    // Goes through the declared fields, so a field added to that list is checked too, and the
    // error carries the field's name.
    FrostworksVisitDeclared(*this, [](const char* name, const std::string& path) {
        if (!engine::Resources::HasTemplate(path))
            throw engine::AssetFieldError(name, "no template \"" + path + "\" is registered");
    });
    // Together with the next test this compares all three pairs.
    if (physicalMoney == physicalBitcoin || physicalMoney == physicalDogecoin)
        throw engine::AssetFieldError("physicalMoney", "each coin needs an item template of its own");
    if (physicalBitcoin == physicalDogecoin)
        throw engine::AssetFieldError("physicalBitcoin", "each coin needs an item template of its own");
}

const std::string& PrefabsManager::CurrencyTemplate(CoinType coinType) const {
    // Static, so the reference returned for an unknown coin stays valid after the call.
    static const std::string none;
    switch (coinType) {
        case CoinType::IceCream: return physicalMoney;
        case CoinType::Money: return physicalBitcoin;
        case CoinType::Gems: return physicalDogecoin;
    }
    return none;
}

PhysicalCurrency* PrefabsManager::GetNewCurrencyInstance(CoinType coinType) const {
    const std::string& path = CurrencyTemplate(coinType);
    // Callers also get nullptr when no object was made or it has no PhysicalCurrency.
    if (path.empty()) return nullptr;
    engine::GameObject* object = engine::Instantiate(path, nullptr);
    return object ? object->GetComponent<PhysicalCurrency>() : nullptr;
}

PhysicalCurrency* PrefabsManager::GetNewCurrencyInstanceAt(CoinType coinType, engine::Transform& parent) const {
    const std::string& path = CurrencyTemplate(coinType);
    if (path.empty()) return nullptr;
    engine::GameObject* object = engine::Instantiate(path, &parent);
    if (!object) return nullptr;
    // Set after creation, so the item starts at the parent's own pose whatever offset the template
    // has.
    object->transform().SetPositionAndRotation(parent.position(), parent.rotation());
    return object->GetComponent<PhysicalCurrency>();
}

void from_json(const nlohmann::ordered_json& json, PrefabsManager& catalogue) { ReadDeclaredFields(json, catalogue); }

}  // namespace game
