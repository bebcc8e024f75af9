/*
 * Looks up a coin's flags, colour and pictures in the catalogue asset, which is loaded once and
 * shared through a static reference. The per-coin getters go through Entry, which turns a missing
 * coin into an exception, while GetCurrencyObject lets the caller handle nullptr. Sprites are made
 * on first request and cached in the entry, even through const access.
 */
#include "floor/economy/currencies.h"

#include <stdexcept>
#include <string>

#include "engine/assets/resources.h"
#include "engine/render/sprite_art.h"
#include "floor/economy/asset_fields.h"

namespace game {

// The coin's picture from assets/Sprites when it is authored, else a shape
// of the coin's colour.
engine::Ref<engine::Sprite> CurrencySO::IconSprite() const {
    // The cached sprite is returned from then on, so changing icon or color after the first call
    // does not alter the picture.
    if (!iconSprite) iconSprite = engine::LoadSpriteArt(icon);
    if (!iconSprite) iconSprite = engine::Sprite::Placeholder(icon, color);
    return iconSprite;
}

// Goes straight to a placeholder, without looking for authored art as the icon does.
engine::Ref<engine::Sprite> CurrencySO::MiniZefSprite() const {
    if (!miniZefSprite) miniZefSprite = engine::Sprite::Placeholder(miniZef, color);
    return miniZefSprite;
}

engine::Ref<Currencies> Currencies::Instance() {
    if (_instance) return _instance;
    _instance = engine::Resources::Load<Currencies>("Currencies");
    // A failed load leaves _instance null, so a later call tries to load again.
    if (!_instance)
        throw engine::AssetError(engine::Resources::AssetFile("Currencies"), {}, "the coin catalogue is missing");
    return _instance;
}

// Scans in authored order, so with duplicate entries the first wins. The pointer leads into
// currencyObjects and is valid only while that vector is not resized or reassigned.
const CurrencySO* Currencies::GetCurrencyObject(CoinType coin) const {
    for (const CurrencySO& entry : currencyObjects)
        if (entry.coinType == coin) return &entry;
    return nullptr;
}

const CurrencySO& Currencies::Entry(CoinType coin) const {
    if (const CurrencySO* entry = GetCurrencyObject(coin)) return *entry;
    throw std::out_of_range("The coin catalogue \"" + name() + "\" has no entry for coin type " +
                            std::to_string(static_cast<int32_t>(coin)) + ".");
}

bool Currencies::IsCurrencyHidden(CoinType coin) const { return Entry(coin).hidden; }
bool Currencies::IsCurrencyPhysical(CoinType coin) const { return Entry(coin).physical; }
bool Currencies::IsCurrencyShownInUi(CoinType coin) const { return Entry(coin).showInUi; }
engine::Ref<engine::Sprite> Currencies::GetIconFor(CoinType coin) const { return Entry(coin).IconSprite(); }
engine::Ref<engine::Sprite> Currencies::GetMiniZefFor(CoinType coin) const { return Entry(coin).MiniZefSprite(); }
engine::Color Currencies::GetColorFor(CoinType coin) const { return Entry(coin).color; }

// Only declared fields are read; the cached sprites are not among them.
void from_json(const nlohmann::ordered_json& json, CurrencySO& entry) { ReadDeclaredFields(json, entry); }

void from_json(const nlohmann::ordered_json& json, Currencies& catalogue) { ReadDeclaredFields(json, catalogue); }

// May trigger the first load, so it can also throw engine::AssetError when the catalogue is
// missing.
bool Currencies::IsPhysical(CoinType coin) { return Instance()->IsCurrencyPhysical(coin); }

}  // namespace game
