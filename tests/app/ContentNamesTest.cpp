// Scene data that names what its content folder lacks (a sprite of an atlas, an audio clip, a
// scene, a template) fails at load with the file, the object and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../app/Game.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Builds a small content folder with one name of each kind to find: sprite "cross" in atlas "HUD",
// clip "ui/click" and scene "Next". The clip is an empty file, which is enough because loading a
// scene checks that the name exists and not that the sound can be decoded.
class ContentNames : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before any load, since scene data refers to component classes by name.
        app::registerAllTypes();
        write("project.json", R"({"startScene": "A", "scenes": ["A", "Next"]})");
        write("scenes/Next.json", R"({"objects": []})");
        write("atlases/HUD.json", R"({"sprites": {"cross": [8, 8]}})");
        write("atlases/Broken.json", R"([1, 2])");
        write("audio/ui/click.wav", "");
    }
    void TearDown() override { platform::resetProcess(true); }

    // Replaces an existing file, which lets load() rewrite scenes/A.json for every case. The
    // temporary stream closes at the end of its statement, so the text is on disk before anything
    // reads it.
    void write(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // Scene "A": one object "Thing" with the component; the load's error, none when it loads.
    std::optional<platform::LoadError> load(const json& component) {
        write("scenes/A.json", json{{"objects", {{{"name", "Thing"}, {"components", {component}}}}}}.dump());
        try {
            // The folder is loaded again at each call, so the scene just written is the one built.
            // An error from either step is caught.
            platform::Content::loadFolder(dir_.path().string())->buildScene("A");
        } catch (const platform::LoadError& e) {
            return e;
        }
        return std::nullopt;
    }

    testing_support::ScratchDir dir_{"content-names"};
};

}  // namespace

TEST_F(ContentNames, ANameTheFolderLacksFailsTheLoadNamingFileObjectAndField) {
    struct Case {
        json component;
        const char* field;    // empty: the scene loads
        const char* message;
    };
    // A clip name is the path below audio without its extension: "ui/clack" is looked for at
    // audio/ui/clack.wav, and plain "click" fails although audio/ui/click.wav exists. An empty
    // spriteName names nothing and loads. In the ButtonSound row the first clip exists, so the
    // error must carry the second field.
    const std::vector<Case> cases{
        {{{"type", "Sprite"}, {"atlas", "HUD"}, {"spriteName", "cross"}}, "", ""},
        {{{"type", "Sprite"}, {"atlas", "HUD"}, {"spriteName", ""}}, "", ""},
        {{{"type", "Sprite"}, {"atlas", "HUD"}, {"spriteName", "circle"}}, "Sprite.spriteName",
         "no sprite \"circle\" in atlas \"HUD\" (atlases/HUD.json)"},
        {{{"type", "Sprite"}, {"atlas", "Menu"}, {"spriteName", "cross"}}, "Sprite.spriteName",
         "no sprite \"cross\" in atlas \"Menu\" (atlases/Menu.json)"},
        // An atlas file that is no atlas is its reader's to report.
        {{{"type", "Sprite"}, {"atlas", "Broken"}, {"spriteName", "cross"}}, "", ""},
        {{{"type", "AudioSource"}, {"clip", "ui/click"}}, "", ""},
        {{{"type", "AudioSource"}, {"clip", "ui/clack"}}, "AudioSource.clip", "no audio clip \"ui/clack\" (audio/ui/clack.wav)"},
        {{{"type", "Source"}, {"name", "click"}}, "Source.name", "no audio clip \"click\" (audio/click.wav)"},
        {{{"type", "ButtonSound"}, {"clickAudioName", "ui/click"}, {"hoverAudioName", "hover"}},
         "ButtonSound.hoverAudioName", "no audio clip \"hover\" (audio/hover.wav)"},
        {{{"type", "DemoSpawner"}, {"prefab", {{"template", "Crate"}}}}, "DemoSpawner.prefab", "unknown template \"Crate\""},
        {{{"type", "EnterLevelScript"}, {"levelName", "Next"}}, "", ""},
        {{{"type", "EnterLevelScript"}, {"levelName", "Map(99)"}}, "EnterLevelScript.levelName",
         "no scene \"Map(99)\" in project.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component.dump());
        const auto error = load(c.component);
        // An empty field string marks a case that must load. The error is dereferenced in the
        // message, which gtest evaluates only when the expectation fails and an error is therefore
        // present.
        if (!*c.field) {
            EXPECT_FALSE(error) << error->what();
            continue;
        }
        // Has to be an ASSERT: the lines below dereference the error, so a case that loads by
        // mistake must end the test here.
        ASSERT_TRUE(error);
        // Compared as paths, not as strings, so a doubled separator makes no difference.
        EXPECT_EQ(fs::path(error->file()), dir_ / "scenes" / "A.json");
        EXPECT_EQ(error->object(), "Thing");
        EXPECT_EQ(error->field(), c.field);
        EXPECT_EQ(error->message(), c.message);
    }
}

TEST_F(ContentNames, ContentGivenInCodeHoldsEveryName) {
    // fromProject gets JSON and no folder, so there are no files to hold names against. The sprite
    // and the clip called "anything" would both fail in a scene loaded from the folder above.
    auto content = platform::Content::fromProject(json{{"startScene", "A"}, {"scenes", {"A"}}});
    content->addSceneJson("A", json{{"objects", {{{"name", "Thing"}, {"components", {
        {{"type", "Sprite"}, {"atlas", "HUD"}, {"spriteName", "anything"}},
        {{"type", "AudioSource"}, {"clip", "anything"}}}}}}}});
    EXPECT_NO_THROW(content->buildScene("A"));
}
