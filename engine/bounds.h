#pragma once
// An axis-aligned box in world space: what a collider occupies (the trigger
// pass's broad phase, the navigation mesh) and what a renderer covers.

#include "engine/math.h"

namespace engine {

struct Bounds {
    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    // Halves before adding, so far-reaching bounds (a cast of "infinite" length) do not overflow.
    static Bounds FromMinMax(Vector3 min, Vector3 max) {
        Bounds b;
        b.center = min * 0.5f + max * 0.5f;
        b.extents = max * 0.5f - min * 0.5f;
        return b;
    }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }

    friend bool operator==(const Bounds&, const Bounds&) = default;

    Vector3 center{0.0f};
    Vector3 extents{0.0f};
};

// The axis-aligned box around `local` after `matrix` moves, turns and scales it.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

}  // namespace engine
