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

struct World : BenchWorld {
    explicit World(bool render) : BenchWorld(render) {
        Director::getInstance()->runWithScene(Scene::create());
        driver.frame();
    }
    // A fresh dress-up scene played by the scripted child up to a mark ("" = to the end).
    // Returns the game seconds played.
    double playTo(const std::string& mark) {
        Director::getInstance()->replaceScene(DressUp::createScene());
        driver.frame();
        return act::play(driver, act::dressUpPlaythrough(), mark).seconds;
    }
};

void BM_DressUpBuild(benchmark::State& state) {
    World w(false);
    for (auto _ : state) {
        Scene* s = DressUp::createScene();
        benchmark::DoNotOptimize(s);
        AutoreleasePool::instance().clear();
    }
}
BENCHMARK(BM_DressUpBuild)->Unit(benchmark::kMicrosecond);

void frameBench(benchmark::State& state, const std::string& mark, double after) {
    World w(true);
    if (!w.ok) {
        state.SkipWithError("no SDL platform");
        return;
    }
    timeFrames(state, w, 20, true, [&] {
        w.playTo(mark);
        w.driver.advance(after);
    });
}

void BM_DressUpFrame_Settled(benchmark::State& state) { frameBench(state, "category 1", 0.1); }
BENCHMARK(BM_DressUpFrame_Settled)->Unit(benchmark::kMicrosecond);

// Just after the cap is tapped: the trail flies while the cap list still slides back.
void BM_DressUpFrame_TrailOverSlidingList(benchmark::State& state) { frameBench(state, "item of category 3", 0.05); }
BENCHMARK(BM_DressUpFrame_TrailOverSlidingList)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless; x_realtime = game seconds per wall second.
void BM_DressUpPlaythrough(benchmark::State& state) {
    World w(false);
    double game = 0, wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += w.playTo("");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
}
BENCHMARK(BM_DressUpPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
