#pragma once
// The base of the enemy kinds: attack data, the navigation agent, the patrol route, the vision
// flag and the bullet-time factor. Reports its death to the hub and counts kills by weapon.
#include <string>
#include <utility>
#include <vector>

#include "combat/Character.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform {
class Animation;
class AnimationState;
class NavMeshAgent;
}

namespace game {

class DropItem;
class SpawnPointPatrol;

class Enemy : public Character {
    PLATFORM_COMPONENT(Enemy, Character)
public:
    // Bullet time slows enemies and the enemy bullets the hub lists by this factor.
    static constexpr float bulletTimeScale = 0.2f;

    // --- editor data ---
    float attackForce = 0.0f;
    float attackInterval = 0.0f;
    float attackDistance = 0.0f;
    float energy = 20.0f;  // bullet-time energy a kill gives
    float partolWaitInterval = 0.0f;

    // --- state ---
    platform::Ref<platform::NavMeshAgent> agent;
    platform::Ref<SpawnPointPatrol> ptrPartol;
    platform::Ref<DropItem> ptrDropItem;
    float partolWaitTimer = 0.0f;
    platform::Vector3 partolDest{0.0f, 0.0f, 0.0f};
    float orginAgentSpeed = 0.0f;
    float orginAgentAngularSpeed = 0.0f;
    bool isInVision = false;
    bool isPartoling = false;
    float timeScaleFactor = 1.0f;
    bool isAttacked = false;
    float intervalTimer = 0.0f;
    std::string gunName;  // the weapon object that hit last

    static std::vector<platform::Method> byName();
    void fields(platform::Fields& f) override;

    void Awake() override;
    void Start() override;
    bool UpdateStep() override;
    void Dead() override;
    void StartBulletTime() override;
    void EndBulletTime() override;
    virtual void Patrol();

    void EnterVision();
    void SetPatrol(SpawnPointPatrol* ptr);
    // A wave's speed bonus: raises the stored original so bullet time keeps it.
    void AddAgentSpeedBonus(float bonus);

    float CurHP() const { return curHP; }

protected:
    // The agent, or none (logged once per enemy).
    platform::NavMeshAgent* Agent();
    platform::Animation* Anim() const;
    // Cross-fades to a clip; "" or no animation does nothing.
    void Fade(const std::string& clip, float seconds);
    bool Playing(const std::string& clip) const;
    // Keeps a clip's present speed as its editor speed, which bullet time scales and restores.
    void KeepSpeed(const std::string& clip);
    // Every kept clip at its editor speed times `factor`.
    void ScaleKeptClips(float factor);
    // The spine bone, looked up once (the lookup logs when it is missing); the root without it.
    platform::Transform& SpineOrRoot();
    platform::Vector3 PlayerPos() const;
    // Object name, for log lines.
    const std::string& Who() const;

private:
    bool agentMissingLogged = false;
    std::vector<std::pair<platform::Ref<platform::AnimationState>, float>> clipSpeeds;
    bool spineLooked = false;
};

}  // namespace game
