// The salon: building the scene, its busiest frames on the software renderer (the seventy foam
// pieces rubbed in; the shower over the foam with its drops), and a whole scripted playthrough
// headless as a multiple of real time. The first frame with the brush is the baseline.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "../tests/common/plans/SalonPlan.h"
#include "BenchUtil.h"
#include "care/Dog_Salon.h"
#include "core/Globals.h"
#include "engine/Engine.h"

using namespace eng;

namespace {

const PlanFn kPlan = [] { return act::salonPlaythrough(); };

void BM_SalonBuild(benchmark::State& state) { benchBuild<Dog_Salon>(state, 4); }
BENCHMARK(BM_SalonBuild)->Unit(benchmark::kMicrosecond);

void frameBench(benchmark::State& state, const std::string& mark, double after) {
    benchFrame<Dog_Salon>(state, kPlan, mark, after, 4);
}

void BM_SalonFrame_Brush(benchmark::State& state) { frameBench(state, "start", 0.5); }
BENCHMARK(BM_SalonFrame_Brush)->Unit(benchmark::kMicrosecond);

void BM_SalonFrame_Foam(benchmark::State& state) { frameBench(state, "tool 4", 0.3); }
BENCHMARK(BM_SalonFrame_Foam)->Unit(benchmark::kMicrosecond);

void BM_SalonFrame_Dryer(benchmark::State& state) { frameBench(state, "tool 5", 0.4); }
BENCHMARK(BM_SalonFrame_Dryer)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless; x_realtime = game seconds per wall second.
void BM_SalonPlaythrough(benchmark::State& state) { benchPlaythrough<Dog_Salon>(state, kPlan, 4); }
BENCHMARK(BM_SalonPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
