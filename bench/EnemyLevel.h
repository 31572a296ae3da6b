// The frame of a level at its enemy limit: the shipped second level with a larger floor and a field
// of crates and walls, N gun and melee soldiers from the shipped templates hunting the player over
// the navigation mesh while he runs a ring around the middle, and 100 player bullets in flight.
// Dead soldiers, spent bullets and the player's health are put back between timed frames, so every
// timed frame does the same kind of work.
#pragma once
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../app/Game.h"
#include "GameProcess.h"
#include "combat/Bullet.h"
#include "combat/BulletMarks.h"
#include "combat/EffectFades.h"
#include "combat/CloseSoldier.h"
#include "combat/Enemy.h"
#include "combat/GameInput.h"
#include "combat/GunSoldier.h"
#include "combat/Player.h"
#include "level/MessageCenter.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/Singleton.h"
#include "platform/internal/FloorTape.h"
#include "support/FixtureContent.h"


namespace bench {


using nlohmann::json;
using platform::FramePhase;
using platform::Vector3;
using platform::World;
using Tick = std::chrono::steady_clock;

constexpr float kFloorHalf = 70.0f;   // the floor is 140 m x 140 m
constexpr float kRingRadius = 25.0f;  // the player's run around the middle
constexpr float kRingLead = 0.35f;    // radians: the stick points at the ring this far ahead
constexpr float kStick = 0.2f;        // stick deflection: 4.4 to 6 m/s at the player's run speed
constexpr float kCell = 14.0f;        // one obstacle per cell, none on the ring
constexpr int kBullets = 100;
constexpr int kWarmupFrames = 180;
constexpr int kTimedFrames = 1200;  // 20 s of game time
constexpr int kSampleEvery = 30;    // frames between two samples of the counters

inline json vec(const Vector3& v) { return json::array({v.x, v.y, v.z}); }

// A shipped content file, e.g. readContent("scenes", "Map(11)").
inline json readContent(const std::string& folder, const std::string& name) {
    const std::string file = std::string(SHOOTER_DEFAULT_CONTENT) + "/" + folder + "/" + name + ".json";
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    return json::parse(in);
}

inline json readScene(const std::string& name) { return readContent("scenes", name); }
inline json readTemplate(const std::string& name) { return readContent("templates", name); }

inline json* objectNamed(json& objects, const std::string& name) {
    for (json& o : objects)
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

// Crates, walls and pillars, one per cell off the ring, seeded.
inline json obstacles() {
    platform::Rng rng(5);
    json out = json::array();
    const int cells = static_cast<int>(2.0f * kFloorHalf / kCell);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const Vector3 centre(-kFloorHalf + (static_cast<float>(i) + 0.5f) * kCell + rng.range(-2.0f, 2.0f), 0.0f,
                                 -kFloorHalf + (static_cast<float>(j) + 0.5f) * kCell + rng.range(-2.0f, 2.0f));
            Vector3 size;
            switch (rng.rangeInt(0, 3)) {
                case 0: size = {rng.range(5.0f, 8.0f), 2.5f, 1.0f}; break;  // a wall
                case 1: size = {rng.range(2.0f, 4.0f), rng.range(1.0f, 2.0f), rng.range(2.0f, 4.0f)}; break;
                default: size = {1.5f, 3.0f, 1.5f}; break;  // a pillar
            }
            if (rng.value() < 0.5f) std::swap(size.x, size.z);
            const float r = std::hypot(centre.x, centre.z);
            if (std::abs(r - kRingRadius) < 9.0f) continue;  // the player's road stays open
            out.push_back({{"name", fmt::format("Obstacle{}_{}", i, j)},
                           {"transform", {{"position", vec(centre + Vector3(0.0f, size.y * 0.5f, 0.0f))}}},
                           {"components",
                            {{{"type", "BoxCollider"}, {"navigation", true}, {"size", vec(size)}},
                             {{"type", "MeshRenderer"}}}}});
        }
    return out;
}

// The second small test level (a fixture), made the bench's: its enemy limit, a larger floor with obstacles, the
// player on the ring, and its two spawn points replaced by one that is never released, so the
// kill-all goal stays open however many soldiers fall.
inline json benchLevel(int maxEnemies) {
    std::ifstream in(testing_support::fixturesDir() / "content" / "scenes" / "Level2.json");
    json scene = json::parse(in);
    json& objects = scene.at("objects");
    json* manager = objectNamed(objects, "LevelManager");
    json* spawn = objectNamed(objects, "PlayerSpawnPoint");
    json* ground = objectNamed(objects, "Scene");
    if (!manager || !spawn || !ground) throw std::runtime_error("Level2 lacks LevelManager, PlayerSpawnPoint or Scene");
    for (json& c : manager->at("components"))
        if (c.value("type", "") == "LevelManager") c["enemyMaxNumInScene"] = maxEnemies;
    spawn->at("transform")["position"] = vec({kRingRadius, 5.0f, 0.0f});

    json children = obstacles();
    children.push_back({{"name", "Floor"},
                        {"transform", {{"position", vec({0.0f, -0.5f, 0.0f})}}},
                        {"components",
                         {{{"type", "BoxCollider"},
                           {"size", vec({2 * kFloorHalf, 1.0f, 2 * kFloorHalf})},
                           {"navigation", true}},
                          {{"type", "MeshRenderer"}}}}});
    (*ground)["children"] = children;

    json kept = json::array();
    for (json& o : objects) {
        const std::string n = o.value("name", "");
        if (n != "GunPoint" && n != "MeleePoint") kept.push_back(std::move(o));
    }
    objects = std::move(kept);
    objects.push_back({{"name", "HeldPoint"},
                       {"transform", {{"position", vec({0.0f, 1.0f, 0.0f})}}},
                       {"components", {{{"type", "SpawnPointFixed"}, {"enemyPrefab", {{"template", "GunSoldier"}}}}}}});
    return scene;
}

// The stick steers the player round the ring: it points at the ring a little ahead of him, in the
// camera's frame, as a thumb on the stick would.
class RingStick : public game::GameInput {
public:
    platform::Vector2 GetAxis() override {
        game::Player* p = game::MessageCenter::Instance().GetPlayer();
        platform::Camera* cam = platform::Camera::main();
        if (!p || !cam) return {0.0f, 0.0f};
        const Vector3 at = p->transform().position();
        const float a = std::atan2(at.z, at.x) + kRingLead;
        const Vector3 dir = platform::flat(Vector3(kRingRadius * std::cos(a), 0.0f, kRingRadius * std::sin(a)) - at);
        const Vector3 forward = platform::normalize(platform::flat(cam->transform().forward()));
        const Vector3 right = platform::flatRight(forward);
        const float len = glm::length(dir);
        if (len < 1e-3f) return {0.0f, 0.0f};
        return {kStick * glm::dot(dir, forward) / len, kStick * glm::dot(dir, right) / len};
    }
};

// Wall time of the frame's phases, for the split of the frame.
struct PhaseClock {
    std::array<double, static_cast<std::size_t>(FramePhase::Quit) + 1> ns{};
    FramePhase current = FramePhase::Clock;
    Tick::time_point since;
    bool on = false;
    bool counting = false;  // off for the frames that put the level back

