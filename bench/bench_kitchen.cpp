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

struct World : BenchWorld {
    explicit World(bool render) : BenchWorld(render) {
        Director::getInstance()->runWithScene(Scene::create());
        driver.frame();
    }
    // A fresh kitchen scene played by the scripted child up to a mark ("" = to the end).
    // Returns the game seconds played.
    double playTo(const std::string& mark) {
        Director::getInstance()->replaceScene(Dog_Eat::createScene());
        driver.frame();
        return act::play(driver, act::kitchenPlaythrough(), mark).seconds;
    }
};

void BM_KitchenBuild(benchmark::State& state) {
    World w(false);
    for (auto _ : state) {
        Scene* s = Dog_Eat::createScene();
        benchmark::DoNotOptimize(s);
        AutoreleasePool::instance().clear();
    }
}
BENCHMARK(BM_KitchenBuild)->Unit(benchmark::kMicrosecond);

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
void BM_KitchenPlaythrough(benchmark::State& state) {
    World w(false);
    double game = 0, wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += w.playTo("");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
}
BENCHMARK(BM_KitchenPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
