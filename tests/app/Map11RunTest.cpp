// Plays the endless wave level from its input script: the waves come down the lane one after the
// other with the banner between them, the 24-wave cycle starts again one level higher, the 25th
// cleared wave is reported once, and the player leaves through the pause screen and the quit warning.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ScriptedLevel.h"
#include "combat/Enemy.h"
#include "combat/Player.h"
#include "core/UIDatabaseScript.h"
#include "level/InGameUIMain.h"
#include "level/MessageCenter.h"
#include "level/MissionState.h"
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

constexpr int kLevelIndex = 11;
constexpr int kCycle = 24;  // waves of one cycle

struct Frame {
    std::string scene;
    int uiStatus = -1;
    int waveIndex = -1;  // the manager's current wave
    int cycleLevel = -1;
    int listed = 0;      // enemies the hub lists, bodies included
    std::set<std::string> kinds;
    float firstHp = 0.0f;  // full health of the first listed enemy
    std::string waveLine;  // the HUD's "Wave" row
    bool waveBanner = false;
    std::string bannerTitle;
    int reported25 = 0;
    float playerHp = 0.0f;
    int kills = 0;
};

class Map11Run : public ::testing::Test {
protected:
    void SetUp() override {
        scripted_level::openContent(tw);
        scripted_level::writeFirstRunDefaults(tw);
        platform::Prefs::setInt("completeHowToPlay", 1);
        game::MessageCenter::Instance().CurLevel(kLevelIndex);
        ASSERT_TRUE(tw.world().loadSceneNow("Map(11)"));
        purseBefore = platform::Prefs::getFloat("currentMoney");
    }

    Frame sample() {
        Frame f;
        f.scene = tw.world().sceneName();
        if (auto* hud = platform::findFirst<InGameUIMain>()) f.uiStatus = hud->GetUIStatus();
        if (auto* wm = platform::findFirst<game::WaveManager>()) f.waveIndex = wm->curWaveIndex;
        if (auto* g = platform::findFirst<game::CompleteWaveInfinite>()) f.cycleLevel = g->level;
        game::MessageCenter& hub = game::MessageCenter::Instance();
        f.listed = hub.GetCurEnemyNum();
        for (const auto& e : hub.enemies)
            if (e) {
                f.kinds.insert(e->name);
                if (f.firstHp == 0.0f) f.firstHp = e->HP;
            }
        if (auto* list = platform::findFirst<game::MissionState>())
            if (auto it = list->dictState.find("Wave"); it != list->dictState.end() && it->second)
                if (auto* t = it->second->transform().find("Label"))
                    f.waveLine = t->gameObject().getComponent<platform::ui::Label>()->text();
        if (platform::GameObject* title = platform::GameObject::find("InGameUI/Camera/Anchor/Wave/Title")) {
            f.waveBanner = true;
            f.bannerTitle = title->getComponent<platform::ui::Label>()->text();
        }
        f.reported25 = game::UIDatabaseScript::Is25WaveComplete();
        if (game::Player* p = platform::findFirst<game::Player>()) f.playerHp = p->CurHP();
        f.kills = game::UIDatabaseScript::GetEnemyKilledNum();
        return f;
    }

    int firstFrame(const std::function<bool(const Frame&)>& pred, int from = 0) const {
        return scripted_level::firstFrame(frames, pred, from);
    }
    const Frame& at(int i) const { return frames.at(static_cast<std::size_t>(i)); }

    testing_support::TestWorld tw;
    std::vector<Frame> frames;
    float purseBefore = 0.0f;
};