    void mark(FramePhase p) {
        const auto now = Tick::now();
        if (on && counting)
            ns[static_cast<std::size_t>(current)] += std::chrono::duration<double, std::nano>(now - since).count();
        current = p;
        since = now;
        on = p != FramePhase::Quit;
    }
    double of(FramePhase p) const { return ns[static_cast<std::size_t>(p)]; }
};

// A fresh process with the shipped content, the bench level loaded, started, and N soldiers out.
class EnemyLevel {
public:
    EnemyLevel(int maxEnemies, int bullets, platform::detail::FloorTape* tape = nullptr)
        : max_(maxEnemies), bullets_(bullets), tape_(tape) {
        clock_ = bench::freshProcess();
        platform::Singleton<game::GameInput>::install(&stick_);
        content_ = platform::Content::loadFolder(SHOOTER_DEFAULT_CONTENT);
        content_->addSceneJson("EnemyBench", benchLevel(maxEnemies));
        // Until the effects remove themselves, the shipped templates are given what does it:
        // sparks go after half a second, marks through their clearing component.
        if (auto* spark = content_->findTemplate("Spark"))
            spark->addComponent<game::ParticleDestroyAfterSec>().seconds = 0.5f;
        if (auto* mark = content_->findTemplate("BulletMark")) mark->addComponent<game::ClearMark>();
        for (const json& o : obstacles()) {
            const auto& p = o.at("transform").at("position");
            scenery_.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
        }
        World::get().setContent(content_);
        // The data store writes the first-run defaults (health, weapons) before the level.
        if (!World::get().loadSceneNow("Database")) throw std::runtime_error("Database did not load");
        for (int i = 0; i < 2; ++i) frame();
        // No scene writes the achievements' prices yet; kills look them up.
        for (int id = 0; id < 64; ++id)
            if (!platform::Prefs::hasKey(fmt::format("Achievement_id_{}", id)))
                platform::Prefs::setInt(fmt::format("Achievement_id_{}", id), 0);
        // A floor tape follows the level from its load on, so a replay starts from the same world.
        platform::detail::startFloorTape(tape_);
        if (!World::get().loadSceneNow("EnemyBench")) throw std::runtime_error("the bench level did not load");
        if (!platform::NavMesh::isBuilt()) throw std::runtime_error("the bench level has no navigation mesh");
        // The level's hint comes and goes, then the start button: the camera aims and follows.
        for (int i = 0; i < 120; ++i) frame();
        if (platform::Camera* cam = platform::Camera::main()) cam->gameObject().sendMessage("ShowAimCircle");
        frame();
        hub_ = &game::MessageCenter::Instance();
        player_ = hub_->GetPlayer();
        bullet_ = content_->findTemplate("Bullet");
        gun_ = content_->findTemplate("GunSoldier");
        melee_ = content_->findTemplate("CloseSoldier");

        if (!player_ || !bullet_ || !gun_ || !melee_) throw std::runtime_error("no player or a template is missing");
        if (hub_->GetMaxEnemyNum() != maxEnemies) throw std::runtime_error("the enemy limit did not reach the hub");
        topUp();
        for (int i = 0; i < kWarmupFrames; ++i) {
            if (needsTopUp()) topUp();
            frame();
        }
    }
    ~EnemyLevel() {
        platform::detail::startFloorTape(nullptr);
        World::get().phaseHook = nullptr;
        platform::Singleton<game::GameInput>::install(nullptr);
        platform::resetProcess(true);
    }
    EnemyLevel(const EnemyLevel&) = delete;
    EnemyLevel& operator=(const EnemyLevel&) = delete;

