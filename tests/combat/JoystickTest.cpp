// The floating on-screen stick: the stick area, the knob's travel and deflection, and the finger
// latch.
#include <gtest/gtest.h>

#include "combat/GameInput.h"
#include "combat/Joystick.h"
#include "combat/JoystickEvent.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/ScreenTexture.h"
#include "support/TestWorld.h"

using namespace game;
using platform::InputFeed;
using platform::Rect;
using platform::ScreenTexture;
using platform::Vector2;
using testing_support::TestWorld;

namespace {

// Plain pointers into objects the TestWorld owns; they are good only while that world and the
// object exist.
struct Knob {
    platform::GameObject* object;
    ScreenTexture* texture;
    Joystick* stick;
};

// `rect` is the texture's rectangle before the stick's first frame, which may still shift or scale
// it. Pass `active` as false to hold that first frame back.
Knob makeKnob(TestWorld& w, const std::string& name, Rect rect, bool active = true) {
    auto& o = w.make(name, nullptr, active);
    auto& t = o.addComponent<ScreenTexture>();
    t.pixelRect = rect;
    auto& j = o.addComponent<Joystick>();
    return {&o, &t, &j};
}

}  // namespace

TEST(JoystickEventTest, EdgesScaleWithTheScreenAndIncludeTheBorder) {
    struct Row {
        int width, height;
        Vector2 point;
        bool inside;
    };
    // The area ends at x 300 and y 425 on 800 x 480, and both limits double with the screen at
    // 1600 x 960. Each outside point breaks one limit only, so either axis alone can reject a
    // touch.
    const std::vector<Row> rows{
        {800, 480, {300, 425}, true},  {800, 480, {301, 100}, false}, {800, 480, {100, 426}, false},
        {1600, 960, {600, 850}, true}, {1600, 960, {601, 10}, false}, {1600, 960, {10, 851}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + " " + std::to_string(row.point.x) + "," + std::to_string(row.point.y));
        TestWorld w;
        platform::Screen::hostSetSize(row.width, row.height);
        auto& area = w.make("StickArea").addComponent<JoystickEvent>();
        // `instance` is static and shared by all rows, so this also needs the area of the previous
        // row's world to be gone from it.
        EXPECT_EQ(JoystickEvent::instance.get(), nullptr) << "published before its first frame, not at creation";
        w.step();
        EXPECT_EQ(JoystickEvent::instance.get(), &area);
        EXPECT_EQ(area.IsMoveArea({row.point, 0.0f}), row.inside);
    }
}

namespace {

// On 800 x 480: a base of 100 x 100 and the knob of 64 x 64, both hidden until a thumb comes.
struct FloatingStick {
    TestWorld w;
    ScreenTexture* base = nullptr;
    Knob knob{};
    JoystickEvent* area = nullptr;

    FloatingStick() {
        platform::Screen::hostSetSize(800, 480);
        auto& b = w.make("StickBase");
        base = &b.addComponent<ScreenTexture>();
        base->pixelRect = {0, 0, 100, 100};
        // Centred on the base: (100 - 64) / 2 = 18 on each side.
        knob = makeKnob(w, "StickKnob", {18, 18, 64, 64});
        area = &w.make("StickArea").addComponent<JoystickEvent>();
        area->JoystickBgImg = base;
        area->JoyStickImg = knob.texture;
        area->JoystickS = knob.stick;
        // Runs while both objects are still active, so the knob has its first frame behind it when
        // a touch later shows it. Hiding them first would put that frame off until the touch.
        w.step();
        b.setActive(false);
        knob.object->setActive(false);
    }
    bool shown() const { return base->gameObject().activeSelf() && knob.object->activeSelf(); }
};

}  // namespace

