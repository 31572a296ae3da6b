// Plays the shipped level scene from its input script: in the test world, stepped as the game
// steps it, and in the real binary.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "../../app/Game.h"
#include "../../app/LevelTarget.h"
#include "../../app/Script.h"
#include "ScriptedLevel.h"
#include "support/FixtureContent.h"
#include "combat/Bullet.h"
#include "combat/Player.h"
#include "combat/ShooterGameCamera.h"
#include "combat/Weapon.h"
#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::LogLevel;

const std::string kScript = testing_support::fixtureScript("Level1");

// What one frame of the run looked like.
struct Frame {
    platform::Vector3 playerPos{0.0f};
    float angleH = 0.0f;
    float angleV = 0.0f;
    std::string weapon;
    int rounds = 0;
    bool reloading = false;
    float farthestBulletX = -1e9f;  // the right-hand wall's near face is at x 11.5
    int bullets = 0;
    int sparksOnWall = 0;
    struct Target {
        int hits = 0;
        int headHits = 0;
        float hp = 0.0f;
        float maxHp = 0.0f;
    };
    Target target, hidden;
};

class LevelRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        scripted_level::openContent(tw, testing_support::fixtureContentDir());
        ASSERT_TRUE(tw.world().loadSceneNow("Level1"));
    }

    // Steps 60 frames a second, as the game does, until the script's quit has run.
    void play() {
        scripted_level::playScript(tw, testing_support::fixtureScript("Level1"), [this] { frames.push_back(sample()); });
    }

    Frame sample() {
        Frame f;
        game::Player* p = platform::findFirst<game::Player>();
        auto* cam = platform::findFirst<game::ShooterGameCamera>();
        if (!p || !cam) return f;
        f.playerPos = p->transform().position();
        f.angleH = cam->angleH;
        f.angleV = cam->angleV;
        if (game::Weapon* w = p->GetCurrentWeapon()) {
            f.weapon = w->gameObject().name();
            f.rounds = w->GetBulletNum();
        }
        f.reloading = p->changeBullet;
        for (game::Bullet* b : platform::findAll<game::Bullet>()) {
            f.farthestBulletX = std::max(f.farthestBulletX, b->transform().position().x);
            ++f.bullets;
        }
        // Sparks go with their last particle: count each one seen so far.
        tw.world().forEachObject([&](GameObject& o) {
            if (o.name() == "Spark(Clone)" && std::abs(o.transform().position().x - 11.5f) < 1e-3f)
                sparksSeen.insert(o.creationIndex());
        });
        f.sparksOnWall = static_cast<int>(sparksSeen.size());
        f.target = targetState("Target");
        f.hidden = targetState("Hidden");
        return f;
    }

    static Frame::Target targetState(const std::string& name) {
        GameObject* o = GameObject::find(name);
        app::TargetDummy* t = o ? o->getComponent<app::TargetDummy>() : nullptr;
        if (!t) return {};
        return {t->hits, t->headHits, t->CurHP(), t->HP};
    }

    float forceOf(const std::string& weaponTemplate) {
        GameObject* t = tw.world().content()->findTemplate(weaponTemplate);
        return t->getComponent<game::Weapon>()->attackForce;
    }

    std::vector<std::string> hitLines() {
        std::vector<std::string> out;
        for (const auto& l : tw.log().lines())
            if (l.level == LogLevel::Info && l.text.rfind("Hit ", 0) == 0) out.push_back(l.text);
        return out;
    }

    // First frame index at which `pred` holds, or -1.
    int firstFrame(const std::function<bool(const Frame&)>& pred, int from = 0) const {
        return scripted_level::firstFrame(frames, pred, from);
    }

    testing_support::TestWorld tw;
    std::vector<Frame> frames;
    std::set<std::uint64_t> sparksSeen;
};

