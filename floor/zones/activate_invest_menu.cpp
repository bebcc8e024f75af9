/*
 * Answers a player's interaction with an empty body, changing no state.
 */
#include "floor/zones/activate_invest_menu.h"

namespace game {

void ActivateInvestMenu::Interact(PlayerManager&) {}

}  // namespace game
