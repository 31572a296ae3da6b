// Every shipped scene loads and runs its first second without a warning or an error, started as
// `game --scene NAME` starts it.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedLevel.h"
#include "platform/Log.h"
#include "support/TestWorld.h"

namespace {

// An absent or malformed project file gives an empty list: with exceptions off, parse returns a
// discarded value, which is not an object. Entries that are not strings are skipped.
std::vector<std::string> shippedScenes() {
    std::ifstream in(std::string(SHOOTER_CONTENT_DIR) + "/project.json");
    const auto project = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> out;
    if (project.is_object() && project.contains("scenes") && project["scenes"].is_array())
        for (const auto& s : project["scenes"])
            if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

class ShippedScene : public ::testing::TestWithParam<std::string> {};

// GoogleTest allows only letters, digits and underscores in these names and wants them unique.
// "Level 1-2" would become "Level12", so two scenes differing only in punctuation would clash.
std::string sceneName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (const char c : info.param)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

}  // namespace

// The scene tests are made from this same list, so an empty one would leave nothing to run; this
// test turns that into a plain failure.
TEST(ShippedScenes, TheProjectListsScenes) { EXPECT_FALSE(shippedScenes().empty()); }

TEST_P(ShippedScene, LoadsAndRunsWithoutAWarningOrAnError) {
    testing_support::TestWorld tw;
    scripted_level::openContent(tw);
    ASSERT_TRUE(tw.world().loadSceneNow(GetParam()));
    tw.step(60, 1.0 / 60.0);
    // Each logged line becomes a failure of its own, so one run shows them all.
    for (const platform::LogLevel level : {platform::LogLevel::Warning, platform::LogLevel::Error})
        for (const auto& line : tw.log().ofLevel(level)) ADD_FAILURE() << line.text;
    tw.log().clear();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedScene, ::testing::ValuesIn(shippedScenes()), sceneName);
