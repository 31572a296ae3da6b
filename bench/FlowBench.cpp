// Flow figures around the frame: a level's load with its baked navigation mesh (and with the
// build at load it saves), saves at the 99.9th percentile over 10,000, the game's start-up to the
// first frame of a small scene, scripted play-throughs in game seconds per wall second, and
// 100,000 frames of a fight at the enemy limit (memory, objects and frame time, early and late).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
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

#include "BenchWorld.h"
#include "EnemyLevel.h"
#include "GameProcess.h"
#include "support/FixtureContent.h"

namespace {

namespace fs = std::filesystem;
using platform::World;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

using bench::cpuSeconds;

fs::path scratch(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("frame-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

// The shipped content with the small test levels in a fresh process, with the data store's
// first-run defaults written.
std::shared_ptr<platform::ManualClock> freshGame() {
    auto clock = bench::freshProcess();
    World::get().setContent(platform::Content::loadFolder(testing_support::fixtureContentDir()));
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
        std::ifstream in(testing_support::fixtureContentDir() + "/scenes/" + level + ".json");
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

// `game --frames 1` in this process, on the shipped content and its small start scene: the time
// to the start of the first frame (`to_first_frame_ms`, the benchmark's time), the whole run with
// its frame and closing the store, and the first start of a content state, which builds every
// scene once to check it (`checking_start_ms`); then its parts.
void BM_StartUp(benchmark::State& state) {
    const fs::path prefs = scratch("startup.sqlite");
    const fs::path cache = scratch("cache");
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    std::ostringstream out, err;
    double cpuToFirst = 0;
    auto start = [&] {
        platform::resetProcess(true);
        Clock::time_point firstFrame{};
        double firstFrameCpu = 0;
        const auto t = Clock::now();
        const double c = cpuSeconds();
        World::get().phaseHook = [&](platform::FramePhase p) {
            if (p != platform::FramePhase::Clock || firstFrame != Clock::time_point{}) return;
            firstFrame = Clock::now();
            firstFrameCpu = cpuSeconds() - c;
        };
        if (app::runMain({"--frames", "1", "--prefs", prefs.string()}, out, err) != 0)
            state.SkipWithError("the game did not start");
        const double total = msSince(t);
        cpuToFirst += firstFrameCpu * 1e3;
        return std::pair{std::chrono::duration<double, std::milli>(firstFrame - t).count(), total};
    };
    fs::remove_all(cache);
    state.counters["checking_start_ms"] = start().first;
    cpuToFirst = 0;
    double whole = 0;
    for (auto _ : state) {
        const auto [toFirst, total] = start();
        state.SetIterationTime(toFirst / 1e3);
        whole += total;
    }
    state.counters["whole_run_ms"] = whole / static_cast<double>(state.iterations());
    state.counters["to_first_frame_cpu_ms"] = cpuToFirst / static_cast<double>(state.iterations());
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
    ::unsetenv("XDG_CACHE_HOME");
    fs::remove_all(prefs.parent_path());
}
BENCHMARK(BM_StartUp)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// A level played from its input script, from its load to the script's quit, saving to a file as
// the game does; game seconds per wall second.
void BM_PlayThrough(benchmark::State& state) {
    const std::string level = kLevels[state.range(0)];
    const fs::path prefs = scratch("play.sqlite");
    const std::string script = level.rfind("Map(", 0) == 0
                                   ? std::string(SHOOTER_DEFAULT_CONTENT) + "/../scripts/levels/" + level + ".txt"
                                   : testing_support::fixtureScript(level);
    double gameSeconds = 0, wallSeconds = 0, cpu = 0, frameCount = 0, saves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto clock = freshGame();
        fs::remove(prefs);
        platform::Prefs::openFile(prefs.string());
        app::ScriptPlayer player(app::loadScript(script));
        state.ResumeTiming();
        const auto t = Clock::now();
        const double c = cpuSeconds();
        if (!World::get().loadSceneNow(level)) state.SkipWithError("the level did not load");
        long frames = 0;
        while (!World::get().hasQuit() && frames < 20000) {
            player.beforeFrame();
            clock->advance(1.0 / 60.0);
            World::get().step();
            ++frames;
        }
        wallSeconds += msSince(t) / 1e3;
        cpu += cpuSeconds() - c;
        gameSeconds += static_cast<double>(frames) / 60.0;
        frameCount += static_cast<double>(frames);
        saves += static_cast<double>(platform::Prefs::storeCount());
        state.PauseTiming();
        if (!World::get().hasQuit()) state.SkipWithError("the script did not quit");
        platform::Prefs::close();
        state.ResumeTiming();
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["game_s_per_cpu_s"] = gameSeconds / cpu;
    state.counters["saves_per_frame"] = saves / frameCount;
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
// frames from frame 1,000 and from frame 99,000 (CPU time).
void BM_LongFight100k(benchmark::State& state) {
    const long kFrames = state.range(0);
    constexpr long kWindow = 1000;
    for (auto _ : state) {
        bench::EnemyLevel level(20, bench::kBullets);
        std::vector<double> early, late;
        double rssEarly = 0, rssLate = 0;
        double objectsEarly = 0, objectsMiddle = 0, objectsLate = 0;  // window means, every 10th frame
        for (long frame = 1; frame <= kFrames; ++frame) {
            if (level.needsTopUp()) level.topUp();
            const double t = cpuSeconds();
            level.frame();
            const double us = (cpuSeconds() - t) * 1e6;
            const bool inEarly = frame > kWindow && frame <= 2 * kWindow;
            const bool inLate = frame > kFrames - kWindow;
            if (inEarly) early.push_back(us);
            if (inLate) late.push_back(us);
            if (frame % 10 == 0 && inEarly) objectsEarly += static_cast<double>(objectCount()) / (kWindow / 10);
            if (frame % 10 == 0 && inLate) objectsLate += static_cast<double>(objectCount()) / (kWindow / 10);
            if (frame % 10 == 0 && frame > kFrames / 2 && frame <= kFrames / 2 + kWindow)
                objectsMiddle += static_cast<double>(objectCount()) / (kWindow / 10);
            if (frame == 2 * kWindow) rssEarly = residentMb();
        }
        rssLate = residentMb();
        const double e = median(early), l = median(late);
        state.counters["frame_us_at_1k"] = e;
        state.counters["frame_us_at_100k"] = l;
        state.counters["drift_pct"] = 100.0 * (l - e) / e;
        state.counters["rss_mb_at_1k"] = rssEarly;
        state.counters["rss_mb_at_100k"] = rssLate;
        state.counters["objects_at_1k"] = objectsEarly;
        state.counters["objects_at_50k"] = objectsMiddle;
        state.counters["objects_at_100k"] = objectsLate;
        // The most numerous root names at the end, for a count that grows.
        std::map<std::string, int> roots;
        World::get().forEachObject([&](platform::GameObject& o) {
            if (!o.parent()) ++roots[o.name()];
        });
        std::vector<std::pair<int, std::string>> top;
        for (const auto& [name, n] : roots) top.emplace_back(n, name);
        std::sort(top.rbegin(), top.rend());
        std::string label;
        for (std::size_t i = 0; i < top.size() && i < 4; ++i)
            label += (i ? ", " : "") + top[i].second + " x" + std::to_string(top[i].first);
        state.SetLabel(label);
        state.SetIterationTime(l / 1e6);
    }
}
BENCHMARK(BM_LongFight100k)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
