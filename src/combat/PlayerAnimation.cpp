// The player's animation set-up and the per-frame choice of clips, firing and running sounds.
#include <cmath>

#include "combat/GameInput.h"
#include "combat/Player.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/animation/Animation.h"

namespace game {

using platform::Animation;
using platform::AnimationBlendMode;
using platform::Log;
using platform::LogLevel;
using platform::WrapMode;

namespace {

// Wraps the player's own clip helpers so that the choices in UpdateAnimation stay short. It holds
// a reference, so it must not outlive the player; UpdateAnimation builds a new one on each call.
struct Clips {
    Player& p;

    // The set's clip for the equipped weapon type; "" when the set has none (logged once).
    std::string of(const std::vector<std::string>& set, const char* setName) const { return p.ClipOf(set, setName); }
    bool playing(const std::string& clip) const { return p.IsClipPlaying(clip); }
    void fade(const std::string& clip, float seconds) const { p.CrossFadeClip(clip, seconds); }
};

// An empty name or a clip the Animation does not know is skipped without a message, so a set may
// have gaps. With mixOnto given, the clip moves only that bone and those below it.
void setUp(Animation& anim, const std::string& clip, WrapMode wrap, int layer, AnimationBlendMode blend, float speed,
           platform::Transform* mixOnto = nullptr) {
    if (clip.empty()) return;
    platform::AnimationState* s = anim.GetState(clip);
    if (!s) return;
    s->wrapMode = wrap;
    s->layer = layer;
    s->blendMode = blend;
    s->speed = speed;
    if (mixOnto) s->AddMixingTransform(*mixOnto);
}

void setUpSet(Animation& anim, const std::vector<std::string>& set, WrapMode wrap, int layer, AnimationBlendMode blend,
              float speed, platform::Transform* mixOnto = nullptr) {
    for (const auto& clip : set) setUp(anim, clip, wrap, layer, blend, speed, mixOnto);
}


}  // namespace

// Layer 0 holds movement, attacks, throws, idling and death, so these replace one another in a
// cross-fade. Hit reactions on layer 1 are added on top, and reloads on layer 2 override the upper
// body.
void Player::SetupAimations() {
    Animation* anim = GetAnimation();
    if (!anim) return;
    constexpr auto blend = AnimationBlendMode::Blend;
    anim->wrapMode = WrapMode::Loop;
    anim->SyncLayer(0);
    setUpSet(*anim, attackAnimations, WrapMode::Once, 0, blend, attackAnimationSpeed);
    // The hit reaction plays over the whole body: no mixing transform.
    setUpSet(*anim, attackedAnimations, WrapMode::Once, 1, AnimationBlendMode::Additive, attackedAnimationSpeed);
    setUpSet(*anim, runAnimations, WrapMode::Loop, 0, blend, runAnimationSpeed);
    setUpSet(*anim, runBackAnimations, WrapMode::Loop, 0, blend, runBackAnimationSpeed);
    // Attack clips play once rather than loop: UpdateAnimation waits for them to stop playing
    // before it goes back to running or idling.
    setUpSet(*anim, runAttackAnimaitons, WrapMode::Once, 0, blend, runAttackAnimationSpeed);
    setUpSet(*anim, runBackAttackAnimations, WrapMode::Once, 0, blend, runBackAttackAnimationSpeed);
    setUpSet(*anim, idle1Animations, WrapMode::Loop, 0, blend, idleAnimationSpeed);
    setUpSet(*anim, idle2Aniamtions, WrapMode::Once, 0, blend, idleAnimationSpeed);
    // ClampForever holds the last pose, so the body stays down after the clip has ended.
    setUpSet(*anim, deadAnimations, WrapMode::ClampForever, 0, blend, deadAnimationSpeed);
    // Reloads move the upper body only, so the legs keep running; without a spine bone the
    // clip stays unrestricted (the lookup logs).
    if (!changeBulletAnimations.empty()) {
        platform::Transform* spineBone = GetSpine();
        setUpSet(*anim, changeBulletAnimations, WrapMode::Once, 2, blend, changeBulletAnimationSpeed, spineBone);
    }
    setUp(*anim, throwAnimation, WrapMode::Once, 0, blend, throwAnimationSpeed);
    setUp(*anim, runThrowAnimation, WrapMode::Once, 0, blend, runThrowAnimationSpeed);
    setUp(*anim, runBackThrowAnimation, WrapMode::Once, 0, blend, runBackThrowAniamtionSpeed);
    // Nothing is left playing after the set-up; the first clip comes from UpdateAnimation.
    anim->Stop();
}

// Runs once per frame: it finishes throws and reloads, picks a clip and a move state from the
// input, fires when the interval allows, then updates sounds and effects. While a throw clip plays
// it returns at once, so the timers stand still and a finished reload is noticed only after the
// throw.
void Player::UpdateAnimation() {
    const Clips clips{*this};
    if (clips.playing(throwAnimation) || clips.playing(runThrowAnimation) || clips.playing(runBackThrowAnimation))
        return;

    // Reached only when no throw clip plays any more, so the weapon comes back after the grenade
    // has left the hand. Clearing the flag makes this happen once per throw.
    if (endThrowGrenade) {
        EquipWeapon();
        endThrowGrenade = false;
    }

    // Gives null for an index outside the list, such as -1, so every caller tests the result.
    auto currentWeapon = [this]() -> Weapon* {
        if (curEquipWeaponIndex < 0 || curEquipWeaponIndex >= static_cast<int>(weapons.size())) return nullptr;
        return weapons[static_cast<std::size_t>(curEquipWeaponIndex)].get();
    };

    const std::string reloadClip = clips.of(changeBulletAnimations, "changeBulletAnimations");
    // The reload has no timer of its own: it is over when its clip no longer plays. Only then is
    // the magazine refilled, so a longer or slower clip also means a longer reload.
    if (changeBullet && !clips.playing(reloadClip)) {
        howTOPlayEvent = true;
        changeBullet = false;
        if (Weapon* w = currentWeapon()) {
            w->ResetBullet();
            w->EndReloadBullet();
        }
    }

    const float dt = platform::Time::deltaTime();
    // Time since the last shot. It also grows while the trigger is up, so the first press after a
    // pause fires at once.
    intervalTimer += dt;

    GameInput& input = GameInput::Instance();
    const platform::Vector2 axis = input.GetAxis();
    const float a = axis.x;  // forward
    const float b = axis.y;  // sideways
    const bool moving = a != 0.0f || b != 0.0f;
    const bool fireDown = input.Fire();
    // A reload blocks shooting, but fireDown keeps the raw button state, because the effect code
    // at the end must know whether the trigger was really released.
    const bool firing = fireDown && !clips.playing(reloadClip);

    const std::string attackClip = clips.of(attackAnimations, "attackAnimations");
    const std::string runAttackClip = clips.of(runAttackAnimaitons, "runAttackAnimaitons");
    const std::string runBackAttackClip = clips.of(runBackAttackAnimations, "runBackAttackAnimations");
    const std::string runClip = clips.of(runAnimations, "runAnimations");
    const std::string idle1Clip = clips.of(idle1Animations, "idle1Animations");
    const bool attackPlaying =
        clips.playing(runAttackClip) || clips.playing(runBackAttackClip) || clips.playing(attackClip);

    // Loops the first idle clip until idleTimer passes idleSwitchTime, then plays the second once.
    // With a switch time of 5 s, the second clip starts just after 5 s of standing; the first
    // fades back in over 0.3 s when it ends. Running and firing reset the timer.
    auto idleHandling = [&] {
        idleTimer += dt;
        const std::string idle2Clip = clips.of(idle2Aniamtions, "idle2Aniamtions");
        if (idleTimer > idleSwitchTime) {
            clips.fade(idle2Clip, 0.0f);
            idleTimer = 0.0f;
        } else if (!clips.playing(idle2Clip)) {
            clips.fade(idle1Clip, 0.3f);
        }
    };
    // Running or standing, each with its clip, and the move state that goes with it.
    auto runOrStand = [&](const std::string& running, const std::string& standing, float fadeLength) {
        // Any movement counts as running here, backwards and sideways included.
        clips.fade(moving ? running : standing, fadeLength);
        moveState = moving ? MoveState::Run : MoveState::Idle;
    };
    // The effect starts before the shot. Without a weapon nothing happens here, yet the callers
    // still restart the interval.
    auto fire = [&] {
        if (Weapon* w = currentWeapon()) {
            w->StartAttackEffect();
            Attack();
        }
    };

    // The launcher has its own path and returns at its end, so the sound switch and the effect
    // ending further down are not reached for it.
    if (animationType == static_cast<int>(Weapon::WeaponType::Rocket)) {
        // The launcher has no running sounds: a loop left over from the previous weapon stops.
        if (lastMoveState != MoveState::Idle) {
            if (runSource) runSource->Stop();
            if (burnSource) burnSource->Stop();
            // Resetting the last state lets the next weapon see a change to Run and start its
            // sound, even if the player never stopped moving.
            lastMoveState = MoveState::Idle;
        }
        if (!firing) {
            if (attackPlaying) return;
            if (moving) {
                idleTimer = 0.0f;
                clips.fade(runClip, 0.3f);
                moveState = MoveState::Run;
            } else {
                idleHandling();
                moveState = MoveState::Idle;
            }
        } else if (intervalTimer > attackInterval) {
            runOrStand(runAttackClip, attackClip, 0.0f);
            fire();
            startAttackEffect = true;
            idleTimer = 0.0f;
            intervalTimer = 0.0f;
        } else {
            // The trigger is held but the interval has not passed: the shot clip plays to its end
            // before running or standing takes over.
            if (attackPlaying) return;
            runOrStand(runClip, idle1Clip, 0.3f);
        }
        return;
    }

    auto run = [&] {
        idleTimer = 0.0f;
        clips.fade(runClip, 0.0f);
        moveState = MoveState::Run;
    };
    auto idleOrBack = [&] {
        if (a < -0.1f) {
            idleTimer = 0.0f;
            clips.fade(clips.of(runBackAnimations, "runBackAnimations"), 0.0f);
            moveState = MoveState::Burn;
        } else {
            idleHandling();
            moveState = MoveState::Idle;
        }
    };

    if (!firing) {
        if (attackPlaying) {
            // The attack clip no longer fits the legs: a running attack while standing still, or a
            // standing attack while moving. A clip that still fits is left to finish.
            const bool cutShort = (!moving && (clips.playing(runAttackClip) || clips.playing(runBackAttackClip))) ||
                                  (moving && clips.playing(attackClip));
            if (cutShort) {
                // Forward input, or sideways input with no forward part, runs: a = 0 and b = 0.5
                // does. With a = -0.5 the test fails and idleOrBack picks the backward clip.
                if (a > 0.1f || (std::fabs(b) > 0.1f && a == 0.0f))
                    run();
                else
                    idleOrBack();
            }
        } else if (moving) {
            run();
        } else {
            idleOrBack();
        }
    } else {
        // The pose follows the trigger on every frame, while the shot itself waits for the
        // interval. With an interval of 0.1 s and frames of 0.04 s, the timer reads 0.04, 0.08,
        // 0.12 and the third frame fires; the extra 0.02 s is dropped by the reset to zero.
        runOrStand(runAttackClip, attackClip, 0.0f);
        idleTimer = 0.0f;
        if (intervalTimer > attackInterval) {
            fire();
            intervalTimer = 0.0f;
            startAttackEffect = true;
        }
    }

    // Running sounds change only with the state.
    if (moveState != lastMoveState) {
        // Play is called only on a change, since calling it on each frame would keep restarting
        // the sound.
        switch (moveState) {
            case MoveState::Idle:
                if (runSource) runSource->Stop();
                if (burnSource) burnSource->Stop();
                break;
            case MoveState::Burn:
                if (burnSource) burnSource->Play();
                if (runSource) runSource->Stop();
                break;
            case MoveState::Run:
                if (runSource) runSource->Play();
                if (burnSource) burnSource->Stop();
                break;
        }
        lastMoveState = moveState;
    }

    // Set by a shot and held until the effect has been wound down, so the ending code does not run
    // when nothing was fired.
    if (startAttackEffect) {
        Weapon* w = currentWeapon();
        // During a reload the visible effect ends at once, but the firing sound may ring on until
        // one attack interval has passed since the last shot.
        if (changeBullet) {
            if (w) w->EndAttackEffect();
            if (intervalTimer > attackInterval) {
                if (w) w->EndAttackAudio();
                startAttackEffect = false;
            }
        } else if ((animationType == static_cast<int>(Weapon::WeaponType::Gun) ||
                    animationType == static_cast<int>(Weapon::WeaponType::Gatling)) &&
                   !fireDown && intervalTimer > attackInterval) {
            if (w) {
                w->EndAttackAudio();
                w->EndAttackEffect();
            }
            startAttackEffect = false;
        }
    }
}

}  // namespace game
