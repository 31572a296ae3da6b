// The hub's combat resolution: melee and area damage, kill and head-shot fan-outs, money,
// the player's commands and pickups, and the time-bomb relay.
#include <vector>

#include "combat/BulletTimeManager.h"
#include "combat/CloseSoldier.h"
#include "combat/Enemy.h"
#include "combat/Explosive.h"
#include "combat/Player.h"
#include "core/UIDatabaseScript.h"
#include "level/ComboManager.h"
#include "level/DataCollector.h"
#include "level/HowToPlayInSceneScript.h"
#include "level/LevelManager.h"
#include "level/MessageCenter.h"
#include "level/Radar.h"
#include "level/TimeBomb.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"

namespace game {

using platform::Log;
using platform::LogLevel;
using platform::Ref;
using platform::Vector3;

namespace {

// Walked as a copy: a call may take entries out (an exploding prop) or set off further blasts.
template <typename T>
std::vector<Ref<T>> copyOf(const std::vector<Ref<T>>& list) {
    // Returning by value makes the copy. It holds handles, not objects, so a target destroyed
    // halfway through the walk reads as null when its turn comes.
    return list;
}

void shakeCamera(platform::OnceLog& onceLog, const char* step) {
    platform::Camera* cam = platform::Camera::main();
    if (!cam) {
        onceLog.warning(std::string("MessageCenter.") + step + ": no main camera, \"Shake\" skipped");
        return;
    }
    cam->gameObject().sendMessage("Shake");
}

}  // namespace

// Hits everything inside a cone in front of the player, enemies first and explosives second, each
// for the full damage.
void MessageCenter::PlayerMeleeAttack(float range, float angle, float damage) {
    Player* p = live(player, "PlayerMeleeAttack", "player");
    if (!p) return;
    // Position and facing are read once, before any damage is dealt, so all targets are judged
    // from the same stance even if a hit sets off something that moves the player.
    const Vector3 origin = p->transform().position();
    const Vector3 forward = p->transform().forward();
    auto reached = [&](const Vector3& pos) {
        // The angle is measured from the forward direction to either side, so a value of 45 sweeps
        // an arc of 90. Both limits are inclusive: with range 2, a target at distance 2 straight
        // ahead is hit.
        return platform::distance(origin, pos) <= range && platform::angle(pos - origin, forward) <= angle;
    };
    for (const auto& ref : copyOf(enemies))
        if (Enemy* e = ref.get(); e && reached(e->transform().position())) e->Attacked(damage, "");
    for (const auto& ref : copyOf(explos))
        if (Explosive* x = ref.get(); x && reached(x->transform().position())) x->Attacked(damage);
}

// Damage does not fall off with distance: with range 5, an enemy at 0.5 and one at 5 both take the
// full amount, and one at 5.1 takes none.
void MessageCenter::PlayerGrenadeAttack(const Vector3& pos, float range, float damage, const std::string& name) {
    const Vector3 centre = pos;  // `pos` may refer into an object a blast destroys
    for (const auto& ref : copyOf(enemies))
        if (Enemy* e = ref.get(); e && platform::distance(centre, e->transform().position()) <= range)
            e->Attacked(damage, name);
    for (const auto& ref : copyOf(explos))
        if (Explosive* x = ref.get(); x && platform::distance(centre, x->transform().position()) <= range)
            x->Attacked(damage);
    // The shake does not depend on a hit; a blast that reaches nobody still moves the camera.
    shakeCamera(onceLog, "PlayerGrenadeAttack");
}

void MessageCenter::EnemyGrenadeAttack(const Vector3& pos, float range, float damage) {
    // Only the player is tested, so enemy grenades harm neither other enemies nor explosives.
    if (Player* p = live(player, "EnemyGrenadeAttack", "player"))
        if (platform::distance(p->transform().position(), pos) <= range) p->Attacked(damage, "");
    shakeCamera(onceLog, "EnemyGrenadeAttack");
}

void MessageCenter::EnemyMeleeAttack(Enemy* emy) {
    // The cast also gives null for a null `emy`, so both cases end in the one skip below.
    auto* soldier = dynamic_cast<CloseSoldier*>(emy);
    if (!soldier) {
        skipped("EnemyMeleeAttack", "melee soldier");
        return;
    }
    Player* p = live(player, "EnemyMeleeAttack", "player");
    if (!p) return;
    const Vector3 from = soldier->transform().position();
    const Vector3 to = p->transform().position();
    // Decided at the moment of the blow: a player who has stepped out of the arc or the range
    // takes nothing. Values equal to the limits still hit.
    if (platform::angle(to - from, soldier->transform().forward()) > soldier->attackAngle) return;
    if (platform::distance(from, to) > soldier->attackRange) return;
    p->Attacked(soldier->attackForce, "");
}

void MessageCenter::EnemyBlew(Enemy* emy) {
    // Uses get() instead of live() so that a single log line names what is missing, the enemy
    // before the player.
    Player* p = player.get();
    if (!emy || !p) {
        skipped("EnemyBlew", emy ? "player" : "enemy");
        return;
    }
    p->Attacked(emy->attackForce, "");
}

// Spreads one kill to combo, bullet-time energy, radar, statistics and level goals. Each receiver
// is looked up separately, so a missing one does not keep the kill from the others.
void MessageCenter::EnemyDeath(Enemy* emy) {
    if (!emy) {
        skipped("EnemyDeath", "enemy");
        return;
    }
    if (ComboManager* c = live(comboManager, "EnemyDeath", "ComboManager")) c->Combo();
    if (BulletTimeManager* b = live(bulletTimeManager, "EnemyDeath", "BulletTimeManager")) b->EarnEnergy(emy->energy);
    // The radar point is named by the enemy's transform, so this must run while the enemy object
    // still exists.
    if (Radar* r = live(radar, "EnemyDeath", "Radar")) r->RemoveEnemyPoint(&emy->transform());
    DataCollector::Instance().KillEnemy();
    if (LevelManager* m = live(levelManager, "EnemyDeath", "LevelManager")) m->EnemyKilled(emy);
    UIDatabaseScript::EnemyKilled();
    if (enterHowToPlay) --HowToPlayInSceneScript::enemyNum;
}

void MessageCenter::HeadShoot() {
    if (InGameUIMain* ui = live(inGameUIMain, "HeadShoot", "InGameUIMain")) ui->HeadShoot();
    // Counted outside the HUD check, so a head shot reaches the statistics even when no HUD can
    // show it.
    DataCollector::Instance().HeadShot();
    UIDatabaseScript::HeadShot();
}

void MessageCenter::EarnMoney(float num, bool showInUI, bool dataCollect) {
    if (showInUI) {
        if (InGameUIMain* ui = live(inGameUIMain, "EarnMoney", "InGameUIMain")) ui->EarnMoney(num);
    }
    // Credited on every path. EarnMoney(50, false, true) adds 50 to the purse and to the
    // statistics but shows nothing.
    UIDatabaseScript::EarnMoney(num);
    if (dataCollect) DataCollector::Instance().EarnMoney(num);
}

void MessageCenter::ChangeBullet() {
    if (Player* p = live(player, "ChangeBullet", "player")) p->ChangeBullet();
}

void MessageCenter::SwitchWeapon() {
    if (Player* p = live(player, "SwitchWeapon", "player")) p->SwitchWeapon();
}

void MessageCenter::ThrowGrenade() {
    LevelManager* m = live(levelManager, "ThrowGrenade", "LevelManager");
    // The stock is asked for first, so without a grenade or a level manager the player never
    // begins the throw.
    if (!m || !m->HasGrenade()) return;
    if (Player* p = live(player, "ThrowGrenade", "player")) p->StartThrowGrenade();
}

void MessageCenter::UpdateGrenade() {
    if (LevelManager* m = live(levelManager, "UpdateGrenade", "LevelManager")) {
        // The level manager holds the count and the HUD shows the number it returns. It is called
        // outside the HUD check so that the count keeps up without a HUD.
        const int n = m->UpdateGrenade();
        if (InGameUIMain* ui = live(inGameUIMain, "UpdateGrenade", "InGameUIMain")) ui->UpdateGrenade(n);
    }
    if (!enterHowToPlay) UIDatabaseScript::GrenadeUsed();
}

void MessageCenter::GetHPBag() {
    if (InGameUIMain* ui = live(inGameUIMain, "GetHPBag", "InGameUIMain")) ui->GetHPBag();
    if (Player* p = live(player, "GetHPBag", "player")) p->Heal();
}

void MessageCenter::GetShield() {
    if (InGameUIMain* ui = live(inGameUIMain, "GetShield", "InGameUIMain")) ui->GetShield();
    if (Player* p = live(player, "GetShield", "player")) p->ReduceDamage();
}

void MessageCenter::SetPlayerHPRatio(float ratio) {
    if (Player* p = live(player, "SetPlayerHPRatio", "player")) p->SetCurHPRatio(ratio);
}

void MessageCenter::UpdateRemoveBombProgress(float ratio, TimeBomb* timeBomb) {
    if (InGameUIMain* ui = live(inGameUIMain, "UpdateRemoveBombProgress", "InGameUIMain"))
        ui->UpdateRemoveBombProgress(ratio);
    // Recorded even if the HUD is missing, or an interrupt during the removal would find no bomb.
    // Each progress report replaces the previous entry.
    removeingTimeBomb = timeBomb;
}

// A bomb of a scene that is gone reads as none: nothing to interrupt.
void MessageCenter::InterruptRemoveTimeBomb() {
    if (TimeBomb* b = removeingTimeBomb.get()) b->Interrupt();
}

// Uses get(), not live(): having no bomb under removal is a normal state and not worth a log line.
void MessageCenter::StopRemoveTimeBomb() {
    if (TimeBomb* b = removeingTimeBomb.get()) b->Stop();
}

void MessageCenter::RemoveTimeBomb() {
    if (InGameUIMain* ui = live(inGameUIMain, "RemoveTimeBomb", "InGameUIMain")) ui->RemoveTimeBomb();
    if (LevelManager* m = live(levelManager, "RemoveTimeBomb", "LevelManager")) m->RemoveTimeBomb();
    UIDatabaseScript::BombRemoved();
}

}  // namespace game
