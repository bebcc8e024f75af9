/*
 * Checks the number helpers with fixed inputs and hand-computed results. The random ones are
 * sampled many times from the engine's global generator, seeded first so that each run repeats the
 * same draws, and are then held to their bounds. The edge cases are reversed bounds, empty ranges
 * and values near the limits of int32.
 */
#include "core/math_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/random.h"

namespace {

using game::MathUtil;

TEST(MathUtil, ApproachStopsAtTheTarget) {
    struct Case { float from, to, amount, expected; };
    // The amount is a positive step whatever the direction: 10 towards 0 by 2 gives 8, and 2
    // towards 3 by 5 stops at 3.
    const Case cases[] = {{3, 3, 1, 3}, {2, 3, 5, 3}, {4, 3, 5, 3}, {0, 10, 2, 2}, {10, 0, 2, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(MathUtil::Approach(c.from, c.to, c.amount), c.expected) << c.from << " -> " << c.to;
}

TEST(MathUtil, MapsAreUnclampedAndClampedMapTakesEitherBoundOrder) {
    EXPECT_FLOAT_EQ(MathUtil::Map(15, 10, 20, 0, 100), 50);
    EXPECT_FLOAT_EQ(MathUtil::Map(30, 10, 20, 0, 100), 200);
    EXPECT_FLOAT_EQ(MathUtil::MapTo01(-5, 0, 10), -0.5f);
    EXPECT_FLOAT_EQ(MathUtil::MapFrom01(0.25f, 4, 8), 5);
    EXPECT_EQ(MathUtil::Map(engine::Vector2(1, 3), {0, 2}, {2, 4}, {0, 0}, {10, 100}), engine::Vector2(5, 50));
    EXPECT_FLOAT_EQ(MathUtil::ClampedMap(30, 10, 20, 0, 100), 100);
    // Unclamped this would be 100 + 2 * (0 - 100) = -100; the clamp has to accept output bounds
    // that run downwards.
    EXPECT_FLOAT_EQ(MathUtil::ClampedMap(30, 10, 20, 100, 0), 0);
    EXPECT_FLOAT_EQ(MathUtil::ClampedMap(0, 10, 20, 100, 0), 100);
    // A source range of zero width divides by zero in floating point, which gives an infinity and
    // not a trap.
    EXPECT_TRUE(std::isinf(MathUtil::Map(1, 2, 2, 0, 1)));
}

TEST(MathUtil, ClampTestsTheLowerBoundFirst) {
    // With the bounds reversed the order of tests shows: 5 is below 10, so 10 is returned; testing
    // the upper bound first would give 0.
    EXPECT_EQ(MathUtil::Clamp(5, 10, 0), 10);
    EXPECT_EQ(MathUtil::Clamp(-1, 0, 10), 0);
    EXPECT_EQ(MathUtil::Clamp(11, 0, 10), 10);
    EXPECT_EQ(MathUtil::Clamp(4, 0, 10), 4);
}

TEST(MathUtil, IntegerAroundDrawsOnceInsideItsBounds) {
    engine::Random::InitState(7);
    auto before = engine::Random::GetState();
    EXPECT_EQ(MathUtil::Around(10, 0), 10);
    EXPECT_NE(engine::Random::GetState(), before) << "a margin of 0 still draws";

    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // 10 plus or minus 5 is 5 to 15, then cut to 0 to 12, leaving 5 to 12.
        int32_t v = MathUtil::Around(10, 5, 0, 12);
        EXPECT_GE(v, 5);
        EXPECT_LE(v, 12);
        sawLow |= v == 5;
        sawHigh |= v == 12;
    }
    EXPECT_TRUE(sawLow && sawHigh) << "both ends are reachable";
}

TEST(MathUtil, IntegerAroundNearTheEndsOfTheRangeDoesNotWrap) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    engine::Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        // kMax - 1 + 10 does not fit in an int32, and a wrapped sum would turn negative and fail
        // here.
        EXPECT_GE(MathUtil::Around(kMax - 1, 10), kMax - 11);
        EXPECT_LE(MathUtil::Around(kMin + 1, 10), kMin + 11);
        // A margin of the whole range stays a valid int and never goes negative-wrapped.
        int32_t wide = MathUtil::Around(kMax, kMax, 0);
        EXPECT_GE(wide, 0);
    }
}

TEST(MathUtil, FloatAroundAndFloor) {
    engine::Random::InitState(1);
    for (int i = 0; i < 200; ++i) {
        float v = MathUtil::Around(1.0f, 0.5f, 0.0f, 1.2f);
        EXPECT_GE(v, 0.5f);
        EXPECT_LE(v, 1.2f);
    }
    // Truncation towards zero would give 0.
    EXPECT_EQ(MathUtil::Floor(-0.5f), -1);
    EXPECT_EQ(MathUtil::Floor(2.99f), 2);
    // The value is far outside int32, where a bare cast is undefined, so the result must saturate.
    EXPECT_EQ(MathUtil::Floor(1e20f), std::numeric_limits<int32_t>::max());
}

TEST(MathUtil, SlerpAroundPivotSwingsAboutThePivot) {
    engine::Vector3 pivot(1, 0, 1);
    engine::Vector3 half = MathUtil::SlerpAroundPivot(pivot, pivot + engine::Vector3(2, 0, 0), pivot + engine::Vector3(0, 0, 2), 0.5f);
    // The swing keeps the radius of 2; a straight blend of the two arms would cut the corner at
    // about 1.41.
    EXPECT_NEAR(engine::Distance(half, pivot), 2.0f, 1e-5f);
    EXPECT_NEAR(half.x - pivot.x, half.z - pivot.z, 1e-5f);
    engine::Vector3 clamped = MathUtil::SlerpAroundPivot(pivot, {3, 0, 1}, {1, 0, 3}, 2.0f);
    EXPECT_NEAR(engine::Distance(clamped, engine::Vector3(1, 0, 3)), 0.0f, 1e-5f) << "t is clamped to 1";
}

}  // namespace
