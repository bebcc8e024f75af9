#pragma once
// The floor's object templates: one carried item per coin type, a small
// model of the coin (a cone with its scoop, a bundle of banknotes, a cut gem)
// on a band whose material alternates light/dark by stack position, and the
// main player's avatar. The app and the tests
// register them once at start-up.

#include <string_view>

#include "core/coin_type.h"
#include "engine/core/transform.h"
#include "floor/items/physical_currency.h"

namespace game {

// The main player's avatar: a Character with the Zef body shown (an animator
// on the body, a backpack behind it) and a hidden default body.
inline constexpr std::string_view kMainCharacterPath = "Characters/MainCharacter";

// "Items/IceCream", "Items/Money", "Items/Gems".
std::string_view CurrencyTemplatePath(CoinType coin);
void RegisterFloorTemplates();
// The coin's model, an item's size at scale 1, under `parent`; stations wear
// a large one as the sign of what they make.
void AddItemModel(CoinType coin, engine::Transform& parent);
// A new, awake item of the coin under `parent`; std::logic_error when the
// templates were not registered.
PhysicalCurrency& NewCurrencyItem(CoinType coin, engine::Transform* parent);

}  // namespace game
