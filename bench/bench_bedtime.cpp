// Bedtime: building the scene, its busiest frames on the software renderer (the lullaby with its
// notes rising while the puppy is sprayed; the darkened room with the sleep signs over the popup's
// arrival), and a whole scripted playthrough headless as a multiple of real time. The room with
// the puppy standing is the baseline frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "../tests/common/plans/BedtimePlan.h"
#include "BenchUtil.h"
#include "care/Sleep_View.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "engine/platform/sdl/SdlPlatform.h"

using namespace eng;

namespace {

const PlanFn kPlan = [] { return act::bedtimePlaythrough(); };

void BM_BedtimeBuild(benchmark::State& state) { benchBuild<Sleep_View>(state); }
BENCHMARK(BM_BedtimeBuild)->Unit(benchmark::kMicrosecond);

void frameBench(benchmark::State& state, const std::string& mark, double after) {
    benchFrame<Sleep_View>(state, kPlan, mark, after);
}

void BM_BedtimeFrame_Room(benchmark::State& state) { frameBench(state, "tool 1", 0.5); }
BENCHMARK(BM_BedtimeFrame_Room)->Unit(benchmark::kMicrosecond);

void BM_BedtimeFrame_LullabyAndMist(benchmark::State& state) { frameBench(state, "lamp", 0); }
BENCHMARK(BM_BedtimeFrame_LullabyAndMist)->Unit(benchmark::kMicrosecond);

void BM_BedtimeFrame_Asleep(benchmark::State& state) { frameBench(state, "done", 0); }
BENCHMARK(BM_BedtimeFrame_Asleep)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless (no picture is made, as in the binary's --headless runs);
// x_realtime = game seconds per wall second.
void BM_BedtimePlaythrough(benchmark::State& state) { benchPlaythrough<Sleep_View>(state, kPlan); }
BENCHMARK(BM_BedtimePlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
