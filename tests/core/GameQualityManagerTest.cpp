// The game's quality settings: the automatic choice, switching levels and what each level sets.
#include <gtest/gtest.h>

#include "core/GameQualityManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/QualitySettings.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Terrain.h"
#include "support/RenderFixtures.h"
#include "support/TestWorld.h"

using game::GameQualityManager;
using platform::Camera;
using platform::DeviceFacts;
using platform::DeviceInfo;
using platform::LogLevel;
using platform::QualitySettings;
using platform::RenderingPath;
using platform::Resolution;
using platform::Screen;
using platform::Terrain;
using namespace testing_support;

namespace {

// Sizes grow with the index, so a requested size identifies its entry: entry 4 is 896 x 504.
std::vector<Resolution> resolutionList(int n) {
    std::vector<Resolution> list;
    for (int i = 0; i < n; ++i) list.push_back({640 + 64 * i, 360 + 36 * i, 60});
    return list;
}

// A level scene: the main camera (far clip 1000) and an active terrain.
struct QualityScene {
    // References into the world: a scene must be declared after its TestWorld and not outlive it.
    Camera& camera;
    Terrain& terrain;
    explicit QualityScene(TestWorld& w)
        : camera(makeCamera(w, "Main Camera")), terrain(w.make("Terrain").addComponent<Terrain>()) {}
};

}  // namespace

TEST(GameQualityManagerTest, AutomaticChoiceFromDeviceFactsAndScreenSize) {
    struct Case {
        int width, height;
        DeviceFacts facts;  // shader level, fill rate, memory, processors
        int level;
        const char* what;
    };
    // A fill rate of -1 means unknown and is estimated: a base from the shader level, scaled for
    // processors and memory, as 3000 x 2 / 2 = 3000 in the second row. The other fill rates given
    // here are used as they are. k grows with the screen and fits (width x height + 120000) x 30 /
    // 1000000: 1280 x 720 gives 31.248, 800 x 500 gives 15.6.
    const Case cases[] = {
        {1280, 720, {35, -1, 1024, 4}, 2, "estimate 3000 x 2 x 2 = 12000"},
        {1280, 720, {35, -1, 128, 4}, 0, "estimate 3000 x 2 / 2 = 3000"},
        {1280, 720, {0, 5000, 0, 0}, 1, "known fill rate 5000"},
        {1280, 720, {5, -1, 256, 2}, 0, "estimate 1000"},
        {1280, 720, {15, -1, 512, 6}, 1, "estimate 1300 x 3 x 2 = 7800"},
        {1280, 720, {25, -1, 300, 3}, 0, "estimate 2000 x 2 = 4000, just below 4062.24"},
        // Strict thresholds k x 130 = 4062.24 and k x 300 = 9374.4 (k = 31.248).
        {1280, 720, {0, 4062, 0, 0}, 0, "not above k x 130"},
        {1280, 720, {0, 4063, 0, 0}, 1, "the next integer above it"},
        {1280, 720, {0, 9374, 0, 0}, 1, "not above k x 300"},
        {1280, 720, {0, 9375, 0, 0}, 2, "above k x 300"},
        // In single precision k x 130 is 2027.9999 on an 800 x 500 screen (exactly 2028 in
        // real arithmetic), so a fill rate of 2028 is above it.
        {800, 500, {0, 2028, 0, 0}, 1, "single-precision threshold"},
        {800, 500, {0, 2027, 0, 0}, 0, "below the single-precision threshold"},
    };
    for (const auto& c : cases) {
        TestWorld w;
        QualityScene scene(w);
        // Screen size and device facts have to be in place before Init, which makes the choice
        // once and keeps it.
        Screen::hostSetSize(c.width, c.height);
        DeviceInfo::hostSetFacts(c.facts);
        GameQualityManager::Instance().Init();
        EXPECT_EQ(GameQualityManager::Instance().CurQuality(), c.level) << c.what;
        EXPECT_EQ(QualitySettings::getQualityLevel(), c.level) << c.what;
        EXPECT_TRUE(GameQualityManager::Instance().autoChoosed);
        // The far clip plane shows that the level's settings were applied, not just its number:
        // 400, 600 or 800.
        EXPECT_FLOAT_EQ(scene.camera.farClipPlane, 400.0f + 200.0f * static_cast<float>(c.level)) << c.what;
    }
}

