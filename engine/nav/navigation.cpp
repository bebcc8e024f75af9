/*
 * Owns the engine's current mesh and steps the registered agents over it once per frame after the
 * update. Agents add and remove themselves, and the static Navigation functions forward to the
 * running engine's system. A mesh swap only raises the version; agents compare it with their own
 * and re-seat when they next refresh.
 */
#include "engine/nav/navigation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"

namespace engine {

namespace {

NavigationSystem& Current() { return Engine::Current().System<NavigationSystem>(); }

}  // namespace

NavigationSystem::NavigationSystem() {
    Engine::Current().Hook(FramePhase::AfterUpdate, [this] { Step(); });
}

NavigationSystem::~NavigationSystem() {
    for (NavMeshAgent* agent : agents)
        if (agent) agent->Detach();
}

void NavigationSystem::SetMesh(std::unique_ptr<NavMesh> mesh) {
    current = std::move(mesh);
    ++version;
}

void NavigationSystem::Add(NavMeshAgent& agent) {
    if (std::find(agents.begin(), agents.end(), &agent) == agents.end()) agents.push_back(&agent);
}

// Erasing during a step would shift the list under the index loop: with A, B, C and A leaving at
// index 0, B would slide into its place and miss the frame. The slot is nulled instead, and Step
// sweeps it up at the end.
void NavigationSystem::Remove(NavMeshAgent& agent) {
    auto it = std::find(agents.begin(), agents.end(), &agent);
    if (it == agents.end()) return;
    if (stepping)
        *it = nullptr;
    else
        agents.erase(it);
}

int NavigationSystem::agentCount() const {
    return static_cast<int>(std::count_if(agents.begin(), agents.end(), [](NavMeshAgent* a) { return a; }));
}

void NavigationSystem::Step() {
    const float deltaTime = Time::deltaTime();
    stepping = true;
    // Index loop: an agent enabled meanwhile joins at the end and walks this frame.
    for (size_t i = 0; i < agents.size(); ++i) {
        NavMeshAgent* agent = agents[i];
        if (agent) Engine::Guarded("navigation agent", [&] { agent->Step(*this, deltaTime); });
    }
    stepping = false;
    std::erase(agents, nullptr);
}

// Bad settings throw before the present mesh is touched, but a build that finds nothing walkable
// replaces it with null. lastSettings is not updated here, so Rebuild does not pick these settings
// up.
bool Navigation::Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings) {
    settings.Validate();
    NavigationSystem& system = Current();
    system.SetMesh(NavMesh::Build(geometry, settings));
    return system.mesh() != nullptr;
}

void Navigation::Clear() { Current().SetMesh(nullptr); }

bool Navigation::hasNavMesh() { return Current().mesh() != nullptr; }

const NavMesh* Navigation::navMesh() { return Current().mesh(); }

bool Navigation::SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) {
    // Cleared first so that without a mesh the caller does not read a result left from an earlier
    // query.
    hit = NavMeshHit{};
    const NavMesh* mesh = navMesh();
    return mesh && mesh->SamplePosition(point, maxDistance, hit);
}

bool Navigation::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
    path = NavMeshPath{};
    const NavMesh* mesh = navMesh();
    return mesh && mesh->CalculatePath(from, to, path);
}

}  // namespace engine
