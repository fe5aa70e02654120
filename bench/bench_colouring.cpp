// Colouring: building the scene (75 pencils in their box, the canvas), and its busiest frames on
// the software renderer: a fast finger painting across the page, every move stamping some tens
// of brushes into the canvas, which is then drawn with the page over it. A still page is the
// baseline frame. Then what keeping the drawings costs: opening the book on a kept page painted
// again stroke by stroke (and drawn), saving a page, and the gallery opening on many drawings.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <stdlib.h>

#include "BenchUtil.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "play/DrawingBook.h"
#include "play/DrawingView.h"
#include "play/UserDrwing.h"

using namespace eng;

namespace {

// A busy page: n strokes of 300 units in zigzags across the page, a point every 6 units as a
// finger on a phone gives them.
Drawing busyPage(int n) {
    Drawing d;
    d.page = 3;
    for (int i = 0; i < n; ++i) {
        PaintStroke s{1 + i % 75, {}};
        const float y = 360 + (float)((i * 37) % 560);
        for (int k = 0; k <= 50; ++k) s.points.push_back(book::snap({100 + 6.f * (float)k, y + (float)(k % 2) * 8}));
        d.strokes.push_back(std::move(s));
    }
    return d;
}

struct World : BenchWorld {
    std::string dir;
    explicit World(bool render) : BenchWorld(render) {
        LevelNo = 12;
        // The book saves its page: into a folder of its own, removed at the end.
        char tmpl[] = "/tmp/pc-bench-colour-XXXXXX";
        dir = mkdtemp(tmpl) ? tmpl : "/tmp";
        FileUtils::getInstance()->setWritablePath(dir);
        Director::getInstance()->runWithScene(Scene::create());
        driver.frame();
    }
    ~World() {
        Director::reset();
        std::error_code ec;
        if (dir != "/tmp") std::filesystem::remove_all(dir, ec);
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

// The book opened on a kept page of `state.range(0)` strokes: built, painted again and its first
// frame drawn on the software renderer.
void BM_ColouringOpenKeptPage(benchmark::State& state) {
    World w(true);
    if (!w.ok) {
        state.SkipWithError("no SDL platform");
        return;
    }
    book::saveCurrent(busyPage((int)state.range(0)));
    for (auto _ : state) {
        Director::getInstance()->replaceScene(DrawingView::createScene());
        w.driver.frame();
        w.drawFrame();
    }
    state.counters["strokes"] = (double)state.range(0);
}
BENCHMARK(BM_ColouringOpenKeptPage)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);

// Saving the page at a stroke's end (the JSON and the atomic write, flushed to the disk).
void BM_ColouringSavePage(benchmark::State& state) {
    World w(false);
    const Drawing d = busyPage((int)state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(book::saveCurrent(d));
    state.counters["bytes"] = (double)book::toJson(d).size();
}
BENCHMARK(BM_ColouringSavePage)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);

// The gallery opened on `state.range(0)` kept drawings of 100 strokes each: its first frame,
// with the thumbnails in sight painted, drawn.
void BM_GalleryOpen(benchmark::State& state) {
    World w(true);
    if (!w.ok) {
        state.SkipWithError("no SDL platform");
        return;
    }
    for (int i = 0; i < state.range(0); ++i) book::keep(busyPage(100));
    for (auto _ : state) {
        Director::getInstance()->replaceScene(UserDrwing::createScene());
        w.driver.frame();
        w.drawFrame();
    }
}
BENCHMARK(BM_GalleryOpen)->Arg(6)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
