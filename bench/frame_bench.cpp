// A whole engine frame with the game's usual shape: one relay behaviour takes
// the engine's Update and raises a per-frame event that 1,000 components
// subscribed to when they were enabled.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/event/event.h"

namespace {

engine::Event<> onFrame;

struct Relay : engine::Behaviour {
    void Update() override { onFrame.Raise(); }
};

struct Subscriber : engine::Behaviour {
    void OnEnable() override { onFrame.Add(this, &Subscriber::Step); }
    void OnDisable() override { onFrame.Remove(engine::Delegate<void()>(this, &Subscriber::Step)); }
    void Step() { ++frames; }
    int64_t frames = 0;
};

void BM_EngineFrameWith1000PerFrameHandlers(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject::Create("Directors").AddComponent<Relay>();
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("worker").AddComponent<Subscriber>();
    engine.Tick(1.0f / 60.0f);
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
    onFrame.Clear();
}
BENCHMARK(BM_EngineFrameWith1000PerFrameHandlers);

}  // namespace