TEST_F(Map11Run, TwentyFiveWavesWithTheBannerBetweenThemThenQuitThroughThePauseScreen) {
    scripted_level::play(tw, "Map(11)", [this] { frames.push_back(sample()); });
    ASSERT_FALSE(frames.empty());

    // The banner's showings, in order: the frame it opens and the frame play comes back.
    std::vector<std::pair<int, int>> banners;
    for (int i = 1; i < static_cast<int>(frames.size()); ++i)
        if (at(i).uiStatus == InGameUIMain::UI_WAVE && at(i - 1).uiStatus != InGameUIMain::UI_WAVE) banners.emplace_back(i, -1);
        else if (at(i).uiStatus != InGameUIMain::UI_WAVE && at(i - 1).uiStatus == InGameUIMain::UI_WAVE)
            banners.back().second = i;
    ASSERT_EQ(banners.size(), 25u) << "one banner per cleared wave";

    const int firstRelease = firstFrame([](const Frame& f) { return f.listed > 0; });
    ASSERT_GE(firstRelease, 0);
    EXPECT_EQ(at(firstRelease).waveLine, "1") << "the endless line shows the count alone";
    EXPECT_EQ(at(firstRelease).kinds, std::set<std::string>{"GunSoldier"});

    for (std::size_t k = 0; k < banners.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "wave " << k + 1);
        const auto [open, close] = banners[k];
        ASSERT_GT(close, open);
        // A wave ends when it has run dry and its last body is cleared.
        EXPECT_EQ(at(open).listed, 0);
        EXPECT_EQ(at(open).bannerTitle, "Wave " + std::to_string(k + 1) + " incoming");
        // The banner stays its 3 s, then the next wave starts and the line counts on.
        EXPECT_NEAR(close - open, 180, 2);
        EXPECT_EQ(at(close).uiStatus, InGameUIMain::UI_INGAME);
        EXPECT_EQ(at(close).waveLine, std::to_string(k + 2));
        EXPECT_EQ(at(close).waveIndex, static_cast<int>((k + 1) % kCycle));
        EXPECT_EQ(at(close).cycleLevel, k + 1 < kCycle ? 0 : 1);
        // No enemy comes while the banner shows.
        for (int i = open; i < close; ++i) ASSERT_EQ(at(i).listed, 0) << i;
    }

    // The 25th wave is the second cycle's first: more and tougher soldiers, reported when cleared.
    const int cycle2 = banners[kCycle - 1].second;
    const int wave25 = firstFrame([](const Frame& f) { return f.listed > 0; }, cycle2);
    ASSERT_GT(wave25, cycle2);
    EXPECT_FLOAT_EQ(at(wave25).firstHp, 90.0f + 150.0f);
    const int reported = firstFrame([](const Frame& f) { return f.reported25 == 1; });
    EXPECT_EQ(reported, banners[kCycle].first) << "reported on the 25th banner, not before";
    EXPECT_EQ(frames.back().reported25, 1);

    // Out through the pause screen, the quit warning and the loading scene.
    const int paused = firstFrame([](const Frame& f) { return f.uiStatus == InGameUIMain::UI_PAUSE; });
    const int warning = firstFrame([](const Frame& f) { return f.uiStatus == InGameUIMain::UI_WARNING; });
    const int loading = firstFrame([](const Frame& f) { return f.scene == "Loading"; });
    ASSERT_GT(paused, banners.back().second);
    ASSERT_GT(warning, paused);
    ASSERT_GT(loading, warning);
    EXPECT_EQ(frames.back().scene, "MainMenu");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_GT(at(loading - 1).playerHp, 0.0f) << "the player survived the waves";

    const int kills = at(loading - 1).kills;

    EXPECT_EQ(kills, 31);
    scripted_level::expectSavedCounters({{"enemyKilled", kills}, {"killGrenadeSoldier", 6}, {"complete25Wave", 1}});
    // The achievement's popup was shown; its reward is not registered in a level, so it pays nothing.
    EXPECT_EQ(platform::PrefArray::getIntArray("noticeAppear").at(20), 1);
    EXPECT_FLOAT_EQ(platform::Prefs::getFloat("currentMoney"), purseBefore);
    tw.expectLog(platform::LogLevel::Error, "Achievement is Null20");
}

}  // namespace
