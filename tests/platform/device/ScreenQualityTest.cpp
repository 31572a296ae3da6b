// The screen, the engine's quality levels and the device facts, with their headless fakes.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/QualitySettings.h"
#include "platform/device/Screen.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;

TEST(Screen, ChangesTakeEffectAtTheEndOfTheFrame) {
    TestWorld w;
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(Screen::fullScreen());
    w.step();

    Screen::setResolution(800, 480, true);
    EXPECT_EQ(Screen::width(), 1280) << "reads answer the applied state";
    EXPECT_FALSE(Screen::fullScreen());
    w.step();
    // setResolution was given no refresh rate, and the applied resolution reports 60.
    EXPECT_EQ(Screen::currentResolution(), (Resolution{800, 480, 60}));
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::requests(), (std::vector<Screen::Request>{{800, 480, true}}));

    // The last change of a frame wins, whichever call made it.
    Screen::setResolution(1024, 576, true);
    // Changes only the flag of the pending request and keeps its 1024 x 576 size. Both calls
    // therefore reach the screen as one request, which is why the count below is 2 and not 3.
    Screen::setFullScreen(false);
    w.step();
    EXPECT_EQ(Screen::width(), 1024);
    EXPECT_FALSE(Screen::fullScreen());

    Screen::setResolution(0, 480, true);
    Screen::setResolution(640, -1, false);
    w.step();
    EXPECT_EQ(Screen::width(), 1024) << "a size of 0 or less is refused";
    EXPECT_EQ(Screen::requests().size(), 2u);
    EXPECT_TRUE(w.log().containsText("Screen resolution 0 x 480 refused"));
}

TEST(Screen, HostSettingsAndAProcessReset) {
    TestWorld w;
    // Unlike setResolution, a host setting applies at once, without a step, and may be 0.
    Screen::hostSetSize(800, 0);
    EXPECT_EQ(Screen::height(), 0) << "a minimised window";
    // Given out of order on purpose: the list comes back sorted by width and then height, so 1280
    // x 600 precedes 1280 x 720.
    Screen::hostSetResolutions({{1920, 1080, 60}, {800, 480, 60}, {1280, 720, 60}, {1280, 600, 60}});
    EXPECT_EQ(Screen::resolutions(),
              (std::vector<Resolution>{{800, 480, 60}, {1280, 600, 60}, {1280, 720, 60}, {1920, 1080, 60}}));
    Screen::hostSetResolutions({});
    EXPECT_TRUE(Screen::resolutions().empty());
    Screen::hostSetFullScreen(true);
    // Puts back the default size, the windowed state and a list with one resolution, in place of
    // the empty list set above.
    resetProcess();
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1280, 720, 60}));
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::resolutions().size(), 1u);
}

TEST(QualitySettings, ThreeLevelsAndOnlyThose) {
    TestWorld w;
    EXPECT_EQ(QualitySettings::names().size(), 3u);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 0) << "the launch level by default";
    QualitySettings::setQualityLevel(2, false);
    // The omitted second argument counts as true, as the recorded change {1, true} shows.
    QualitySettings::setQualityLevel(1);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 1);
    // Levels run from 0 to 2. The game's call refuses others and records no change, whereas
    // hostSetLevel below clamps 7 to 2.
    for (int bad : {3, -1}) {
        QualitySettings::setQualityLevel(bad);
        EXPECT_EQ(QualitySettings::getQualityLevel(), 1) << bad;
    }
    EXPECT_TRUE(w.log().containsText("Quality level 3 does not exist"));
    EXPECT_EQ(QualitySettings::changes(),
              (std::vector<QualitySettings::Change>{{2, false}, {1, true}}));

    QualitySettings::hostSetLevel(7);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 2) << "a host setting is clamped";
    resetProcess();
    EXPECT_EQ(QualitySettings::getQualityLevel(), 0);
    EXPECT_TRUE(QualitySettings::changes().empty());
}

TEST(DeviceInfo, FactsAreSettings) {
    TestWorld w;
    EXPECT_EQ(DeviceInfo::facts(), DeviceFacts{});
    // The values are shader level, fill rate, memory size and processor count, in that order. The
    // -1 is passed through unchanged.
    DeviceInfo::hostSetFacts({35, -1, 1024, 6});
    EXPECT_EQ(DeviceInfo::graphicsShaderLevel(), 35);
    EXPECT_EQ(DeviceInfo::graphicsPixelFillrate(), -1);
    EXPECT_EQ(DeviceInfo::graphicsMemorySize(), 1024);
    EXPECT_EQ(DeviceInfo::processorCount(), 6);
    resetProcess();
    EXPECT_EQ(DeviceInfo::facts(), DeviceFacts{});
}
