// What walking characters cost the game: the level's mesh is built once at
// load, and every frame each agent moves along its path; an agent that has
// arrived is sent somewhere else, which plans a new path at once.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation.h"
#include "engine/random.h"

namespace {

using engine::NavBox;
using engine::Vector3;

// A 40 x 40 floor with a few blocks and walls on it, like a factory floor
// with its stations.
engine::NavGeometry Level() {
    engine::NavGeometry g;
    g.floors.push_back(NavBox{Vector3(0, -0.5f, 0), Vector3(20, 0.5f, 20), engine::QuaternionIdentity()});
    const Vector3 blocks[][2] = {
        {{-10, 1, -10}, {3, 1, 3}}, {{10, 1, -10}, {2, 1, 4}},  {{-10, 1, 10}, {4, 1, 2}},
        {{10, 1, 10}, {3, 1, 3}},   {{0, 1, 0}, {6, 1, 0.5f}}, {{0, 1, -15}, {0.5f, 1, 5}},
    };
    for (const auto& b : blocks) g.obstacles.push_back(NavBox{b[0], b[1], engine::Euler(0, 0, 0)});
    g.obstacles.push_back(NavBox{Vector3(0, 1, 12), Vector3(4, 1, 0.5f), engine::Euler(0, 30, 0)});
    return g;
}

Vector3 RandomPoint() { return Vector3(engine::Random::Range(-19.0f, 19.0f), 0, engine::Random::Range(-19.0f, 19.0f)); }

void BM_NavBuildLevelMesh(benchmark::State& state) {
    engine::LogCapture log;
    engine::Engine engine;
    const engine::NavGeometry level = Level();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Navigation::Build(level));
}
BENCHMARK(BM_NavBuildLevelMesh)->Unit(benchmark::kMillisecond);

void BM_NavCalculatePath(benchmark::State& state) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::Navigation::Build(Level());
    engine::Random::InitState(7);
    engine::NavMeshPath path;
    for (auto _ : state) {
        const Vector3 from = RandomPoint(), to = RandomPoint();
        benchmark::DoNotOptimize(engine::Navigation::CalculatePath(from, to, path));
    }
}
BENCHMARK(BM_NavCalculatePath);

// One frame of the level with `count` agents walking to seeded random points.
void BM_NavFrameWithWalkingAgents(benchmark::State& state) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::Navigation::Build(Level());
    engine::Random::InitState(42);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& object = engine::GameObject::Create("walker");
        engine::NavMeshHit hit;
        while (!engine::Navigation::SamplePosition(RandomPoint(), 0.5f, hit)) {
        }
        object.transform().SetPosition(hit.position);
        auto& agent = object.AddComponent<engine::NavMeshAgent>();
        agent.stoppingDistance = 0.5f;
        agent.SetDestination(RandomPoint());
        agents.push_back(&agent);
    }
    int retargets = 0;
    for (auto _ : state) {
        engine.Tick(1.0f / 60.0f);
        for (engine::NavMeshAgent* agent : agents)
            if (agent->remainingDistance() <= agent->stoppingDistance) {
                agent->SetDestination(RandomPoint());
                ++retargets;
            }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["retargets"] = benchmark::Counter(retargets, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NavFrameWithWalkingAgents)->Arg(50);

}  // namespace
