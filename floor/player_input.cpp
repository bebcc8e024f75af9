/*
 * Defines a Setup that does nothing with the player passed in.
 */
#include "floor/player_input.h"

namespace game {

void PlayerInput::Setup(PlayerManager&) {}

}  // namespace game
