// The window-shape rules of the kit: what waits out of sight lies wholly outside the window at
// every shape and size of node, what is placed by the window's edges stays within the playable
// column, and a background covers the window without going out of shape.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "core/CareKit.h"
#include "core/WindowFit.h"

using namespace eng;

namespace {

struct Frame {
    float w, h;
};
bool contains(const Rect& outer, const Rect& inner) {
    return inner.getMinX() >= outer.getMinX() - 0.01f && inner.getMaxX() <= outer.getMaxX() + 0.01f &&
           inner.getMinY() >= outer.getMinY() - 0.01f && inner.getMaxY() <= outer.getMaxY() + 0.01f;
}
constexpr Frame kFrames[] = {{640, 1136}, {1136, 640}, {1080, 2400}, {1000, 1000}, {768, 1024}, {2560, 1080}};

class WindowFitTest : public GameTest {
protected:
    Layer* screen = nullptr;
    void at(Frame f) {
        useFrame(f.w, f.h);
        if (screen) screen->release();
        screen = Layer::create();
        screen->retain();
    }
    void TearDown() override {
        if (screen) screen->release();
        GameTest::TearDown();
    }
    // A sprite of a picture of the given size in canvas units, with a child reaching out.
    Sprite* piece(const char* image, float scale, Vec2 anchor = {0.5f, 0.5f}, float rotation = 0) {
        Sprite* s = addSprite(screen, image, 320, 568);
        s->setScale(scale);
        s->setAnchorPoint(anchor);
        s->setRotation(rotation);
        return s;
    }
};

TEST_F(WindowFitTest, ParksLieWhollyOutsideTheWindowOnEverySide) {
    struct Piece {
        const char* image;
        float scale;
        Vec2 anchor;
        float rotation;
    };
    // Small and large, off-centre anchors, turned, and one whose child reaches past it.
    const Piece pieces[] = {{"Color_Brush_1.png", 1, {0.5f, 0.5f}, 0}, {"Main_Mouth.png", 1.6f, {0.1f, 0.9f}, 0},
                            {"Black_image.png", 1, {0.5f, 0.5f}, 30}, {"Teeth_Hand.png", 2.5f, {1, 0}, 0}};
    for (Frame f : kFrames) {
        at(f);
        const Rect win = visibleCanvas();
        for (const Piece& p : pieces) {
            SCOPED_TRACE(testing::Message() << f.w << "x" << f.h << " " << p.image);
            Sprite* s = piece(p.image, p.scale, p.anchor, p.rotation);
            Sprite* child = addSprite(s, "Main_Mouth.png", s->getContentSize().width * 2, 0);
            auto outside = [&] {
                const Rect e = extentOf(s);
                return e.getMaxX() < win.getMinX() || e.getMinX() > win.getMaxX() || e.getMaxY() < win.getMinY() ||
                       e.getMinY() > win.getMaxY();
            };
            s->setPositionX(kit::offLeft(s, -300));
            EXPECT_TRUE(outside()) << "left";
            EXPECT_TRUE(isOutOfSight(s));
            s->setPositionX(kit::offRight(s, 940));
            EXPECT_TRUE(outside()) << "right";
            s->setPosition(320, kit::offBelow(s, -300));
            EXPECT_TRUE(outside()) << "below";
            s->setPositionY(kit::offAbove(s, 1436));
            EXPECT_TRUE(outside()) << "above";
            s->setPosition(320, 568);
            kit::park(s, kit::kReleasePark);
            EXPECT_TRUE(outside()) << "release park";
            // A hidden child takes no room: the park comes no further out than the piece needs.
            const float withChild = kit::offRight(s, 940);
            child->setVisible(false);
            EXPECT_LE(kit::offRight(s, 940), withChild);
            EXPECT_LE(kit::park(s, kit::kReleasePark).x, -300 - mrXMaxGap);
            EXPECT_TRUE(outside()) << "release park, alone";
            s->removeFromParent();
        }
    }
}

TEST_F(WindowFitTest, ParksKeepTheirPlaceWhereThatIsOutOfSightAlready) {
    // A small node keeps the place the level wrote, moved only by the margin.
    for (Frame f : kFrames) {
        at(f);
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
        Sprite* s = piece("Color_Brush_1.png", 1);
        EXPECT_FLOAT_EQ(kit::offLeft(s, -300), -300 - mrXMaxGap);
        EXPECT_FLOAT_EQ(kit::offRight(s, 940), 940 + mrXMaxGap);
        EXPECT_FLOAT_EQ(kit::offBelow(s, -300), -300 - mrYMaxGap);
        EXPECT_FLOAT_EQ(kit::offAbove(s, 1436), 1436 + mrYMaxGap);
        EXPECT_EQ(outOfSight(s, {300, -300}).x, 300) << "a coordinate within the canvas stays";
    }
}

TEST_F(WindowFitTest, ThePlayableColumnReachesAtMostEightyPastTheCanvas) {
    for (Frame f : kFrames) {
        at(f);
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
        EXPECT_FLOAT_EQ(playGapX(), std::min(mrXMaxGap, kPlayReach));
        EXPECT_FLOAT_EQ(playGapY(), std::min(mrYMaxGap, kPlayReach));
        const Rect a = playArea(), win = visibleCanvas();
        EXPECT_GE(a.getMinX(), win.getMinX());
        EXPECT_LE(a.getMaxX(), win.getMaxX());
        EXPECT_GE(a.getMinX(), -kPlayReach);
        EXPECT_LE(a.getMaxY(), 1136 + kPlayReach);
        // The tool bar slides in within the column and waits wholly out of sight.
        kit::ToolProgress bar = kit::makeToolProgress(screen);
        EXPECT_TRUE(isOutOfSight(bar.frame)) << "parked";
        bar.frame->setPositionX(bar.inX());
        EXPECT_LE(bar.frame->getBoundingBox().getMaxX(), a.getMaxX() + 0.01f) << "slid in";
        EXPECT_GE(bar.frame->getBoundingBox().getMinX(), 0) << "slid in";
        bar.frame->setPositionX(bar.outX());
        EXPECT_TRUE(isOutOfSight(bar.frame)) << "slid out";
    }
}

TEST_F(WindowFitTest, ABackgroundCoversTheWindowAtOneScale) {
    for (Frame f : kFrames) {
        at(f);
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
        for (Vec2 anchor : {Vec2(0.5f, 0.5f), Vec2(0.5f, 0)}) {
            Sprite* bg = piece("Main_BG.jpg", 1, anchor);
            const float s = coverBackground(bg);
            EXPECT_EQ(bg->getScaleX(), bg->getScaleY()) << "never out of shape";
            EXPECT_EQ(bg->getScaleX(), s);
            EXPECT_GE(s, 1);
            const Rect b = bg->getBoundingBox(), win = visibleCanvas();
            EXPECT_LE(b.getMinX(), win.getMinX());
            EXPECT_GE(b.getMaxX(), win.getMaxX());
            EXPECT_LE(b.getMinY(), win.getMinY());
            EXPECT_GE(b.getMaxY(), win.getMaxY());
            EXPECT_NEAR(b.getMidX(), 320, 0.01f) << "the picture's middle on the canvas's";
            EXPECT_NEAR(b.getMidY(), 568, 0.01f);
            bg->removeFromParent();
        }
    }
}

}  // namespace

