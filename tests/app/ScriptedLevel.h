#pragma once
// What the scripted level runs share: the shipped content, the data store's first-run defaults,
// the frame loop that feeds an input script, and the saved lifetime counters after a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../app/Game.h"
#include "../../app/Script.h"
#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

namespace scripted_level {

inline std::string scriptFile(const std::string& level) {
    return std::string(SHOOTER_CONTENT_DIR) + "/../scripts/levels/" + level + ".txt";
}

// The game's types, the host's services and the shipped content (or the folder given).
inline void openContent(testing_support::TestWorld& tw, const std::string& folder = SHOOTER_CONTENT_DIR) {
    app::registerAllTypes();
    app::connectHostServices();
    tw.world().setContent(platform::Content::loadFolder(folder));
}

// The data store's scene writes the first-run defaults (purse, counters, high scores).
inline void writeFirstRunDefaults(testing_support::TestWorld& tw) {
    ASSERT_TRUE(tw.world().loadSceneNow("Database"));
    tw.step(2, 1.0 / 60.0);
}

// Steps 60 frames a second, as the game does, until the script's quit has run; `sample` sees every
// frame but the quitting one, which ends the scene.
inline void playScript(testing_support::TestWorld& tw, const std::string& path, const std::function<void()>& sample) {
    app::ScriptPlayer script(app::loadScript(path));
    for (int i = 0; i < 20000 && !tw.world().hasQuit(); ++i) {
        script.beforeFrame();
        tw.step(1, 1.0 / 60.0);
        if (!tw.world().hasQuit()) sample();
    }
    ASSERT_TRUE(tw.world().hasQuit()) << "the script ends with quit";
}

inline void play(testing_support::TestWorld& tw, const std::string& level, const std::function<void()>& sample) {
    playScript(tw, scriptFile(level), sample);
}

// The first of the sampled frames from `from` on at which `pred` holds, or -1.
template <class Frame, class Pred>
int firstFrame(const std::vector<Frame>& frames, const Pred& pred, int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(frames.size()); ++i)
        if (pred(frames[static_cast<std::size_t>(i)])) return i;
    return -1;
}

// The texts of a result screen's ten labels (the screen's object path), "<none>" for a missing one.
inline std::map<std::string, std::string> resultLabels(const std::string& screen) {
    std::map<std::string, std::string> out;
    for (const char* n : {"coinNum", "getCash", "headShotNum", "headshotBonus", "killEmyNum", "emyKilledScore",
                          "headshotNum2", "headshotScore", "totalScore", "totalMoney"}) {
        platform::GameObject* o = platform::GameObject::find(screen + "/" + n);
        auto* l = o ? o->getComponent<platform::ui::Label>() : nullptr;
        out[n] = l ? l->text() : "<none>";
    }
    return out;
}

// Every lifetime counter saved: the ones given hold their value, the others 0.
inline void expectSavedCounters(const std::map<std::string, int>& nonZero) {
    for (const char* key : {"enemyKilled", "headShot", "grenadeUsed", "bombRemoved", "markVIIKillEnemy",
                            "gameCompleted", "m134KillEnemy", "carDestroyed", "barrelExploed", "rpgKillEnemy",
                            "killBlewMan", "killGrenadeSoldier", "complete25Wave"}) {
        const auto it = nonZero.find(key);
        EXPECT_EQ(platform::Prefs::getInt(key, -1), it == nonZero.end() ? 0 : it->second) << key;
    }
}

}  // namespace scripted_level
