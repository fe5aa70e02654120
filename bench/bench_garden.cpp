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

struct World : BenchWorld {
    explicit World(bool render) : BenchWorld(render) {
        Director::getInstance()->runWithScene(Scene::create());
        driver.frame();
    }
    // A fresh garden scene played by the scripted child up to a mark ("" = to the end).
    // Returns the game seconds played.
    double playTo(const std::string& mark) {
        Director::getInstance()->replaceScene(Garden_View::createScene());
        driver.frame();
        return act::play(driver, act::gardenPlaythrough(), mark).seconds;
    }
};

void BM_GardenBuild(benchmark::State& state) {
    World w(false);
    for (auto _ : state) {
        Scene* s = Garden_View::createScene();
        benchmark::DoNotOptimize(s);
        AutoreleasePool::instance().clear();
    }
}
BENCHMARK(BM_GardenBuild)->Unit(benchmark::kMicrosecond);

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

// The full lawn of fifty tufts, the mower waiting on it.
void BM_GardenFrame_Mowing(benchmark::State& state) { frameBench(state, "mowing", 3.0); }
BENCHMARK(BM_GardenFrame_Mowing)->Unit(benchmark::kMicrosecond);

void BM_GardenFrame_Blowing(benchmark::State& state) { frameBench(state, "blowing", 1.0); }
BENCHMARK(BM_GardenFrame_Blowing)->Unit(benchmark::kMicrosecond);

void BM_GardenFrame_Pipes(benchmark::State& state) { frameBench(state, "valve", 0.1); }
BENCHMARK(BM_GardenFrame_Pipes)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless (no picture is made, as in the binary's --headless runs);
// x_realtime = game seconds per wall second.
void BM_GardenPlaythrough(benchmark::State& state) {
    World w(false);
    double game = 0, wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += w.playTo("");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
}
BENCHMARK(BM_GardenPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
