/*
 * Scalar, vector and rotation arithmetic on top of glm, taking and returning angles in degrees and
 * turning them into radians only inside. The clamped interpolations limit t and hand over to their
 * unclamped twins, and the angle helpers rest on Repeat to bring a turn into one circle. Rotations
 * are mostly built through AngleAxis, while the Normalize overloads supply the fallback for input
 * without a direction: zero for a vector, the identity for a quaternion. No state is kept here, so
 * a SmoothDamp caller must hand the same velocity back on the next call.
 */
#include "engine/math.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

// --- Scalars --------------------------------------------------------------

float Clamp(float value, float min, float max) {
    // A NaN value fails both comparisons and comes back unchanged.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// At t = 1 the result can miss b by rounding when a and b differ greatly in size, so don't test it
// for exact arrival.
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. A reversed range works: a = 10, b = 0, value = 7 gives -3 /
    // -10 = 0.3.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// The step is taken toward current + delta, not toward target, so the walk crosses the 0/360 seam:
// from 350 to 10 with maxDelta 15, delta is 20 and the result is 365. That result is not wrapped;
// once delta is inside maxDelta, target is returned exactly as given.
float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float DeltaAngle(float current, float target) {
    // Repeat gives the forward turn in [0, 360), and more than half a circle is shorter backward:
    // 10 to 350 gives 340, then -20. Exactly 180 stays positive.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Repeat(float t, float length) {
    // Floor rounds down for negative t as well, which keeps the result non-negative: t = -30 with
    // length 360 gives -30 + 360 = 330. Length must not be zero.
    const float r = t - std::floor(t / length) * length;
    // Float rounding can land a tiny negative t exactly on `length`.
    return Clamp(r >= length ? 0.0f : r, 0.0f, length);
}

float PingPong(float t, float length) {
    // One bounce is a period of twice the length, folded at its middle: t = 5 with length 3 gives
    // r = 5 and 3 - 2 = 1.
    const float r = Repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand. Near zero it would shrink to nothing, so a
    // fixed floor of eight epsilons takes over.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // The usual closed-form approximation of a critically damped spring.
    smoothTime = std::max(0.0001f, smoothTime);
    // The floor on smoothTime above keeps this division finite.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    // Limiting the distance the spring sees is what limits its speed. The target is then moved to
    // match the limited distance, so the real one is kept aside for the overshoot test. An
    // infinite maxSpeed leaves the distance as it is.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

int64_t RoundToEven(double value) {
    // 2^63 is exactly representable; anything at or past it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    // Casting such a value to int64_t would be undefined.
    if (!(value >= -kLimit && value < kLimit))
        throw std::out_of_range("RoundToEven: " + std::to_string(value) + " does not fit a 64-bit integer");
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    // A tie moves up only from an odd floor: 2.5 has floor 2 and stays 2, 3.5 has floor 3 and
    // becomes 4, and -2.5 has floor -3 and becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    if (rounded >= kLimit) throw std::out_of_range("RoundToEven: value does not fit a 64-bit integer");
    return static_cast<int64_t>(rounded);
}

// --- Vectors --------------------------------------------------------------

float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
float Magnitude(const Vector2& v) { return std::sqrt(glm::dot(v, v)); }
float Magnitude(const Vector3& v) { return std::sqrt(glm::dot(v, v)); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
float Distance(const Vector2& a, const Vector2& b) { return Magnitude(b - a); }
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(b - a); }

Vector2 Normalize(const Vector2& v) {
    const float length = Magnitude(v);
    // A NaN length fails this test as well and gives zero.
    return length > kNormalizeEpsilon ? v / length : Vector2(0.0f);
}

Vector3 Normalize(const Vector3& v) {
    const float length = Magnitude(v);
    return length > kNormalizeEpsilon ? v / length : Vector3(0.0f);
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Clamp01(t);
    const float lengthA = Magnitude(a);
    const float lengthB = Magnitude(b);
    // A vector without a direction has no arc to follow, so the blend is a straight line.
    if (lengthA <= kNormalizeEpsilon || lengthB <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float length = LerpUnclamped(lengthA, lengthB, t);
    const float cosine = Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    // Nearly parallel directions give a cross product too short to be a reliable axis; a
    // normalised straight blend is practically the same arc here.
    if (cosine > 0.9999f) return Normalize(LerpUnclamped(dirA, dirB, t)) * length;
    Vector3 axis = Cross(dirA, dirB);
    if (Magnitude(axis) <= kNormalizeEpsilon) {
        // Opposite directions: any perpendicular axis is a shortest way round.
        axis = Cross(dirA, std::fabs(dirA.x) < 0.9f ? Vector3Right() : Vector3Up());
    }
    const float angle = std::acos(cosine) * kRad2Deg;
    return (AngleAxis(angle * t, axis) * dirA) * length;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = Magnitude(delta);
    // The zero test matters when maxDistanceDelta is negative: the first test then fails at
    // distance 0 and the division below would give NaN.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float length = Magnitude(v);
    if (length > maxLength && length > 0.0f) return v * (maxLength / length);
    return v;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = SqrMagnitude(onNormal);
    if (sqr < std::numeric_limits<float>::epsilon()) return Vector3(0.0f);
    // Dividing by the squared length lets onNormal have any length: v = (3, 4, 0) on (2, 0, 0)
    // gives 6 / 4 = 1.5 and so (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

float Angle(const Vector3& from, const Vector3& to) {
    // Doubles keep the product of two squared lengths from underflowing for short vectors, and one
    // root serves both lengths.
    const double denominator = std::sqrt(double(SqrMagnitude(from)) * double(SqrMagnitude(to)));
    if (denominator < 1e-15) return 0.0f;
    const double cosine = std::clamp(double(Dot(from, to)) / denominator, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * (180.0 / 3.14159265358979323846));
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // For opposite vectors the cross product vanishes and the angle stays positive.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = clampedTarget + (change + temp) * exp;
    // The output has passed the target when it lies beyond it along the direction of travel.
    // Snapping also clears the velocity, or the spring would swing out again on the next call.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Vector3(0.0f);
    }
    return output;
}

// --- Rotations ------------------------------------------------------------

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalize(axis);
    if (unit == Vector3(0.0f)) return QuaternionIdentity();
    return glm::angleAxis(degrees * kDeg2Rad, unit);
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3Up()) * AngleAxis(x, Vector3Right()) * AngleAxis(z, Vector3Forward());
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

namespace {

float WrapDegrees(float degrees) {
    float wrapped = Repeat(degrees, 360.0f);
    // An angle a hair below zero wraps to 359.99997, which is 0 for every caller.
    if (wrapped > 360.0f - 1e-4f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // R = Ry * Rx * Rz, so row 1 column 2 is -sin(x); glm indexes [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the element slightly past 1, where asin returns NaN.
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so z
        // is taken as zero and y carries the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * kRad2Deg), WrapDegrees(y * kRad2Deg), WrapDegrees(z * kRad2Deg)};
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalize(from);
    const Vector3 b = Normalize(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return QuaternionIdentity();
    const float cosine = Dot(a, b);
    // Opposite directions make both 1 + cosine and the cross product vanish, so the formula below
    // has nothing to normalise. A half turn about a perpendicular axis does it; the choice of
    // helper axis avoids one parallel to a.
    if (cosine < -0.99999f) {
        Vector3 axis = Cross(a, std::fabs(a.x) < 0.9f ? Vector3Right() : Vector3Up());
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Cross(a, b);
    // (1 + cos, sin * axis) points the same way as the half-angle quaternion, so normalising it
    // replaces any trigonometry. At 90 degrees it is (1, axis), which becomes (0.707, 0.707 *
    // axis), the cosine and sine of 45.
    return Normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalize(forward);
    if (z == Vector3(0.0f)) return QuaternionIdentity();
    const Vector3 x = Normalize(Cross(up, z));
    // An up along the view direction leaves the roll open: take the shortest turn.
    if (x == Vector3(0.0f)) return FromToRotation(Vector3Forward(), z);
    // z and x are already perpendicular unit vectors, so y is one too and the three columns form a
    // pure rotation.
    const Vector3 y = Cross(z, x);
    return Normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }

float Angle(const Quaternion& a, const Quaternion& b) {
    // The sign is dropped because q and -q are the same rotation.
    const float dot = std::min(std::fabs(Dot(Normalize(a), Normalize(b))), 1.0f);
    // Orientations less than about 0.16 degrees apart count as equal, which also makes
    // RotateTowards finish by returning its target.
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return std::acos(dot) * 2.0f * kRad2Deg;
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion to = b;
    float cosine = Dot(a, b);
    // Negating b keeps its rotation but picks the nearer of its two quaternions, so the blend
    // takes the short way.
    if (cosine < 0.0f) {
        to = -b;
        cosine = -cosine;
    }
    // For a tiny angle the sine below nears zero and the weights would lose their precision, so
    // the components are blended linearly.
    if (cosine > 0.9995f) return Normalize(Quaternion(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t,
                                                      a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t));
    const float angle = std::acos(std::min(cosine, 1.0f));
    const float sine = std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) / sine;
    const float wb = std::sin(t * angle) / sine;
    return Normalize(Quaternion(a.w * wa + to.w * wb, a.x * wa + to.x * wb, a.y * wa + to.y * wb,
                                a.z * wa + to.z * wb));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    const Quaternion to = Dot(a, b) < 0.0f ? -b : b;
    return Normalize(Quaternion(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t,
                                a.z + (to.z - a.z) * t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero. With 90 degrees to go and maxDegrees
    // 30, t is 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Normalize(const Quaternion& q) {
    const float length = std::sqrt(glm::dot(q, q));
    if (length < std::numeric_limits<float>::epsilon()) return QuaternionIdentity();
    return Quaternion(q.w / length, q.x / length, q.y / length, q.z / length);
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

Matrix4x4 Mat4TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Normalising first keeps a drifted rotation from adding a scale of its own. Scaling glm's
    // columns applies the scale before the rotation.
    Matrix4x4 m = glm::mat4_cast(Normalize(rotation));
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

}  // namespace engine
