#pragma once
// Presses the UI the way a finger does, for tests: touches injected through
// engine::Input and frames run, so the event system's whole path is used.

#include <cstdint>

#include "engine/math.h"

namespace engine::ui {

class TestPointer {
public:
    // Down and up at one point, one frame each.
    static void Click(Vector2 position, int32_t fingerId = 0);
    static void Press(Vector2 position, int32_t fingerId = 0);
    static void MoveTo(Vector2 position, int32_t fingerId = 0);
    static void Release(int32_t fingerId = 0);
    // Press at `from`, move to `to` in `steps` frames, release there.
    static void Drag(Vector2 from, Vector2 to, int32_t steps = 5, int32_t fingerId = 0);
};

}  // namespace engine::ui
