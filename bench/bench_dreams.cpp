// The dreams and connect the dots: building both scenes, their busiest frames on the software
// renderer (a line dragged over a picture with most of its lines kept; the lit picture with its
// sparkles; the dream's praise burst as the next bubble grows in), and the whole level scripted
// headless as a multiple of real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "../tests/common/plans/DreamsPlan.h"
#include "BenchUtil.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "play/Dog_ConnectTheDot.h"
#include "play/DreamView.h"

using namespace eng;

namespace {

struct World : BenchWorld {
    explicit World(bool render) : BenchWorld(render) {
        Director::getInstance()->runWithScene(Scene::create());
        driver.frame();
    }
    // A fresh dream played by the scripted child up to a mark ("" = to the end); the game
    // seconds played.
    double playTo(const std::string& mark) {
        Complet_Cnt = 0;   // as a visit to the level screen leaves it
        Director::getInstance()->popToRootScene();
        Director::getInstance()->replaceScene(DreamView::createScene());
        driver.frame();
        return act::play(driver, act::dreamsPlaythrough(DreamObj), mark).seconds;
    }
    // Connect the dots alone on object 1 (22 dots), the line drawn up to dot `upTo`, finger held.
    void dotsTo(int upTo) {
        DreamObj = 1;
        Director::getInstance()->replaceScene(Dog_ConnectTheDot::createScene());
        driver.frame();
        const auto dots = act::dreamDots(1);
        driver.touchDown(dots[0]);
        driver.frame();
        for (int k = 1; k < upTo; ++k) {
            driver.touchMove(dots[(size_t)k]);
            driver.frame();
        }
    }
};

void BM_DreamViewBuild(benchmark::State& state) { benchBuild<DreamView>(state); }
BENCHMARK(BM_DreamViewBuild)->Unit(benchmark::kMicrosecond);

void BM_ConnectTheDotBuild(benchmark::State& state) {
    World w(false);
    DreamObj = 1;   // the most dots
    for (auto _ : state) {
        Scene* s = Dog_ConnectTheDot::createScene();
        benchmark::DoNotOptimize(s);
        AutoreleasePool::instance().clear();
    }
}
BENCHMARK(BM_ConnectTheDotBuild)->Unit(benchmark::kMicrosecond);

// The finger circles near the last dot with 20 lines kept and the rubber line redrawn each frame.
void BM_DotsFrame_Dragging(benchmark::State& state) {
    World w(true);
    if (!w.ok) {
        state.SkipWithError("no SDL platform");
        return;
    }
    w.dotsTo(21);
    const Vec2 at = act::dreamDots(1)[20];
    int i = 0;
    for (auto _ : state) {
        const float a = 0.3f * (float)i++;
        w.driver.touchMove(at + Vec2(10 * std::cos(a), 10 * std::sin(a)));
        w.driver.frame();
        w.drawFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DotsFrame_Dragging)->Unit(benchmark::kMicrosecond);

// The picture just lit: its sparkles and the praise.
void BM_DotsFrame_Lit(benchmark::State& state) {
    World w(true);
    if (!w.ok) {
        state.SkipWithError("no SDL platform");
        return;
    }
    timeFrames(state, w, 40, true, [&] {
        w.dotsTo(22);
        w.driver.advance(1.05);
    });
}
BENCHMARK(BM_DotsFrame_Lit)->Unit(benchmark::kMicrosecond);

// Back in the dream: the praise burst while the next bubble grows in.
void BM_DreamFrame_Praise(benchmark::State& state) {
    World w(true);
    if (!w.ok) {
        state.SkipWithError("no SDL platform");
        return;
    }
    timeFrames(state, w, 60, true, [&] {
        w.playTo("dream 1: closed");
        w.driver.advance(act::kDreamAgain - 1.0);
    });
}
BENCHMARK(BM_DreamFrame_Praise)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless; x_realtime = game seconds per wall second.
void BM_DreamsPlaythrough(benchmark::State& state) {
    World w(false);
    double game = 0, wall = 0;
    int pictures = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += w.playTo("");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        pictures += Complet_Cnt;
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
    // Pictures finished a run: 3 when the scripted child played the level to its popup.
    state.counters["pictures"] = (double)pictures / (double)state.iterations();
}
BENCHMARK(BM_DreamsPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
