// Navigation meshes baked beside the scenes of a content folder: a current bake is loaded as it is,
// a stale or missing one falls back to building at load with a warning, and every shipped scene's
// bake is current.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../../app/Game.h"
#include "platform/Content.h"
#include "platform/World.h"
#include "platform/navigation/NavMesh.h"
#include "support/ScratchDir.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const char* kRebake = "re-bake with scripts/bake_navmesh.sh";

json box(const std::string& name, const glm::vec3& at, const glm::vec3& size) {
    return {{"name", name},
            {"transform", {{"position", {at.x, at.y, at.z}}}},
            {"components", {{{"type", "BoxCollider"}, {"navigation", true}, {"size", {size.x, size.y, size.z}}}}}};
}

// A content folder with one scene, "Yard": a floor and a wall across it.
class BakedYard : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_ / "scenes");
        fs::create_directories(dir_ / "templates");
        write(dir_ / "project.json", json{{"startScene", "Yard"}, {"scenes", {"Yard"}}});
        writeScene(4.0f);
    }

    static void write(const fs::path& file, const json& j) { std::ofstream(file) << j.dump(1); }
    void writeScene(float wallLength) {
        write(dir_ / "scenes" / "Yard.json",
              json{{"objects", {box("Floor", {0, -0.5f, 0}, {30, 1, 30}), box("Wall", {0, 1, 0}, {wallLength, 2, 1})}}});
    }
    bool load() {
        tw.world().setContent(Content::loadFolder(dir_.path().string()));
        return tw.world().loadSceneNow("Yard");
    }
    std::string bakeFile() const { return NavMesh::bakePath(dir_.path().string(), "Yard"); }

    TestWorld tw;
    ScratchDir dir_{"navmesh-bake"};
};

}  // namespace

TEST_F(BakedYard, AMissingBakeBuildsAtLoadWithAWarningNamingTheCommand) {
    ASSERT_TRUE(load());
    tw.expectLog(LogLevel::Warning, "Navigation mesh of scene \"Yard\" has no bake (" + bakeFile() + "): built at load; " + kRebake);
    EXPECT_EQ(NavMesh::source(), NavMeshSource::Built);
    EXPECT_EQ(NavMesh::bakeState(bakeFile()), NavMeshBake::Missing);
}

TEST_F(BakedYard, ACurrentBakeIsLoadedAndAnswersAsTheBuiltMesh) {
    ASSERT_TRUE(load());
    tw.expectLog(LogLevel::Warning, "Navigation mesh of scene \"Yard\" has no bake (" + bakeFile() + "): built at load; " + kRebake);
    const auto builtPath = NavMesh::pathLength({-5, 0, -5}, {5, 0, 5});
    ASSERT_TRUE(builtPath);
    ASSERT_TRUE(NavMesh::bake(bakeFile()));
    EXPECT_EQ(NavMesh::bakeState(bakeFile()), NavMeshBake::Current);

    ASSERT_TRUE(load());
    EXPECT_EQ(NavMesh::source(), NavMeshSource::Baked);
    EXPECT_EQ(tw.log().count(LogLevel::Warning), 0);
    const auto bakedPath = NavMesh::pathLength({-5, 0, -5}, {5, 0, 5});
    ASSERT_TRUE(bakedPath);
    EXPECT_EQ(*bakedPath, *builtPath);
}

TEST_F(BakedYard, AStaleBakeFallsBackToBuildingWithAWarning) {
    ASSERT_TRUE(load());
    tw.expectLog(LogLevel::Warning, "Navigation mesh of scene \"Yard\" has no bake (" + bakeFile() + "): built at load; " + kRebake);
    ASSERT_TRUE(NavMesh::bake(bakeFile()));
    writeScene(8.0f);  // the wall grew after the bake
    ASSERT_TRUE(load());
    tw.expectLog(LogLevel::Warning, "Navigation mesh of scene \"Yard\" is stale (" + bakeFile() +
                                        " was baked from other geometry): built at load; " + kRebake);
    EXPECT_EQ(NavMesh::source(), NavMeshSource::Built);
    EXPECT_EQ(NavMesh::bakeState(bakeFile()), NavMeshBake::Stale);
    // The built mesh has the longer wall: the way round it is longer than past the short one.
    EXPECT_GT(*NavMesh::pathLength({0, 0, -5}, {0, 0, 5}), 12.0f);
}

TEST_F(BakedYard, ADamagedBakeCountsAsMissing) {
    fs::create_directories(fs::path(bakeFile()).parent_path());
    std::ofstream(bakeFile()) << "not a bake";
    ASSERT_TRUE(load());
    tw.expectLog(LogLevel::Warning, "Navigation mesh of scene \"Yard\" has no bake (" + bakeFile() + "): built at load; " + kRebake);
    EXPECT_EQ(NavMesh::source(), NavMeshSource::Built);
}

TEST_F(BakedYard, ASceneGivenInCodeBuildsWithoutLookingForABake) {
    auto content = Content::fromProject(json{{"startScene", "Inline"}, {"scenes", {"Inline"}}});
    content->addSceneJson("Inline", json{{"objects", {box("Floor", {0, -0.5f, 0}, {30, 1, 30})}}});
    tw.world().setContent(content);
    ASSERT_TRUE(tw.world().loadSceneNow("Inline"));
    EXPECT_EQ(NavMesh::source(), NavMeshSource::Built);
    EXPECT_EQ(tw.log().count(LogLevel::Warning), 0);
}

TEST_F(BakedYard, ASceneWithoutNavigationGeometryNeedsNoBake) {
    write(dir_ / "scenes" / "Yard.json", json{{"objects", json::array({{{"name", "Empty"}}})}});
    ASSERT_TRUE(load());
    EXPECT_EQ(NavMesh::source(), NavMeshSource::None);
    EXPECT_EQ(NavMesh::bakeState(bakeFile()), NavMeshBake::NotNeeded);
    EXPECT_FALSE(NavMesh::bake(bakeFile()));
    EXPECT_FALSE(fs::exists(bakeFile()));
}

// Every shipped scene loads its mesh from a current bake.
TEST(ShippedNavMeshBakes, EveryShippedSceneWithNavigationGeometryHasACurrentBake) {
    std::vector<std::string> names;
    {
        TestWorld tw;
        app::registerAllTypes();
        names = Content::loadFolder(SHOOTER_CONTENT_DIR)->sceneNames();
    }
    for (const std::string& scene : names) {
        // As the bake tool loads it: a fresh process with every type and the host's services.
        TestWorld tw;
        app::registerAllTypes();
        app::connectHostServices();
        tw.world().setContent(Content::loadFolder(SHOOTER_CONTENT_DIR));
        ASSERT_TRUE(tw.world().loadSceneNow(scene)) << scene;
        const std::string file = NavMesh::bakePath(SHOOTER_CONTENT_DIR, scene);
        const NavMeshBake state = NavMesh::bakeState(file);
        EXPECT_TRUE(state == NavMeshBake::Current || state == NavMeshBake::NotNeeded)
            << file << (state == NavMeshBake::Missing ? " is missing" : " is stale")
            << ": run scripts/bake_navmesh.sh and commit content/navmesh/";
        if (state == NavMeshBake::Current) {
            EXPECT_EQ(NavMesh::source(), NavMeshSource::Baked) << scene;
        }
        // Scene scripts may log while they start without the rest of the game around them.
        tw.log().clear();
    }
}
