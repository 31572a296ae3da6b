#pragma once
// The shipped content with the test fixtures beside it: the engine demo "Demo" and the small levels
// "Level1" to "Level3" (tests/fixtures/content/: scenes, templates and navigation bakes; their
// input scripts in tests/fixtures/scripts/). The folder is made once per process under the
// temporary folder: every shipped file linked, the fixtures' files linked beside them, and
// project.json listing the fixture scenes after the shipped ones. Removed at exit.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

namespace testing_support {

inline std::filesystem::path fixturesDir() {
    return std::filesystem::weakly_canonical(std::filesystem::path(SHOOTER_DEFAULT_CONTENT) / ".." / "tests" / "fixtures");
}

// A fixture level's input script.
inline std::string fixtureScript(const std::string& name) { return (fixturesDir() / "scripts" / (name + ".txt")).string(); }

class FixtureContent {
public:
    FixtureContent() : dir_(std::filesystem::temp_directory_path() / ("fixture-content-" + std::to_string(::getpid()))) {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::weakly_canonical(SHOOTER_DEFAULT_CONTENT);
        const fs::path extra = fixturesDir() / "content";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const auto& e : fs::directory_iterator(shipped)) {
            const std::string name = e.path().filename().string();
            if (name == "project.json") continue;
            if (!fs::is_directory(extra / name)) {
                fs::create_directory_symlink(e.path(), dir_ / name);
                continue;
            }
            fs::create_directory(dir_ / name);
            for (const fs::path& from : {e.path(), extra / name})
                for (const auto& f : fs::directory_iterator(from)) fs::create_symlink(f.path(), dir_ / name / f.path().filename());
        }
        nlohmann::json project = nlohmann::json::parse(std::ifstream(shipped / "project.json"));
        for (const auto& f : fs::directory_iterator(extra / "scenes")) project["scenes"].push_back(f.path().stem().string());
        std::ofstream(dir_ / "project.json") << project.dump(2);
    }
    ~FixtureContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    FixtureContent(const FixtureContent&) = delete;
    FixtureContent& operator=(const FixtureContent&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// The fixture content folder of this process.
inline std::string fixtureContentDir() {
    static const FixtureContent content;
    return content.dir().string();
}

}  // namespace testing_support
