/*
 * Connects the parts of a level through one shared object. Init takes the player and looks up the
 * managers, HUD and radar of the new scene; after that, enemies, bullets and explosive props enter
 * and leave their lists through paired calls. The lists hold Ref entries, which test as empty once
 * their object is gone, and Init clears such entries out.
 */
#include "level/MessageCenter.h"

#include <algorithm>
#include <string>

#include "combat/Bullet.h"
#include "combat/BulletTimeManager.h"
#include "combat/Enemy.h"
#include "combat/Explosive.h"
#include "combat/Player.h"
#include "level/ComboManager.h"
#include "level/Direct.h"
#include "level/LevelManager.h"
#include "level/Radar.h"
#include "level/Sence.h"
#include "level/SpawnPoint.h"
#include "level/TimeBomb.h"
#include "level/WaveManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/World.h"

namespace game {

using platform::GameObject;
using platform::Log;
using platform::LogLevel;
using platform::Ref;

bool MessageCenter::enterHowToPlay = false;

namespace {

// The flag is static, so a new MessageCenter would not reset it; the hook puts its starting value
// back.
platform::ResetHook resetHook("MessageCenter", [] { MessageCenter::enterHowToPlay = false; });

// Holds what exists at the time of the call; objects created later are not added.
template <typename T>
std::vector<Ref<T>> snapshotOf() {
    std::vector<Ref<T>> out;
    for (T* c : platform::findAll<T>()) out.emplace_back(c);
    return out;
}

template <typename T>
void dropDead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

// Removes at most one entry and keeps the order of the rest. An item that is not listed changes
// nothing, so a second ClearBody for the same enemy has no effect.
template <typename T>
void removeFirst(std::vector<Ref<T>>& list, const T* item) {
    if (!item) return;
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r == item; });
    if (it != list.end()) list.erase(it);
}

// The component `T` of the scene object `objectName`; logs what is missing.
template <typename T>
T* lookUp(GameObject* object, const char* objectName, const char* componentName) {
    // findRequired has already logged a missing object, so no second message is written.
    if (!object) return nullptr;
    T* c = object->getComponent<T>();
    if (!c)
        Log::error(std::string("MessageCenter.Init: the object \"") + objectName + "\" has no " + componentName +
                   " component");
    return c;
}

GameObject* findRequired(const char* objectName) {
    GameObject* o = GameObject::find(objectName);
    if (!o) Log::error(std::string("MessageCenter.Init: the scene has no object \"") + objectName + "\"");
    return o;
}

}  // namespace

MessageCenter::MessageCenter() = default;
MessageCenter::~MessageCenter() = default;

void MessageCenter::skipped(const char* step, const char* what) {
    onceLog.warning(std::string("MessageCenter.") + step + ": no " + what + ", skipped");
}

// Has to run after the player is spawned. Failed lookups overwrite the old references with null,
// so no manager of the previous scene stays in use.
void MessageCenter::Init(Player* obj, int maxNum) {
    player = obj;
    enemyMaxNumInScene = maxNum;

    GameObject* manager = findRequired("LevelManager");
    levelManager = lookUp<LevelManager>(manager, "LevelManager", "LevelManager");
    comboManager = lookUp<ComboManager>(manager, "LevelManager", "ComboManager");
    bulletTimeManager = lookUp<BulletTimeManager>(manager, "LevelManager", "BulletTimeManager");

    // Optional: a scene without waves has none, never the previous scene's.
    if (GameObject* waves = GameObject::find("WaveManager")) {
        waveManager = lookUp<WaveManager>(waves, "WaveManager", "WaveManager");
        waveMode = true;
    } else {
        waveManager.reset();
        waveMode = false;
    }

    inGameUIMain = lookUp<InGameUIMain>(findRequired("InGameUI"), "InGameUI", "InGameUIMain");

    radar = lookUp<Radar>(findRequired("Radar"), "Radar", "Radar");
    if (Radar* r = radar.get(); r && player) r->Init(&player->transform());

    directs = snapshotOf<Direct>();
    sences = snapshotOf<Sence>();
    spawnPoints = snapshotOf<SpawnPoint>();

    // Only leftovers of a scene left without clearing the battle can be dead here.
    dropDead(enemies);
    dropDead(bullets);
    dropDead(explos);
}

// Lists the enemy before looking for the radar, so without a radar it still counts in
// GetCurEnemyNum. A repeated birth is ignored, which keeps one entry per enemy for ClearBody to
// remove.
void MessageCenter::EnemyBirth(Enemy* emy, bool notice) {
    if (!emy) {
        skipped("EnemyBirth", "enemy");
        return;
    }
    if (std::any_of(enemies.begin(), enemies.end(), [&](const Ref<Enemy>& e) { return e == emy; })) {
        Log::warning("MessageCenter.EnemyBirth: \"" + emy->gameObject().name() + "\" is already listed, ignored");
        return;
    }
    // An enemy that joins while isBulletTiming is set has to be put into bullet time here, as
    // CreateBullet does for bullets.
    if (isBulletTiming) emy->StartBulletTime();
    enemies.emplace_back(emy);
    Radar* r = radar.get();
    if (!r) {
        skipped("EnemyBirth", "Radar");
        return;
    }
    if (notice)
        r->AddNoticePoint(&emy->transform());
    else
        r->AddEnemyPoint(emy);
}

void MessageCenter::ClearBody(Enemy* emy) { removeFirst(enemies, emy); }

void MessageCenter::CreateBullet(Bullet* bullet) {
    if (!bullet) {
        skipped("CreateBullet", "bullet");
        return;
    }
    if (isBulletTiming) bullet->StartBulletTime();
    // Not checked for duplicates, so each CreateBullet needs its own DestroyBullet.
    bullets.emplace_back(bullet);
}

void MessageCenter::DestroyBullet(Bullet* bullet) { removeFirst(bullets, bullet); }

void MessageCenter::AddExplo(Explosive* explo) {
    if (!explo) {
        skipped("AddExplo", "prop");
        return;
    }
    explos.emplace_back(explo);
}

void MessageCenter::RemoveExplo(Explosive* explo) { removeFirst(explos, explo); }

// Counts list entries, so an enemy that has died is included until ClearBody removes it.
int MessageCenter::GetCurEnemyNum() { return static_cast<int>(enemies.size()); }
int MessageCenter::GetMaxEnemyNum() { return enemyMaxNumInScene; }
Player* MessageCenter::GetPlayer() { return player.get(); }

// Gives the origin when there is no player, which a caller cannot tell from a player standing
// there.
platform::Vector3 MessageCenter::GetPlayerPos() {
    Player* p = player.get();
    return p ? p->transform().position() : platform::Vec3::zero;
}

// Prefers the spine bone, then the player's own position, then the origin.
platform::Vector3 MessageCenter::GetPlayerSpinePos() {
    Player* p = player.get();
    if (!p) return platform::Vec3::zero;
    // Without the bone the player's own position stands in.
    if (platform::Transform* spine = p->GetSpine()) return spine->position();
    return p->transform().position();
}

}  // namespace game
