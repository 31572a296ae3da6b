/*
 * Adds up frame time until the lifetime is passed, then spawns the effect, reports one player-side
 * area attack at the object's position and removes the object.
 */
#include "combat/Grenade.h"

#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace game {

void Grenade::fields(platform::Fields& f) {
    Base::fields(f);
    f("exploRange", exploRange);
    f("exploDamage", exploDamage);
    f("lifeTime", lifeTime);
    f("explosionPrefab", explosionPrefab);
}

void Grenade::Update() {
    if (exploded) return;
    timer += platform::Time::deltaTime();
    if (timer <= lifeTime) return;
    // Set before the blast, so a further Update on this object returns early and the damage is
    // dealt once.
    exploded = true;
    const platform::Vector3 pos = transform().position();
    if (explosionPrefab) platform::instantiate(explosionPrefab, pos, platform::identityRotation());
    MessageCenter::Instance().PlayerGrenadeAttack(pos, exploRange, exploDamage, "");
    platform::destroy(&gameObject());
}

}  // namespace game
