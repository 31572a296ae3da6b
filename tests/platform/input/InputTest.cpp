/*
 * Checks how input queued through InputFeed becomes the per-frame state that Input reports. A test
 * feeds changes, calls step() to have them sampled, and then reads keys, touches, the pointer,
 * buttons or axes; feeding alone changes nothing that Input returns. Pressed and released states
 * last for one frame, so the number of steps between feeding and reading matters. Several changes
 * to one key or touch may need more than one frame to show.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using nlohmann::json;

namespace {

// Reads the input the way game code does, once per frame in its update.
class InputProbe : public Behaviour {
    PLATFORM_COMPONENT(InputProbe, Behaviour)
public:
    // Set by the test and run inside the frame. The check in Update matters because calling an
    // empty std::function throws.
    std::function<void()> read;
    void Update() override {
        if (read) read();
    }
};

}  // namespace

TEST(Input, PressedAndReleasedHoldOnlyInTheirFrame) {
    TestWorld w;
    std::vector<int> pressed, held, released;
    auto& probe = w.make("Probe").addComponent<InputProbe>();
    // Records frame numbers rather than flags, so a press reported one frame late or for two
    // frames shows up in the lists.
    probe.read = [&] {
        const int frame = static_cast<int>(w.world().frameCount());
        if (Input::GetKeyDown(KeyCode::Space)) pressed.push_back(frame);
        if (Input::GetKey(KeyCode::Space)) held.push_back(frame);
        if (Input::GetKeyUp(KeyCode::Space)) released.push_back(frame);
    };
    // Input is fed before the step, so a change made at 3 is already visible to the Update of
    // frame 3. The key counts as held in 3, 4 and 5 but no longer in 6, the frame of its release.
    for (int frame = 1; frame <= 8; ++frame) {
        if (frame == 3) InputFeed::key(KeyCode::Space, true);
        if (frame == 6) InputFeed::key(KeyCode::Space, false);
        w.step();
    }
    EXPECT_EQ(pressed, std::vector<int>{3});
    EXPECT_EQ(held, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(released, std::vector<int>{6});
}

TEST(Input, TwoChangesBeforeOneFrameAreSeenInTwoFrames) {
    TestWorld w;
    // A key takes one change per frame, so the release of Q waits for the second step. Merging
    // both changes into one frame would hide the tap from code that polls the held state.
    InputFeed::key(KeyCode::Q, true);
    InputFeed::key(KeyCode::Q, false);
    InputFeed::key(KeyCode::R, true);
    w.step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Q));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::R)) << "other keys are not held back";
    w.step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
    EXPECT_TRUE(Input::GetKey(KeyCode::R));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftControl));
    EXPECT_FALSE(Input::GetKey(KeyCode::Alpha1)) << "keys are distinct";
}

TEST(Input, TouchDragAcrossFrames) {
    TestWorld w;
    struct Expect {
        int count;
        TouchPhase phase;
        Vector2 position, delta;
    };
    // 7 is the feed's own touch id. The game sees finger id 0, which is assigned separately.
    InputFeed::touchDown(7, 100, 100);
    // The first frame still reports (100, 100) with no movement. This move and the one to 110 then
    // merge in the second frame, giving a delta of 10 from 100 rather than 6 from 104.
    InputFeed::touchMove(7, 104, 100);  // before the first frame too: shown as movement in the second
    const std::vector<std::function<void()>> feed{
        [] {},
        [] { InputFeed::touchMove(7, 110, 100); },
        [] {},
        [] { InputFeed::touchMove(7, 130, 90); },
        [] { InputFeed::touchUp(7, 131, 90); },
        [] {},
    };
    const std::vector<Expect> expected{
        {1, TouchPhase::Began, {100, 100}, {0, 0}},    {1, TouchPhase::Moved, {110, 100}, {10, 0}},
        {1, TouchPhase::Stationary, {110, 100}, {0, 0}}, {1, TouchPhase::Moved, {130, 90}, {20, -10}},
        {1, TouchPhase::Ended, {131, 90}, {1, 0}},     {0, TouchPhase::Began, {0, 0}, {0, 0}},
    };
    // Entry i is fed just before frame i + 1. The release in the fifth also moves the touch, from
    // 130 to 131, so the ended touch has a delta of 1.
    for (std::size_t i = 0; i < feed.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        feed[i]();
        w.step();
        ASSERT_EQ(Input::touchCount(), expected[i].count);
        // With no touches there is nothing to read, and the rest of that row is only filler.
        if (expected[i].count == 0) continue;
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, expected[i].phase);
        EXPECT_EQ(t.position, expected[i].position);
        EXPECT_EQ(t.deltaPosition, expected[i].delta);
    }
    // On a touch screen the pointer keeps the last touch position, and touch 0 was mouse button 0.
    EXPECT_EQ(Input::mousePosition(), Vector3(131, 90, 0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, TouchesKeepTheirOrderAndReuseTheLowestFreeFingerId) {
    TestWorld w;
    InputFeed::touch(1, TouchPhase::Began, 10, 10);
    InputFeed::touch(2, TouchPhase::Began, 20, 20);
    w.step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "touch 0 presses the pointer";

    // Finger id 0 stays taken during this frame, because the canceled touch is still listed. It is
    // free again in the next one.
    InputFeed::touch(1, TouchPhase::Canceled, 10, 10);
    w.step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled) << "listed in its last frame";
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    InputFeed::touch(3, TouchPhase::Began, 30, 30);
    w.step();
    ASSERT_EQ(Input::touchCount(), 2);
    // A list index is not a finger id: the older touch has moved up to index 0 but keeps id 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the freed id is reused, listed after the older touch";
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(30, 30));

    // A tap that begins and ends before one frame: began in one frame, ended in the next.
    InputFeed::touch(9, TouchPhase::Began, 5, 5);
    InputFeed::touch(9, TouchPhase::Ended, 5, 5);
    w.step();
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Began);
    w.step();
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Ended);
    w.step();
    EXPECT_EQ(Input::touchCount(), 2);

    // Only two touches are listed, so index 5 is out of range. The call logs the test's single
    // warning.
    Input::GetTouch(5);
    EXPECT_EQ(w.log().ofLevel(LogLevel::Warning).size(), 1u) << "no read past the list";
}

TEST(Input, MouseButtonsNamedButtonsAndAxes) {
    TestWorld w;
    Input::setTouchSupported(false);
    // Sets a starting position in a frame of its own, so that the next move is measured from x =
    // 200: 250 - 200 = 50 pixels.
    InputFeed::mouseMove(200, 100);
    w.step();
    InputFeed::mouseMove(250, 80);
    InputFeed::mouseButton(1, true);
    w.step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f) << "50 pixels × 0.1";
    EXPECT_EQ(Input::mousePosition(), Vector3(250, 80, 0));
    EXPECT_TRUE(Input::GetButtonDown("Fire2")) << "the secondary mouse button";
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    w.step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_TRUE(Input::GetButton("Fire2"));
    EXPECT_FALSE(Input::GetButtonDown("Fire2"));

    // Buttons held through the feed, as an input script does.
    InputFeed::mouseButton(1, false);
    InputFeed::button("Zoom", true);
    w.step();
    EXPECT_TRUE(Input::GetButtonUp("Fire2"));
    EXPECT_TRUE(Input::GetButtonDown("Zoom"));
    // The mouse button bound to Fire2 was released in the previous frame, so this hold counts as a
    // new press.
    InputFeed::button("Fire2", true);
    w.step();
    EXPECT_TRUE(Input::GetButtonDown("Fire2")) << "held through the feed, whatever its bindings";

    // Touches do not move the mouse without a touch screen.
    InputFeed::touch(0, TouchPhase::Began, 5, 5);
    w.step();
    EXPECT_EQ(Input::mousePosition(), Vector3(250, 80, 0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // An unknown button reads as not held and an unknown axis as 0. Each logs one warning, which
    // makes the two counted below.
    EXPECT_FALSE(Input::GetButton("Warp"));
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_EQ(w.log().ofLevel(LogLevel::Warning).size(), 2u);
}

TEST(Input, SettingsFromProjectDataAndSamplingWhilePaused) {
    json project = TestWorld::defaultProject();
    // The settings must be in the project before the world is built from it. They rebind Fire2 to
    // include LeftAlt and raise the mouse scale, so 10 pixels × 0.5 gives the 5.0 checked below.
    project["settings"] = {{"input", {{"mouseAxisScale", 0.5}, {"buttons", {{"Fire2", {"LeftAlt", "Mouse1"}}}}}}};
    TestWorld w(project);
    // A time scale of 0 pauses game time, yet each step must still sample input, or a paused game
    // could not react to a key.
    w.world().setTimeScale(0.0f);
    w.step();
    InputFeed::key(KeyCode::LeftAlt, true);
    InputFeed::mouseMove(10, 0);
    w.step();
    EXPECT_TRUE(Input::GetButtonDown("Fire2"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(Input::mouseAxisScale(), 0.5f);
}

TEST(Input, ReleaseAllAndTheCursor) {
    TestWorld w;
    InputFeed::key(KeyCode::E, true);
    InputFeed::touch(0, TouchPhase::Began, 1, 1);
    w.step();
    // This press is still queued when everything is released, so it is dropped and Tab never goes
    // down. E and the touch were already sampled, so they end visibly, as a key release and a
    // canceled touch.
    InputFeed::key(KeyCode::Tab, true);
    InputFeed::releaseAll();
    EXPECT_EQ(InputFeed::pending(), 1u) << "queued input is dropped";
    w.step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    EXPECT_FALSE(Input::GetKey(KeyCode::Tab));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    w.step();
    EXPECT_EQ(Input::touchCount(), 0);

    Cursor::setLockState(CursorLockMode::Locked);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    EXPECT_EQ(keyCodeFromName("LeftControl"), KeyCode::LeftControl);
    EXPECT_EQ(keyCodeFromName("Alpha0"), KeyCode::Alpha0);
    EXPECT_FALSE(keyCodeFromName("Hyper"));
}

TEST(Input, KeysByNameAsTheHostFeedsThem) {
    TestWorld w;
    EXPECT_TRUE(InputFeed::keyDown("LeftControl"));
    EXPECT_TRUE(InputFeed::keyDown("LeftAlt"));
    EXPECT_TRUE(InputFeed::keyDown("Z"));
    EXPECT_FALSE(InputFeed::keyDown("Hyper"));
    EXPECT_FALSE(InputFeed::keyUp(""));
    // "None" is refused like an unknown name, and so is mouse button 3. Only the three accepted
    // presses are pending.
    EXPECT_FALSE(InputFeed::keyDown("None"));
    EXPECT_FALSE(InputFeed::mouseButton(3, true));
    EXPECT_EQ(InputFeed::pending(), 3u) << "refused names queue nothing";
    // Z must be sampled as down before its release is fed, so that the next frame shows the
    // release while both modifiers are still held.
    w.step();
    EXPECT_TRUE(InputFeed::keyUp("Z"));
    w.step();
    // The tool shortcut: both left-hand modifiers held while Z is released; right-hand ones are other keys.
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl) && Input::GetKey(KeyCode::LeftAlt) && Input::GetKeyUp(KeyCode::Z));
    EXPECT_FALSE(Input::GetKey(KeyCode::RightControl) || Input::GetKey(KeyCode::RightAlt));
}

TEST(Input, EveryKeyIsFoundByItsOwnName) {
    // Starts at 1, leaving out value 0, and stops before Count, which is one past the last key.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        const auto k = static_cast<KeyCode>(i);
        // Checked first because the next line uses the name for the lookup and for its message. If
        // two keys shared a name, the lookup could return only one of them and the other would
        // fail the comparison.
        ASSERT_NE(toString(k), nullptr) << i;
        EXPECT_EQ(keyCodeFromName(toString(k)), k) << toString(k);
    }
}

TEST(Input, ADesktopPlayersKeysByName) {
    TestWorld w;
    // These are different keys, so none waits for another and one step presses them all.
    for (const char* name : {"Escape", "Return", "Backspace", "LeftShift", "RightShift", "UpArrow", "DownArrow",
                             "LeftArrow", "RightArrow"})
        EXPECT_TRUE(InputFeed::keyDown(name)) << name;
    w.step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::Tab)) << "Escape is a key of its own";
    // Only Escape is released. Return stays held in the next frame, which shows that the release
    // does not affect other keys.
    EXPECT_TRUE(InputFeed::keyUp("Escape"));
    w.step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
}
