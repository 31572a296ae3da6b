// Flow figures around the frame: a level's load with its baked navigation mesh (and with the
// build at load it saves), saves at the 99.9th percentile over 10,000, the game's start-up to the
// first frame of a small scene, scripted play-throughs in game seconds per wall second, and
// 100,000 frames of a fight at the enemy limit (memory, objects and frame time, early and late).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "../app/Cli.h"
#include "../app/Game.h"
#include "../app/Script.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/navigation/NavMesh.h"

#include "EnemyLevel.h"

namespace {

namespace fs = std::filesystem;
using platform::World;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

fs::path scratch(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("frame-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

// The shipped content in a fresh process, with the data store's first-run defaults written.
std::shared_ptr<platform::ManualClock> freshGame() {
    platform::Prefs::useMemory();
    platform::resetProcess(true);
    app::registerAllTypes();
    app::connectHostServices();
    auto clock = std::make_shared<platform::ManualClock>();
    World::get().setClock(clock);
    World::get().setContent(platform::Content::loadFolder(SHOOTER_DEFAULT_CONTENT));
    if (!World::get().loadSceneNow("Database")) throw std::runtime_error("Database did not load");
    for (int i = 0; i < 2; ++i) {
        clock->advance(1.0 / 60.0);
        World::get().step();
    }
    return clock;
}

const char* const kLevels[] = {"Level1", "Level2", "Level3", "Map(11)"};

// A level scene entered from the small loading scene: the load itself, and its first frame.
// With `inline` the same scene data is given in code, so its mesh is built at load.
void levelLoad(benchmark::State& state, bool inlineCopy) {
    const std::string level = kLevels[state.range(0)];
    auto clock = freshGame();
    std::string name = level;
    if (inlineCopy) {
        std::ifstream in(std::string(SHOOTER_DEFAULT_CONTENT) + "/scenes/" + level + ".json");
        name = level + " (inline)";
        World::get().content()->addSceneJson(name, nlohmann::json::parse(in));
    }
    double loadMs = 0, firstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!World::get().loadSceneNow("Loading")) state.SkipWithError("Loading did not load");
        state.ResumeTiming();
        const auto t = Clock::now();
        if (!World::get().loadSceneNow(name)) state.SkipWithError("the level did not load");
        loadMs += msSince(t);
        const auto f = Clock::now();
        clock->advance(1.0 / 60.0);
        World::get().step();
        firstMs += msSince(f);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadMs / n;
    state.counters["first_frame_ms"] = firstMs / n;
    state.counters["mesh_baked"] = platform::NavMesh::source() == platform::NavMeshSource::Baked ? 1 : 0;
    platform::resetProcess(true);
}

void BM_LevelLoad(benchmark::State& state) { levelLoad(state, false); }
BENCHMARK(BM_LevelLoad)->DenseRange(0, 3)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_LevelLoadBuildingTheMesh(benchmark::State& state) { levelLoad(state, true); }
BENCHMARK(BM_LevelLoadBuildingTheMesh)->DenseRange(1, 3)->Iterations(5)->Unit(benchmark::kMillisecond);

// 10,000 end-of-frame saves of a few changed values into a file store of 200 keys.
void BM_Saves10000(benchmark::State& state) {
    const fs::path file = scratch("saves.sqlite");
    for (auto _ : state) {
        fs::remove(file);
        fs::remove(file.string() + "-wal");
        fs::remove(file.string() + "-shm");
        platform::resetProcess(true);
        if (!platform::Prefs::openFile(file.string())) state.SkipWithError("the store did not open");
        for (int k = 0; k < 200; ++k) platform::Prefs::setInt("key" + std::to_string(k), k);
        platform::Prefs::save();
        std::vector<double> ms;
        ms.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            platform::Prefs::setInt("coins", i);
            platform::Prefs::setFloat("playTime", static_cast<float>(i) / 60.0f);
            platform::Prefs::setString("lastLevel", i % 2 ? "Level2" : "Level3");
            const auto t = Clock::now();
            platform::Prefs::flushIfDirty();
            ms.push_back(msSince(t));
        }
        platform::Prefs::close();
        std::sort(ms.begin(), ms.end());
        auto at = [&](double q) { return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))]; };
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["p999_ms"] = at(0.999);
        state.counters["max_ms"] = ms.back();
        state.SetIterationTime(at(0.999) / 1e3);
    }
    platform::resetProcess(true);
    fs::remove_all(file.parent_path());
}
BENCHMARK(BM_Saves10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// `game --frames 1` in this process, on the shipped content and its small start scene: every
// step of start-up, the first frame and closing the store.
void BM_StartUp(benchmark::State& state) {
    const fs::path prefs = scratch("startup.sqlite");
    std::ostringstream out, err;
    for (auto _ : state) {
        state.PauseTiming();
        platform::resetProcess(true);
        state.ResumeTiming();
        if (app::runMain({"--frames", "1", "--prefs", prefs.string()}, out, err) != 0)
            state.SkipWithError("the game did not start");
    }
    // The parts of it, once.
    platform::resetProcess(true);
    auto t = Clock::now();
    app::registerAllTypes();
    state.counters["types_ms"] = msSince(t);
    t = Clock::now();
    auto content = platform::Content::loadFolder(SHOOTER_DEFAULT_CONTENT);
    state.counters["content_ms"] = msSince(t);
    t = Clock::now();
    content->validateScenes();
    state.counters["validate_ms"] = msSince(t);
    t = Clock::now();
    platform::Prefs::openFile(prefs.string());
    state.counters["prefs_ms"] = msSince(t);
    t = Clock::now();
    World::get().setContent(content);
    World::get().loadSceneNow(content->startScene());
    World::get().step();
    state.counters["scene_and_frame_ms"] = msSince(t);
    platform::Prefs::close();
    platform::resetProcess(true);
    fs::remove_all(prefs.parent_path());
}
BENCHMARK(BM_StartUp)->Iterations(10)->Unit(benchmark::kMillisecond);

// A level played from its input script, from its load to the script's quit, saving to a file as
// the game does; game seconds per wall second.
void BM_PlayThrough(benchmark::State& state) {
    const std::string level = kLevels[state.range(0)];
    const fs::path prefs = scratch("play.sqlite");
    const std::string script = std::string(SHOOTER_DEFAULT_CONTENT) + "/../scripts/levels/" + level + ".txt";
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto clock = freshGame();
        fs::remove(prefs);
        platform::Prefs::openFile(prefs.string());
        app::ScriptPlayer player(app::loadScript(script));
        state.ResumeTiming();
        const auto t = Clock::now();
        if (!World::get().loadSceneNow(level)) state.SkipWithError("the level did not load");
        long frames = 0;
        while (!World::get().hasQuit() && frames < 20000) {
            player.beforeFrame();
            clock->advance(1.0 / 60.0);
            World::get().step();
            ++frames;
        }
        wallSeconds += msSince(t) / 1e3;
        gameSeconds += static_cast<double>(frames) / 60.0;
        state.PauseTiming();
        if (!World::get().hasQuit()) state.SkipWithError("the script did not quit");
        platform::Prefs::close();
        state.ResumeTiming();
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    platform::resetProcess(true);
    fs::remove_all(prefs.parent_path());
}
BENCHMARK(BM_PlayThrough)->DenseRange(0, 3)->Iterations(3)->Unit(benchmark::kMillisecond);

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::size_t objectCount() {
    std::size_t n = 0;
    World::get().forEachObject([&](platform::GameObject&) { ++n; });
    return n;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// 100,000 frames of the enemy-limit fight (20 soldiers, 100 bullets at soldiers and scenery, the
// effects and marks removing themselves): memory, objects and the median frame over the 1,000
// frames from frame 1,000 and from frame 99,000.
void BM_LongFight100k(benchmark::State& state) {
    constexpr long kFrames = 100000;
    constexpr long kWindow = 1000;
    for (auto _ : state) {
        bench::EnemyLevel level(20, bench::kBullets);
        std::vector<double> early, late;
        double rssEarly = 0, rssLate = 0;
        std::size_t objectsEarly = 0, objectsLate = 0;
        for (long frame = 1; frame <= kFrames; ++frame) {
            if (level.needsTopUp()) level.topUp();
            const auto t = Clock::now();
            level.frame();
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - t).count();
            if (frame > kWindow && frame <= 2 * kWindow) early.push_back(us);
            if (frame > kFrames - kWindow) late.push_back(us);
            if (frame == 2 * kWindow) {
                rssEarly = residentMb();
                objectsEarly = objectCount();
            }
        }
        rssLate = residentMb();
        objectsLate = objectCount();
        const double e = median(early), l = median(late);
        state.counters["frame_us_at_1k"] = e;
        state.counters["frame_us_at_100k"] = l;
        state.counters["drift_pct"] = 100.0 * (l - e) / e;
        state.counters["rss_mb_at_1k"] = rssEarly;
        state.counters["rss_mb_at_100k"] = rssLate;
        state.counters["objects_at_1k"] = static_cast<double>(objectsEarly);
        state.counters["objects_at_100k"] = static_cast<double>(objectsLate);
        state.SetIterationTime(l / 1e6);
    }
}
BENCHMARK(BM_LongFight100k)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
