#pragma once
// Triangle lists of the engine's unit primitives, made once and shared. The
// scene's meshes are descriptions (a box, a capsule, a model of parts); this
// is where they become something to draw. Closed shapes wind outward so the
// painter can drop faces that look away from the camera; the quad and the
// plane are one-sided sheets drawn from both sides.

#include <vector>

#include "engine/math.h"
#include "engine/render/mesh.h"

namespace engine::desktop {

struct Triangle {
    Vector3 a, b, c;
};

struct PrimitiveMesh {
    std::vector<Triangle> triangles;
    bool twoSided = false;
};

// The shape of `kind` (never Model: a model's parts are primitives).
const PrimitiveMesh& PrimitiveTriangles(MeshKind kind);

}  // namespace engine::desktop
