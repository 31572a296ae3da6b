// Feeds arbitrary bytes to the scene-data builder as the file reader takes them: as a template of a
// project of its own, and as a scene of the shipped content with every component type the game
// registers and the shipped templates. Bad data may only ever be a LoadError; anything that loads
// is also copied, dumped and stepped.
//   build/fuzz/fuzz_scene_loader -max_total_time=60 NEW_CORPUS_DIR fuzz/corpus/scene_loader content/scenes
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../app/Game.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"

using namespace platform;
using nlohmann::json;

namespace {

enum class Mode { Idle, Walk, Run };

struct Slot {
    std::string label;
    int count = 0;
    Ref<GameObject> target;
    void fields(Fields& f) {
        f("label", label);
        f("count", count);
        f("target", target);
    }
};

class FuzzThing;

// One field of every kind the editor data supports, references included.
class FuzzThing : public Behaviour {
    PLATFORM_COMPONENT(FuzzThing, Behaviour)
public:
    bool flag = false;
    int number = 0;
    float speed = 1;
    double exact = 0;
    std::string text;
    glm::vec2 v2{0};
    glm::vec3 v3{0};
    glm::vec4 v4{0};
    glm::quat turn{1, 0, 0, 0};
    Color tint{1, 1, 1, 1};
    Mode mode = Mode::Idle;
    std::vector<int> numbers;
    std::vector<std::string> names;
    Ref<GameObject> object;
    Ref<Transform> anchor;
    Ref<FuzzThing> peer;
    std::vector<Ref<GameObject>> objects;
    Slot slot;
    std::vector<Slot> slots;

    void fields(Fields& f) override {
        Base::fields(f);
        f("flag", flag);
        f("number", number);
        f("speed", speed);
        f("exact", exact);
        f("text", text);
        f("v2", v2);
        f("v3", v3);
        f("v4", v4);
        f("turn", turn);
        f("tint", tint);
        f("mode", mode);
        f("numbers", numbers);
        f("names", names);
        f("object", object);
        f("anchor", anchor);
        f("peer", peer);
        f("objects", objects);
        f("slot", slot);
        f("slots", slots);
    }
};

const json kProject = {{"startScene", "Empty"},
                       {"scenes", json::array({"Empty"})},
                       {"layers", {{"8", "Player"}, {"9", "Enemy"}, {"10", "Fence"}}},
                       {"tags", json::array({"Money", "Head", "Boss", "CarFire", "AimTarget", "Scene"})}};

// A valid template the fuzzed data can name with {"template": "Kit"}.
const json kKit = {{"name", "Kit"},
                   {"components", {{{"type", "FuzzThing"}, {"anchor", {{"ref", "Part"}}}}}},
                   {"children", {{{"name", "Part"}}}}};

std::shared_ptr<ManualClock> gClock;
std::shared_ptr<Content> gShipped;

std::shared_ptr<Content> freshContent() {
    auto c = Content::fromProject(kProject);
    c->addSceneJson("Empty", json{{"objects", json::array()}});
    c->addTemplatesJson({{"Kit", kKit}});
    return c;
}

// A new process's world on `content`, as the game starts one.
World& freshWorld(const std::shared_ptr<Content>& content) {
    resetProcess(true);
    app::registerAllTypes();
    ComponentRegistry::add<FuzzThing>();
    World& world = World::get();
    world.setClock(gClock);
    world.setContent(content);
    return world;
}

void exercise(World& world, const std::shared_ptr<Content>& content, const char* scene) {
    if (scene && world.loadSceneNow(scene)) {
        for (int frame = 0; frame < 2; ++frame) {
            gClock->advance(1.0 / 60.0);
            world.step();
        }
        for (GameObject* root : world.sceneRoots()) (void)content->dump(*root);
    }
    if (GameObject* t = content->findTemplate("Fuzz")) {
        (void)content->dump(*t);
        if (GameObject* copy = world.instantiate(t)) destroy(copy);
        gClock->advance(1.0 / 60.0);
        world.step();
    }
    world.clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Prefs::useMemory();
    gClock = std::make_shared<ManualClock>();
    freshWorld(nullptr);
    gShipped = Content::loadFolder(SHOOTER_DEFAULT_CONTENT);
    gShipped->addSceneJson("Empty", json{{"objects", json::array()}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    json j;
    try {
        j = Content::parseJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const LoadError&) {
        return 0;
    }

    // As a template of a project of its own.
    auto own = freshContent();
    try {
        own->addTemplatesJson({{"Fuzz", j}});
    } catch (const LoadError&) {
        if (own->findTemplate("Fuzz")) __builtin_trap();  // nothing half-loaded
    }
    exercise(freshWorld(own), own, nullptr);

    // As a scene of the shipped content.
    gShipped->addSceneJson("Fuzz", std::move(j));
    bool loads = true;
    try {
        (void)gShipped->buildScene("Fuzz");
    } catch (const LoadError&) {
        loads = false;
    }
    exercise(freshWorld(gShipped), gShipped, loads ? "Fuzz" : nullptr);
    return 0;
}
