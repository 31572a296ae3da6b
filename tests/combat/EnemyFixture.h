#pragma once
// Shared set-up for the enemy tests: the hub's roles for them, a small navigation mesh and soldiers
// built in code with known clips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "level/SpawnPoint.h"
#include "platform/GameObject.h"
#include "platform/animation/Animation.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "support/PhysicsFixture.h"
#include "support/RecordingHub.h"
#include "support/TestWorld.h"

namespace enemy_test {

using platform::AnimationClipData;
using platform::AnimationEvent;
using platform::GameObject;
using platform::NavMeshAgent;
using platform::Vector3;
using platform::WrapMode;

// The hub as the enemies reach it: deaths, bodies, bullets, melee hits and blasts are recorded and
// stop there.
inline const testing_support::RecordingHub::Roles kEnemyHubRoles{
    .stub = {"EnemyDeath", "HeadShoot", "ClearBody", "CreateBullet", "EnemyMeleeAttack", "EnemyBlew"}};

// A route with fixed points.
class PatrolStub : public game::SpawnPointPatrol {
    PLATFORM_COMPONENT(PatrolStub, game::SpawnPointPatrol)
public:
    std::vector<Vector3> points;
    float wait = 1.0f;
    int next = 0;
    int asked = 0;
    Vector3 GetNextPoint() override {
        ++asked;
        if (points.empty()) return Vector3(0.0f);
        return points[static_cast<std::size_t>(next++) % points.size()];
    }
    float GetWaitTime() override { return wait; }
};

inline AnimationClipData clip(const std::string& name, float length, WrapMode wrap = WrapMode::Default,
                              float attackAt = -1.0f) {
    AnimationClipData c;
    c.name = name;
    c.length = length;
    c.wrapMode = wrap;
    if (attackAt >= 0.0f) {
        AnimationEvent e;
        e.time = attackAt;
        e.function = "Attack";
        c.events.push_back(e);
    }
    return c;
}

struct EnemyScene {
    testing_support::TestWorld w;
    testing_support::RecordingHub hub{kEnemyHubRoles};

    explicit EnemyScene(double frame = 0.25) {
        w.frameLength = frame;
        hub.playerPos = Vector3(0.0f, 0.0f, 0.0f);
        hub.spinePos = Vector3(0.0f, 1.0f, 0.0f);
        auto& ground = testing_support::addGround(w);
        ground.size = {60, 1, 60};
        ground.navigation = true;
        EXPECT_TRUE(platform::NavMesh::build());
    }

    // An inactive body with an agent, a spine chain and two colliders (root and head). Editor data
    // goes onto the enemy component before `activate` wakes it.
    GameObject& body(const std::string& name, const Vector3& at, bool withAgent = true, bool withSpine = true) {
        GameObject& o = w.make(name, nullptr, false);
        o.transform().setPosition(at);
        if (withAgent) {
            auto& agent = o.addComponent<NavMeshAgent>();
            agent.speed = 2.0f;
            agent.angularSpeed = 120.0f;
            agent.acceleration = 8.0f;
        }
        if (withSpine) {
            GameObject& bip = w.make("Bip01", &o);
            GameObject& pelvis = w.make("Bip01 Pelvis", &bip);
            GameObject& sp = w.make("Bip01 Spine", &pelvis);
            GameObject& sp1 = w.make("Bip01 Spine1", &sp);
            sp1.transform().setLocalPosition({0.0f, 1.2f, 0.0f});
        }
        o.addComponent<platform::CapsuleCollider>();
        GameObject& head = w.make("Head", &o);
        head.transform().setLocalPosition({0.0f, 1.7f, 0.0f});
        head.addComponent<platform::SphereCollider>();
        return o;
    }

    // The clip set of the soldier fixture: 2 attack clips with an "Attack" event at 0.5 s, 2 idle,
    // 2 hit, 1 dead and a run clip.
    static void clips(platform::Animation& a) {
        a.clips = {clip("A1", 1.0f, WrapMode::Default, 0.5f), clip("A2", 1.0f, WrapMode::Default, 0.5f),
                   clip("I1", 1.0f), clip("I2", 1.0f), clip("H1", 0.5f), clip("H2", 0.5f), clip("D1", 1.0f),
                   clip("Run", 1.0f), clip("PreDash", 0.5f, WrapMode::Once), clip("Dash", 1.0f, WrapMode::Loop),
                   clip("PostDash", 0.5f, WrapMode::Once)};
    }

    template <typename T>
    static void soldierData(T& s) {
        s.HP = 100.0f;
        s.attackForce = 7.0f;
        s.attackInterval = 1.0f;
        s.attackDistance = 10.0f;
        s.rotateSpeed = 4.0f;
        s.attackAnimations = {"A1", "A2"};
        s.idleAnimations = {"I1", "I2"};
        s.attackedAnimations = {"H1", "H2"};
        s.deadAnimations = {"D1"};
        s.runAnimation = "Run";
    }

    void activate(GameObject& o) { o.setActive(true); }

    static platform::Animation& anim(GameObject& o) { return *o.getComponent<platform::Animation>(); }
};

inline int countNamed(const std::string& name) {
    int n = 0;
    platform::World::get().forEachObject([&](GameObject& o) {
        if (o.name() == name && !o.destroyRequested()) ++n;
    });
    return n;
}

inline std::vector<GameObject*> named(const std::string& name) {
    std::vector<GameObject*> out;
    platform::World::get().forEachObject([&](GameObject& o) {
        if (o.name() == name && !o.destroyRequested()) out.push_back(&o);
    });
    return out;
}

}  // namespace enemy_test
