// The colouring book: built headless and played by touches and time; the paint as the stamps
// drawn into the canvas, the pencils, the pages, the hint, and the mends (the box's width, the
// hint scheduled once, no file written).
#include <filesystem>
#include <set>
#include <tuple>

#include "ActivityTest.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"
#include "plans/ColouringPlan.h"
#include "play/DrawingView.h"

using namespace eng;

namespace {

// A stamp drawn into the canvas: where its centre is and its tint.
struct Stamp {
    Vec2 at;
    Color4B tint;
};

class ColouringTest : public ActivityTest<DrawingView> {
protected:
    act::ActivityPlan playthrough() const override { return act::colouringPlaythrough(mrXMaxGap, mrYMaxGap); }
    Vec2 probe() const override { return {0, 0}; }

    // The canvas's work not yet drawn, read as stamps (quads of the brush) since the last clear.
    std::vector<Stamp> stamps() const {
        std::vector<Stamp> out;
        for (const TargetOp& op : t->canvas->pendingOps()) {
            if (op.clear) out.clear();
            for (const DrawCmd& c : op.cmds)
                for (size_t i = 0; i + 6 <= c.verts.size(); i += 6) {
                    const Vertex& a = c.verts[i];
                    const Vertex& b = c.verts[i + 2];   // opposite corner
                    out.push_back({{(a.x + b.x) / 2, (a.y + b.y) / 2}, a.color});
                }
        }
        return out;
    }
    bool lastOpClears() const {
        const auto& ops = t->canvas->pendingOps();
        return !ops.empty() && ops.back().clear;
    }
    int loopsRunning() const {
        int n = 0;
        for (auto& c : audio->calls)
            if (c.op == "playEffect" && c.loop && isPlaying(c.id)) ++n;
        return n;
    }
    // The canvas point of pencil k in the box as it is scrolled now.
    Vec2 pencilAt(int k) const {
        return act::colouringPencil(k, t->pencilBox->getScrollX(), mrXMaxGap, mrYMaxGap);
    }
    void tapAt(Vec2 p) {
        down(p);
        up();
    }
    void strokeAt(float y, float x0, float x1, int moves = 20) {
        down({x0, y});
        for (int i = 1; i <= moves; ++i) moveTo({x0 + (x1 - x0) * i / moves, y});
        up();
    }
    // Swipes the box to its far end.
    void scrollToEnd() {
        const float y = 120 - mrYMaxGap, l = -mrXMaxGap + 40, r = 640 + mrXMaxGap - 40;
        for (int i = 0; i < 16; ++i) {
            down({r, y});
            for (int k = 1; k <= 6; ++k) moveTo({r + (l - r) * k / 6, y});
            up();
        }
    }
    Node* colourPart(int k) const { return t->pencils[k]->getChildByTag(DrawingView::kColourTag); }
};

class ColouringFrameTest : public ColouringTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startAt(std::get<0>(GetParam()), std::get<1>(GetParam()));
    }
};

}  // namespace