TEST_F(LevelRunTest, TheScriptedRoadWalksTurnsSwitchesReloadsAndHits) {
    play();
    ASSERT_FALSE(frames.empty());

    // The stick walked him forward, a drag turned the camera right (and the player with it).
    EXPECT_GT(frames.back().playerPos.z, 8.0f);
    EXPECT_NEAR(frames.back().playerPos.x, 0.0f, 1e-3f);
    EXPECT_NEAR(frames.back().angleH, 45.3f, 0.1f);
    EXPECT_GT(std::max_element(frames.begin(), frames.end(),
                               [](const Frame& a, const Frame& b) { return a.angleV < b.angleV; })
                  ->angleV,
              5.0f)
        << "the upward drag aimed at the head";

    // Q switched from the first slot's weapon to the second's.
    EXPECT_EQ(frames.front().weapon, "MP9(Clone)");
    const int switched = firstFrame([](const Frame& f) { return f.weapon == "M-16(Clone)"; });
    ASSERT_GT(switched, 0);
    EXPECT_EQ(frames.back().weapon, "M-16(Clone)");

    // R reloaded the M-16: the magazine refills once the reload clip (2 s) has played, not before.
    const int reloadStart = firstFrame([](const Frame& f) { return f.reloading; }, switched);
    ASSERT_GT(reloadStart, 0);
    EXPECT_LT(frames[static_cast<std::size_t>(reloadStart)].rounds, 30);
    const int refilled = firstFrame([](const Frame& f) { return !f.reloading; }, reloadStart);
    ASSERT_GT(refilled, 0);
    EXPECT_EQ(frames[static_cast<std::size_t>(refilled)].rounds, 30);
    EXPECT_NEAR(refilled - reloadStart, 120, 2);

    // Body hits deal the weapon's force, head hits twice the force.
    const float mp9 = forceOf("MP9");
    const float m16 = forceOf("M-16");
    const Frame& last = frames.back();
    EXPECT_EQ(last.target.hits, 13);
    EXPECT_EQ(last.target.headHits, 4);
    EXPECT_FLOAT_EQ(last.target.hp, last.target.maxHp - 9 * mp9 - 4 * 2.0f * m16);
    const auto lines = hitLines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines.front(), "Hit Target by MP9(Clone): damage 10, health 490/500");
    EXPECT_EQ(lines.back(), "Hit Target in the head by M-16(Clone): damage 40, health 250/500");

    // The last burst went into the right-hand wall: no bullet got past it, the target behind it
    // is unhurt, and each shot left its spark on the wall's face.
    for (const Frame& f : frames) ASSERT_LT(f.farthestBulletX, 11.5f);
    EXPECT_EQ(last.hidden.hits, 0);
    EXPECT_EQ(last.sparksOnWall, 4);
    EXPECT_EQ(last.bullets, 0) << "every bullet ended at a hit";

    tw.expectLog(LogLevel::Info, "Final health of Target: 250/500 after 13 hits (4 in the head)");
    tw.expectLog(LogLevel::Info, "Final health of Hidden: 500/500 after 0 hits (0 in the head)");
}

TEST_F(LevelRunTest, WithoutTheWallTheLastBurstHitsTheTargetBehindIt) {
    platform::destroy(GameObject::find("Scene/WallRight"));
    play();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().hidden.hits, 4);
    EXPECT_EQ(frames.back().hidden.headHits, 0);
    EXPECT_EQ(frames.back().target.hits, 13) << "the rest of the road is unchanged";
    EXPECT_EQ(frames.back().sparksOnWall, 0);
}

// --- the real binary ---------------------------------------------------------------------

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

TEST(LevelRunGameTest, PrintsTheHitsAndTheFinalHealth) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("level_run_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path err = dir / "stderr.txt";
    const std::string cmd = quoted(SHOOTER_GAME_EXE) + " --content " + quoted(testing_support::fixtureContentDir()) + " --scene Level1 --script " + quoted(kScript) + " --prefs " +
                            quoted((dir / "prefs.sqlite").string()) + " 2>" + quoted(err.string()) + " </dev/null";
    std::string out;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    const int status = ::pclose(pipe);
    std::stringstream errText;
    errText << std::ifstream(err).rdbuf();
    fs::remove_all(dir);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << errText.str();
    EXPECT_EQ(errText.str(), "") << "the level plays without warnings or errors";
    for (const char* line : {"Hit Target by MP9(Clone): damage 10, health 490/500\n",
                             "Hit Target in the head by M-16(Clone): damage 40, health 370/500\n",
                             "Final health of Target: 250/500 after 13 hits (4 in the head)\n",
                             "Final health of Hidden: 500/500 after 0 hits (0 in the head)\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "in:\n" << out;
}

}  // namespace
