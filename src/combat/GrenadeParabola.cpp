/*
 * Moves the object along its curve each frame and tests the line from the last position to the new
 * one for a hit. A hit spawns the effect, calls Blast, which subclasses override to deal damage,
 * and removes the object.
 */
#include "combat/GrenadeParabola.h"

#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/Physics.h"

namespace game {

void GrenadeParabola::fields(platform::Fields& f) {
    Base::fields(f);
    f("exploRange", exploRange);
    f("exploDamage", exploDamage);
    f("lifeTime", lifeTime);
    f("explosionPrefab", explosionPrefab);
}

void GrenadeParabola::Start() {
    lastPos = transform().position();
    // Grenades pass the player's collider and every trigger volume.
    mask = platform::LayerMask::everythingExcept({"Player", "Ignore Raycast"});
}

void GrenadeParabola::Update() {
    const float dt = platform::Time::deltaTime();
    x += dt * speed;
    // The vertical part of this sum is overwritten by the curve on the next line; only the
    // horizontal part counts.
    platform::Vector3 pos = orginPos + orginDir * x;
    pos.y = c + b * x + a * x * x;
    transform().setPosition(pos);
    if (platform::Physics::linecast(lastPos, pos, mask)) {
        if (explosionPrefab) platform::instantiate(explosionPrefab, pos, platform::identityRotation());
        // The line's start lies on the near side of the obstacle, while pos may already be behind
        // it.
        Blast(lastPos);
        platform::destroy(&gameObject());
    } else {
        flightTime += dt;
        // One that never lands would fly for ever: it goes quietly.
        if (flightTime > lifeTime) platform::destroy(&gameObject());
    }
    lastPos = pos;
}

void GrenadeParabola::Blast(const platform::Vector3& /*centre*/) {}

}  // namespace game
