// Colouring: building the scene (75 pencils in their box, the canvas), and its busiest frames on
// the software renderer: a fast finger painting across the page, every move stamping some tens
// of brushes into the canvas, which is then drawn with the page over it. A still page is the
// baseline frame.
#include <benchmark/benchmark.h>

#include "BenchUtil.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "play/DrawingView.h"

using namespace eng;

namespace {

struct World : BenchWorld {
    explicit World(bool render) : BenchWorld(render) {
        LevelNo = 12;
        Director::getInstance()->runWithScene(Scene::create());
        driver.frame();
    }
    // A fresh colouring scene with its buttons in.
    void fresh() {
        Director::getInstance()->replaceScene(DrawingView::createScene());
        driver.frame();
        driver.advance(1.6);
    }
};

void BM_ColouringBuild(benchmark::State& state) { benchBuild<DrawingView>(state, 12); }
BENCHMARK(BM_ColouringBuild)->Unit(benchmark::kMicrosecond);

void BM_ColouringFrame_StillPage(benchmark::State& state) {
    World w(true);
    if (!w.ok) {
        state.SkipWithError("no SDL platform");
        return;
    }
    timeFrames(state, w, 600, true, [&] { w.fresh(); });
}
BENCHMARK(BM_ColouringFrame_StillPage)->Unit(benchmark::kMicrosecond);

// A zigzag over the whole page, `state.range(0)` units a frame: each frame stamps that many
// brushes into the canvas and draws it. The page is cleared now and then, as a child would.
void BM_ColouringFrame_Painting(benchmark::State& state) {
    World w(true);
    if (!w.ok) {
        state.SkipWithError("no SDL platform");
        return;
    }
    const float step = (float)state.range(0);
    Vec2 at{100, 360};
    float dx = step;
    auto restart = [&] {
        w.fresh();
        at = {100, 360};
        w.driver.touchDown(at);
        w.driver.frame();
        w.drawFrame();
    };
    restart();
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 600 == 0) {
            state.PauseTiming();
            w.driver.touchUp(at);
            restart();
            state.ResumeTiming();
        }
        at.x += dx;
        if (at.x > 540 || at.x < 100) {
            dx = -dx;
            at.x += 2 * dx;
            at.y = at.y > 880 ? 360 : at.y + 24;
        }
        w.driver.touchMove(at);
        w.driver.frame();
        w.drawFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ColouringFrame_Painting)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace
