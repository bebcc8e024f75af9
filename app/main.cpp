// frostworks: parses the command line, opens the data directory and the
// store, and runs the game headless (the desktop window comes with its own
// back end).

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/random.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/sqlite_store.h"
#include "engine/time/clock.h"

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr float kFrameSeconds = 1.0f / 60.0f;

int Fail(const std::string& message) {
    std::fprintf(stderr, "frostworks: %s\n", message.c_str());
    return 2;
}

uint32_t SeedFromClock() {
    auto ticks = engine::Clock::Current().UtcNow().Ticks();
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

void PrintSummary(engine::Engine& engine, uint32_t seed, const std::string& dataDir) {
    std::printf("frostworks (headless)\n");
    std::printf("  frames: %d\n", engine::Time::frameCount());
    std::printf("  game time: %.2f s\n", engine::Time::timeAsDouble());
    std::printf("  seed: %u\n", seed);
    std::printf("  data directory: %s\n", dataDir.c_str());
    std::printf("  scene: %s\n", engine.scenes().GetActiveScene().name().c_str());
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

    uint32_t seed = options.seed ? *options.seed : SeedFromClock();
    engine::Random::InitState(seed);

    try {
        engine::Engine engine;
        // Without a desktop back end every run is headless.
        double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
        int frames = static_cast<int>(seconds / kFrameSeconds + 0.5);
        for (int i = 0; i < frames && !engine.quitRequested; ++i) engine.Tick(kFrameSeconds);
        PrintSummary(engine, seed, dataDir);
        engine::PlayerPrefs::Save();
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}
