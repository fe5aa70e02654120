// The house: building the scene, its busiest frames on the software renderer (the furnished
// garden with the puppy eating from its bowl; the watering can over the plant with its spray),
// and a whole scripted playthrough headless as a multiple of real time. The dusty garden at the
// start is the baseline frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "../tests/common/plans/HousePlan.h"
#include "BenchUtil.h"
#include "care/HomeMaking.h"
#include "engine/Engine.h"

using namespace eng;

namespace {

const PlanFn kPlan = [] { return act::housePlaythrough(); };

void BM_HouseBuild(benchmark::State& state) { benchBuild<HomeMaking>(state); }
BENCHMARK(BM_HouseBuild)->Unit(benchmark::kMicrosecond);

void frameBench(benchmark::State& state, const std::string& mark, double after) {
    benchFrame<HomeMaking>(state, kPlan, mark, after);
}

void BM_HouseFrame_DustyGarden(benchmark::State& state) { frameBench(state, "dust", 0.5); }
BENCHMARK(BM_HouseFrame_DustyGarden)->Unit(benchmark::kMicrosecond);

void BM_HouseFrame_Watering(benchmark::State& state) { frameBench(state, "the can pours", 0.3); }
BENCHMARK(BM_HouseFrame_Watering)->Unit(benchmark::kMicrosecond);

void BM_HouseFrame_Eating(benchmark::State& state) { frameBench(state, "the puppy eats", 0.8); }
BENCHMARK(BM_HouseFrame_Eating)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless (no picture is made, as in the binary's --headless runs);
// x_realtime = game seconds per wall second.
void BM_HousePlaythrough(benchmark::State& state) { benchPlaythrough<HomeMaking>(state, kPlan); }
BENCHMARK(BM_HousePlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

// The idle hint's own work: the progress mark it reads every frame, and the next move it works
// out and starts on the hand when the child has waited (the mop offered, three stains to scrub).
void BM_HouseIdleHint(benchmark::State& state) {
    benchAtMark<HomeMaking>(state, kPlan, 9, "mop", [](HomeMaking* t) {
        benchmark::DoNotOptimize(t->progressMark());
        benchmark::DoNotOptimize(t->nextMove());
    });
}
BENCHMARK(BM_HouseIdleHint)->Unit(benchmark::kMicrosecond);

}  // namespace
