#pragma once
// The game state as the floor reads it (Menu until the HUD's set-up, then
// Game). The game manager answers; without one the game is in Menu.

#include "core/structs.h"

namespace game {

class IGameState {
public:
    virtual ~IGameState() = default;
    virtual Structs::GameState CurrentState() const = 0;
};

// The game manager's state; Menu when there is none.
Structs::GameState CurrentGameState();

}  // namespace game
