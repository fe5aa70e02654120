// Dress-up: building the scene (six lists of nine buttons, each with its picture), its busiest
// frame on the software renderer (a list sliding in, clipped by its view, with a star trail and
// an item growing on the puppy), and a whole scripted playthrough headless as a multiple of real
// time. The settled set is the baseline frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "../tests/common/plans/DressUpPlan.h"
#include "BenchUtil.h"
#include "play/DressUp.h"

using namespace eng;

namespace {

const PlanFn kPlan = [] { return act::dressUpPlaythrough(); };

void BM_DressUpBuild(benchmark::State& state) { benchBuild<DressUp>(state); }
BENCHMARK(BM_DressUpBuild)->Unit(benchmark::kMicrosecond);

void frameBench(benchmark::State& state, const std::string& mark, double after) {
    benchFrame<DressUp>(state, kPlan, mark, after);
}

void BM_DressUpFrame_Settled(benchmark::State& state) { frameBench(state, "category 1", 0.1); }
BENCHMARK(BM_DressUpFrame_Settled)->Unit(benchmark::kMicrosecond);

// Just after the cap is tapped: the trail flies while the cap list still slides back.
void BM_DressUpFrame_TrailOverSlidingList(benchmark::State& state) { frameBench(state, "item of category 3", 0.05); }
BENCHMARK(BM_DressUpFrame_TrailOverSlidingList)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless; x_realtime = game seconds per wall second.
void BM_DressUpPlaythrough(benchmark::State& state) { benchPlaythrough<DressUp>(state, kPlan); }
BENCHMARK(BM_DressUpPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
