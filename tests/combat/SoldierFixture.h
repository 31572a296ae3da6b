/*
 * Builds a world in which one soldier can be stepped frame by frame and watched from outside. The
 * scene constructor empties the shared shot list, registers the spy bullet and creates the blood
 * objects; make() then assembles a soldier, lets the caller edit it and activates it last. The
 * accessors at the end look everything up through obj, so they need an earlier make() and follow
 * the soldier made most recently.
 */
#pragma once
// Soldiers of every kind built in code over the enemy fixture: clips, sounds, blood templates,
// a spy bullet template and an enemy grenade template.
#include <functional>
#include <string>
#include <vector>

#include "combat/BloodEffect.h"
#include "combat/Bullet.h"
#include "combat/EnemyFixture.h"
#include "combat/Soldier.h"
#include "combat/SoundController.h"
#include "platform/Content.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Resources.h"

namespace enemy_test {

struct Shot {
    float time;
    game::Bullet::Type type;
    float force;
    Vector3 dir;
    std::string name;
    Vector3 at;
};

// One list serves the whole process, because a spawned spy has no link back to its test. The
// SoldierScene constructor clears it, so read it only after building the scene.
inline std::vector<Shot>& shots() {
    static std::vector<Shot> s;
    return s;
}

// Records its Init and stays put.
class BulletSpy : public game::Bullet {
    PLATFORM_COMPONENT(BulletSpy, game::Bullet)
public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void Init(Type t, float force, const Vector3& dir, const std::string& name) override {
        // The position is read at the moment of Init, so `at` is the muzzle only if the shooter
        // places the copy before calling Init.
        shots().push_back({platform::Time::time(), t, force, dir, name, transform().position()});
    }
};

struct SoldierScene : EnemyScene {
    GameObject* obj = nullptr;
    GameObject* hitFx = nullptr;
    GameObject* deadFx = nullptr;
    GameObject* stain = nullptr;
    platform::AudioSource* attackSound = nullptr;
    platform::AudioSource* hitSound = nullptr;
    platform::AudioSource* deadSound = nullptr;

    explicit SoldierScene(double frame = 0.25) : EnemyScene(frame) {
        shots().clear();
        // The EnemyBullet template below names this type as a string, so the type is registered
        // first.
        platform::ComponentRegistry::add<BulletSpy>();
        w.addTemplates({{"EnemyBullet", nlohmann::json::parse(R"({"name": "EnemyBullet",
                            "components": [{"type": "BulletSpy"}]})")},
                        {"Plain", nlohmann::json::parse(R"({"name": "Plain"})")},
                        {"EnemyGrenade", nlohmann::json::parse(R"({"name": "EnemyGrenade",
                            "components": [{"type": "GrenadeParabolaEnemy"}]})")}});
        hitFx = &w.make("Hit");
        deadFx = &w.make("DeadFx");
        stain = &w.make("Stain");
        // Parked far from the soldiers near the origin, so a copy found at a wound must have been
        // placed there.
        for (GameObject* t : {hitFx, deadFx, stain}) t->transform().setPosition({200, 0, 200});
        stain->transform().setRotation(platform::euler(90, 0, 0));
    }

    GameObject* templ(const std::string& name) { return w.content().findTemplate(name); }

    // A soldier of kind T at `at` facing +z with the fixture's clips, sounds and blood; `cfg`
    // edits its data before it wakes.
    template <typename T>
    T& make(const Vector3& at, const std::function<void(T&)>& cfg = {}) {
        // Set before cfg runs, so that cfg can already parent a muzzle or a hand to obj.
        obj = &body("Soldier", at);
        auto& a = obj->addComponent<platform::Animation>();
        a.playAutomatically = false;
        clips(a);
        auto clipOf = [](const std::string& n) { return platform::Resources::addAudioClip("audio/" + n, 2.0f); };
        attackSound = &obj->addComponent<platform::AudioSource>();
        hitSound = &obj->addComponent<platform::AudioSource>();
        deadSound = &obj->addComponent<platform::AudioSource>();
        attackSound->clip = clipOf("attack");
        hitSound->clip = clipOf("hit");
        deadSound->clip = clipOf("dead");
        // With nothing starting by itself, isPlaying() shows that a sound was started during the
        // test.
        for (auto* s : {attackSound, hitSound, deadSound}) s->playOnAwake = false;
        auto& sc = obj->addComponent<game::SoundController>();
        sc.attackSource = attackSound;
        sc.attackedSource = hitSound;
        sc.deadSource = deadSound;
        auto& blood = obj->addComponent<game::BloodEffect>();
        blood.hitEffect = hitFx;
        blood.deadEffect = deadFx;
        blood.bloodstain = stain;
        T& s = obj->addComponent<T>();
        soldierData(s);
        // Runs after soldierData, so the caller's values win over the defaults, and before
        // activate, so the soldier wakes with them.
        if (cfg) cfg(s);
        activate(*obj);
        return s;
    }

    NavMeshAgent& agent() { return *obj->getComponent<NavMeshAgent>(); }
    platform::Animation& animation() { return anim(*obj); }
    platform::AnimationState& state(const std::string& clip) { return *animation().GetState(clip); }
    bool playing(const std::string& clip) { return animation().IsPlaying(clip); }
    platform::Transform& spine() { return *obj->transform().find("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1"); }
};

}  // namespace enemy_test
