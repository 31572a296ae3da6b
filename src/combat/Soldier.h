#pragma once
// The animated infantry base: clip sets, hit reactions, death and body removal. Gun, grenade and
// melee soldiers build on it.
#include <string>
#include <utility>
#include <vector>

#include "combat/Enemy.h"

namespace platform {
class Animation;
class AnimationState;
}

namespace game {

class BloodEffect;
class SoundController;

class Soldier : public Enemy {
    PLATFORM_COMPONENT(Soldier, Enemy)
public:
    static constexpr float standAfterHit = 0.5f;  // seconds a hit soldier stands still

    // --- editor data ---
    float rotateSpeed = 0.0f;
    float clearBodyTime = 5.0f;
    std::vector<std::string> attackAnimations;
    float attackAnimationSpeed = 1.0f;
    std::vector<std::string> attackedAnimations;
    float attackedAnimationSpeed = 1.0f;
    std::vector<std::string> idleAnimations;
    float idleAnimationSpeed = 1.0f;
    std::vector<std::string> deadAnimations;
    float deadAnimationSpeed = 1.0f;
    std::string runAnimation;
    float runAnimationSpeed = 1.0f;
    bool standWhenAttacked = false;

    // --- state ---
    platform::Ref<SoundController> ptrSoundController;
    platform::Ref<BloodEffect> ptrBloodEffect;
    int animIndex = 0;
    platform::Ref<platform::AnimationState> attackAS;
    float clearBodyTimer = 0.0f;
    float attackedTimer = 0.0f;
    float orginRotateSpeed = 0.0f;

    void fields(platform::Fields& f) override;

    void Awake() override;
    void Start() override;
    bool UpdateStep() override;
    void SetupAimations() override;
    void Attacked(const BulletDamage& bd) override;
    void Attacked(float damage, const std::string& name) override;
    void Dead() override;
    void Patrol() override;
    void StartBulletTime() override;
    void EndBulletTime() override;

    // Whether the current attack clip plays (false without one).
    bool AttackPlaying() const;

protected:
    // The hit reaction after a non-lethal hit; blood at `bloodAt`.
    virtual void HitReaction(const platform::Vector3& bloodAt);
    // Removes a dead body after its time; answers false (the caller's step ends).
    bool DeadStep();
    // Melee and grenade soldiers in range: turn, then strike when facing the player.
    void StrikeStep();
    // The base step, then a chase out of reach or a strike within it (melee and grenade kinds).
    bool ChaseOrStrikeStep();
    // Out of range: chase the player with the run clip, unless an attack clip plays.
    void Chase();
    void TurnTowardsPlayer();
    float DistanceToPlayer() const;

    // A random clip of the set, "" for an empty set (logged once); `index` gets the draw.
    std::string RandomClip(const std::vector<std::string>& set, const char* setName, int* index = nullptr);
    // Makes a clip of the set the current attack clip (none for "").
    void SetAttackClip(const std::string& clip);
    // The idle clip `animIndex`; past the last one, the last one (logged once).
    void PlayIdle(int index);
    void LogOnce(const std::string& what, const std::string& text);

    SoundController* Sound() const;

private:
    bool bodyCleared = false;
    std::vector<std::string> logged;
};

}  // namespace game
