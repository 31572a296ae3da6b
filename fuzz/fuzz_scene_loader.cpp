// Feeds arbitrary bytes to the scene-data builder, as a scene and as a template. Bad data may only
// ever be a LoadError; anything that loads is also copied, dumped and stepped once.
//   build/fuzz/fuzz_scene_loader -max_total_time=60 NEW_CORPUS_DIR content/scenes content/templates
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

std::shared_ptr<Content> freshContent() {
    auto c = Content::fromProject(kProject);
    c->addSceneJson("Empty", json{{"objects", json::array()}});
    c->addTemplatesJson({{"Kit", kKit}});
    return c;
}

void exercise(const std::shared_ptr<Content>& content, bool sceneLoads) {
    World& world = World::get();
    // Tear the last input's objects down while their content is still alive.
    world.loadSceneNow("Empty");
    world.setContent(content);
    if (sceneLoads) world.loadSceneNow("Fuzz");
    for (const auto& [name, root] : content->templates()) {
        (void)content->dump(*root);
        if (GameObject* copy = world.instantiate(root.get())) destroy(copy);
    }
    for (GameObject* root : world.sceneRoots()) (void)content->dump(*root);
    gClock->advance(1.0 / 60.0);
    world.step();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Prefs::useMemory();
    registerPlatformTypes();
    ComponentRegistry::add<FuzzThing>();
    gClock = std::make_shared<ManualClock>();
    World::get().setClock(gClock);
    World::get().setContent(freshContent());
    World::get().loadSceneNow("Empty");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const json j = json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return 0;  // not JSON: the file reader reports that as a LoadError

    // As a template.
    auto asTemplate = freshContent();
    bool templateLoads = true;
    try {
        asTemplate->addTemplatesJson({{"Fuzz", j}});
    } catch (const LoadError&) {
        templateLoads = false;
        if (asTemplate->findTemplate("Fuzz")) __builtin_trap();  // nothing half-loaded
    }

    // As a scene.
    auto asScene = templateLoads ? asTemplate : freshContent();
    asScene->addSceneJson("Fuzz", j);
    bool sceneLoads = true;
    try {
        (void)asScene->buildScene("Fuzz");
    } catch (const LoadError&) {
        sceneLoads = false;
    }
    exercise(asScene, sceneLoads);
    return 0;
}
