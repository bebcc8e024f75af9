// frostworks: parses the command line, opens the data directory and the
// store, and runs the game headless (the desktop window comes with its own
// back end).

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/platform_services.h"
#include "engine/di/project_context.h"
#include "engine/core/application.h"
#include "floor/floor_templates.h"
#include "floor/level_manager.h"
#include "floor/level_report.h"
#include "flow/game_director.h"
#include "flow/game_scene.h"
#include "ui/ui_templates.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/replay.h"
#include "engine/random.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/sqlite_store.h"
#include "engine/time/clock.h"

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

uint32_t SeedFromClock() {
    auto ticks = engine::Clock::Current().UtcNow().Ticks();
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

void PrintSummary(engine::Engine& engine, uint32_t seed, const std::string& dataDir,
                  const engine::ReplayPlayer* replay) {
    std::printf("frostworks (headless)\n");
    std::printf("  frames: %d\n", engine::Time::frameCount());
    std::printf("  game time: %.2f s\n", engine::Time::timeAsDouble());
    std::printf("  seed: %u\n", seed);
    std::printf("  data directory: %s\n", dataDir.c_str());
    std::printf("  scene: %s\n", engine.scenes().GetActiveScene().name().c_str());
    if (replay)
        std::printf("  replay: %zu of %zu touch events played\n", replay->playedCount(), replay->eventCount());
    auto director = game::GameDirector::instance;
    if (director && director->currentLevel)
        std::fputs(game::DescribeLevel(*director->currentLevel, director->playerManagerMe().TryGet()).c_str(), stdout);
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

    uint32_t seed = options.seed ? *options.seed : SeedFromClock();
    engine::Random::InitState(seed);

    try {
        game::RegisterFloorTemplates();
        game::RegisterUiTemplates();
        engine::Engine engine;
        app::PlatformServices services = app::InstallPlatformServices(dataDir);
        engine::di::ProjectContext::Get();
        game::LoadGameScene(engine.scenes());
        // The player comes first so that it runs ahead of the input step.
        engine::ReplayPlayer* player = replay ? &engine::ReplayPlayer::Start(std::move(*replay)) : nullptr;
        // Without a desktop back end every run is headless.
        if (player && !options.seconds) {
            double end = player->length() + kReplayTailSeconds - 1e-6;
            while (!engine.quitRequested && (!player->finished() || engine::Time::timeAsDouble() < end))
                engine.Tick(kFrameSeconds);
        } else {
            double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
            int frames = static_cast<int>(seconds / kFrameSeconds + 0.5);
            for (int i = 0; i < frames && !engine.quitRequested; ++i) engine.Tick(kFrameSeconds);
        }
        PrintSummary(engine, seed, dataDir, player);
        engine::PlayerPrefs::Save();
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}
