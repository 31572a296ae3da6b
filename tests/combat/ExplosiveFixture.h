/*
 * Builds a world in which explosive props can be hit and then inspected. The constructor registers
 * the templates first, because prop() looks up "Boom" among them when it gives a prop its
 * explosion effect. Props draw with materials that PropWorld owns. The static helpers read a
 * prop's renderers and collider, while count() and first() search the world for spawned objects
 * such as the effect's clone.
 */
#pragma once
// Grenades and explosive props built in code: a ground, a player collider on "Player", a trigger
// on "Ignore Raycast", grenade templates, barrels and a car with their own materials.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/Explosive.h"
#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/PhysicsFixture.h"
#include "support/TestWorld.h"

namespace explosive_test {

using platform::Color;
using platform::GameObject;
using platform::Vector3;

inline const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

struct PropWorld {
    testing_support::TestWorld w;
    // Held by pointer so that a material stays at its address when the vector grows; material()
    // hands out references that renderers go on using.
    std::vector<std::unique_ptr<platform::Material>> materials;

    PropWorld() {
        // "Boom" has no components, so a test recognises an explosion effect just by an object
        // named "Boom(Clone)".
        w.addTemplates({{"Boom", nlohmann::json{{"name", "Boom"}}},
                        {"PlayerGrenade", nlohmann::json::parse(R"({"name": "PlayerGrenade",
                            "components": [{"type": "GrenadeParabolaPlayer", "explosionPrefab": {"template": "Boom"}}]})")},
                        {"EnemyGrenade", nlohmann::json::parse(R"({"name": "EnemyGrenade",
                            "components": [{"type": "GrenadeParabolaEnemy", "explosionPrefab": {"template": "Boom"}}]})")}});
        w.step();  // from here on every frame is 0.25 s
    }

    GameObject* templ(const std::string& name) { return w.content().findTemplate(name); }

    platform::Material& material(const std::string& name, const Color& c) {
        materials.push_back(platform::Material::create(name));
        materials.back()->setColor(c);
        return *materials.back();
    }

    // A prop of kind T: a 1-unit box with a grey material and a renderer on a child too; `HP` 10.
    template <typename T>
    T& prop(const std::string& name, const Vector3& at) {
        auto& box = testing_support::addBox(w, name, at, {1, 1, 1});
        GameObject& o = box.gameObject();
        // Switched off while it is put together, so that T becomes active with its HP, hit colour
        // and effect already set.
        o.setActive(false);
        o.addComponent<platform::MeshRenderer>().setSharedMaterial(&material(name, kGrey));
        // A second renderer below the prop, so that shown() and hidden() also cover children.
        w.make("Lid", &o).addComponent<platform::MeshRenderer>();
        T& x = o.addComponent<T>();
        x.HP = 10.0f;
        x.attackedColor = kRed;
        x.explosionPrefab = templ("Boom");
        o.setActive(true);
        return x;
    }

    static platform::Renderer& renderer(platform::Component& c) { return *c.getComponent<platform::Renderer>(); }
    static Color color(platform::Component& c) { return renderer(c).material()->color(); }
    static bool solid(platform::Component& c) { return c.getComponent<platform::Collider>()->enabled(); }
    // Every renderer of the prop draws.
    static bool shown(platform::Component& c) {
        for (auto* r : c.gameObject().getComponentsInChildren<platform::Renderer>(true))
            if (!r->enabled()) return false;
        return true;
    }
    // Not the opposite of shown(): with the prop's renderer off and the lid's still on, both
    // return false.
    static bool hidden(platform::Component& c) {
        for (auto* r : c.gameObject().getComponentsInChildren<platform::Renderer>(true))
            if (r->enabled()) return false;
        return true;
    }

    int count(const std::string& name) {
        int n = 0;
        w.world().forEachObject([&](GameObject& o) {
            // An object already marked for destruction is left out, so the count is right before
            // the frame that removes it.
            if (o.name() == name && !o.destroyRequested()) ++n;
        });
        return n;
    }
    GameObject* first(const std::string& name) {
        GameObject* found = nullptr;
        w.world().forEachObject([&](GameObject& o) {
            // The walk cannot be stopped early, so later matches are passed over once one is
            // found; without a match the result is null.
            if (!found && o.name() == name && !o.destroyRequested()) found = &o;
        });
        return found;
    }
};

}  // namespace explosive_test
