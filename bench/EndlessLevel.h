// The endless level "Map(11)" at its enemy limit: 20 enemies made of every kind
// (gun, grenade and melee soldiers, axemen, bombers, armoured units and tanks) hunting the player,
// 100 player bullets in flight, player grenades in the air and a row of barrels that their blasts
// set off, with bullet time off or on. Dead enemies, spent bullets and grenades, exploded barrels
// and the player's health are put back between timed frames, so every timed frame does the same
// kind of work.
#pragma once
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../app/Game.h"
#include "GameProcess.h"
#include "EnemyLevel.h"
#include "combat/Bullet.h"
#include "combat/Enemy.h"
#include "combat/Explosive.h"
#include "combat/GrenadeParabolaPlayer.h"
#include "combat/Player.h"
#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Camera.h"

namespace bench::endless {

using nlohmann::json;
using platform::Vector3;
using platform::World;

using bench::kBullets;
using bench::kSampleEvery;
using bench::kTimedFrames;
using bench::kWarmupFrames;
using bench::vec;

constexpr int kEnemies = 20;  // the level's limit
constexpr int kGrenades = 4;
constexpr int kBarrels = 8;
// keepEnemies takes these in turn, so the first 20 enemies are three of each kind except the last,
// of which there are two.
const char* const kKinds[] = {"GunSoldier", "GrenadeSoldier", "CloseSoldier", "Axeman", "BlewMan", "Armor", "Tank"};

// The shipped endless level with the bench's own releases: its waves and their points give way
// to one held point, so its goal stays open, and a row of barrels stands across the lane.
inline json benchLevel(int barrels) {
    json scene = bench::readScene("Map(11)");
    json kept = json::array();
    for (json& o : scene.at("objects")) {
        const std::string n = o.value("name", "");
        if (n == "WaveManager" || n == "WavePoints") continue;
        // The level's own components give way to one step whose single mission, KillAllEnemy, sits
        // on the same object. In this JSON notation a braced list of pairs that start with a
        // string becomes an object and other lists become arrays, so the brace depth decides what
        // the loader sees.
        if (n == "Level")
            o["components"] = {{{"type", "Level"},
                                {"lag", 1.0},
                                {"localization", {{"ref", "Localization"}}},
                                {"steps", {{{"hint", "hint_endless"}, {"missions", {{{"ref", "Level"}, {"component", "KillAllEnemy"}}}}}}}},
                               {{"type", "KillAllEnemy"}}};
        // Moving empties the source object, which is fine because the scene's list is replaced as
        // a whole at the end.
        kept.push_back(std::move(o));
    }
    kept.push_back({{"name", "HeldPoint"},
                    {"transform", {{"position", vec({0.0f, 1.0f, 52.0f})}}},
                    {"components", {{{"type", "SpawnPointFixed"}, {"enemyPrefab", {{"template", "GunSoldier"}}}}}}});
    const json barrel = bench::readTemplate("Barrel");
    for (int i = 0; i < barrels; ++i) {
        json b = barrel;
        b["name"] = fmt::format("Barrel{}", i + 1);
        // Eight barrels stand 3 m apart, from x = -10.5 to x = -10.5 + 3 * 7 = 10.5, at z = 20,
        // within the band where keepEnemies places enemies.
        b["transform"] = {{"position", vec({-10.5f + 3.0f * static_cast<float>(i), 0.0f, 20.0f})}};
        kept.push_back(std::move(b));
    }
    scene["objects"] = std::move(kept);
    return scene;
}

// Builds the level and brings it to a steady fight. The caller then times frame and, with the
// timing paused, calls topUp when needsTopUp says so and sample now and then, with report at the
// end. It works on the process-wide World and resets the process when destroyed, so only one
// should be alive at a time.
class EndlessLevel {
public:
    // Without `blasts` the level has no barrels and no player grenades: the enemies and the bullets.
    explicit EndlessLevel(bool bulletTime, bool blasts = true) : grenadeCount_(blasts ? kGrenades : 0) {
        clock_ = bench::freshProcess();
        content_ = platform::Content::loadFolder(SHOOTER_DEFAULT_CONTENT);
        content_->addSceneJson("EndlessBench", benchLevel(blasts ? kBarrels : 0));
        World::get().setContent(content_);
        // The data store writes the first-run defaults (health, weapons) here, so this scene has
        // to run before the level does.
        if (!World::get().loadSceneNow("Database")) throw std::runtime_error("Database did not load");
        for (int i = 0; i < 2; ++i) frame();
        // The blasts reach barrel and kill achievements; their rewards come from the menus.
        for (int i = 0; i <= 20; ++i) game::UIDatabaseScript::setAchievementPrice(std::to_string(i), 100);
        game::MessageCenter::Instance().CurLevel(11);
        if (!World::get().loadSceneNow("EndlessBench")) throw std::runtime_error("the bench level did not load");
        // keepEnemies draws places until one lies on the mesh, so a level without a mesh has to
        // stop here.
        if (!platform::NavMesh::isBuilt()) throw std::runtime_error("the bench level has no navigation mesh");
        for (int i = 0; i < 120; ++i) frame();  // the hint comes and goes
        if (platform::Camera* cam = platform::Camera::main()) cam->gameObject().sendMessage("ShowAimCircle");
        frame();
        hub_ = &game::MessageCenter::Instance();
        player_ = hub_->GetPlayer();
        bullet_ = content_->findTemplate("Bullet");
        grenade_ = content_->findTemplate("Grenade");
        for (const char* k : kKinds) kinds_.push_back(content_->findTemplate(k));
        for (auto* t : kinds_)
            if (!t) throw std::runtime_error("an enemy template is missing");
        if (!player_ || !bullet_ || !grenade_) throw std::runtime_error("no player, bullet or grenade");
        for (game::Explosive* x : platform::findAll<game::Explosive>()) barrels_.emplace_back(x);
        if (static_cast<int>(barrels_.size()) != (blasts ? kBarrels : 0)) throw std::runtime_error("the barrels are not all there");
        // Started before the warm-up, so the timed frames find bullet time already under way.
        if (bulletTime) hub_->StartBulletTime();
        topUp();
        for (int i = 0; i < kWarmupFrames; ++i) {
            if (needsTopUp()) topUp();
            frame();
        }
    }
    ~EndlessLevel() { platform::resetProcess(true); }
    EndlessLevel(const EndlessLevel&) = delete;
    EndlessLevel& operator=(const EndlessLevel&) = delete;

