#pragma once
// The player's touch input: follows one finger at a time, shows the
// joystick view where it went down and turns its offset into the player's
// drag.

#include "engine/core/component.h"

namespace game {

class PlayerManager;

class PlayerInput : public engine::Behaviour {
public:
    // Stores the player and starts listening for new fingers.
    void Setup(PlayerManager& playerManager);
};

}  // namespace game
