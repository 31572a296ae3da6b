/*
 * Tracks enemies and objective transforms in two maps and redraws their points around the player
 * on each Update. Adding creates the scene objects for a target and removing destroys them, while
 * Update only moves, shows and hides them. Targets destroyed without being removed are swept out
 * at the start of Update, before anything reads their position. Nothing is positioned until Init
 * has supplied the player.
 */
#include "level/Radar.h"

#include <cmath>
#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/LogOnce.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace game {

using platform::GameObject;
using platform::Vector3;

namespace {

// This helper and the two below accept an unset or destroyed point, so a missing template costs
// only its own drawing.
void removePoint(const platform::Ref<GameObject>& o) {
    if (GameObject* g = o.get()) platform::World::get().destroy(g);
}

void show(const platform::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

void place(const platform::Ref<GameObject>& o, const Vector3& local) {
    if (GameObject* g = o.get()) g->transform().setLocalPosition(local);
}

}  // namespace

void Radar::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("viewRange", viewRange);
    f("view", view);
    f("enemyPointInViewPrefab", enemyPointInViewPrefab);
    f("enemyPointOutViewPrefab", enemyPointOutViewPrefab);
    f("noticePointInViewPrefab", noticePointInViewPrefab);
}

// Missing data is reported but stops nothing: the parts that are set still work.
void Radar::Awake() {
    dictEnemyPoint.clear();
    dictNoticePoint.clear();
    const std::string where = "Radar on \"" + gameObject().name() + "\": ";
    auto require = [&](bool present, const char* field) {
        if (!present)
            platform::logOnce(*this, platform::LogLevel::Warning, where + "missing scene data \"" + field + "\"");
    };
    require(static_cast<bool>(view), "view");
    require(static_cast<bool>(enemyPointInViewPrefab), "enemyPointInViewPrefab");
    require(static_cast<bool>(enemyPointOutViewPrefab), "enemyPointOutViewPrefab");
    require(static_cast<bool>(noticePointInViewPrefab), "noticePointInViewPrefab");
    if (viewRange <= 0.0f)
        platform::logOnce(*this, platform::LogLevel::Warning,
                          where + "a view range of 0 or less puts every point on the rim");
}

void Radar::Init(platform::Transform* p) { player = p; }

GameObject* Radar::MakePoint(const platform::Ref<GameObject>& prefab, const char* field) {
    GameObject* source = prefab.get();
    if (!source) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "Radar on \"" + gameObject().name() + "\": no \"" + std::string(field) + "\"; the point is not drawn");
        return nullptr;
    }
    GameObject* copy = platform::World::get().instantiate(source, transform().position(), platform::identityRotation());
    if (!copy) return nullptr;
    // Parent before scale: the template's scale is meant relative to the radar, so it is written
    // once the copy hangs there.
    copy->transform().setParent(&transform());
    copy->transform().setLocalScale(source->transform().localScale());
    return copy;
}

void Radar::AddEnemyPoint(Enemy* emy) {
    if (!emy) return;
    // Each enemy is drawn once: a second birth report adds nothing.
    if (dictEnemyPoint.contains(platform::Ref<Enemy>(emy))) return;
    GameObject* dot = MakePoint(enemyPointInViewPrefab, "enemyPointInViewPrefab");
    GameObject* arrow = MakePoint(enemyPointOutViewPrefab, "enemyPointOutViewPrefab");
    // The enemy is tracked even if one or both points could not be made; it then counts in
    // EnemyPointCount but draws nothing for the missing ones.
    dictEnemyPoint[platform::Ref<Enemy>(emy)] = Points(dot, arrow);
}

void Radar::AddNoticePoint(platform::Transform* target) {
    if (!target || dictNoticePoint.contains(platform::Ref<platform::Transform>(target))) return;
    dictNoticePoint[platform::Ref<platform::Transform>(target)] = MakePoint(noticePointInViewPrefab, "noticePointInViewPrefab");
}

// Takes objective markers as well as enemies. Markers are tried first, so a transform tracked both
// ways loses its marker on the first call and its enemy points only on a second.
void Radar::RemoveEnemyPoint(platform::Transform* target) {
    if (!target) return;
    if (auto it = dictNoticePoint.find(platform::Ref<platform::Transform>(target)); it != dictNoticePoint.end()) {
        removePoint(it->second);
        dictNoticePoint.erase(it);
        return;
    }
    Enemy* emy = target->gameObject().getComponent<Enemy>();
    if (!emy) return;
    if (auto it = dictEnemyPoint.find(platform::Ref<Enemy>(emy)); it != dictEnemyPoint.end()) {
        removePoint(it->second.First);
        removePoint(it->second.Second);
        dictEnemyPoint.erase(it);
    }
}

