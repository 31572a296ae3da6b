#pragma once
// The engine's math: GLM types with its conventions. Left-handed, y up, +x right, +z forward,
// angles in degrees. Rotations are unit quaternions; q1 * q2 applies q2 first, q * v rotates v.
//
// GLM's own helpers are not all written for these axes (glm::eulerAngles uses another order,
// glm::lookAt is right-handed by default), so the engine's rotations are built here explicitly.

// GLM is used with its default configuration, so that headers including it directly agree with
// this one: default-constructed GLM values are uninitialised; give every member an initialiser.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

namespace Vec3 {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
}  // namespace Vec3

// Quaternion(w, x, y, z) is GLM's argument order; prefer quatFromComponents for (x, y, z, w).
inline Quaternion identityRotation() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    Vector4 toVector4() const { return {r, g, b, a}; }
    static Color fromVector4(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

    bool operator==(const Color&) const = default;
};

// --- rotations -------------------------------------------------------------

// q = yaw(y) * pitch(x) * roll(z): the roll applies first, then the pitch, then the yaw.
// A positive x pitches the forward axis down.
Quaternion euler(float x, float y, float z);
inline Quaternion euler(const Vector3& angles) { return euler(angles.x, angles.y, angles.z); }

// The Euler angles of a rotation, each in [0, 360). At straight up or down the roll reads 0.
Vector3 eulerAngles(const Quaternion& q);

// `axis` need not be unit length; a zero axis gives the identity.
Quaternion angleAxis(float degrees, const Vector3& axis);

// The shortest-arc rotation turning `from` onto `to`; the identity if either is zero.
Quaternion fromToRotation(const Vector3& from, const Vector3& to);

// Forward along `dir`, up as close to `up` as possible. When `dir` is parallel to `up`, the
// shortest arc from +z to `dir`. Answers nothing when `dir` is (almost) zero.
std::optional<Quaternion> tryLookRotation(const Vector3& dir, const Vector3& up = Vec3::up);
// As tryLookRotation, the identity for an (almost) zero `dir`.
Quaternion lookRotation(const Vector3& dir, const Vector3& up = Vec3::up);
// For setting a forward or looking at a point: a zero `dir` leaves `rotation` unchanged and
// logs a warning once. Answers whether the rotation was set.
bool lookAlong(Quaternion& rotation, const Vector3& dir, const Vector3& up = Vec3::up);

// A rotation set from (x, y, z, w) components, normalised; all zero (or not finite) gives the
// identity and logs a warning.
Quaternion quatFromComponents(float x, float y, float z, float w);

inline Vector3 rotate(const Quaternion& q, const Vector3& v) { return q * v; }
inline Quaternion inverse(const Quaternion& q) { return glm::inverse(q); }

// Linear interpolation of rotations: clamped t, shortest path, constant angular speed.
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion slerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Turns `from` towards `to` by at most `maxDegrees`.
Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

// The angle in degrees, [0, 180], of the rotation taking a to b.
float angle(const Quaternion& a, const Quaternion& b);

// --- vectors ---------------------------------------------------------------

// Unsigned degrees in [0, 180]; 0 when either vector is (almost) zero.
float angle(const Vector3& a, const Vector3& b);
// Degrees in [-180, 180]: the angle between the vectors, signed as the turn about `axis` that
// brings `from` towards `to` (angleAxis(+90, up) turns forward to the right).
float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// A vector longer than 1e-5 divided by its length; anything shorter becomes zero.
Vector3 normalize(const Vector3& v);
Vector2 normalize(const Vector2& v);

inline float dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
inline Vector3 cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
inline float length(const Vector3& v) { return glm::length(v); }
inline float sqrLength(const Vector3& v) { return glm::dot(v, v); }
inline float distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }
inline float distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }

// The right of a flat forward f, on the ground plane.
inline Vector3 flatRight(const Vector3& f) { return {f.z, 0.0f, -f.x}; }
inline Vector3 flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

Vector3 projectOnPlane(const Vector3& v, const Vector3& normal);

// Answers `target` when it is within `maxDelta`, otherwise a step of `maxDelta` towards it.
Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDelta);
Vector2 moveTowards(const Vector2& current, const Vector2& target, float maxDelta);
float moveTowards(float current, float target, float maxDelta);

// --- scalars ---------------------------------------------------------------

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

// Interpolation with t clamped to [0, 1].
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * clamp01(t); }
inline Vector3 lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * clamp01(t); }
inline Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Color lerp(const Color& a, const Color& b, float t);
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float v);

// t wrapped into [0, length).
float repeat(float t, float length);
// The shortest signed difference target - current in degrees, in [-180, 180].
float deltaAngle(float current, float target);
float moveTowardsAngle(float current, float target, float maxDelta);

// A critically damped spring towards `target`; `velocity` carries over between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 3.402823466e+38f);
Vector3 smoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = 3.402823466e+38f);

// "Below the smallest positive float": the smallest positive float is the smallest denormal,
// so this holds exactly for v <= 0 (and not for NaN).
inline bool belowSmallestPositive(float v) { return v <= 0.0f; }

// Truncates toward zero; NaN gives 0, values outside the int range the nearest bound.
int floatToInt(float v);

bool isFinite(const Vector3& v);

}  // namespace platform
