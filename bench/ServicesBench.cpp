// Service figures on a level-sized scene: 30 navigation agents hunting a moving target while
// 100 segment casts cross the level each frame. The frame is also run without the casts and
// without either service, and the casts and the navigation work are timed inside the frame, so
// the shares of the physics and navigation services can be told apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include "BenchWorld.h"

using namespace platform;
using nlohmann::json;
using Tick = std::chrono::steady_clock;  // wall time, for the split

namespace {

constexpr float kLevelHalf = 50.0f;  // the ground is 100 m x 100 m
constexpr float kCell = 16.0f;       // one obstacle per cell; corridors run along the cell edges
constexpr int kCells = 6;
constexpr int kNodes = kCells + 1;  // corridor crossings per side
constexpr int kHunters = 30;
constexpr int kCastsPerFrame = 100;
constexpr int kWarmupFrames = 120;
constexpr int kTimedFrames = 1800;  // 30 s of game time, the same frames on every run

double nanosSince(Tick::time_point t) {
    return std::chrono::duration<double, std::nano>(Tick::now() - t).count();
}

// What the benchmark switches on, and what the frame spent in each service.
struct Run {
    bool casts = true;
    bool chase = true;
    int refreshEvery = 1;  // frames between two re-aims of a hunter
    double castNs = 0;
    double aimNs = 0;      // setDestination calls
    double advanceNs = 0;  // the animation-advance step, where the crowd moves
    long hits = 0;
    long aims = 0;
    long failedAims = 0;
};
Run run;

glm::vec3 node(int i, int j) {
    return {-kLevelHalf + 2.0f + static_cast<float>(i) * kCell, 0.0f, -kLevelHalf + 2.0f + static_cast<float>(j) * kCell};
}

// The quarry: walks a seeded random route along the corridors, a little faster than its hunters.
class BenchQuarry : public Behaviour {
    PLATFORM_COMPONENT(BenchQuarry, Behaviour)
public:
    float speed = 4.5f;
    void fields(Fields& f) override {
        Base::fields(f);
        f("speed", speed);
    }
    void Start() override {
        Rng rng(7);
        int i = 3, j = 3, pi = -1, pj = -1;
        for (int k = 0; k < 512; ++k) {
            std::vector<std::pair<int, int>> next;
            for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int ni = i + di, nj = j + dj;
                if (ni >= 0 && nj >= 0 && ni < kNodes && nj < kNodes && (ni != pi || nj != pj)) next.emplace_back(ni, nj);
            }
            const auto [ni, nj] = next[static_cast<std::size_t>(rng.rangeInt(0, static_cast<int>(next.size())))];
            pi = i, pj = j, i = ni, j = nj;
            route_.push_back(node(i, j));
        }
    }
    void Update() override {
        float step = speed * Time::deltaTime();
        while (step > 0.0f) {
            const glm::vec3 goal = route_[next_ % route_.size()];
            const glm::vec3 to = goal - transform().position();
            const float d = glm::length(to);
            if (d <= step) {
                transform().setPosition(goal);
                step -= d;
                ++next_;
            } else {
                transform().setPosition(transform().position() + to * (step / d));
                step = 0.0f;
            }
        }
    }

private:
    std::vector<glm::vec3> route_;
    std::size_t next_ = 0;
};

// A hunting enemy: re-aims its agent at the quarry.
class BenchHunter : public Behaviour {
    PLATFORM_COMPONENT(BenchHunter, Behaviour)
public:
    Ref<Transform> quarry;
    int slot = 0;  // spreads the re-aims of the hunters over the frames
    void fields(Fields& f) override {
        Base::fields(f);
        f("quarry", quarry);
        f("slot", slot);
    }
    void Start() override { agent_ = getComponent<NavMeshAgent>(); }
    void Update() override {
        if (!run.chase || !agent_ || !quarry) return;
        if ((static_cast<int>(Time::frameCount()) + slot) % run.refreshEvery != 0) return;
        const auto t = Tick::now();
        const bool ok = agent_->setDestination(quarry->position());
        run.aimNs += nanosSince(t);
        ++run.aims;
        if (!ok) ++run.failedAims;
    }

private:
    NavMeshAgent* agent_ = nullptr;
};

