#pragma once
// A ray: an origin and a unit direction. Camera rays and physics casts share it.

#include "engine/math.h"

namespace engine {

struct Ray {
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalize(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
