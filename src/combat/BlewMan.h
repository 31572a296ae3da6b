#pragma once
// The suicide bomber: runs at the player and blows up next to him. Killed by gunfire, it
// explodes at the end of its death clip without hurting him.
#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "platform/GameObject.h"

namespace game {

class BloodEffect;
class SoundController;

class BlewMan : public Enemy {
    PLATFORM_COMPONENT(BlewMan, Enemy)
public:
    // --- editor data ---
    std::string runAnimation;
    float runAnimationSpeed = 1.0f;
    std::string deadAnimation;  // carries the event "BlewAfterDeath"
    float deadAnimationSpeed = 1.0f;
    platform::Ref<platform::GameObject> explosionPrefab;
    platform::Ref<platform::Transform> explosionPoint;

    // --- state ---
    platform::Ref<BloodEffect> ptrBloodEffect;
    platform::Ref<SoundController> ptrSoundController;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    using Character::Attacked;
    void Attacked(const BulletDamage& bd) override;
    void Attacked(float damage, const std::string& name) override;
    void Dead() override;
    void SetupAimations() override;
    void Start() override;
    bool UpdateStep() override;

    // Blows up next to the player: a kill, the player hurt, the explosion, the body gone.
    void Blew();
    // The death clip's end: the explosion without harm.
    void BlewAfterDeath();

private:
    // The hit's blood and sound, after the kill test.
    void HitEffects(const platform::Vector3& bloodAt);
    // "Shake", the player hurt when asked, the explosion at `explosionPoint`, the body unlisted
    // and destroyed; once.
    void Explode(bool hurtPlayer);

    bool exploded = false;
};

}  // namespace game
