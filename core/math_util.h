#pragma once
// Number helpers shared by the floor, the cameras and the UI: linear maps,
// clamping, stepping toward a target, random values around a centre.
// Random values come from the engine's global generator, so every call
// advances the one sequence the whole game draws from.

#include <cstdint>
#include <limits>

#include "engine/math.h"

namespace game {

class MathUtil {
public:
    MathUtil() = delete;

    // Steps `from` toward `to` by `amount` without passing it.
    static float Approach(float from, float to, float amount);
    // Unclamped linear maps; equal source bounds divide by zero, as a plain
    // float division does.
    static float Map(float x, float fromMin, float fromMax, float toMin, float toMax);
    static engine::Vector2 Map(engine::Vector2 x, engine::Vector2 fromMin, engine::Vector2 fromMax,
                               engine::Vector2 toMin, engine::Vector2 toMax);
    static float MapFrom01(float x, float toMin, float toMax);
    static float MapTo01(float x, float fromMin, float fromMax);
    // Map, then clamped between the target bounds given in either order.
    static float ClampedMap(float x, float fromMin, float fromMax, float toMin, float toMax);
    // The lower bound is tested first, so with min > max the result is min.
    static float Clamp(float x, float min, float max);

    // A random integer in [value - margin, value + margin], then raised to
    // `min` and lowered to `max`. The bounds are worked out in 64 bits, so a
    // centre near the ends of the int range cannot wrap around.
    static int32_t Around(int32_t value, int32_t margin, int32_t min = std::numeric_limits<int32_t>::min(),
                          int32_t max = std::numeric_limits<int32_t>::max());
    // A random float in [value - margin, value + margin], clamped the same way.
    static float Around(float value, float margin, float min = std::numeric_limits<float>::lowest(),
                        float max = std::numeric_limits<float>::max());

    // Saturates at the ends of the int range; NaN gives the lowest value.
    static int32_t Floor(float f);
    // Swings a around the pivot toward b: direction and distance from the
    // pivot both interpolate (t clamped to [0, 1]).
    static engine::Vector3 SlerpAroundPivot(engine::Vector3 pivot, engine::Vector3 a, engine::Vector3 b, float t);
};

}  // namespace game
