/*
 * Runs the player from start-up through death and revival, and sends health, weapon and grenade
 * changes to MessageCenter. Start takes the saved attributes and finds the hand bone before it
 * builds the weapons, which are attached to that bone. Each frame UpdateStep runs the animation
 * update and then the movement, unless the player is dead, not controllable or time is stopped.
 * Weapons sit in two parallel slot lists, and EquipWeapon brings the visible model and
 * animationType in line with the two slot indices. Clips are picked by animationType, so work on
 * the old weapon's clip has to come before EquipWeapon.
 */
#include "combat/Player.h"

#include <algorithm>
#include <cmath>

#include "combat/GameInput.h"
#include "combat/GrenadeParabolaPlayer.h"
#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Process.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"

namespace game {

float Player::baseAttack = 0.0f;
bool Player::howTOPlayEvent = false;

namespace {
// These two statics belong to no single Player and outlive each one, so the hook puts them back to
// their initial values.
platform::ResetHook resetHook("Player", [] {
    Player::baseAttack = 0.0f;
    Player::howTOPlayEvent = false;
});
}  // namespace

// Each key repeats its member's spelling letter for letter, odd spellings included. Data stored
// under a key is found only while that key stays the same.
void Player::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackAnimations", attackAnimations);
    f("attackAnimationSpeed", attackAnimationSpeed);
    f("attackedAnimations", attackedAnimations);
    f("attackedAnimationSpeed", attackedAnimationSpeed);
    f("runAnimations", runAnimations);
    f("runAnimationSpeed", runAnimationSpeed);
    f("runBackAnimations", runBackAnimations);
    f("runBackAnimationSpeed", runBackAnimationSpeed);
    f("runAttackAnimaitons", runAttackAnimaitons);
    f("runAttackAnimationSpeed", runAttackAnimationSpeed);
    f("runBackAttackAnimations", runBackAttackAnimations);
    f("runBackAttackAnimationSpeed", runBackAttackAnimationSpeed);
    f("idle1Animations", idle1Animations);
    f("idle2Aniamtions", idle2Aniamtions);
    f("idleAnimationSpeed", idleAnimationSpeed);
    f("deadAnimations", deadAnimations);
    f("deadAnimationSpeed", deadAnimationSpeed);
    f("changeBulletAnimations", changeBulletAnimations);
    f("changeBulletAnimationSpeed", changeBulletAnimationSpeed);
    f("throwAnimation", throwAnimation);
    f("throwAnimationSpeed", throwAnimationSpeed);
    f("runThrowAnimation", runThrowAnimation);
    f("runThrowAnimationSpeed", runThrowAnimationSpeed);
    f("runBackThrowAnimation", runBackThrowAnimation);
    f("runBackThrowAniamtionSpeed", runBackThrowAniamtionSpeed);
    f("attackedSource", attackedSource);
    f("deadSource", deadSource);
    f("changeWeaponSource", changeWeaponSource);
    f("throwGrenadeSource", throwGrenadeSource);
    f("runSource", runSource);
    f("burnSource", burnSource);
}

// These methods are looked up by string, so renaming one in C++ alone keeps it reachable, while
// changing the string cuts off whoever calls it by the old name.
std::vector<platform::Method> Player::byName() {
    return {platform::method("Revive", &Player::Revive), platform::method("ThrowGrenade", &Player::ThrowGrenade),
            platform::method("EndThrowGrenade", &Player::EndThrowGrenade)};
}

namespace {

using platform::LogLevel;
using platform::Vector3;

constexpr int kMeleeType = static_cast<int>(Weapon::WeaponType::Melee);
// Unsigned, unlike kMeleeType, because it serves as a vector index and is compared with a vector's
// size.
constexpr std::size_t kRocketType = static_cast<std::size_t>(Weapon::WeaponType::Rocket);

void play(const platform::Ref<Source>& s) {
    if (Source* src = s.get()) src->Play();
}
void stop(const platform::Ref<Source>& s) {
    if (Source* src = s.get()) src->Stop();
}

// Hides or shows an object with all its children.
void showTree(platform::GameObject& o, bool on) { o.setActiveRecursively(on); }

// Clears the local offset, rotation and scale after parenting, so the object sits exactly on the
// hand bone. Without a hand it stays where it was created, with no parent.
void attachToHand(platform::GameObject& o, platform::Transform* hand) {
    if (!hand) return;
    platform::Transform& t = o.transform();
    t.setParent(hand, false);
    t.setLocalPosition(Vector3(0.0f));
    t.setLocalRotation(platform::identityRotation());
    t.setLocalScale(Vector3(1.0f));
}

}  // namespace

