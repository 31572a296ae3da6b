// Frame-loop figures: a frame over many per-frame components, and copying and destroying templates.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"

#include "BenchWorld.h"

using namespace platform;
using nlohmann::json;

namespace {

// A typical per-frame script: turns its object a little every frame.
class BenchSpinner : public Behaviour {
    PLATFORM_COMPONENT(BenchSpinner, Behaviour)
public:
    float speed = 90.0f;
    Ref<Transform> pivot;  // inside a template: remapped in every copy
    void fields(Fields& f) override {
        Base::fields(f);
        f("speed", speed);
        f("pivot", pivot);
    }
    void Update() override { transform().rotate(glm::vec3(0, 1, 0), speed * Time::deltaTime()); }
};

void addSpinner() { ComponentRegistry::add<BenchSpinner>(); }

// A fresh process with the spinner component.
class BenchWorld : public bench::BenchWorld {
public:
    explicit BenchWorld(json scene, std::map<std::string, json> templates = {})
        : bench::BenchWorld(std::move(scene), std::move(templates), addSpinner) {}
};

json spinner(float speed) { return json{{"type", "BenchSpinner"}, {"speed", speed}}; }

void BM_FrameStep1000Objects(benchmark::State& state) {
    json objects = json::array();
    for (int i = 0; i < 1000; ++i)
        objects.push_back({{"name", fmt::format("O{}", i)},
                           {"transform", {{"position", {i % 40, 0, i / 40}}}},
                           {"components", {spinner(static_cast<float>(30 + i % 60))}}});
    BenchWorld w(json{{"objects", objects}});
    for (auto _ : state) w.frame();
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["objects"] = 1000;
}
BENCHMARK(BM_FrameStep1000Objects);

// A root with three children of two children each: 10 objects, each with a per-frame component.
json tenObjectTemplate() {
    json children = json::array();
    for (int i = 0; i < 3; ++i) {
        json leaves = json::array();
        for (int j = 0; j < 2; ++j)
            leaves.push_back({{"name", fmt::format("Leaf{}", j)}, {"components", {spinner(10)}}});
        children.push_back({{"name", fmt::format("Arm{}", i)}, {"components", {spinner(20)}}, {"children", leaves}});
    }
    json root = {{"name", "Unit"}, {"children", children}};
    root["components"] = {{{"type", "BenchSpinner"}, {"speed", 5}, {"pivot", {{"ref", "Arm1/Leaf0"}}}}};
    return root;
}

void BM_Instantiate100AndDestroy(benchmark::State& state) {
    BenchWorld w(json{{"objects", json::array()}}, {{"Unit", tenObjectTemplate()}});
    const GameObject* unit = w.content().findTemplate("Unit");
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) destroy(instantiate(unit));
        w.frame();  // destruction is carried out at the end of the frame
    }
    state.SetItemsProcessed(state.iterations() * 100);
    state.counters["objects_per_clone"] = 10;
}
BENCHMARK(BM_Instantiate100AndDestroy);

// The copies alone: destroying them and the frame that carries it out are not timed.
void BM_Instantiate100(benchmark::State& state) {
    BenchWorld w(json{{"objects", json::array()}}, {{"Unit", tenObjectTemplate()}});
    const GameObject* unit = w.content().findTemplate("Unit");
    std::vector<GameObject*> copies;
    copies.reserve(100);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) copies.push_back(instantiate(unit));
        state.PauseTiming();
        for (GameObject* c : copies) destroy(c);
        copies.clear();
        w.frame();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100);
    state.counters["objects_per_clone"] = 10;
}
BENCHMARK(BM_Instantiate100);

// What an object without per-frame steps costs a frame: 100 spinners alone, then with 10,000
// pieces of scenery (a mesh and a box collider each), in CPU time; `ns_per_inert_object` is the
// difference over the count.
void BM_InertObjectCost(benchmark::State& state) {
    const int inert = static_cast<int>(state.range(0));
    auto perFrameNs = [&](int count) {
        json objects = json::array();
        for (int i = 0; i < 100; ++i)
            objects.push_back({{"name", fmt::format("S{}", i)}, {"components", {spinner(45)}}});
        for (int i = 0; i < count; ++i)
            objects.push_back({{"name", fmt::format("Crate{}", i)},
                               {"transform", {{"position", {i % 100, 0, i / 100}}}},
                               {"components",
                                {{{"type", "MeshRenderer"}, {"mesh", "box"}},
                                 {{"type", "BoxCollider"}, {"size", {1, 1, 1}}}}}});
        BenchWorld w(json{{"objects", objects}});
        for (int i = 0; i < 60; ++i) w.frame();
        constexpr int kFrames = 600;
        const double c = bench::cpuSeconds();
        for (int i = 0; i < kFrames; ++i) w.frame();
        return (bench::cpuSeconds() - c) * 1e9 / kFrames;
    };
    for (auto _ : state) {
        const double base = perFrameNs(0);
        const double with = perFrameNs(inert);
        state.SetIterationTime(with * 1e-9);
        state.counters["frame_us_without"] = base / 1e3;
        state.counters["frame_us_with"] = with / 1e3;
        state.counters["ns_per_inert_object"] = (with - base) / inert;
    }
}
BENCHMARK(BM_InertObjectCost)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
