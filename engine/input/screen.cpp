/*
 * Reads and writes the screen metrics through static calls that share the one ScreenState held by
 * the current engine.
 */
#include "engine/input/screen.h"

#include <stdexcept>

namespace engine {

namespace {
ScreenState& State() { return Engine::Current().System<ScreenState>(); }
}  // namespace

int32_t Screen::width() { return State().width; }
int32_t Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
Rect Screen::safeArea() { return State().safeArea; }
ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetResolution(int32_t width, int32_t height) {
    // Checked before the state is touched, so a refused size leaves the old metrics whole.
    if (width <= 0 || height <= 0) throw std::invalid_argument("A screen needs a positive width and height.");
    ScreenState& s = State();
    s.width = width;
    s.height = height;
    // 800 by 600 gives {0, 0, 800, 600}; once SetSafeArea has set the flag, a new size leaves the
    // area alone.
    if (!s.customSafeArea) s.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

void Screen::SetSafeArea(Rect area) {
    ScreenState& s = State();
    s.safeArea = area;
    s.customSafeArea = true;
}

void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

}  // namespace engine
