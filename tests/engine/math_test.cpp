/*
 * Fixes the conventions that callers of the math and colour code rely on: angles in degrees, a
 * left-handed set of axes, Euler turns applied z, x, y, and defined results for degenerate input.
 * Most tests walk a table of inputs and expected values. Vectors are compared through Near and
 * rotations through SameRotation, since float results and equivalent quaternions rarely match
 * exactly.
 */
#include "engine/color.h"
#include "engine/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
    // A NaN distance fails this comparison, so a NaN in the result is reported as a failure.
    if (Distance(actual, expected) <= kTolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Two quaternions are one orientation when they turn the axes the same way.
::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected) {
    // This limit is in degrees, unlike kTolerance, which is a distance.
    if (Angle(actual, expected) <= 0.05f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << Angle(actual, expected) << " degrees";
}

}  // namespace

struct EulerCase {
    Vector3 degrees;
    Vector3 axis;
    Vector3 expected;
};
// The last row also depends on the order. Pitching first turns forward to down, which the yaw
// about up leaves alone; yawing first would give right, which the pitch leaves alone.
const EulerCase kEulerCases[] = {
    {{0, 90, 0}, Vector3Forward(), Vector3Right()},   // a positive turn about up takes +z to +x
    {{0, 90, 0}, Vector3Right(), Vector3Back()},
    {{0, -90, 0}, Vector3Forward(), Vector3Left()},
    {{90, 0, 0}, Vector3Forward(), Vector3Down()},    // pitching positive looks down
    {{90, 0, 0}, Vector3Up(), Vector3Forward()},
    {{0, 0, 90}, Vector3Right(), Vector3Up()},        // rolling positive lifts +x
    {{0, 0, 90}, Vector3Up(), Vector3Left()},
    // z first, then x, then y: the roll turns +x to +y, the pitch +y to +z, the yaw +z to +x.
    {{90, 90, 90}, Vector3Right(), Vector3Right()},
    {{90, 90, 0}, Vector3Forward(), Vector3Down()},
};

TEST(MathConventions, EulerTurnsTheAxesLeftHanded) {
    for (const auto& c : kEulerCases)
        EXPECT_TRUE(Near(Euler(c.degrees) * c.axis, c.expected))
            << c.degrees.x << "," << c.degrees.y << "," << c.degrees.z;
}

TEST(MathConventions, EulerAnglesInvertsEulerIntoZeroTo360) {
    // The pitches stay within 90 degrees of level (350 is -10) and clear of the poles. A steeper
    // pitch can be written as another triple with the same rotation, and the comparison by
    // component would then fail.
    const Vector3 kAngles[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 270}, {80, 200, 5}, {0, 359, 0}};
    for (const auto& angles : kAngles) {
        EXPECT_TRUE(Near(EulerAngles(Euler(angles)), angles)) << angles.x << "," << angles.y << "," << angles.z;
    }
    // Negative angles come back wrapped: -10 as 350 and -90 as 270.
    EXPECT_TRUE(Near(EulerAngles(Euler(-10, -90, 0)), {350, 270, 0}));
    // Straight down leaves z and y on one axis: the turn is reported as y.
    const Vector3 down = EulerAngles(Euler(90, 30, 0));
    // Compared as a rotation because many pairs of y and z describe the same turn when looking
    // straight down.
    EXPECT_TRUE(SameRotation(Euler(down), Euler(90, 30, 0)));
    EXPECT_NEAR(down.z, 0.0f, kTolerance);
}

struct LookCase {
    Vector3 forward;
    Vector3 up;
    Quaternion expected;
};

TEST(MathConventions, LookRotationFacesForwardKeepingUp) {
    // The direction need not have unit length, as {1, 0, 1} shows, and a zero direction gives the
    // identity instead of NaN.
    const LookCase kCases[] = {
        {Vector3Forward(), Vector3Up(), QuaternionIdentity()},
        {Vector3Right(), Vector3Up(), Euler(0, 90, 0)},
        {Vector3Back(), Vector3Up(), Euler(0, 180, 0)},
        {{1, 0, 1}, Vector3Up(), Euler(0, 45, 0)},
        {Vector3Down(), Vector3Forward(), Euler(90, 0, 0)},
        {Vector3Forward(), Vector3Right(), Euler(0, 0, -90)},
        {Vector3Zero(), Vector3Up(), QuaternionIdentity()},
    };
    for (const auto& c : kCases) EXPECT_TRUE(SameRotation(LookRotation(c.forward, c.up), c.expected));
    // An up along the view still faces the view.
    EXPECT_TRUE(Near(LookRotation(Vector3Up(), Vector3Up()) * Vector3Forward(), Vector3Up()));
}

