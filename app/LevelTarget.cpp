/*
 * Gives a Character hit counts and a log line for each hit it takes while alive. Both Attacked
 * overloads lead into Take, the one place that lowers health and counts, and Start fills the
 * health first. The totals are logged when the game quits.
 */
#include "LevelTarget.h"

#include <algorithm>

#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace app {

using platform::floatToText;
using platform::Log;

void TargetDummy::Start() {
    Character::Start();
    curHP = HP;
}

void TargetDummy::Attacked(const game::BulletDamage& bd) {
    Take(bd.damage, bd.gunName, bd.headShoot);
}

// This form does not tell where it struck, so it never counts as a head hit.
void TargetDummy::Attacked(float damage, const std::string& name) { Take(damage, name, false); }

void TargetDummy::Take(float damage, const std::string& by, bool head) {
    // Hits after death are neither counted nor logged.
    if (isDead) return;
    ++hits;
    if (head) ++headHits;
    // Health stops at zero: 25 damage on 10 left gives 0, which the test below takes as death.
    curHP = std::max(0.0f, curHP - damage);
    Log::info("Hit " + gameObject().name() + (head ? " in the head" : "") + " by " + (by.empty() ? "?" : by) +
              ": damage " + floatToText(damage) + ", health " + floatToText(curHP) + "/" + floatToText(HP));
    if (curHP <= 0.0f) {
        isDead = true;
        Log::info(gameObject().name() + " is down");
    }
}

void TargetDummy::OnApplicationQuit() {
    Log::info("Final health of " + gameObject().name() + ": " + floatToText(curHP) + "/" + floatToText(HP) + " after " +
              std::to_string(hits) + " hits (" + std::to_string(headHits) + " in the head)");
}

void registerLevelSceneTypes() { platform::ComponentRegistry::add<TargetDummy>(); }

}  // namespace app
