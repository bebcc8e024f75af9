#pragma once
// Cutting an object's mesh by a plane into an upper and a lower piece, with
// the cut faces in a cross-section material. The meshes here are primitives
// without triangles of their own, so there is nothing to cut yet: the slicer
// answers that it made no hull, and callers treat that as "no slice".

#include <optional>

#include "engine/core/object.h"
#include "engine/math.h"
#include "engine/render/material.h"

namespace engine {

class GameObject;

struct SlicedHull {
    // New objects, not yet in a scene's physics: the caller adds bodies.
    Ref<GameObject> upperHull;
    Ref<GameObject> lowerHull;
};

// The two pieces of `object` cut by the plane through `point` with `normal`
// (world space), or nothing when the mesh cannot be cut.
inline std::optional<SlicedHull> SliceMesh(const GameObject& object, Vector3 point, Vector3 normal,
                                           Ref<Material> crossSection) {
    (void)object;
    (void)point;
    (void)normal;
    (void)crossSection;
    return std::nullopt;
}

}  // namespace engine
