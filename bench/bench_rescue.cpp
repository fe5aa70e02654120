// The rescue: building the scene (the biggest set of the game, with its two close-ups built and
// parked), its busiest frames on the software renderer (the healing pause with the dimmer and
// the clock over the whole set; the ear close-up with its walking lice over the dimmed puppy),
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

struct World : BenchWorld {
    explicit World(bool render) : BenchWorld(render) {
        Director::getInstance()->runWithScene(Scene::create());
        driver.frame();
    }
    // A fresh rescue played by the scripted child up to a mark ("" = to the end); game seconds.
    double playTo(const std::string& mark) {
        Director::getInstance()->replaceScene(Dog_Rescue::createScene());
        driver.frame();
        return act::play(driver, act::rescuePlaythrough(), mark).seconds;
    }
};

void BM_RescueBuild(benchmark::State& state) {
    World w(false);
    for (auto _ : state) {
        Scene* s = Dog_Rescue::createScene();
        benchmark::DoNotOptimize(s);
        AutoreleasePool::instance().clear();
    }
}
BENCHMARK(BM_RescueBuild)->Unit(benchmark::kMicrosecond);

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

void BM_RescueFrame_Start(benchmark::State& state) { frameBench(state, "litter", 0.5); }
BENCHMARK(BM_RescueFrame_Start)->Unit(benchmark::kMicrosecond);

void BM_RescueFrame_Healing(benchmark::State& state) { frameBench(state, "healing", 1.0); }
BENCHMARK(BM_RescueFrame_Healing)->Unit(benchmark::kMicrosecond);

void BM_RescueFrame_EarCloseUp(benchmark::State& state) { frameBench(state, "lice", 0.2); }
BENCHMARK(BM_RescueFrame_EarCloseUp)->Unit(benchmark::kMicrosecond);

// x_realtime = game seconds per wall second.
void BM_RescuePlaythrough(benchmark::State& state) {
    World w(false);
    double game = 0, wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += w.playTo("");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
}
BENCHMARK(BM_RescuePlaythrough)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
