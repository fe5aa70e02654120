// The slide puzzle: building the scene (nine tiles with their labels, the deal), the deal alone,
// its frames on the software renderer (the board in play; the win, with the picture growing
// over the board and the burst), and a whole solve headless as a multiple of real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "../tests/common/plans/PuzzlePlan.h"
#include "BenchUtil.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "play/Dog_Puzzel.h"

using namespace eng;

namespace {

struct World : BenchWorld {
    explicit World(bool render) : BenchWorld(render) {
        Director::getInstance()->runWithScene(Scene::create());
        driver.frame();
    }
    // A fresh puzzle solved by the scripted child up to a mark ("" = to the end); the game
    // seconds played.
    double playTo(const std::string& mark) {
        Director::getInstance()->replaceScene(Dog_Puzzel::createScene());
        driver.frame();
        Dog_Puzzel* p = nullptr;
        for (Node* c : Director::getInstance()->getRunningScene()->getChildren())
            if ((p = dynamic_cast<Dog_Puzzel*>(c))) break;
        if (!p) return 0;
        return act::play(driver, act::puzzlePlaythrough(p->dealt), mark).seconds;
    }
};

void BM_PuzzleBuild(benchmark::State& state) { benchBuild<Dog_Puzzel>(state); }
BENCHMARK(BM_PuzzleBuild)->Unit(benchmark::kMicrosecond);

void BM_PuzzleDeal(benchmark::State& state) {
    randomSeed(3);
    for (auto _ : state) benchmark::DoNotOptimize(Dog_Puzzel::Deal());
}
BENCHMARK(BM_PuzzleDeal);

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

// The board before the last move: eight tiles, their numbers, the guide; the frame a child
// looks at most of the time.
void BM_PuzzleFrame_Board(benchmark::State& state) { frameBench(state, "last move", 0.2); }
BENCHMARK(BM_PuzzleFrame_Board)->Unit(benchmark::kMicrosecond);

// Just after the win: the guide picture grows over the board and the burst is at its fullest.
void BM_PuzzleFrame_Win(benchmark::State& state) { frameBench(state, "solved", 0.05); }
BENCHMARK(BM_PuzzleFrame_Win)->Unit(benchmark::kMicrosecond);

// The whole level, scripted, headless; x_realtime = game seconds per wall second.
void BM_PuzzlePlaythrough(benchmark::State& state) {
    World w(false);
    double game = 0, wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += w.playTo("");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
}
BENCHMARK(BM_PuzzlePlaythrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
