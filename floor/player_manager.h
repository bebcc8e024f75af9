#pragma once
// The player character: walks by joystick and carries its stack of items
// between the stations.

#include "engine/core/component.h"

namespace game {

class PlayerManager : public engine::Behaviour {};

}  // namespace game