    // The clock is advanced by hand, so the time given to a frame does not depend on how fast the
    // machine runs.
    void frame() {
        clock_->advance(1.0 / 60.0);
        World::get().step();
    }

    // Health counts only once it is below half: with HP 100, 50 passes and 49 calls for a top-up.
    // One missing enemy, bullet or grenade is enough.
    bool needsTopUp() const {
        return hub_->GetCurEnemyNum() < kEnemies || player_->CurHP() < 0.5f * player_->HP ||
               alive(flying_) < kBullets || alive(grenades_) < grenadeCount_ || barrelDown();
    }

    void topUp() {
        // Compared before the next line fills the health up, or no heal would be counted. Small
        // losses count too when the top-up has another cause.
        if (player_->CurHP() < player_->HP) ++heals_;
        player_->CurHP(player_->HP);
        player_->ReportHealth();
        for (const auto& b : barrels_)
            if (game::Explosive* x = b.get(); x && x->Exploded()) {
                x->Reset();
                ++barrelsBlown_;
            }
        // Needs the single |, since || would stop at the first true and leave the other lists
        // short. The frame that follows gives new copies their first step outside the timed ones.
        const bool any = keepEnemies() | keepBullets() | keepGrenades();
        if (any) frame();
    }

    // Adds to sums that report divides by the number of samples. A Ref whose object is gone tests
    // false and is not counted.
    void sample() {
        ++samples_;
        for (const auto& e : hub_->enemies)
            if (game::Enemy* enemy = e.get(); enemy && !enemy->IsDead()) ++alive_;
        for (const auto& b : hub_->bullets) enemyBullets_ += b ? 1 : 0;
        playerBullets_ += alive(flying_);
        grenadesUp_ += alive(grenades_);
        slowed_ += hub_->isBulletTiming ? 1 : 0;
    }

    void report(benchmark::State& state) {
        // With no samples the sums are 0, and dividing by 1 reports 0 instead of not-a-number.
        const double n = samples_ > 0 ? static_cast<double>(samples_) : 1.0;
        state.counters["enemies_alive"] = alive_ / n;
        state.counters["bullets"] = playerBullets_ / n;
        state.counters["enemy_bullets"] = enemyBullets_ / n;
        state.counters["grenades"] = grenadesUp_ / n;
        state.counters["bullet_time"] = slowed_ / n;
        // spawned_ includes the first 20, so 27 spawned means 7 replaced, those of the warm-up
        // among them. The grenades thrown below have no such deduction.
        state.counters["replaced"] = static_cast<double>(spawned_ - kEnemies);
        state.counters["grenades_thrown"] = static_cast<double>(thrown_);
        state.counters["barrels_blown"] = static_cast<double>(barrelsBlown_);
        state.counters["heals"] = static_cast<double>(heals_);
        // A dead player or a logged error marks the run as failed, since its frames were not the
        // intended work.
        if (player_->IsDead()) state.SkipWithError("the player died");
        for (const auto& line : log_.lines())
            if (line.level == platform::LogLevel::Error) {
                state.SkipWithError(fmt::format("the level logged: {}", line.text).c_str());
                break;
            }
    }

private:
    template <typename T>
    static int alive(const std::vector<platform::Ref<T>>& list) {
        int n = 0;
        for (const auto& r : list) n += r ? 1 : 0;
        return n;
    }
    bool barrelDown() const {
        for (const auto& b : barrels_)
            if (game::Explosive* x = b.get(); x && x->Exploded()) return true;
        return false;
    }