// Shots and sight lines: segment casts between seeded points across the level, some into the floor.
class BenchGunfire : public Behaviour {
    PLATFORM_COMPONENT(BenchGunfire, Behaviour)
public:
    void Start() override {
        Rng rng(11);
        segments_.resize(kCastsPerFrame * 64);
        for (auto& [a, b] : segments_) {
            a = {rng.range(-kLevelHalf, kLevelHalf), rng.range(0.5f, 2.5f), rng.range(-kLevelHalf, kLevelHalf)};
            b = {rng.range(-kLevelHalf, kLevelHalf), rng.range(-1.0f, 2.5f), rng.range(-kLevelHalf, kLevelHalf)};
        }
    }
    void Update() override {
        if (run.casts) fire();
    }
    void fire() {
        const auto t = Tick::now();
        for (int k = 0; k < kCastsPerFrame; ++k) {
            const auto& [a, b] = segments_[next_++ % segments_.size()];
            if (Physics::linecast(a, b)) ++run.hits;
        }
        run.castNs += nanosSince(t);
    }

private:
    std::vector<std::pair<glm::vec3, glm::vec3>> segments_;
    std::size_t next_ = 0;
};

void addTypes() {
    ComponentRegistry::add<BenchQuarry>();
    ComponentRegistry::add<BenchHunter>();
    ComponentRegistry::add<BenchGunfire>();
}

json vec(const glm::vec3& v) { return json::array({v.x, v.y, v.z}); }

// A flat floor of 2 m quads, faces up.
json floorMesh() {
    constexpr int n = 50;
    const float step = 2.0f * kLevelHalf / n;
    json verts = json::array(), tris = json::array();
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) verts.push_back(vec({-kLevelHalf + i * step, 0.0f, -kLevelHalf + j * step}));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            for (int v : {a, c, b, b, c, d}) tris.push_back(v);
        }
    return json{{"type", "MeshCollider"}, {"navigation", true}, {"vertices", verts}, {"triangles", tris}};
}

// One obstacle per cell, seeded: walls, crates and pillars, never on a corridor.
json obstacles() {
    Rng rng(5);
    json out = json::array();
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j) {
            const glm::vec3 centre = (node(i, j) + node(i + 1, j + 1)) * 0.5f +
                                     glm::vec3(rng.range(-2.0f, 2.0f), 0.0f, rng.range(-2.0f, 2.0f));
            glm::vec3 size;
            switch (rng.rangeInt(0, 3)) {
                case 0: size = {rng.range(6.0f, 10.0f), 3.0f, 1.0f}; break;  // a wall
                case 1: size = {rng.range(2.0f, 5.0f), rng.range(1.0f, 2.5f), rng.range(2.0f, 5.0f)}; break;
                default: size = {1.5f, 4.0f, 1.5f}; break;  // a pillar
            }
            if (rng.value() < 0.5f) std::swap(size.x, size.z);
            out.push_back({{"name", fmt::format("Obstacle{}_{}", i, j)},
                           {"transform", {{"position", vec(centre + glm::vec3(0.0f, size.y * 0.5f, 0.0f))}}},
                           {"components", {{{"type", "BoxCollider"}, {"navigation", true}, {"size", vec(size)}}}}});
        }
    return out;
}

json level() {
    json objects = obstacles();
    objects.push_back({{"name", "Floor"}, {"components", {floorMesh()}}});
    objects.push_back({{"name", "Quarry"},
                       {"transform", {{"position", vec(node(3, 3))}}},
                       {"components", {{{"type", "BenchQuarry"}}}}});
    objects.push_back({{"name", "Gunfire"}, {"components", {{{"type", "BenchGunfire"}}}}});
    // The hunters start on seeded corridor crossings away from the quarry.
    std::vector<glm::vec3> starts;
    for (int i = 0; i < kNodes; ++i)
        for (int j = 0; j < kNodes; ++j)
            if (std::abs(i - 3) + std::abs(j - 3) > 1) starts.push_back(node(i, j));
    Rng rng(3);
    for (std::size_t k = starts.size() - 1; k > 0; --k)
        std::swap(starts[k], starts[static_cast<std::size_t>(rng.rangeIntInclusive(0, static_cast<int>(k)))]);
    for (int k = 0; k < kHunters; ++k)
        objects.push_back(
            {{"name", fmt::format("Hunter{}", k)},
             {"transform", {{"position", vec(starts[static_cast<std::size_t>(k)])}}},
             {"components",
              {{{"type", "NavMeshAgent"}, {"speed", 3.5f}, {"stoppingDistance", 1.5f}},
               {{"type", "CapsuleCollider"}, {"center", vec({0.0f, 1.0f, 0.0f})}, {"radius", 0.4f}, {"height", 1.8f}},
               {{"type", "BenchHunter"}, {"quarry", {{"ref", "Quarry"}}}, {"slot", k}}}}});
    return json{{"objects", objects}};
}

