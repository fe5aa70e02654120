// The rescue: building the scene (the biggest set of the game, with its two close-ups built and
// parked), its busiest frames on the software renderer (the healing pause with the dimmer and
// the clock over the whole set; the nail and ear close-ups, each the puppy's own paw or ear over
// a panel, over the dimmed puppy),
// and the whole scripted level headless as a multiple of real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "../tests/common/plans/RescuePlan.h"
#include "BenchUtil.h"
#include "care/Dog_Rescue.h"
#include "engine/Engine.h"

using namespace eng;

namespace {

const PlanFn kPlan = [] { return act::rescuePlaythrough(); };

void BM_RescueBuild(benchmark::State& state) { benchBuild<Dog_Rescue>(state); }
BENCHMARK(BM_RescueBuild)->Unit(benchmark::kMicrosecond);

void frameBench(benchmark::State& state, const std::string& mark, double after) {
    benchFrame<Dog_Rescue>(state, kPlan, mark, after);
}

void BM_RescueFrame_Start(benchmark::State& state) { frameBench(state, "litter", 0.5); }
BENCHMARK(BM_RescueFrame_Start)->Unit(benchmark::kMicrosecond);

void BM_RescueFrame_Healing(benchmark::State& state) { frameBench(state, "healing", 1.0); }
BENCHMARK(BM_RescueFrame_Healing)->Unit(benchmark::kMicrosecond);

void BM_RescueFrame_EarCloseUp(benchmark::State& state) { frameBench(state, "lice", 0.2); }
BENCHMARK(BM_RescueFrame_EarCloseUp)->Unit(benchmark::kMicrosecond);

// The nail close-up: its panel, the puppy's own paw over it, the nails, the plate and the clipper.
void BM_RescueFrame_NailCloseUp(benchmark::State& state) { frameBench(state, "nail tools", 0.3); }
BENCHMARK(BM_RescueFrame_NailCloseUp)->Unit(benchmark::kMicrosecond);

// x_realtime = game seconds per wall second.
void BM_RescuePlaythrough(benchmark::State& state) { benchPlaythrough<Dog_Rescue>(state, kPlan); }
BENCHMARK(BM_RescuePlaythrough)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
