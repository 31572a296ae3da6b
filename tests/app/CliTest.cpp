/*
 * Tests the command line at three levels: parseArgs turning words into options, runMain turning
 * them into an exit status and output, and defaultPrefsPath choosing a file from two environment
 * values. runMain writes to the streams it is handed and defaultPrefsPath takes its values as
 * parameters, so these tests run in-process and leave the real environment alone. The last two
 * tests are tables; the inputs of a row go into the trace, so a failure shows which row it came
 * from.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "../../app/Cli.h"

using app::Command;
using app::parseArgs;
using Args = std::vector<std::string>;

TEST(Cli, GoodArgumentsFillTheOptions) {
    const auto all = parseArgs({"--content", "c", "--prefs", "p.sqlite", "--scene", "S", "--script", "s.txt",
                                "--frames", "60"});
    ASSERT_TRUE(all.ok()) << all.error;
    EXPECT_EQ(all.options.command, Command::Run);
    EXPECT_EQ(all.options.contentDir, "c");
    EXPECT_EQ(all.options.prefsFile, "p.sqlite");
    EXPECT_EQ(all.options.scene, "S");
    EXPECT_EQ(all.options.scriptFile, "s.txt");
    EXPECT_EQ(all.options.frames, 60);

    const auto none = parseArgs({});
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.options.command, Command::Run);
    EXPECT_FALSE(none.options.frames.has_value()) << "without --frames the game runs until it quits";
    EXPECT_TRUE(none.options.contentDir.empty() && none.options.prefsFile.empty() && none.options.scene.empty());

    // The "--name=value" form must fill the same options as two separate words. A frame count of 0
    // is a real value here, distinct from the unset optional that means no limit.
    const auto joined = parseArgs({"--frames=0", "--scene=Demo"});
    ASSERT_TRUE(joined.ok()) << joined.error;
    EXPECT_EQ(joined.options.frames, 0);
    EXPECT_EQ(joined.options.scene, "Demo");

    // As the first word, "prefs" selects the dump command and the next word goes into
    // prefsDumpFile; prefsFile belongs to the --prefs option.
    const auto prefs = parseArgs({"prefs", "saved.sqlite"});
    ASSERT_TRUE(prefs.ok());
    EXPECT_EQ(prefs.options.command, Command::PrefsDump);
    EXPECT_EQ(prefs.options.prefsDumpFile, "saved.sqlite");

    // Help wins even when valid options come before it.
    EXPECT_EQ(parseArgs({"--frames", "5", "--help"}).options.command, Command::Help);
}

// The out and err columns are substrings. An empty one matches any text, so the requirement that a
// stream be empty is checked separately in the loop, according to the status.
TEST(Cli, ExitStatusAndMessages) {
    struct Case {
        Args args;
        int status;
        std::string out;  // a part of stdout
        std::string err;  // a part of stderr
        bool usage = false;  // argument errors show the usage
    };
    const std::string content = SHOOTER_CONTENT_DIR;
    // The two rows with five million characters pin how long input is shortened: 77 characters,
    // then "...". Escapes count at their written length, so "ex\ttra\x01" takes 11 and leaves room
    // for 66 of the y's; "--" takes 2 and leaves 75 z's. Of the numbers, "99999999999" is refused
    // like a word, not wrapped or clamped.
    const std::vector<Case> cases{
        {{"--help"}, 0, "Usage: game [options]", ""},
        {{"-h"}, 0, "game prefs FILE", ""},
        {{"--frames"}, 2, "", "game: --frames needs a value (N)", true},
        {{"--frames", "-1"}, 2, "", "--frames needs a whole number of frames, 0 or more, not \"-1\"", true},
        {{"--frames", "ten"}, 2, "", "not \"ten\"", true},
        {{"--frames", "99999999999"}, 2, "", "not \"99999999999\"", true},
        {{"--frames="}, 2, "", "not \"\"", true},
        {{"--bogus"}, 2, "", "game: unknown option --bogus", true},
        {{"--bogus=1"}, 2, "", "game: unknown option --bogus", true},
        {{"extra"}, 2, "", "game: unexpected argument \"extra\"", true},
        {{std::string("ex\ttra\x01") + std::string(5'000'000, 'y')}, 2, "",
         "game: unexpected argument \"ex\\ttra\\x01" + std::string(66, 'y') + "...\"\n", true},
        {{"--" + std::string(5'000'000, 'z')}, 2, "", "game: unknown option --" + std::string(75, 'z') + "...\n", true},
        {{"--frames", "9\n"}, 2, "", "not \"9\\n\"", true},
        {{"--scene", "A", "--scene", "B"}, 2, "", "game: --scene is given twice", true},
        {{"--content", ""}, 2, "", "game: --content needs a folder", true},
        {{"--prefs", ""}, 2, "", "game: --prefs needs a file", true},
        {{"prefs"}, 2, "", "game: prefs needs exactly one FILE", true},
        {{"prefs", "a", "b"}, 2, "", "game: prefs needs exactly one FILE", true},
        {{"--frames", "1", "prefs", "a"}, 2, "", "unexpected argument \"prefs\"", true},
        {{"prefs", "/nonexistent/dir/p.sqlite"}, 2, "", "game: /nonexistent/dir/p.sqlite: "},
        {{"--content", content, "--scene", "Nowhere"}, 2, "", "game: unknown scene \"Nowhere\" (scenes: "},
        {{"--content", "/nonexistent/content"}, 2, "", "game: bad content: /nonexistent/content/project.json"},
        {{"--content", content, "--script", "/nonexistent/s.txt"}, 2, "",
         "game: bad script: /nonexistent/s.txt: cannot be read"},
    };
    for (const auto& c : cases) {
        std::string joined;
        // The brackets keep an empty argument visible: "--content" with an empty value reads
        // "[--content] []".
        for (const auto& a : c.args) joined += " [" + a + "]";
        SCOPED_TRACE("args:" + joined);
        std::ostringstream out, err;
        EXPECT_EQ(app::runMain(c.args, out, err), c.status);
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        if (c.status == 0) {
            EXPECT_EQ(err.str(), "");
        } else {
            EXPECT_EQ(out.str(), "") << "errors go to stderr only";
        }
        // Compared for equality, so the usage must also be absent where it is not expected. Bad
        // files, scenes and scripts exit with 2 as well, but print just their message; for --help
        // the usage goes to the other stream.
        EXPECT_EQ(err.str().find("Usage: game") != std::string::npos, c.usage) << err.str();
    }
}

TEST(Cli, DefaultPrefsPathFollowsTheDataFolderRules) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::string> path;
    };
    // An absolute xdg wins and needs no home. Null, empty and relative values all count as unset
    // and fall back to .local/share under home; with neither usable there is no path at all, not a
    // relative one.
    const std::vector<Case> cases{
        {"/data", "/home/u", "/data/shooter/prefs.sqlite"},
        {nullptr, "/home/u", "/home/u/.local/share/shooter/prefs.sqlite"},
        {"", "/home/u", "/home/u/.local/share/shooter/prefs.sqlite"},
        {"relative/dir", "/home/u", "/home/u/.local/share/shooter/prefs.sqlite"},
        {"/data", nullptr, "/data/shooter/prefs.sqlite"},
        {nullptr, nullptr, std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        // Null is replaced by a word first, because building a std::string from a null pointer is
        // undefined.
        SCOPED_TRACE(std::string("xdg=") + (c.xdg ? c.xdg : "(unset)") + " home=" + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(app::defaultPrefsPath(c.xdg, c.home), c.path);
    }
}
