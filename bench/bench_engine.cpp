// Engine hot paths: a busy frame of actions, and a touch through many listeners.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

using namespace eng;

namespace {

// Resets the Director before the new scene is made and run, so callers fetch the Director or its
// dispatcher only after this returns.
Scene* freshScene() {
    setLogToStderr(false);
    Director::reset();
    Scene* s = Scene::create();
    Director::getInstance()->runWithScene(s);
    return s;
}

// 2,000 sprites each running a three-step sequence, forever.
void BM_FrameWith2000Sequences(benchmark::State& state) {
    Scene* s = freshScene();
    for (int i = 0; i < 2000; ++i) {
        Sprite* sp = Sprite::create();
        sp->setContentSize({10, 10});
        // Integer division gives each row of y two sprites: i = 1999 lands at x 79, y 999.
        sp->setPosition((float)(i % 640), (float)(i / 2));
        s->addChild(sp);
        // One pass lasts 0.3 + 0.2 = 0.5 s, about 30 of the frames stepped below, so the sprites'
        // passes turn over many times in a long run.
        sp->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.3f, {5, 0}), ScaleTo::create(0.2f, 1.2f),
                                                             CallFunc::create([] {}))));
    }
    Director* d = Director::getInstance();
    DrawList dl;
    for (auto _ : state) {
        d->mainLoop(1.0f / 60);
        d->draw(dl);
        benchmark::DoNotOptimize(dl.cmds.size());
    }
    Director::reset();
}
BENCHMARK(BM_FrameWith2000Sequences)->Unit(benchmark::kMicrosecond);

// One tap (began + ended) asked of 200 non-claiming listeners and claimed by the last.
void BM_TouchThrough200Listeners(benchmark::State& state) {
    Scene* s = freshScene();
    EventDispatcher* ed = Director::getInstance()->getEventDispatcher();
    int claimed = 0;
    for (int i = 0; i < 200; ++i) {
        Node* n = Node::create();
        // Z-order falls from 200 to 1, which puts the one claiming node (i = 199) at the bottom,
        // behind the 199 that refuse.
        s->addChild(n, 200 - i);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        bool last = i == 199;
        l->onTouchBegan = [last](Touch*, Event*) { return last; };
        // Captured by reference, so the count must outlive the listeners; the Director is reset
        // before it goes out of scope.
        l->onTouchEnded = [&claimed](Touch*, Event*) { ++claimed; };
        ed->addEventListenerWithSceneGraphPriority(l, n);
    }
    for (auto _ : state) {
        ed->touchBegan(0, {100, 100});
        ed->touchEnded(0, {100, 100});
    }
    benchmark::DoNotOptimize(claimed);
    Director::reset();
}
BENCHMARK(BM_TouchThrough200Listeners)->Unit(benchmark::kMicrosecond);

}  // namespace
