/*
 * Throws a grenade from the hand towards the player whenever Attack runs, and counts the soldier's
 * death. Chasing and choosing when to strike are left to ChaseOrStrikeStep; Attack is also
 * registered by name for the clip event.
 */
#include "combat/GrenadeSoldier.h"

#include "combat/GrenadeParabolaEnemy.h"
#include "core/UIDatabaseScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace game {

std::vector<platform::Method> GrenadeSoldier::byName() {
    return {platform::method("Attack", &GrenadeSoldier::Attack)};
}

void GrenadeSoldier::fields(platform::Fields& f) {
    Base::fields(f);
    f("enemyGrenadePrefab", enemyGrenadePrefab);
    f("grenadeInHand", grenadeInHand);
}

bool GrenadeSoldier::UpdateStep() { return ChaseOrStrikeStep(); }

void GrenadeSoldier::Dead() {
    Soldier::Dead();
    UIDatabaseScript::KillGrenadeSoldier();
}

void GrenadeSoldier::Attack() {
    platform::Transform* hand = grenadeInHand.get();
    if (!hand) {
        LogOnce("grenadeInHand", "has no \"grenadeInHand\"; no grenade thrown");
        return;
    }
    if (!enemyGrenadePrefab) {
        LogOnce("enemyGrenadePrefab", "has no \"enemyGrenadePrefab\"; no grenade thrown");
        return;
    }
    const platform::Vector3 origin = hand->position();
    platform::GameObject* go = platform::instantiate(enemyGrenadePrefab, origin, hand->rotation());
    if (!go) return;
    auto* grenade = go->getComponent<GrenadeParabolaEnemy>();
    if (!grenade) {
        // The copy already stands in the scene at this point, so it is removed again before giving
        // up.
        platform::destroy(go);
        LogOnce("grenadeComponent", "has an \"enemyGrenadePrefab\" without GrenadeParabolaEnemy; no grenade thrown");
        return;
    }
    // Only the heading depends on the player; the curve is fixed, so a near player does not
    // shorten the throw. Init has to run before the grenade's first Update, which places the
    // object from orginPos and not from where it was instantiated.
    grenade->Init(platform::normalize(platform::flat(PlayerPos() - origin)), origin);
}

}  // namespace game
