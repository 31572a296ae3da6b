#include "level/MessageCenter.h"

#include "combat/Player.h"
#include "platform/Process.h"

namespace game {

MessageCenter* MessageCenter::m_intance = nullptr;
bool MessageCenter::enterHowToPlay = false;

namespace {

MessageCenter* installed = nullptr;

platform::ResetHook resetHook("MessageCenter", [] {
    installed = nullptr;
    MessageCenter::resetInstance();
    MessageCenter::enterHowToPlay = false;
});

}  // namespace

MessageCenter::MessageCenter() = default;
MessageCenter::~MessageCenter() = default;

MessageCenter& MessageCenter::Instance() {
    if (installed) return *installed;
    if (!m_intance) m_intance = new MessageCenter();
    return *m_intance;
}

void MessageCenter::install(MessageCenter* hub) { installed = hub; }

void MessageCenter::resetInstance() {
    delete m_intance;
    m_intance = nullptr;
}

void MessageCenter::Init(Player* obj, int maxNum) {
    player = obj;
    enemyMaxNumInScene = maxNum;
}

void MessageCenter::EnemyBirth(Enemy* /*emy*/, bool /*notice*/) {}
void MessageCenter::ClearBody(Enemy* /*emy*/) {}
void MessageCenter::CreateBullet(Bullet* /*bullet*/) {}
void MessageCenter::DestroyBullet(Bullet* /*bullet*/) {}
void MessageCenter::AddExplo(Explosive* /*explo*/) {}
void MessageCenter::RemoveExplo(Explosive* /*explo*/) {}
int MessageCenter::GetCurEnemyNum() { return static_cast<int>(enemies.size()); }
int MessageCenter::GetMaxEnemyNum() { return enemyMaxNumInScene; }
Player* MessageCenter::GetPlayer() { return player.get(); }
platform::Vector3 MessageCenter::GetPlayerPos() { return platform::Vec3::zero; }
platform::Vector3 MessageCenter::GetPlayerSpinePos() { return platform::Vec3::zero; }

}  // namespace game
