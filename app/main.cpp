// frostworks: parses the command line, opens the data directory and the
// store, and runs the game: in a window when there is a display, headless
// otherwise or when asked.

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/platform_services.h"
#include "app/window_module.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/desktop/window.h"
#include "engine/di/project_context.h"
#include "engine/input/replay.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/random.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/sqlite_store.h"
#include "engine/time/clock.h"
#include "floor/characters/assistant.h"
#include "floor/characters/chef.h"
#include "floor/items/floor_templates.h"
#include "floor/level/level_manager.h"
#include "floor/level/level_report.h"
#include "floor/player/player_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/sink.h"
#include "floor/stations/storage.h"
#include "floor/stations/storage_station.h"
#include "floor/zones/consumer.h"
#include "flow/game_director.h"
#include "flow/game_scene.h"
#include "flow/savings_manager.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/panel_show_toast.h"
#include "ui/panels/panel_templates.h"
#include "ui/panels/splash_director.h"
#include "ui/panels/splash_scene.h"
#include "ui/widgets/ui_templates.h"

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// After a replay's last event the game runs on a little, so that the frame
// that shows a finger's Ended phase, and what it sets off, are seen.
constexpr double kReplayTailSeconds = 1.0;

int Fail(const std::string& message) {
    std::fprintf(stderr, "frostworks: %s\n", message.c_str());
    return 2;
}

// Watches the start from the splash at the end of every frame: a game scene
// that could not be built stops the run (the caller then fails with the
// reason), and the moment the player could first walk (the level start, or
// the intro's end) is kept for the summary.
class StartWatch {
public:
    explicit StartWatch(engine::Engine& engine) {
        engine.Hook(engine::FramePhase::EndOfFrame, [this, &engine] {
            if (!game::SplashDirector::loadFailure().empty()) engine.quitRequested = true;
            if (playFrom) return;
            if (auto director = game::GameDirector::instance; director && director->StartSequenceEnded)
                playFrom = engine::Time::timeAsDouble();
        });
    }
    // Throws the reason when the start failed.
    static void ThrowIfFailed() {
        if (const std::string& failure = game::SplashDirector::loadFailure(); !failure.empty())
            throw std::runtime_error(failure);
    }
    std::optional<double> playFrom;
};

// Headless (and for a screenshot) the wall clock moves only with the frames,
// from --utc-start or the system time; in the window it is the real clock,
// shifted to --utc-start when given.
void InstallWallClock(engine::Engine& engine, const app::Options& options, bool stepped) {
    if (stepped) {
        auto clock = std::make_shared<engine::SteppedClock>(options.utcStart.value_or(engine::SystemClock().UtcNow()));
        engine::Clock::SetCurrent(clock);
        engine.Hook(engine::FramePhase::Input, [clock] { clock->Step(engine::Time::unscaledDeltaTime()); });
    } else if (options.utcStart) {
        engine::Clock::SetCurrent(engine::ShiftedClock::StartingAt(*options.utcStart));
    }
}