TEST(JoystickEventTest, ATouchInsidePlacesTheStickUnderTheThumb) {
    FloatingStick s;
    InputFeed::touchDown(1, 200, 150);
    s.w.step();
    EXPECT_TRUE(s.shown());
    // Half of each size is taken from the touch point: 200 - 50 = 150 and 150 - 50 = 100 for the
    // base, 200 - 32 = 168 and 150 - 32 = 118 for the knob.
    EXPECT_EQ(s.base->pixelRect, Rect(150, 100, 100, 100));
    EXPECT_EQ(s.knob.stick->defaultRect, Rect(168, 118, 64, 64)) << "the knob rests where it was centred";
    EXPECT_EQ(s.knob.stick->guiCenter, Vector2(200, 150));

    InputFeed::touchUp(1, 200, 150);
    s.w.step();
    EXPECT_FALSE(s.shown());
    EXPECT_EQ(s.knob.texture->pixelRect, Rect(168, 118, 64, 64));
    EXPECT_EQ(s.knob.stick->lastFingerId, -1);

    InputFeed::touchDown(1, 500, 100);  // right of the area
    s.w.step();
    EXPECT_FALSE(s.shown());
}

TEST(JoystickEventTest, EndingOutsideLeavesItShownAndACancelOnlyRecentresTheKnob) {
    FloatingStick s;
    InputFeed::touchDown(1, 200, 150);
    s.w.step();
    InputFeed::touchMove(1, 500, 150);
    s.w.step();
    // x 500 is beyond the limit of 300. The stick is hidden by a touch that ends inside the area,
    // so this one leaves it on screen.
    InputFeed::touchUp(1, 500, 150);
    s.w.step();
    EXPECT_TRUE(s.shown()) << "the end was outside the area";

    InputFeed::touchDown(2, 100, 100);
    s.w.step();
    InputFeed::touchMove(2, 120, 100);
    s.w.step();
    EXPECT_GT(s.knob.stick->position.x, 0.0f);
    // (120, 100) lies inside the area, yet a cancel does not hide the stick as an end there would.
    // The knob goes back to the rest place that touch 2 gave it, centred on (100, 100).
    InputFeed::touchCancel(2, 120, 100);
    s.w.step();
    EXPECT_TRUE(s.shown());
    EXPECT_EQ(s.knob.texture->pixelRect, s.knob.stick->defaultRect);
    EXPECT_EQ(s.knob.stick->position, Vector2(0, 0));
}

TEST(JoystickEventTest, UnsetPartsAreReportedOnceAndTouchesIgnored) {
    TestWorld w;
    // All three parts stay null. The touch is held for three frames without being acted on, and
    // the area still publishes itself as `instance`.
    auto& area = w.make("StickArea").addComponent<JoystickEvent>();
    InputFeed::touchDown(1, 10, 10);
    w.step(3);
    w.expectLog(platform::LogLevel::Error,
                "JoystickEvent on \"StickArea\": JoystickBgImg, JoyStickImg and JoystickS must all be set");
    EXPECT_EQ(JoystickEvent::instance.get(), &area);
}

namespace {

// A knob of 64 x 64 resting at (100, 100) on 800 x 480: its corner may move in [68, 132].
struct RestingKnob {
    TestWorld w;
    Knob knob{};
    RestingKnob() {
        platform::Screen::hostSetSize(800, 480);
        knob = makeKnob(w, "Knob", {100, 100, 64, 64});
        // The first frame takes the current rectangle as the rest place, from which the limits
        // follow; touches are sent only after it.
        w.step();
    }
    // The deflection, from -1 to 1 on each axis, not a place on the screen.
    Vector2 position() const { return knob.stick->position; }
};

}  // namespace

TEST(JoystickTest, RestRectangleAndLimits) {
    RestingKnob k;
    const Joystick& j = *k.knob.stick;
    EXPECT_EQ(j.defaultRect, Rect(100, 100, 64, 64));
    EXPECT_EQ(j.guiTouchOffset, Vector2(32, 32));
    // guiCenter and the upper limit are equal here but measure different things: the first is
    // where a finger holds the knob at rest, the second the furthest place of the knob's corner.
    // Both are 100 plus half the size.
    EXPECT_EQ(j.guiCenter, Vector2(132, 132));
    EXPECT_EQ(j.guiBoundary.ZuiXiao, Vector2(68, 68));
    EXPECT_EQ(j.guiBoundary.ZuiDa, Vector2(132, 132));
}

