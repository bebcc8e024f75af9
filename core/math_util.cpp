#include "core/math_util.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"

namespace game {

float MathUtil::Approach(float from, float to, float amount) {
    if (from < to) return std::min(from + amount, to);
    return std::max(from - amount, to);
}

float MathUtil::Map(float x, float fromMin, float fromMax, float toMin, float toMax) {
    return (x - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

engine::Vector2 MathUtil::Map(engine::Vector2 x, engine::Vector2 fromMin, engine::Vector2 fromMax,
                              engine::Vector2 toMin, engine::Vector2 toMax) {
    return {Map(x.x, fromMin.x, fromMax.x, toMin.x, toMax.x), Map(x.y, fromMin.y, fromMax.y, toMin.y, toMax.y)};
}

float MathUtil::MapFrom01(float x, float toMin, float toMax) { return (toMax - toMin) * x + toMin; }

float MathUtil::MapTo01(float x, float fromMin, float fromMax) { return (x - fromMin) / (fromMax - fromMin); }

float MathUtil::ClampedMap(float x, float fromMin, float fromMax, float toMin, float toMax) {
    float mapped = Map(x, fromMin, fromMax, toMin, toMax);
    return Clamp(mapped, std::min(toMin, toMax), std::max(toMin, toMax));
}

float MathUtil::Clamp(float x, float min, float max) {
    if (x < min) return min;
    if (x > max) return max;
    return x;
}

int32_t MathUtil::Around(int32_t value, int32_t margin, int32_t min, int32_t max) {
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
    // value ± margin overflows 32 bits near the ends of the range; the draw
    // can only hand out int32 values, so the 64-bit bounds are cut to them.
    int64_t low = std::clamp(int64_t(value) - margin, kLowest, kHighest);
    int64_t high = std::clamp(int64_t(value) + margin, kLowest, kHighest);
    int32_t drawn;
    if (high < low) {
        // A negative margin: the engine's empty range answers its lower end.
        drawn = engine::Random::Range(static_cast<int32_t>(low), static_cast<int32_t>(high + 1));
    } else if (high < kHighest) {
        drawn = engine::Random::Range(static_cast<int32_t>(low), static_cast<int32_t>(high + 1));
    } else if (low > kLowest) {
        // The exclusive end would be one past int32: draw one lower and shift.
        drawn = engine::Random::Range(static_cast<int32_t>(low - 1), static_cast<int32_t>(high)) + 1;
    } else {
        // The whole int range minus its top value; one value in four billion.
        drawn = engine::Random::Range(static_cast<int32_t>(low), static_cast<int32_t>(high));
    }
    if (drawn < min) drawn = min;
    if (drawn > max) drawn = max;
    return drawn;
}

float MathUtil::Around(float value, float margin, float min, float max) {
    float drawn = engine::Random::Range(value - margin, value + margin);
    if (drawn < min) drawn = min;
    if (drawn > max) drawn = max;
    return drawn;
}

int32_t MathUtil::Floor(float f) {
    // Saturates instead of overflowing the cast; NaN reads as the lowest
    // value, which is what the float-to-int conversion of the device gave.
    double floored = std::floor(double(f));
    if (!(floored >= double(std::numeric_limits<int32_t>::min()))) return std::numeric_limits<int32_t>::min();
    if (floored > double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(floored);
}

engine::Vector3 MathUtil::SlerpAroundPivot(engine::Vector3 pivot, engine::Vector3 a, engine::Vector3 b, float t) {
    return pivot + engine::Slerp(a - pivot, b - pivot, t);
}

}  // namespace game
