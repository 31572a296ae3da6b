// The loading shell: it loads the scene handed over by the data store, or the start menu.
#include <gtest/gtest.h>

#include <string>

#include "GameRegistry.h"
#include "core/UIDatabaseScript.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "support/TestWorld.h"

namespace {

using nlohmann::json;
using testing_support::TestWorld;

json sceneWith(const json& objects) { return json{{"objects", objects}}; }

struct Case {
    const char* handedOver;  // nullptr: nothing handed over
    const char* expected;
    bool logsError;
};

class LoadingMainScriptTest : public ::testing::TestWithParam<Case> {};

TEST_P(LoadingMainScriptTest, LoadsTheHandedOverSceneOrTheStartMenu) {
    const Case& c = GetParam();
    TestWorld w;
    game::registerGameTypes();
    w.addScene("Loading", sceneWith(json::array({{{"name", "Loading"},
                                                 {"components", json::array({{{"type", "LoadingMainScript"}}})}}})));
    for (const char* name : {"MainMenu", "StartMenu", "Map(3)"}) w.addScene(name, sceneWith(json::array()));
    // A level left from its pause screen hands over with time stopped.
    platform::Time::setTimeScale(0.0f);
    if (c.handedOver)
        game::UIDatabaseScript::setEnterSceneName(c.handedOver);
    else
        platform::SceneManager::loadScene("Loading");
    w.step();
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Loading");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    w.step();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), c.expected);
    if (c.logsError)
        w.expectLog(platform::LogLevel::Error,
                    std::string("Loading: scene \"") + c.handedOver + "\" cannot be loaded; going to \"StartMenu\"");
}

INSTANTIATE_TEST_SUITE_P(Targets, LoadingMainScriptTest,
                         ::testing::Values(Case{"MainMenu", "MainMenu", false}, Case{"Map(3)", "Map(3)", false},
                                           Case{nullptr, "StartMenu", false}, Case{"Nowhere", "StartMenu", true}));

}  // namespace
