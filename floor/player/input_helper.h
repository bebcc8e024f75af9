#pragma once
// Reads the device's touches for the touch dispatcher. It is a component type
// only by tradition: nothing makes an instance of it.

#include <vector>

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace game {

class InputHelper : public engine::Behaviour {
public:
    // A copy of this frame's touches in the device's order, so that a handler
    // that changes the input while the list is walked cannot upset the walk.
    static std::vector<engine::Touch> GetTouches();

    // Kept for the editor's fake touches; never read.
    engine::Touch lastFakeTouch;
};

}  // namespace game
