/*
 * Flies a rocket along its trajectory and sweeps a sphere over each frame's path. Init sets the
 * collision mask that Update casts with, so it has to come before the first Update. A hit goes to
 * Explode, which deals area damage and leaves a spark and a mark; a hit and the time limit both
 * end in Remove.
 */
#include "combat/Rocket.h"

#include "combat/BulletMarks.h"
#include "combat/Player.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace game {

using platform::LayerMask;

void Rocket::fields(platform::Fields& f) {
    Base::fields(f);
    f("range", range);
}

void Rocket::Init(Type type, float attackForce, const platform::Vector3& dir, const std::string& name) {
    Aim(type, attackForce, dir, name);
    // Rockets hit fences too, and the target lock does not narrow them.
    mask = LayerMask::everythingExcept({"Ignore Raycast", OwnLayer(type)});
    // Only the player's rockets gain the base attack: a damage of 50 with a base of 20 becomes 70.
    if (type == Type::Player) damage += Player::baseAttack;
}

// Visible from the start.
void Rocket::Start() {}

void Rocket::Update() {
    UpdateTrajectory();
    // The cast covers the whole stretch since the last frame, so a fast rocket cannot jump through
    // a thin wall. A rocket that has not moved gives no direction to cast in and is skipped.
    const platform::Vector3 seg = transform().position() - lastPos;
    const float len = glm::length(seg);
    if (len > 0.0f) {
        if (auto hit = platform::Physics::sphereCast(lastPos, kCastRadius, seg, len, mask)) Explode(*hit);
    }
    lastPos = transform().position();
    if (platform::Time::time() - birthTime > lifeTime) Remove();
}

// The blast is centred on lastPos, where this frame's sweep began, while spark and mark sit at the
// contact point. The negated normal turns the mark to face into the surface.
void Rocket::Explode(const platform::RaycastHit& hit) {
    MessageCenter::Instance().PlayerGrenadeAttack(lastPos, range, damage, gunName);
    if (sparkPrefab) platform::instantiate(sparkPrefab, hit.point, platform::identityRotation());
    if (bulletMark) {
        platform::GameObject* mark = platform::instantiate(bulletMark, hit.point, platform::lookRotation(-hit.normal));
        BulletMarks* marks = mark ? mark->getComponent<BulletMarks>() : nullptr;
        if (marks)
            marks->GenerateDecal(hit.gameObject());
        else if (mark)
            platform::logOnce(*this, platform::LogLevel::Error, "Rocket \"" + gameObject().name() + "\": field \"bulletMark\" has no BulletMarks");
    }
    Remove();
}

}  // namespace game
