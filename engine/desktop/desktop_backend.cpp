/*
 * Runs the game in an SDL window: it opens the window, feeds events to the engine, ticks it in
 * real time and shows the result. Open hooks Draw into the engine's render phase, so Run only
 * pumps events, calls Tick and then Present. Draw works from back to front: scene pixels painted
 * in memory and uploaded as a texture, then the UI, then the ad overlay. Three coordinate systems
 * meet here: window points from events, drawn pixels from the top-left, and engine screen pixels
 * from the bottom-left. The drawn size is set in Resized, which also rebuilds what depends on it.
 */
#include "engine/desktop/desktop_backend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/audio/audio_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/desktop/mixer_output.h"
#include "engine/desktop/particle_painter.h"
#include "engine/desktop/png_writer.h"
#include "engine/desktop/scene_painter.h"
#include "engine/desktop/ui_painter.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"

namespace engine::desktop {

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int32_t kMouseFinger = 0;
// In drawn pixels, not engine screen pixels.
constexpr float kCloseButtonSize = 44.0f;
constexpr float kCloseButtonMargin = 16.0f;

// Both the hit test and the drawing take the rectangle from here, so they can't drift apart. For a
// width of 540 it starts at x = 540 - 44 - 16 = 480, y = 16.
SDL_FRect CloseButton(int32_t windowWidth) {
    return {static_cast<float>(windowWidth) - kCloseButtonSize - kCloseButtonMargin, kCloseButtonMargin,
            kCloseButtonSize, kCloseButtonSize};
}

double RealNow() { return static_cast<double>(Time::realtimeSinceStartup()); }

// Hands the address to the desktop's opener as its one argument, never
// through a shell; the opener's exit is collected off the frame loop.
void OpenWithDesktop(const std::string& url) {
    // The argument array needs writable char pointers, so both strings are local copies that
    // outlive the spawn call.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so anything but 0 is a failure and there is no
    // child to wait for.
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("desktop: xdg-open could not start; the address was " + url);
        return;
    }
    // A child that is never waited for stays behind as a zombie. The thread takes the pid by value
    // because this function returns before the opener ends.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

// The editing keys the focused input field takes.
bool EditingKey(SDL_Keycode key, InputField::Key& edit) {
    // On false, edit is left untouched, so the caller may read it only after a true result.
    switch (key) {
        case SDLK_BACKSPACE: edit = InputField::Key::Backspace; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: edit = InputField::Key::Return; return true;
        case SDLK_ESCAPE: edit = InputField::Key::Escape; return true;
        default: return false;
    }
}

}  // namespace

std::unique_ptr<DesktopBackend> DesktopBackend::Open(const WindowSettings& settings, std::string& whyNot) {
    if (settings.screenshot) {
        // The same pixels on every machine, and no sound for a picture.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    // Only the display the environment names: SDL would otherwise try
    // framebuffer and off-screen drivers and "succeed" with no window to see.
    // SDL_VIDEODRIVER set by the user still wins.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // SDL picks its video driver during SDL_Init, so the hint has to come first. An empty
    // WAYLAND_DISPLAY counts as not set.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "wayland,x11" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        whyNot = std::string("the display can't be used (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Created only after SDL_Init has succeeded, because the destructor calls SDL_Quit. From here
    // on, an early return cleans up through it.
    std::unique_ptr<DesktopBackend> b(new DesktopBackend());
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (!settings.screenshot) flags |= SDL_WINDOW_RESIZABLE;
    b->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 settings.width, settings.height, flags);
    if (b->window)
        b->renderer = SDL_CreateRenderer(b->window, -1, settings.screenshot ? SDL_RENDERER_SOFTWARE : 0);
    if (!b->window || !b->renderer) {
        whyNot = std::string("the window can't open (") + SDL_GetError() + ")";
        return nullptr;  // the destructor closes what did open
    }
    // A missing text library is not fatal: the window still opens, and the flag keeps the
    // destructor from calling TTF_Quit without a matching start.
    if (TTF_Init() == 0)
        b->ttfStarted = true;
    else
        Log::Warning(std::string("desktop: no text (") + TTF_GetError() + ")");
    b->ui = std::make_unique<UiPainter>(b->renderer, b->ttfStarted ? kFont : "", kBoldFont);
    b->scene = std::make_unique<ScenePainter>();
    b->frame = std::make_unique<Frame>();

    int w = 0, h = 0;
    // Asks the renderer for its real pixel size, since on a dense display it can be larger than
    // the width and height requested. The frame must already exist, because Resized resizes it.
    SDL_GetRendererOutputSize(b->renderer, &w, &h);
    b->Resized(w, h);

    if (settings.sound && !settings.screenshot) {
        b->sound = MixerOutput::Open();
        if (b->sound) AudioMixerSystem::Current().SetOutput(b->sound);
    }
    if (!settings.screenshot) {
        // Typed text reaches the focused input field (SDL_TEXTINPUT).
        SDL_StartTextInput();
        Device::SetURLOpener(OpenWithDesktop);
        b->opensURLs = true;
    }
    DesktopBackend* self = b.get();
    // The drawing flag is read at each render step, so SetDrawing can turn painting on or off
    // between frames while the engine keeps ticking.
    Engine::Current().Hook(FramePhase::Render, [self] {
        if (self->drawing) self->Draw();
    });
    return b;
}

