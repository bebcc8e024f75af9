// What the event hub costs the game: the per-frame event carries every
// per-frame handler of the scene, and components subscribe and remove their
// handlers when they are enabled and disabled.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/event/event.h"

namespace {

// What the engine's own per-frame pass calls: a virtual step per component.
struct Stepped {
    virtual ~Stepped() = default;
    virtual void Step() = 0;
};

// Stands for a component whose per-frame step does a little work of its own.
struct Ticker : engine::Object, Stepped {
    void OnUpdate() { ++frames; }
    // Not inlined, as a handler called through the event is not.
    __attribute__((noinline)) void Step() override { ++frames; }
    void OnValue(int value) { total += value; }
    int64_t frames = 0;
    int64_t total = 0;
};

std::vector<std::unique_ptr<Ticker>> MakeTickers(int count) {
    std::vector<std::unique_ptr<Ticker>> tickers;
    tickers.reserve(count);
    for (int i = 0; i < count; ++i) tickers.push_back(std::make_unique<Ticker>());
    return tickers;
}

// One frame of the game with 1,000 per-frame handlers on 1,000 objects.
void BM_EventOneFrameWith1000PerFrameHandlers(benchmark::State& state) {
    auto tickers = MakeTickers(1000);
    engine::Event<> onUpdate;
    for (auto& t : tickers) onUpdate.Add(t.get(), &Ticker::OnUpdate);
    for (auto _ : state) onUpdate.Raise();
    benchmark::DoNotOptimize(tickers.front()->frames);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EventOneFrameWith1000PerFrameHandlers);

// The yardstick of the raise above: a plain loop of virtual calls over the
// same 1,000 objects, doing the same work.
void BM_VirtualCallLoopOver1000Objects(benchmark::State& state) {
    auto tickers = MakeTickers(1000);
    std::vector<Stepped*> stepped;
    for (auto& t : tickers) stepped.push_back(t.get());
    for (auto _ : state) {
        for (Stepped* s : stepped) s->Step();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(tickers.front()->frames);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_VirtualCallLoopOver1000Objects);

// A raise of a notification with 100 handlers and an argument.
void BM_EventRaiseWith100Handlers(benchmark::State& state) {
    auto tickers = MakeTickers(100);
    engine::Event<int> onChangeGems;
    for (auto& t : tickers) onChangeGems.Add(t.get(), &Ticker::OnValue);
    int value = 0;
    for (auto _ : state) onChangeGems.Raise(++value);
    benchmark::DoNotOptimize(tickers.back()->total);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_EventRaiseWith100Handlers);

// A raise nobody listens to, as for most of the hub's events.
void BM_EventRaiseWithNoHandlers(benchmark::State& state) {
    engine::Event<int> onChangePoints;
    int value = 0;
    for (auto _ : state) onChangePoints.Raise(++value);
    benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_EventRaiseWithNoHandlers);

// A component enabled and disabled once while 100 others are subscribed:
// subscribing and removing copy the list.
void BM_EventSubscribeAndUnsubscribeAt100Handlers(benchmark::State& state) {
    auto tickers = MakeTickers(101);
    engine::Event<> onUpdate;
    for (int i = 0; i < 100; ++i) onUpdate.Add(tickers[i].get(), &Ticker::OnUpdate);
    Ticker* toggled = tickers.back().get();
    for (auto _ : state) {
        onUpdate.Add(toggled, &Ticker::OnUpdate);
        onUpdate.Remove(toggled, &Ticker::OnUpdate);
    }
    benchmark::DoNotOptimize(onUpdate.Count());
}
BENCHMARK(BM_EventSubscribeAndUnsubscribeAt100Handlers);

}  // namespace
