#pragma once
// The fully unlocked first level that the save and frame benchmarks run on,
// and a temporary data directory for their SQLite store.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/events_manager.h"
#include "engine/core/engine.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/player_prefs.h"
#include "floor/items/floor_templates.h"
#include "floor/level/level_manager.h"
#include "floor/player/touch_manager.h"
#include "flow/game_scene.h"
#include "floor/economy/level_config.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/sink.h"
#include "floor/stations/station_upgrader.h"
#include "floor/zones/consumer.h"
#include "flow/records/storage_data.h"

namespace bench_level {

// Every area, slot, upgrade and museum piece bought, so that every record
// holds as much as it ever will and every station works.
inline void UnlockEverything(game::LevelManager& level) {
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

// `items` items spread over the stations' inputs, which the transformers
// then work through.
inline void FillInputs(game::LevelManager& level, int32_t items) {
    std::vector<game::Sink*> sinks;
    for (const auto& area : level.resourceAreas)
        if (area)
            for (const auto& sink : area->sinks)
                if (sink) sinks.push_back(sink.TryGet());
    if (sinks.empty()) return;
    const auto n = static_cast<int32_t>(sinks.size());
    for (int32_t i = 0; i < n; ++i) {
        const int32_t share = items / n + (i < items % n ? 1 : 0);
        sinks[static_cast<size_t>(i)]->Setup(game::StorageData{sinks[static_cast<size_t>(i)]->consumedCoinType, share});
    }
}

// The game scene with its level fully unlocked, on `store`; the hub and the
// touches start clean and are left clean.
class UnlockedLevel {
public:
    explicit UnlockedLevel(std::shared_ptr<engine::KeyValueStore> store) {
        engine::PlayerPrefs::SetStore(std::move(store));
        game::EventsManager::ResetAllForTests();
        game::TouchManager::ResetForTests();
        game::RegisterFloorTemplates();
        engine = std::make_unique<engine::Engine>();
        level = &game::LoadGameScene(engine->scenes());
        UnlockEverything(*level);
    }
    ~UnlockedLevel() {
        engine.reset();
        game::TouchManager::ResetForTests();
        game::EventsManager::ResetAllForTests();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    UnlockedLevel(const UnlockedLevel&) = delete;
    UnlockedLevel& operator=(const UnlockedLevel&) = delete;

    std::unique_ptr<engine::Engine> engine;
    game::LevelManager* level = nullptr;
};

// A fresh directory under the system's temporary one, removed at the end.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "frostworks-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    std::filesystem::path path;  // empty when it could not be made
};

}  // namespace bench_level
