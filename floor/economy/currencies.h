#pragma once
// The coin catalogue: one entry per coin type with its look (icon, colour,
// the visiting character's small picture) and its flags (left out of visible
// sums, carried as item objects, shown in the HUD resource bar).
//
// Pictures are named in the asset; without art they are placeholder sprites
// in the coin's colour, made once per catalogue on first ask.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/coin_type.h"
#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/core/object.h"
#include "engine/json/json.h"
#include "engine/render/sprite.h"

namespace game {

class CurrencySO {
public:
    CoinType coinType = CoinType::IceCream;
    std::string icon;
    // Authored; the pick-up particles are the game director's.
    std::string grabParticleSystem;
    bool hidden = false;
    bool physical = true;
    bool showInUi = true;
    engine::Color color = engine::Color::White();
    std::string miniZef;

    engine::Ref<engine::Sprite> IconSprite() const;
    engine::Ref<engine::Sprite> MiniZefSprite() const;

private:
    mutable engine::Ref<engine::Sprite> iconSprite;
    mutable engine::Ref<engine::Sprite> miniZefSprite;
};

class Currencies : public engine::Asset {
public:
    std::vector<CurrencySO> currencyObjects;

    // The asset "Currencies", loaded on first use and kept; throws
    // engine::AssetError when the file is missing, since every coin label
    // and stack needs it.
    static engine::Ref<Currencies> Instance();

    // The first entry of that coin, or nullptr.
    const CurrencySO* GetCurrencyObject(CoinType coin) const;

    // These throw std::out_of_range naming the coin when the catalogue has
    // no entry for it: an authoring error that must not read as "false".
    bool IsCurrencyHidden(CoinType coin) const;
    bool IsCurrencyPhysical(CoinType coin) const;
    // The same of the shipped catalogue; throws std::out_of_range for a coin
    // the catalogue lacks.
    static bool IsPhysical(CoinType coin);
    bool IsCurrencyShownInUi(CoinType coin) const;
    engine::Ref<engine::Sprite> GetIconFor(CoinType coin) const;
    engine::Ref<engine::Sprite> GetMiniZefFor(CoinType coin) const;
    engine::Color GetColorFor(CoinType coin) const;

private:
    const CurrencySO& Entry(CoinType coin) const;

    static inline engine::Ref<Currencies> _instance;
};

// {"currencyObjects": [{"coinType": 0, "icon": "IconIceCream", "grabParticleSystem": "...",
//   "hidden": false, "physical": true, "showInUi": true, "color": "#FFD54F", "miniZef": "..."}]}
// Every field required in the asset file; the coin type is one of the
// three, the colour an HTML colour text.
FROSTWORKS_DECLARED_FIELDS(CurrencySO, coinType, icon, grabParticleSystem, hidden, physical, showInUi, color, miniZef)
FROSTWORKS_DECLARED_FIELDS(Currencies, currencyObjects)
void from_json(const nlohmann::ordered_json& json, CurrencySO& entry);
void from_json(const nlohmann::ordered_json& json, Currencies& catalogue);

}  // namespace game
