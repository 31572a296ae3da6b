// Bakes the navigation mesh of every scene of a content folder that has navigation geometry into
// <content>/navmesh/<scene>.navmesh, and removes the bakes of scenes that no longer need one.
// Usage: bake_navmesh [CONTENT_DIR] [--check]   (--check writes nothing and exits 1 when a bake is
// missing or stale)
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "../app/Game.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/navigation/NavMesh.h"

namespace {

// Each scene loads in a fresh process state, as the game enters a level.
bool loadAlone(const std::string& dir, const std::string& scene) {
    platform::Prefs::useMemory();
    platform::resetProcess(true);
    app::registerAllTypes();
    app::connectHostServices();
    platform::World& world = platform::World::get();
    world.setClock(std::make_shared<platform::ManualClock>());
    world.setContent(platform::Content::loadFolder(dir));
    return world.loadSceneNow(scene);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = SHOOTER_DEFAULT_CONTENT;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check") check = true;
        else dir = a;
    }
    std::shared_ptr<platform::Content> content;
    app::registerAllTypes();
    try {
        content = platform::Content::loadFolder(dir);
    } catch (const std::exception& e) {
        std::cerr << "bake_navmesh: bad content: " << e.what() << "\n";
        return 2;
    }
    int status = 0;
    for (const std::string& scene : content->sceneNames()) {
        const std::string file = platform::NavMesh::bakePath(dir, scene);
        if (!loadAlone(dir, scene)) {
            std::cerr << "bake_navmesh: scene \"" << scene << "\" does not load\n";
            status = 2;
            continue;
        }
        const platform::NavMeshBake state = platform::NavMesh::bakeState(file);
        if (check) {
            if (state == platform::NavMeshBake::Missing || state == platform::NavMeshBake::Stale) {
                std::cout << file << (state == platform::NavMeshBake::Missing ? " is missing\n" : " is stale\n");
                status = std::max(status, 1);
            }
            continue;
        }
        if (state == platform::NavMeshBake::NotNeeded) {
            std::error_code ec;
            if (std::filesystem::remove(file, ec)) std::cout << "removed " << file << " (no navigation geometry)\n";
        } else if (state == platform::NavMeshBake::Current) {
            std::cout << "current " << file << "\n";
        } else if (platform::NavMesh::bake(file)) {
            std::cout << "baked   " << file << "\n";
        } else {
            std::cerr << "bake_navmesh: the mesh of \"" << scene << "\" did not build\n";
            status = 2;
        }
    }
    platform::resetProcess(true);
    return status;
}
