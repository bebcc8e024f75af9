// Starts the game scene from any stored save document and holds the start
// to what a player's saved game is owed: the game starts, a document it had
// to change is kept as a backup exactly as it was stored, the repaired
// document is written back the same at the next start, and that start finds
// nothing left to change.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/events_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/random.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/clock.h"
#include "floor/items/floor_templates.h"
#include "floor/level/level_manager.h"
#include "floor/player/touch_manager.h"
#include "flow/data_manager.h"
#include "flow/game_scene.h"

namespace {

using game::DataManager;

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "save load fuzz: %s\n", what.c_str());
    std::abort();
}

std::vector<std::string> Backups() {
    std::vector<std::string> keys;
    for (const std::string& key : engine::PlayerPrefs::Store()->Keys())
        if (key.starts_with(DataManager::kBackupKeyPrefix)) keys.push_back(key);
    return keys;
}

// One start of the game scene on the store as it is; the document it leaves.
std::string Start(const char* which) {
    game::EventsManager::ResetAllForTests();
    game::TouchManager::ResetForTests();
    engine::Random::InitState(1);
    try {
        engine::Engine engine;
        const game::LevelManager& level = game::LoadGameScene(engine.scenes());
        if (!level.ready) Finding(std::string("the level is not ready after the ") + which + " start");
        engine.RunFrames(1);
    } catch (const std::exception& e) {
        Finding(std::string("the ") + which + " start failed: " + e.what());
    }
    return engine::PlayerPrefs::GetString(DataManager::kPlayerDataKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        game::RegisterFloorTemplates();
        return true;
    }();
    (void)registered;
    const std::string stored(reinterpret_cast<const char*>(data), size);
    engine::LogCapture quiet;
    engine::ScopedClock clock{engine::DateTime::ParseExact("2024-03-01 10:00:00", "yyyy-MM-dd HH:mm:ss")};
    engine::PlayerPrefs::SetStore(std::make_shared<engine::MemoryStore>());
    engine::PlayerPrefs::SetString(DataManager::kPlayerDataKey, stored);

    const std::string repaired = Start("first");
    const std::vector<std::string> backups = Backups();
    if (backups.size() > 1) Finding("one start made " + std::to_string(backups.size()) + " backups");
    if (backups.size() == 1 && engine::PlayerPrefs::GetString(backups[0]) != stored)
        Finding("the backup is not the document as it was stored");

    const std::string again = Start("second");
    if (again != repaired) Finding("the repaired document was written back changed:\n" + repaired + "\n" + again);
    if (Backups().size() != backups.size()) Finding("the repaired document needed another fix");

    engine::PlayerPrefs::SetStore(nullptr);
    game::TouchManager::ResetForTests();
    game::EventsManager::ResetAllForTests();
    return 0;
}
