// The frame of a level at its enemy limit, and its split into phases (the level is bench/EnemyLevel.h).
#include <benchmark/benchmark.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include "EnemyLevel.h"

namespace {

using namespace bench;

// N soldiers at the level's limit hunting the player, 100 bullets in flight.
void BM_LevelFrameEnemies(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_LevelFrameEnemies)->Arg(5)->Arg(20)->Arg(50)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// The same frames, with the time of each frame phase: the game's updates (soldier logic, their path
// requests, the bullets' casts), the animation step (clips and the crowd's movement), late update
// (camera), render.
void BM_LevelFrameEnemiesSplit(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_LevelFrameEnemiesSplit)->Arg(5)->Arg(20)->Arg(50)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// 20 soldiers with 0, 50, 100 or 200 bullets in flight: the cost of a bullet.
void BM_LevelFrameBullets(benchmark::State& state) {
    bench::runWith(state, 20, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LevelFrameBullets)->Arg(0)->Arg(50)->Arg(100)->Arg(200)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// The same soldiers without the bullets: what the soldiers themselves cost.
void BM_LevelFrameEnemiesNoBullets(benchmark::State& state) { run(state, true, 0); }
BENCHMARK(BM_LevelFrameEnemiesNoBullets)
    ->Arg(5)->Arg(20)->Arg(50)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// What every cast does first, once per bullet and frame: bring all the level's colliders to their
// poses, here with nothing moved since the last time. With the frame's 100 casts, it is the share
// of the physics sync in the frame above.
void BM_LevelColliderSync(benchmark::State& state) {
    EnemyLevel level(static_cast<int>(state.range(0)), kBullets);
    for (auto _ : state) platform::Physics::syncTransforms();
    state.counters["colliders"] = static_cast<double>(platform::findAll<platform::Collider>().size());
}
BENCHMARK(BM_LevelColliderSync)->Arg(5)->Arg(20)->Arg(50)->Iterations(100 * kTimedFrames)->Unit(benchmark::kNanosecond);

}  // namespace
