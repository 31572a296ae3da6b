#pragma once
// Recording stand-ins shared by the weapon, bullet, rocket and player-animation tests.
#include <sstream>
#include <string>
#include <vector>

#include "combat/Character.h"
#include "combat/GameInput.h"
#include "combat/ShooterGameCamera.h"
#include "platform/render/Camera.h"
#include "core/Source.h"
#include "level/MessageCenter.h"
#include "platform/GameObject.h"
#include "platform/math.h"
#include "platform/Singleton.h"

namespace weapon_tests {

// Keeps the hub calls the weapons and bullets make, as text.
class RecHub : public platform::StandIn<game::MessageCenter> {
public:

    std::vector<std::string> calls;
    std::vector<const game::Bullet*> destroyed;
    struct Blast {
        platform::Vector3 pos;
        float range, damage;
        std::string name;
    };
    std::vector<Blast> blasts;

    void UpdateBulletNum(int num) override { calls.push_back("UpdateBulletNum(" + std::to_string(num) + ")"); }
    void ChangeBullet() override { calls.push_back("ChangeBullet"); }
    void PlayerMeleeAttack(float range, float angle, float damage) override {
        std::ostringstream s;
        s << "PlayerMeleeAttack(" << range << "," << angle << "," << damage << ")";
        calls.push_back(s.str());
    }
    void DestroyBullet(game::Bullet* b) override {
        calls.push_back("DestroyBullet");
        destroyed.push_back(b);
    }
    void PlayerGrenadeAttack(const platform::Vector3& pos, float range, float damage, const std::string& name) override {
        calls.push_back("PlayerGrenadeAttack");
        blasts.push_back({pos, range, damage, name});
    }
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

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
