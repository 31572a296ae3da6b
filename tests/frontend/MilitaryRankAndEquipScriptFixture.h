#pragma once
// The equipment preview built in code: models named by character id, each with its idle clips and
// a hand bone holding weapon models named by weapon id, and the two marker containers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRegistry.h"
#include "core/UIDatabaseScript.h"
#include "frontend/MilitaryRankAndEquipScript.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/animation/Animation.h"
#include "support/TestWorld.h"

namespace equip_preview {

using game::MilitaryRankAndEquipScript;
using platform::GameObject;
using DB = game::UIDatabaseScript;

inline const std::vector<std::string> kWeapons{"MP9", "HandGun", "RGP", "AWP"};
inline const std::vector<std::string> kClips{"MP9", "handgun", "RPG", "AWP", "Gatling"};

struct Preview {
    testing_support::TestWorld& w;
    MilitaryRankAndEquipScript* equip = nullptr;
    std::vector<GameObject*> models;
    GameObject *equipFence = nullptr, *viceEquipFence = nullptr;

    // `withHand` false: the model has no hand bone.
    explicit Preview(testing_support::TestWorld& world, std::vector<std::string> characters = {"SpecialForces"},
                     bool withHand = true)
        : w(world) {
        game::registerGameTypes();
        GameObject& root = w.make("Preview", nullptr, false);
        equip = &root.addComponent<MilitaryRankAndEquipScript>();
        for (const auto& id : characters) {
            GameObject& m = w.make(id, &root);
            auto& anim = m.addComponent<platform::Animation>();
            for (const auto& c : kClips) anim.clips.push_back({c, 1.0f, platform::WrapMode::Default, {}});
            GameObject& body = w.make("Bip01", &m);
            if (withHand) {
                GameObject& hand = w.make("Bip01 R Hand", &body);
                for (const auto& weapon : kWeapons) w.make(weapon, &hand);
            }
            equip->character.emplace_back(&m.transform());
            models.push_back(&m);
        }
        equipFence = &w.make("EquipFence", &root);
        viceEquipFence = &w.make("ViceEquipFence", &root);
        for (const char* id : {"MP9", "HandGun", "AWP"}) {
            w.make(id, equipFence);
            w.make(id, viceEquipFence);
        }
        equip->equipFence = &equipFence->transform();
        equip->viceEquipFence = &viceEquipFence->transform();
    }

    // Stored ids, edited bar and hand weapon, then the preview started and the store opened.
    void start(const std::string& main, const std::string& vice, const std::string& bar = "main",
               const std::string& hand = "") {
        DB::setCurrectEquipId(main);
        DB::setCurrentViceEquipId(vice);
        DB::setSelectEquipBar(bar);
        DB::setHandEquip(hand.empty() ? main : hand);
        equip->gameObject().setActive(true);
        w.step();
        equip->setTurnOffOrTurnOnStore(true);
        w.step();
    }

    GameObject* weapon(const std::string& id, int model = 0) {
        return &models[static_cast<std::size_t>(model)]->transform().find("Bip01/Bip01 R Hand/" + id)->gameObject();
    }
    // The weapon models shown in the hand of model 0, in order.
    std::string shownWeapons(int model = 0) {
        std::string out;
        for (const auto& id : kWeapons)
            if (weapon(id, model)->activeInHierarchy()) out += (out.empty() ? "" : ",") + id;
        return out;
    }
    // The markers shown in a container, in order.
    static std::string shownMarkers(GameObject* fence) {
        std::string out;
        for (const auto& c : fence->children())
            if (c->activeInHierarchy()) out += (out.empty() ? "" : ",") + c->name();
        return out;
    }
    platform::Animation& anim(int model = 0) {
        return *models[static_cast<std::size_t>(model)]->getComponent<platform::Animation>();
    }
    // The clip playing at full weight, or "".
    std::string clip(int model = 0) {
        for (auto* s : anim(model).states())
            if (s->enabled() && s->weight() == 1.0f) return s->name();
        return "";
    }
};

}  // namespace equip_preview
