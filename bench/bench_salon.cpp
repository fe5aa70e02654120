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

struct World : BenchWorld {
    explicit World(bool render) : BenchWorld(render) {
        LevelNo = 4;
        Director::getInstance()->runWithScene(Scene::create());
        driver.frame();
    }
    // A fresh salon played by the scripted child up to a mark ("" = to the end); the game
    // seconds played.
    double playTo(const std::string& mark) {
        Director::getInstance()->replaceScene(Dog_Salon::createScene());
        driver.frame();
        return act::play(driver, act::salonPlaythrough(), mark).seconds;
    }
};

void BM_SalonBuild(benchmark::State& state) {
    World w(false);
    for (auto _ : state) {
        Scene* s = Dog_Salon::createScene();
        benchmark::DoNotOptimize(s);
        AutoreleasePool::instance().clear();
    }
}
BENCHMARK(BM_SalonBuild)->Unit(benchmark::kMicrosecond);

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

void BM_SalonFrame_Brush(benchmark::State& state) { frameBench(state, "start", 0.5); }
BENCHMARK(BM_SalonFrame_Brush)->Unit(benchmark::kMicrosecond);

void BM_SalonFrame_Foam(benchmark::State& state) { frameBench(state, "tool 4", 0.3); }
BENCHMARK(BM_SalonFrame_Foam)->Unit(benchmark::kMicrosecond);

void BM_SalonFrame_Dryer(benchmark::State& state) { frameBench(state, "tool 5", 0.4); }
BENCHMARK(BM_SalonFrame_Dryer)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless; x_realtime = game seconds per wall second.
void BM_SalonPlaythrough(benchmark::State& state) {
    World w(false);
    double game = 0, wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += w.playTo("");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
}
BENCHMARK(BM_SalonPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
