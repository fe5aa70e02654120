// The kitchen: building the scene, its busiest frames on the software renderer (the soup stirred
// on the stove with the flame; the eggs baking in the oven with the smoke; the fan cooling them),
// and a whole scripted playthrough headless as a multiple of real time. The foods on the table
// at the start are the baseline frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "../tests/common/plans/KitchenPlan.h"
#include "BenchUtil.h"
#include "care/Dog_Eat.h"
#include "engine/Engine.h"

using namespace eng;

namespace {

const PlanFn kPlan = [] { return act::kitchenPlaythrough(); };

void BM_KitchenBuild(benchmark::State& state) { benchBuild<Dog_Eat>(state); }
BENCHMARK(BM_KitchenBuild)->Unit(benchmark::kMicrosecond);

void frameBench(benchmark::State& state, const std::string& mark, double after) {
    benchFrame<Dog_Eat>(state, kPlan, mark, after);
}

void BM_KitchenFrame_Foods(benchmark::State& state) { frameBench(state, "foods", 0.5); }
BENCHMARK(BM_KitchenFrame_Foods)->Unit(benchmark::kMicrosecond);

void BM_KitchenFrame_Stirring(benchmark::State& state) { frameBench(state, "the soup stirs", 0.5); }
BENCHMARK(BM_KitchenFrame_Stirring)->Unit(benchmark::kMicrosecond);

void BM_KitchenFrame_Baking(benchmark::State& state) { frameBench(state, "the eggs bake", 1.5); }
BENCHMARK(BM_KitchenFrame_Baking)->Unit(benchmark::kMicrosecond);

void BM_KitchenFrame_Fan(benchmark::State& state) { frameBench(state, "fan", 1.0); }
BENCHMARK(BM_KitchenFrame_Fan)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless (no picture is made, as in the binary's --headless runs);
// x_realtime = game seconds per wall second.
void BM_KitchenPlaythrough(benchmark::State& state) { benchPlaythrough<Dog_Eat>(state, kPlan); }
BENCHMARK(BM_KitchenPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
