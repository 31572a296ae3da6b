#pragma once
// Time bombs with a trigger on "Ignore Raycast" and two renderers (one on a child), a
// "Player"-tagged controller that walks in and out, a fixed step of 0.02 s, recording sounds and a
// hub seam recording the bombs' calls.
#include <string>
#include <vector>

#include "combat/GameInput.h"
#include "core/Source.h"
#include "level/MessageCenter.h"
#include "level/TimeBomb.h"
#include "platform/GameObject.h"
#include "platform/Singleton.h"
#include "platform/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Renderer.h"
#include "support/PhysicsFixture.h"
#include "support/RecordingHub.h"
#include "support/TestWorld.h"

namespace bomb_testing {

inline std::vector<std::string> calls;

inline std::string ratioText(float r) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    return buf;
}

// The hub as the bombs reach it: the defuse progress is recorded and run; the radar points, the
// defuse report and the goal's row are recorded into `calls` and stop there.
inline const testing_support::HubRoles kBombHubRoles{
    .stub = {"AddNoticePoint", "RemoveNoticePoint", "RemoveTimeBomb", "UpdateMissionState"},
    .watch = {"UpdateRemoveBombProgress"}};

class ZoomInput : public platform::StandIn<game::GameInput> {
public:
    void ClearZoom() override { ++clears; }
    int clears = 0;
};

class BombSound : public game::SoundSource {
    PLATFORM_COMPONENT(BombSound, game::SoundSource)
public:
    void Start() override {}
    void Update() override {}
    void Play() override { calls.push_back(gameObject().name() + ".Play"); }
    void Stop() override { calls.push_back(gameObject().name() + ".Stop"); }
};

struct Bombs {
    testing_support::TestWorld& w;
    testing_support::RecordingHub hub{kBombHubRoles};
    ZoomInput input;
    std::vector<game::TimeBomb*> bombs;
    platform::CharacterController* player = nullptr;

    // The defuse progress reported so far, and the bomb of the last report.
    std::vector<float> ratios() const { return hub.args<float>("UpdateRemoveBombProgress"); }
    game::TimeBomb* lastBomb() const {
        const auto b = hub.objects<game::TimeBomb>("UpdateRemoveBombProgress");
        return b.empty() ? nullptr : b.back();
    }

    // `count` bombs 10 apart along x, inactive, each with its sounds.
    Bombs(testing_support::TestWorld& world, int count, float removeTime = 5.0f, bool sounds = true) : w(world) {
        calls.clear();
        hub.traceInto(calls, "", {"AddNoticePoint", "RemoveNoticePoint", "RemoveTimeBomb", "UpdateMissionState"});
        w.frameLength = 0.02;
        platform::Time::setFixedDeltaTime(0.02f);
        testing_support::addGround(w);
        for (int i = 0; i < count; ++i) {
            auto& zone = testing_support::addBox(w, "Bomb" + std::to_string(i), {10.0f * i, 1, 10}, {3, 2, 3},
                                                 {"Ignore Raycast", "", true});
            platform::GameObject& o = zone.gameObject();
            o.setActive(false);
            o.addComponent<platform::MeshRenderer>();
            w.make("Casing", &o).addComponent<platform::MeshRenderer>();
            auto& bomb = o.addComponent<game::TimeBomb>();
            bomb.removeTime = removeTime;
            if (sounds) {
                bomb.didaSource = &w.make("Dida", &o).addComponent<BombSound>();
                bomb.startRemoveSource = &w.make("StartRemove", &o).addComponent<BombSound>();
                bomb.removedSource = &w.make("Removed", &o).addComponent<BombSound>();
            }
            bombs.push_back(&bomb);
        }
        player = &testing_support::addController(w, "Player", {0, 0, 0});
        w.step(2);
    }

    // Walks the player into bomb `i`'s volume, or back out.
    void enter(int i) { player->move(bombs[static_cast<std::size_t>(i)]->transform().position() - player->transform().position() - platform::Vector3(0, 1, 0)); }
    void leave() { player->move(platform::Vector3(0, 0, 0) - player->transform().position()); }

    void arm(int i) {
        platform::GameObject& o = bombs[static_cast<std::size_t>(i)]->gameObject();
        o.setActiveRecursively(true);
        o.sendMessage("Init");
    }
    int shown(int i) const {
        int n = 0;
        for (auto* r : bombs[static_cast<std::size_t>(i)]->gameObject().getComponentsInChildren<platform::Renderer>(true))
            n += r->enabled();
        return n;
    }
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& c : calls) n += c == entry;
        return n;
    }
};

}  // namespace bomb_testing
