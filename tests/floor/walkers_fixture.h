#pragma once
// The shipped floor for the figures that walk it by themselves: steps of
// game time and steps until something holds.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/math.h"
#include "support/shipped_scene_fixture.h"

namespace walkers_testing {

// The distance between two points seen from above.
inline float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class WalkersTest : public testing_support::ShippedSceneTest {
protected:
    void Run(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }
    // Steps until `done` holds, for at most `limit` seconds; the seconds taken.
    float Until(const std::function<bool()>& done, float limit) {
        float spent = 0.0f;
        while (!done() && spent < limit) {
            Steps(1);
            spent += kStep;
        }
        EXPECT_TRUE(done()) << "not done within " << limit << " s";
        return spent;
    }
};

}  // namespace walkers_testing
