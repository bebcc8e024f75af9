// One refreshing save of a fully unlocked first level: the records rebuilt
// from the scene, the document built and serialised, and the store's write.
// It runs at most once a second while the economy moves. Each save writes a
// document that differs from the one before, as play does. With the SQLite
// store the frame only hands the document over and a writer thread commits
// it: "frame wait" is what the frame pays, "committed" the time until the
// document is on the disk.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "bench/bench_level.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/sqlite_store.h"
#include "flow/data_manager.h"
#include "flow/player_director.h"

namespace {

void RefreshingSave(benchmark::State& state, std::shared_ptr<engine::KeyValueStore> store, bool untilCommitted) {
    bench_level::UnlockedLevel scene(std::move(store));
    scene.engine->RunFrames(2);
    game::PlayerDirector& director = *game::PlayerDirector::instance;
    int64_t saves = 0;
    for (auto _ : state) {
        director.nickname = "Player " + std::to_string(++saves);
        if (!director.SavePlayer(true)) state.SkipWithError("the save failed");
        if (untilCommitted) engine::PlayerPrefs::Save();
    }
    engine::PlayerPrefs::Save();
    if (const std::string failure = engine::PlayerPrefs::TakeWriteFailure(); !failure.empty())
        state.SkipWithError(failure.c_str());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(director.dataManager.DocumentText().size()));
}

void BM_RefreshingSaveFullLevel_Memory(benchmark::State& state) {
    RefreshingSave(state, std::make_shared<engine::MemoryStore>(), false);
}
BENCHMARK(BM_RefreshingSaveFullLevel_Memory);

void SqliteSave(benchmark::State& state, bool untilCommitted) {
    bench_level::TempDirectory dir;
    if (dir.path.empty()) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    RefreshingSave(state, std::make_shared<engine::SqliteStore>(dir.path / "prefs.sqlite"), untilCommitted);
}

void BM_RefreshingSaveFullLevel_Sqlite_FrameWait(benchmark::State& state) { SqliteSave(state, false); }
BENCHMARK(BM_RefreshingSaveFullLevel_Sqlite_FrameWait)->UseRealTime();

// Real time: most of a commit is waiting for the disk to confirm it.
void BM_RefreshingSaveFullLevel_Sqlite_Committed(benchmark::State& state) { SqliteSave(state, true); }
BENCHMARK(BM_RefreshingSaveFullLevel_Sqlite_Committed)->UseRealTime();

}  // namespace