// --- helpers -------------------------------------------------------------------------

Weapon* Player::GetCurrentWeapon() {
    // The indices are -1 until SetupWeapons has run, so this check also covers calls made before
    // start-up.
    if (curEquipWeaponIndex < 0 || curEquipWeaponIndex >= static_cast<int>(weapons.size())) return nullptr;
    return weapons[static_cast<std::size_t>(curEquipWeaponIndex)].get();
}

int Player::WeaponNumOfSlot(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(weaponNums.size())) return -1;
    return weaponNums[static_cast<std::size_t>(slot)];
}

platform::Animation* Player::GetAnimation() {
    platform::Animation* a = getComponent<platform::Animation>();
    if (!a)
        platform::logOnce(*this, LogLevel::Error, gameObject().name() + " has no Animation: its clips are skipped");
    return a;
}

// The empty string returned on failure is a valid argument for IsClipPlaying and CrossFadeClip,
// which both ignore it, so callers can pass the result on unchecked.
std::string Player::ClipOf(const std::vector<std::string>& set, const char* setName) {
    const int i = animationType;
    if (i >= 0 && i < static_cast<int>(set.size()) && !set[static_cast<std::size_t>(i)].empty())
        return set[static_cast<std::size_t>(i)];
    platform::logOnce(*this, LogLevel::Error, "Player \"" + gameObject().name() + "\": field \"" + setName + "\" has no clip for weapon type " + std::to_string(i));
    return "";
}

bool Player::IsClipPlaying(const std::string& clip) {
    if (clip.empty()) return false;
    platform::Animation* a = GetAnimation();
    return a && a->IsPlaying(clip);
}

void Player::CrossFadeClip(const std::string& clip, float fadeLength) {
    if (clip.empty()) return;
    platform::Animation* a = GetAnimation();
    // The state is looked up first, so a clip the component does not hold leaves the current
    // animation running.
    if (!a || !a->GetState(clip)) return;
    a->CrossFade(clip, fadeLength);
}

// Refreshes cameraTransform on every call, so it follows a change of main camera and is cleared
// when there is none.
Vector3 Player::CameraForward() {
    if (platform::Camera* cam = platform::Camera::main()) {
        cameraTransform = &cam->transform();
        return cam->transform().forward();
    }
    cameraTransform.reset();
    platform::logOnce(*this, LogLevel::Warning, "No main camera: the player moves and throws along his own forward");
    return transform().forward();
}

void Player::ReportHealth() { MessageCenter::Instance().UpdateHP(HP > 0.0f ? curHP / HP : 0.0f); }

void Player::StopRunningLoops() {
    stop(runSource);
    stop(burnSource);
    // The sound step restarts a loop only on a state change.
    lastMoveState = MoveState::Idle;
}

// --- start-up and weapons --------------------------------------------------------------

void Player::Start() {
    if (float hp = UIDatabaseScript::getHpAttribute(); hp > 0.0f) HP = hp;
    // Never carry a bullet-time bonus over from an earlier level.
    const float atk = UIDatabaseScript::getATKAttribute();
    // Unlike the other attributes, which keep their editor value when the saved one is not
    // positive, this one falls back to 0.
    baseAttack = atk > 0.0f ? atk : 0.0f;
    if (float s = UIDatabaseScript::getMoveSpeedAttribute(); s > 0.0f) speed = s;
    if (float d = UIDatabaseScript::getCurrentCharacterDefence(); d > 0.0f) defense = d;

    curHP = HP;
    // Taken after the saved speed has been applied: bullet time and revival both return to this
    // value.
    orginSpeed = speed;
    controller = getComponent<platform::CharacterController>();
    moveDirection = transform().forward();
    // Must be found before SetupWeapons, which attaches the weapons and the hand grenade to it.
    attackPoint = transform().findDescendant(AttackPoint);
    if (!attackPoint)
        platform::Log::error(gameObject().name() + " has no \"" + AttackPoint +
                             "\": weapons and the hand grenade stay unattached");

    SetupAimations();
    SetupWeapons();
    ptrBuff = getComponent<Buff>();
    ReportHealth();
    howTOPlayEvent = false;
}