    void frame() {
        if (tape_) tape_->add(platform::detail::TapeEvent::Kind::Frame).flag = timed_;
        clock_->advance(1.0 / 60.0);
        World::get().step();
    }
    // Whether the frames from now on are timed (what the tape marks).
    void timed(bool on) { timed_ = on; }

    // Cheap enough to ask every frame: is anything to be put back?
    bool needsTopUp() const {
        return hub_->GetCurEnemyNum() < max_ || player_->CurHP() < 0.5f * player_->HP ||
               inFlight() < static_cast<std::size_t>(bullets_);
    }

    // Puts the level back to its measured state: soldiers up to the limit, full health, 100
    // bullets. The new copies get their first frame here too, outside the timed frames.
    void topUp() {
        if (player_->CurHP() < player_->HP) ++heals_;
        player_->CurHP(player_->HP);
        player_->ReportHealth();
        const bool spawned = keepEnemies();
        const bool fired = keepInFlight();
        if (spawned || fired) frame();
    }

    // Samples what the frame is made of (between timed frames).
    void sample() {
        ++samples_;
        for (const auto& e : hub_->enemies) {
            game::Enemy* enemy = e.get();
            if (!enemy) continue;
            if (enemy->IsDead()) continue;
            ++alive_;
            const platform::NavMeshAgent* a = enemy->gameObject().getComponent<platform::NavMeshAgent>();
            if (a && glm::length(a->velocity()) > 0.1f) ++moving_;
            if (glm::distance(enemy->transform().position(), player_->transform().position()) < enemy->attackDistance)
                ++inReach_;
        }
        std::size_t enemyBullets = 0;
        for (const auto& b : hub_->bullets) enemyBullets += b ? 1 : 0;
        enemyBullets_ += static_cast<double>(enemyBullets);
        playerBullets_ += static_cast<double>(inFlight());
        const Vector3 p = player_->transform().position();
        ringGap_ += std::abs(std::hypot(p.x, p.z) - kRingRadius);
        if (lastAt_) travelled_ += glm::distance(p, *lastAt_);
        lastAt_ = p;
    }

