#pragma once
// The template catalogue: which object template each effect, character and
// carried item is made from. Stations, stacks, payouts, the player and the
// crowd make their objects through it, so that the asset, not the code,
// says what the game spawns.

#include <string>

#include <nlohmann/json.hpp>

#include "core/coin_type.h"
#include "engine/assets/asset.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/json/json.h"
#include "floor/items/physical_currency.h"

namespace game {

class PrefabsManager : public engine::Asset {
public:
    // The effects: a floor breaking, a flash as something appears, a puff as
    // it goes, confetti, a hit.
    std::string VFX_BreakFloor;
    std::string VFX_FlashAppear;
    std::string VFX_Disappear;
    std::string VFX_Confetti;
    std::string VFX_GetHit;
    // The main player's avatar (a Character) and an office figure of the crowd.
    std::string mainCharacter;
    std::string officeMan;
    // The carried items of IceCream, Money and Gems, in this order.
    std::string physicalMoney;
    std::string physicalBitcoin;
    std::string physicalDogecoin;

    // The asset "PrefabsManager", loaded on first use and kept. The floor's
    // own templates are registered first when they are not yet. Throws
    // engine::AssetError when the file is missing, misses a field, names a
    // template nobody registered, or gives two coins the same item.
    static engine::Ref<PrefabsManager> Instance();

    // A new item of the coin at the scene's root; nullptr for a value
    // outside the three coins.
    PhysicalCurrency* GetNewCurrencyInstance(CoinType coinType) const;
    // The same under `parent`, placed at the parent's position and rotation.
    PhysicalCurrency* GetNewCurrencyInstanceAt(CoinType coinType, engine::Transform& parent) const;
    // The item template of the coin; empty for a value outside the three.
    const std::string& CurrencyTemplate(CoinType coinType) const;

    void CheckLoaded() const;

private:
    static inline engine::Ref<PrefabsManager> _instance;
};

// {"VFX_BreakFloor": "Effects/BreakFloor", ..., "mainCharacter": "Characters/MainCharacter",
//  "officeMan": "Crowd/OfficeMan", "physicalMoney": "Items/IceCream", ...}: every field required.
FROSTWORKS_DECLARED_FIELDS(PrefabsManager, VFX_BreakFloor, VFX_FlashAppear, VFX_Disappear, VFX_Confetti, VFX_GetHit,
                           mainCharacter, officeMan, physicalMoney, physicalBitcoin, physicalDogecoin)
void from_json(const nlohmann::ordered_json& json, PrefabsManager& catalogue);

}  // namespace game