    // As a timed spawn point releases, in turn of kind: seen the player, listed, turned to him.
    bool keepEnemies() {
        bool any = false;
        const Vector3 at = player_->transform().position();
        // Ends only because EnemyBirth raises the number tested here.
        while (hub_->GetCurEnemyNum() < kEnemies) {
            Vector3 p;
            for (;;) {
                p = Vector3(rng_.range(-15.0f, 15.0f), 0.0f, rng_.range(14.0f, 50.0f));
                if (const auto onMesh = platform::NavMesh::samplePosition(p, 2.0f)) {
                    p = *onMesh;
                    break;
                }
            }
            // next_ carries on between calls, so a replacement follows the cycle and not the kind
            // that died: after 20 spawns, 20 % 7 = 6 gives a Tank.
            platform::GameObject* copy =
                platform::instantiate(kinds_[static_cast<std::size_t>(next_++) % kinds_.size()], p, platform::identityRotation());
            auto* enemy = copy ? copy->getComponent<game::Enemy>() : nullptr;
            if (!enemy) throw std::runtime_error("an enemy template has no Enemy");
            enemy->EnterVision();
            hub_->EnemyBirth(enemy, false);
            // Without a rotation the copy keeps the identity it was made with.
            if (const auto face = platform::tryLookRotation(platform::flat(at - p))) copy->transform().setRotation(*face);
            ++spawned_;
            any = true;
        }
        return any;
    }

    // Fanned out and climbing from the muzzle, so most fly their whole way.
    bool keepBullets() {
        // Spent bullets leave the list first, so its size is the number still in flight.
        std::erase_if(flying_, [](const platform::Ref<game::Bullet>& b) { return !b; });
        const platform::Transform* muzzle = player_->GetBulletSpawn();
        const Vector3 from = muzzle ? muzzle->position() : player_->transform().position() + Vector3(0, 1.5f, 0);
        bool any = false;
        while (static_cast<int>(flying_.size()) < kBullets) {
            // The list's size sets the angle from the x axis: 0 gives 1.5708 - 50 * 0.0157, about
            // 45 degrees, 50 points straight along z, and 99 gives about 134 degrees. When only a
            // few bullets are replaced, they therefore fly at the fan's far edge.
            const float yaw = 1.5708f + (static_cast<float>(flying_.size()) - kBullets / 2) * 0.0157f;
            platform::GameObject* o = platform::instantiate(bullet_, from, platform::identityRotation());
            auto* b = o ? o->getComponent<game::Bullet>() : nullptr;
            if (!b) throw std::runtime_error("the bullet template has no Bullet");
            b->Init(game::Bullet::Type::Player, 10.0f, Vector3(std::cos(yaw), 0.3f, std::sin(yaw)), "MP9(Clone)");
            flying_.emplace_back(b);
            any = true;
        }
        return any;
    }

    // Standing throws up the lane at a seeded spread: they land among the enemies and barrels.
    bool keepGrenades() {
        std::erase_if(grenades_, [](const platform::Ref<game::GrenadeParabolaPlayer>& g) { return !g; });
        const Vector3 from = player_->transform().position() + Vector3(0.0f, 1.5f, 0.0f);
        bool any = false;
        while (static_cast<int>(grenades_.size()) < grenadeCount_) {
            platform::GameObject* o = platform::instantiate(grenade_, from, platform::identityRotation());
            auto* g = o ? o->getComponent<game::GrenadeParabolaPlayer>() : nullptr;
            if (!g) throw std::runtime_error("the grenade template has no GrenadeParabolaPlayer");
            // Measured from the z axis, unlike the bullets' yaw, and at most about 20 degrees to
            // either side.
            const float a = rng_.range(-0.35f, 0.35f);
            // A shorter reach than a level throw: the camera's pitch shortens the flat direction.
            const float reach = rng_.range(0.55f, 0.75f);
            g->Init(0, Vector3(std::sin(a), 0.0f, std::cos(a)) * reach, from);
            grenades_.emplace_back(g);
            ++thrown_;
            any = true;
        }
        return any;
    }

    int grenadeCount_;
    platform::LogCapture log_;
    std::shared_ptr<platform::ManualClock> clock_;
    std::shared_ptr<platform::Content> content_;
    game::MessageCenter* hub_ = nullptr;
    game::Player* player_ = nullptr;
    platform::GameObject* bullet_ = nullptr;
    platform::GameObject* grenade_ = nullptr;
    std::vector<platform::GameObject*> kinds_;
    // Held as Refs, since these objects can be destroyed while the level runs; testing a Ref tells
    // whether its object is still there.
    std::vector<platform::Ref<game::Explosive>> barrels_;
    std::vector<platform::Ref<game::Bullet>> flying_;
    std::vector<platform::Ref<game::GrenadeParabolaPlayer>> grenades_;
    // The fixed seed repeats the same sequence of draws in each run. Enemies and grenades share
    // it, so one more draw for either shifts the places and throws that follow.
    platform::Rng rng_{23};
    int next_ = 0;
    long samples_ = 0;
    double alive_ = 0, enemyBullets_ = 0, playerBullets_ = 0, grenadesUp_ = 0, slowed_ = 0;
    long spawned_ = 0, thrown_ = 0, barrelsBlown_ = 0, heals_ = 0;
};

}  // namespace bench::endless