    void report(benchmark::State& state, bool split) {
        const double n = samples_ > 0 ? static_cast<double>(samples_) : 1.0;
        state.counters["enemies_alive"] = alive_ / n;
        state.counters["chasing"] = moving_ / n;
        state.counters["in_reach"] = inReach_ / n;
        state.counters["bullets"] = playerBullets_ / n;
        state.counters["enemy_bullets"] = enemyBullets_ / n;
        state.counters["ring_gap_m"] = ringGap_ / n;
        // Sampled every kSampleEvery frames: the chord of the ring, a little under the path.
        if (samples_ > 1)
            state.counters["player_mps"] = travelled_ / (static_cast<double>(samples_ - 1) * kSampleEvery / 60.0);
        state.counters["replaced"] = static_cast<double>(spawned_ - max_);
        state.counters["heals"] = static_cast<double>(heals_);
        state.counters["warnings"] = static_cast<double>(log_.count(platform::LogLevel::Warning));
        state.counters["colliders"] = static_cast<double>(platform::findAll<platform::Collider>().size());
        if (split) reportPhases(state);
        if (player_->IsDead()) state.SkipWithError("the player died");
        for (const auto& line : log_.lines())
            if (line.level == platform::LogLevel::Error) {
                state.SkipWithError(fmt::format("the level logged: {}", line.text).c_str());
                break;
            }
    }

    void reportPhases(benchmark::State& state) {
        const double frames = static_cast<double>(state.iterations());
        auto us = [&](std::initializer_list<FramePhase> ps) {
            double t = 0;
            for (FramePhase p : ps) t += phases_.of(p);
            return t / frames / 1e3;
        };
        state.counters["update_us"] = us({FramePhase::Update});
        state.counters["animate_us"] = us({FramePhase::Animate});
        state.counters["late_us"] = us({FramePhase::Late});
        state.counters["render_us"] = us({FramePhase::Render, FramePhase::PointerRouting});
        state.counters["rest_us"] = us({FramePhase::Clock, FramePhase::PostedCalls, FramePhase::Input,
                                        FramePhase::FixedSteps, FramePhase::Start, FramePhase::DelayedCalls,
                                        FramePhase::Sequences, FramePhase::EndOfFrame, FramePhase::Destruction,
                                        FramePhase::SceneChange, FramePhase::PrefsWrite});
    }

    // Times the frame's phases from now on (a clock read at every phase).
    void splitPhases() {
        phases_ = PhaseClock{};
        World::get().phaseHook = [this](FramePhase p) { phases_.mark(p); };
    }
    void countPhases(bool on) { phases_.counting = on; }

private:
    std::size_t inFlight() const {
        std::size_t alive = 0;
        for (const auto& b : flying_) alive += b ? 1 : 0;
        return alive;
    }

    // As a timed spawn point releases: seen the player at once, listed with the hub, turned to him.
    // Even slots are gun soldiers, odd ones melee soldiers; places are seeded, on the mesh, away
    // from the player.
    bool keepEnemies() {
        bool any = false;
        const Vector3 at = player_->transform().position();
        while (hub_->GetCurEnemyNum() < max_) {
            Vector3 p;
            for (;;) {
                const float edge = kFloorHalf - 3.0f;
                p = Vector3(rng_.range(-edge, edge), 0.0f, rng_.range(-edge, edge));
                if (glm::distance(p, at) < 12.0f) continue;
                const auto onMesh = platform::NavMesh::samplePosition(p, 2.0f);
                if (!onMesh) continue;
                p = *onMesh;
                break;
            }
            platform::GameObject* prefab = (next_++ % 2 == 0) ? gun_ : melee_;
            platform::GameObject* copy = platform::instantiate(prefab, p, platform::identityRotation());
            auto* enemy = copy ? copy->getComponent<game::Enemy>() : nullptr;
            if (!enemy) throw std::runtime_error("a soldier template has no Enemy");
            enemy->EnterVision();
            hub_->EnemyBirth(enemy, false);
            if (const auto face = platform::tryLookRotation(platform::flat(at - p)))
                copy->transform().setRotation(*face);
            ++spawned_;
            any = true;
        }
        return any;
    }

