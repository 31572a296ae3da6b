#pragma once
// What the scripted runs of the wave and time-bomb levels share: the level entered as the level
// list would enter it, the HUD's state and mission line read each frame, and the spans of a state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedLevel.h"
#include "core/UIDatabaseScript.h"
#include "level/InGameUIMain.h"
#include "level/MessageCenter.h"
#include "level/MissionState.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

namespace map_run {

// The HUD as each frame leaves it.
struct HudFrame {
    std::string scene;
    int uiStatus = -1;
    int listed = 0;  // enemies the hub lists, bodies included
    int kills = 0;   // the saved lifetime counter
};

inline HudFrame hudFrame() {
    HudFrame f;
    f.scene = platform::World::get().sceneName();
    if (auto* hud = platform::findFirst<game::InGameUIMain>()) f.uiStatus = hud->GetUIStatus();
    f.listed = game::MessageCenter::Instance().GetCurEnemyNum();
    f.kills = game::UIDatabaseScript::GetEnemyKilledNum();
    return f;
}

// The text of the mission list's row `name`, "" without one.
inline std::string missionLine(const std::string& name) {
    auto* list = platform::findFirst<game::MissionState>();
    if (!list) return "";
    auto it = list->dictState.find(name);
    if (it == list->dictState.end() || !it->second) return "";
    platform::Transform* t = it->second->transform().find("Label");
    return t ? t->gameObject().getComponent<platform::ui::Label>()->text() : "";
}

inline std::string labelText(const std::string& path) {
    platform::GameObject* o = platform::GameObject::find(path);
    auto* l = o ? o->getComponent<platform::ui::Label>() : nullptr;
    return l ? l->text() : "<none>";
}

// Each span of consecutive frames where `in` holds: its first frame and the first frame after it.
template <class Frame>
std::vector<std::pair<int, int>> spans(const std::vector<Frame>& frames, const std::function<bool(const Frame&)>& in) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        const bool now = in(frames[static_cast<std::size_t>(i)]);
        const bool before = i > 0 && in(frames[static_cast<std::size_t>(i - 1)]);
        if (now && !before) out.emplace_back(i, -1);
        if (!now && before) out.back().second = i;
    }
    return out;
}

// The run of a level scene; `Frame` is what a test samples each frame.
template <class Frame>
class MapRun : public ::testing::Test {
protected:
    // The shipped content with the first-run defaults; the menu walkthrough done; the level index
    // as the level list sets it; then the level scene.
    void enter(const std::string& scene, int levelIndex) {
        scripted_level::openContent(tw);
        scripted_level::writeFirstRunDefaults(tw);
        platform::Prefs::setInt("completeHowToPlay", 1);
        game::MessageCenter::Instance().CurLevel(levelIndex);
        ASSERT_TRUE(tw.world().loadSceneNow(scene));
        purseBefore = platform::Prefs::getFloat("currentMoney");
    }

    // The shipped level plays without a warning (the errors a test expects it takes itself).
    void expectNoWarnings() {
        for (const auto& line : tw.log().ofLevel(platform::LogLevel::Warning)) ADD_FAILURE() << "warning: " << line.text;
    }

    int firstFrame(const std::function<bool(const Frame&)>& pred, int from = 0) const {
        return scripted_level::firstFrame(frames, pred, from);
    }
    const Frame& at(int i) const { return frames.at(static_cast<std::size_t>(i)); }

    testing_support::TestWorld tw;
    float purseBefore = 0.0f;
    std::vector<Frame> frames;
};

}  // namespace map_run