// The set stands where the plan says; the page, both buttons and every pencil (the last ones
// with the box at its far end) can be touched inside the window; the hint strokes over the page.
TEST_P(ColouringFrameTest, PlacesTheSetAndEverythingIsInReach) {
    const float gx = mrXMaxGap, gy = mrYMaxGap;
    const Rect win = visibleCanvas();
    EXPECT_EQ(t->completeScreen->getLocalZOrder(), 2);
    expectNear(t->pageSprite->getPosition(), {323.41f, 630.12f}, 1e-3f);
    EXPECT_EQ(t->pageSprite->getImageName(), "Color_Page_1.png");
    expectNear(t->trashButton->getPosition(), act::kColouringTrash, 1e-3f);
    expectNear(t->nextButton->getPosition(), act::kColouringNext, 1e-3f);
    expectNear(t->pencilBox->getPosition(), {-gx, -gy}, 1e-3f);
    EXPECT_FLOAT_EQ(t->pencilBox->getInnerContainer()->getContentSize().width, act::kColouringBoxInner);
    EXPECT_FLOAT_EQ(DrawingView::kBoxInnerWidth, act::kColouringBoxInner);

    // The paper covers the painting area (to a unit or two), and the area lies in the window.
    const Rect paper = t->paper->getBoundingBox();
    EXPECT_NEAR(paper.getMinX(), DrawingView::kAreaLeft, 2);
    EXPECT_NEAR(paper.getMaxX(), DrawingView::kAreaRight, 2);
    EXPECT_NEAR(paper.getMinY(), DrawingView::kAreaBottom, 2);
    EXPECT_NEAR(paper.getMaxY(), DrawingView::kAreaTop, 2);
    EXPECT_TRUE(win.containsPoint({DrawingView::kAreaLeft, DrawingView::kAreaBottom}));
    EXPECT_TRUE(win.containsPoint({DrawingView::kAreaRight, DrawingView::kAreaTop}));
    run(1.3);
    // The hand's fingertip (near its image's top left) strokes over the page: both ends of its
    // stroke lie on the paper, give or take the few pixels between the tip and the image's edge.
    run(0.5);
    ASSERT_TRUE(t->hand->isVisible());
    const Size hs = t->hand->getContentSize();
    const Rect onPaper(paper.getMinX() - 5, paper.getMinY() - 5, paper.size.width + 10, paper.size.height + 10);
    for (Vec2 at : {DrawingView::kHandFrom, DrawingView::kHandTo}) {
        const Vec2 tip = at + Vec2(-hs.width * 0.38f, hs.height * 0.44f);
        EXPECT_TRUE(onPaper.containsPoint(tip)) << tip.x << "," << tip.y;
    }
    for (Node* b : {(Node*)t->trashButton, (Node*)t->nextButton}) {
        EXPECT_TRUE(win.containsPoint(centre(b)));
        EXPECT_TRUE(hitIdle(b, centre(b)));
    }

    // Every pencil stands in its slot; the plan's finger point hits each one the box shows (the
    // box clips the rest, so they take no touch until scrolled in).
    for (int k = 1; k <= DrawingView::kPencils; ++k) {
        expectNear(t->pencils[k]->getPosition(), DrawingView::pencilPlace(k), 1e-3f, "pencil " + std::to_string(k));
        EXPECT_EQ(t->pencils[k]->getTag(), 100 + k);
        if (win.containsPoint(pencilAt(k))) {
            EXPECT_TRUE(t->pencils[k]->hitTest(canvasToWorld(pencilAt(k)))) << k;
        }
    }
    for (int k : {1, 2, 7}) EXPECT_TRUE(win.containsPoint(pencilAt(k))) << k;
    scrollToEnd();
    EXPECT_NEAR(t->pencilBox->getScrollX(), act::colouringFarEnd(gx), 1e-3f);
    for (int k : {69, 73, 74, 75}) {
        EXPECT_TRUE(win.containsPoint(pencilAt(k))) << k;
        EXPECT_TRUE(t->pencils[k]->hitTest(canvasToWorld(pencilAt(k)))) << k;
    }

}

INSTANTIATE_TEST_SUITE_P(Frames, ColouringFrameTest,
                         ::testing::Values(std::make_tuple(640, 1136), std::make_tuple(1080, 2400),
                                           std::make_tuple(1136, 640), std::make_tuple(1536, 2048)));

// Stamps follow the finger one unit apart in the selected colour, none outside the painting
// area; the brush sounds over the page only and stops with the finger.
TEST_F(ColouringTest, StrokesAreCutAtTheEdgeAndTheBrushSoundsOnlyOverThePage) {
    run(0.2);
    down({300, 600});
    moveTo({340, 600});
    std::vector<Stamp> s = stamps();
    ASSERT_EQ(s.size(), 39u);   // w = 1..39 of a 40-unit move
    for (const Stamp& st : s) {
        EXPECT_NEAR(st.at.y, 600, 1e-3f);
        EXPECT_EQ(st.tint, (Color4B{255, 0, 91, 255}));
    }
    EXPECT_EQ(loopsRunning(), 1);
    moveTo({340, 600.5f});   // half a unit: nothing
    EXPECT_EQ(stamps().size(), 39u);

    // Down across the bottom edge and on into the box: the stroke stops at y 330, the sound too.
    moveTo({340, 350});
    EXPECT_EQ(loopsRunning(), 1);
    moveTo({340, 250});
    EXPECT_EQ(loopsRunning(), 0);
    moveTo({340, 340});
    EXPECT_EQ(loopsRunning(), 1) << "back over the page, the brush sounds again";
    moveTo({600, 340});   // out over the right edge
    EXPECT_EQ(loopsRunning(), 0);
    s = stamps();
    float lowest = 1e9f, rightmost = -1e9f;
    for (const Stamp& st : s) {
        EXPECT_TRUE(DrawingView::inPaintArea(st.at)) << st.at.x << "," << st.at.y;
        lowest = std::min(lowest, st.at.y);
        rightmost = std::max(rightmost, st.at.x);
    }
    EXPECT_NEAR(lowest, 330, 1.01f);
    EXPECT_NEAR(rightmost, 568, 1.01f);
    up();
    EXPECT_EQ(loopsRunning(), 0);
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().second, "Vec2(600.00,340.00)");
    // The pixels are cut at the same edge: the canvas lies on the layer, clipped to the area.
    expectNear(t->canvas->getBoundingBox().origin, {0, 0}, 1e-3f);
    EXPECT_TRUE(t->canvas->hasClipRect());
    EXPECT_EQ(t->canvas->getClipRect(), Rect(75, 330, 493, 600));
}

