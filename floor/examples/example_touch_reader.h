#pragma once
// A sample listener of the touch dispatcher: shows how to follow a finger
// from its began event and react to a tap. Nothing in the game sets it up.

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace game {

class ExampleTouchReader : public engine::Behaviour {
public:
    // Starts listening for new fingers.
    void Setup();

    void OnBeganTouch(engine::Touch touch);
    // Writes where the tap landed to the engine log.
    void OnShortTouch(engine::Touch touch);
};

}  // namespace game
