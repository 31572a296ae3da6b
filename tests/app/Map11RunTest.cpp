// Plays the endless wave level from its input script: the waves come down the lane one after the
// other with the banner between them, the 24-wave cycle starts again one level higher, the 25th
// cleared wave is reported once, and the player leaves through the pause screen and the quit warning.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "MapRunFixture.h"
#include "ScriptedLevel.h"
#include "combat/Enemy.h"
#include "combat/Player.h"
#include "core/UIDatabaseScript.h"
#include "level/InGameUIMain.h"
#include "level/MessageCenter.h"
#include "level/WaveManager.h"
#include "platform/GameObject.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

namespace {

using game::InGameUIMain;

constexpr int kLevelIndex = 10;
constexpr int kCycle = 24;  // waves of one cycle

struct Frame {
    map_run::HudFrame hud;
    int waveIndex = -1;  // the manager's current wave
    int cycleLevel = -1;
    std::set<std::string> kinds;
    float firstHp = 0.0f;  // full health of the first listed enemy
    std::string waveLine;  // the HUD's "Wave" row
    std::string bannerTitle;
    int reported25 = 0;
    float playerHp = 0.0f;
};

class Map11RunTest : public map_run::MapRun<Frame> {
protected:
    void SetUp() override { enter("Map(11)", kLevelIndex); }

    Frame sample() {
        Frame f;
        f.hud = map_run::hudFrame();
        if (auto* wm = platform::findFirst<game::WaveManager>()) f.waveIndex = wm->curWaveIndex;
        if (auto* g = platform::findFirst<game::CompleteWaveInfinite>()) f.cycleLevel = g->level;
        for (const auto& e : game::MessageCenter::Instance().enemies)
            if (e) {
                f.kinds.insert(e->name);
                if (f.firstHp == 0.0f) f.firstHp = e->HP;
            }
        f.waveLine = map_run::missionLine("Wave");
        f.bannerTitle = map_run::labelText("InGameUI/Camera/Anchor/Wave/Title");
        f.reported25 = game::UIDatabaseScript::Is25WaveComplete();
        if (game::Player* p = platform::findFirst<game::Player>()) f.playerHp = p->CurHP();
        return f;
    }

};

TEST_F(Map11RunTest, TwentyFiveWavesWithTheBannerBetweenThemThenQuitThroughThePauseScreen) {
    scripted_level::play(tw, "Map(11)", [this] { frames.push_back(sample()); });
    ASSERT_FALSE(frames.empty());

    // The banner's showings, in order: the frame it opens and the frame play comes back.
    const auto banners =
        map_run::spans<Frame>(frames, [](const Frame& f) { return f.hud.uiStatus == InGameUIMain::UI_WAVE; });
    ASSERT_EQ(banners.size(), 25u) << "one banner per cleared wave";

    const int firstRelease = firstFrame([](const Frame& f) { return f.hud.listed > 0; });
    ASSERT_GE(firstRelease, 0);
    EXPECT_EQ(at(firstRelease).waveLine, "1") << "the endless line shows the count alone";
    EXPECT_EQ(at(firstRelease).kinds, std::set<std::string>{"GunSoldier"});

    for (std::size_t k = 0; k < banners.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "wave " << k + 1);
        const auto [open, close] = banners[k];
        ASSERT_GT(close, open);
        // A wave ends when it has run dry and its last body is cleared.
        EXPECT_EQ(at(open).hud.listed, 0);
        EXPECT_EQ(at(open).bannerTitle, "Wave " + std::to_string(k + 1) + " incoming");
        // The banner stays its 3 s, then the next wave starts and the line counts on.
        EXPECT_NEAR(close - open, 180, 2);
        EXPECT_EQ(at(close).hud.uiStatus, InGameUIMain::UI_INGAME);
        EXPECT_EQ(at(close).waveLine, std::to_string(k + 2));
        EXPECT_EQ(at(close).waveIndex, static_cast<int>((k + 1) % kCycle));
        EXPECT_EQ(at(close).cycleLevel, k + 1 < kCycle ? 0 : 1);
        // No enemy comes while the banner shows.
        for (int i = open; i < close; ++i) ASSERT_EQ(at(i).hud.listed, 0) << i;
    }

    // The 25th wave is the second cycle's first: more and tougher soldiers, reported when cleared.
    const int cycle2 = banners[kCycle - 1].second;
    const int wave25 = firstFrame([](const Frame& f) { return f.hud.listed > 0; }, cycle2);
    ASSERT_GT(wave25, cycle2);
    EXPECT_FLOAT_EQ(at(wave25).firstHp, 90.0f + 150.0f);
    const int reported = firstFrame([](const Frame& f) { return f.reported25 == 1; });
    EXPECT_EQ(reported, banners[kCycle].first) << "reported on the 25th banner, not before";
    EXPECT_EQ(frames.back().reported25, 1);

    // Out through the pause screen, the quit warning and the loading scene.
    const int paused = firstFrame([](const Frame& f) { return f.hud.uiStatus == InGameUIMain::UI_PAUSE; });
    const int warning = firstFrame([](const Frame& f) { return f.hud.uiStatus == InGameUIMain::UI_WARNING; });
    const int loading = firstFrame([](const Frame& f) { return f.hud.scene == "Loading"; });
    ASSERT_GT(paused, banners.back().second);
    ASSERT_GT(warning, paused);
    ASSERT_GT(loading, warning);
    EXPECT_EQ(frames.back().hud.scene, "MainMenu");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_GT(at(loading - 1).playerHp, 0.0f) << "the player survived the waves";

    const int kills = at(loading - 1).hud.kills;

    EXPECT_EQ(kills, 31);
    scripted_level::expectSavedCounters({{"enemyKilled", kills}, {"killGrenadeSoldier", 6}, {"complete25Wave", 1}});
    // The achievement's popup was shown; its reward is not registered in a level, so it pays nothing.
    EXPECT_EQ(platform::PrefArray::getIntArray("noticeAppear").at(20), 1);
    EXPECT_FLOAT_EQ(platform::Prefs::getFloat("currentMoney"), purseBefore);
    tw.expectLog(platform::LogLevel::Error, "Achievement is Null20");
    expectNoWarnings();
}

}  // namespace
