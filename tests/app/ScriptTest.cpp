#include <gtest/gtest.h>

#include "../../app/Script.h"
#include "support/TestWorld.h"

using app::parseScript;
using app::ScriptError;

TEST(Script, ParsesCommandsAndSkipsCommentsAndBlankLines) {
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

    EXPECT_TRUE(parseScript("", "empty.txt").steps.empty());
}

TEST(Script, BadLinesNameTheFileAndTheLine) {
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    const std::vector<Case> cases{
        {"jump 3", 1, "s.txt:1: unknown command \"jump\" (commands: wait, quit)"},
        {"wait 1\n\n# fine\nWAIT 2", 4, "s.txt:4: unknown command \"WAIT\" (commands: wait, quit)"},
        {"wait", 1, "s.txt:1: wait takes 1 argument (wait FRAMES)"},
        {"wait 1 2", 1, "s.txt:1: wait takes 1 argument (wait FRAMES)"},
        {"quit now", 1, "s.txt:1: quit takes 0 arguments (quit)"},
        {"wait 1\nwait -1", 2, "s.txt:2: wait: \"-1\" is not a whole number, 0 or more (wait FRAMES)"},
        {"wait 1.5", 1, "s.txt:1: wait: \"1.5\" is not a whole number, 0 or more (wait FRAMES)"},
        {"wait 3000000000", 1, "s.txt:1: wait: \"3000000000\" is not a whole number, 0 or more (wait FRAMES)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseScript(c.text, "s.txt");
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
    while (!w.world().hasQuit() && frames < 20) {
        player.beforeFrame();
        w.step();
        ++frames;
    }
    EXPECT_EQ(frames, 3) << "two frames of waiting, then the quit takes effect at the end of the third";
}

TEST(Script, PlayerFinishesAfterItsLastWait) {
    app::ScriptPlayer player(parseScript("wait 2", "s.txt"));
    EXPECT_FALSE(player.finished());
    player.beforeFrame();
    player.beforeFrame();
    EXPECT_TRUE(player.finished());
}
