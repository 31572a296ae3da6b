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
    return list;
}

void shakeCamera(const char* step) {
    platform::Camera* cam = platform::Camera::main();
    if (!cam) {
        const std::string text = std::string("MessageCenter.") + step + ": no main camera, \"Shake\" skipped";
        Log::once(text, LogLevel::Warning, text);
        return;
    }
    cam->gameObject().sendMessage("Shake");
}

}  // namespace

void MessageCenter::PlayerMeleeAttack(float range, float angle, float damage) {
    Player* p = player.get();
    if (!p) {
        skipped("PlayerMeleeAttack", "player");
        return;
    }
    const Vector3 origin = p->transform().position();
    const Vector3 forward = p->transform().forward();
    auto reached = [&](const Vector3& pos) {
        return platform::distance(origin, pos) <= range && platform::angle(pos - origin, forward) <= angle;
    };
    for (const auto& ref : copyOf(enemies))
        if (Enemy* e = ref.get(); e && reached(e->transform().position())) e->Attacked(damage, "");
    for (const auto& ref : copyOf(explos))
        if (Explosive* x = ref.get(); x && reached(x->transform().position())) x->Attacked(damage);
}

void MessageCenter::PlayerGrenadeAttack(const Vector3& pos, float range, float damage, const std::string& name) {
    const Vector3 centre = pos;  // `pos` may refer into an object a blast destroys
    for (const auto& ref : copyOf(enemies))
        if (Enemy* e = ref.get(); e && platform::distance(centre, e->transform().position()) <= range)
            e->Attacked(damage, name);
    for (const auto& ref : copyOf(explos))
        if (Explosive* x = ref.get(); x && platform::distance(centre, x->transform().position()) <= range)
            x->Attacked(damage);
    shakeCamera("PlayerGrenadeAttack");
}

void MessageCenter::EnemyGrenadeAttack(const Vector3& pos, float range, float damage) {
    if (Player* p = player.get()) {
        if (platform::distance(p->transform().position(), pos) <= range) p->Attacked(damage, "");
    } else {
        skipped("EnemyGrenadeAttack", "player");
    }
    shakeCamera("EnemyGrenadeAttack");
}

void MessageCenter::EnemyMeleeAttack(Enemy* emy) {
    auto* soldier = dynamic_cast<CloseSoldier*>(emy);
    if (!soldier) {
        skipped("EnemyMeleeAttack", "melee soldier");
        return;
    }
    Player* p = player.get();
    if (!p) {
        skipped("EnemyMeleeAttack", "player");
        return;
    }
    const Vector3 from = soldier->transform().position();
    const Vector3 to = p->transform().position();
    if (platform::angle(to - from, soldier->transform().forward()) > soldier->attackAngle) return;
    if (platform::distance(from, to) > soldier->attackRange) return;
    p->Attacked(soldier->attackForce, "");
}

void MessageCenter::EnemyBlew(Enemy* emy) {
    Player* p = player.get();
    if (!emy || !p) {
        skipped("EnemyBlew", emy ? "player" : "enemy");
        return;
    }
    p->Attacked(emy->attackForce, "");
}

void MessageCenter::EnemyDeath(Enemy* emy) {
    if (!emy) {
        skipped("EnemyDeath", "enemy");
        return;
    }
    if (ComboManager* c = comboManager.get())
        c->Combo();
    else
        skipped("EnemyDeath", "ComboManager");
    if (BulletTimeManager* b = bulletTimeManager.get())
        b->EarnEnergy(emy->energy);
    else
        skipped("EnemyDeath", "BulletTimeManager");
    if (Radar* r = radar.get())
        r->RemoveEnemyPoint(&emy->transform());
    else
        skipped("EnemyDeath", "Radar");
    DataCollector::Instance().KillEnemy();
    if (LevelManager* m = levelManager.get())
        m->EnemyKilled(emy);
    else
        skipped("EnemyDeath", "LevelManager");
    UIDatabaseScript::EnemyKilled();
    if (enterHowToPlay) --HowToPlayInSceneScript::enemyNum;
}

