// Garden repair: building the scene (fifty tufts, two close-ups), its busiest frames on the
// software renderer (the full lawn before the mowing, the litter before the blowing, the pipe close-up
// over the dimmed garden) and a whole scripted playthrough headless as a multiple of real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "../tests/common/plans/GardenPlan.h"
#include "BenchUtil.h"
#include "care/Garden_View.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "engine/platform/sdl/SdlPlatform.h"

using namespace eng;

namespace {

const PlanFn kPlan = [] { return act::gardenPlaythrough(); };

void BM_GardenBuild(benchmark::State& state) { benchBuild<Garden_View>(state); }
BENCHMARK(BM_GardenBuild)->Unit(benchmark::kMicrosecond);

void frameBench(benchmark::State& state, const std::string& mark, double after) {
    benchFrame<Garden_View>(state, kPlan, mark, after);
}

// The full lawn of fifty tufts, the mower waiting on it.
void BM_GardenFrame_Mowing(benchmark::State& state) { frameBench(state, "mowing", 3.0); }
BENCHMARK(BM_GardenFrame_Mowing)->Unit(benchmark::kMicrosecond);

void BM_GardenFrame_Blowing(benchmark::State& state) { frameBench(state, "blowing", 1.0); }
BENCHMARK(BM_GardenFrame_Blowing)->Unit(benchmark::kMicrosecond);

void BM_GardenFrame_Pipes(benchmark::State& state) { frameBench(state, "valve", 0.1); }
BENCHMARK(BM_GardenFrame_Pipes)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless (no picture is made, as in the binary's --headless runs);
// x_realtime = game seconds per wall second.
void BM_GardenPlaythrough(benchmark::State& state) { benchPlaythrough<Garden_View>(state, kPlan); }
BENCHMARK(BM_GardenPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
