/*
 * Pins down the easing curves: exact results at the ends and the middle, sampled values in
 * between, and the effect of the optional magnitude. The tests go through EvaluateEase, which
 * picks a curve by its enum value, and some compare it with the direct functions in the ease
 * namespace.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

using namespace engine;

namespace {

// This list is kept by hand, so a curve added to the enum is checked at its ends only once it is
// listed here. Unset is left out and has its own test.
constexpr Ease kAllCurves[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

}  // namespace

TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (Ease curve : kAllCurves) {
        // Compared without tolerance, which a bare formula may not meet: 2^(10(t-1)) for InExpo
        // gives 1/1024 at zero, not 0.
        EXPECT_EQ(EvaluateEase(curve, 0.0f), 0.0f) << EaseName(curve);
        EXPECT_EQ(EvaluateEase(curve, 1.0f), 1.0f) << EaseName(curve);
    }
}

struct MidCase {
    Ease curve;
    float t;
    float value;
};
// The in-out rows mirror each other: InOutCubic gives 4 * 0.25^3 = 0.0625 at 0.25 and 1 - 0.0625 =
// 0.9375 at 0.75. InBounce at 0.2 is 1 - OutBounce(0.8) = 0.06. Back and elastic curves leave the
// 0 to 1 range, hence the negative values and those above 1.
constexpr MidCase kMidCases[] = {
    {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InCirc, 0.5f, 0.13397460f},   {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::InOutBack, 0.25f, -0.09968184f},
    // Default elastic magnitude 0.7 (period 0.3), in-out 0.65 (period 0.35).
    {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutElastic, 0.75f, 1.01407764f},
    {Ease::InOutElastic, 0.25f, -0.01407764f},
    {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutBounce, 0.8f, 0.94f},
    {Ease::InBounce, 0.2f, 0.06f},       {Ease::InOutBounce, 0.9f, 0.97f},
};

// Neighbouring floats just above 1 lie about 1.2e-7 apart, so the tolerance of 2e-6 forgives a few
// rounding steps and no more.
TEST(Ease, MidValuesFollowTheFormulas) {
    for (const auto& c : kMidCases)
        EXPECT_NEAR(EvaluateEase(c.curve, c.t), c.value, 2e-6f) << EaseName(c.curve) << " at " << c.t;
}

// The in-out curves switch formula at one half, where both halves meet:
// at exactly 0.5 (where the second half takes over) each gives exactly 0.5.
TEST(Ease, InOutCurvesGiveExactlyOneHalfWhereTheirHalvesMeet) {
    constexpr Ease kInOut[] = {Ease::InOutSine,  Ease::InOutQuad,    Ease::InOutCubic, Ease::InOutQuart,
                               Ease::InOutQuint, Ease::InOutExpo,    Ease::InOutCirc,  Ease::InOutElastic,
                               Ease::InOutBack,  Ease::InOutBounce};
    for (Ease curve : kInOut) {
        EXPECT_EQ(EvaluateEase(curve, 0.5f), 0.5f) << EaseName(curve);
        // Just past the middle the curve is already in its second half.
        EXPECT_GT(EvaluateEase(curve, 0.5001f), 0.5f) << EaseName(curve);
    }
}

TEST(Ease, MagnitudeShapesBackAndElasticOnly) {
    // Back without overshoot is the cubic.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InBack, 0.4f, 0.0f), ease::InCubic(0.4f));
    EXPECT_EQ(EvaluateEase(Ease::OutBack, 0.3f), ease::OutBack(0.3f, 1.70158f));
    // Leaving the magnitude out must give the very same result as passing the curve's default, so
    // these compare exactly.
    EXPECT_EQ(EvaluateEase(Ease::OutElastic, 0.3f), EvaluateEase(Ease::OutElastic, 0.3f, 0.7f));
    EXPECT_EQ(EvaluateEase(Ease::InOutElastic, 0.3f), EvaluateEase(Ease::InOutElastic, 0.3f, 0.65f));
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f, 0.5f), EvaluateEase(Ease::OutElastic, 0.3f));
    // A curve without a magnitude ignores the one it is given.
    EXPECT_EQ(EvaluateEase(Ease::OutQuad, 0.3f, 5.0f), ease::OutQuad(0.3f));
}

TEST(Ease, UnsetIsTheDefaultOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    // For 0.3 both sides give 1 - 0.7^2, about 0.51.
    EXPECT_EQ(EvaluateEase(Ease::Unset, 0.3f), ease::OutQuad(0.3f));
}

// Results outside 0 to 1 are passed on as they come, so a caller that needs that range must limit
// t itself.
TEST(Ease, NothingClampsTheInput) {
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Linear, -0.5f), -0.5f);
}
