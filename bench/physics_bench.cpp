// The trigger pass at the game's scale and beyond: a grid of trigger boxes
// (zones, pickups, price tags) with kinematic sphere bodies (the player and
// the workers) walking through them, one fixed step per iteration. The floor
// raycast the player makes every frame is timed on its own.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/allocation_count.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

struct Counter : engine::Behaviour {
    void OnTriggerEnter(engine::Collider&) override { ++calls; }
    void OnTriggerStay(engine::Collider&) override { ++calls; }
    void OnTriggerExit(engine::Collider&) override { ++calls; }
    int64_t calls = 0;
};

// A grid of `triggers` boxes 1.5 wide on a 2 m pitch, 20 to a row.
void BuildZones(int triggers) {
    for (int i = 0; i < triggers; ++i) {
        auto& go = engine::GameObject::Create("zone");
        go.transform().SetPosition({static_cast<float>(i % 20) * 2.0f, 0.0f, static_cast<float>(i / 20) * 2.0f});
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetSize({1.5f, 1.0f, 1.5f});
        box.SetIsTrigger(true);
        go.AddComponent<Counter>();
    }
}

void BM_TriggerStep(benchmark::State& state) {
    const int triggers = static_cast<int>(state.range(0));
    const int bodies = static_cast<int>(state.range(1));
    engine::Engine engine;
    BuildZones(triggers);
    std::vector<engine::Rigidbody*> movers;
    for (int i = 0; i < bodies; ++i) {
        auto& go = engine::GameObject::Create("worker");
        go.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
        go.AddComponent<Counter>();
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        movers.push_back(&body);
    }
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    const float width = 40.0f;
    const float depth = static_cast<float>((triggers + 19) / 20) * 2.0f;
    int64_t step = 0;
    int64_t pairs = 0;
    // A first step finds every collider's body and listeners and sizes the
    // step's scratch; the steps measured after it are the steady state.
    world.Step(0.02f);
    const uint64_t allocationsBefore = bench_alloc::AllocationsOnThisThread();
    for (auto _ : state) {
        // Each body walks its own diagonal across the grid, about a metre a second.
        for (int i = 0; i < bodies; ++i) {
            float t = static_cast<float>(step) * 0.02f + static_cast<float>(i) * 3.7f;
            movers[i]->MovePosition({std::fmod(t * 1.1f, width), 0.0f, std::fmod(t * 0.7f + i, depth)});
        }
        world.Step(0.02f);
        pairs += static_cast<int64_t>(world.activePairCount());
        ++step;
    }
    state.counters["pairs/step"] = benchmark::Counter(static_cast<double>(pairs) / static_cast<double>(step));
    state.counters["allocs/step"] = benchmark::Counter(
        static_cast<double>(bench_alloc::AllocationsOnThisThread() - allocationsBefore) / static_cast<double>(step));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TriggerStep)->Args({200, 20})->Args({1000, 50})->Unit(benchmark::kMicrosecond);

void BM_FloorRaycast(benchmark::State& state) {
    engine::Engine engine;
    BuildZones(200);
    auto& floor = engine::GameObject::Create("floor");
    floor.transform().SetPosition({20.0f, -0.5f, 10.0f});
    floor.AddComponent<engine::BoxCollider>().SetSize({50.0f, 1.0f, 50.0f});
    for (int i = 0; i < 40; ++i) {
        auto& wall = engine::GameObject::Create("wall");
        wall.transform().SetPosition({static_cast<float>(i), 1.0f, -3.0f});
        wall.AddComponent<engine::BoxCollider>();
    }
    engine::RaycastHit hit;
    int64_t hits = 0;
    for (auto _ : state) {
        hits += engine::Physics::Raycast({5.0f, 0.0f, 5.0f}, {0.0f, -1.0f, 0.0f}, 0.003f, ~0, hit,
                                         engine::QueryTriggerInteraction::Ignore);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_FloorRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
