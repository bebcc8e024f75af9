/*
 * Checks the engine's random generator for repeatable seeds, range limits and the shape of its
 * geometric draws. The generator is shared static state, so each test seeds it before drawing,
 * which also makes the statistical checks give the same result on each run.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using engine::Random;

namespace {

// Seeds afresh on each call, so the result depends only on the arguments and two calls can stand
// in one expectation in either order.
std::vector<float> Draws(uint32_t seed, int count) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::value());
    return values;
}

}  // namespace

TEST(Random, ASeedRepeatsItsSequence) {
    EXPECT_EQ(Draws(42, 20), Draws(42, 20));
    EXPECT_NE(Draws(42, 20), Draws(43, 20));

    Random::InitState(7);
    // Held by value, so the draw that follows moves the generator on but leaves this snapshot
    // alone.
    const Random::State saved = Random::GetState();
    const int32_t first = Random::Range(0, 1'000'000);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1'000'000), first);
    // Pinned so that a change to the generator, which would change every seeded
    // replay and test, is a deliberate one.
    Random::InitState(1);
    EXPECT_EQ(Random::Range(0, 1'000'000), 859'374);
}

TEST(Random, IntegerRangeExcludesItsUpperBound) {
    Random::InitState(123);
    struct Case { int32_t min, max; };
    constexpr Case kCases[] = {{0, 2}, {-3, 3}, {5, 6}, {INT32_MIN, INT32_MAX}, {0, 36}};
    for (const auto& c : kCases) {
        bool sawMin = false;
        bool sawTop = false;
        for (int i = 0; i < 2000; ++i) {
            const int32_t v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            sawMin |= v == c.min;
            sawTop |= v == c.max - 1;
        }
        // Only narrow ranges must show both ends; 2000 draws over at most 36 values make a miss
        // very unlikely. The subtraction is done in 64 bits because the full int32 span would
        // overflow.
        if (int64_t(c.max) - c.min <= 36) {
            EXPECT_TRUE(sawMin && sawTop) << c.min << ".." << c.max;
        }
    }
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(Random, FloatRangeStaysInsideAndReachesBothEnds) {
    Random::InitState(99);
    float low = 100.0f;
    float high = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Range(8.0f, 20.0f);
        ASSERT_GE(v, 8.0f);
        ASSERT_LE(v, 20.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // A window of 0.01 in a span of 12 gets about 17 of the 20000 draws.
    EXPECT_LT(low, 8.01f);
    EXPECT_GT(high, 19.99f);
    // The widest range of finite floats must not overflow into infinity.
    const float wide = Random::Range(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
    // The span is about 6.8e38, twice the largest float, so computing max - min directly would
    // overflow.
    EXPECT_TRUE(std::isfinite(wide));
}

TEST(Random, GeometricDrawsHaveTheirShapes) {
    Random::InitState(5);
    for (int i = 0; i < 200; ++i) {
        EXPECT_LE(engine::Magnitude(Random::insideUnitCircle()), 1.0f);
        EXPECT_LE(engine::Magnitude(Random::insideUnitSphere()), 1.0f);
        EXPECT_NEAR(engine::Magnitude(Random::onUnitSphere()), 1.0f, 1e-5f);
        const engine::Quaternion q = Random::rotation();
        // The dot product with itself is the squared length, which must be 1 for a rotation.
        EXPECT_NEAR(engine::Dot(q, q), 1.0f, 1e-5f);
    }
}
