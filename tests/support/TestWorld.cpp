/*
 * Builds a fresh process around a manual clock and an empty scene, then lets a test drive it frame
 * by frame. The constructor resets the process before registering types, and gives the world its
 * clock and content before loading the scene. Log lines are captured throughout, and errors the
 * test did not claim become failures at the end.
 */
#include "support/TestWorld.h"

#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "GameRegistry.h"

namespace testing_support {

using nlohmann::json;

json TestWorld::defaultProject() {
    return json{{"startScene", "Test"},
                {"scenes", json::array({"Test"})},
                {"layers", {{"8", "Player"}, {"9", "Enemy"}, {"10", "Fence"}}},
                {"tags", json::array({"Money", "Head", "Boss", "CarFire", "AimTarget", "Scene"})}};
}

TestWorld::TestWorld(json project) {
    platform::Prefs::useMemory();
    platform::resetProcess(true);
    platform::registerPlatformTypes();
    game::registerGameTypes();
    clock_ = std::make_shared<platform::ManualClock>();
    world().setClock(clock_);
    content_ = platform::Content::fromProject(project);
    content_->addSceneJson("Test", json{{"objects", json::array()}});
    world().setContent(content_);
    world().loadSceneNow("Test");
}

TestWorld::~TestWorld() {
    // Checked before the reset, so lines logged while the process is torn down are not looked at
    // here.
    for (const auto& line : log_.lines())
        if (line.level == platform::LogLevel::Error) ADD_FAILURE() << "unexpected error log: " << line.text;
    platform::resetProcess(true);
}

void TestWorld::step(int n) { step(n, frameLength); }

void TestWorld::step(int n, double dt) {
    for (int i = 0; i < n; ++i) {
        // The first frame runs at the clock's starting time, so step(3) on a new world moves it by
        // 2 * 0.25 = 0.5 s.
        if (world().frameCount() > 0) clock_->advance(dt);
        world().step();
    }
}

void TestWorld::advance(double seconds) {
    // Whole frames only, so the clock may overshoot: 0.6 s at 0.25 s a frame ends 0.75 s later.
    // `frameLength` must be above zero, or the loop would not end.
    const double end = clock_->now() + seconds;
    while (clock_->now() < end) step(1);
}

void TestWorld::addScene(const std::string& name, json scene) { content_->addSceneJson(name, std::move(scene)); }

void TestWorld::addTemplates(const std::map<std::string, json>& templates) { content_->addTemplatesJson(templates); }

bool TestWorld::loadScene(const std::string& name) { return world().loadSceneNow(name); }

platform::GameObject& TestWorld::make(const std::string& name, platform::GameObject* parent, bool active) {
    platform::GameObject& o = world().createObject(name);
    if (parent) o.transform().setParent(&parent->transform(), false);
    if (!active) o.setActive(false);
    return o;
}

void TestWorld::expectLog(platform::LogLevel level, const std::string& text) {
    // A line that is found leaves the capture, which is how an expected error gets past the
    // destructor's check.
    if (!log_.take(level, text)) {
        std::string all;
        for (const auto& l : log_.lines()) all += std::string("\n  [") + platform::toString(l.level) + "] " + l.text;
        ADD_FAILURE() << "expected log line missing: [" << platform::toString(level) << "] " << text
                      << "\ncaptured:" << all;
    }
}

}  // namespace testing_support
