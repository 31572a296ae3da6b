/*
 * Checks the vector, rotation, angle and interpolation helpers against small tables of inputs with
 * known results. Angles are in degrees and axes are left-handed, and rotations are mostly compared
 * by the angle between them. The helpers near() and sameRotation() put the values or the
 * difference into the failure message, and SCOPED_TRACE names the table row. Tests that count
 * warnings open a LogCapture before the calls they watch.
 */
#include "platform/math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Log.h"

using namespace platform;

namespace {

// Nine significant digits are enough to tell any two different floats apart in a failure message.
std::string str(const Vector3& v) {
    std::ostringstream os;
    os.precision(9);
    os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return os.str();
}

::testing::AssertionResult near(const Vector3& actual, const Vector3& expected, float tol = 1e-5f) {
    // A NaN or infinite component fails whatever the tolerance.
    if (isFinite(actual) && glm::length(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << str(actual) << " is not within " << tol << " of " << str(expected);
}

// The same rotation: q and -q both count.
::testing::AssertionResult sameRotation(const Quaternion& a, const Quaternion& b, float tolDegrees = 0.01f) {
    const float d = angle(a, b);
    if (d <= tolDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << d << " degrees";
}

}  // namespace

TEST(Math, AxesAreLeftHanded) {
    // Right, up and forward in the left-handed order: right × up... up × forward = right.
    EXPECT_EQ(cross(Vec3::up, Vec3::forward), Vec3::right);
    EXPECT_EQ(cross(Vec3::forward, Vec3::right), Vec3::up);
    struct Row {
        Vector3 forward, right;
    };
    // Facing +X, the right-hand side is -Z. flatRight() and a yaw of 90 degrees must agree on
    // this, or sideways movement and turning would go opposite ways.
    const Row rows[] = {{{0, 0, 1}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, -1}}, {{0, 0, -1}, {-1, 0, 0}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(str(r.forward));
        EXPECT_TRUE(near(flatRight(r.forward), r.right));
        // A positive yaw of 90° turns the forward to its right.
        EXPECT_TRUE(near(euler(0, 90, 0) * r.forward, r.right));
    }
}

TEST(Math, EulerAppliesRollThenPitchThenYaw) {
    struct Row {
        Vector3 angles, v, expected;
    };
    // The two mixed rows tell the orders apart. With {0, 90, 90}, roll first lifts right to up and
    // the yaw leaves it there; yaw first would end at back. With {90, 90, 0}, pitch first sends
    // forward down; yaw first would end at right.
    const Row rows[] = {
        {{30, 0, 0}, Vec3::forward, {0, -0.5f, 0.8660254f}},  // positive pitch looks down
        {{-30, 0, 0}, Vec3::forward, {0, 0.5f, 0.8660254f}},
        {{0, 90, 90}, Vec3::right, Vec3::up},         // roll before yaw
        {{90, 90, 0}, Vec3::forward, Vec3::down},     // pitch before yaw
        {{0, 0, 90}, Vec3::right, Vec3::up},
        {{0, 180, 0}, Vec3::forward, Vec3::back},
        {{0, -90, 0}, Vec3::forward, Vec3::left},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(str(r.angles));
        EXPECT_TRUE(near(euler(r.angles) * r.v, r.expected));
        // rotate() is the same operation as the product and has to give the same vector.
        EXPECT_TRUE(near(rotate(euler(r.angles), r.v), r.expected));
    }
}

TEST(Math, ProductAppliesTheRightFactorFirst) {
    const Quaternion yaw = euler(0, 40, 0), pitch = euler(25, 0, 0), roll = euler(0, 0, -70);
    // Written as a product the order reads backwards: the rightmost factor, the roll, acts first.
    EXPECT_TRUE(sameRotation(euler(25, 40, -70), yaw * pitch * roll));
    const Vector3 v{0.3f, -1.2f, 2.0f};
    EXPECT_TRUE(near((yaw * pitch) * v, yaw * (pitch * v)));
    EXPECT_TRUE(near(inverse(yaw) * (yaw * v), v));
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
    struct Row {
        Vector3 in, out;
    };
    // Negative angles come back one turn higher, -30 as 330, and whole turns drop out, 720.5 as
    // 0.5. At a pitch of 90, yaw and roll turn about the same line, so only their difference
    // survives: yaw 0 with roll 25 reads back as yaw -25, which is 335.
    const Row rows[] = {
        {{30, 0, 0}, {30, 0, 0}},
        {{-30, 45, 0}, {330, 45, 0}},
        {{10, 200, -30}, {10, 200, 330}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 720.5f, 0}, {0, 0.5f, 0}},
        {{89, 10, 20}, {89, 10, 20}},
        {{90, 30, 0}, {90, 30, 0}},   // straight down
        {{-90, 10, 0}, {270, 10, 0}},  // straight up
        {{90, 0, 25}, {90, 335, 0}},   // the roll folds into the yaw
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(str(r.in));
        EXPECT_TRUE(near(eulerAngles(euler(r.in)), r.out, 1e-3f));
    }
}

TEST(Math, EulerAnglesStayInRangeAndRebuildTheRotation) {
    // Pitches close to or beyond 90 degrees, and angles just beside a full turn. -1e-5 is the
    // delicate one: 360 - 1e-5 rounds to 360 in a float, which the half-open range excludes.
    const Vector3 inputs[] = {{90.001f, 30, 0}, {-90, 10, 40}, {-89.999f, 0, 25}, {135, 20, 10},
                              {-170, -100, 5}, {0, -1e-5f, 0}, {45, 359.999f, -0.0001f}};
    for (const auto& in : inputs) {
        SCOPED_TRACE(str(in));
        const Quaternion q = euler(in);
        const Vector3 e = eulerAngles(q);
        for (float c : {e.x, e.y, e.z}) {
            EXPECT_GE(c, 0.0f);
            EXPECT_LT(c, 360.0f);
        }
        // Compares rotations and not angles, because a pitch of 135 reads back as a different
        // triple for the same turn.
        EXPECT_TRUE(sameRotation(euler(e), q, 1e-3f));
    }
}

TEST(Math, AngleAxisTurnsAboutTheAxis) {
    EXPECT_TRUE(near(angleAxis(90, Vec3::up) * Vec3::forward, Vec3::right));
    EXPECT_TRUE(near(angleAxis(90, {0, 5, 0}) * Vec3::forward, Vec3::right));  // axis length ignored
    EXPECT_TRUE(sameRotation(angleAxis(30, Vec3::right), euler(30, 0, 0)));
    // A zero axis has no direction to turn about, so the result is exactly no rotation.
    EXPECT_EQ(angleAxis(45, Vec3::zero), identityRotation());
}

TEST(Math, LookRotationPutsForwardAlongTheDirection) {
    // Covers both vertical directions and one so close to up that the level-right check below
    // skips it: its cross product with up has length 1e-4, under the 1e-3 limit.
    const Vector3 dirs[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-4, -1, 0.5f}, {0, 1, 0}, {0, -3, 0},
                            {1e-4f, 1, 0}};
    for (const auto& d : dirs) {
        SCOPED_TRACE(str(d));
        const Quaternion q = lookRotation(d);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        EXPECT_TRUE(near(q * Vec3::forward, glm::normalize(d)));
        // Right stays level and up leans towards world up, unless looking straight along it.
        if (glm::length(cross(d, Vec3::up)) > 1e-3f) {
            EXPECT_NEAR((q * Vec3::right).y, 0.0f, 1e-5f);
            EXPECT_GT((q * Vec3::up).y, 0.0f);
        }
    }
    EXPECT_TRUE(sameRotation(lookRotation(Vec3::forward), identityRotation()));
    EXPECT_TRUE(sameRotation(lookRotation({1, 0, 0}), euler(0, 90, 0)));
    // The second argument says where up should lean: rolling by -90 takes up to right.
    EXPECT_TRUE(sameRotation(lookRotation({0, 0, 1}, Vec3::right), euler(0, 0, -90)));
}

TEST(Math, LookRotationAlongUpIsTheShortestArcFromForward) {
    // Looking straight up leaves the roll undecided by world up. The shortest arc from forward
    // settles it, which equals a pitch of -90.
    EXPECT_TRUE(sameRotation(lookRotation(Vec3::up), fromToRotation(Vec3::forward, Vec3::up)));
    EXPECT_TRUE(near(lookRotation(Vec3::up) * Vec3::forward, Vec3::up));
    EXPECT_TRUE(sameRotation(lookRotation(Vec3::up), euler(-90, 0, 0)));
    EXPECT_TRUE(near(lookRotation(Vec3::down) * Vec3::forward, Vec3::down));
    // The same undecided case with another up vector: direction and up are parallel, and the
    // result must still look forward.
    EXPECT_TRUE(near(lookRotation({0, 0, 2}, {0, 0, 1}) * Vec3::forward, Vec3::forward));
}

TEST(Math, LookRotationOfAZeroDirection) {
    // A length of 1e-5 still counts as zero and 2e-5 does not. The try form reports this as an
    // empty result, the plain form as identity.
    EXPECT_FALSE(tryLookRotation(Vec3::zero).has_value());
    EXPECT_FALSE(tryLookRotation({1e-5f, 0, 0}).has_value());
    EXPECT_TRUE(tryLookRotation({2e-5f, 0, 0}).has_value());
    EXPECT_EQ(lookRotation(Vec3::zero), identityRotation());

    // The warning is logged once per key for the whole process, so an earlier test could already
    // have used it up and left a count of 0.
    Log::resetOnceKeys();
    LogCapture cap;
    const Quaternion before = euler(10, 20, 30);
    Quaternion rotation = before;
    EXPECT_FALSE(lookAlong(rotation, Vec3::zero));
    EXPECT_FALSE(lookAlong(rotation, {0, 1e-6f, 0}));
    // A refused direction leaves the rotation exactly as it was, so an object keeps facing where
    // it did.
    EXPECT_EQ(rotation, before);
    // Two refused calls, one warning.
    EXPECT_EQ(cap.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(lookAlong(rotation, Vec3::right));
    EXPECT_TRUE(near(rotation * Vec3::forward, Vec3::right));
}

TEST(Math, FromToRotation) {
    struct Row {
        Vector3 from, to;
    };
    // Opposite vectors have no single shortest arc, since any perpendicular axis gives a half
    // turn. The checks therefore look at where `from` lands and at the size of the turn, not at
    // the quaternion. The last row differs only in length, which must not matter.
    const Row rows[] = {{Vec3::forward, Vec3::up},    {Vec3::forward, Vec3::back}, {Vec3::up, Vec3::down},
                        {Vec3::right, Vec3::left},    {{1, 2, 3}, {-2, 0.5f, 1}},  {{0, 0, 3}, {0, 0, 7}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(str(r.from) + " -> " + str(r.to));
        const Quaternion q = fromToRotation(r.from, r.to);
        EXPECT_TRUE(near(q * glm::normalize(r.from), glm::normalize(r.to)));
        EXPECT_NEAR(angle(identityRotation(), q), angle(r.from, r.to), 0.01f);  // the shortest arc
    }
    EXPECT_EQ(fromToRotation(Vec3::zero, Vec3::up), identityRotation());
}

TEST(Math, RotationFromComponentsIsNormalised) {
    LogCapture cap;
    // The angle is twice the arctangent of y / w: atan(212.7862) is about 89.73 degrees, so the
    // turn is 179.46.
    const Quaternion q = quatFromComponents(0, 212.7862f, 0, 1);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
    EXPECT_NEAR(angle(identityRotation(), q), 179.46f, 0.01f);
    EXPECT_TRUE(near(q * Vec3::up, Vec3::up));  // the turn is about y
    EXPECT_EQ(quatFromComponents(0, 0, 0, 2), identityRotation());
    // The square of 1e-30 underflows to zero in a float, so a plain length would make this look
    // like a zero quaternion. Equal x and w mean a half angle of 45, a turn of 90.
    EXPECT_TRUE(sameRotation(quatFromComponents(1e-30f, 0, 0, 1e-30f), angleAxis(90, Vec3::right)));
    EXPECT_EQ(cap.count(LogLevel::Warning), 0u);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(quatFromComponents(0, 0, 0, 0), identityRotation());
    EXPECT_EQ(quatFromComponents(nan, 0, 0, 1), identityRotation());
    // One warning for the zero quaternion and one for the NaN; the valid inputs above gave none.
    EXPECT_EQ(cap.count(LogLevel::Warning), 2u);
}

TEST(Math, AngleBetweenVectors) {
    const Vector3 a{0.3f, -1.7f, 2.9f};
    struct Row {
        Vector3 a, b;
        float expected;
    };
    // Scaling a vector by 1.0000001 can round the cosine just past 1, where an arccosine gives
    // NaN. For tiny vectors the product of the lengths decides: 1e-8 squared is 1e-16 and counts
    // as no angle, 1e-7 squared is 1e-14 and is measured.
    const Row rows[] = {
        {Vec3::zero, Vec3::right, 0.0f},
        {Vec3::right, Vec3::zero, 0.0f},
        {Vec3::right, Vec3::left, 180.0f},
        {a, a * 1.0000001f, 0.0f},
        {a, -a, 180.0f},
        {Vec3::right, Vec3::up, 90.0f},
        {{1, 0, 0}, {1, 1, 0}, 45.0f},
        {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0.0f},  // |a||b| below 1e-15
        {{1e-7f, 0, 0}, {0, 1e-7f, 0}, 90.0f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(str(r.a) + " " + str(r.b));
        const float d = angle(r.a, r.b);
        EXPECT_FALSE(std::isnan(d));
        EXPECT_NEAR(d, r.expected, 1e-4f);
    }
    // Turning from forward to right about up is positive, the same sense as a positive yaw.
    EXPECT_NEAR(signedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(signedAngle(Vec3::forward, Vec3::left, Vec3::up), -90.0f, 1e-4f);
}

TEST(Math, AngleBetweenRotations) {
    const Quaternion q = euler(0, 90, 0);
    EXPECT_NEAR(angle(identityRotation(), q), 90.0f, 1e-4f);
    EXPECT_NEAR(angle(q, -q), 0.0f, 1e-4f);
    // The yaws differ by 340 degrees one way and by 20 the other; the shorter way counts.
    EXPECT_NEAR(angle(euler(0, 170, 0), euler(0, -170, 0)), 20.0f, 1e-3f);
    // For 0.01 degrees the cosine of the half angle rounds to 1 in a float, so an arccosine of it
    // would read 0.
    EXPECT_NEAR(angle(q, q * euler(0.01f, 0, 0)), 0.01f, 1e-4f);
}

TEST(Math, Normalize) {
    struct Row {
        Vector3 in, out;
    };
    // Short vectors become zero instead of being blown up to unit length: 9e-6 is still too short,
    // 2e-5 is long enough.
    const Row rows[] = {{Vec3::zero, Vec3::zero},
                        {{1e-6f, 0, 0}, Vec3::zero},
                        {{0, 0, 9e-6f}, Vec3::zero},
                        {{3, 0, 4}, {0.6f, 0, 0.8f}},
                        {{0, -2e-5f, 0}, Vec3::down}};
    for (const auto& r : rows) {
        SCOPED_TRACE(str(r.in));
        EXPECT_TRUE(near(normalize(r.in), r.out, 1e-6f));
    }
    EXPECT_EQ(normalize(Vector2(0, 1e-6f)), Vector2(0, 0));
}

TEST(Math, LerpClampsT) {
    struct Row {
        float t, clamped, unclamped;
    };
    // At t = 1.5 the clamped form stops at the end value 10 while the unclamped one runs on to 15.
    const Row rows[] = {{1.5f, 10, 15}, {-1, 0, -10}, {0.25f, 2.5f, 2.5f}, {1, 10, 10}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.t);
        EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, r.t), r.clamped);
        EXPECT_FLOAT_EQ(lerpUnclamped(0.0f, 10.0f, r.t), r.unclamped);
        EXPECT_TRUE(near(lerp(Vec3::zero, {0, 0, 10}, r.t), {0, 0, r.clamped}));
        EXPECT_TRUE(near(lerpUnclamped(Vec3::zero, {0, 0, 10}, r.t), {0, 0, r.unclamped}));
    }
    EXPECT_EQ(lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(lerp(Color::red(), Color::clear(), 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(lerp(Vector2(0, 0), Vector2(4, 2), -3.0f), Vector2(0, 0));
    // (12.5 - 10) / (20 - 10) = 0.25. Equal ends, as in the last check, would divide by zero and
    // give 0 instead.
    EXPECT_FLOAT_EQ(inverseLerp(10, 20, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(inverseLerp(10, 20, 30), 1.0f);
    EXPECT_FLOAT_EQ(inverseLerp(5, 5, 7), 0.0f);
}

TEST(Math, SlerpClampsAndTakesTheShortPath) {
    const Quaternion a = euler(0, 10, 0), b = euler(0, 70, 0);
    EXPECT_TRUE(sameRotation(slerp(a, b, 0.5f), euler(0, 40, 0)));
    EXPECT_TRUE(sameRotation(slerp(a, b, 2.0f), b));
    EXPECT_TRUE(sameRotation(slerp(a, b, -1.0f), a));
    // 60 degrees lie between a and b, so 1.5 of the way is 10 + 90 = 100.
    EXPECT_TRUE(sameRotation(slerpUnclamped(a, b, 1.5f), euler(0, 100, 0)));
    // -b is the same rotation; the path stays the short one.
    EXPECT_TRUE(sameRotation(slerp(a, -b, 0.5f), euler(0, 40, 0)));
    // The short path crosses 180; blending the yaw numbers 170 and -170 would pass through 0.
    EXPECT_TRUE(sameRotation(slerp(euler(0, 170, 0), euler(0, -170, 0), 0.5f), euler(0, 180, 0)));
    // Between equal rotations the sine of the angle is zero, so dividing by it would not leave a
    // unit quaternion.
    EXPECT_NEAR(glm::length(slerp(a, a, 0.3f)), 1.0f, 1e-6f);
    // The step is in degrees: 10 + 15 = 25. A step of 90 exceeds the 60 left and stops at b.
    EXPECT_TRUE(sameRotation(rotateTowards(a, b, 15.0f), euler(0, 25, 0)));
    EXPECT_TRUE(sameRotation(rotateTowards(a, b, 90.0f), b));
}

TEST(Math, MoveTowards) {
    struct Row {
        Vector3 from, to;
        float maxDelta;
        Vector3 expected;
    };
    // A step longer than the way left ends exactly on the target. Equal points with a zero step
    // have no direction to divide out. The last row covers 2.5 of a distance of 5, so it ends
    // halfway.
    const Row rows[] = {{Vec3::zero, {0, 0, 1}, 2.0f, {0, 0, 1}},
                        {Vec3::zero, {0, 0, 1}, 0.5f, {0, 0, 0.5f}},
                        {Vec3::zero, {0, 0, 1}, 1.0f, {0, 0, 1}},
                        {{1, 1, 1}, {1, 1, 1}, 0.0f, {1, 1, 1}},
                        {{0, 0, 0}, {3, 0, 4}, 2.5f, {1.5f, 0, 2}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(str(r.from) + " -> " + str(r.to));
        EXPECT_TRUE(near(moveTowards(r.from, r.to, r.maxDelta), r.expected));
    }
    EXPECT_EQ(moveTowards(Vector2(0, 0), Vector2(0, 4), 1.0f), Vector2(0, 1));
    EXPECT_FLOAT_EQ(moveTowards(0.0f, 1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(moveTowards(0.0f, -1.0f, 0.25f), -0.25f);
}

TEST(Math, UsualOperations) {
    EXPECT_FLOAT_EQ(distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5.0f);
    EXPECT_FLOAT_EQ(dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
    EXPECT_FLOAT_EQ(clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(clamp(-5, 0, 2), 0);
    EXPECT_FLOAT_EQ(clamp01(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(clamp01(0.5f), 0.5f);
    // The normal has length 5, and the result must not depend on that.
    EXPECT_TRUE(near(projectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}));
    EXPECT_EQ(flat(Vector3(1, 2, 3)), Vector3(1, 0, 3));
}

TEST(Math, AngleWrapping) {
    struct Row {
        float a, b, delta;
    };
    // The result is the shorter turn, with exactly half a turn counted as +180. From -720 to 45 is
    // 765, and two full turns less leaves 45.
    const Row rows[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {-720, 45, 45}, {90, 90, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.a) + " " + std::to_string(r.b));
        EXPECT_NEAR(deltaAngle(r.a, r.b), r.delta, 1e-4f);
    }
    EXPECT_FLOAT_EQ(repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(repeat(720.0f, 360.0f), 0.0f);
    EXPECT_FLOAT_EQ(repeat(7.5f, 2.0f), 1.5f);
    // -1e-9 + 360 rounds to 360 in a float, yet the result has to stay below the length.
    EXPECT_LT(repeat(-1e-9f, 360.0f), 360.0f);
    EXPECT_FLOAT_EQ(moveTowardsAngle(350, 10, 5), 355.0f);
    // The step of 30 exceeds the 20 degrees left, so the target comes back as given, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(moveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(Math, SmoothDampSettlesWithoutPassingTheTarget) {
    // v carries the speed from one call to the next, so the same variable has to be passed in each
    // frame.
    float x = 0.0f, v = 0.0f;
    for (int i = 0; i < 120; ++i) {
        x = smoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 0.01f);
    // With no time passed the value stays where it is, whatever speed v still holds.
    EXPECT_FLOAT_EQ(smoothDamp(3.0f, 10.0f, v, 0.3f, 0.0f), 3.0f);

    Vector3 p = Vec3::zero, pv = Vec3::zero;
    const Vector3 goal{4, 0, -3};
    for (int i = 0; i < 150; ++i) {
        // The goal is 5 units away and the speed is capped at 2, so the trip needs at least 2.5 of
        // the 5 seconds simulated.
        p = smoothDamp(p, goal, pv, 0.2f, 1.0f / 30.0f, 2.0f);
        ASSERT_LE(glm::length(pv), 2.0f + 1e-3f);  // the speed cap holds
    }
    EXPECT_TRUE(near(p, goal, 0.01f));
}

TEST(Math, BelowTheSmallestPositiveFloat) {
    struct Row {
        float v;
        bool below;
    };
    // True for zero, negative zero and negative values. 1e-45 rounds to the smallest positive
    // float, so it is not below it, and NaN compares false.
    const Row rows[] = {{0.0f, true},  {-0.0f, true}, {-5.0f, true},
                        {0.5f, false}, {1e-45f, false}, {std::numeric_limits<float>::denorm_min(), false},
                        {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.v);
        EXPECT_EQ(belowSmallestPositive(r.v), r.below);
    }
    // Denormals are kept, not flushed to zero.
    EXPECT_GT(std::numeric_limits<float>::denorm_min(), 0.0f);
}

TEST(Math, SinglePrecisionPercentagesTruncate) {
    struct Row {
        int a, b, percent;
    };
    // Single precision matters: 29 / 100 * 100 is 29 in floats, but in doubles it lands just under
    // 29 and truncates to 28.
    const std::vector<Row> rows{{29, 100, 29}, {7, 10, 70}, {1, 3, 33}, {3, 3, 100}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.a) + "/" + std::to_string(r.b));
        EXPECT_EQ(floatToInt(static_cast<float>(r.a) / static_cast<float>(r.b) * 100.0f), r.percent);
    }
}

// A plain C++ cast is undefined for NaN and for values outside the int range, so those inputs need
// fixed results: 0 for NaN, the nearest limit otherwise. In range, the fraction is cut towards
// zero.
TEST(Math, FloatToIntTruncatesAndClamps) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        float v;
        int expected;
    };
    const Row rows[] = {{std::numeric_limits<float>::quiet_NaN(), 0},
                        {3.9f, 3},
                        {-3.9f, -3},
                        {-0.5f, 0},
                        {3e9f, INT_MAX},
                        {-3e9f, INT_MIN},
                        {inf, INT_MAX},
                        {-inf, INT_MIN},
                        {2147483520.0f, 2147483520},  // the largest float below 2^31
                        {-2147483648.0f, INT_MIN}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.v);
        EXPECT_EQ(floatToInt(r.v), r.expected);
    }
}
