/*
 * Maps progress t to an eased value with closed formulas that run from 0 at t = 0 to 1 at t = 1,
 * up to float rounding. Out curves are In curves turned about the centre, and InOut curves join an
 * In half and an Out half at t = 0.5. EvaluateEase picks the formula; its shorter overload first
 * chooses a magnitude, which only the Back and Elastic families read. The functions keep no state
 * and none of them clamps t.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {

namespace {
// Single-precision constants, so the curves give the same floats as the
// game's own helpers did.
constexpr float kPiF = 3.14159265358979323846f;
constexpr float kHalfPiF = kPiF / 2.0f;
constexpr float kTwoPiF = kPiF * 2.0f;

// Both arguments are float, so std::pow stays in single precision.
float Pow2(float exponent) { return std::pow(2.0f, exponent); }
}  // namespace

namespace ease {

float Linear(float t) { return t; }

float InSine(float t) { return 1.0f - std::cos(t * kHalfPiF); }
float OutSine(float t) { return std::sin(t * kHalfPiF); }
// The cosine falls from 1 to -1 as t goes from 0 to 1, so the result rises from 0 to 1.
float InOutSine(float t) { return -(std::cos(kPiF * t) - 1.0f) / 2.0f; }

float InQuad(float t) { return t * t; }
// Equal to 1 - (1 - t)^2: t = 0.5 gives 0.75.
float OutQuad(float t) { return t * (2.0f - t); }
// The halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f; }

float InCubic(float t) { return t * t * t; }
float OutCubic(float t) {
    float u = t - 1.0f;
    // u runs from -1 to 0 and an odd power keeps its sign, so the cube is added to 1: t = 0.5
    // gives 1 - 0.125 = 0.875.
    return u * u * u + 1.0f;
}
float InOutCubic(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    // v is 2(t - 1), which makes the product below 4(t - 1)^3. At t = 0.75 it is -0.25 * 0.25,
    // giving 0.9375.
    float v = 2.0f * t - 2.0f;
    return (t - 1.0f) * v * v + 1.0f;
}

float InQuart(float t) { return t * t * t * t; }
float OutQuart(float t) {
    float u = t - 1.0f;
    // An even power is positive, so it is subtracted here where the cubic and quintic curves add.
    return 1.0f - u * u * u * u;
}
float InOutQuart(float t) {
    if (t < 0.5f) return 8.0f * t * t * t * t;
    float u = t - 1.0f;
    return 1.0f - 8.0f * u * u * u * u;
}

float InQuint(float t) { return t * t * t * t * t; }
float OutQuint(float t) {
    float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}
float InOutQuint(float t) {
    // The factor 16 brings this half to 16 * 0.5^5 = 0.5, where the second half takes over.
    if (t < 0.5f) return 16.0f * t * t * t * t * t;
    float u = t - 1.0f;
    return 16.0f * u * u * u * u * u + 1.0f;
}

// The exponential curves never reach their far end by the formula alone;
// the end tests pin it.
float InExpo(float t) { return t == 0.0f ? 0.0f : Pow2(10.0f * (t - 1.0f)); }
// Without the test t = 1 would give 1 - 2^-10, about 0.999.
float OutExpo(float t) { return t == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * t); }
float InOutExpo(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    // u runs from -1 to 1 and is 0 at the join, where the last line gives (2 - 1) / 2 = 0.5.
    float u = 2.0f * t - 1.0f;
    if (2.0f * t < 1.0f) return Pow2(10.0f * u) / 2.0f;
    return (2.0f - Pow2(-10.0f * u)) / 2.0f;
}

// Needs t within -1 to 1; beyond that the root's argument is negative and the result is NaN.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float OutCirc(float t) {
    float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}
float InOutCirc(float t) {
    float u = 2.0f * t;
    if (u < 1.0f) return (1.0f - std::sqrt(1.0f - u * u)) / 2.0f;
    float v = u - 2.0f;
    return (std::sqrt(1.0f - v * v) + 1.0f) / 2.0f;
}

// The bracket is negative while t < m / (m + 1), so the curve first dips below 0: with m = 1, t =
// 0.25 gives -0.03125. Magnitude 0 leaves plain t^3.
float InBack(float t, float magnitude) {
    float m = magnitude;
    return t * t * ((m + 1.0f) * t - m);
}
// Equals 1 - InBack(1 - t), so the overshoot comes at the end: with magnitude 1, t = 0.75 gives
// 1.03125.
float OutBack(float t, float magnitude) {
    float m = magnitude;
    float u = t - 1.0f;
    return u * u * ((m + 1.0f) * u + m) + 1.0f;
}
float InOutBack(float t, float magnitude) {
    float s = 1.525f * magnitude;
    float u = 2.0f * t;
    if (u < 1.0f) return u * u * ((s + 1.0f) * u - s) / 2.0f;
    // At t = 0.5, v is -1 and s cancels out, so the halves join at 0.5 for any magnitude.
    float v = u - 2.0f;
    return (v * v * ((s + 1.0f) * v + s) + 2.0f) / 2.0f;
}

// The phase offset is p/(2π) · π/2, which is p/4.
float InElastic(float t, float magnitude) {
    if (t == 0.0f || t == 1.0f) return t;
    // p is the period of the swing, so magnitude must stay below 1: at 1 the division by p fails,
    // and nearer to 1 the swings get faster.
    float p = 1.0f - magnitude;
    float s = p / 4.0f;
    // The quarter-period shift s makes the sine -1 as t nears 1, so the curve arrives at 1 instead
    // of crossing it in mid-swing.
    return -Pow2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * kTwoPiF / p);
}
float OutElastic(float t, float magnitude) {
    if (t == 0.0f || t == 1.0f) return t;
    float p = 1.0f - magnitude;
    float s = p / 4.0f;
    // Here the shift puts the sine at -1 near t = 0, where the sum is -1 + 1 = 0.
    return Pow2(-10.0f * t) * std::sin((t - s) * kTwoPiF / p) + 1.0f;
}
float InOutElastic(float t, float magnitude) {
    if (t == 0.0f || t == 1.0f) return t;
    float p = 1.0f - magnitude;
    float s = p / 4.0f;
    // v is 0 at the middle, where the sine is -1 and both branches give 0.5.
    float v = 2.0f * t - 1.0f;
    if (2.0f * t < 1.0f) return -Pow2(10.0f * v) * std::sin((v - s) * kTwoPiF / p) / 2.0f;
    return Pow2(-10.0f * v) * std::sin((v - s) * kTwoPiF / p) / 2.0f + 1.0f;
}

float OutBounce(float t) {
    // k is 2.75 squared, so the first arc reaches 1 exactly at t = 1 / 2.75. Each later arc is the
    // same parabola centred in its interval and raised so that it touches 1 at the interval's
    // ends: the second is 0.5 / 2.75 wide on either side, which adds 0.25 to its low point of
    // 0.75.
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        float u = t - 1.5f / 2.75f;
        return k * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        float u = t - 2.25f / 2.75f;
        return k * u * u + 0.9375f;
    }
    float u = t - 2.625f / 2.75f;
    return k * u * u + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InOutBounce(float t) {
    // t = 0.25 takes OutBounce(0.5) = 0.765625 and gives (1 - 0.765625) / 2, about 0.117.
    if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f;
    return OutBounce(2.0f * t - 1.0f) / 2.0f + 0.5f;
}

}  // namespace ease

// Supplies the magnitude for callers that give none. Unset takes the default branch, so
// kDefaultEase is evaluated with kBackMagnitude; curves without a magnitude ignore it.
float EvaluateEase(Ease curve, float t) {
    switch (curve) {
        case Ease::InElastic:
        case Ease::OutElastic:
            return EvaluateEase(curve, t, kElasticMagnitude);
        case Ease::InOutElastic:
            return EvaluateEase(curve, t, kInOutElasticMagnitude);
        default:
            return EvaluateEase(curve, t, kBackMagnitude);
    }
}

float EvaluateEase(Ease curve, float t, float magnitude) {
    switch (curve) {
        // Resolved by calling this function again, so kDefaultEase must not itself be Unset or the
        // recursion would not end.
        case Ease::Unset: return EvaluateEase(kDefaultEase, t, magnitude);
        case Ease::Linear: return ease::Linear(t);
        case Ease::InSine: return ease::InSine(t);
        case Ease::OutSine: return ease::OutSine(t);
        case Ease::InOutSine: return ease::InOutSine(t);
        case Ease::InQuad: return ease::InQuad(t);
        case Ease::OutQuad: return ease::OutQuad(t);
        case Ease::InOutQuad: return ease::InOutQuad(t);
        case Ease::InCubic: return ease::InCubic(t);
        case Ease::OutCubic: return ease::OutCubic(t);
        case Ease::InOutCubic: return ease::InOutCubic(t);
        case Ease::InQuart: return ease::InQuart(t);
        case Ease::OutQuart: return ease::OutQuart(t);
        case Ease::InOutQuart: return ease::InOutQuart(t);
        case Ease::InQuint: return ease::InQuint(t);
        case Ease::OutQuint: return ease::OutQuint(t);
        case Ease::InOutQuint: return ease::InOutQuint(t);
        case Ease::InExpo: return ease::InExpo(t);
        case Ease::OutExpo: return ease::OutExpo(t);
        case Ease::InOutExpo: return ease::InOutExpo(t);
        case Ease::InCirc: return ease::InCirc(t);
        case Ease::OutCirc: return ease::OutCirc(t);
        case Ease::InOutCirc: return ease::InOutCirc(t);
        case Ease::InElastic: return ease::InElastic(t, magnitude);
        case Ease::OutElastic: return ease::OutElastic(t, magnitude);
        case Ease::InOutElastic: return ease::InOutElastic(t, magnitude);
        case Ease::InBack: return ease::InBack(t, magnitude);
        case Ease::OutBack: return ease::OutBack(t, magnitude);
        case Ease::InOutBack: return ease::InOutBack(t, magnitude);
        case Ease::InBounce: return ease::InBounce(t);
        case Ease::OutBounce: return ease::OutBounce(t);
        case Ease::InOutBounce: return ease::InOutBounce(t);
    }
    // Reached only by a value outside the listed enumerators, which then behaves as Linear.
    return t;
}

// Returns string literals, which live as long as the program and must not be freed. A new
// enumerator needs a case here and in EvaluateEase, or it falls through to "?" and to linear
// motion.
const char* EaseName(Ease curve) {
    switch (curve) {
        case Ease::Unset: return "Unset";
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InCirc: return "InCirc";
        case Ease::OutCirc: return "OutCirc";
        case Ease::InOutCirc: return "InOutCirc";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
    }
    return "?";
}

}  // namespace engine