// Also runs for a half-opened window, so each handle is checked first. The order matters: the
// sound output closes the mixer before SDL_Quit, and the UI painter and the texture go before the
// renderer they were made with.
DesktopBackend::~DesktopBackend() {
    if (opensURLs) Device::SetURLOpener({});
    if (sound && Engine::HasCurrent()) AudioMixerSystem::Current().SetOutput(nullptr);
    sound.reset();
    ui.reset();
    if (sceneTexture) SDL_DestroyTexture(sceneTexture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttfStarted) TTF_Quit();
    SDL_Quit();
}

void DesktopBackend::Resized(int32_t w, int32_t h) {
    // A size of 0 would make the texture creation fail, so both sides stay at least 1.
    width = std::max(w, 1);
    height = std::max(h, 1);
    frame->Resize(width, height);
    // A texture can't change its size, so it is replaced; its size has to match the frame that
    // Draw uploads into it.
    if (sceneTexture) SDL_DestroyTexture(sceneTexture);
    sceneTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    Screen::SetResolution(width * kPixelRatio, height * kPixelRatio);
}

// Scales window points to drawn pixels, flips y so that it grows upwards, then multiplies by
// kPixelRatio. With a 540 × 960 window drawn at 1080 × 1920, the point (100, 200) becomes (200,
// 400) drawn pixels and then (400, (1920 - 400) * 2) = (400, 3040).
Vector2 DesktopBackend::ToScreen(int32_t x, int32_t y) const {
    // Window events come in window points, which may differ from the drawn
    // pixels on a dense display.
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window, &pw, &ph);
    const float sx = pw > 0 ? static_cast<float>(width) / static_cast<float>(pw) : 1.0f;
    const float sy = ph > 0 ? static_cast<float>(height) / static_cast<float>(ph) : 1.0f;
    return {static_cast<float>(x) * sx * kPixelRatio,
            (static_cast<float>(height) - static_cast<float>(y) * sy) * kPixelRatio};
}

void DesktopBackend::MouseDown(int32_t x, int32_t y) {
    if (adOverlayShowing()) {
        const SDL_FRect button = CloseButton(width);
        // Undoes the ratio and the flip of ToScreen, because the button rectangle is in drawn
        // pixels from the top-left.
        const Vector2 at = ToScreen(x, y) / static_cast<float>(kPixelRatio);
        const float top = static_cast<float>(height) - at.y;
        if (at.x >= button.x && at.x <= button.x + button.w && top >= button.y && top <= button.y + button.h)
            adEnds = -1.0;
        // fingerDown stays false on this path, so the motion and release that follow this press
        // are ignored too.
        return;  // the ad covers the game: nothing reaches it
    }
    fingerDown = true;
    Input::BeginTouch(kMouseFinger, ToScreen(x, y));
}

bool DesktopBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The flag is never cleared, and events still queued behind the quit are handled
            // before the loop ends.
            case SDL_QUIT: closed = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !fingerDown) MouseDown(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (fingerDown) Input::MoveTouch(kMouseFinger, ToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && fingerDown) {
                    fingerDown = false;
                    // The release may be at a place no motion event reported, so the finger is
                    // moved there before it lifts.
                    Input::MoveTouch(kMouseFinger, ToScreen(e.button.x, e.button.y));
                    Input::EndTouch(kMouseFinger);
                }
                break;
            case SDL_TEXTINPUT: InputField::TypeIntoFocused(e.text.text); break;
            case SDL_KEYDOWN: {
                InputField::Key edit;
                if (EditingKey(e.key.keysym.sym, edit)) InputField::KeyIntoFocused(edit);
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0, h = 0;
                    // Reads the size from the renderer rather than from the event, whose numbers
                    // are window points.
                    SDL_GetRendererOutputSize(renderer, &w, &h);
                    Resized(w, h);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && fingerDown) {
                    // The button may come up where we never hear of it.
                    fingerDown = false;
                    // With fingerDown cleared, a release that does arrive later is ignored, so the
                    // touch can't finish twice.
                    Input::CancelTouch(kMouseFinger);
                }
                break;
            default: break;
        }
    }
    return !closed;
}

