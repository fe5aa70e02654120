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
