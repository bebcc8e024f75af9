/*
 * Tests and grows axis-aligned boxes through their min and max corners, and finds the box that
 * encloses a transformed one.
 */
#include "engine/bounds.h"

#include <cmath>

#include <glm/common.hpp>

namespace engine {

// Points on a face count as inside.
bool Bounds::Contains(Vector3 point) const {
    Vector3 lo = min();
    Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

// Boxes overlap when their ranges meet on all three axes; merely touching counts.
bool Bounds::Intersects(const Bounds& other) const {
    Vector3 aLo = min();
    Vector3 aHi = max();
    Vector3 bLo = other.min();
    Vector3 bHi = other.max();
    return aLo.x <= bHi.x && bLo.x <= aHi.x && aLo.y <= bHi.y && bLo.y <= aHi.y && aLo.z <= bHi.z && bLo.z <= aHi.z;
}

// A default Bounds is a point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(Vector3 point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix) {
    // Each world extent is the sum of the absolute projections of the local extents.
    Vector3 extents{0.0f};
    // matrix[axis] is a column, the image of one local axis. A quarter turn about z takes extents
    // (2, 1, 1) to (1, 2, 1); without abs, negative terms would shrink the box.
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < 3; ++i) extents[i] += std::abs(matrix[axis][i]) * local.extents[axis];
    Bounds out;
    out.center = Vector3(matrix * Vector4(local.center, 1.0f));
    out.extents = extents;
    return out;
}

}  // namespace engine
