// The window's draw of a level at its enemy limit: the shipped endless level "Map(11)" at its limit
// of 20 enemies with 100 player bullets in flight (bench/EndlessLevel.h), without and with its
// barrels and grenades going off, drawn by the windowed host. Each iteration's time is the host's own draw of
// that frame, from the first GL call to glFinish; the game's frame and the swap are left out. Needs
// a display: run under `xvfb-run -a -s '-screen 0 1280x720x24'` for Mesa's software OpenGL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../app/window/WindowHost.h"
#include "EndlessLevel.h"

namespace {

constexpr int kDrawnFrames = 600;  // 10 s of game time

std::unique_ptr<app::window::Host> openWindow(benchmark::State& state) {
    std::string error;
    auto host = app::window::Host::open(1280, 720, "frame_bench", error);
    if (!host) state.SkipWithError(("no window (run under xvfb-run): " + error).c_str());
    return host;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// Frames as the game runs them, each drawn once; the level is put back between frames as its
// frame bench does, and that frame's draw is not counted.
void drawFrames(benchmark::State& state, bench::endless::EndlessLevel& level, app::window::Host& host) {
    std::vector<double> ms;
    ms.reserve(kDrawnFrames);
    long frame = 0;
    for (auto _ : state) {
        if (++frame % bench::endless::kSampleEvery == 0) level.sample();
        if (level.needsTopUp()) level.topUp();
        host.pollEvents();
        const double before = host.stats().totalMs;
        level.frame();
        host.present();
        const double drawn = host.stats().totalMs - before;
        state.SetIterationTime(drawn / 1e3);
        ms.push_back(drawn);
    }
    state.counters["draw_median_ms"] = percentile(ms, 0.5);
    state.counters["draw_p95_ms"] = percentile(ms, 0.95);
    state.counters["draw_worst_ms"] = percentile(ms, 1.0);
    state.SetLabel(host.renderer());
}

// Argument 1: with the barrels going off and the player's grenades; 0: the enemies and bullets alone.
void BM_WindowDrawEndless(benchmark::State& state) {
    bench::endless::EndlessLevel level(false, state.range(0) != 0);
    auto host = openWindow(state);
    if (!host) return;
    drawFrames(state, level, *host);
    host.reset();
    level.report(state);
}
BENCHMARK(BM_WindowDrawEndless)->Arg(0)->Arg(1)->Iterations(kDrawnFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
