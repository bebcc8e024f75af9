#pragma once
// The engine's vector and rotation semantics on top of glm: left-handed, y up,
// +z forward, +x right, angles in degrees at the API. A positive angle about an
// axis turns the next axis toward the one after (about up, +z turns toward +x),
// which is what every placement, walk and camera in the game is written for.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <limits>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Below this length a vector has no direction: normalising it gives zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;

inline Vector3 Vector3Zero() { return {0.0f, 0.0f, 0.0f}; }
inline Vector3 Vector3One() { return {1.0f, 1.0f, 1.0f}; }
inline Vector3 Vector3Forward() { return {0.0f, 0.0f, 1.0f}; }
inline Vector3 Vector3Back() { return {0.0f, 0.0f, -1.0f}; }
inline Vector3 Vector3Up() { return {0.0f, 1.0f, 0.0f}; }
inline Vector3 Vector3Down() { return {0.0f, -1.0f, 0.0f}; }
inline Vector3 Vector3Right() { return {1.0f, 0.0f, 0.0f}; }
inline Vector3 Vector3Left() { return {-1.0f, 0.0f, 0.0f}; }
// glm's quaternion constructor takes w first.
inline Quaternion QuaternionIdentity() { return {1.0f, 0.0f, 0.0f, 0.0f}; }

// --- Scalars --------------------------------------------------------------

float Clamp(float value, float min, float max);
int32_t Clamp(int32_t value, int32_t min, int32_t max);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
// Where `value` lies between a and b (clamped to [0, 1]); 0 when a == b.
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
// Like MoveTowards, but the way round the circle is the short one.
float MoveTowardsAngle(float current, float target, float maxDelta);
// Shortest difference from `current` to `target` in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// `t` wrapped into [0, length).
float Repeat(float t, float length);
// `t` bounced between 0 and length.
float PingPong(float t, float length);
// Equal within a relative tolerance that still accepts values near zero.
bool Approximately(float a, float b);
// A critically damped spring toward `target`. `velocity` carries the spring's
// state between calls. The frame time is explicit: the math layer knows no clock.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, -0.5 -> 0). The one
// rounding the whole game uses. NaN or a value beyond int64 throws std::out_of_range.
int64_t RoundToEven(double value);

// --- Vectors --------------------------------------------------------------

float Dot(const Vector2& a, const Vector2& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
// A vector shorter than kNormalizeEpsilon normalises to zero, never to NaN.
Vector2 Normalize(const Vector2& v);
Vector3 Normalize(const Vector3& v);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
// Interpolates direction spherically and length linearly (t clamped).
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
// The full angle between the vectors, negative when `from` turns to `to`
// against `axis` (clockwise seen from the tip of the axis in a left-handed frame).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

// --- Rotations ------------------------------------------------------------

// Rotates z degrees about forward, then x about right, then y about up
// (q = qy * qx * qz). Euler(0, 90, 0) * forward is +x.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// The inverse of Euler, each angle in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
// A zero axis gives the identity.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation that turns +z onto `forward` and keeps +y as close to `up` as
// it can. A zero forward gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3Up());
// The shortest rotation that turns `from` onto `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Angle in degrees between two orientations, [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
float Dot(const Quaternion& a, const Quaternion& b);
// Spherical interpolation the short way round; Slerp clamps t to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation the short way round (t clamped): cheaper
// than Slerp and close to it for small steps.
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t);
// Turns `from` toward `to` by at most `maxDegrees`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion Normalize(const Quaternion& q);
Quaternion Inverse(const Quaternion& q);

// Translation * rotation * scale: the local-to-parent matrix of a transform.
Matrix4x4 Mat4TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

}  // namespace engine
