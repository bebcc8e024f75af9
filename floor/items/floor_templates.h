#pragma once
// The floor's object templates: one carried item per coin type, a small
// model of the coin (a cone with its scoop, a bundle of banknotes, a cut gem)
// on a band whose material alternates light/dark by stack position, the
// main player's avatar, an office figure and the short effects (under
// "Effects/"). The app and the tests register them once at start-up; what
// the game makes of them is named in the template catalogue (PrefabsManager).

#include <string_view>

#include "core/coin_type.h"
#include "engine/core/transform.h"
#include "floor/items/physical_currency.h"

namespace game {

// Where the main player's avatar is registered: a Character with the Zef
// body shown (an animator on the body, a backpack behind it) and a hidden
// default body.
inline constexpr std::string_view kMainCharacterPath = "Characters/MainCharacter";

void RegisterFloorTemplates();
// The coin's model, an item's size at scale 1, under `parent`; stations wear
// a large one as the sign of what they make.
void AddItemModel(CoinType coin, engine::Transform& parent);
// A new, awake item of the coin under `parent`, from the catalogue's item
// template; std::logic_error when that template made no item.
PhysicalCurrency& NewCurrencyItem(CoinType coin, engine::Transform* parent);

}  // namespace game
