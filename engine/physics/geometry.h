#pragma once
// The exact tests behind the queries and the trigger pass, on world shapes.
// Distances are in world units; the tolerance below is what "on the surface"
// means for rays and casts.

#include <optional>

#include "engine/bounds.h"
#include "engine/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/shapes.h"

namespace engine::geometry {

// Floats put a point "on" a face a few ulps to either side of it; within this
// a start counts as on the surface rather than inside or outside.
inline constexpr float kSurfaceTolerance = 1e-5f;

struct RayHit {
    float distance;
    Vector3 normal;
};

// `direction` is unit. No hit when the ray starts inside the shape; a hit at
// distance 0 when it starts on the surface and does not point away from it.
std::optional<RayHit> Raycast(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance);
std::optional<RayHit> RaycastBox(const OrientedBox& box, Vector3 origin, Vector3 direction, float maxDistance);
std::optional<RayHit> RaycastSphere(const Sphere& sphere, Vector3 origin, Vector3 direction, float maxDistance);
std::optional<RayHit> RaycastCapsule(const Capsule& capsule, Vector3 origin, Vector3 direction, float maxDistance);

struct SweepHit {
    float distance;
    Vector3 normal;
    Vector3 point;
};
// Sweeps `mover` (a capsule; a == b for a sphere) along unit `direction`. No
// hit when it already overlaps the shape at the start.
std::optional<SweepHit> Sweep(const Capsule& mover, Vector3 direction, float maxDistance, const WorldShape& shape);

bool Overlap(const WorldShape& a, const WorldShape& b);
Bounds BoundsOf(const WorldShape& shape);
Vector3 ClosestPoint(const WorldShape& shape, Vector3 point);

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b);
Vector3 ClosestPointOnBox(const OrientedBox& box, Vector3 point);
// Closest points of two segments: returns the squared distance.
float SegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2);
// Closest points of a segment and a box (0 apart when the segment passes through it).
float SegmentBox(Vector3 a, Vector3 b, const OrientedBox& box, Vector3& onSegment, Vector3& onBox);

}  // namespace engine::geometry