TEST(JoystickTest, FollowsItsFingerInsideTheSquareWithoutADeadZone) {
    RestingKnob k;
    InputFeed::touchDown(1, 132, 132);
    k.w.step();
    EXPECT_EQ(k.position(), Vector2(0, 0));
    // The feed's touch 1 is read as finger 0, and touch 2 as finger 1 in the test of the stolen
    // latch; -1 stands for no finger.
    EXPECT_EQ(k.knob.stick->lastFingerId, 0);

    struct Row {
        Vector2 finger, position;
    };
    // Per axis, the corner is the finger minus 32, kept within [68, 132], and the deflection is
    // (corner - 100) / 32. Finger (148, 116) puts the corner at (116, 84), giving 16/32 and
    // -16/32. Multiples of 1/32 are exact in a float, so the rows can be compared with EXPECT_EQ.
    const std::vector<Row> rows{
        {{133, 132}, {1.0f / 32.0f, 0}},  // no dead zone: one pixel already counts
        {{148, 116}, {0.5f, -0.5f}},
        {{300, 300}, {1, 1}},  // a diagonal push reaches the square's corner
        {{-500, 132}, {-1, 0}},
        {{132, -500}, {0, -1}},
    };
    for (const Row& row : rows) {
        // The same touch goes on through all rows: once latched, the finger keeps the knob even
        // far outside its rectangle.
        InputFeed::touchMove(1, row.finger.x, row.finger.y);
        k.w.step();
        EXPECT_EQ(k.position(), row.position) << row.finger.x << "," << row.finger.y;
    }

    InputFeed::touchUp(1, 132, -500);
    k.w.step();
    EXPECT_EQ(k.position(), Vector2(0, 0));
    EXPECT_EQ(k.knob.stick->lastFingerId, -1);
    EXPECT_EQ(k.knob.texture->pixelRect, Rect(100, 100, 64, 64));
    k.w.step();
    EXPECT_EQ(k.position(), Vector2(0, 0)) << "no touches: at rest";
}

TEST(JoystickTest, OnlyATouchThatHitsTheKnobLatches) {
    RestingKnob k;
    InputFeed::touchDown(1, 300, 300);
    k.w.step();
    InputFeed::touchMove(1, 120, 120);  // sliding onto the knob latches it
    k.w.step();
    EXPECT_EQ(k.knob.stick->lastFingerId, 0);
    InputFeed::touchUp(1, 120, 120);
    k.w.step();

    // The latch from the slide ended with its touch, so a new touch off the knob, which covers
    // [100, 164), starts with none.
    InputFeed::touchDown(1, 300, 300);
    k.w.step();
    EXPECT_EQ(k.position(), Vector2(0, 0));
    EXPECT_EQ(k.knob.stick->lastFingerId, -1);
    InputFeed::touchUp(1, 300, 300);
    k.w.step();

    // Off centre, but on the knob. The knob centres itself under the finger at once instead of
    // keeping the grab offset: 116 - 32 = 84, and -16/32 = -0.5.
    InputFeed::touchDown(1, 116, 132);
    k.w.step();
    EXPECT_EQ(k.position(), Vector2(-0.5f, 0));
}

TEST(JoystickTest, ASecondFingerOverTheKnobStealsTheLatch) {
    RestingKnob k;
    InputFeed::touchDown(1, 132, 132);
    k.w.step();
    InputFeed::touchMove(1, 300, 300);  // knob corner at (132, 132), covering [132, 196)
    k.w.step();
    InputFeed::touchDown(2, 140, 140);
    k.w.step();
    EXPECT_EQ(k.knob.stick->lastFingerId, 1);
    // 140 - 32 = 108, and 8/32 = 0.25 on both axes.
    EXPECT_EQ(k.position(), Vector2(0.25f, 0.25f));
    // The knob now covers [108, 172), so (68, 68) misses it and the first finger cannot take the
    // latch back. Were it still followed, the result would be (-1, -1).
    InputFeed::touchMove(1, 68, 68);
    k.w.step();
    EXPECT_EQ(k.position(), Vector2(0.25f, 0.25f)) << "the first finger no longer drives it";
}