namespace {

// A screen built for one window and fitted to another: covers cover the new one, what waited
// out of sight still does, what stood whole on screen still does, and nothing else moves.
TEST_F(WindowFitTest, ARefitKeepsEachPieceToItsRule) {
    struct Change {
        Frame from, to;
    };
    for (Change c : {Change{{1080, 2400}, {1136, 640}}, Change{{1136, 640}, {640, 1136}}, Change{{640, 1136}, {1000, 1000}}}) {
        SCOPED_TRACE(testing::Message() << c.from.w << "x" << c.from.h << " -> " << c.to.w << "x" << c.to.h);
        at(c.from);
        Sprite* bg = piece("Main_BG.jpg", 1);
        coverBackground(bg);
        Sprite* dim = piece("Black_image.png", 1);
        const Vec2 stretch = coverWindow(dim);
        Sprite* rays = addSprite(dim, "Pop_Rays.png", 10, 10);
        keepShape(rays, stretch);
        Sprite* parkedLeft = piece("Teeth_Hand.png", 1);
        // Down by the window's bottom, as a tray's thumbnail waits for its turn.
        parkedLeft->setPosition(kit::offLeft(parkedLeft, -300),
                                visibleCanvas().getMinY() + parkedLeft->getBoundingBox().size.height / 2);
        Sprite* parkedBelow = piece("Main_Mouth.png", 1);
        parkedBelow->setPosition(320, kit::offBelow(parkedBelow, -300));
        Sprite* byEdge = piece("Home.png", 1);
        byEdge->setPosition(55 - playGapX(), 1081 + playGapY());
        Sprite* middle = piece("Main_Button.png", 1);
        const Rect before = visibleCanvas();

        useFrame(c.to.w, c.to.h);
        refitScreen(screen, before);
        const Rect win = visibleCanvas();
        EXPECT_EQ(screen->getScaleX(), mrXscale);
        EXPECT_EQ(screen->getScaleY(), mrYscale);
        EXPECT_TRUE(contains(bg->getBoundingBox(), win)) << "the background covers the new window";
        EXPECT_TRUE(contains(dim->getBoundingBox(), win)) << "the overlay covers the new window";
        EXPECT_FLOAT_EQ(rays->getScaleX() * dim->getScaleX(), 1) << "the rays keep their shape";
        EXPECT_FLOAT_EQ(rays->getScaleY() * dim->getScaleY(), 1);
        EXPECT_TRUE(isOutOfSight(parkedLeft)) << "parked left";
        EXPECT_TRUE(isOutOfSight(parkedBelow)) << "parked below";
        const Rect e = extentOf(parkedLeft);
        EXPECT_GE(e.getMinY(), win.getMinY() - 0.01f) << "level with the window, to slide in whole";
        EXPECT_TRUE(contains(win, byEdge->getBoundingBox())) << "what stood by the edge is still whole";
        EXPECT_EQ(middle->getPosition(), Vec2(320, 568)) << "nothing else moves";
        screen->removeAllChildren();
    }
}

}  // namespace
