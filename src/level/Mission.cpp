/*
 * Implements the goals of a level: kill everything, kill a number of enemies, survive a countdown,
 * or reach a place. Each goal works out its own `completed` flag, by checking in Update or by
 * being told of a kill or of time running out, and MyReset takes it back to false. The timed goals
 * share the HUD countdown through MessageCenter, and `started` tells whether a goal has been begun
 * by Init.
 */
#include "level/Mission.h"

#include <string>

#include "combat/Enemy.h"
#include "level/MessageCenter.h"
#include "level/SpawnPoint.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"

namespace game {

using platform::Log;
using platform::LogLevel;

// --- kill all -------------------------------------------------------------------------------------

void KillAllEnemy::fields(platform::Fields& f) {
    Base::fields(f);
    f("ptrSpawnPoints", ptrSpawnPoints);
}

void KillAllEnemy::Start() {
    // The list is taken once and rebuilt on each Start; spawn points created later are not waited
    // for.
    watched.clear();
    for (SpawnPoint* sp : platform::findAll<SpawnPoint>()) watched.emplace_back(sp);
}

void KillAllEnemy::Update() {
    // Destroyed spawn points are passed over, or the goal would wait for them forever.
    for (const auto& sp : watched)
        if (sp && !sp->IsCompleted()) return;
    // An empty field is not enough by itself, since it also occurs between two releases. That is
    // why the spawn points are checked first.
    if (MessageCenter::Instance().GetCurEnemyNum() == 0) completed = true;
}

void KillAllEnemy::MyReset() { completed = false; }

// --- kill in time ---------------------------------------------------------------------------------

std::vector<platform::Method> KillEnemyInTime::byName() {
    // Publishes the method under its name so that it can be called without knowing this type.
    return {platform::method("MissionTimeUp", &KillEnemyInTime::MissionTimeUp)};
}

void KillEnemyInTime::fields(platform::Fields& f) {
    Base::fields(f);
    f("target", target);
    f("num", num);
    f("seconds", seconds);
}

std::string KillEnemyInTime::IconName() const {
    const Enemy* t = target.get();
    return t ? t->name : "None";
}

void KillEnemyInTime::Init() {
    // MyReset must come first: it clears `started` and stops the countdown, which would undo the
    // two steps below.
    MyReset();
    started = true;
    if (seconds != 0) MessageCenter::Instance().InitTimer(seconds);
}

void KillEnemyInTime::MyReset() {
    MessageCenter& hub = MessageCenter::Instance();
    curNum = 0;
    hub.UpdateMissionState(IconName(), 0, num);
    completed = false;
    // A goal of a later step must not leave the shared countdown running after a retry.
    started = false;
    if (seconds != 0) hub.StopTimer();
}

void KillEnemyInTime::Killed(Enemy* emy) {
    if (!emy) return;
    const Enemy* t = target.get();
    // Matching is by name, so every enemy sharing the target's name counts. Without a target, any
    // kill counts.
    if (t && emy->name != t->name) return;
    if (completed) return;
    MessageCenter& hub = MessageCenter::Instance();
    ++curNum;
    hub.UpdateMissionState(IconName(), curNum, num);
    if (curNum == num) {
        // Only the goal that started the countdown may stop it.
        if (seconds != 0 && started) hub.StopTimer();
        completed = true;
    }
}

void KillEnemyInTime::MissionTimeUp() {
    // Time running out loses the level, but only for a timed goal that has begun and is still
    // open.
    if (started && !completed && seconds != 0) MessageCenter::Instance().PlayerDeath();
}

// --- survive in time ------------------------------------------------------------------------------

std::vector<platform::Method> SurviveInTime::byName() {
    return {platform::method("MissionTimeUp", &SurviveInTime::MissionTimeUp)};
}

void SurviveInTime::fields(platform::Fields& f) {
    Base::fields(f);
    f("seconds", seconds);
}

void SurviveInTime::Init() {
    MyReset();
    started = true;
    MessageCenter::Instance().InitTimer(seconds);
}

void SurviveInTime::MyReset() {
    completed = false;
    started = false;
    MessageCenter::Instance().StopTimer();
}

void SurviveInTime::MissionTimeUp() {
    // Here the end of the countdown is the success, the reverse of KillEnemyInTime.
    if (!started || completed) return;
    completed = true;
    MessageCenter::Instance().StopTimer();
}

// --- destination ----------------------------------------------------------------------------------

void Destination::OnEnable() { MessageCenter::Instance().AddNoticePoint(&transform()); }
void Destination::OnDisable() { MessageCenter::Instance().RemoveNoticePoint(&transform()); }

void Destination::OnTriggerStay(platform::Collider& other) {
    // Only sets the flag; EnterDestination::Update acts on it and MyReset clears it.
    if (other.compareTag("Player")) entered = true;
}

void EnterDestination::fields(platform::Fields& f) {
    Base::fields(f);
    f("ptrDest", ptrDest);
}

Destination* EnterDestination::Dest(const char* step) {
    Destination* d = ptrDest.get();
    if (!d)
        platform::logOnce(*this, LogLevel::Error, "EnterDestination \"" + gameObject().name() + "\": no destination set (" + step + "); the goal cannot complete");
    return d;
}

void EnterDestination::Init() {
    // Activating the place also puts it on the radar, through Destination::OnEnable.
    if (Destination* d = Dest("Init")) d->gameObject().setActiveRecursively(true);
}

void EnterDestination::MyReset() {
    entered = false;
    completed = false;
    if (Destination* d = Dest("MyReset")) {
        // Cleared along with the goal's own flag, or an old visit would complete the goal at once
        // after a retry.
        d->entered = false;
        d->gameObject().setActive(false);
    }
}

void EnterDestination::Update() {
    Destination* d = Dest("Update");
    // The goal's own `entered` makes completion happen once, although the destination's flag stays
    // true.
    if (!d || !d->entered || entered) return;
    d->gameObject().setActive(false);
    completed = true;
    entered = true;
}

}  // namespace game
