#pragma once
// Debug tools for test scenes: a weapon bench that equips a chosen weapon with a chosen bullet
// and fires it while Space is held, and a component that keeps its object across scene loads.
#include <vector>

#include "combat/Weapon.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace game {

class TestBullet : public platform::Behaviour {
    PLATFORM_COMPONENT(TestBullet, platform::Behaviour)
public:
    std::vector<platform::Ref<Weapon>> weapons;
    std::vector<platform::Ref<platform::GameObject>> bulletPrefabs;

    void fields(platform::Fields& f) override;

    void ChangeWeapon(int index);
    void ChangeBullet(int index);

    void Start() override;
    void Update() override;
    void OnGUI() override;

    int CurEquip() const { return curEquip; }
    int CurBulletIndex() const { return curBulletIndex; }

private:
    Weapon* Current() const;
    Weapon* At(int index) const;
    // The weapon's Gun takes bullet template `index` when both exist.
    void Arm(Weapon* weapon, int index);

    float attackInterval = 0.0f;
    int curBulletIndex = 0;
    int curEquip = 0;
    float intervalTimer = 0.0f;
    int lastEquip = 0;
};

class Test : public platform::Behaviour {
    PLATFORM_COMPONENT(Test, platform::Behaviour)
public:
    void Start() override;
};

}  // namespace game