    // Fires from the player's muzzle as in a fight: one shot in four at a soldier's chest, the
    // others at the crates and walls of the field, each a little off its mark (seeded).
    bool keepInFlight() {
        std::erase_if(flying_, [](const platform::Ref<game::Bullet>& b) { return !b; });
        const platform::Transform* muzzle = player_->GetBulletSpawn();
        const Vector3 from = muzzle ? muzzle->position() : player_->transform().position() + Vector3(0, 1.5f, 0);
        std::vector<Vector3> soldiers;
        for (const auto& e : hub_->enemies)
            if (game::Enemy* enemy = e.get(); enemy && !enemy->IsDead())
                soldiers.push_back(enemy->transform().position() + Vector3(0.0f, 1.2f, 0.0f));
        bool any = false;
        while (static_cast<int>(flying_.size()) < bullets_) {
            const bool atSoldier = !soldiers.empty() && shots_ % 4 == 0;
            const int pick = aimRng_.rangeInt(0, static_cast<int>(scenery_.size()));
            Vector3 mark = atSoldier ? soldiers[static_cast<std::size_t>(shots_ / 4) % soldiers.size()]
                                     : scenery_[static_cast<std::size_t>(pick)];
            mark += Vector3(aimRng_.range(-0.4f, 0.4f), aimRng_.range(-0.3f, 0.3f), aimRng_.range(-0.4f, 0.4f));
            ++shots_;
            platform::GameObject* o = platform::instantiate(bullet_, from, platform::identityRotation());
            auto* b = o ? o->getComponent<game::Bullet>() : nullptr;
            if (!b) throw std::runtime_error("the bullet template has no Bullet");
            b->Init(game::Bullet::Type::Player, 10.0f, mark - from, "MP9(Clone)");
            flying_.emplace_back(b);
            any = true;
        }
        return any;
    }

    int max_;
    int bullets_;
    platform::LogCapture log_;
    RingStick stick_;
    std::shared_ptr<platform::ManualClock> clock_;
    std::shared_ptr<platform::Content> content_;
    game::MessageCenter* hub_ = nullptr;
    game::Player* player_ = nullptr;
    platform::GameObject* bullet_ = nullptr;
    platform::GameObject* gun_ = nullptr;
    platform::GameObject* melee_ = nullptr;
    std::vector<platform::Ref<game::Bullet>> flying_;
    std::vector<Vector3> scenery_;  // obstacle centres
    platform::Rng aimRng_{23};
    long shots_ = 0;
    platform::detail::FloorTape* tape_ = nullptr;
    bool timed_ = false;
    platform::Rng rng_{17};
    int next_ = 0;
    PhaseClock phases_;
    long samples_ = 0;
    double alive_ = 0, moving_ = 0, inReach_ = 0, enemyBullets_ = 0, playerBullets_ = 0, ringGap_ = 0;
    long spawned_ = 0;
    long heals_ = 0;
    std::optional<Vector3> lastAt_;
    double travelled_ = 0;
};

inline void runLevel(benchmark::State& state, EnemyLevel& level, bool split);

inline void run(benchmark::State& state, bool split, int bullets = kBullets) {
    EnemyLevel level(static_cast<int>(state.range(0)), bullets);
    runLevel(state, level, split);
}

// N soldiers and a given number of bullets.
inline void runWith(benchmark::State& state, int soldiers, int bullets) {
    EnemyLevel level(soldiers, bullets);
    runLevel(state, level, false);
}

inline void runLevel(benchmark::State& state, EnemyLevel& level, bool split) {
    if (split) level.splitPhases();
    level.countPhases(true);
    level.timed(true);
    long frame = 0;
    for (auto _ : state) {
        const bool sampleNow = ++frame % kSampleEvery == 0;
        if (sampleNow || level.needsTopUp()) {
            state.PauseTiming();
            level.countPhases(false);
            level.timed(false);
            if (sampleNow) level.sample();
            level.topUp();
            level.countPhases(true);
            level.timed(true);
            state.ResumeTiming();
        }
        level.frame();
    }
    level.report(state, split);
}
}  // namespace bench
