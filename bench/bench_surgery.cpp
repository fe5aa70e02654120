// The surgery: building the scene, its busiest frames on the software renderer (the clock over
// the dimmer while the bandages work; the X-ray with its bones over the dimmer), and a whole
// scripted playthrough headless as a multiple of real time. The first frame is the baseline.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "../tests/common/plans/SurgeryPlan.h"
#include "BenchUtil.h"
#include "care/SurgeryView.h"
#include "core/Globals.h"
#include "engine/Engine.h"

using namespace eng;

namespace {

const PlanFn kPlan = [] { return act::surgeryPlaythrough(); };

void BM_SurgeryBuild(benchmark::State& state) { benchBuild<SurgeryView>(state); }
BENCHMARK(BM_SurgeryBuild)->Unit(benchmark::kMicrosecond);

void frameBench(benchmark::State& state, const std::string& mark, double after) {
    benchFrame<SurgeryView>(state, kPlan, mark, after);
}

void BM_SurgeryFrame_Start(benchmark::State& state) { frameBench(state, "tool 1", 0.2); }
BENCHMARK(BM_SurgeryFrame_Start)->Unit(benchmark::kMicrosecond);

void BM_SurgeryFrame_Clock(benchmark::State& state) { frameBench(state, "clock", 2.0); }
BENCHMARK(BM_SurgeryFrame_Clock)->Unit(benchmark::kMicrosecond);

void BM_SurgeryFrame_Xray(benchmark::State& state) { frameBench(state, "repair", 0.1); }
BENCHMARK(BM_SurgeryFrame_Xray)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless; x_realtime = game seconds per wall second.
void BM_SurgeryPlaythrough(benchmark::State& state) { benchPlaythrough<SurgeryView>(state, kPlan); }
BENCHMARK(BM_SurgeryPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

// The idle hint's own work: the progress mark it reads every frame, and the next move it works
// out and starts on the hand when the child has waited (the tweezers offered, their way through a thorn to the tray).
void BM_SurgeryIdleHint(benchmark::State& state) {
    benchAtMark<SurgeryView>(state, kPlan, 10, "tool 3", [](SurgeryView* t) {
        benchmark::DoNotOptimize(t->tools.progressMark());
        benchmark::DoNotOptimize(t->nextMove());
    });
}
BENCHMARK(BM_SurgeryIdleHint)->Unit(benchmark::kMicrosecond);

}  // namespace
