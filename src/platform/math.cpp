/*
 * Computes rotations, vector and angle steps, and damped motion in a left-handed, y-up space
 * measured in degrees. The functions keep no state of their own; what carries over between calls,
 * such as the spring velocity, belongs to the caller and is passed by reference. Axis turns are
 * all built by one half-angle helper. Look rotations go through tryLookRotation, which falls back
 * to fromToRotation when up gives no usable side, and its two wrappers differ only in how they
 * treat a missing result. Turning towards a rotation measures the gap with angle and then covers a
 * fraction of it with slerpUnclamped, while the scalar angle helpers rest on repeat.
 */
#include "platform/math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Text.h"

namespace platform {
namespace {

// The axis must already be unit length, or the result is not a unit quaternion. A turn of 90
// degrees about up gives w = cos 45° ≈ 0.707 and y = sin 45° ≈ 0.707.
Quaternion halfTurn(float degrees, const Vector3& unitAxis) {
    const float h = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(h);
    return Quaternion(std::cos(h), unitAxis.x * s, unitAxis.y * s, unitAxis.z * s);
}

// Any unit vector perpendicular to the unit vector v.
Vector3 perpendicular(const Vector3& v) {
    Vector3 p = glm::cross(Vec3::right, v);
    // The cross product with right vanishes when v lies along x; up is then certain to be
    // perpendicular.
    if (glm::dot(p, p) < 1e-6f) p = glm::cross(Vec3::up, v);
    return p / glm::length(p);
}

float wrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -450 gives -90 here and 270 after the correction.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative angle plus 360 rounds to 360 itself.
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quaternion euler(float x, float y, float z) {
    return halfTurn(y, Vec3::up) * halfTurn(x, Vec3::right) * halfTurn(z, Vec3::forward);
}

Vector3 eulerAngles(const Quaternion& rotation) {
    // Double inside: near straight up or down yaw and roll are ill-conditioned, and float rounding
    // of the matrix entries would read them a few tenths of a degree off.
    const double len = std::sqrt(double(rotation.x) * rotation.x + double(rotation.y) * rotation.y +
                                 double(rotation.z) * rotation.z + double(rotation.w) * rotation.w);
    // Written as a negated test so that a NaN length also ends here instead of spreading through
    // the divisions.
    if (!(len > 0.0)) return Vec3::zero;
    const double x = rotation.x / len, y = rotation.y / len, z = rotation.z / len, w = rotation.w / len;
    // The rotation matrix entries the decomposition of yaw * pitch * roll needs.
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m02 = 2.0 * (x * z + w * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double m20 = 2.0 * (x * z - w * y);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);

    // m12 = -sin(pitch); (m10, m11) = cos(pitch) * (sin(roll), cos(roll)).
    const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    double pitch, yaw, roll;
    if (cosPitch > 1e-6) {
        // cosPitch is a root and never negative, so the pitch comes out between -90 and 90 before
        // wrapping; a pitch of -30 is returned as 330.
        pitch = std::atan2(-m12, cosPitch);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Straight up or down only yaw and roll together are defined: the roll reads 0.
        constexpr double halfPi = 1.57079632679489661923;
        pitch = m12 < 0.0 ? halfPi : -halfPi;
        // With the roll taken as 0, the first matrix column is (cos(yaw), 0, -sin(yaw)), so it
        // yields the whole combined turn. The entries used in the other branch are all near zero
        // here.
        yaw = std::atan2(-m20, m00);
        roll = 0.0;
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {wrapDegrees(static_cast<float>(pitch * toDegrees)), wrapDegrees(static_cast<float>(yaw * toDegrees)),
            wrapDegrees(static_cast<float>(roll * toDegrees))};
}

Quaternion angleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    if (!(len > 0.0f)) return identityRotation();
    return halfTurn(degrees, axis / len);
}

Quaternion fromToRotation(const Vector3& from, const Vector3& to) {
    const float fromLen = glm::length(from);
    const float toLen = glm::length(to);
    if (!(fromLen > 0.0f) || !(toLen > 0.0f)) return identityRotation();
    const Vector3 a = from / fromLen;
    const Vector3 b = to / toLen;
    const float d = glm::dot(a, b);
    // For opposite vectors both 1 + d and the cross product approach zero and leave nothing to
    // normalise. Any perpendicular axis serves for a half turn, whose w is cos 90° = 0.
    if (d < -1.0f + 1e-6f) {
        const Vector3 axis = perpendicular(a);
        return Quaternion(0.0f, axis.x, axis.y, axis.z);
    }
    const Vector3 c = glm::cross(a, b);
    // 1 + cos θ and sin θ stand in the ratio of cos(θ/2) to sin(θ/2), so normalising gives the
    // half-angle quaternion without trigonometry. At 90 degrees (1, axis) becomes (0.707, 0.707 *
    // axis).
    return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

std::optional<Quaternion> tryLookRotation(const Vector3& dir, const Vector3& up) {
    const float dirLen = glm::length(dir);
    if (dirLen <= 1e-5f) return std::nullopt;
    const Vector3 side = glm::cross(up, dir);
    const float sideLen = glm::length(side);
    // The side's length is |up| * |dir| * sin(angle), so scaling the threshold by both lengths
    // makes this a test of the angle alone. A zero up also lands here, since 0 <= 0.
    if (sideLen <= 1e-6f * dirLen * glm::length(up)) return fromToRotation(Vec3::forward, dir);
    const Vector3 f = dir / dirLen;
    const Vector3 r = side / sideLen;
    // Up is rebuilt from forward and right, because the given one need not be perpendicular to
    // dir; the three columns must be orthonormal for quat_cast.
    const Vector3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion lookRotation(const Vector3& dir, const Vector3& up) {
    return tryLookRotation(dir, up).value_or(identityRotation());
}

bool lookAlong(Quaternion& rotation, const Vector3& dir, const Vector3& up) {
    const auto q = tryLookRotation(dir, up);
    if (!q) {
        Log::once("platform.lookRotation.zero", LogLevel::Warning,
                  "Look rotation: the direction is zero; the rotation is left unchanged");
        return false;
    }
    rotation = *q;
    return true;
}

Quaternion quatFromComponents(float x, float y, float z, float w) {
    // Scaling by the largest component first keeps tiny and huge inputs from under- or overflowing.
    const float m = std::max({std::fabs(x), std::fabs(y), std::fabs(z), std::fabs(w)});
    if (!(m > 0.0f) || !std::isfinite(m)) {
        Log::warning("Rotation set from (" + floatToText(x) + ", " + floatToText(y) + ", " + floatToText(z) + ", " +
                     floatToText(w) + ") cannot be normalised; using the identity");
        return identityRotation();
    }
    const Quaternion scaled(w / m, x / m, y / m, z / m);
    // The largest component is now 1 in magnitude, so the squares can neither overflow nor all
    // vanish.
    return scaled / glm::length(scaled);
}

Quaternion slerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float c = glm::dot(a, b);
    Quaternion target = b;
    if (c < 0.0f) {
        // q and -q are the same rotation; the other sign is the long way round.
        c = -c;
        target = -b;
    }
    // sin(theta) nears zero for close rotations and would spoil the division below, and a dot
    // product rounded above 1 would make acos return NaN. 0.9995 corresponds to rotations about
    // 3.6 degrees apart.
    if (c > 0.9995f) return glm::normalize(a * (1.0f - t) + target * t);
    const float theta = std::acos(c);
    const float s = std::sin(theta);
    return glm::normalize((a * std::sin((1.0f - t) * theta) + target * std::sin(t * theta)) / s);
}

Quaternion slerp(const Quaternion& a, const Quaternion& b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

float angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion r = glm::conjugate(a) * b;
    const float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // The absolute value picks the shorter of the two ways round, which keeps the result within
    // 180. atan2 stays accurate for tiny angles, where acos would not.
    return 2.0f * std::atan2(s, std::fabs(r.w)) * kRad2Deg;
}

Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float a = angle(from, to);
    if (a == 0.0f) return to;
    // The step becomes a fraction of the arc: 30 degrees of a 90 degree gap is t = 1/3. Only the
    // upper end is limited, so a negative maxDegrees turns away from the target.
    return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / a));
}

