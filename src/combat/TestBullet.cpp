/*
 * Test bench that swaps weapons and bullet templates through on-screen buttons. Start shows only
 * the first weapon and arms it; the buttons in OnGUI then call ChangeWeapon and ChangeBullet, and
 * Update fires whatever is current. Both changes go through Arm, and curBulletIndex outlives a
 * weapon change, so a new weapon takes the bullet chosen earlier.
 */
#include "combat/TestBullet.h"

#include <string>

#include "combat/Bullet.h"
#include "combat/Gun.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/GUI.h"

namespace game {

void TestBullet::fields(platform::Fields& f) {
    Base::fields(f);
    f("weapons", weapons);
    f("bulletPrefabs", bulletPrefabs);
}

Weapon* TestBullet::At(int index) const {
    if (index < 0 || index >= static_cast<int>(weapons.size())) return nullptr;
    return weapons[static_cast<std::size_t>(index)].get();
}

Weapon* TestBullet::Current() const { return At(curEquip); }

void TestBullet::Arm(Weapon* weapon, int index) {
    if (!weapon || index < 0 || index >= static_cast<int>(bulletPrefabs.size())) return;
    platform::GameObject* tpl = bulletPrefabs[static_cast<std::size_t>(index)].get();
    if (!tpl) return;
    if (auto* gun = weapon->getComponent<Gun>()) gun->bulletPrefab = tpl;
}

void TestBullet::Start() {
    curEquip = lastEquip = 0;
    // The timer starts full so that the first shot need not wait: with an interval of 0.5, a first
    // frame of 0.02 s makes 0.52 and passes the test in Update.
    if (Weapon* first = At(0)) attackInterval = intervalTimer = first->attackInterval;
    for (const auto& w : weapons)
        if (Weapon* weapon = w.get()) weapon->gameObject().setActiveRecursively(false);
    if (Weapon* first = At(0)) first->gameObject().setActiveRecursively(true);
    for (const auto& t : bulletPrefabs) {
        platform::GameObject* tpl = t.get();
        // A template that already has a Bullet keeps its own values. The others receive one on the
        // template itself, with the speed and lifetime set here.
        if (!tpl || tpl->getComponent<Bullet>()) continue;
        auto& b = tpl->addComponent<Bullet>();
        b.speed = 200.0f;
        b.lifeTime = 1.0f;
    }
    curBulletIndex = 0;
    Arm(Current(), 0);
}

void TestBullet::ChangeWeapon(int index) {
    Weapon* chosen = At(index);
    if (!chosen) return;
    curEquip = index;
    // The old weapon is hidden before the chosen one is shown. In the other order, choosing the
    // weapon already in use would leave it hidden.
    if (Weapon* last = At(lastEquip)) last->gameObject().setActiveRecursively(false);
    chosen->gameObject().setActiveRecursively(true);
    lastEquip = index;
    attackInterval = intervalTimer = chosen->attackInterval;
    Arm(chosen, curBulletIndex);
}

void TestBullet::ChangeBullet(int index) {
    // An empty slot is refused as well, so curBulletIndex does not move to a template that Arm
    // could not use.
    if (index < 0 || index >= static_cast<int>(bulletPrefabs.size()) || !bulletPrefabs[static_cast<std::size_t>(index)])
        return;
    curBulletIndex = index;
    Arm(Current(), index);
}

void TestBullet::Update() {
    Weapon* weapon = Current();
    if (!weapon) return;
    intervalTimer += platform::Time::deltaTime();
    if (platform::Input::GetKey(platform::KeyCode::Space)) {
        if (intervalTimer > attackInterval) {
            weapon->Attack();
            intervalTimer = 0.0f;
        }
        // Called on each frame the key is held, between shots too, just as the end call repeats
        // while it is up. Both must bear repetition.
        weapon->StartAttackEffect();
    } else {
        weapon->EndAttackEffect();
    }
}

void TestBullet::OnGUI() {
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        Weapon* weapon = weapons[i].get();
        if (!weapon) continue;
        // The slot number sets the height, so the third weapon sits at 10 + 30 * 2 = 70 and an
        // empty slot leaves a gap.
        if (platform::GUI::button({10.0f, 10.0f + 30.0f * static_cast<float>(i), 100.0f, 20.0f}, weapon->gameObject().name()))
            ChangeWeapon(static_cast<int>(i));
    }
    // A button 100 wide plus a margin of 10: on a screen 1280 wide the column starts at 1170.
    const float right = static_cast<float>(platform::Screen::width()) - 110.0f;
    for (std::size_t k = 0; k < bulletPrefabs.size(); ++k) {
        if (!bulletPrefabs[k]) continue;
        if (platform::GUI::button({right, 10.0f + 30.0f * static_cast<float>(k), 100.0f, 20.0f}, "bullet " + std::to_string(k + 1)))
            ChangeBullet(static_cast<int>(k));
    }
}

void Test::Start() { platform::keepAcrossLoads(&gameObject()); }

}  // namespace game