TEST(MathConventions, SignedAngleTakesItsSignFromTheAxis) {
    struct Case { Vector3 from, to, axis; float expected; };
    // The sign is positive when the cross product of from and to points along the axis: forward
    // cross right is up, hence 90 about up and -90 about down. For opposite vectors that product
    // is zero and gives no sign; the expected answer is then +180.
    const Case kCases[] = {
        {Vector3Forward(), Vector3Right(), Vector3Up(), 90},
        {Vector3Forward(), Vector3Left(), Vector3Up(), -90},
        {Vector3Forward(), Vector3Right(), Vector3Down(), -90},
        {Vector3Forward(), {1, 1, 0}, Vector3Up(), 90},  // the full 3-D angle, not its projection
        {Vector3Forward(), Vector3Back(), Vector3Up(), 180},
        {Vector3Forward(), Vector3Zero(), Vector3Up(), 0},
    };
    for (const auto& c : kCases) EXPECT_NEAR(SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
}

TEST(MathInterpolation, SlerpAndLerpHitTheirEndpointsAndClamp) {
    const Quaternion a = Euler(0, 10, 0);
    const Quaternion b = Euler(0, 100, 0);
    EXPECT_TRUE(SameRotation(Slerp(a, b, 0), a));
    EXPECT_TRUE(SameRotation(Slerp(a, b, 1), b));
    // The two yaws are 90 degrees apart, so halfway is 10 + 45 = 55, and the unclamped factor 2
    // below reaches 10 + 180 = 190.
    EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), Euler(0, 55, 0)));
    EXPECT_TRUE(SameRotation(Slerp(a, b, 2), b));
    EXPECT_TRUE(SameRotation(SlerpUnclamped(a, b, 2), Euler(0, 190, 0)));
    EXPECT_TRUE(SameRotation(Slerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), QuaternionIdentity()));  // short way
    EXPECT_TRUE(SameRotation(Nlerp(a, b, 1), b));
    // The third argument is a step in degrees, not a fraction: 10 + 30 = 40. A step larger than
    // the gap stops at the target.
    EXPECT_TRUE(SameRotation(RotateTowards(a, b, 30), Euler(0, 40, 0)));
    EXPECT_TRUE(SameRotation(RotateTowards(a, b, 500), b));

    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_TRUE(Near(Lerp(Vector3Zero(), Vector3One(), 0.25f), Vector3(0.25f)));
    // Vector slerp interpolates the direction on the sphere and the length on a line.
    EXPECT_TRUE(Near(Slerp(Vector3Forward(), Vector3Right() * 3.0f, 0.5f), Normalize({1, 0, 1}) * 2.0f));
    // Opposite directions have no single shortest path between them, so only the endpoint is
    // checked.
    EXPECT_TRUE(Near(Slerp(Vector3Forward(), Vector3Back(), 1), Vector3Back()));
}

TEST(MathVectors, StepsProjectionsAndDegenerateInputs) {
    EXPECT_TRUE(Near(Normalize(Vector3Zero()), Vector3Zero()));
    EXPECT_TRUE(Near(Normalize(Vector3(0, 3, 4)), {0, 0.6f, 0.8f}));
    EXPECT_TRUE(Near(MoveTowards(Vector3Zero(), {10, 0, 0}, 3), {3, 0, 0}));
    // The remaining distance is shorter than the step, so the result lands on the target and does
    // not pass it.
    EXPECT_TRUE(Near(MoveTowards(Vector3Zero(), {1, 0, 0}, 3), {1, 0, 0}));
    EXPECT_TRUE(Near(ProjectOnPlane({1, 2, 3}, Vector3Up()), {1, 0, 3}));
    // The vector projected onto need not have unit length: 2 * 5 / 25 * 5 gives 2.
    EXPECT_TRUE(Near(Project({1, 2, 3}, {0, 5, 0}), {0, 2, 0}));
    EXPECT_TRUE(Near(ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
    EXPECT_FLOAT_EQ(Angle(Vector3Forward(), Vector3Zero()), 0.0f);
    // A zero axis names no direction to turn about, so the result is no rotation at all.
    EXPECT_TRUE(SameRotation(AngleAxis(45, Vector3Zero()), QuaternionIdentity()));

    // Scale comes first, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), turns to
    // (2, 0, 0) and moves to (3, 2, 3). The fourth component of 1 in the point is what lets the
    // translation take effect.
    const Matrix4x4 m = Mat4TRS({1, 2, 3}, Euler(0, 90, 0), {2, 2, 2});
    EXPECT_TRUE(Near(Vector3(m * Vector4(0, 0, 1, 1)), {3, 2, 3}));
}

TEST(MathScalars, WrapsStepsAndSmooths) {
    struct Case { float actual, expected; };
    // PingPong runs up and back, so 3 over a length of 2 reads 1, and 5 is one past a full cycle
    // of 4. DeltaAngle takes the short way and gives +180 for a half turn. An InverseLerp over an
    // empty range gives 0 instead of dividing by zero.
    const Case kCases[] = {
        {Repeat(370, 360), 10},       {Repeat(-10, 360), 350},      {PingPong(3, 2), 1},
        {PingPong(5, 2), 1},          {DeltaAngle(350, 10), 20},    {DeltaAngle(10, 350), -20},
        {DeltaAngle(0, 180), 180},    {MoveTowards(0.0f, 10.0f, 4.0f), 4},
        {MoveTowardsAngle(350, 10, 5), 355}, {InverseLerp(10, 20, 15), 0.5f},
        {InverseLerp(5, 5, 7), 0},    {Clamp01(-2), 0},             {Clamp(7.0f, 0.0f, 5.0f), 5},
    };
    for (size_t i = 0; i < std::size(kCases); ++i) EXPECT_NEAR(kCases[i].actual, kCases[i].expected, kTolerance) << i;
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));

    float position = 0.0f;
    // SmoothDamp updates the velocity in place, so the same variable must be passed on every
    // frame; resetting it would restart the motion.
    float velocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        position = SmoothDamp(position, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(position, 10.0f);  // never overshoots
    }
    // 600 frames of a sixtieth of a second make ten seconds, many times the smoothing time of 0.3.
    EXPECT_NEAR(position, 10.0f, 1e-3f);
}