void DesktopBackend::Run(Engine& engine, double maxSeconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // No frame has been measured yet, so the first tick gets the nominal 1/60 s.
    double delta = kFrameSeconds;
    while (PumpEvents() && !engine.quitRequested) {
        // Game time is a sum of frame steps and may land a hair below the limit; the small
        // tolerance avoids one extra frame. A limit of 0 or less means none.
        if (maxSeconds > 0.0 && Time::timeAsDouble() >= maxSeconds - 1e-6) break;
        engine.Tick(static_cast<float>(delta));
        Present();
        // Hold the pace at 60 frames a second; a slow frame is simply late.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
        // The delay is cut to whole milliseconds: after 5 ms of work, 11.67 ms remain and 11 are
        // requested.
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured after the delay, so the next tick receives the time that really passed,
        // including oversleep and slow frames.
        delta = static_cast<double>(now - last) / frequency;
        last = now;
    }
}

void DesktopBackend::Draw() {
    const Camera* camera = Camera::main();
    if (!camera) {
        // Without a main camera the first listed one is used; with none at all the frame is only
        // cleared, and the UI is still painted with a null camera.
        const auto all = Camera::allCameras();
        if (!all.empty()) camera = all.front();
    }
    if (camera) {
        scene->Paint(*camera, *frame);
        PaintParticles(*camera, *frame);
    } else
        frame->Clear(ScenePainter::Background(nullptr));
    // The third number is the byte length of a row: 540 pixels of 4 bytes make 2160.
    SDL_UpdateTexture(sceneTexture, nullptr, frame->pixels.data(), width * static_cast<int>(sizeof(uint32_t)));
    // A clip rectangle stays set on the renderer until it is changed, and a leftover one would
    // crop the scene.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, sceneTexture, nullptr, nullptr);
    ui->Paint(camera, width, height, 1.0f / static_cast<float>(kPixelRatio));
    DrawAdOverlay();
}

void DesktopBackend::Present() { SDL_RenderPresent(renderer); }

void DesktopBackend::ShowAdOverlay(const std::string& caption, float seconds) {
    adCaption = caption;
    adShownAt = RealNow();
    // A negative duration counts as 0, so the overlay is over at once. Calling this again while an
    // ad shows replaces its caption and end time.
    adEnds = adShownAt + std::max(0.0f, seconds);
}

// Expiry needs no event or timer: the overlay is gone as soon as the clock passes adEnds, and
// closing it early just makes adEnds negative.
bool DesktopBackend::adOverlayShowing() const { return adEnds >= 0.0 && RealNow() < adEnds; }

void DesktopBackend::DrawAdOverlay() {
    if (!adOverlayShowing()) return;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    ui->FillPolygon({{0, 0}, {w, 0}, {w, h}, {0, h}}, Color(0.08f, 0.08f, 0.12f, 0.96f));
    const SDL_FRect card{w * 0.1f, h * 0.3f, w * 0.8f, h * 0.4f};
    ui->FillRoundedRect(card, 24.0f, Color(0.96f, 0.55f, 0.25f, 1.0f));
    ui->DrawText(adCaption, h * 0.04f, true, Color::White(), {card.x, card.y, card.w, card.h * 0.6f},
                 HorizontalAlign::Center, VerticalAlign::Middle, true, false);
    // Rounds up so the countdown doesn't show 0 while time remains: 2.3 s left gives 3.299, shown
    // as 3. The clock is read again here and may have passed the end since the check above, hence
    // the floor of 0.
    const int left = static_cast<int>(adEnds - RealNow() + 0.999);
    ui->DrawText("closes in " + std::to_string(std::max(left, 0)) + " s", h * 0.022f, false, Color::White(),
                 {card.x, card.y + card.h * 0.6f, card.w, card.h * 0.3f}, HorizontalAlign::Center,
                 VerticalAlign::Middle, false, false);
    const SDL_FRect button = CloseButton(width);
    // A radius of half the width turns the square into a circle.
    ui->FillRoundedRect(button, button.w * 0.5f, Color(1.0f, 1.0f, 1.0f, 0.9f));
    ui->DrawText("X", button.h * 0.55f, true, Color(0.1f, 0.1f, 0.1f, 1.0f), button, HorizontalAlign::Center,
                 VerticalAlign::Middle, false, false);
}

bool DesktopBackend::WorldToWindowPoint(Vector3 world, Vector2& pixel) const {
    const Camera* camera = Camera::main();
    return camera && ProjectToFrame(*camera, world, width, height, pixel);
}

std::vector<WindowLabel> DesktopBackend::WorldLabels() const {
    std::vector<WindowLabel> labels;
    for (const DrawnLabel& label : ui->worldLabels())
        labels.push_back({label.text, label.rect.x, label.rect.y, label.rect.w, label.rect.h});
    return labels;
}

Color DesktopBackend::backgroundColor() const { return ScenePainter::Background(Camera::main()); }

void DesktopBackend::SaveScreenshot(const std::filesystem::path& path) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Reads from the renderer rather than from the frame buffer, so the picture includes the UI
    // and any overlay. Rows are packed without padding, matching the vector's width * height
    // layout.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * static_cast<int>(sizeof(uint32_t))) != 0)
        throw std::runtime_error(path.string() + ": the frame can't be read back (" + SDL_GetError() + ")");
    WritePng(path, width, height, pixels);
}

}  // namespace engine::desktop
