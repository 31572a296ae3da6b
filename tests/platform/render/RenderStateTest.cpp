// Lights, line renderers, the mesh-decal projector and terrain settings as readable state.
#include <gtest/gtest.h>

#include "platform/Content.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Terrain.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using nlohmann::json;

// Stands in for the physics service's mesh collider: the projector knows it by its class name.
// Named apart so it never meets the real one.
namespace decal_stand_in {
class MeshCollider : public Component {
    PLATFORM_COMPONENT(MeshCollider, Component)
};
}  // namespace decal_stand_in

namespace {

// Rotations leave small rounding errors, so components are compared to within 1e-4; the last
// argument labels the point in a failure.
void expectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

TEST(LineRenderer, TwoPointsInLocalSpaceWithAWidth) {
    TestWorld w;
    GameObject& o = w.make("Spark");
    o.transform().setPosition({1, 2, 3});
    // A quarter turn about y sends local +z to world +x, so the point (0, 10, 2) becomes (1 + 2, 2
    // + 10, 3 + 0) = (3, 12, 3).
    o.transform().setRotation(euler(0, 90, 0));
    auto& line = o.addComponent<LineRenderer>();
    EXPECT_EQ(line.positionCount(), 2);
    line.setWidth(0.3f, 0.3f);
    line.setPosition(0, {0, 0, 0});
    line.setPosition(1, {0, 10, 2});
    EXPECT_FLOAT_EQ(line.startWidth(), 0.3f);
    EXPECT_FLOAT_EQ(line.endWidth(), 0.3f);
    EXPECT_EQ(line.position(1), Vector3(0, 10, 2));
    expectNear(line.worldPosition(0), {1, 2, 3}, "origin");
    expectNear(line.worldPosition(1), {3, 12, 3}, "local +z turned to world +x");
    // With this flag the stored points are already world points and the object's transform is left
    // out, hence the exact comparison.
    line.useWorldSpace = true;
    EXPECT_EQ(line.worldPosition(1), Vector3(0, 10, 2));

    // With two points the valid indices are 0 and 1. Both bad writes leave the list as it is, and
    // together they log a single warning; the list grows through setVertexCount.
    line.setPosition(2, {5, 5, 5});
    line.setPosition(-1, {5, 5, 5});
    EXPECT_EQ(line.positionCount(), 2) << "a point past the list is ignored";
    EXPECT_EQ(w.log().count(LogLevel::Warning), 1u) << "logged once";
    line.setVertexCount(3);
    line.setPosition(2, {5, 5, 5});
    EXPECT_EQ(line.position(2), Vector3(5, 5, 5));

    EXPECT_TRUE(line.isDrawing());
    o.setActive(false);
    EXPECT_FALSE(line.isDrawing());
}

TEST(LineRenderer, WidthsAndPointsFromSceneData) {
    TestWorld w;
    // The number of points comes from the length of the positions list, so three entries replace
    // the default two.
    w.addScene("S", {{"objects",
                      {{{"name", "L"},
                        {"components",
                         {{{"type", "LineRenderer"},
                           {"startWidth", 0.5f},
                           {"endWidth", 0.25f},
                           {"positions", {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}}}}}}}}});
    ASSERT_TRUE(w.loadScene("S"));
    auto* line = GameObject::find("L")->getComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.25f);
    EXPECT_EQ(line->position(2), Vector3(0, 2, 0));
}

TEST(Light, IntensityAndEnabledAreState) {
    TestWorld w;
    auto& light = w.make("Flicker").addComponent<Light>();
    EXPECT_FLOAT_EQ(light.intensity, 1.0f);
    light.intensity = 5.0f;
    EXPECT_FLOAT_EQ(light.intensity, 5.0f);
    EXPECT_TRUE(light.isLit());
    light.setEnabled(false);
    EXPECT_FALSE(light.isLit());
}

TEST(Light, ItsKindAndColourFromSceneData) {
    TestWorld w;
    // The key type is taken by the component's class name, so the light's own kind is read from
    // lightType.
    w.addScene("S", {{"objects",
                      {{{"name", "Sun"},
                        {"components",
                         {{{"type", "Light"}, {"lightType", 1}, {"intensity", 0.8}, {"color", {1, 0.9, 0.8}}}}}},
                       {{"name", "Lamp"}, {"components", {{{"type", "Light"}}}}}}}});
    ASSERT_TRUE(w.loadScene("S"));
    const auto* sun = GameObject::find("Sun")->getComponent<Light>();
    EXPECT_EQ(sun->type, LightType::Directional);
    EXPECT_FLOAT_EQ(sun->intensity, 0.8f);
    EXPECT_FLOAT_EQ(sun->color.g, 0.9f);
    EXPECT_EQ(GameObject::find("Lamp")->getComponent<Light>()->type, LightType::Point) << "a point light unless told";
    // Written back under the same key, so a dump loads again.
    const json dumped = w.content().dump(*GameObject::find("Sun"));
    EXPECT_EQ(dumped["components"][0]["type"], "Light");
    EXPECT_EQ(dumped["components"][0]["lightType"], 1);
}

