#pragma once
// The soldier the user steers: start-up from the saved progress, movement with a character
// controller, health and defence, the two carried weapons, grenades, death and revival, bullet
// time, and the per-frame animation and firing update.
#include <string>
#include <vector>

#include "combat/Buff.h"
#include "combat/Character.h"
#include "combat/Weapon.h"
#include "combat/WeaponManager.h"
#include "core/Source.h"
#include "platform/GameObject.h"
#include "platform/math.h"
#include "platform/physics/CharacterController.h"

namespace platform {
class Animation;
}

namespace game {

class Player : public Character {
    PLATFORM_COMPONENT(Player, Character)
public:
    enum class MoveState : int { Run = 0, Burn = 1, Idle = 2 };

    static constexpr float adjustFactor = 0.73f;   // run-speed factor for any move that is not forward
    static constexpr float idleSwitchTime = 5.0f;  // seconds idle before the second idle clip
    static constexpr const char* AttackPoint = "Bip01 R Hand";

    // Added to every player bullet and rocket.
    static float baseAttack;
    // Set when a reload completes.
    static bool howTOPlayEvent;

    // --- editor data: animation sets, indexed by the equipped weapon's type (four entries each) ---
    std::vector<std::string> attackAnimations;
    float attackAnimationSpeed = 1.0f;
    std::vector<std::string> attackedAnimations;
    float attackedAnimationSpeed = 1.0f;
    std::vector<std::string> runAnimations;
    float runAnimationSpeed = 1.0f;
    std::vector<std::string> runBackAnimations;
    float runBackAnimationSpeed = 1.0f;
    std::vector<std::string> runAttackAnimaitons;
    float runAttackAnimationSpeed = 1.0f;
    std::vector<std::string> runBackAttackAnimations;
    float runBackAttackAnimationSpeed = 1.0f;
    std::vector<std::string> idle1Animations;
    std::vector<std::string> idle2Aniamtions;
    float idleAnimationSpeed = 1.0f;
    std::vector<std::string> deadAnimations;
    float deadAnimationSpeed = 1.0f;
    std::vector<std::string> changeBulletAnimations;
    float changeBulletAnimationSpeed = 1.0f;
    std::string throwAnimation;
    float throwAnimationSpeed = 1.0f;
    std::string runThrowAnimation;
    float runThrowAnimationSpeed = 1.0f;
    std::string runBackThrowAnimation;
    float runBackThrowAniamtionSpeed = 1.0f;

    // --- editor data: sounds ---
    platform::Ref<Source> attackedSource;
    platform::Ref<Source> deadSource;
    platform::Ref<Source> changeWeaponSource;
    platform::Ref<Source> throwGrenadeSource;
    platform::Ref<Source> runSource;   // running loop
    platform::Ref<Source> burnSource;  // running-backwards loop

    bool changeBullet = false;  // a reload runs

    // --- state ---
    float speed = 30.0f;
    float orginSpeed = 0.0f;
    float speedSmoothing = 10.0f;
    float moveSpeed = 0.0f;
    platform::Vector3 moveDirection{0.0f, 0.0f, 0.0f};
    float verticalSpeed = 0.0f;
    float gravity = 200.0f;
    int collisionFlags = platform::CharacterController::None;  // of the last controller move
    platform::Ref<platform::CharacterController> controller;
    platform::Ref<platform::Transform> cameraTransform;
    bool isControllable = true;
    MoveState moveState = MoveState::Idle;
    MoveState lastMoveState = MoveState::Idle;
    int animationType = 0;  // the equipped weapon's type
    int throwType = 0;      // 0 standing, 1 running, 2 running backwards
    float attackInterval = 0.0f;
    float intervalTimer = 0.0f;
    float idleTimer = 0.0f;
    bool startAttackEffect = false;
    float defense = 0.0f;
    float hpRatio = 1.0f;
    std::vector<platform::Ref<Weapon>> weapons;  // one per saved slot; none where the slot is empty
    int curEquipWeaponIndex = -1;
    int lastEquipWeaponIndex = -1;
    platform::Ref<platform::GameObject> grenade;  // the hand grenade
    bool grenadeEquipped = false;
    bool endThrowGrenade = false;
    platform::Ref<platform::Transform> attackPoint;  // the hand bone
    platform::Ref<WeaponManager> ptrWeaponManager;
    platform::Ref<Buff> ptrBuff;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    using Character::Attacked;
    void Attack() override;
    void Attacked(const BulletDamage& bd) override;
    void Attacked(float damage, const std::string& name) override;
    void Dead() override;
    void EndBulletTime() override;
    void SetupAimations() override;
    void Start() override;
    void StartBulletTime() override;
    bool UpdateStep() override;
    void UpdateAnimation() override;

    void SwitchWeapon();
    void ChangeBullet();
    void StartThrowGrenade();
    void Heal();
    void ReduceDamage();
    void SetCurHPRatio(float ratio);
    platform::Transform* GetBulletSpawn();
    std::string GetCurrentWeaponName();
    void EquipWeapon();
    // "Revive", from the level manager's retry.
    void Revive();
    // Animation events of the throw clips.
    void ThrowGrenade();
    void EndThrowGrenade();

    // --- shared with the animation update ---
    // The weapon of the slot in use, or none (empty slot, nothing equipped yet).
    Weapon* GetCurrentWeapon();
    // The saved weapon number of a slot as equipping sees it: -1 for an empty slot, and for a
    // number the scene's weapon list does not hold.
    int WeaponNumOfSlot(int slot) const;
    // The animation component on the player, or none (logged once).
    platform::Animation* GetAnimation();
    // The clip of a set for the equipped weapon type, or "" when the set is shorter (logged once).
    std::string ClipOf(const std::vector<std::string>& set, const char* setName);
    // A missing clip counts as not playing.
    bool IsClipPlaying(const std::string& clip);
    // A missing clip is skipped (logged once by the animation component).
    void CrossFadeClip(const std::string& clip, float fadeLength);
    // The main camera's forward; the player's own without a main camera (logged once).
    platform::Vector3 CameraForward();
    // `MessageCenter::UpdateHP` with curHP / HP, 0 when HP is not positive.
    void ReportHealth();

    float CurHP() const { return curHP; }
    void CurHP(float hp) { curHP = hp; }

private:
    void SetupWeapons();
    void MoveStep(float dt);
    void StopRunningLoops();

    std::vector<int> weaponNums;  // the saved numbers per slot, checked against the scene's list
};

}  // namespace game
