// The frame of the small test level "Level1" (a fixture): player, camera, HUD, targets and walls, alone
// and with 100 player bullets in flight.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "../app/Game.h"
#include "GameProcess.h"
#include "combat/Bullet.h"
#include "combat/Player.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "support/FixtureContent.h"

namespace {

using platform::World;

// A fresh process with the shipped content and the level loaded, stepped at 60 frames a second.
class LevelWorld {
public:
    LevelWorld() {
        clock_ = bench::freshProcess();
        World::get().setContent(platform::Content::loadFolder(testing_support::fixtureContentDir()));
        if (!World::get().loadSceneNow("Level1")) throw std::runtime_error("Level1 did not load");
        for (int i = 0; i < 10; ++i) frame();
        // What the start button does: the camera aims and follows.
        if (platform::Camera* cam = platform::Camera::main()) cam->gameObject().sendMessage("ShowAimCircle");
        frame();
        player_ = platform::findFirst<game::Player>();
        bullet_ = World::get().content()->findTemplate("Bullet");
        if (!player_ || !bullet_) throw std::runtime_error("Level1 has no player or no bullet template");
    }
    ~LevelWorld() { platform::resetProcess(true); }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    void frame() {
        if (World::get().frameCount() > 0) clock_->advance(1.0 / 60.0);
        World::get().step();
    }

    // Fires bullets from the player's muzzle backwards into the open (nothing to hit for their
    // whole 1000 units) until `n` are in flight.
    void keepInFlight(std::size_t n) {
        std::erase_if(flying_, [](const platform::Ref<game::Bullet>& b) { return !b; });
        const platform::Transform* muzzle = player_->GetBulletSpawn();
        const platform::Vector3 from = muzzle ? muzzle->position() : player_->transform().position();
        while (flying_.size() < n) {
            const float spread = static_cast<float>(flying_.size() % 20) * 0.02f - 0.2f;
            platform::GameObject* o = platform::instantiate(bullet_, from, platform::identityRotation());
            auto* b = o ? o->getComponent<game::Bullet>() : nullptr;
            if (!b) throw std::runtime_error("the bullet template has no Bullet");
            b->Init(game::Bullet::Type::Player, 10.0f, platform::Vector3(spread, 0.0f, -1.0f), "MP9(Clone)");
            flying_.emplace_back(b);
        }
    }
    std::size_t inFlight() const {
        std::size_t alive = 0;
        for (const auto& b : flying_) alive += b ? 1 : 0;
        return alive;
    }

private:
    std::shared_ptr<platform::ManualClock> clock_;
    game::Player* player_ = nullptr;
    platform::GameObject* bullet_ = nullptr;
    std::vector<platform::Ref<game::Bullet>> flying_;
};

void BM_Level1Frame(benchmark::State& state) {
    LevelWorld w;
    for (auto _ : state) w.frame();
    state.counters["bullets"] = 0;
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond);

void BM_Level1Frame100Bullets(benchmark::State& state) {
    LevelWorld w;
    w.keepInFlight(100);
    w.frame();  // the new bullets' first frame
    for (auto _ : state) {
        if (w.inFlight() < 100) {
            state.PauseTiming();
            w.keepInFlight(100);
            w.frame();
            state.ResumeTiming();
        }
        w.frame();
    }
    state.counters["bullets"] = static_cast<double>(w.inFlight());
}
BENCHMARK(BM_Level1Frame100Bullets)->Unit(benchmark::kMicrosecond);

}  // namespace