void MessageCenter::HeadShoot() {
    if (InGameUIMain* ui = inGameUIMain.get())
        ui->HeadShoot();
    else
        skipped("HeadShoot", "InGameUIMain");
    DataCollector::Instance().HeadShot();
    UIDatabaseScript::HeadShot();
}

void MessageCenter::EarnMoney(float num, bool showInUI, bool dataCollect) {
    if (showInUI) {
        if (InGameUIMain* ui = inGameUIMain.get())
            ui->EarnMoney(num);
        else
            skipped("EarnMoney", "InGameUIMain");
    }
    UIDatabaseScript::EarnMoney(num);
    if (dataCollect) DataCollector::Instance().EarnMoney(num);
}

void MessageCenter::ChangeBullet() {
    if (Player* p = player.get())
        p->ChangeBullet();
    else
        skipped("ChangeBullet", "player");
}

void MessageCenter::SwitchWeapon() {
    if (Player* p = player.get())
        p->SwitchWeapon();
    else
        skipped("SwitchWeapon", "player");
}

void MessageCenter::ThrowGrenade() {
    LevelManager* m = levelManager.get();
    if (!m) {
        skipped("ThrowGrenade", "LevelManager");
        return;
    }
    if (!m->HasGrenade()) return;
    if (Player* p = player.get())
        p->StartThrowGrenade();
    else
        skipped("ThrowGrenade", "player");
}

void MessageCenter::UpdateGrenade() {
    if (LevelManager* m = levelManager.get()) {
        const int n = m->UpdateGrenade();
        if (InGameUIMain* ui = inGameUIMain.get())
            ui->UpdateGrenade(n);
        else
            skipped("UpdateGrenade", "InGameUIMain");
    } else {
        skipped("UpdateGrenade", "LevelManager");
    }
    if (!enterHowToPlay) UIDatabaseScript::GrenadeUsed();
}

void MessageCenter::GetHPBag() {
    if (InGameUIMain* ui = inGameUIMain.get())
        ui->GetHPBag();
    else
        skipped("GetHPBag", "InGameUIMain");
    if (Player* p = player.get())
        p->Heal();
    else
        skipped("GetHPBag", "player");
}

void MessageCenter::GetShield() {
    if (InGameUIMain* ui = inGameUIMain.get())
        ui->GetShield();
    else
        skipped("GetShield", "InGameUIMain");
    if (Player* p = player.get())
        p->ReduceDamage();
    else
        skipped("GetShield", "player");
}

void MessageCenter::SetPlayerHPRatio(float ratio) {
    if (Player* p = player.get())
        p->SetCurHPRatio(ratio);
    else
        skipped("SetPlayerHPRatio", "player");
}

void MessageCenter::UpdateRemoveBombProgress(float ratio, TimeBomb* timeBomb) {
    if (InGameUIMain* ui = inGameUIMain.get())
        ui->UpdateRemoveBombProgress(ratio);
    else
        skipped("UpdateRemoveBombProgress", "InGameUIMain");
    removeingTimeBomb = timeBomb;
}

// A bomb of a scene that is gone reads as none: nothing to interrupt.
void MessageCenter::InterruptRemoveTimeBomb() {
    if (TimeBomb* b = removeingTimeBomb.get()) b->Interrupt();
}

void MessageCenter::StopRemoveTimeBomb() {
    if (TimeBomb* b = removeingTimeBomb.get()) b->Stop();
}

void MessageCenter::RemoveTimeBomb() {
    if (InGameUIMain* ui = inGameUIMain.get())
        ui->RemoveTimeBomb();
    else
        skipped("RemoveTimeBomb", "InGameUIMain");
    if (LevelManager* m = levelManager.get())
        m->RemoveTimeBomb();
    else
        skipped("RemoveTimeBomb", "LevelManager");
    UIDatabaseScript::BombRemoved();
}

}  // namespace game