TEST(MathRounding, RoundToEvenSendsHalvesToTheEvenNeighbour) {
    struct Case { double value; int64_t expected; };
    // 0.49999999999999994 is the largest double below one half; adding 0.5 and taking the floor
    // would wrongly give 1. The value 1e15 + 0.5 is still an exact half in a double and goes to
    // the even 1e15.
    constexpr Case kCases[] = {
        {0.5, 0},  {1.5, 2},   {2.5, 2},  {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {0.49999999999999994, 0},
        {2.51, 3}, {-2.51, -3}, {7.0, 7}, {1e15 + 0.5, 1000000000000000}, {4611686018427387904.0, 4611686018427387904},
    };
    for (const auto& c : kCases) EXPECT_EQ(RoundToEven(c.value), c.expected) << c.value;
    EXPECT_THROW(RoundToEven(std::nan("")), std::out_of_range);
    // 1e19 lies above the int64_t maximum of about 9.22e18, so it has no valid result.
    EXPECT_THROW(RoundToEven(1e19), std::out_of_range);
}

TEST(ColorText, ParsesHtmlColours) {
    struct Case { const char* text; Color32 expected; };
    // Short forms double each digit: #F80 reads as FF 88 00, that is 255, 136, 0, and the fourth
    // digit of #F808 gives an alpha of 136. Without alpha digits the colour is opaque. Names
    // ignore case.
    const Case kCases[] = {
        {"#FF0000", {255, 0, 0, 255}},  {"#ff8000", {255, 128, 0, 255}}, {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},  {"#11223344", {17, 34, 51, 68}}, {"red", {255, 0, 0, 255}},
        {"White", {255, 255, 255, 255}}, {"orange", {255, 165, 0, 255}},
    };
    for (const auto& c : kCases) {
        Color color;
        ASSERT_TRUE(ParseHtmlString(c.text, color)) << c.text;
        EXPECT_EQ(Color32(color), c.expected) << c.text;
    }
    for (const char* bad : {"", "#", "FF0000", "#FF000", "#GG0000", "#FF0000FF00", "reddish"}) {
        // Blue is a marker, used to show that a refused text leaves the output colour untouched.
        Color color = Color::Blue();
        EXPECT_FALSE(ParseHtmlString(bad, color)) << bad;
        EXPECT_EQ(color, Color::Blue()) << bad;
    }
}

TEST(ColorText, WritesUpperCaseHexAndRoundsChannels) {
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(ToHtmlStringRGBA(Color(0.0f, 1.0f, 2.0f, -1.0f)), "00FFFF00");  // channels clamped first
    Color parsed;
    ASSERT_TRUE(ParseHtmlString("#" + ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), parsed));
    // Each channel passes through eight bits, so the result may be off by as much as one step of
    // 1/255.
    EXPECT_TRUE(Approximately(parsed, Color(0.2f, 0.4f, 0.6f, 0.8f), 1.0f / 255));
    EXPECT_EQ(Color32(Color(Color32(12, 34, 56, 78))), Color32(12, 34, 56, 78));
}

TEST(ColorArithmetic, BlendsPerChannel) {
    EXPECT_TRUE(Approximately(Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f)));
    EXPECT_TRUE(Approximately(Lerp(Color::Black(), Color::White(), 3.0f), Color::White()));
    EXPECT_TRUE(Approximately(Color::Red() * Color(0.5f, 1, 1, 0.5f), Color(0.5f, 0, 0, 0.5f)));
    // Adding two opaque colours gives an alpha of 2; subtracting a pure alpha of 1 brings it back
    // to that of magenta.
    EXPECT_TRUE(Approximately(Color::Red() + Color::Blue() - Color(0, 0, 0, 1), Color::Magenta()));
    EXPECT_TRUE(Approximately(2.0f * Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.2f, 0.4f, 0.6f, 0.8f)));
}
