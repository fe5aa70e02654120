// Teeth cleaning: building the scene, its busiest frames on the software renderer (the magnifier
// with its wobbling germs over the dimmer; the water spray with the screen water fading in), and
// a whole scripted playthrough headless as a multiple of real time. The closed mouth is the
// baseline frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "../tests/common/plans/TeethPlan.h"
#include "BenchUtil.h"
#include "care/TeethClean.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "engine/platform/sdl/SdlPlatform.h"

using namespace eng;

namespace {

const PlanFn kPlan = [] { return act::teethPlaythrough(); };

void BM_TeethBuild(benchmark::State& state) { benchBuild<TeethClean>(state); }
BENCHMARK(BM_TeethBuild)->Unit(benchmark::kMicrosecond);

void frameBench(benchmark::State& state, const std::string& mark, double after) {
    benchFrame<TeethClean>(state, kPlan, mark, after);
}

void BM_TeethFrame_ClosedMouth(benchmark::State& state) { frameBench(state, "closed mouth", 0.5); }
BENCHMARK(BM_TeethFrame_ClosedMouth)->Unit(benchmark::kMicrosecond);

void BM_TeethFrame_Magnifier(benchmark::State& state) { frameBench(state, "tool 6", 0.5); }
BENCHMARK(BM_TeethFrame_Magnifier)->Unit(benchmark::kMicrosecond);

void BM_TeethFrame_WaterSpray(benchmark::State& state) { frameBench(state, "water spraying", 0.6); }
BENCHMARK(BM_TeethFrame_WaterSpray)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless (no picture is made, as in the binary's --headless runs);
// x_realtime = game seconds per wall second.
void BM_TeethPlaythrough(benchmark::State& state) { benchPlaythrough<TeethClean>(state, kPlan); }
BENCHMARK(BM_TeethPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