TEST(GameQualityManagerTest, ChoosesOncePerProcess) {
    {
        // The inner block destroys this world before the relaunched one is built; the two calls to
        // Init inside it count as one process.
        TestWorld w;
        QualityScene scene(w);
        DeviceInfo::hostSetFacts({35, -1, 1024, 4});
        GameQualityManager::Instance().Init();
        ASSERT_EQ(QualitySettings::getQualityLevel(), 2);

        // A later Init with a weak device takes the engine's level and does not choose again.
        DeviceInfo::hostSetFacts({5, -1, 64, 1});
        GameQualityManager::Instance().Init();
        EXPECT_EQ(GameQualityManager::Instance().CurQuality(), 2);
        EXPECT_EQ(QualitySettings::getQualityLevel(), 2);
    }
    // A new process chooses afresh.
    TestWorld relaunched;
    QualityScene scene(relaunched);
    DeviceInfo::hostSetFacts({5, -1, 64, 1});
    GameQualityManager::Instance().Init();
    EXPECT_EQ(GameQualityManager::Instance().CurQuality(), 0);
    EXPECT_FLOAT_EQ(scene.camera.farClipPlane, 400.0f);
}

TEST(GameQualityManagerTest, SwitchingLevels) {
    TestWorld w;
    QualityScene scene(w);
    auto& q = GameQualityManager::Instance();

    // Out of range: the error and nothing else.
    for (int bad : {3, -1}) {
        // Both ends of the range 0 to 2 are tried, and the log is checked inside the loop so that
        // each bad level must report its own error.
        q.SwitchQualityLevel(bad);
        w.expectLog(LogLevel::Error, "Qulity Level is out of range!");
    }
    EXPECT_EQ(q.CurQuality(), 0);
    EXPECT_TRUE(QualitySettings::changes().empty());
    EXPECT_FLOAT_EQ(scene.camera.farClipPlane, 1000.0f);

    // To the engine's current level: nothing happens, camera and terrain included.
    q.SwitchQualityLevel(0);
    EXPECT_TRUE(QualitySettings::changes().empty());
    EXPECT_FLOAT_EQ(scene.camera.farClipPlane, 1000.0f);
    // 5000 is the tree distance the terrain starts with, as 1000 is the camera's far clip.
    EXPECT_FLOAT_EQ(scene.terrain.treeDistance, 5000.0f);

    // 0 to 2: the engine switches without the expensive changes, and every setting follows.
    q.SwitchQualityLevel(2);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::changes(), (std::vector<QualitySettings::Change>{{2, false}}));
    EXPECT_EQ(q.CurQuality(), 2);
    EXPECT_FLOAT_EQ(scene.camera.farClipPlane, 800.0f);
    EXPECT_EQ(scene.camera.renderingPath, RenderingPath::DeferredLighting);
    // The tree distance equals the camera's far clip plane: both are 800 at level 2 and 600 at
    // level 1.
    EXPECT_FLOAT_EQ(scene.terrain.treeDistance, 800.0f);
    EXPECT_FLOAT_EQ(scene.terrain.heightmapPixelError, 200.0f);
    EXPECT_TRUE(Screen::requests().empty()) << "not in full screen: the resolution stays";

    q.SwitchQualityLevel(1);
    EXPECT_FLOAT_EQ(scene.camera.farClipPlane, 600.0f);
    // Stepping down has to set the rendering path back to Forward, not leave the one that level 2
    // set.
    EXPECT_EQ(scene.camera.renderingPath, RenderingPath::Forward);
    EXPECT_FLOAT_EQ(scene.terrain.treeDistance, 600.0f);
}

TEST(GameQualityManagerTest, ResolutionIndexPerLevelStaysInsideTheList) {
    struct Case {
        int n;
        int index[3];  // per level, as computed
        int used[3];   // the entry FullScreen uses; -1 for none
    };
    // The indexes fit n / 5 rounded up, n / 2 rounded down and n - 1: for n = 7 they are 2, 3 and
    // 6. With one entry the first gives 1, past the end, and entry 0 is used. With none the last
    // gives -1 and nothing is requested.
    const Case cases[] = {
        {10, {2, 5, 9}, {2, 5, 9}}, {7, {2, 3, 6}, {2, 3, 6}},     {5, {1, 2, 4}, {1, 2, 4}},
        {1, {1, 0, 0}, {0, 0, 0}},  {0, {0, 0, -1}, {-1, -1, -1}},
    };
    for (const auto& c : cases) {
        TestWorld w;
        const auto list = resolutionList(c.n);
        Screen::hostSetResolutions(list);
        auto& q = GameQualityManager::Instance();
        for (int level = 0; level < 3; ++level) {
            // Applying a level stores the index; FullScreen then turns it into a request, so the
            // order of the two calls matters.
            q.ApplyCustomQualityLevel(level);
            EXPECT_EQ(q.GetResolutionLevel(), c.index[level]) << "n = " << c.n << ", level " << level;
            const auto before = Screen::requests().size();
            q.FullScreen();
            if (c.used[level] < 0) {
                EXPECT_EQ(Screen::requests().size(), before) << "n = 0: nothing";
            } else {
                ASSERT_EQ(Screen::requests().size(), before + 1);
                const auto& r = list[static_cast<std::size_t>(c.used[level])];
                EXPECT_EQ(Screen::requests().back(), (Screen::Request{r.width, r.height, true}))
                    << "n = " << c.n << ", level " << level;
            }
        }
        // Any other level changes nothing.
        q.ApplyCustomQualityLevel(3);
        EXPECT_EQ(q.GetResolutionLevel(), c.index[2]);
    }
}

