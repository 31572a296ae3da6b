#include "combat/Enemy.h"

#include "combat/DropItem.h"
#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "level/SpawnPoint.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"

namespace game {

using platform::Log;
using platform::LogLevel;

std::vector<platform::Method> Enemy::byName() { return {platform::method("EnterVision", &Enemy::EnterVision)}; }

void Enemy::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackForce", attackForce);
    f("attackInterval", attackInterval);
    f("attackDistance", attackDistance);
    f("energy", energy);
    f("partolWaitInterval", partolWaitInterval);
}

void Enemy::Awake() {
    Base::Awake();
    agent = getComponent<platform::NavMeshAgent>();
    // Taken before anything can slow the enemy, so bullet time always works from editor speeds.
    if (platform::NavMeshAgent* a = Agent()) {
        orginAgentSpeed = a->speed;
        orginAgentAngularSpeed = a->angularSpeed;
    }
    timeScaleFactor = 1.0f;
}

void Enemy::Start() {
    Base::Start();
    curHP = HP;
    intervalTimer = attackInterval;  // the first attack is ready at once
    ptrDropItem = getComponent<DropItem>();
}

bool Enemy::UpdateStep() {
    if (isInVision) return true;
    if (ptrPartol && isPartoling) {
        Patrol();
    } else if (platform::NavMeshAgent* a = Agent()) {
        a->stop(true);
    }
    return false;
}

void Enemy::Patrol() {}

void Enemy::EnterVision() { isInVision = true; }

void Enemy::SetPatrol(SpawnPointPatrol* ptr) {
    if (!ptr) {
        platform::logOnce(*this, LogLevel::Error, "Enemy \"" + Who() + "\": SetPatrol without a route, ignored");
        return;
    }
    isPartoling = true;
    ptrPartol = ptr;
    partolDest = ptr->GetNextPoint();
    partolWaitInterval = ptr->GetWaitTime();
}

void Enemy::StartBulletTime() {
    timeScaleFactor = bulletTimeScale;
    if (platform::NavMeshAgent* a = Agent()) {
        a->speed = orginAgentSpeed * bulletTimeScale;
        a->angularSpeed = orginAgentAngularSpeed * bulletTimeScale;
    }
}

void Enemy::EndBulletTime() {
    timeScaleFactor = 1.0f;
    if (platform::NavMeshAgent* a = Agent()) {
        a->speed = orginAgentSpeed;
        a->angularSpeed = orginAgentAngularSpeed;
    }
}

void Enemy::AddAgentSpeedBonus(float bonus) {
    orginAgentSpeed += bonus;
    if (platform::NavMeshAgent* a = Agent()) a->speed = orginAgentSpeed * timeScaleFactor;
}

void Enemy::Dead() {
    // First, so hits later in this frame find a dead enemy.
    isDead = true;
    // The list is taken before anything is destroyed; the destruction itself waits for the end of the frame.
    for (platform::Collider* c : gameObject().getComponentsInChildren<platform::Collider>(true)) platform::destroy(c);
    MessageCenter::Instance().EnemyDeath(this);
    if (DropItem* drop = ptrDropItem.get()) drop->Drop();
    if (gunName == "HandGun(Clone)")
        UIDatabaseScript::MarkVIIKillEnemy();
    else if (gunName == "Gatling(Clone)")
        UIDatabaseScript::M134KillEnemy();
    else if (gunName == "RGP(Clone)")
        UIDatabaseScript::RPGKillEnemy();
}

platform::NavMeshAgent* Enemy::Agent() {
    if (platform::NavMeshAgent* a = agent.get()) return a;
    if (!agentMissingLogged) {
        agentMissingLogged = true;
        Log::error("Enemy \"" + Who() + "\" has no navigation agent; it does not move");
    }
    return nullptr;
}

platform::Vector3 Enemy::PlayerPos() const { return MessageCenter::Instance().GetPlayerPos(); }

const std::string& Enemy::Who() const { return gameObject().name(); }

}  // namespace game