void Player::SetupWeapons() {
    ptrWeaponManager = platform::findFirst<WeaponManager>();
    const std::array<int, 2> saved = UIDatabaseScript::getCurrentSelectWeaponNum();
    const std::array<float, 2> attack = UIDatabaseScript::getCurrentEquipAttack();
    // Both lists get one entry per saved slot and start out empty, so a slot skipped in the loop
    // below reads as a null weapon with number -1.
    weapons.assign(saved.size(), nullptr);
    weaponNums.assign(saved.size(), -1);
    WeaponManager* manager = ptrWeaponManager.get();
    if (!manager) platform::Log::error("No WeaponManager in the scene: the player carries no weapons");

    for (std::size_t i = 0; i < saved.size(); ++i) {
        const int n = saved[i];
        // -1 is an ordinary empty slot and passes without a message; any other number outside the
        // list is logged as an error.
        if (n == -1 || !manager) continue;
        if (n < 0 || n >= static_cast<int>(manager->weapons.size())) {
            platform::Log::error("Weapon number " + std::to_string(n) + " of slot " + std::to_string(i) +
                                 " is not in the WeaponManager's list: the slot stays empty");
            continue;
        }
        platform::GameObject* tmpl = manager->weapons[static_cast<std::size_t>(n)].get();
        if (!tmpl || !tmpl->getComponent<Weapon>()) {
            platform::Log::error("Weapon template " + std::to_string(n) +
                                 (tmpl ? " \"" + tmpl->name() + "\" has no Weapon" : " is not set") +
                                 ": the slot stays empty");
            continue;
        }
        platform::GameObject* made = platform::instantiate(tmpl, Vector3(0.0f), platform::identityRotation());
        Weapon* weapon = made ? made->getComponent<Weapon>() : nullptr;
        if (!weapon) continue;
        // Weapon and number are stored together, and only once the copy exists. A number other
        // than -1 therefore means that a weapon was made for the slot.
        weapons[i] = weapon;
        weaponNums[i] = n;
        weapon->SetWeaponType();
        // The attack value goes by slot, not by weapon number.
        weapon->SetAttackForce(attack[i]);
        attachToHand(*made, attackPoint.get());
        // All copies start hidden; EquipWeapon below shows the one in use.
        showTree(*made, false);
    }

    if (manager && manager->grenadeInHand) {
        if (platform::GameObject* g = platform::instantiate(manager->grenadeInHand.get(), Vector3(0.0f),
                                                            platform::identityRotation())) {
            grenade = g;
            attachToHand(*g, attackPoint.get());
            showTree(*g, false);
        }
    } else if (manager) {
        platform::Log::error("The WeaponManager has no grenadeInHand: throws show no hand grenade");
    }

    curEquipWeaponIndex = 0;
    // Slot 1 counts as the weapon just put away, so the first EquipWeapon hides it and shows slot
    // 0.
    lastEquipWeaponIndex = 1;
    EquipWeapon();
}

// Hides the model of the last slot, then shows and prepares that of the current one. It does not
// change the indices, so it can be called again to refresh the same weapon, as Revive does.
void Player::EquipWeapon() {
    const int n = WeaponNumOfSlot(lastEquipWeaponIndex);
    if (n != -1)
        if (Weapon* last = weapons[static_cast<std::size_t>(lastEquipWeaponIndex)].get())
            showTree(last->gameObject(), false);
    MessageCenter::Instance().UpdateUnequipWeaponUI(n);

    const int m = WeaponNumOfSlot(curEquipWeaponIndex);
    Weapon* cur = m != -1 ? GetCurrentWeapon() : nullptr;
    if (cur) {
        showTree(cur->gameObject(), true);
        attackInterval = intervalTimer = cur->GetAttackInterval();
        animationType = static_cast<int>(cur->GetWeaponType());
        cur->Equiped();
        cur->EndAttackEffect();
    }
    // The slot number is sent even when it is -1, whereas a bullet count is sent only when there
    // is a weapon to ask.
    MessageCenter::Instance().UpdateEquipWeaponUI(m);
    if (cur) MessageCenter::Instance().UpdateBulletNum(cur->GetBulletNum());
}

