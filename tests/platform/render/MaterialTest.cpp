// Renderers, their own material copies, shaders and textures.
#include <gtest/gtest.h>

#include "platform/Content.h"
#include "platform/Fields.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "support/RenderFixtures.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using nlohmann::json;

namespace {

// Builds the data of an object with one mesh renderer. The list gives its slots in order, and a
// null entry makes an empty slot.
json rendererObject(const std::string& name, json materials) {
    return json{{"name", name}, {"components", {{{"type", "MeshRenderer"}, {"materials", std::move(materials)}}}}};
}

// Two renderers sharing the "Rock" asset; the second also has an empty slot and "Glass".
void loadRocks(TestWorld& w) {
    w.addTemplates({{"Rock", materialTemplate("Rock", "Diffuse", Color(0.5f, 0.5f, 0.5f, 1.0f))},
                    {"Glass", materialTemplate("Glass", "Transparent/Diffuse")},
                    {"Moss", textureTemplate("Moss", 64, 32)}});
    w.addScene("S", {{"objects",
                      {rendererObject("A", {{{"template", "Rock"}}}),
                       rendererObject("B", {{{"template", "Rock"}}, nullptr, {{"template", "Glass"}}})}}});
    // A failed ASSERT returns from the function it stands in, which must therefore be void; it
    // ends this helper, not the calling test.
    ASSERT_TRUE(w.loadScene("S"));
}

// The object must exist and have a renderer, since both lookups are dereferenced directly.
Renderer& rendererOf(const std::string& name) { return *GameObject::find(name)->getComponent<Renderer>(); }
// Gives the loaded asset itself and not a copy, so tests can compare addresses and notice any
// write that reaches it.
Material& asset(TestWorld& w, const std::string& name) {
    return *w.content().findTemplate(name)->getComponent<Material>();
}

}  // namespace

