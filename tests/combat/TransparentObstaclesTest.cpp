// The fading of obstacles between the camera and the player.
#include <gtest/gtest.h>

#include <memory>

#include "combat/TransparentObstacles.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "support/PhysicsFixture.h"
#include "support/TestWorld.h"

using namespace game;
using platform::GameObject;
using platform::Vector3;
using testing_support::addBox;
using testing_support::Solid;
using testing_support::TestWorld;

namespace {

std::string shaderOf(platform::Material* m) { return m && m->shader() ? m->shader()->name() : "none"; }

// A wall with three material slots (the middle one empty) under the scenery, a rock outside it, an
// invisible wall and an enemy in the line from the camera at (0, 6, -10) to the player's head room.
struct ObstacleWorld {
    TestWorld w;
    // Owns the materials, so the raw pointers handed out by asset() stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<platform::Material>> assets;
    platform::Renderer* wall = nullptr;
    platform::Renderer* rock = nullptr;
    platform::Renderer* enemy = nullptr;
    GameObject* player = nullptr;
    TransparentObstacles* fader = nullptr;

    platform::Material* asset(const std::string& name, const std::string& shader, platform::Color color) {
        assets.push_back(platform::Material::create(name, platform::Shader::find(shader)));
        assets.back()->setColor(color);
        return assets.back().get();
    }
    // The solids share x 0 and height 5.5 and differ in depth, so z sets their order along the
    // line of sight from the camera at z -10: the invisible wall at -7, then wall, rock and enemy.
    platform::Renderer* solid(const std::string& name, float z, const std::string& layer = "Default") {
        auto& box = addBox(w, name, {0.0f, 5.5f, z}, {4.0f, 4.0f, 0.5f}, Solid(layer));
        return &box.gameObject().addComponent<platform::MeshRenderer>();
    }

    explicit ObstacleWorld(bool withPlayer = true) {
        GameObject& scenery = w.make("Scenery");
        scenery.setTag("Scene");
        wall = solid("Wall", -5.0f);
        wall->transform().setParent(&scenery.transform());
        wall->setSharedMaterials({asset("Brick", "Diffuse", {0.2f, 0.3f, 0.4f, 0.8f}), nullptr,
                                  asset("Trim", "Bumped Diffuse", {1, 1, 1, 1})});
        rock = solid("Rock", -3.0f);
        rock->setSharedMaterials({asset("Stone", "Specular", {0.5f, 0.5f, 0.5f, 1})});
        // Made with addBox alone, this one is given no MeshRenderer here, so the line of sight
        // meets a box with no material to fade before it reaches the wall.
        addBox(w, "InvisibleWall", {0.0f, 5.5f, -7.0f}, {4.0f, 4.0f, 0.5f});
        enemy = solid("Enemy", -2.0f, "Enemy");
        enemy->setSharedMaterials({asset("Skin", "Diffuse", {1, 1, 1, 1})});
        if (withPlayer) addPlayer();
        GameObject& camera = w.make("Main Camera");
        camera.transform().setPosition({0.0f, 6.0f, -10.0f});
        fader = &camera.addComponent<TransparentObstacles>();
    }
    void addPlayer() {
        player = &addBox(w, "Player", {0, 0, 0}, Vector3(1.0f), Solid("Player", "Player")).gameObject();
    }
};

}  // namespace

TEST(TransparentObstaclesTest, WhatStandsBeforeThePlayerFadesAndComesBack) {
    ObstacleWorld o;
    o.w.step();
    // The faded look is read through materials() and the asset further down through
    // sharedMaterials(), because the fade must change what this renderer draws and not the
    // material that other renderers could share.
    std::vector<platform::Material*> wall = o.wall->materials();
    ASSERT_EQ(wall.size(), 3u);
    EXPECT_EQ(shaderOf(wall[0]), "Transparent/Diffuse");
    EXPECT_EQ(wall[0]->color(), platform::Color(0.2f, 0.3f, 0.4f, 0.5f)) << "colour kept, alpha 0.5";
    EXPECT_EQ(wall[1], nullptr);
    EXPECT_EQ(shaderOf(wall[2]), "Transparent/Diffuse");
    EXPECT_EQ(shaderOf(o.rock->materials()[0]), "Transparent/Diffuse") << "faded outside the scenery too";
    EXPECT_EQ(shaderOf(o.enemy->drawnMaterial(0)), "Diffuse") << "enemies are not faded";
    EXPECT_EQ(o.fader->curTranObstals.size(), 2u) << "the invisible wall is passed over";
    EXPECT_EQ(shaderOf(o.wall->sharedMaterials()[0].get()), "Diffuse") << "the asset is untouched";

    // With the wall still blocking, a second frame must not record the shaders again: it would
    // store Transparent/Diffuse as the original, and the restore checked below could not bring
    // Diffuse back.
    o.w.step();
    EXPECT_EQ(shaderOf(o.wall->materials()[0]), "Transparent/Diffuse") << "still in the way";

    // Moving the player 50 to the side swings the line away: at the wall's depth, halfway to the
    // player, it is already at x 25.
    o.player->transform().setPosition({50, 0, 0});
    o.w.step();
    wall = o.wall->materials();
    EXPECT_EQ(shaderOf(wall[0]), "Diffuse");
    EXPECT_EQ(wall[0]->color().a, 1.0f) << "alpha 1 whatever it was before";
    EXPECT_EQ(wall[1], nullptr);
    EXPECT_EQ(shaderOf(wall[2]), "Bumped Diffuse");
    EXPECT_EQ(shaderOf(o.rock->materials()[0]), "Specular") << "recorded at its first fade";
    EXPECT_TRUE(o.fader->curTranObstals.empty());
}

TEST(TransparentObstaclesTest, AGoneObstacleIsSkippedOnRestore) {
    ObstacleWorld o;
    o.w.step();
    // The rock is destroyed after the first step has listed it as faded, so the restore meets an
    // entry whose renderer is gone and must still reach the wall.
    o.w.world().destroy(&o.rock->gameObject());
    o.player->transform().setPosition({50, 0, 0});
    o.w.step(2);
    EXPECT_EQ(shaderOf(o.wall->materials()[0]), "Diffuse");
}

TEST(TransparentObstaclesTest, NothingFadesWhileThereIsNoPlayer) {
    // Starting without a player covers the frames in which the fader has nobody to look at; adding
    // one later shows that the search goes on after a failed first try.
    ObstacleWorld o(false);
    o.w.step(2);
    EXPECT_EQ(shaderOf(o.wall->drawnMaterial(0)), "Diffuse");
    EXPECT_TRUE(o.fader->curTranObstals.empty());
    o.addPlayer();
    o.w.step();
    EXPECT_EQ(shaderOf(o.wall->materials()[0]), "Transparent/Diffuse") << "a player that arrives is followed";
}

TEST(TransparentObstaclesTest, TheBulletTimeMessagesHaveReceivers) {
    ObstacleWorld o;
    const auto& table = o.fader->methods();
    EXPECT_NE(table.find("StartBulletTime", platform::ArgType::None), nullptr);
    EXPECT_NE(table.find("EndBulletTime", platform::ArgType::None), nullptr);
    // Clearing the log first leaves just the lines that the two by-name calls produce, so an empty
    // log speaks for the messages and not for the earlier set-up.
    o.w.log().clear();
    o.fader->gameObject().sendMessage("StartBulletTime");
    o.fader->gameObject().sendMessage("EndBulletTime");
    EXPECT_TRUE(o.w.log().lines().empty()) << "received, and nothing to report";
}
