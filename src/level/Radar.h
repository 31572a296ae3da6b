#pragma once
// The radar on the object "Radar": a north-up mini-map with a dot for every enemy in range, a rim
// arrow for every enemy beyond it in wave levels, objective markers pinned to the rim when far,
// and a view cone that turns with the player.
#include <map>

#include "core/Pair.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform {
class Transform;
}

namespace game {

class Enemy;

class Radar : public platform::Behaviour {
    PLATFORM_COMPONENT(Radar, platform::Behaviour)
public:
    // --- editor data ---
    float viewRange = 0.0f;
    platform::Ref<platform::Transform> view;
    platform::Ref<platform::GameObject> enemyPointInViewPrefab;
    platform::Ref<platform::GameObject> enemyPointOutViewPrefab;
    platform::Ref<platform::GameObject> noticePointInViewPrefab;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Update() override;

    virtual void Init(platform::Transform* player);
    virtual void AddEnemyPoint(Enemy* emy);
    virtual void AddNoticePoint(platform::Transform* target);
    virtual void RemoveEnemyPoint(platform::Transform* target);
    virtual void Clear();

    // What the radar draws for a tracked enemy or transform; none when it is not tracked.
    std::size_t EnemyPointCount() const { return dictEnemyPoint.size(); }
    std::size_t NoticePointCount() const { return dictNoticePoint.size(); }
    platform::GameObject* Dot(const Enemy* emy) const;
    platform::GameObject* Arrow(const Enemy* emy) const;
    platform::GameObject* Marker(const platform::Transform* target) const;

private:
    using Points = Pair<platform::Ref<platform::GameObject>, platform::Ref<platform::GameObject>>;

    platform::GameObject* MakePoint(const platform::Ref<platform::GameObject>& prefab, const char* field);
    // Radar-local position of a world position, with the player at the centre; `beyond` tells
    // whether it lies past the view range (always, when the range is not positive).
    platform::Vector3 Project(const platform::Vector3& world, bool& beyond, platform::Vector3& direction) const;
    void DropGone();

    // Keyed by liveness-checked handles: a tracked object may be destroyed while on the radar.
    std::map<platform::Ref<Enemy>, Points> dictEnemyPoint;
    std::map<platform::Ref<platform::Transform>, platform::Ref<platform::GameObject>> dictNoticePoint;
    static constexpr float innerRadius = 32.77187f;
    static constexpr float outerRadius = 39.97139f;
    platform::Ref<platform::Transform> player;
};

}  // namespace game
