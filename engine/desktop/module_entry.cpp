// The window module's one entry point (engine/desktop/window.h).

#include <string>
#include <type_traits>

#include "engine/desktop/desktop_backend.h"
#include "engine/desktop/window.h"

// Opens the window through DesktopBackend and releases the owning pointer, so the caller takes
// over the raw Window; the C linkage keeps the exported symbol's name unmangled.
extern "C" __attribute__((visibility("default"))) engine::desktop::Window* frostworks_open_window(
    const engine::desktop::WindowSettings& settings, std::string& whyNot) {
    static_assert(std::is_same_v<decltype(&frostworks_open_window), engine::desktop::OpenWindowFunction>);
    return engine::desktop::DesktopBackend::Open(settings, whyNot).release();
}
