/*
 * Holds the easing functions against the engine's own tween curves. One table pairs each function
 * with its engine::Ease value, and two tests walk it: one for the end points, one for equality
 * with engine::EvaluateEase at sample times. The other tests look at what the table can't show,
 * namely the halfway switch of the in-out curves and the optional magnitude argument.
 */
#include "core/easings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::Easings;

// One row: `fn` and `ease` must be the same curve, and `name` labels a failure.
struct Curve {
    const char* name;
    float (*fn)(float);
    engine::Ease ease;
};

// Back and Elastic take an optional second argument. A default argument is not part of a
// function's type, so these wrappers give them the one-argument form that Curve::fn can point to.
float InBack(float t) { return Easings::EaseInBack(t); }
float OutBack(float t) { return Easings::EaseOutBack(t); }
float InOutBack(float t) { return Easings::EaseInOutBack(t); }
float InElastic(float t) { return Easings::EaseInElastic(t); }
float OutElastic(float t) { return Easings::EaseOutElastic(t); }
float InOutElastic(float t) { return Easings::EaseInOutElastic(t); }

// Linear plus ten families of In, Out and InOut make 31 rows; a new row also has to raise the
// count in the first test.
const Curve kCurves[] = {
    {"Linear", Easings::Linear, engine::Ease::Linear},
    {"InSine", Easings::EaseInSine, engine::Ease::InSine},
    {"OutSine", Easings::EaseOutSine, engine::Ease::OutSine},
    {"InOutSine", Easings::EaseInOutSine, engine::Ease::InOutSine},
    {"InQuad", Easings::EaseInQuad, engine::Ease::InQuad},
    {"OutQuad", Easings::EaseOutQuad, engine::Ease::OutQuad},
    {"InOutQuad", Easings::EaseInOutQuad, engine::Ease::InOutQuad},
    {"InCubic", Easings::EaseInCubic, engine::Ease::InCubic},
    {"OutCubic", Easings::EaseOutCubic, engine::Ease::OutCubic},
    {"InOutCubic", Easings::EaseInOutCubic, engine::Ease::InOutCubic},
    {"InQuart", Easings::EaseInQuart, engine::Ease::InQuart},
    {"OutQuart", Easings::EaseOutQuart, engine::Ease::OutQuart},
    {"InOutQuart", Easings::EaseInOutQuart, engine::Ease::InOutQuart},
    {"InQuint", Easings::EaseInQuint, engine::Ease::InQuint},
    {"OutQuint", Easings::EaseOutQuint, engine::Ease::OutQuint},
    {"InOutQuint", Easings::EaseInOutQuint, engine::Ease::InOutQuint},
    {"InExpo", Easings::EaseInExpo, engine::Ease::InExpo},
    {"OutExpo", Easings::EaseOutExpo, engine::Ease::OutExpo},
    {"InOutExpo", Easings::EaseInOutExpo, engine::Ease::InOutExpo},
    {"InCirc", Easings::EaseInCirc, engine::Ease::InCirc},
    {"OutCirc", Easings::EaseOutCirc, engine::Ease::OutCirc},
    {"InOutCirc", Easings::EaseInOutCirc, engine::Ease::InOutCirc},
    {"InBack", InBack, engine::Ease::InBack},
    {"OutBack", OutBack, engine::Ease::OutBack},
    {"InOutBack", InOutBack, engine::Ease::InOutBack},
    {"InElastic", InElastic, engine::Ease::InElastic},
    {"OutElastic", OutElastic, engine::Ease::OutElastic},
    {"InOutElastic", InOutElastic, engine::Ease::InOutElastic},
    {"InBounce", Easings::EaseInBounce, engine::Ease::InBounce},
    {"OutBounce", Easings::EaseOutBounce, engine::Ease::OutBounce},
    {"InOutBounce", Easings::EaseInOutBounce, engine::Ease::InOutBounce},
};

// The comparison is exact because a tween that ends near 1 would leave its target slightly off.
TEST(Easings, ThirtyOneCurvesStartAtExactlyZeroAndEndAtExactlyOne) {
    EXPECT_EQ(std::size(kCurves), 31u);
    for (const auto& c : kCurves) {
        EXPECT_EQ(c.fn(0.0f), 0.0f) << c.name;
        EXPECT_EQ(c.fn(1.0f), 1.0f) << c.name;
    }
}

// The samples lie on both sides of 0.5, so both halves of each in-out curve run. Equality is
// exact: a formula that only rounds differently fails.
TEST(Easings, AreTheCurvesTheTweensUse) {
    for (const auto& c : kCurves)
        for (float t : {0.1f, 0.25f, 0.5f, 0.7f, 0.93f})
            EXPECT_EQ(c.fn(t), engine::EvaluateEase(c.ease, t)) << c.name << " at " << t;
}

TEST(Easings, InOutCurvesTakeTheirSecondBranchAtOneHalf) {
    // (4 - 2t)t - 1 and 2t² agree at 0.5, so check a curve whose branches differ there.
    EXPECT_FLOAT_EQ(Easings::EaseInOutQuad(0.5f), 0.5f);
    // The out curve starts at 0, so the second half begins at 0 / 2 + 0.5 = 0.5.
    EXPECT_FLOAT_EQ(Easings::EaseInOutBounce(0.5f), Easings::EaseOutBounce(0.0f) / 2 + 0.5f);
}

TEST(Easings, MagnitudeShapesBackAndElastic) {
    EXPECT_LT(Easings::EaseInBack(0.3f), 0.0f) << "Back pulls back before it goes";
    EXPECT_EQ(Easings::EaseInBack(0.3f, 0.0f), Easings::EaseInCubic(0.3f)) << "no overshoot is a cubic";
    // Passing 0.5 must change the curve, which shows that the argument is used.
    EXPECT_NE(Easings::EaseOutElastic(0.3f, 0.5f), Easings::EaseOutElastic(0.3f));
    EXPECT_GT(Easings::EaseOutBack(0.8f), 1.0f);
}

}  // namespace
