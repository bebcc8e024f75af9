#pragma once
// The desktop window: draws the engine's scene and UI with SDL2 at the engine's
// render step, turns the mouse into finger 0 and the keyboard's text, backspace,
// enter and escape into the focused input field, opens web addresses with
// xdg-open, plays sound through SDL2_mixer and shows the simulated ads as a
// full-screen overlay. The app opens it when
// a display is present, through the window module (engine/desktop/window.h);
// headless runs and tests never touch it.
//
// The game is laid out for a 1080 × 1920 phone, so the engine's screen has
// kPixelRatio screen pixels per window pixel: a 540 × 960 window is that
// phone's screen at half size, and an input replay means the same in the
// window as headless.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/desktop/window.h"
#include "engine/math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Engine;
}

namespace engine::desktop {

class MixerOutput;
class ScenePainter;
class UiPainter;
struct Frame;

class DesktopBackend final : public Window {
public:
    static constexpr int32_t kPixelRatio = 2;

    // Opens the window on the current engine and attaches to it: the screen
    // takes the window's size, the render step draws, the mixer plays. Returns
    // nullptr with `whyNot` set when SDL or the window can't start.
    static std::unique_ptr<DesktopBackend> Open(const WindowSettings& settings, std::string& whyNot);
    ~DesktopBackend() override;
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // Plays until the window is closed, the game quits, or (when given) this
    // much game time has passed: one frame each 1/60 s of the real clock.
    void Run(Engine& engine, double maxSeconds = 0.0) override;

    // Handles the window's events: mouse to finger 0, keys to the focused
    // input field, resizes, the close button. False once the window has been closed.
    bool PumpEvents();
    // Whether the render step draws; a screenshot run draws only its last frame.
    void SetDrawing(bool value) override { drawing = value; }
    // Shows the drawn frame in the window.
    void Present();

    // A full-screen "ad" for `seconds` of real time, closable from its corner.
    void ShowAdOverlay(const std::string& caption, float seconds) override;
    bool adOverlayShowing() const;

    // Where a world point shows in the window (pixels from the top-left);
    // false when it is behind the camera or there is no camera.
    bool WorldToWindowPoint(Vector3 world, Vector2& pixel) const override;
    Color backgroundColor() const override;
    int32_t windowWidth() const override { return width; }
    int32_t windowHeight() const override { return height; }
    std::vector<WindowLabel> WorldLabels() const override;
    // Writes the last drawn frame as a PNG; std::runtime_error when it can't.
    void SaveScreenshot(const std::filesystem::path& path) override;

private:
    DesktopBackend() = default;
    void Draw();
    void DrawAdOverlay();
    void Resized(int32_t w, int32_t h);
    Vector2 ToScreen(int32_t x, int32_t y) const;
    void MouseDown(int32_t x, int32_t y);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* sceneTexture = nullptr;
    std::unique_ptr<Frame> frame;
    std::unique_ptr<ScenePainter> scene;
    std::unique_ptr<UiPainter> ui;
    std::shared_ptr<MixerOutput> sound;
    int32_t width = 0;
    int32_t height = 0;
    bool drawing = true;
    bool closed = false;
    bool fingerDown = false;
    bool ttfStarted = false;
    bool opensURLs = false;
    std::string adCaption;
    double adEnds = -1.0;  // realtime seconds; negative: no ad on screen
    double adShownAt = 0.0;
};

}  // namespace engine::desktop
