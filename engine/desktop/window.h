#pragma once
// What the executable sees of the desktop window. The window lives in a
// module of its own (kWindowModule, beside the executable), which the
// executable opens only when it is about to open a window, so a headless run
// never maps the display, sound or font libraries the window needs. The
// module resolves the engine against the executable, so both share one
// engine; it offers one entry point, kOpenWindowEntry, an OpenWindowFunction.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

struct WindowSettings {
    int32_t width = 540;
    int32_t height = 960;
    std::string title = "frostworks";
    bool sound = true;
    // Software drawing and a window that does not resize: the same pixels on every machine.
    bool screenshot = false;
};

// A label or pop-up floating over the world, as the last frame drew it: its
// text (a pop-up: its object's name) and its rect in window pixels from the
// top-left.
struct WindowLabel {
    std::string text;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

class Window {
public:
    virtual ~Window() = default;

    // Plays until the window is closed, the game quits, or (when given) this
    // much game time has passed: one frame each 1/60 s of the real clock.
    virtual void Run(Engine& engine, double maxSeconds = 0.0) = 0;
    // Whether the render step draws; a screenshot run draws only its last frame.
    virtual void SetDrawing(bool value) = 0;
    // A full-screen "ad" for `seconds` of real time, closable from its corner.
    virtual void ShowAdOverlay(const std::string& caption, float seconds) = 0;
    // Where a world point shows in the window (pixels from the top-left);
    // false when it is behind the camera or there is no camera.
    virtual bool WorldToWindowPoint(Vector3 world, Vector2& pixel) const = 0;
    virtual Color backgroundColor() const = 0;
    virtual int32_t windowWidth() const = 0;
    virtual int32_t windowHeight() const = 0;
    // The floating labels and pop-ups of the last drawn frame.
    virtual std::vector<WindowLabel> WorldLabels() const = 0;
    // Writes the last drawn frame as a PNG; std::runtime_error when it can't.
    virtual void SaveScreenshot(const std::filesystem::path& path) = 0;
};

// True when DISPLAY or WAYLAND_DISPLAY is set.
inline bool DisplayPresent() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

inline constexpr const char* kWindowModule = "frostworks_desktop.so";
inline constexpr const char* kOpenWindowEntry = "frostworks_open_window";
// Opens the window on the current engine and attaches to it; null with
// `whyNot` set when SDL or the window can't start. The caller owns the window.
using OpenWindowFunction = Window* (*)(const WindowSettings& settings, std::string& whyNot);

}  // namespace engine::desktop
