#pragma once
// Opens the desktop window through its module, which is loaded here and not
// before, so a headless run maps none of the window's libraries.

#include <memory>
#include <string>

#include "engine/desktop/window.h"

namespace app {

// The window, or null with `whyNot` set when the module or its libraries
// can't be loaded, or SDL or the window can't start.
std::unique_ptr<engine::desktop::Window> OpenWindow(const engine::desktop::WindowSettings& settings,
                                                    std::string& whyNot);

}  // namespace app
