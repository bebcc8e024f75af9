/*
 * Asks FindBound for the IGameState on each call, keeping no pointer between.
 */
#include "floor/level/game_state.h"

#include "core/bound.h"

namespace game {

Structs::GameState CurrentGameState() {
    const IGameState* state = FindBound<IGameState>();
    return state ? state->CurrentState() : Structs::GameState::Menu;
}

}  // namespace game
