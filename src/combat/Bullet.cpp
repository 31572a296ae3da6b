/*
 * Moves a shot forward each frame and casts a ray over the stretch just covered, so a fast bullet
 * cannot jump over a thin collider between two frames. Awake records the starting point and the
 * base speed; Init then has to supply side, damage, heading and layer mask before the first
 * Update, because the mask starts at 0 and selects no layer. The flight ends in Remove, either on
 * a hit or after DestroyDis.
 */
#include "combat/Bullet.h"

#include "combat/Character.h"
#include "combat/Enemy.h"
#include "combat/Player.h"
#include "combat/ShooterGameCamera.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace game {

using platform::LayerMask;

void Bullet::fields(platform::Fields& f) {
    Base::fields(f);
    f("speed", speed);
    f("lifeTime", lifeTime);
    f("sparkPrefab", sparkPrefab);
    f("bulletMark", bulletMark);
}

void Bullet::Clear() { platform::destroy(&gameObject()); }

void Bullet::EndBulletTime() {
    speed = orginSpeed;
    timeScaleFactor = 1.0f;
}

void Bullet::StartBulletTime() {
    // Scaled from orginSpeed and not from the current speed, so a repeated call does not slow the
    // bullet further.
    speed = orginSpeed * Enemy::bulletTimeScale;
    timeScaleFactor = Enemy::bulletTimeScale;
}

void Bullet::Aim(Type type, float attackForce, const platform::Vector3& dir, const std::string& name) {
    bulletType = type;
    damage = attackForce;
    // An aim point at the muzzle gives no direction: the bullet keeps its rotation.
    if (glm::dot(dir, dir) > 1e-12f) transform().setForward(dir);
    gunName = name;
    // The heading has length 1, so y above 0.5 means a climb steeper than 30 degrees; such a
    // bullet stays hidden for its whole flight.
    isRender = transform().forward().y <= 0.5f;
}

const char* Bullet::OwnLayer(Type type) { return type == Type::Player ? "Player" : "Enemy"; }

void Bullet::Init(Type type, float attackForce, const platform::Vector3& dir, const std::string& name) {
    Aim(type, attackForce, dir, name);
    platform::Camera* cam = platform::Camera::main();
    ShooterGameCamera* shooter = cam ? cam->gameObject().getComponent<ShooterGameCamera>() : nullptr;
    // With a locked target the player's bullet tests the Enemy layer alone, so scenery in between
    // does not stop it.
    if (shooter && shooter->IsLockTarget() && type == Type::Player) {
        damage += Player::baseAttack;
        mask = LayerMask::getMask({"Enemy"});
        return;
    }
    // Leaving out the shooter's own layer keeps a bullet from hitting the side that fired it.
    mask = LayerMask::everythingExcept({"Ignore Raycast", "Fence", OwnLayer(type)});
    if (type == Type::Player) damage += Player::baseAttack;
}

void Bullet::UpdateTrajectory() {
    const platform::Vector3 step = transform().forward() * (platform::Time::deltaTime() * speed) * timeScaleFactor;
    flyDis += glm::length(step);
    transform().setPosition(transform().position() + step);
}

void Bullet::Awake() {
    // lastPos is where the first cast begins, so the bullet must already stand at the muzzle when
    // it awakes; birthPos stays fixed and goes into the hit record.
    lastPos = birthPos = transform().position();
    birthTime = platform::Time::time();
    orginSpeed = speed;
    flyDis = 0.0f;
    timeScaleFactor = 1.0f;
}

void Bullet::ShowRenderers(bool on) {
    for (auto* r : gameObject().getComponentsInChildren<platform::Renderer>(true)) r->setEnabled(on);
}

void Bullet::Start() { ShowRenderers(false); }

void Bullet::Remove() {
    // The hub is told first, while the bullet still exists.
    MessageCenter::Instance().DestroyBullet(this);
    platform::destroy(&gameObject());
}

void Bullet::Update() {
    UpdateTrajectory();
    const platform::Vector3 pos = transform().position();
    const platform::Vector3 seg = pos - lastPos;
    const float len = glm::length(seg);
    // A frame without movement gives a segment without direction, so there is nothing to cast.
    if (len > 0.0f) {
        if (auto hit = platform::Physics::raycast(lastPos, seg, len, mask)) OnHit(*hit);
    }
    lastPos = transform().position();
    // Clearing isRender makes the switch happen once. At speed 200 and normal time the bullet
    // appears after about 0.1 seconds, when it has passed 20 units.
    if (flyDis > AppearDis && isRender) {
        ShowRenderers(true);
        isRender = false;
    }
    if (flyDis > DestroyDis) Remove();
}

void Bullet::OnHit(const platform::RaycastHit& hit) {
    platform::GameObject* other = hit.gameObject();
    if (!other) return;
    // A Character on the hit object itself takes plain damage; the "Head" tag is tried only after
    // that. A head passes the hit to the Character on its root with doubled damage, so 30 becomes
    // 60.
    if (auto* character = other->getComponent<Character>()) {
        character->Attacked(BulletDamage(gunName, birthPos, damage, hit.point, false));
    } else if (other->compareTag("Head")) {
        // A head without a character above it takes nothing, but still stops the bullet.
        if (auto* owner = other->root().getComponent<Character>())
            owner->Attacked(BulletDamage(gunName, birthPos, damage * 2.0f, hit.point, true));
    } else {
        if (sparkPrefab) platform::instantiate(sparkPrefab, hit.point, platform::identityRotation());
        if (bulletMark) {
            platform::GameObject* mark = platform::instantiate(bulletMark, hit.point, platform::lookRotation(-hit.normal));
            if (mark) {
                mark->transform().setRotation(platform::lookRotation(hit.normal));
                platform::Vector3 p = mark->transform().position();
                p.z += 0.1f;
                mark->transform().setPosition(p);
            }
        }
        // Objects without a Character can still react to the player's shots through this message,
        // which carries the bare damage; enemy bullets send none.
        if (bulletType == Type::Player) {
            if (platform::GameObject* target = hit.gameObject())
                target->sendMessage("Attacked", platform::Arg(damage), false);
        }
    }
    Remove();
}

}  // namespace game
