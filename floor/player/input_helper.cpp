/*
 * Copies the engine's current touches one by one into a new vector that belongs to the caller.
 */
#include "floor/player/input_helper.h"

namespace game {

std::vector<engine::Touch> InputHelper::GetTouches() {
    std::vector<engine::Touch> touches;
    const int32_t count = engine::Input::touchCount();
    touches.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) touches.push_back(engine::Input::GetTouch(i));
    return touches;
}

}  // namespace game
