// Every component class of the game is registered by its own subsystem and loads by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "GameRegistry.h"
#include "platform/Content.h"
#include "support/TestWorld.h"

namespace {

// The classes declared with PLATFORM_COMPONENT in the sources of src/<folder>.
std::set<std::string> declaredIn(const std::string& folder) {
    // Captures the macro's first argument: "PLATFORM_COMPONENT(CapScreen, platform::Behaviour)"
    // gives "CapScreen". The match is on plain text, so a declaration inside a comment would count
    // as well.
    static const std::regex declaration(R"(PLATFORM_COMPONENT\(\s*(\w+)\s*,)");
    std::set<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(SHOOTER_SOURCE_DIR) + "/" + folder)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        // The iterator points into s, which is why the text is held in a named string that
        // outlives the loop.
        for (std::sregex_iterator it(s.begin(), s.end(), declaration), end; it != end; ++it) out.insert((*it)[1]);
    }
    return out;
}

}  // namespace

TEST(GameRegistryTest, EachSubsystemRegistersExactlyTheComponentClassesOfItsFolder) {
    const auto all = game::gameTypes();
    // A new subsystem has to raise this number.
    ASSERT_EQ(all.size(), 5u);
    for (const auto& types : all) {
        SCOPED_TRACE(types.folder);
        std::set<std::string> registered;
        // insert reports false in second for a name already in the set, which is how a class
        // registered twice shows up.
        for (const auto& e : types.entries) EXPECT_TRUE(registered.insert(e.name).second) << e.name << " twice";
        const std::set<std::string> declared = declaredIn(types.folder);
        // With no declarations found, the loop over them would pass without checking anything.
        ASSERT_FALSE(declared.empty());
        // Together the two loops ask for equal sets, and unlike one comparison they name the class
        // at fault and the side it is missing from.
        for (const auto& name : declared) EXPECT_TRUE(registered.count(name)) << name << " is not registered";
        for (const auto& name : registered) EXPECT_TRUE(declared.count(name)) << name << " belongs to another folder";
    }
}

// Abstract bases are listed without a factory and stay out of scene data.
TEST(GameRegistryTest, EveryRegisteredClassLoadsByNameFromSceneData) {
    testing_support::TestWorld w;
    std::map<std::string, nlohmann::json> templates;
    // A class X with a factory becomes a template "TX" whose single listed component has type X,
    // so a failure points at one class.
    for (const auto& types : game::gameTypes())
        for (const auto& e : types.entries)
            if (e.make) templates["T" + e.name] = nlohmann::json{{"name", "T" + e.name}, {"components", {{{"type", e.name}}}}};
    w.addTemplates(templates);
    for (const auto& [name, json] : templates) {
        const platform::GameObject* t = w.content().findTemplate(name);
        ASSERT_NE(t, nullptr) << name;
        const std::string type = json["components"][0]["type"];
        bool found = false;
        // Searches all components by class name, so the check does not depend on their order or
        // number.
        for (const auto& c : t->components()) found = found || c->className() == type;
        EXPECT_TRUE(found) << type;
    }
}
