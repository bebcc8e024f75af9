#pragma once
// The UI toolkit's templates. The app calls RegisterUiTemplates once at
// start-up, before any toggle group wakes; tests call it in their set-up.

namespace game {

// "UITools/FlexibleUI/Button": a round pressable button with its image,
// canvas group and (hidden unless its style shows text) label.
void RegisterUiTemplates();

// "UI/PricePopup": the world-space pop-up over a price tag, one line (coin
// icon and amount) per coin of the price, up to three.
inline constexpr const char* kPricePopupPath = "UI/PricePopup";

}  // namespace game
