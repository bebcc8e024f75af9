#pragma once
// The navigation mesh of the running engine and the agents that walk it.
// A level builds its mesh once after its objects exist (Navigation::Build),
// from the boxes of the objects marked as floor or obstacle; agents move in
// FramePhase::AfterUpdate, once per frame, in the order they were enabled.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

class NavMeshAgent;

class NavigationSystem : public FrameSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    // Replaces the mesh (null clears it); every agent re-seats on the new one.
    void SetMesh(std::unique_ptr<NavMesh> mesh);
    NavMesh* mesh() const { return current.get(); }
    // Goes up with every SetMesh, so an agent can tell its seat is stale.
    uint64_t meshVersion() const { return version; }

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    int agentCount() const;

    // The settings of the last build from the scenes, for Rebuild.
    NavMeshBuildSettings lastSettings;

private:
    void Step();

    std::unique_ptr<NavMesh> current;
    uint64_t version = 0;
    std::vector<NavMeshAgent*> agents;  // null where one left during a step
    bool stepping = false;
};

class Navigation {
public:
    // Builds the engine's mesh from the loaded scenes: the colliders of
    // active objects with a NavMeshFloor are floor, those of active objects
    // with a NavMeshObstacle are obstacles. False (and no mesh) when nothing
    // is walkable. Bad settings throw std::invalid_argument.
    static bool Build(const NavMeshBuildSettings& settings);
    static bool Build() { return Build(NavMeshBuildSettings{}); }
    // The same from boxes given directly.
    static bool Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings);
    static bool Build(const NavGeometry& geometry) { return Build(geometry, NavMeshBuildSettings{}); }
    // Builds again from the loaded scenes with the settings of the last build,
    // after floors or obstacles have changed.
    static bool Rebuild();
    static void Clear();
    // The floor and obstacle boxes that Build() would use now.
    static NavGeometry CollectGeometry();

    static bool hasNavMesh();
    static const NavMesh* navMesh();
    // See NavMesh; false when there is no mesh.
    static bool SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit);
    static bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
};

}  // namespace engine
