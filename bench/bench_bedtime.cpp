// Bedtime: building the scene, its busiest frames on the software renderer (the lullaby with its
// notes rising while the puppy is sprayed; the darkened room with the sleep signs over the popup's
// arrival), and a whole scripted playthrough headless as a multiple of real time. The room with
// the puppy standing is the baseline frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "../tests/common/plans/BedtimePlan.h"
#include "BenchUtil.h"
#include "care/Sleep_View.h"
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
    // A fresh bedtime scene played by the scripted child up to a mark ("" = to the end).
    // Returns the game seconds played.
    double playTo(const std::string& mark) {
        Director::getInstance()->replaceScene(Sleep_View::createScene());
        driver.frame();
        return act::play(driver, act::bedtimePlaythrough(), mark).seconds;
    }
};

void BM_BedtimeBuild(benchmark::State& state) {
    World w(false);
    for (auto _ : state) {
        Scene* s = Sleep_View::createScene();
        benchmark::DoNotOptimize(s);
        AutoreleasePool::instance().clear();
    }
}
BENCHMARK(BM_BedtimeBuild)->Unit(benchmark::kMicrosecond);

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

void BM_BedtimeFrame_Room(benchmark::State& state) { frameBench(state, "tool 1", 0.5); }
BENCHMARK(BM_BedtimeFrame_Room)->Unit(benchmark::kMicrosecond);

void BM_BedtimeFrame_LullabyAndMist(benchmark::State& state) { frameBench(state, "lamp", 0); }
BENCHMARK(BM_BedtimeFrame_LullabyAndMist)->Unit(benchmark::kMicrosecond);

void BM_BedtimeFrame_Asleep(benchmark::State& state) { frameBench(state, "done", 0); }
BENCHMARK(BM_BedtimeFrame_Asleep)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless (no picture is made, as in the binary's --headless runs);
// x_realtime = game seconds per wall second.
void BM_BedtimePlaythrough(benchmark::State& state) {
    World w(false);
    double game = 0, wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += w.playTo("");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
}
BENCHMARK(BM_BedtimePlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
