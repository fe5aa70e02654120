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

struct World : BenchWorld {
    explicit World(bool render) : BenchWorld(render) {
        Director::getInstance()->runWithScene(Scene::create());
        driver.frame();
    }
    // A fresh surgery played by the scripted child up to a mark ("" = to the end); the game
    // seconds played.
    double playTo(const std::string& mark) {
        Director::getInstance()->replaceScene(SurgeryView::createScene());
        driver.frame();
        return act::play(driver, act::surgeryPlaythrough(), mark).seconds;
    }
};

void BM_SurgeryBuild(benchmark::State& state) {
    World w(false);
    for (auto _ : state) {
        Scene* s = SurgeryView::createScene();
        benchmark::DoNotOptimize(s);
        AutoreleasePool::instance().clear();
    }
}
BENCHMARK(BM_SurgeryBuild)->Unit(benchmark::kMicrosecond);

void frameBench(benchmark::State& state, const std::string& mark, double after) {
    World w(true);
    if (!w.ok) {
        state.SkipWithError("no SDL platform");
        return;
    }
    timeFrames(state, w, 90, true, [&] {
        w.playTo(mark);
        w.driver.advance(after);
    });
}

void BM_SurgeryFrame_Start(benchmark::State& state) { frameBench(state, "tool 1", 0.2); }
BENCHMARK(BM_SurgeryFrame_Start)->Unit(benchmark::kMicrosecond);

void BM_SurgeryFrame_Clock(benchmark::State& state) { frameBench(state, "clock", 2.0); }
BENCHMARK(BM_SurgeryFrame_Clock)->Unit(benchmark::kMicrosecond);

void BM_SurgeryFrame_Xray(benchmark::State& state) { frameBench(state, "repair", 0.1); }
BENCHMARK(BM_SurgeryFrame_Xray)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless; x_realtime = game seconds per wall second.
void BM_SurgeryPlaythrough(benchmark::State& state) {
    World w(false);
    double game = 0, wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += w.playTo("");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
}
BENCHMARK(BM_SurgeryPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
