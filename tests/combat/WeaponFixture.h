#pragma once
// Recording stand-ins shared by the weapon, bullet, rocket and player-animation tests.
#include <string>
#include <vector>

#include "combat/Character.h"
#include "combat/GameInput.h"
#include "combat/ShooterGameCamera.h"
#include "core/Source.h"
#include "platform/GameObject.h"
#include "platform/Singleton.h"
#include "platform/math.h"
#include "platform/render/Camera.h"
#include "support/RecordingHub.h"

namespace weapon_tests {

// The hub as the weapons and bullets reach it: ammunition, reloads, strikes, blasts and spent bullets
// are recorded and stop there.
inline const testing_support::HubRoles kWeaponHubRoles{
    .stub = {"UpdateBulletNum", "ChangeBullet", "PlayerMeleeAttack", "DestroyBullet", "PlayerGrenadeAttack"}};

// A sound source that only records; no clip, no player.
inline std::vector<std::string>& soundLog() {
    static std::vector<std::string> log;
    return log;
}

class RecSource : public game::Source {
    PLATFORM_COMPONENT(RecSource, game::Source)
public:
    std::string label;
    void Play() override { soundLog().push_back(label + ".Play"); }
    void Stop() override { soundLog().push_back(label + ".Stop"); }
    void Start() override {}
    void Update() override {}
};

inline RecSource& addSource(platform::GameObject& on, const std::string& label) {
    auto& s = on.addComponent<RecSource>();
    s.label = label;
    return s;
}

// Stick and fire button as the test sets them.
class StubInput : public platform::StandIn<game::GameInput> {
public:
    platform::Vector2 axis{0.0f, 0.0f};
    bool fire = false;
    platform::Vector2 GetAxis() override { return axis; }
    bool Fire() override { return fire; }
    void Update() override {}
};

// A body that keeps every bullet hit it is handed.
class HitCharacter : public game::Character {
    PLATFORM_COMPONENT(HitCharacter, game::Character)
public:
    std::vector<game::BulletDamage> hits;
    using game::Character::Attacked;
    void Attacked(const game::BulletDamage& bd) override { hits.push_back(bd); }
};

// A scenery object answering the by-name "Attacked" with the damage.
class PropReceiver : public platform::Behaviour {
    PLATFORM_COMPONENT(PropReceiver, platform::Behaviour)
public:
    std::vector<float> received;
    void Attacked(float damage) { received.push_back(damage); }
    static std::vector<platform::Method> byName() { return {platform::method("Attacked", &PropReceiver::Attacked)}; }
};

// A main camera whose shooter camera only answers the target lock (it never runs).
inline game::ShooterGameCamera& makeLockCamera(platform::GameObject& cam, bool locked) {
    cam.setTag("MainCamera");
    cam.addComponent<platform::Camera>();
    auto& shooter = cam.addComponent<game::ShooterGameCamera>();
    shooter.setEnabled(false);
    shooter.hitFlag = locked;
    return shooter;
}

}  // namespace weapon_tests
