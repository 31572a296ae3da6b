/*
 * Checks the script parser and the player that carries a parsed script out frame by frame. The
 * parser tests look at the steps with their source lines, or at the full text of the error that a
 * bad line throws. The player tests hand the parsed script to a player and call beforeFrame ahead
 * of the world's step, because what the script feeds in shows in the input state only once that
 * step has run. Input is read through static calls, so a TestWorld has to exist while those tests
 * run.
 */
#include <gtest/gtest.h>

#include "../../app/Script.h"
#include "platform/input/Input.h"
#include "support/TestWorld.h"

using app::parseScript;
using app::ScriptError;

TEST(Script, ParsesCommandsAndSkipsCommentsAndBlankLines) {
    // One text covers the ways a line can end or be padded: a comment behind a command, a carriage
    // return before the newline, tabs and spaces around words, and a last line with no newline.
    const auto script = parseScript(
        "# warm up\n"
        "wait 3   # three frames\r\n"
        "\n"
        "  \twait\t0\n"
        "quit\n"
        "# end",
        "play.txt");
    EXPECT_EQ(script.file, "play.txt");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].command->name, "wait");
    EXPECT_EQ(script.steps[0].count(0), 3);
    EXPECT_EQ(script.steps[0].line, 2);
    EXPECT_EQ(script.steps[1].count(0), 0);
    EXPECT_EQ(script.steps[1].line, 4);
    EXPECT_EQ(script.steps[2].command->name, "quit");
    EXPECT_EQ(script.steps[2].line, 5);

    // An empty script is valid and has no steps; it does not throw.
    EXPECT_TRUE(parseScript("", "empty.txt").steps.empty());
}

TEST(Script, BadLinesNameTheFileAndTheLine) {
    // The text is a std::string and not a C string because one case holds a zero byte.
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    // Two numbers fail on range, not on spelling: 3000000000 is above the largest 32-bit int,
    // 2147483647, and 1e39 is above the largest float, about 3.4e38. The explicit length 8 keeps
    // the bytes after the zero in the escaped case. The ten million K's must come back as 77 of
    // them and three dots, 80 characters.
    const std::vector<Case> cases{
        {"jump 3", 1, "s.txt:1: unknown command \"jump\" (commands: wait, quit, touch, key, mouse, mousebutton, button, tap, drag)"},
        {"wait 1\n\n# fine\nWAIT 2", 4, "s.txt:4: unknown command \"WAIT\" (commands: wait, quit, touch, key, mouse, mousebutton, button, tap, drag)"},
        {"wait", 1, "s.txt:1: wait takes 1 argument (wait FRAMES)"},
        {"wait 1 2", 1, "s.txt:1: wait takes 1 argument (wait FRAMES)"},
        {"quit now", 1, "s.txt:1: quit takes 0 arguments (quit)"},
        {"wait 1\nwait -1", 2, "s.txt:2: wait: \"-1\" is not a whole number, 0 or more (wait FRAMES)"},
        {"wait 1.5", 1, "s.txt:1: wait: \"1.5\" is not a whole number, 0 or more (wait FRAMES)"},
        {"wait 3000000000", 1, "s.txt:1: wait: \"3000000000\" is not a whole number, 0 or more (wait FRAMES)"},
        {"touch press 0 1 2", 1,
         "s.txt:1: touch: \"press\" is not one of down, move, up, cancel (touch down|move|up|cancel CONTACT X Y)"},
        {"touch down 0 x 2", 1, "s.txt:1: touch: \"x\" is not a number (touch down|move|up|cancel CONTACT X Y)"},
        {"key down Hyper", 1, "s.txt:1: key: unknown key \"Hyper\" (key down|up NAME)"},
        {"key held Q", 1, "s.txt:1: key: \"held\" is not one of down, up (key down|up NAME)"},
        {"mousebutton 3 down", 1, "s.txt:1: mousebutton: button 3 is not 0, 1 or 2 (mousebutton BUTTON down|up)"},
        {"button Fire2 on", 1, "s.txt:1: button: \"on\" is not one of down, up (button NAME down|up)"},
        {"mouse nan 2", 1, "s.txt:1: mouse: \"nan\" is not a number (mouse X Y)"},
        {"mouse 1 inf", 1, "s.txt:1: mouse: \"inf\" is not a number (mouse X Y)"},
        {"touch down 0 -infinity 2", 1,
         "s.txt:1: touch: \"-infinity\" is not a number (touch down|move|up|cancel CONTACT X Y)"},
        {"mouse 1e39 0", 1, "s.txt:1: mouse: \"1e39\" is not a number (mouse X Y)"},
        // Bad input is quoted escaped and shortened.
        {std::string("jump\0\x01\x7f\xff", 8), 1,
         "s.txt:1: unknown command \"jump\\x00\\x01\\x7f\\xff\" (commands: wait, quit, touch, key, mouse, mousebutton, "
         "button, tap, drag)"},
        {"key down " + std::string(10'000'000, 'K'), 1,
         "s.txt:1: key: unknown key \"" + std::string(77, 'K') + "...\" (key down|up NAME)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseScript(c.text, "s.txt");
            // Reached only when the parser accepts the text. Without it a missing error would
            // pass, as all the checks sit in the catch block.
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.file(), "s.txt");
            EXPECT_EQ(e.line(), c.line);
        }
    }
}

TEST(Script, PlayerWaitsFramesThenQuits) {
    testing_support::TestWorld w;
    app::ScriptPlayer player(parseScript("wait 2\nwait 0\nquit", "s.txt"));
    int frames = 0;
    // The limit of 20 ends the loop if the quit never takes effect, so the test fails on the count
    // and does not hang.
    while (!w.world().hasQuit() && frames < 20) {
        player.beforeFrame();
        w.step();
        ++frames;
    }
    // The first two beforeFrame calls are used up by wait 2. The third passes wait 0, which costs
    // no frame, and runs quit before the third step.
    EXPECT_EQ(frames, 3) << "two frames of waiting, then the quit takes effect at the end of the third";
}

TEST(Script, PlayerFinishesAfterItsLastWait) {
    app::ScriptPlayer player(parseScript("wait 2", "s.txt"));
    EXPECT_FALSE(player.finished());
    // Each call uses up one waited frame, and the second already leaves the player finished, with
    // no third call to notice the end.
    player.beforeFrame();
    player.beforeFrame();
    EXPECT_TRUE(player.finished());
}

TEST(Script, InputLinesReachTheNextFramesInput) {
    testing_support::TestWorld w;
    app::ScriptPlayer player(parseScript("touch down 0 100 50\nkey down Q\nbutton Fire2 down\nwait 1\n"
                                         "touch move 0 130 50\nkey up Q\nwait 1\ntouch up 0 130 50",
                                         "s.txt"));
    // One call runs all lines up to the next wait, so the touch, the key and the button arrive in
    // the same frame.
    player.beforeFrame();
    w.step();
    ASSERT_EQ(platform::Input::touchCount(), 1);
    EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Began);
    EXPECT_TRUE(platform::Input::GetKeyDown(platform::KeyCode::Q));
    EXPECT_TRUE(platform::Input::GetButton("Fire2"));
    player.beforeFrame();
    w.step();
    EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Moved);
    // The delta is measured from the frame before: 130 - 100 = 30 pixels.
    EXPECT_FLOAT_EQ(platform::Input::GetTouch(0).deltaPosition.x, 30.0f);
    EXPECT_TRUE(platform::Input::GetKeyUp(platform::KeyCode::Q));
    player.beforeFrame();
    w.step();
    EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Ended);
}
