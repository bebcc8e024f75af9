// One refreshing save of a fully unlocked first level: the records rebuilt
// from the scene, the document built and serialised, and the store's write.
// It runs at most once a second while the economy moves, so it must stay
// far below a frame.


#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/events_manager.h"
#include "engine/core/engine.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/sqlite_store.h"
#include "floor/economy/level_config.h"
#include "floor/items/floor_templates.h"
#include "floor/level/level_manager.h"
#include "floor/player/touch_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/station_upgrader.h"
#include "floor/zones/consumer.h"
#include "flow/data_manager.h"
#include "flow/game_scene.h"
#include "flow/player_director.h"

namespace {

// Every area, slot, upgrade and museum piece bought, so that every record
// holds as much as it ever will.
void UnlockEverything(game::LevelManager& level) {
    level.UnlockAll();
    for (const auto& area : level.resourceAreas) {
        if (!area) continue;
        for (size_t i = 0; i < area->resourceStations.size(); ++i)
            if (game::Consumer* tag = area->SlotPriceTag(i); tag && !tag->completed) tag->CompleteConsumer();
        if (game::StationUpgrader* upgrader = area->stationUpgrader.TryGet())
            for (size_t row = 0; row < upgrader->resourceConfig->upgrades.size(); ++row) {
                upgrader->upgradeCost->CompleteConsumer();
                upgrader->DoActivate();
            }
    }
    for (const auto& piece : level.museumPurchases)
        if (piece && !piece->completed) piece->CompleteConsumer();
}

void RefreshingSave(benchmark::State& state, std::shared_ptr<engine::KeyValueStore> store) {
    engine::PlayerPrefs::SetStore(store);
    game::EventsManager::ResetAllForTests();
    game::TouchManager::ResetForTests();
    game::RegisterFloorTemplates();
    {
        engine::Engine engine;
        game::LevelManager& level = game::LoadGameScene(engine.scenes());
        UnlockEverything(level);
        engine.RunFrames(2);
        game::PlayerDirector& director = *game::PlayerDirector::instance;
        for (auto _ : state)
            if (!director.SavePlayer(true)) state.SkipWithError("the save failed");
        state.SetBytesProcessed(state.iterations() *
                                static_cast<int64_t>(director.dataManager.DocumentText().size()));
    }
    game::TouchManager::ResetForTests();
    game::EventsManager::ResetAllForTests();
    engine::PlayerPrefs::SetStore(nullptr);
}

void BM_RefreshingSaveFullLevel_Memory(benchmark::State& state) {
    RefreshingSave(state, std::make_shared<engine::MemoryStore>());
}
BENCHMARK(BM_RefreshingSaveFullLevel_Memory);

void BM_RefreshingSaveFullLevel_Sqlite(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "frostworks-save-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    const std::filesystem::path dir = pattern;
    RefreshingSave(state, std::make_shared<engine::SqliteStore>(dir / "prefs.sqlite"));
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
// Real time: most of a write is waiting for the disk to confirm it.
BENCHMARK(BM_RefreshingSaveFullLevel_Sqlite)->UseRealTime();

}  // namespace

