#pragma once
// Collider shapes in world space. The colliders compute these from their
// transform; the queries and the trigger pass work on them alone.

#include "engine/math.h"

namespace engine {

struct OrientedBox {
    Vector3 center{0.0f};
    Vector3 halfExtents{0.5f};
    Vector3 axes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};  // unit, orthogonal
};

struct Sphere {
    Vector3 center{0.0f};
    float radius = 0.5f;
};

// The set of points within `radius` of the segment a-b (a == b is a sphere).
struct Capsule {
    Vector3 a{0.0f};
    Vector3 b{0.0f};
    float radius = 0.5f;
};

}  // namespace engine