float angle(const Vector3& a, const Vector3& b) {
    // Double inside keeps nearly parallel vectors from reading a few hundredths of a degree.
    const double aa = double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z;
    const double bb = double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z;
    const double denom = std::sqrt(aa * bb);
    if (denom < 1e-15) return 0.0f;
    const double ab = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
    // Rounding can push the cosine just outside [-1, 1], where acos returns NaN.
    const double c = std::clamp(ab / denom, -1.0, 1.0);
    return static_cast<float>(std::acos(c) * (180.0 / 3.14159265358979323846));
}

float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float a = angle(from, to);
    // Forward to left about up has a cross product pointing down, so it reads -90. A zero dot
    // product, as for opposite vectors, keeps the positive sign.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -a : a;
}

Vector3 normalize(const Vector3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3::zero;
}

Vector2 normalize(const Vector2& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector2(0.0f, 0.0f);
}

Vector3 projectOnPlane(const Vector3& v, const Vector3& normal) {
    const float nn = glm::dot(normal, normal);
    if (nn < 1e-15f) return v;
    // Dividing by the squared length lets the normal have any length: (1, 2, 0) against (0, 2, 0)
    // gives (1, 0, 0).
    return v - normal * (glm::dot(v, normal) / nn);
}

Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 diff = target - current;
    const float dist = glm::length(diff);
    // The separate zero test matters for a negative maxDelta, which would otherwise reach a
    // division by zero.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + diff / dist * maxDelta;
}