TEST(Materials, WritesToOwnCopiesReachNeitherTheAssetNorAnotherRenderer) {
    TestWorld w;
    loadRocks(w);
    Renderer& a = rendererOf("A");
    Renderer& b = rendererOf("B");
    Material& rock = asset(w, "Rock");
    ASSERT_EQ(a.sharedMaterial(), &rock);
    ASSERT_EQ(b.sharedMaterial(), &rock);

    // The first call to material() makes the renderer's own copy of slot 0, whereas
    // sharedMaterial() above makes none.
    Material* own = a.material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &rock);
    EXPECT_EQ(own->name(), "Rock (Instance)");
    EXPECT_EQ(a.material(), own) << "copied once, then the same copy";
    own->setColor(Color::red());
    own->setMainTextureOffset({0.25f, 0.5f});
    own->setShader(Shader::find("Transparent/Diffuse"));

    EXPECT_EQ(rock.color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(rock.mainTextureOffset(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rock.shader()->name(), "Diffuse");
    // This call makes B's copy of slot 0. It is taken from the asset, so it would show A's red if
    // that write had leaked.
    EXPECT_EQ(b.material()->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(a.sharedMaterial(), &rock) << "the asset list is unchanged";
    EXPECT_EQ(a.drawnMaterial(0), own);
    // B has so far copied slot 0 only, so slot 2 still draws with the asset.
    EXPECT_EQ(b.drawnMaterial(2), &asset(w, "Glass")) << "no copy yet: the asset draws";

    // Every slot gets its own copy; an empty slot stays empty.
    const auto mats = b.materials();
    ASSERT_EQ(mats.size(), 3u);
    EXPECT_NE(mats[0], nullptr);
    EXPECT_EQ(mats[1], nullptr);
    EXPECT_EQ(mats[2]->name(), "Glass (Instance)");
    EXPECT_EQ(b.sharedMaterials()[1], nullptr);

    // Copies die with their renderer.
    Ref<Material> held(own);
    destroy(&a.gameObject());
    w.step();
    EXPECT_FALSE(held);
    EXPECT_EQ(rock.color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST(Materials, AssigningAnAssetReplacesSlotZeroOfThisRendererOnly) {
    TestWorld w;
    loadRocks(w);
    Renderer& b = rendererOf("B");
    Material& glass = asset(w, "Glass");
    // materials() copies every filled slot, so from here on B owns copies of slots 0 and 2.
    Material* oldCopy = b.materials()[0];
    Material* glassCopy = b.materials()[2];
    Ref<Material> oldRef(oldCopy);

    b.setMaterial(&glass);
    EXPECT_EQ(b.sharedMaterial(), &glass);
    // No step is needed first: the copy goes at the assignment, not at the end of the frame.
    EXPECT_FALSE(oldRef) << "the copy of the replaced slot is dropped";
    EXPECT_EQ(b.materials()[2], glassCopy) << "other slots keep their copies";
    Material* fresh = b.material();
    EXPECT_NE(fresh, &glass) << "the next access copies the new asset";
    fresh->setColor(Color::blue());
    // Still white, so the blue went to the new copy and not to the asset just assigned.
    EXPECT_EQ(glass.color(), Color::white());
    EXPECT_EQ(rendererOf("A").sharedMaterial(), &asset(w, "Rock"));

    // Assigning its own copy keeps it; replacing every slot drops every copy.
    b.setMaterial(fresh);
    EXPECT_EQ(b.material(), fresh);
    const Ref<Material> freshRef(fresh);
    // The new list has one entry, so the renderer also shrinks from three slots to one.
    b.setSharedMaterials({Ref<Material>(&glass)});
    EXPECT_EQ(b.materialCount(), 1);
    EXPECT_FALSE(freshRef) << "every copy is dropped";
    // Compared by identity: the new copy may reuse the old one's memory.
    EXPECT_NE(Ref<Material>(b.material()).id(), freshRef.id());

    // Its own copies assigned back as the list stay alive and stay its copies.
    b.material()->setColor(Color::red());
    std::vector<Ref<Material>> own;
    for (Material* m : b.materials()) own.emplace_back(m);
    // The list holds the very copies that a replacement normally drops, so they have to survive
    // the call that replaces them.
    b.setSharedMaterials(own);
    ASSERT_TRUE(own[0]);
    EXPECT_EQ(b.material(), own[0].get());
    // The shared list now names the copy itself, so its red shows here too.
    EXPECT_EQ(b.sharedMaterial()->color(), Color::red());

    // A renderer without slots: none, and assigning adds slot 0.
    Renderer& bare = w.make("Bare").addComponent<MeshRenderer>();
    // With no slot there is nothing to copy, and reading gives null without adding a slot.
    EXPECT_EQ(bare.material(), nullptr);
    EXPECT_EQ(bare.sharedMaterial(), nullptr);
    bare.setSharedMaterial(&glass);
    EXPECT_EQ(bare.materialCount(), 1);
    EXPECT_EQ(bare.material()->name(), "Glass (Instance)");
}

TEST(Materials, ShadersDefineProperties) {
    TestWorld w;
    EXPECT_EQ(Shader::find("No/Such"), nullptr);
    const Shader* td = Shader::find("Transparent/Diffuse");
    ASSERT_NE(td, nullptr);
    EXPECT_TRUE(td->hasProperty("_Color"));
    EXPECT_TRUE(td->hasProperty("_MainTex"));
    EXPECT_FALSE(td->hasProperty("_TintColor"));
    const Shader* add = Shader::find("Particles/Additive");
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->hasProperty("_TintColor"));
    EXPECT_FALSE(add->hasProperty("_Color"));

    auto m = Material::create("Spark", add);
    // A material answers from its shader's properties, so it has the tint colour but not "_Color".
    EXPECT_TRUE(m->hasProperty("_TintColor"));
    EXPECT_FALSE(m->hasProperty("_Color"));
    m->setShader(nullptr);
    EXPECT_EQ(m->shader(), add) << "setting no shader changes nothing";
    EXPECT_TRUE(w.log().containsText("setting no shader is ignored"));

    // Unset values read as defaults; named colours are independent.
    EXPECT_EQ(m->getColor("_TintColor"), Color::white());
    m->setColor("_TintColor", Color(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(m->getColor("_TintColor"), Color(1, 0.5f, 0, 0.25f));
    // color() reads a value separate from "_TintColor", so it keeps its default after the write
    // above, even though this shader has no "_Color".
    EXPECT_EQ(m->color(), Color::white());
    EXPECT_EQ(m->getTextureScale("_MainTex"), Vector2(1, 1));
    EXPECT_EQ(m->mainTexture(), nullptr);
    m->setFloat("_Cutoff", 0.3f);
    EXPECT_FLOAT_EQ(m->getFloat("_Cutoff"), 0.3f);

    // A shader the content needs can be added to the table.
    Shader::define("Test/Glow", {"_GlowColor"});
    ASSERT_NE(Shader::find("Test/Glow"), nullptr);
    EXPECT_TRUE(Shader::find("Test/Glow")->hasProperty("_GlowColor"));
}

TEST(Materials, MaterialDataAndTextures) {
    TestWorld w;
    w.addTemplates({{"Moss", textureTemplate("Moss", 64, 32)},
                    {"Ground",
                     {{"name", "Ground"},
                      {"components",
                       {{{"type", "Material"},
                         {"shader", "Diffuse"},
                         {"textures",
                          {{{"name", "_MainTex"},
                            {"texture", {{"template", "Moss"}}},
                            {"offset", {0.5, 0}},
                            {"scale", {2, 2}}}}}}}}}}});
    Material& ground = asset(w, "Ground");
    ASSERT_NE(ground.mainTexture(), nullptr);
    EXPECT_EQ(ground.mainTexture()->width, 64);
    EXPECT_EQ(ground.mainTexture()->height, 32);
    EXPECT_EQ(ground.mainTextureOffset(), Vector2(0.5f, 0.0f));
    EXPECT_EQ(ground.mainTextureScale(), Vector2(2.0f, 2.0f));
    // The clone has its own texture slots: clearing the main texture there leaves the source's in
    // place.
    auto copy = ground.clone();
    copy->setMainTexture(nullptr);
    EXPECT_NE(ground.mainTexture(), nullptr);

    // A shader that does not exist is a load error naming the field.
    try {
        w.addTemplates({{"Bad", materialTemplate("Bad", "No/Such")}});
        // Reached only if loading throws nothing; it records a failure, which the handler below
        // can't do when no exception comes.
        ADD_FAILURE() << "an unknown shader loads";
    } catch (const LoadError& e) {
        // The message must name the shader and the field must name the component, so that whoever
        // edits the data can find the bad entry.
        EXPECT_NE(std::string(e.what()).find("unknown shader \"No/Such\""), std::string::npos) << e.what();
        EXPECT_NE(e.field().find("Material"), std::string::npos) << e.field();
    }
}

TEST(Renderers, DisabledRendererDrawsNothingAndLeavesItsObjectAlone) {
    TestWorld w;
    GameObject& o = w.make("Bomb");
    auto& r = o.addComponent<MeshRenderer>();
    EXPECT_TRUE(r.isDrawing());
    r.setEnabled(false);
    EXPECT_FALSE(r.isDrawing());
    EXPECT_TRUE(o.activeInHierarchy());
    // Enabled again, so the last check depends on the inactive object alone.
    r.setEnabled(true);
    o.setActive(false);
    EXPECT_FALSE(r.isDrawing());
}

TEST(Renderers, ACloneSharesTheAssetsButNotTheCopies) {
    TestWorld w;
    w.addTemplates({{"Rock", materialTemplate("Rock", "Diffuse")},
                    {"Barrel", rendererObject("Barrel", {{{"template", "Rock"}}})}});
    GameObject* first = instantiate(w.content().findTemplate("Barrel"));
    // Cloned before the first barrel has a material copy of its own, so both renderers start out
    // with just the shared asset.
    GameObject* second = instantiate(first);
    Renderer& r1 = *first->getComponent<Renderer>();
    Renderer& r2 = *second->getComponent<Renderer>();
    r1.material()->setColor(Color::green());
    EXPECT_EQ(r2.sharedMaterial(), &asset(w, "Rock"));
    // This copy is made after the first barrel turned green, and is white because it comes from
    // the untouched asset.
    EXPECT_EQ(r2.material()->color(), Color::white());
}