void Player::SwitchWeapon() {
    // Switching needs a weapon in both slots; with one slot empty the call does nothing.
    if (WeaponNumOfSlot(curEquipWeaponIndex) == -1 || WeaponNumOfSlot(lastEquipWeaponIndex) == -1) return;
    if (platform::Animation* a = GetAnimation()) {
        // animationType still belongs to the old weapon here, so this finds the reload clip that
        // may be running. After EquipWeapon it would name the new weapon's clip.
        const std::string reload = ClipOf(changeBulletAnimations, "changeBulletAnimations");
        if (!reload.empty() && a->GetState(reload)) a->Stop(reload);
    }
    // An abandoned reload refills nothing.
    changeBullet = false;
    if (auto* own = getComponent<platform::AudioSource>()) own->Stop();
    std::swap(curEquipWeaponIndex, lastEquipWeaponIndex);
    EquipWeapon();
    play(changeWeaponSource);
}

void Player::ChangeBullet() {
    Weapon* weapon = GetCurrentWeapon();
    if (!weapon) return;
    // Melee weapons, and weapons whose maximum is -2, never start a reload.
    if (animationType == kMeleeType || weapon->GetMaxBulletNum() == -2) return;
    changeBullet = true;
    weapon->StartReloadBullet();
    if (weapon->changeBulletTime <= 0.0f) {
        // No reload time: done at once rather than a clip of infinite speed.
        howTOPlayEvent = true;
        changeBullet = false;
        weapon->ResetBullet();
        weapon->EndReloadBullet();
        return;
    }
    const std::string clip = ClipOf(changeBulletAnimations, "changeBulletAnimations");
    platform::Animation* a = clip.empty() ? nullptr : GetAnimation();
    if (platform::AnimationState* state = a ? a->GetState(clip) : nullptr) {
        // Fits the clip to the weapon's reload time: a clip 3 seconds long with a reload of 1.5
        // seconds plays at speed 2.
        state->speed = state->length / weapon->changeBulletTime;
        a->CrossFade(clip, 0.0f);
    }
}

platform::Transform* Player::GetBulletSpawn() {
    Weapon* weapon = GetCurrentWeapon();
    return weapon ? weapon->GetSpawnPoint() : nullptr;
}

std::string Player::GetCurrentWeaponName() {
    Weapon* weapon = GetCurrentWeapon();
    return weapon ? weapon->gameObject().name() : std::string();
}

void Player::Attack() {
    if (Weapon* weapon = GetCurrentWeapon()) weapon->Attack();
}

// --- per frame -------------------------------------------------------------------------

bool Player::UpdateStep() {
    // Stands before the check below so that the weapon and movement loops fall silent in a frozen
    // frame even when the rest of the step is skipped.
    if (platform::Time::deltaTime() == 0.0f) {
        if (Weapon* weapon = GetCurrentWeapon()) weapon->EndAttackAudio();
        StopRunningLoops();
    }
    if (!isControllable || isDead || platform::Time::timeScale() == 0.0f) return false;
    UpdateAnimation();
    MoveStep(platform::Time::deltaTime());
    return true;
}

// Turns the stick into a direction and a smoothed speed, adds the fall speed and moves the
// controller once. Direction and speed are kept apart, so when the stick is let go the player
// slows down along his last direction.
void Player::MoveStep(float dt) {
    Vector3 forward = platform::flat(CameraForward());
    // Flattened before it is normalised, so looking up or down does not slow the player.
    forward = platform::normalize(forward);
    const Vector3 right = platform::flatRight(forward);
    const platform::Vector2 axis = GameInput::Instance().GetAxis();
    const float x = axis.x;  // forward amount
    const float y = axis.y;  // sideways amount
    const Vector3 target = y * right + x * forward;
    // A zero target (or a camera looking straight down) keeps the last direction.
    if (platform::sqrLength(target) > 0.0f) moveDirection = platform::normalize(target);
    // The length is capped at 1 so that diagonals are no faster. With speed 30, a full push
    // forward aims at 30 and a full push sideways at 30 * 0.73 = 21.9.
    const float targetSpeed = std::min(platform::length(target), 1.0f) * (x > 0.1f ? speed : speed * adjustFactor);
    // The platform lerp clamps its factor, so a long frame lands on the target without overshoot.
    moveSpeed = platform::lerp(moveSpeed, targetSpeed, speedSmoothing * dt);

    // The flags come from the previous move, so a landing clears the fall speed one step later. In
    // the air, gravity 200 adds 4 units per second over a step of 0.02 seconds.
    if (collisionFlags & platform::CharacterController::Below)
        verticalSpeed = 0.0f;
    else
        verticalSpeed -= gravity * dt;

    // Only the standing throw holds the player in place; the two running throws have clips of
    // their own and let him move on.
    if (IsClipPlaying(throwAnimation)) return;
    // The launcher's standing shot roots the player.
    if (attackAnimations.size() > kRocketType && IsClipPlaying(attackAnimations[kRocketType])) return;

    platform::CharacterController* c = controller.get();
    if (!c) {
        platform::logOnce(*this, LogLevel::Error, gameObject().name() + " has no CharacterController: it does not move");
        return;
    }
    collisionFlags = c->move((moveDirection * moveSpeed + Vector3(0.0f, verticalSpeed, 0.0f)) * dt);
}

