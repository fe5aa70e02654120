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

struct World : BenchWorld {
    explicit World(bool render) : BenchWorld(render) {
        Director::getInstance()->runWithScene(Scene::create());
        driver.frame();
    }
    // A fresh house scene played by the scripted child up to a mark ("" = to the end).
    // Returns the game seconds played.
    double playTo(const std::string& mark) {
        Director::getInstance()->replaceScene(HomeMaking::createScene());
        driver.frame();
        return act::play(driver, act::housePlaythrough(), mark).seconds;
    }
};

void BM_HouseBuild(benchmark::State& state) {
    World w(false);
    for (auto _ : state) {
        Scene* s = HomeMaking::createScene();
        benchmark::DoNotOptimize(s);
        AutoreleasePool::instance().clear();
    }
}
BENCHMARK(BM_HouseBuild)->Unit(benchmark::kMicrosecond);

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

void BM_HouseFrame_DustyGarden(benchmark::State& state) { frameBench(state, "dust", 0.5); }
BENCHMARK(BM_HouseFrame_DustyGarden)->Unit(benchmark::kMicrosecond);

void BM_HouseFrame_Watering(benchmark::State& state) { frameBench(state, "the can pours", 0.3); }
BENCHMARK(BM_HouseFrame_Watering)->Unit(benchmark::kMicrosecond);

void BM_HouseFrame_Eating(benchmark::State& state) { frameBench(state, "the puppy eats", 0.8); }
BENCHMARK(BM_HouseFrame_Eating)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless (no picture is made, as in the binary's --headless runs);
// x_realtime = game seconds per wall second.
void BM_HousePlaythrough(benchmark::State& state) {
    World w(false);
    double game = 0, wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += w.playTo("");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
}
BENCHMARK(BM_HousePlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
