#pragma once
// The test world: a new process, in-memory prefs, log capture, a manual clock, scenes from inline
// JSON or code, frame stepping and lookups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace testing_support {

class TestWorld {
public:
    // Frames are 0.25 s of unscaled time unless a test says otherwise (exact in binary).
    explicit TestWorld(nlohmann::json project = defaultProject());
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    static nlohmann::json defaultProject();

    platform::World& world() { return platform::World::get(); }
    platform::Content& content() { return *content_; }
    platform::ManualClock& clock() { return *clock_; }
    platform::LogCapture& log() { return log_; }

    // Advances the clock by `dt` (none before the first frame) and runs one frame, `n` times.
    void step(int n = 1);
    void step(int n, double dt);
    // Runs frames of the frame length until at least `seconds` of real time passed.
    void advance(double seconds);
    double frameLength = 0.25;

    void addScene(const std::string& name, nlohmann::json scene);
    void addTemplates(const std::map<std::string, nlohmann::json>& templates);
    bool loadScene(const std::string& name);
    // An empty scene "Test" is loaded at construction, so objects can be made at once.
    platform::GameObject& make(const std::string& name, platform::GameObject* parent = nullptr, bool active = true);

    // Takes an expected line out of the capture; fails the test when it is missing.
    void expectLog(platform::LogLevel level, const std::string& text);
    // The destructor fails the test on any error line not taken.

private:
    std::shared_ptr<platform::Content> content_;
    std::shared_ptr<platform::ManualClock> clock_;
    platform::LogCapture log_;
};

}  // namespace testing_support
