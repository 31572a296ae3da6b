// The frame of the endless level "Map(11)" at its enemy limit (the level is bench/EndlessLevel.h),
// with bullet time off and on.
#include <benchmark/benchmark.h>

#include "EndlessLevel.h"

namespace {

using namespace bench::endless;

// Arg 0: bullet time off; 1: on for the whole run.
void BM_EndlessLevelFrame(benchmark::State& state) {
    EndlessLevel level(state.range(0) != 0);
    long frame = 0;
    for (auto _ : state) {
        const bool sampleNow = ++frame % kSampleEvery == 0;
        if (sampleNow || level.needsTopUp()) {
            state.PauseTiming();
            if (sampleNow) level.sample();
            level.topUp();
            state.ResumeTiming();
        }
        level.frame();
    }
    level.report(state);
}
BENCHMARK(BM_EndlessLevelFrame)->Arg(0)->Arg(1)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
