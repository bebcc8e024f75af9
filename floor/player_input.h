#pragma once
// The player's touch input: a touch that begins shows the joystick view
// under the finger, each processed drag moves its knob by the mapped input,
// and the end of the touch hides it.

#include "engine/core/component.h"

namespace game {

class PlayerInput : public engine::Behaviour {};

}  // namespace game