uint32_t SeedFromClock() {
    auto ticks = engine::Clock::Current().UtcNow().Ticks();
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

void PrintSummary(engine::Engine& engine, uint32_t seed, const std::string& dataDir,
                  const engine::ReplayPlayer* replay, const StartWatch& start, const char* mode = "headless") {
    std::printf("frostworks (%s)\n", mode);
    std::printf("  frames: %d\n", engine::Time::frameCount());
    std::printf("  game time: %.2f s\n", engine::Time::timeAsDouble());
    std::printf("  seed: %u\n", seed);
    std::printf("  data directory: %s\n", dataDir.c_str());
    std::printf("  scene: %s\n", engine.scenes().GetActiveScene().name().c_str());
    if (start.playFrom)
        std::printf("  intro ended: %.2f s\n", *start.playFrom);
    else
        std::printf("  intro ended: no\n");
    if (replay)
        std::printf("  replay: %zu of %zu touch events played\n", replay->playedCount(), replay->eventCount());
    auto director = game::GameDirector::instance;
    if (director && director->currentLevel)
        std::fputs(game::DescribeLevel(*director->currentLevel, director->playerManagerMe().TryGet()).c_str(), stdout);
    if (auto savings = game::SavingsManager::instance; savings && savings->offered)
        std::printf("  offline income: %d ice cream, %d money, %d gems after %lld s\n", savings->totalIceCreams,
                    savings->totalMoney, savings->totalGems, static_cast<long long>(savings->offlineSeconds));
    else
        std::printf("  offline income: none\n");
}

// Beside a screenshot, where the things a reader (or a test) looks for
// ended up in it: window pixels from the top-left, the colour of the sky,
// each shown object's point (flagged "offscreen" when it falls outside the
// window), and each floating label and pop-up as drawn.
void WriteScreenshotNotes(const std::string& path, const engine::desktop::Window& window) {
    std::ofstream out(path);
    out << "size " << window.windowWidth() << " " << window.windowHeight() << "\n";
    const engine::Color sky = window.backgroundColor();
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    out << "background " << byte(sky.r) << " " << byte(sky.g) << " " << byte(sky.b) << "\n";
    for (const engine::desktop::WindowLabel& label : window.WorldLabels())
        out << "label " << static_cast<int>(label.x) << " " << static_cast<int>(label.y) << " "
            << static_cast<int>(label.width + 0.5f) << " " << static_cast<int>(label.height + 0.5f) << " "
            << label.text << "\n";
    auto note = [&](const std::string& name, const engine::Component* at, engine::Vector3 lift) {
        engine::Vector2 pixel;
        if (!at || !at->gameObject().activeInHierarchy() ||
            !window.WorldToWindowPoint(at->transform().position() + lift, pixel))
            return;
        const bool inside = pixel.x >= 0.0f && pixel.y >= 0.0f && pixel.x < static_cast<float>(window.windowWidth()) &&
                            pixel.y < static_cast<float>(window.windowHeight());
        out << name << " " << static_cast<int>(pixel.x) << " " << static_cast<int>(pixel.y)
            << (inside ? "" : " offscreen") << "\n";
    };
    // A toast that shows: a point on its strip left of the text.
    if (auto menu = game::MenuDirector::instance; menu && menu->panelShowToast && menu->panelShowToast->canvasGroup) {
        const engine::CanvasGroup& toast = *menu->panelShowToast->canvasGroup;
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&toast.transform());
        if (rect && toast.gameObject().activeInHierarchy() && toast.alpha() > 0.0f) {
            // The engine's screen pixels from the lower left, to the window's from the top left.
            const float scale = static_cast<float>(window.windowWidth()) / static_cast<float>(engine::Screen::width());
            const auto corners = rect->WorldCorners();  // lower left, upper left, upper right, lower right
            const engine::Vector3 at = engine::Lerp(corners[0], corners[1], 0.5f) * 0.9f +
                                       engine::Lerp(corners[3], corners[2], 0.5f) * 0.1f;
            out << "toast " << static_cast<int>(at.x * scale) << " "
                << static_cast<int>(static_cast<float>(window.windowHeight()) - at.y * scale) << "\n";
        }
    }
    auto director = game::GameDirector::instance;
    if (!director) return;
    // The body's middle, not the feet, so the pixel lands on the player.
    note("player", director->playerManagerMe().TryGet(), {0.0f, 0.9f, 0.0f});
    const game::LevelManager* level = director->currentLevel.TryGet();
    if (!level) return;
    const engine::Vector3 pad{0.0f, 0.05f, 0.0f};
    if (const auto* pile = level->initialResources.TryGet()) note(pile->gameObject().name(), pile, pad);
    for (const auto& tag : level->unlockAreas)
        if (tag) note(tag->gameObject().name(), tag.TryGet(), pad);
    for (const auto& area : level->resourceAreas) {
        if (!area) continue;
        if (const auto* output = area->producedStorage.TryGet()) note(output->gameObject().name(), output, pad);
        for (const auto& sink : area->sinks)
            if (sink) note(sink->gameObject().name(), sink.TryGet(), pad);
    }
    // The chef while he is out of his kitchen, at the middle of his body.
    note("chef", director->chef.TryGet(), {0.0f, 0.9f, 0.0f});
    // The hired ones (the others are hidden), at the middle of their bodies.
    for (const auto& assistant : level->assistants)
        if (assistant) note(assistant->gameObject().name(), assistant.TryGet(), {0.0f, 0.9f, 0.0f});
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    try {
        options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        return Fail(e.what());
    }
    if (options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }

    std::string dataDir;
    try {
        auto dir = engine::ResolveDataDirectory(options.dataDir);
        engine::EnsureDirectory(dir);
        dataDir = dir.string();
        engine::PlayerPrefs::SetStore(std::make_shared<engine::SqliteStore>(dir / engine::kPrefsFileName));
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    engine::Application::SetPersistentDataPath(dataDir);

    // Read before anything starts, so a bad replay stops the run at once.
    std::optional<engine::InputReplay> replay;
    if (options.replay) {
        try {
            replay = engine::InputReplay::Load(*options.replay);
        } catch (const engine::ReplayError& e) {
            return Fail(e.what());
        }
    }

    // A screenshot is drawn by the window, so it needs a display; without
    // one the user learns at once rather than after the run.
    const bool display = engine::desktop::DisplayPresent();
    if (options.screenshot && !display)
        return Fail("--screenshot needs a display (DISPLAY or WAYLAND_DISPLAY); run it under xvfb-run");

    try {
        game::RegisterFloorTemplates();
        game::RegisterUiTemplates();
        game::InstallPanels();
        engine::Engine engine;
        std::unique_ptr<engine::desktop::Window> window;
        if (!options.headless && display) {
            engine::desktop::WindowSettings settings;
            settings.screenshot = options.screenshot.has_value();
            std::string whyNot;
            window = app::OpenWindow(settings, whyNot);
            if (!window && options.screenshot) return Fail("--screenshot: " + whyNot);
            if (!window) std::fprintf(stderr, "frostworks: %s; running headless\n", whyNot.c_str());
        }
        InstallWallClock(engine, options, !window || options.screenshot.has_value());
        const uint32_t seed = options.seed ? *options.seed : SeedFromClock();
        engine::Random::InitState(seed);
        // Headless, standard error is the user's screen beside the summary:
        // only warnings and errors reach it, not the game's debug lines.
        if (!window) engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        app::PlatformServices services = app::InstallPlatformServices(dataDir);
        if (window)
            app::ShowAdsWith(services, [w = window.get()](const std::string& caption, float seconds) {
                w->ShowAdOverlay(caption, seconds);
            });
        engine::di::ProjectContext::Get();
        game::LoadSplashScene(engine.scenes());
        StartWatch start(engine);
        // The player comes first so that it runs ahead of the input step.
        engine::ReplayPlayer* player = replay ? &engine::ReplayPlayer::Start(std::move(*replay)) : nullptr;
        if (window && !options.screenshot) {
            window->Run(engine, options.seconds.value_or(0.0));
            StartWatch::ThrowIfFailed();
            PrintSummary(engine, seed, dataDir, player, start, "desktop");
            engine::PlayerPrefs::Save();
            return 0;
        }
        // A screenshot run steps like a headless one and draws only its last frame.
        if (window) window->SetDrawing(false);
        if (player && !options.seconds) {
            double end = player->length() + kReplayTailSeconds - 1e-6;
            while (!engine.quitRequested && (!player->finished() || engine::Time::timeAsDouble() < end)) {
                if (window && engine::Time::timeAsDouble() + kFrameSeconds >= end) window->SetDrawing(true);
                engine.Tick(kFrameSeconds);
            }
        } else {
            double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
            int frames = static_cast<int>(seconds / kFrameSeconds + 0.5);
            for (int i = 0; i < frames && !engine.quitRequested; ++i) {
                if (window && i == frames - 1) window->SetDrawing(true);
                engine.Tick(kFrameSeconds);
            }
        }
        StartWatch::ThrowIfFailed();
        if (window) {
            window->SaveScreenshot(*options.screenshot);
            WriteScreenshotNotes(*options.screenshot + ".txt", *window);
            PrintSummary(engine, seed, dataDir, player, start, "screenshot");
            std::printf("  screenshot: %s (%d x %d)\n", options.screenshot->c_str(), window->windowWidth(),
                        window->windowHeight());
        } else {
            PrintSummary(engine, seed, dataDir, player, start);
        }
        engine::PlayerPrefs::Save();
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}