// --- damage, death and revival -----------------------------------------------------------

void Player::Attacked(const BulletDamage& bd) {
    Attacked(bd.damage, "");
    // The call above may have killed the player, so isDead is tested again: a fatal hit shows no
    // blood.
    if (isDead || (ptrBuff && ptrBuff->GetShield())) return;
    MessageCenter& hub = MessageCenter::Instance();
    hub.ScreenBloodBG();
    Vector3 d = platform::normalize(bd.birthPoint - transform().position());
    // The height is dropped so that only the compass direction of the shooter counts.
    d.y = 0.0f;
    // A shooter straight above gives a zero d, whose angles read 0: background blood only.
    const float a = platform::angle(d, platform::flat(transform().forward()));
    const float b = platform::angle(d, platform::flat(transform().right()));
    // Hits within 30 degrees of straight ahead show no side. A shooter directly to the right gives
    // a = 90 and b = 0, hence right; one directly to the left gives b = 180, hence left.
    if (a >= 30.0f) {
        if (b < 90.0f)
            hub.ScreenBloodRight();
        else
            hub.ScreenBloodLeft();
    }
}

// Defence is subtracted but never heals: damage 50 against defence 20 costs 30, and damage 15
// costs nothing. Even a hit that costs nothing resets the idle timer, plays the hit reaction and
// interrupts the bomb removal.
void Player::Attacked(float damage, const std::string& /*name*/) {
    if (isDead || (ptrBuff && ptrBuff->GetShield())) return;
    idleTimer = 0.0f;
    curHP -= std::max(0.0f, damage - defense);
    ReportHealth();
    MessageCenter& hub = MessageCenter::Instance();
    if (curHP <= 0.0f) {
        hub.StopRemoveTimeBomb();
        Dead();
        // A fatal hit ends here, so the hit clip and sound do not play over the death ones.
        return;
    }
    CrossFadeClip(ClipOf(attackedAnimations, "attackedAnimations"), 0.3f);
    play(attackedSource);
    hub.InterruptRemoveTimeBomb();
}

void Player::Dead() {
    // Set first, so further hits, healing and the frame step are already refused while the rest of
    // the death runs.
    isDead = true;
    if (Weapon* weapon = GetCurrentWeapon()) {
        weapon->EndAttackAudio();
        weapon->EndAttackEffect();
    }
    // The footsteps must not run on through the loss orbit.
    StopRunningLoops();
    CrossFadeClip(ClipOf(deadAnimations, "deadAnimations"), 0.0f);
    MessageCenter::Instance().PlayerDeath();
    play(deadSource);
}

void Player::Revive() {
    isDead = false;
    curHP = HP;
    speed = orginSpeed;
    ReportHealth();
    CrossFadeClip(ClipOf(idle1Animations, "idle1Animations"), 0.0f);
    // Every carried weapon is reset, not just the one in hand.
    for (const auto& w : weapons)
        if (Weapon* weapon = w.get()) weapon->ResetBullet();
    // Comes after the reset so that the bullet count it sends is the new one. It also shows the
    // weapon again if a throw had hidden it.
    EquipWeapon();
    endThrowGrenade = true;
    grenadeEquipped = false;
    // Killed mid-throw, he would otherwise come back holding the grenade.
    if (platform::GameObject* g = grenade.get()) showTree(*g, false);
}

