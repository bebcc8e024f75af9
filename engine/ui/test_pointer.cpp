/*
 * Scripts touches as input changes, each followed by one engine frame, so a step has been
 * processed before the next begins. Click and Drag are built from Press, MoveTo and Release.
 */
#include "engine/ui/test_pointer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace engine::ui {

namespace {

void Frame() { Engine::Current().RunFrames(1); }

}  // namespace

void TestPointer::Press(Vector2 position, int32_t fingerId) {
    Input::BeginTouch(fingerId, position);
    Frame();
}

void TestPointer::MoveTo(Vector2 position, int32_t fingerId) {
    Input::MoveTouch(fingerId, position);
    Frame();
}

void TestPointer::Release(int32_t fingerId) {
    Input::EndTouch(fingerId);
    Frame();
}

void TestPointer::Click(Vector2 position, int32_t fingerId) {
    Press(position, fingerId);
    Release(fingerId);
}

void TestPointer::Drag(Vector2 from, Vector2 to, int32_t steps, int32_t fingerId) {
    // Zero or negative steps become one, which avoids a division by zero and still reaches `to`.
    steps = std::max(1, steps);
    Press(from, fingerId);
    // Starts at 1 because Press already covered `from`; the last fraction is exactly 1.
    for (int32_t i = 1; i <= steps; ++i)
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), fingerId);
    Release(fingerId);
}

}  // namespace engine::ui
