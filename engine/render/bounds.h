#pragma once
// An axis-aligned box in world space: a renderer's extent, what the floor
// snapshot frames.

#include <cmath>

#include "engine/math.h"

namespace engine {

struct Bounds {
    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    // Grows to hold the point.
    void Encapsulate(Vector3 point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    bool Contains(Vector3 p) const {
        return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y && p.z >= min().z &&
               p.z <= max().z;
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;

    Vector3 center{0.0f};
    Vector3 extents{0.0f};
};

// The axis-aligned box around `local` after `matrix` moves, turns and scales it.
inline Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix) {
    Vector3 center = Vector3(matrix * Vector4(local.center, 1.0f));
    // Each world axis extent is the sum of the absolute projections of the local extents.
    Vector3 extents{0.0f};
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < 3; ++i) extents[i] += std::abs(matrix[axis][i]) * local.extents[axis];
    Bounds out;
    out.center = center;
    out.extents = extents;
    return out;
}

}  // namespace engine
