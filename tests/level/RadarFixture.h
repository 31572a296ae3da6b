/*
 * Sets up a working radar in a test world, with enemies that do nothing by themselves. RadarRig
 * fills in the templates and the cone, activates the radar, and only then calls Init with the
 * player. Its helpers place objects in the world but do not register them, so a test passes them
 * to the radar itself and steps the world before reading positions.
 */
#pragma once
// A radar at the origin with three trivial point templates, a player transform, enemies with a
// quiet `Enemy`, and the hub's wave-mode flag.
#include <string>

#include <nlohmann/json.hpp>

#include "combat/Enemy.h"
#include "level/MessageCenter.h"
#include "level/Radar.h"
#include "platform/GameObject.h"
#include "support/TestWorld.h"

namespace radar_testing {

// The empty overrides replace the enemy's own start-up and frame work, so it stays where a test
// puts it.
class StillEnemy : public game::Enemy {
    PLATFORM_COMPONENT(StillEnemy, game::Enemy)
public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

struct RadarRig {
    testing_support::TestWorld& w;
    game::Radar* radar = nullptr;
    platform::Transform* player = nullptr;
    platform::Transform* cone = nullptr;

    explicit RadarRig(testing_support::TestWorld& world, float viewRange = 50.0f) : w(world) {
        w.addTemplates({{"Dot", {{"name", "Dot"}, {"transform", {{"scale", {4, 4, 1}}}}}},
                        {"Arrow", {{"name", "Arrow"}}},
                        {"Marker", {{"name", "Marker"}}}});
        player = &w.make("Player").transform();
        platform::GameObject& o = w.make("Radar", nullptr, false);
        cone = &w.make("View", &o).transform();
        radar = &o.addComponent<game::Radar>();
        radar->viewRange = viewRange;
        radar->view = cone;
        radar->enemyPointInViewPrefab = w.content().findTemplate("Dot");
        radar->enemyPointOutViewPrefab = w.content().findTemplate("Arrow");
        radar->noticePointInViewPrefab = w.content().findTemplate("Marker");
        o.setActive(true);
        radar->Init(player);
        // Wave mode belongs to the shared hub, and this overwrites it; a test that wants waves
        // must turn them on after building the rig.
        game::MessageCenter::Instance().WaveMode(false);
    }

    game::Enemy& enemy(const std::string& name, const platform::Vector3& at) {
        platform::GameObject& o = w.make(name);
        o.transform().setPosition(at);
        return o.addComponent<StillEnemy>();
    }
    platform::Transform& target(const std::string& name, const platform::Vector3& at) {
        platform::GameObject& o = w.make(name);
        o.transform().setPosition(at);
        return o.transform();
    }
    // An enemy accounts for two children, its dot and its arrow, and an objective for one, so an
    // enemy that is also an objective gives 3.
    int points() const { return radar->transform().childCount() - 1; }  // without the cone
};

}  // namespace radar_testing
