// Building the game scene "1-Game" on a store that holds a save, one frame,
// and taking it down again: what a start pays for the game itself, apart
// from the executable's loading, the splash before it and reading the asset
// files (read once, by the first build, and kept).

#include <benchmark/benchmark.h>

#include <memory>

#include "core/events_manager.h"
#include "engine/core/engine.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/player_prefs.h"
#include "floor/items/floor_templates.h"
#include "floor/player/touch_manager.h"
#include "flow/game_scene.h"

namespace {

void BuildAndTakeDown() {
    game::EventsManager::ResetAllForTests();
    game::TouchManager::ResetForTests();
    auto engine = std::make_unique<engine::Engine>();
    game::LoadGameScene(engine->scenes());
    engine->RunFrames(1);
    engine.reset();
}

void BM_GameSceneBuildAndTakeDown(benchmark::State& state) {
    engine::PlayerPrefs::SetStore(std::make_shared<engine::MemoryStore>());
    game::RegisterFloorTemplates();
    BuildAndTakeDown();  // the first run writes the save the others load
    for (auto _ : state) BuildAndTakeDown();
    game::TouchManager::ResetForTests();
    game::EventsManager::ResetAllForTests();
    engine::PlayerPrefs::SetStore(nullptr);
}
BENCHMARK(BM_GameSceneBuildAndTakeDown)->Unit(benchmark::kMillisecond);

}  // namespace
