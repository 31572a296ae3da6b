/*
 * Finds the ground below a spawn point in Awake and releases enemies there through CreateEnemy.
 * Fixed and patrol points release inside Init and are completed at once; ordered and random points
 * only arm themselves in Init and release from Update, paced by ReleaseDue. A patrol point also
 * hands itself to its enemy as the route and answers with the next position in GetNextPoint. Awake
 * has to run before Init, because the release uses the ground point found there.
 */
#include "level/SpawnPoint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/Enemy.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/Physics.h"

namespace game {

using platform::GameObject;
using platform::Log;
using platform::LogLevel;
using platform::Quaternion;
using platform::Vector3;

namespace {

std::string who(const platform::Component& c) { return std::string(c.className()) + " \"" + c.gameObject().name() + "\""; }

void logOnce(const platform::Component& c, LogLevel level, const std::string& text) {
    platform::logOnce(c, level, who(c) + ": " + text);
}

}  // namespace

// --- SpawnPoint -----------------------------------------------------------------------------------

void SpawnPoint::fields(platform::Fields& f) {
    Base::fields(f);
    f("noticeInRadar", noticeInRadar);
}

void SpawnPoint::Awake() {
    // Ground farther down than groundRayLength counts as none, and enemies of this point would
    // then appear at the world origin.
    const auto hit = platform::Physics::raycast(transform().position(), Vector3(0.0f, -1.0f, 0.0f), groundRayLength);
    if (hit) {
        point = hit->point;
    } else {
        Log::error("Spawn Point Error!");
        point = Vector3(0.0f);
    }
}

void SpawnPoint::Init() {
    start = true;
    completed = false;
}

void SpawnPoint::Stop() { start = false; }

Enemy* SpawnPoint::CreateEnemy(GameObject* prefab, const Quaternion& rotation, bool timed, SpawnPoint* patrolRoute) {
    if (!prefab) {
        Log::error(who(*this) + ": an enemy template is not set; nothing released");
        return nullptr;
    }
    GameObject* copy = platform::World::get().instantiate(prefab, point, rotation);
    if (!copy) {
        Log::error(who(*this) + ": the template \"" + prefab->name() + "\" could not be copied");
        return nullptr;
    }
    Enemy* enemy = copy->getComponent<Enemy>();
    if (!enemy) {
        Log::error(who(*this) + ": the template \"" + prefab->name() + "\" has no Enemy component; its copy is removed");
        platform::World::get().destroy(copy);
        return nullptr;
    }
    MessageCenter& hub = MessageCenter::Instance();
    if (timed) enemy->EnterVision();
    // The cast gives null for a missing route as well as for a point that is no patrol, so
    // SetPatrol runs for patrol points only.
    if (auto* route = dynamic_cast<SpawnPointPatrol*>(patrolRoute)) enemy->SetPatrol(route);
    hub.EnemyBirth(enemy, noticeInRadar);
    if (timed) {
        Vector3 flat = hub.GetPlayerPos() - point;
        // Without the height difference the enemy turns about the vertical axis only and does not
        // tilt towards a player above or below it.
        flat.y = 0.0f;
        // Standing on the player's spot (or no player at all) leaves the copy as it was made.
        if (glm::length(flat) >= 1e-6f) copy->transform().setRotation(platform::lookRotation(flat));
    }
    return enemy;
}

// The timer belongs to the caller, and the timed points set it to the full interval in Init, so
// their first enemy is due in the first frame with time on the clock.
bool SpawnPoint::ReleaseDue(float& spawnTimer, float spawnInterval, bool controlled) {
    spawnTimer += platform::Time::deltaTime();
    if (!(spawnTimer > spawnInterval)) return false;
    if (controlled) {
        MessageCenter& hub = MessageCenter::Instance();
        // At the cap the timer keeps running, so the release comes in the first frame below it.
        if (hub.GetCurEnemyNum() >= hub.GetMaxEnemyNum()) return false;
    }
    // Time past the interval is dropped: with an interval of 1 and frames of 0.3 s, the next
    // release comes at 1.2 s.
    spawnTimer = 0.0f;
    return true;
}

// --- fixed and patrol -----------------------------------------------------------------------------

void SpawnPointFixed::fields(platform::Fields& f) {
    Base::fields(f);
    f("enemyPrefab", enemyPrefab);
}

void SpawnPointFixed::Init() {
    CreateEnemy(enemyPrefab.get(), transform().rotation(), false);
    // Set even when CreateEnemy returned null, so a point with a bad template still counts as
    // done.
    completed = true;
}

void SpawnPointPatrol::fields(platform::Fields& f) {
    Base::fields(f);
    f("num", num);
    f("waitTime", waitTime);
    f("circle", circle);
    f("back", back);
    f("curIndex", curIndex);
    f("points", points);
}

void SpawnPointPatrol::Init() {
    CreateEnemy(enemyPrefab.get(), transform().rotation(), false, this);
    completed = true;
}

void SpawnPointPatrol::BuildRoute() {
    points.clear();
    // Only objects that can answer a ground point belong to the route: itself first, then depth-first.
    gameObject().visitPreOrder(true, [&](GameObject& o) {
        if (o.getComponent<SpawnPoint>()) points.emplace_back(&o);
        return true;
    });
}

Vector3 SpawnPointPatrol::GetNextPoint() {
    // One empty reference is enough to gather the whole route again; the index is kept and checked
    // against the new length below.
    const bool stale = std::any_of(points.begin(), points.end(), [](const auto& p) { return !p; });
    if (points.empty() || stale) BuildRoute();
    const int n = static_cast<int>(points.size());
    // A route of only this point has nowhere to go, so the answer is its own ground point. The
    // steps below rely on at least two points.
    if (n <= 1) {
        curIndex = 0;
        return point;
    }
    if (curIndex < 0 || curIndex >= n) {
        logOnce(*this, LogLevel::Warning,
                "route index " + std::to_string(curIndex) + " is outside the route; back to its start");
        curIndex = 0;
    }
    // A circle of 3 points gives 1, 2, 0, 1 from index 0.
    if (circle) {
        ++curIndex;
        if (curIndex > n - 1) curIndex = 0;
    } else if (!back) {
        ++curIndex;
        if (curIndex > n - 1) {
            // The index stands one past the end, so two less is the last point but one: with 3
            // points, 3 becomes 1. The whole walk reads 0, 1, 2, 1, 0, 1, and neither end is given
            // twice in a row.
            curIndex -= 2;
            back = true;
        }
    } else {
        --curIndex;
        if (curIndex < 0) {
            curIndex = 1;
            back = false;
        }
    }
    SpawnPoint* target = points[static_cast<std::size_t>(curIndex)]->getComponent<SpawnPoint>();
    return target ? target->Point() : point;
}

float SpawnPointPatrol::GetWaitTime() { return waitTime; }

// --- timed points ---------------------------------------------------------------------------------

void SpawnPointOrder::fields(platform::Fields& f) {
    Base::fields(f);
    f("controlled", controlled);
    f("spawnInterval", spawnInterval);
    f("enemies", enemies);
}

void SpawnPointOrder::Init() {
    start = true;
    completed = false;
    enemyIndex = 0;
    spawnTimer = spawnInterval;
}

void SpawnPointOrder::Update() {
    if (!start || !ReleaseDue(spawnTimer, spawnInterval, controlled)) return;
    // The end is noticed one due release after the last enemy: with 3 entries, the fourth one sets
    // completed. A controlled point at the enemy cap waits with this too.
    if (enemyIndex < 0 || enemyIndex >= static_cast<int>(enemies.size())) {
        completed = true;
        return;
    }
    CreateEnemy(enemies[static_cast<std::size_t>(enemyIndex)].get(), platform::identityRotation(), true);
    // Moves on even if nothing was created, so a bad entry costs one interval and is then passed
    // over.
    ++enemyIndex;
}

void SpawnPointRandom::fields(platform::Fields& f) {
    Base::fields(f);
    f("controlled", controlled);
    f("spawnInterval", spawnInterval);
    f("waveEnemy", waveEnemy);
}

void SpawnPointRandom::Init() {
    start = true;
    completed = false;
    spawnTimer = spawnInterval;
    enemyToSpawn.clear();
    // Kinds without a count are left out here, because Update releases first and checks the count
    // afterwards; a kind entered with 0 would still give one enemy.
    for (std::size_t i = 0; i < waveEnemy.size(); ++i)
        if (waveEnemy[i].number > 0) enemyToSpawn.emplace_back(static_cast<int>(i), waveEnemy[i].number);
}

void SpawnPointRandom::Update() {
    if (!start || !ReleaseDue(spawnTimer, spawnInterval, controlled)) return;
    if (enemyToSpawn.empty()) {
        completed = true;
        return;
    }
    // The draw is among the kinds left, not among single enemies: with 9 of one kind and 1 of
    // another, each is one entry in the first draw.
    const int pick = platform::Random::rangeInt(0, static_cast<int>(enemyToSpawn.size()));
    auto& pair = enemyToSpawn[static_cast<std::size_t>(pick)];
    GameObject* prefab = nullptr;
    if (pair.First >= 0 && pair.First < static_cast<int>(waveEnemy.size()))
        prefab = waveEnemy[static_cast<std::size_t>(pair.First)].enermyPrefab.get();
    CreateEnemy(prefab, platform::identityRotation(), true);
    // Counted down whether or not an enemy came out, so a bad template still runs out. The erase
    // comes last because it ends the life of what `pair` refers to.
    pair.Second -= 1;
    if (pair.Second <= 0) enemyToSpawn.erase(enemyToSpawn.begin() + pick);
}

void SpawnPointPartolSub::Start() { completed = true; }

}  // namespace game