// The level loaded (the mesh is built at load), warmed up until the hunters are on their way.
class Level {
public:
    explicit Level(Run knobs) : armed_((run = knobs, true)), world_(level(), {}, addTypes) {
        if (!NavMesh::isBuilt()) throw std::runtime_error("the navigation mesh was not built");
        World::get().phaseHook = [](FramePhase p) {
            static Tick::time_point animate;
            if (p == FramePhase::Animate) animate = Tick::now();
            else if (p == FramePhase::Late) run.advanceNs += nanosSince(animate);
        };
        for (int i = 0; i < kWarmupFrames; ++i) frame();
        for (auto* a : findAll<NavMeshAgent>()) agents_.push_back(a);
        run = Run{.casts = knobs.casts, .chase = knobs.chase, .refreshEvery = knobs.refreshEvery};
    }
    ~Level() { World::get().phaseHook = nullptr; }

    void frame() { world_.frame(); }
    void stopAgents() {
        for (auto* a : agents_) a->setEnabled(false);
    }

    // Per-frame service costs and a few facts showing the chase is on.
    void report(benchmark::State& state) {
        const double frames = static_cast<double>(state.iterations());
        state.counters["casts_us"] = run.castNs / frames / 1e3;
        state.counters["nav_aim_us"] = run.aimNs / frames / 1e3;
        state.counters["nav_advance_us"] = run.advanceNs / frames / 1e3;
        state.counters["hits_per_frame"] = static_cast<double>(run.hits) / frames;
        state.counters["failed_aims"] = static_cast<double>(run.failedAims);
        const glm::vec3 q = World::get().find("Quarry")->transform().position();
        double gap = 0;
        int moving = 0;
        for (auto* a : agents_) {
            gap += glm::distance(a->transform().position(), q);
            if (glm::length(a->velocity()) > 0.1f) ++moving;
        }
        state.counters["mean_gap_m"] = gap / static_cast<double>(agents_.size());
        state.counters["moving"] = moving;
        if (log_.count(LogLevel::Warning) + log_.count(LogLevel::Error) > 0)
            state.SkipWithError(fmt::format("the level logged: {}", log_.lines().front().text).c_str());
    }

private:
    LogCapture log_;
    bool armed_;  // the knobs are set before the first frame runs
    bench::BenchWorld world_;
    std::vector<NavMeshAgent*> agents_;
};

// The whole frame: 30 hunters re-aiming and walking, 100 casts.
void BM_ServicesFrame(benchmark::State& state) {
    Level level(Run{.casts = true, .chase = true, .refreshEvery = static_cast<int>(state.range(0))});
    for (auto _ : state) level.frame();
    level.report(state);
}
BENCHMARK(BM_ServicesFrame)->Arg(1)->Arg(10)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// The same frame without the casts.
void BM_ServicesFrameNoCasts(benchmark::State& state) {
    Level level(Run{.casts = false, .chase = true, .refreshEvery = 1});
    for (auto _ : state) level.frame();
    level.report(state);
}
BENCHMARK(BM_ServicesFrameNoCasts)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// The same scene with neither service at work: the rest of the frame.
void BM_ServicesFrameIdle(benchmark::State& state) {
    Level level(Run{.casts = false, .chase = false, .refreshEvery = 1});
    level.stopAgents();
    for (auto _ : state) level.frame();
    level.report(state);
}
BENCHMARK(BM_ServicesFrameIdle)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// The 100 casts alone, outside the frame, with the hunters where the warm-up left them.
void BM_Linecasts100(benchmark::State& state) {
    Level level(Run{.casts = false, .chase = true, .refreshEvery = 1});
    auto* gunfire = World::get().find("Gunfire")->getComponent<BenchGunfire>();
    for (auto _ : state) gunfire->fire();
    state.SetItemsProcessed(state.iterations() * kCastsPerFrame);
    level.report(state);
}
BENCHMARK(BM_Linecasts100)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// What every cast does first: bring the level's 67 colliders to their poses (none has moved).
// Subtracted from a cast, it leaves the query inside the physics library.
void BM_PhysicsSync(benchmark::State& state) {
    Level level(Run{.casts = false, .chase = false, .refreshEvery = 1});
    for (auto _ : state) Physics::syncTransforms();
    level.report(state);
}
BENCHMARK(BM_PhysicsSync)->Iterations(kTimedFrames * kCastsPerFrame)->Unit(benchmark::kNanosecond);

// Building the navigation mesh of the level, as a scene load does.
void BM_NavMeshBuild(benchmark::State& state) {
    Level level(Run{.casts = false, .chase = false, .refreshEvery = 1});
    for (auto _ : state)
        if (!NavMesh::build()) state.SkipWithError("no mesh");
}
BENCHMARK(BM_NavMeshBuild)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
