#include "engine/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Until the app or a test seeds it, the generator starts from a fixed seed,
// so even an unseeded run repeats itself.
constexpr uint32_t kDefaultSeed = 0x5EED;

Random::State StateOf(uint32_t seed) {
    // The classic linear-congruential spread of a 32-bit seed over the four
    // words; it never gives all zeros, because s1 is odd when s0 is even.
    Random::State state;
    state.s0 = seed;
    state.s1 = state.s0 * 1812433253u + 1u;
    state.s2 = state.s1 * 1812433253u + 1u;
    state.s3 = state.s2 * 1812433253u + 1u;
    return state;
}

Random::State& Current() {
    static Random::State state = StateOf(kDefaultSeed);
    return state;
}

// 23 random bits over 2^23 - 1 so that both 0 and 1 are reachable.
constexpr uint32_t kFloatMask = 0x7FFFFF;

}  // namespace

void Random::InitState(uint32_t seed) { Current() = StateOf(seed); }

Random::State Random::GetState() { return Current(); }

void Random::SetState(const State& state) { Current() = state == State{} ? StateOf(0) : state; }

uint32_t Random::Next() {
    State& s = Current();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Multiply-shift maps 32 random bits onto the span without a modulo.
    const uint64_t offset = (uint64_t(Next()) * span) >> 32;
    return static_cast<int32_t>(int64_t(minInclusive) + int64_t(offset));
}

float Random::value() { return float(Next() & kFloatMask) / float(kFloatMask); }

float Random::Range(float min, float max) {
    const float t = value();
    // Weighted sum rather than min + (max - min) * t: the difference of the
    // extreme finite floats overflows to infinity.
    const float result = min * (1.0f - t) + max * t;
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
        if (Dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
        if (Dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        // Too short a vector has no reliable direction.
        if (Dot(p, p) > 1e-4f) return p / std::sqrt(Dot(p, p));
    }
}

Quaternion Random::rotation() {
    // Three uniform numbers to a uniform unit quaternion.
    const float u1 = value();
    const float u2 = value() * 2.0f * kPi;
    const float u3 = value() * 2.0f * kPi;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Normalize(Quaternion(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}

}  // namespace engine
