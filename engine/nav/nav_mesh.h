#pragma once
// The walkable surface of a level for the characters that walk it on their
// own: built once from floor boxes minus obstacle boxes, then asked for the
// nearest walkable point and for paths. The voxel and polygon work is done by
// the engine's navigation back end, which stays behind this header.

#include <memory>
#include <vector>

#include "engine/math.h"

namespace engine {

// How fine the surface is sampled and what an agent can walk. Lengths in
// metres, the slope in degrees.
struct NavMeshBuildSettings {
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
    float agentRadius = 0.3f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;

    // Throws std::invalid_argument naming the first value out of range.
    void Validate() const;
};

// A world-space oriented box: the shape every floor and obstacle is given as.
struct NavBox {
    Vector3 center{0.0f};
    Vector3 halfExtents{0.5f};
    Quaternion rotation = QuaternionIdentity();
};

// What a mesh is built from. A floor's surfaces are walkable where their
// slope allows; an obstacle takes out its footprint (grown by the agent's
// radius) from every floor it stands on or hangs over.
struct NavGeometry {
    std::vector<NavBox> floors;
    std::vector<NavBox> obstacles;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

// A path as the corners an agent walks through, start and end included.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    float Length() const;
};

struct NavMeshHit {
    Vector3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

class NavMesh {
public:
    struct Impl;  // the back end's mesh and query, for the agents

    // Builds from `geometry`; returns null (and logs why) when nothing is walkable.
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings);

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The walkable point nearest to `point` within `maxDistance`.
    bool SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) const;
    // A path from the walkable point nearest `from` to the one nearest `to`;
    // when `to` cannot be reached the path ends at the reachable point
    // closest to it and is Partial. False (and an Invalid path) when either
    // end is farther than the destination search reach from the mesh.
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const;

    const NavMeshBuildSettings& settings() const { return buildSettings; }
    int polygonCount() const;
    Impl& impl() const { return *state; }

private:
    NavMesh(std::unique_ptr<Impl> state, const NavMeshBuildSettings& settings);

    std::unique_ptr<Impl> state;
    NavMeshBuildSettings buildSettings;
};

}  // namespace engine