TEST(JoystickTest, AStickTakingAFingerResetsTheOtherAndGoneSticksAreSkipped) {
    TestWorld w;
    platform::Screen::hostSetSize(800, 480);
    Knob a = makeKnob(w, "A", {100, 100, 64, 64});
    Knob b = makeKnob(w, "B", {300, 100, 64, 64});
    w.step();
    InputFeed::touchDown(1, 132, 132);
    w.step();
    EXPECT_EQ(a.stick->lastFingerId, 0);
    // The centre of B. A's knob is stopped at corner x 132 and ends at 196, so the finger is over
    // B alone; B latches it and sends A to its rest place in the same frame.
    InputFeed::touchMove(1, 332, 132);
    w.step();
    EXPECT_EQ(b.stick->lastFingerId, 0);
    EXPECT_EQ(a.stick->lastFingerId, -1);
    EXPECT_EQ(a.texture->pixelRect, Rect(100, 100, 64, 64));
    EXPECT_EQ(Joystick::joysticks.size(), 2u);

    // The finger stays down meanwhile. `b` must not be used from here on, as its pointers lead to
    // the destroyed object.
    w.world().destroy(b.object);
    w.step();
    InputFeed::touchMove(1, 132, 132);
    w.step();  // A takes the finger back; B's entry is gone and skipped
    EXPECT_EQ(a.stick->lastFingerId, 0);
    EXPECT_EQ(Joystick::joysticks.size(), 2u) << "gathered once";
}

TEST(JoystickTest, ScreenPlacementAndReferenceScaling) {
    {
        TestWorld w;
        platform::Screen::hostSetSize(800, 480);
        Knob k = makeKnob(w, "Knob", {100, 100, 64, 64});
        // x and y of the transform are fractions of the screen added to the rectangle: 100 + 0.1 *
        // 800 = 180 and 100 + 0.2 * 480 = 196. They are then cleared, with z kept, so the offset
        // is held in the rectangle alone.
        k.object->transform().setPosition({0.1f, 0.2f, 3.0f});
        w.step();
        EXPECT_EQ(k.stick->defaultRect, Rect(180, 196, 64, 64));
        EXPECT_EQ(k.object->transform().position(), platform::Vector3(0, 0, 3));
    }
    {
        // The braces end the first world before this one is made. The screen is twice 800 x 480,
        // so (50, 40) becomes (100, 80).
        TestWorld w;
        platform::Screen::hostSetSize(1600, 960);
        Knob k = makeKnob(w, "Knob", {50, 40, 64, 64});
        w.step();
        EXPECT_EQ(k.texture->pixelRect, Rect(100, 80, 64, 64)) << "position scaled, size kept";
        EXPECT_EQ(k.stick->defaultRect, Rect(100, 80, 64, 64));
    }
}

TEST(JoystickTest, AdjustedBeforeItsFirstFrameIsNotScaledAgain) {
    TestWorld w;
    platform::Screen::hostSetSize(1600, 960);
    Knob k = makeKnob(w, "Knob", {400, 300, 64, 64}, false);
    // Takes the present rectangle as the rest place before any frame has run. The first frame must
    // then leave it alone; scaling by 2 would move it to (800, 600).
    k.stick->JoystickAdjust();  // the stick area placed it in pixels while it was hidden
    EXPECT_EQ(k.stick->defaultRect, Rect(400, 300, 64, 64));
    k.object->setActive(true);
    w.step();
    EXPECT_EQ(k.texture->pixelRect, Rect(400, 300, 64, 64));
    InputFeed::touchDown(1, 432, 332);
    w.step();
    EXPECT_EQ(k.stick->lastFingerId, 0);
    EXPECT_EQ(k.stick->position, Vector2(0, 0));
}

TEST(JoystickTest, AZeroSizedKnobGivesNoDeflection) {
    TestWorld w;
    platform::Screen::hostSetSize(800, 480);
    // With size 0 the travel is 0 too, so dividing the offset by it would be 0/0. The deflection
    // must come out as zero, and a NaN would fail the comparison, since it equals nothing.
    Knob k = makeKnob(w, "Knob", {100, 100, 0, 0});
    w.step();
    InputFeed::touchDown(1, 100, 100);
    w.step();
    InputFeed::touchMove(1, 200, 200);
    w.step();
    EXPECT_EQ(k.stick->position, Vector2(0, 0));
}