Vector2 moveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
    const Vector2 diff = target - current;
    const float dist = glm::length(diff);
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + diff / dist * maxDelta;
}

float moveTowards(float current, float target, float maxDelta) {
    const float diff = target - current;
    if (std::fabs(diff) <= maxDelta) return target;
    return current + (diff > 0.0f ? maxDelta : -maxDelta);
}

Color lerp(const Color& a, const Color& b, float t) {
    const float u = clamp01(t);
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}

float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }

float repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor rounds downwards, so negative input wraps too: -90 with length 360 gives 270.
    const float r = t - std::floor(t / length) * length;
    return (r >= length || r < 0.0f) ? 0.0f : r;
}

float deltaAngle(float current, float target) {
    const float d = repeat(target - current, 360.0f);
    // From 350 to 10 gives 20, from 10 to 350 gives -20; exactly half a turn reads +180.
    return d > 180.0f ? d - 360.0f : d;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float d = deltaAngle(current, target);
    if (std::fabs(d) <= maxDelta) return target;
    // The result is not wrapped: from 350 towards 10 with a step of 15 it is 365.
    return current + (d > 0.0f ? maxDelta : -maxDelta);
}

// The critically damped spring of "Game Programming Gems 4", 1.10, with the exponential
// approximated by a polynomial.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // A zero time step leaves the velocity untouched as well, so the motion resumes where it
    // stopped.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    // The spring aims at a nearer goal when the target is too far for maxSpeed: with speed 2 and
    // smoothTime 0.5, moving from 0 to 10 aims at 1.
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = goal + (change + temp) * decay;
    // Never pass the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

Vector3 smoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    Vector3 change = current - target;
    const float changeLen = glm::length(change);
    // The length is limited, not each component, so the direction towards the target is kept.
    if (changeLen > maxChange) change *= maxChange / changeLen;
    const Vector3 goal = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 out = goal + (change + temp) * decay;
    // A positive dot product means the output lies past the target in the direction of travel.
    if (glm::dot(target - current, out - target) > 0.0f) {
        out = target;
        velocity = Vec3::zero;
    }
    return out;
}

int floatToInt(float v) {
    if (std::isnan(v)) return 0;
    // 2^31 is exact in float; INT_MAX itself is not.
    if (v >= 2147483648.0f) return INT_MAX;
    // Both bounds are checked before the cast, because converting an out-of-range float to int is
    // undefined behaviour.
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

bool isFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace platform