TEST_F(ColouringTest, ATapOrAMoveOfOneUnitPaintsNothing) {
    run(0.2);
    for (Vec2 step : {Vec2(0, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0.6f, 0.6f)}) {
        down({300, 600});
        moveTo(Vec2(300, 600) + step);
        up();
        EXPECT_TRUE(stamps().empty()) << step.x << "," << step.y;
        EXPECT_EQ(t->stamps, 0);
    }
    tapAt({300, 600});
    EXPECT_TRUE(stamps().empty());
}

// The trash and the next page clear the paint; the pages run 1..10 and round to 1 again.
TEST_F(ColouringTest, TheTrashAndEveryPageChangeClearThePaintAndPageTenIsFollowedByOne) {
    run(1.3);
    strokeAt(700, 150, 450);
    ASSERT_FALSE(stamps().empty());
    tapAt(act::kColouringTrash);
    EXPECT_TRUE(lastOpClears());
    EXPECT_TRUE(stamps().empty());
    EXPECT_EQ(countEffect("coloring_trash.mp3"), 1);
    EXPECT_EQ(t->page, 1);

    for (int turn = 1; turn <= 10; ++turn) {
        run(0.45);   // the button's pulse is over
        strokeAt(700, 150, 450);
        ASSERT_FALSE(stamps().empty());
        tapAt(act::kColouringNext);
        const int want = turn % 10 + 1;
        EXPECT_EQ(t->page, want);
        EXPECT_TRUE(stamps().empty()) << "turn " << turn;
        run(0.5);
        EXPECT_EQ(t->pageSprite->getImageName(), fmt("Color_Page_%d.png", want));
        EXPECT_EQ(t->pageSprite->getOpacity(), 255);
    }
    EXPECT_EQ(countEffect("coloring_next_picture.mp3"), 10);
    // A tap during the button's pulse does nothing.
    tapAt(act::kColouringNext);
    tapAt(act::kColouringNext);
    EXPECT_EQ(t->page, 2);
}

// Tapping a pencil lowers the last one and raises it; its colour paints. The last pencils can be
// reached once the box is scrolled; a scrolling drag selects nothing.
TEST_F(ColouringTest, PencilsAreSelectedByATapAndTheLastOnesCanBeReached) {
    run(0.2);
    const float h = t->pencils[1]->getContentSize().height;
    EXPECT_FLOAT_EQ(colourPart(1)->getScale(), 1.0f);
    EXPECT_NEAR(colourPart(1)->getPositionY(), h / 2, 1e-3f);
    EXPECT_FLOAT_EQ(colourPart(2)->getScale(), 0.8f);
    EXPECT_NEAR(colourPart(2)->getPositionY(), h / 2 - 45, 1e-3f);

    tapAt(pencilAt(3));
    EXPECT_EQ(t->selected, 3);
    EXPECT_EQ(countEffect("Pencile_select.mp3"), 1);
    EXPECT_FLOAT_EQ(colourPart(1)->getScale(), 0.83f);
    EXPECT_NEAR(colourPart(1)->getPositionY(), h / 2 - 45, 1e-3f);
    EXPECT_FLOAT_EQ(colourPart(3)->getScale(), 1.0f);
    EXPECT_NEAR(colourPart(3)->getPositionY(), h / 2, 1e-3f);
    tapAt(pencilAt(3));   // the same again: it stays up
    EXPECT_NEAR(colourPart(3)->getPositionY(), h / 2, 1e-3f);
    EXPECT_TRUE(stamps().empty()) << "a tap on the box paints nothing";

    audio->clear();
    scrollToEnd();
    EXPECT_EQ(t->selected, 3) << "a scrolling drag selected a pencil";
    EXPECT_FALSE(played("Pencile_select.mp3"));
    tapAt(pencilAt(75));
    EXPECT_EQ(t->selected, 75);
    EXPECT_EQ(colourPart(75)->getColor(), (Color3B{249, 129, 48}));
    EXPECT_NEAR(colourPart(3)->getPositionY(), h / 2 - 45, 1e-3f);
    strokeAt(650, 200, 260);
    ASSERT_FALSE(stamps().empty());
    EXPECT_EQ(stamps().back().tint, (Color4B{249, 129, 48, 255}));

    // Only a release on a pencil's tag selects: other tags and other touch phases do nothing.
    ui::Button* other = ui::Button::create("PencilBox.png");
    for (int tag : {100, 176, 200, 0, -1}) {
        other->setTag(tag);
        t->PencilTouched(other, ui::TouchEventType::ENDED);
    }
    t->PencilTouched(t->pencils[4], ui::TouchEventType::BEGAN);
    t->PencilTouched(t->pencils[4], ui::TouchEventType::CANCELED);
    EXPECT_EQ(t->selected, 75);
}