// Empties the radar but keeps the player, so points added later are placed without another Init.
void Radar::Clear() {
    for (auto& [emy, points] : dictEnemyPoint) {
        removePoint(points.First);
        removePoint(points.Second);
    }
    dictEnemyPoint.clear();
    for (auto& [target, marker] : dictNoticePoint) removePoint(marker);
    dictNoticePoint.clear();
}

GameObject* Radar::Dot(const Enemy* emy) const {
    // Walks the map comparing handles with the pointer; a tracked enemy whose dot was never made
    // gives null, just like an untracked one.
    for (const auto& [e, points] : dictEnemyPoint)
        if (e == emy) return points.First.get();
    return nullptr;
}

GameObject* Radar::Arrow(const Enemy* emy) const {
    for (const auto& [e, points] : dictEnemyPoint)
        if (e == emy) return points.Second.get();
    return nullptr;
}

GameObject* Radar::Marker(const platform::Transform* target) const {
    for (const auto& [t, marker] : dictNoticePoint)
        if (t == target) return marker.get();
    return nullptr;
}

// Removes the points of targets that no longer exist. Update relies on this, because its loops use
// the map keys without checking them.
void Radar::DropGone() {
    for (auto it = dictEnemyPoint.begin(); it != dictEnemyPoint.end();) {
        if (it->first) {
            ++it;
            continue;
        }
        removePoint(it->second.First);
        removePoint(it->second.Second);
        // The erased iterator is dead, so the loop goes on from the one erase returns.
        it = dictEnemyPoint.erase(it);
    }
    for (auto it = dictNoticePoint.begin(); it != dictNoticePoint.end();) {
        if (it->first) {
            ++it;
            continue;
        }
        removePoint(it->second);
        it = dictNoticePoint.erase(it);
    }
}

Vector3 Radar::Project(const Vector3& world, bool& beyond, Vector3& direction) const {
    const Vector3 p = player->position();
    // World x becomes radar x and world z becomes radar y; height is dropped, so a target straight
    // above the player sits at the centre.
    const Vector3 d(world.x - p.x, world.z - p.z, 0.0f);
    const float r = glm::length(d);
    direction = platform::normalize(d);
    // A range of 0 or less always counts as beyond, which also keeps it out of the division below.
    beyond = viewRange <= 0.0f || r > viewRange;
    // With a range of 50, a target 30 away lands 30 * 32.77 / 50 = 19.66 from the centre, and one
    // 60 away is pinned at 39.97. Points in range stop at 32.77, leaving a gap before the rim.
    return beyond ? direction * outerRadius : direction * (r * innerRadius / viewRange);
}

void Radar::Update() {
    // Runs even without a player, so the points of destroyed targets do not linger.
    DropGone();
    if (!player) return;
    const bool waveMode = MessageCenter::Instance().WaveMode();
    for (auto& [emy, points] : dictEnemyPoint) {
        bool beyond = false;
        Vector3 u(0.0f);
        const Vector3 local = Project(emy->transform().position(), beyond, u);
        if (!beyond) {
            show(points.First, true);
            show(points.Second, false);
            place(points.First, local);
            continue;
        }
        show(points.First, false);
        // Outside wave mode an enemy beyond the range has neither dot nor arrow.
        show(points.Second, waveMode);
        if (!waveMode) continue;
        // For an enemy due east the direction is (1, 0) and the angle below is atan2(1, 0) = 90
        // degrees, which turns the arrow's up axis to the west.
        place(points.Second, local);
        // The arrow's up axis points back along -d, towards the centre.
        if (GameObject* arrow = points.Second.get())
            arrow->transform().setLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(u.x, -u.y))});
    }
    for (auto& [target, marker] : dictNoticePoint) {
        bool beyond = false;
        Vector3 u(0.0f);
        // Objective markers are never hidden by distance, so only the position is used; past the
        // range it is already on the rim.
        place(marker, Project(target->position(), beyond, u));
    }
    if (platform::Transform* cone = view.get()) {
        const Vector3 forward = player->forward();
        // The angle to north alone cannot tell east from west, so the angle to east picks the
        // sign. Facing east gives a = 0 and b = 90, a turn of -90; facing west gives a = 180 and a
        // turn of +90.
        const float a = platform::angle(Vector3(1.0f, 0.0f, 0.0f), forward);
        const float b = platform::angle(Vector3(0.0f, 0.0f, 1.0f), forward);
        cone->setLocalEulerAngles({0.0f, 0.0f, a > 90.0f ? b : -b});
    }
}

}  // namespace game