TEST(GameQualityManagerTest, FullScreenInitUsesTheLevelsResolution) {
    TestWorld w;
    QualityScene scene(w);
    Screen::hostSetResolutions(resolutionList(5));
    Screen::hostSetFullScreen(true);
    DeviceInfo::hostSetFacts({35, -1, 1024, 4});  // chooses 2
    auto& q = GameQualityManager::Instance();
    EXPECT_EQ(q.GetResolutionLevel(), 0) << "before any level is applied";
    q.Init();
    // Init applies the engine's level 0 (entry 1), then the choice of 2 (entry 4).
    const auto& list = Screen::resolutions();
    // The order counts, since the later request wins: entry 1 is 704 x 396 and entry 4 is 896 x
    // 504, the size left after the step.
    EXPECT_EQ(Screen::requests(), (std::vector<Screen::Request>{{list[1].width, list[1].height, true},
                                                                {list[4].width, list[4].height, true}}));
    w.step();
    EXPECT_EQ(Screen::width(), list[4].width);
}

TEST(GameQualityManagerTest, InitLeavesAWindowedScreenWindowed) {
    TestWorld w;
    QualityScene scene(w);
    Screen::hostSetResolutions(resolutionList(5));
    Screen::hostSetSize(800, 480);
    Screen::hostSetFullScreen(false);
    // On a full screen a level change asks for a resolution, so the windowed case has to go
    // through one too.
    DeviceInfo::hostSetFacts({35, -1, 1024, 4});  // chooses 2: a level change as well
    GameQualityManager::Instance().Init();
    ASSERT_EQ(QualitySettings::getQualityLevel(), 2);
    EXPECT_TRUE(Screen::requests().empty()) << "no resolution is asked for";
    w.step();
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::width(), 800);
}

TEST(GameQualityManagerTest, LeavesAnOrthographicCameraAndAMissingTerrainAlone) {
    TestWorld w;
    Camera& cam = makeCamera(w, "Main Camera");
    cam.orthographic = true;
    auto& q = GameQualityManager::Instance();
    q.SwitchQualityLevel(2);
    // Level 2 would set 800 and DeferredLighting on a perspective camera; both stay at their
    // starting values here.
    EXPECT_FLOAT_EQ(cam.farClipPlane, 1000.0f);
    EXPECT_EQ(cam.renderingPath, RenderingPath::Forward);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 2) << "the rest still applies";

    // No main camera at all (and no terrain): nothing breaks.
    cam.gameObject().setTag("Untagged");
    q.SwitchQualityLevel(1);
    q.UpdateCameraSettings();
    q.UpdateSceneQuality();
    EXPECT_EQ(q.CurQuality(), 1);
    EXPECT_EQ(w.log().count(LogLevel::Error), 0u);
}

TEST(GameQualityManagerTest, InitTakesTheEnginesLevel) {
    TestWorld w;
    QualityScene scene(w);
    // Sets the engine's level from outside, without adding to changes(), so the empty list below
    // means that Init switched nothing.
    QualitySettings::hostSetLevel(1);
    DeviceInfo::hostSetFacts({0, 5000, 0, 0});  // chooses 1 as well: nothing more to switch
    auto& q = GameQualityManager::Instance();
    q.Init();
    EXPECT_EQ(q.CurQuality(), 1);
    // SwitchQualityLevel does nothing for the engine's current level, so Init has to apply the
    // settings itself; otherwise the clip plane would still be 1000.
    EXPECT_FLOAT_EQ(scene.camera.farClipPlane, 600.0f);
    EXPECT_FLOAT_EQ(scene.terrain.treeDistance, 600.0f);
    EXPECT_TRUE(QualitySettings::changes().empty());
    EXPECT_EQ(q.FarClipPlane, (std::array<float, 3>{400.0f, 600.0f, 800.0f}));
}
