// Frames of the fully unlocked first level with every station working and
// items in the stations' inputs, the one-second save writing to a SQLite
// store as in the app: the mean, the 99th percentile and the worst frame of
// the main thread's CPU time, at 1×, 2× and 4× the items. The store commits
// on its own thread, which is not the frame's.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/bench_level.h"
#include "engine/core/engine.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/sqlite_store.h"

namespace {

constexpr int kFrames = 3600;  // one minute of play, sixty saves
constexpr float kFrameSeconds = 1.0f / 60.0f;

double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void BM_FullLevelFrames(benchmark::State& state) {
    bench_level::TempDirectory dir;
    if (dir.path.empty()) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    bench_level::UnlockedLevel scene(std::make_shared<engine::SqliteStore>(dir.path / "prefs.sqlite"));
    engine::Engine& engine = *scene.engine;
    bench_level::FillInputs(*scene.level, static_cast<int32_t>(state.range(0)));
    engine.RunFrames(120);  // the purchases' tweens and first saves settle
    std::vector<double> frames(kFrames);
    const uint64_t allocationsBefore = bench_alloc::AllocationsOnThisThread();
    for (auto _ : state) {
        for (double& frame : frames) {
            const double start = ThreadCpuMicroseconds();
            engine.Tick(kFrameSeconds);
            frame = ThreadCpuMicroseconds() - start;
        }
    }
    const uint64_t allocations = bench_alloc::AllocationsOnThisThread() - allocationsBefore;
    std::sort(frames.begin(), frames.end());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kFrames;
    state.counters["mean_us"] = std::accumulate(frames.begin(), frames.end(), 0.0) / kFrames;
    state.counters["p99_us"] = frames[static_cast<size_t>(kFrames * 0.99)];
    state.counters["worst_us"] = frames.back();
    engine::PlayerPrefs::Save();
}
BENCHMARK(BM_FullLevelFrames)->Arg(200)->Arg(400)->Arg(800)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
