// What the tweens cost a frame: a busy floor has a few hundred items in
// flight at once (moves and turns on their way between stations), and the
// level's props run sequences of moves and callbacks.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"

namespace {

// One frame with `count` items each moving and turning toward a slot.
void BM_FrameWithItemsInFlight(benchmark::State& state) {
    engine::LogCapture log;
    engine::Engine engine;
    std::vector<engine::Transform*> items;
    for (int i = 0; i < state.range(0); ++i) {
        engine::Transform& t = engine::GameObject::Create("item").transform();
        items.push_back(&t);
        // Forever loops keep the count steady for the whole measurement.
        engine::tween::Move(t, engine::Vector3(static_cast<float>(i), 1, 0), 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo);
        engine::tween::Rotate(t, engine::Vector3(0, 90, 0), 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_FrameWithItemsInFlight)->Arg(100)->Arg(500);

// One frame with `count` looping sequences of a move, a callback and a turn.
void BM_FrameWithSequences(benchmark::State& state) {
    engine::LogCapture log;
    engine::Engine engine;
    int callbacks = 0;
    for (int i = 0; i < state.range(0); ++i) {
        engine::Transform& t = engine::GameObject::Create("prop").transform();
        engine::Sequence s = engine::Tweens::Sequence();
        s.Append(engine::tween::MoveX(t, 2.0f, 0.3f))
            .AppendCallback([&callbacks] { ++callbacks; })
            .Append(engine::tween::LocalRotate(t, engine::Vector3(0, 45, 0), 0.3f))
            .SetLoops(-1);
    }
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    benchmark::DoNotOptimize(callbacks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSequences)->Arg(100);

}  // namespace