// The box holds every colour in order; the repeated ones stay.
TEST_F(ColouringTest, EachPencilWearsItsColour) {
    const std::tuple<int, Color3B> want[] = {{1, {255, 0, 91}},   {4, {255, 255, 0}},   {19, {0, 0, 0}},
                                             {20, {255, 255, 0}}, {37, {254, 255, 230}}, {69, {255, 0, 91}},
                                             {75, {249, 129, 48}}};
    for (const auto& [k, c] : want) {
        EXPECT_EQ(DrawingView::colour(k), c) << k;
        EXPECT_EQ(colourPart(k)->getColor(), c) << k;
        EXPECT_EQ(colourPart(k)->getChildrenCount(), 2u) << k;
    }
    std::set<std::tuple<int, int, int>> distinct;
    for (int k = 1; k <= DrawingView::kPencils; ++k) {
        const Color3B c = DrawingView::colour(k);
        distinct.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(distinct.size(), 73u);   // 4 = 20 and 1 = 69
}

// The hint shows once the buttons are in; asking again does not stack it; the first painting
// move ends it for good.
TEST_F(ColouringTest, TheHintRunsOnceAndAPaintingMoveEndsItForGood) {
    EXPECT_FALSE(t->hand->isVisible());
    run(1.6);
    ASSERT_TRUE(t->hand->isVisible());
    EXPECT_EQ(t->hand->getNumberOfRunningActions(), 1u);
    t->Show_Hand();
    t->Show_Hand();
    EXPECT_EQ(t->hand->getNumberOfRunningActions(), 1u);
    // It strokes from one end to the other and back, for ever.
    float nearFrom = 1e9f, nearTo = 1e9f;
    for (int f = 0; f < 180; ++f) {
        run(1.0 / 60);
        nearFrom = std::min(nearFrom, (t->hand->getPosition() - DrawingView::kHandFrom).length());
        nearTo = std::min(nearTo, (t->hand->getPosition() - DrawingView::kHandTo).length());
    }
    EXPECT_LT(nearFrom, 1);
    EXPECT_LT(nearTo, 1);
    EXPECT_EQ(t->hand->getNumberOfRunningActions(), 1u);

    down({200, 500});
    moveTo({220, 500});
    EXPECT_FALSE(t->hand->isVisible());
    EXPECT_EQ(t->hand->getTag(), DrawingView::kHandDone);
    EXPECT_EQ(t->hand->getNumberOfRunningActions(), 0u);
    up();
    t->Show_Hand();
    run(3);
    EXPECT_FALSE(t->hand->isVisible());
    EXPECT_EQ(t->hand->getNumberOfRunningActions(), 0u);

    // Dismissed before it ever showed: it never comes.
    ASSERT_NO_FATAL_FAILURE(startAgain());
    run(1.3);
    tapAt(act::kColouringTrash);
    run(3);
    EXPECT_FALSE(t->hand->isVisible());
    EXPECT_FALSE(t->isScheduled("Show_Hand"));
}

// Free play: the popup never shows, nothing is written to the writable folder, and the back key
// leaves for the level screen with the brush silent.
TEST_F(ColouringTest, PlayWritesNoFileAndTheBackKeyLeavesForTheLevelScreen) {
    namespace fs = std::filesystem;
    auto files = [&] {
        std::set<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir)) names.insert(e.path().string());
        return names;
    };
    const auto before = files();
    play("");
    EXPECT_EQ(t->page, 2);
    EXPECT_EQ(t->selected, 75);
    EXPECT_FALSE(t->completeScreen->isShown());
    EXPECT_EQ(files(), before);
    down({300, 600});
    moveTo({350, 600});
    EXPECT_EQ(loopsRunning(), 1);
    driver.backKey();
    run(0.5);
    EXPECT_EQ(runningClass(), "LevelScreen");
    EXPECT_EQ(loopsRunning(), 0);
    EXPECT_EQ(hostCount("showFullAd"), 1);
}

// Random fingers all over, pencils and buttons included: nothing crashes, no stamp falls outside
// the painting area and no brush sound runs on after a release.
TEST_F(ColouringTest, RandomFingersPaintOnlyThePageAndLeaveNoSoundRunning) {
    randomSeed(11);
    for (int touch = 0; touch < 40; ++touch) {
        const Vec2 from = touch % 3 == 0 ? pencilAt(1 + touch % 7) : Vec2(random01() * 640, random01() * 1136);
        down(from);
        for (int k = 0; k < 8; ++k) moveTo({random01() * 700 - 30, random01() * 1200 - 30});
        up();
        EXPECT_EQ(loopsRunning(), 0);
        for (const Stamp& s : stamps()) ASSERT_TRUE(DrawingView::inPaintArea(s.at));
    }
    EXPECT_GE(t->selected, 1);
    EXPECT_LE(t->selected, 75);
}
