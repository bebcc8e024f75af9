#pragma once
// The floor's object templates: one carried item per coin type, a small box
// in the coin's colour with a band whose material alternates light/dark by
// stack position, and the main player's avatar. The app and the tests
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
// A new, awake item of the coin under `parent`; std::logic_error when the
// templates were not registered.
PhysicalCurrency& NewCurrencyItem(CoinType coin, engine::Transform* parent);

}  // namespace game
