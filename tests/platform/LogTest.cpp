/*
 * Checks that log texts arrive unaltered and in order, spaces included, and that a once key blocks
 * repeats until the keys are reset.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Log, TextsReachSinksExactlyAsGiven) {
    LogCapture cap;
    Log::info("objectPrice == null ");
    Log::info(std::string("music = ") + "bg" + " value =  " + "0");
    Log::warning("Can't unlock wave!");
    Log::error("High Score Index is out of range!");
    const std::vector<LogLine> expected{{LogLevel::Info, "objectPrice == null "},
                                        {LogLevel::Info, "music = bg value =  0"},
                                        {LogLevel::Warning, "Can't unlock wave!"},
                                        {LogLevel::Error, "High Score Index is out of range!"}};
    EXPECT_EQ(cap.lines(), expected);
}

TEST(Log, OnceLogsTheFirstTimeUntilReset) {
    LogCapture cap;
    // The keys are shared by the whole process, so a key used by an earlier test could swallow the
    // first line.
    Log::resetOnceKeys();
    Log::once("k", LogLevel::Warning, "first");
    // The key decides, not the text: a different message under "k" is still dropped.
    Log::once("k", LogLevel::Warning, "second");
    EXPECT_EQ(cap.lines().size(), 1u);
    Log::resetOnceKeys();
    Log::once("k", LogLevel::Warning, "again");
    EXPECT_EQ(cap.lines().size(), 2u);
}
