#pragma once
// Bombers and armoured units over the enemy fixture: clips, blood, sounds, an explosion
// template, a main camera that writes "Shake" into the hub's call list, and a player that
// does nothing but can be killed.
#include <string>

#include <nlohmann/json.hpp>

#include "combat/Armor.h"
#include "combat/BlewMan.h"
#include "combat/BloodEffect.h"
#include "combat/EnemyFixture.h"
#include "combat/Player.h"
#include "combat/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Resources.h"
#include "platform/render/Camera.h"

namespace enemy_test {

class ShakeSpy : public platform::Behaviour {
    PLATFORM_COMPONENT(ShakeSpy, platform::Behaviour)
public:
    std::vector<std::string>* log = nullptr;
    static std::vector<platform::Method> byName() { return {platform::method("Shake", &ShakeSpy::Shake)}; }
    void Shake() { log->push_back("Shake"); }
};

class StillPlayer : public game::Player {
    PLATFORM_COMPONENT(StillPlayer, game::Player)
public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void Kill() { isDead = true; }
};

struct BomberScene : EnemyScene {
    // The hub's recorded calls and the camera's shakes, in order.
    std::vector<std::string> calls;
    GameObject* obj = nullptr;
    StillPlayer* player = nullptr;
    platform::AudioSource* hitSound = nullptr;
    platform::AudioSource* deadSound = nullptr;

    explicit BomberScene(double frame = 0.25) : EnemyScene(frame) {
        w.addTemplates({{"Boom", nlohmann::json{{"name", "Boom"}}}, {"Blood", nlohmann::json{{"name", "Blood"}}}});
        GameObject& cam = w.make("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<platform::Camera>();
        cam.addComponent<ShakeSpy>().log = &calls;
        hub.traceInto(calls);
        player = &w.make("Player").addComponent<StillPlayer>();
        hub.player = player;
    }

    GameObject* templ(const std::string& name) { return w.content().findTemplate(name); }

    // A bomber at `at` with run and death clips ("BlewAfterDeath" at the death clip's end),
    // blood, hit and death sounds and an explosion point 1 unit up; HP 10, reach 2.
    game::BlewMan& bomber(const Vector3& at) {
        obj = &body("Bomber", at);
        auto& a = obj->addComponent<platform::Animation>();
        a.playAutomatically = false;
        platform::AnimationClipData dead = clip("Die", 1.0f);
        platform::AnimationEvent e;
        e.time = 1.0f;
        e.function = "BlewAfterDeath";
        dead.events.push_back(e);
        a.clips = {clip("Run", 1.0f), dead};
        hitSound = &obj->addComponent<platform::AudioSource>();
        deadSound = &obj->addComponent<platform::AudioSource>();
        hitSound->clip = platform::Resources::addAudioClip("audio/hit", 2.0f);
        deadSound->clip = platform::Resources::addAudioClip("audio/dead", 2.0f);
        for (auto* s : {hitSound, deadSound}) s->playOnAwake = false;
        auto& sc = obj->addComponent<game::SoundController>();
        sc.attackedSource = hitSound;
        sc.deadSource = deadSound;
        obj->addComponent<game::BloodEffect>().hitEffect = templ("Blood");
        GameObject& point = w.make("ExplosionPoint", obj);
        point.transform().setLocalPosition({0, 1, 0});
        auto& b = obj->addComponent<game::BlewMan>();
        b.HP = 10.0f;
        b.attackDistance = 2.0f;
        b.runAnimation = "Run";
        b.runAnimationSpeed = 1.5f;
        b.deadAnimation = "Die";
        b.deadAnimationSpeed = 2.0f;
        b.explosionPrefab = templ("Boom");
        b.explosionPoint = &point.transform();
        return b;
    }

    // An armoured unit at `at` facing +z with attack and run clips; HP 50, reach 10, an attack
    // every 2 s, turning at 4.
    game::Armor& armor(const Vector3& at) {
        obj = &body("Armor", at);
        auto& a = obj->addComponent<platform::Animation>();
        a.playAutomatically = false;
        a.clips = {clip("Fire", 1.0f), clip("Run", 1.0f)};
        auto& t = obj->addComponent<game::Armor>();
        t.HP = 50.0f;
        t.attackDistance = 10.0f;
        t.attackInterval = 2.0f;
        t.rotateSpeed = 4.0f;
        t.attackAnimation = "Fire";
        t.attackAnimationSpeed = 0.5f;
        t.runAnimation = "Run";
        t.runAnimationSpeed = 1.5f;
        return t;
    }

    // The player at `playerAt`, then `made` (just built by bomber() or armor()) woken.
    template <typename T>
    T& awake(const Vector3& playerAt, T& made) {
        hub.playerPos = playerAt;
        activate(*obj);
        return made;
    }

    float speedOf(const std::string& c) { return anim(*obj).GetState(c)->speed; }
};

}  // namespace enemy_test
