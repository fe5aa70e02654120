/*
 * Takes one sprite through the engine end to end: a timed move that ends in a callback, a tap
 * heard by its layer, and a draw.
 */
#include "TestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {
class SmokeTest : public EngineTest {};
}

TEST_F(SmokeTest, SceneWithSpriteRunsActionsAndTouches) {
    Scene* s = runScene();
    Layer* layer = Layer::create();
    s->addChild(layer);
    Sprite* sp = Sprite::create("nothing.png");
    ASSERT_NE(sp, nullptr);
    // The expected size is that of the placeholder used when an image is not found.
    EXPECT_EQ(sp->getContentSize(), Size(64, 64));
    sp->setPosition(100, 100);
    layer->addChild(sp);
    int called = 0;
    sp->runAction(Sequence::create(MoveBy::create(0.5f, {10, 0}), CallFunc::create([&] { ++called; })));
    // 0.5 s is 30 frames, and the callback must run in the very frame that ends the move.
    frames(29);
    EXPECT_EQ(called, 0);
    frames(1);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(sp->getPositionX(), 110);

    auto* l = EventListenerTouchOneByOne::create();
    int began = 0, ended = 0;
    l->onTouchBegan = [&](Touch*, Event*) { ++began; return true; };
    l->onTouchEnded = [&](Touch*, Event*) { ++ended; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, layer);
    HeadlessDriver drv;
    drv.tap({100, 100});
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    DrawList dl;
    director()->draw(dl);
    EXPECT_EQ(dl.cmds.size(), 1u);
}