void Player::Heal() {
    if (isDead) return;
    // Capped at full health: with HP 1000, a player at 900 ends at 1000, not 1100.
    curHP = std::min(curHP + 200.0f, HP);
    ReportHealth();
    if (Buff* buff = ptrBuff.get()) buff->GetBloodBag();
}

void Player::ReduceDamage() {
    if (Buff* buff = ptrBuff.get()) buff->ReduceDamage();
}

void Player::SetCurHPRatio(float ratio) {
    // The ratio is limited to 0 to 1 before use, so 1.3 gives full health and a negative value
    // gives 0.
    hpRatio = platform::clamp01(ratio);
    curHP = hpRatio * HP;
    ReportHealth();
}

// --- bullet time -----------------------------------------------------------------------

void Player::StartBulletTime() {
    // Worked out from orginSpeed rather than the current speed, so repeated starts do not add up:
    // 30 becomes 18 each time. The attack bonus is likewise added to the saved value.
    speed = orginSpeed * 0.6f;
    baseAttack = UIDatabaseScript::getATKAttribute() + 20.0f;
    MessageCenter::Instance().AtkUp();
}

void Player::EndBulletTime() {
    speed = orginSpeed;
    baseAttack = UIDatabaseScript::getATKAttribute();
}

// --- grenades ----------------------------------------------------------------------------

void Player::StartThrowGrenade() {
    // No throw starts while the reload clip of the equipped weapon is playing.
    if (IsClipPlaying(ClipOf(changeBulletAnimations, "changeBulletAnimations"))) return;
    const platform::Vector2 axis = GameInput::Instance().GetAxis();
    const float x = axis.x;
    const float y = axis.y;
    std::string clip;
    // Forward or purely sideways input picks the running throw, backward input the running-back
    // one. For example x = 0 with y = 0.5 gives type 1, x = -0.5 gives type 2, and a stick at rest
    // gives type 0.
    if (x > 0.1f || (std::fabs(y) > 0.1f && x == 0.0f)) {
        throwType = 1;
        clip = runThrowAnimation;
    } else if (x < -0.1f) {
        throwType = 2;
        clip = runBackThrowAnimation;
    } else {
        throwType = 0;
        clip = throwAnimation;
    }
    CrossFadeClip(clip, 0.0f);
    // Makes the swap from weapon to grenade, and its sound, happen once per throw. Calls repeated
    // before EndThrowGrenade or Revive clears the flag only choose the clip again.
    if (!grenadeEquipped) {
        if (Weapon* weapon = GetCurrentWeapon()) showTree(weapon->gameObject(), false);
        if (platform::GameObject* g = grenade.get()) showTree(*g, true);
        grenadeEquipped = true;
        play(throwGrenadeSource);
    }
    endThrowGrenade = false;
}

void Player::ThrowGrenade() {
    platform::GameObject* hand = grenade.get();
    if (hand) showTree(*hand, false);
    // The grenade leaves from the hand grenade if there is one, otherwise from the hand bone, and
    // failing both from the player himself.
    const platform::Transform& from = hand ? hand->transform() : (attackPoint ? *attackPoint : transform());
    const Vector3 pos = from.position();
    WeaponManager* manager = ptrWeaponManager.get();
    platform::GameObject* tmpl = manager ? manager->grenade.get() : nullptr;
    if (!tmpl) {
        platform::logOnce(*this, LogLevel::Error, "The WeaponManager has no grenade: nothing is thrown");
    } else if (platform::GameObject* thrown = platform::instantiate(tmpl, pos, from.rotation())) {
        if (auto* parabola = thrown->getComponent<GrenadeParabolaPlayer>()) {
            const Vector3 f = CameraForward();
            // Not normalised: the reach shrinks as the camera pitches.
            parabola->Init(throwType, Vector3(f.x, 0.0f, f.z), pos);
        } else {
            platform::logOnce(*this, LogLevel::Error, "The thrown grenade \"" + tmpl->name() + "\" has no GrenadeParabolaPlayer");
        }
    }
    MessageCenter::Instance().UpdateGrenade();
}

// Only clears the throw state, which lets the next StartThrowGrenade swap the models again. The
// weapon model is not shown from here.
void Player::EndThrowGrenade() {
    endThrowGrenade = true;
    grenadeEquipped = false;
}

}  // namespace game
