/*
 * Drives pickups from appearance to collection. Start raises the object and books its removal;
 * StartAdsorption cancels that and sets the flag that makes Update fly it to the player's spine,
 * where Trigger runs and the object is removed. Health packs and shields take effect on contact
 * and fly only afterwards, while coins look for the player by distance and pay on arrival.
 */
#include "combat/Item.h"

#include <algorithm>
#include <cmath>

#include "level/DataCollector.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/LogOnce.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"

namespace game {

void Item::fields(platform::Fields& f) {
    Base::fields(f);
    f("height", height);
    f("destroyTime", destroyTime);
    f("adsorption", adsorption);
    f("speed", speed);
}

void Item::Clear() { platform::World::get().destroy(&gameObject()); }

void Item::Trigger() {}

void Item::Start() {
    transform().setPosition(transform().position() + platform::Vector3(0.0f, height, 0.0f));
    // The ticket is kept so that StartAdsorption can cancel the removal.
    if (destroyTime > 0.0f) expiry = platform::destroy(&gameObject(), destroyTime);
}

void Item::Update() {
    if (!adsorption || arrived) return;
    const platform::Vector3 target = MessageCenter::Instance().GetPlayerSpinePos();
    platform::Transform& t = transform();
    // The target is read anew each frame, so the pickup follows a moving player. At speed 50 and
    // 0.02 seconds a frame it covers 1 unit a step, and moveTowards does not overshoot.
    t.setPosition(platform::moveTowards(t.position(), target, speed * platform::Time::deltaTime()));
    if (platform::distance(t.position(), target) < 1.0f) {
        // Guards Trigger against a second run if Update is called again on this object.
        arrived = true;
        Trigger();
        platform::destroy(&gameObject());
    }
}

bool Item::Collects(platform::Collider& other) const {
    // Enter and stay both reach here: only the first contact takes effect.
    return !adsorption && other.gameObject().compareTag("Player");
}

void Item::StartAdsorption() {
    adsorption = true;
    expiry.cancel();
    // With the collider off, the flying pickup makes no further contacts.
    if (platform::Collider* c = getComponent<platform::Collider>()) c->setEnabled(false);
}

// --- health pack and shield ----------------------------------------------------------------

void HPBag::OnTriggerEnter(platform::Collider& other) {
    if (!Collects(other)) return;
    // It heals on contact, before it reaches the spine.
    MessageCenter::Instance().GetHPBag();
    // This sets adsorption, which makes Collects refuse the contacts that follow; without it each
    // stay would heal again.
    StartAdsorption();
}

void HPBag::OnTriggerStay(platform::Collider& other) { OnTriggerEnter(other); }

void Shield::OnTriggerEnter(platform::Collider& other) {
    if (!Collects(other)) return;
    // The shield is granted here and not on arrival: Trigger keeps its empty base version.
    MessageCenter::Instance().GetShield();
    StartAdsorption();
}

void Shield::OnTriggerStay(platform::Collider& other) { OnTriggerEnter(other); }

// --- coin ----------------------------------------------------------------------------------

void Money::fields(platform::Fields& f) {
    Base::fields(f);
    f("arryProps", arryProps);
}

void Money::Awake() {
    Item::Awake();
    if (arryProps.empty()) {
        platform::logOnce(*this, platform::LogLevel::Error,
                          "Money \"" + gameObject().name() + "\" has no \"arryProps\"; it pays nothing");
        return;
    }
    // Level lists can hand over 12 or -1.
    const int last = static_cast<int>(arryProps.size()) - 1;
    // The row is bounded by the list as well as by 11: level 12 reads row 11, -1 reads row 0, and
    // with a list of three rows level 5 reads row 2.
    const int row = std::clamp(MessageCenter::Instance().CurLevel(), 0, std::min(last, 11));
    const platform::Vector2& r = arryProps[static_cast<std::size_t>(row)];
    // The value is drawn once, on waking, and stays fixed until paid; a row of equal bounds such
    // as 15, 15 pays exactly 15.
    moneyNum = platform::Random::range(r.x, r.y);
}

bool Money::WithinReach() {
    auto* sphere = getComponent<platform::SphereCollider>();
    if (!sphere) {
        platform::logOnce(*this, platform::LogLevel::Error,
                          "Money \"" + gameObject().name() + "\" has no SphereCollider; it is never collected");
        return false;
    }
    const platform::Vector3 s = transform().lossyScale();
    // Absolute values keep a mirrored object's radius positive: radius 0.5 at scale (1, 2, -3)
    // gives 1.5.
    const float radius = sphere->radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return platform::distance(transform().position(), MessageCenter::Instance().GetPlayerPos()) <= radius;
}

void Money::Update() {
    // Tested before the base update, so the flight begins in the same frame in which the player
    // comes within reach.
    if (!adsorption && WithinReach()) StartAdsorption();
    Item::Update();
}

void Money::Trigger() {
    MessageCenter::Instance().EarnMoney(moneyNum, true, true);
    DataCollector::Instance().GetCoin();
}

}  // namespace game
