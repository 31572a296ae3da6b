// Renderers name a built-in primitive mesh with a size, or none to draw their collider's shape;
// shaders say how their surfaces blend.
#include <gtest/gtest.h>

#include "platform/Content.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using nlohmann::json;

TEST(RendererMesh, SceneDataNamesAPrimitiveAndItsSize) {
    TestWorld w;
    w.addScene("S", {{"objects",
                      {{{"name", "Crate"},
                        {"components", {{{"type", "MeshRenderer"}, {"mesh", "box"}, {"size", {2, 1, 3}}}}}},
                       {{"name", "Wall"}, {"components", {{{"type", "MeshRenderer"}}}}}}}});
    ASSERT_TRUE(w.loadScene("S"));
    // Asking for the base class Renderer finds the MeshRenderer named in the data.
    const auto* crate = GameObject::find("Crate")->getComponent<Renderer>();
    EXPECT_EQ(crate->mesh, MeshKind::Box);
    EXPECT_EQ(crate->size, Vector3(2, 1, 3));
    const auto* wall = GameObject::find("Wall")->getComponent<Renderer>();
    EXPECT_EQ(wall->mesh, MeshKind::None) << "no mesh: the collider's shape is drawn";
    EXPECT_EQ(wall->size, Vector3(1, 1, 1));
}

TEST(RendererMesh, EveryKindHasItsName) {
    // The kinds are listed by hand, so a new one is covered only once it is added here. Each name
    // is turned back into its kind, so the two functions have to change together.
    for (const auto kind : {MeshKind::Box, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder, MeshKind::Plane,
                            MeshKind::Quad}) {
        const auto back = meshKindFromName(toString(kind));
        ASSERT_TRUE(back.has_value()) << toString(kind);
        EXPECT_EQ(*back, kind);
    }
    // An unknown name gives an empty optional and not MeshKind::None, so a misspelt mesh cannot
    // pass for a renderer without one.
    EXPECT_FALSE(meshKindFromName("teapot").has_value());
}

TEST(RendererMesh, AnUnknownMeshIsALoadErrorNamingTheField) {
    TestWorld w;
    try {
        // Template data is checked as it is added and throws LoadError, while a failed scene load
        // returns false and logs; the try block therefore wraps addTemplates.
        w.addTemplates({{"Odd", {{"name", "Odd"}, {"components", {{{"type", "MeshRenderer"}, {"mesh", "teapot"}}}}}}});
        // Reached only if nothing was thrown; without it the test would then pass.
        ADD_FAILURE() << "an unknown mesh loads";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("mesh \"teapot\" is not one of"), std::string::npos) << e.what();
        EXPECT_NE(e.field().find("MeshRenderer"), std::string::npos) << e.field();
    }
}

TEST(RendererMesh, CopiesKeepTheMesh) {
    TestWorld w;
    w.addTemplates({{"Ball", {{"name", "Ball"},
                              {"components", {{{"type", "MeshRenderer"}, {"mesh", "sphere"}, {"size", {0.5, 0.5, 0.5}}}}}}}});
    // A field lost in copying would show up as the defaults, None and (1, 1, 1), so the template
    // uses other values.
    GameObject* copy = instantiate(w.content().findTemplate("Ball"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getComponent<Renderer>()->mesh, MeshKind::Sphere);
    EXPECT_EQ(copy->getComponent<Renderer>()->size, Vector3(0.5f, 0.5f, 0.5f));
}

// The kind follows words in the name: Additive resolves the same with or without the Mobile
// prefix, and Diffuse alone is opaque. Being lit is a separate answer, which the Unlit and
// Self-Illumin names turn off.
TEST(ShaderKind, TheNameSaysHowASurfaceBlends) {
    EXPECT_EQ(Shader::find("Diffuse")->kind(), ShaderKind::Opaque);
    EXPECT_EQ(Shader::find("Transparent/Diffuse")->kind(), ShaderKind::Transparent);
    EXPECT_EQ(Shader::find("Particles/Alpha Blended")->kind(), ShaderKind::Transparent);
    EXPECT_EQ(Shader::find("Particles/Additive")->kind(), ShaderKind::Additive);
    EXPECT_EQ(Shader::find("Mobile/Particles/Additive")->kind(), ShaderKind::Additive);
    EXPECT_TRUE(Shader::find("Diffuse")->lit());
    EXPECT_FALSE(Shader::find("Unlit/Color")->lit());
    EXPECT_FALSE(Shader::find("Self-Illumin/Diffuse")->lit());
}
