#pragma once
// The demo scene's components: a spawner that copies a template every interval, copies that
// leave after a while, and a counter kept in the saved preferences. They stand in for the
// game's own scenes until those exist.
#include <string>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"

namespace app {

// Copies `prefab` into the scene at once and then every `interval` seconds (scaled), `spacing`
// apart, and gives each copy its number by the by-name message "SetNumber".
class DemoSpawner : public platform::Behaviour {
    PLATFORM_COMPONENT(DemoSpawner, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> prefab;
    float interval = 1.0f;
    glm::vec3 spacing{1.0f, 0.0f, 0.0f};
    int spawned = 0;

    void fields(platform::Fields& f) override {
        Base::fields(f);
        f("prefab", prefab);
        f("interval", interval);
        f("spacing", spacing);
    }
    static std::vector<platform::Method> byName() {
        return {platform::method("SpawnLoop", &DemoSpawner::SpawnLoop), platform::method("Spawn", &DemoSpawner::Spawn)};
    }

    void Start() override;
    platform::Sequence SpawnLoop();
    void Spawn();
};

// Logs when it wakes and leaves `lifetime` seconds after its first frame.
class DemoClone : public platform::Behaviour {
    PLATFORM_COMPONENT(DemoClone, platform::Behaviour)
public:
    float lifetime = 2.5f;
    int number = 0;

    void fields(platform::Fields& f) override {
        Base::fields(f);
        f("lifetime", lifetime);
    }
    static std::vector<platform::Method> byName() { return {platform::method("SetNumber", &DemoClone::SetNumber)}; }

    void SetNumber(int n) { number = n; }
    void Start() override;
    void OnDestroy() override;
};

// Counts the runs of the demo in the saved preferences (`key`) and, at quit, the frames of
// this run (`key` + ".frames").
class DemoCounter : public platform::Behaviour {
    PLATFORM_COMPONENT(DemoCounter, platform::Behaviour)
public:
    std::string key = "demo.runs";
    int frames = 0;

    void fields(platform::Fields& f) override {
        Base::fields(f);
        f("key", key);
    }

    void Start() override;
    void Update() override { ++frames; }
    void OnApplicationQuit() override;
};

// Registers the demo component types with the scene-data loader (idempotent).
void registerDemoTypes();

}  // namespace app