TEST(Light, AKindOutsideTheThreeIsAnErrorNamingTheField) {
    // An integer outside 0 to 2 is refused with the offending value in the message; a string is
    // refused as the wrong JSON type, with lightType in the field path.
    const std::string range = "scene S: object \"Sun\", field \"Light\": lightType is 0 (spot), 1 (directional) or 2 (point), not ";
    const std::vector<std::pair<json, std::string>> cases{
        {3, range + "3"},
        {-1, range + "-1"},
        {"Directional", "scene S: object \"Sun\", field \"Light.lightType\": expected an integer"}};
    for (const auto& [kind, message] : cases) {
        SCOPED_TRACE(kind.dump());
        TestWorld w;
        w.addScene("S", {{"objects", {{{"name", "Sun"}, {"components", {{{"type", "Light"}, {"lightType", kind}}}}}}}});
        EXPECT_FALSE(w.loadScene("S"));
        w.expectLog(LogLevel::Error, message);
        // A failed load leaves the scene's object out of the world, not half built.
        EXPECT_EQ(GameObject::find("Sun"), nullptr);
    }
}

TEST(DecalProjector, KeepsTargetsModePushAndBuildsAFlatQuad) {
    TestWorld w;
    GameObject& wall = w.make("Wall");
    wall.addComponent<decal_stand_in::MeshCollider>();
    GameObject& crate = w.make("Crate");
    GameObject& body = w.make("Body");
    w.make("Mesh", &body).addComponent<decal_stand_in::MeshCollider>();  // a child's mesh collider counts

    GameObject& mark = w.make("Mark");
    mark.transform().setPosition({0, 1, 5});
    mark.transform().setLocalScale({2, 2, 1});
    auto& decal = mark.addComponent<DecalProjector>();

    decal.build();
    // The count goes up with the call, whether or not a quad results.
    EXPECT_EQ(decal.buildCount(), 1);
    EXPECT_FALSE(decal.hasQuad()) << "no target: nothing built";

    decal.targets = {Ref<GameObject>(&crate)};
    decal.build();
    EXPECT_FALSE(decal.hasQuad()) << "a target without a mesh collider contributes nothing";

    decal.targets = {Ref<GameObject>(&wall), Ref<GameObject>(&crate), Ref<GameObject>(&body)};
    // Position (0, 1, 5) with scale 2 x 2 gives corners from (-1, 0) to (1, 2), and the push of
    // 0.25 moves the quad from z = 5 to 4.75.
    decal.pushDistance = 0.25f;
    decal.build();
    EXPECT_EQ(decal.buildCount(), 3);
    ASSERT_TRUE(decal.hasQuad());
    // The result keeps the order of targets and names the listed object: Body appears, not the
    // child that carries the collider. Crate has no collider and is dropped.
    EXPECT_EQ(decal.builtOn(), (std::vector<Ref<GameObject>>{Ref<GameObject>(&wall), Ref<GameObject>(&body)}));
    // Facing +z, floated back towards -z by the push, one unit per scale unit.
    expectNear(decal.quad()[0], {-1, 0, 4.75f}, "lower left");
    expectNear(decal.quad()[2], {1, 2, 4.75f}, "upper right");

    // Targets gone or inactive are skipped, never a fault.
    wall.setActive(false);
    // The two targets fail in different ways: Wall still exists but is inactive, while Body is
    // destroyed, with a step to let that take effect. The list still refers to both.
    destroy(&body);
    w.step();
    decal.build();
    EXPECT_FALSE(decal.hasQuad());
    EXPECT_EQ(w.log().count(LogLevel::Error), 0u);

    // Meshes mode fits onto drawn meshes instead.
    crate.addComponent<MeshRenderer>();
    // Crate now has a mesh renderer and still no collider, so it counts in this mode and did not
    // in the one before.
    decal.projection = DecalProjection::Meshes;
    decal.build();
    EXPECT_EQ(decal.builtOn(), (std::vector<Ref<GameObject>>{Ref<GameObject>(&crate)}));
}

TEST(Terrain, TheActiveTerrainIsTheFirstEnabledOneOnAnActiveObject) {
    TestWorld w;
    EXPECT_EQ(Terrain::activeTerrain(), nullptr);
    // A is created first but inactive, so its terrain is passed over until the object is
    // activated; it then comes ahead of B.
    GameObject& a = w.make("A", nullptr, false);
    a.addComponent<Terrain>();
    auto& b = w.make("B").addComponent<Terrain>();
    EXPECT_EQ(Terrain::activeTerrain(), &b);
    a.setActive(true);
    EXPECT_EQ(Terrain::activeTerrain(), a.getComponent<Terrain>());
    // Disabling the component has the same effect as deactivating its object: the search goes on
    // to the next terrain.
    a.getComponent<Terrain>()->setEnabled(false);
    EXPECT_EQ(Terrain::activeTerrain(), &b);
    b.heightmapPixelError = 200.0f;
    b.treeDistance = 600.0f;
    // The call returns the live component itself, so values written through b are read back here.
    EXPECT_FLOAT_EQ(Terrain::activeTerrain()->treeDistance, 600.0f);
}
