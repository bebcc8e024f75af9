#pragma once
// The one global random generator. Every draw of the game (palettes, names,
// idle waits, ad lotteries) advances this shared state, so the order of the
// calls decides the results; the app seeds it from the clock, tests seed it
// themselves. A small xorshift128 of our own gives the same sequence for a
// seed on every machine and standard library. Main thread only.

#include "engine/math.h"

#include <cstdint>

namespace engine {

class Random {
public:
    struct State {
        uint32_t s0 = 0;
        uint32_t s1 = 0;
        uint32_t s2 = 0;
        uint32_t s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(uint32_t seed);
    static State GetState();
    // A state of all zeros would stick at zero; it is replaced by the state of seed 0.
    static void SetState(const State& state);

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A float in [min, max], both ends included (also with min > max).
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    // A uniformly distributed orientation.
    static Quaternion rotation();

private:
    static uint32_t Next();
};

}  // namespace engine
