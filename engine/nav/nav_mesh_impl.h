#pragma once
// The back end's side of NavMesh, shared by the engine's navigation sources
// only: game code and public headers never see these types.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/nav_mesh.h"

namespace engine {

// How far from the mesh a point may lie and still be taken onto it: an agent
// being placed (it stands on a floor whose border the agent's radius has
// eaten into) and a destination (which may be the middle of an obstacle).
inline constexpr float kPlacementReach = 2.0f;
inline constexpr float kDestinationReach = 10.0f;
// The longest polygon corridor a path keeps, and the corners read at a time.
inline constexpr int kMaxPathPolygons = 512;
inline constexpr int kMaxCorners = 64;

inline const float* Ptr(const Vector3& v) { return &v.x; }
inline Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;

    Impl() = default;
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // The polygon nearest `point` within `reach` in each axis and the point on
    // it; 0 when there is none.
    dtPolyRef Nearest(const Vector3& point, float reach, Vector3& onMesh) const;
    // Polygons and the end point of a path between two points on the mesh.
    // Partial when the corridor stops short of `endRef`.
    NavMeshPathStatus FindCorridor(dtPolyRef startRef, const Vector3& start, dtPolyRef endRef, Vector3& end,
                                   std::vector<dtPolyRef>& corridor) const;
    // The straight path through a corridor, start and end included.
    void StraightPath(const Vector3& start, const Vector3& end, const std::vector<dtPolyRef>& corridor,
                      std::vector<Vector3>& corners) const;
};

}  // namespace engine
