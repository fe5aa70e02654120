// The colouring book: built headless and played by touches and time; the paint as the stamps
// drawn into the canvas, the pencils, the pages, the hint, the page kept between visits, the
// gallery's copies, undo and "done", and the mends (the box's width, the hint scheduled once).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>
#include <tuple>

#include "ActivityTest.h"
#include "core/Progress.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"
#include "plans/ColouringPlan.h"
#include "play/DrawingBook.h"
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
        const float y = 120 - playGapY(), l = -playGapX() + 40, r = 640 + playGapX() - 40;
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
    const float gx = mrXMaxGap;
    const Rect win = visibleCanvas();
    EXPECT_EQ(t->completeScreen->getLocalZOrder(), 2);
    expectNear(t->pageSprite->getPosition(), {323.41f, 630.12f}, 1e-3f);
    EXPECT_EQ(t->pageSprite->getImageName(), "Color_Page_1.png");
    expectNear(t->trashButton->getPosition(), act::kColouringTrash, 1e-3f);
    expectNear(t->nextButton->getPosition(), act::kColouringNext, 1e-3f);
    expectNear(t->pencilBox->getPosition(), {-playGapX(), -playGapY()}, 1e-3f);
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
        if (t->pencilBox->getBoundingBox().containsPoint(pencilAt(k))) {
            EXPECT_TRUE(t->pencils[k]->hitTest(canvasToWorld(pencilAt(k)))) << k;
        }
    }
    for (int k : {1, 2, 7}) EXPECT_TRUE(win.containsPoint(pencilAt(k))) << k;
    // Below the box the case's front goes on past the window's bottom edge, or is out of sight
    // where the box stands on that edge.
    const Rect box = t->pencilBox->getBoundingBox(), front = t->pencilCase->getBoundingBox();
    if (box.getMinY() > win.getMinY() + 0.5f) {
        EXPECT_NEAR(front.getMaxY(), box.getMinY(), 1e-3f);
        EXPECT_LE(front.getMinY(), win.getMinY());
        EXPECT_LE(front.getMinX(), win.getMinX());
        EXPECT_GE(front.getMaxX(), win.getMaxX());
    } else {
        EXPECT_TRUE(isOutOfSight(t->pencilCase));
    }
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

// The page is saved at every stroke's end and comes back, paint and page, in a new visit; the
// back key asks first, and a yes leaves for the level screen with the brush silent.
TEST_F(ColouringTest, ThePageComesBackAfterLeavingAndTheBackKeyAsksFirst) {
    play("undo");   // two strokes on page 2
    const int page = t->page;
    const size_t strokes = t->strokes.size();
    ASSERT_GT(strokes, 0u);
    const std::vector<Stamp> painted = stamps();
    down({300, 600});
    moveTo({350, 600});
    EXPECT_EQ(loopsRunning(), 1);
    ASSERT_TRUE(backKeyAnswered(false));   // the question cancels the stroke, which is kept
    EXPECT_EQ(loopsRunning(), 0);
    EXPECT_EQ(runningClass(), "DrawingView");
    EXPECT_EQ(t->strokes.size(), strokes + 1);
    run(0.3);
    ASSERT_TRUE(backKeyAnswered(true));
    run(0.5);
    EXPECT_EQ(runningClass(), "LevelScreen");
    EXPECT_EQ(hostCount("showFullAd"), 1);

    startAgain();
    EXPECT_EQ(t->page, page);
    EXPECT_EQ(t->pageSprite->getImageName(), fmt("Color_Page_%d.png", page));
    ASSERT_EQ(t->strokes.size(), strokes + 1);
    const std::vector<Stamp> again = stamps();
    ASSERT_EQ(again.size(), painted.size() + 49);   // the 50-unit stroke added before leaving
    for (size_t i = 0; i < painted.size(); ++i) {
        expectNear(again[i].at, painted[i].at, 1e-3f);
        EXPECT_EQ(again[i].tint, painted[i].tint);
    }
    EXPECT_TRUE(t->doneButton->isVisible());
}

// "Next" and the trash keep a copy in the gallery before they clear, newest last in number; an
// empty page keeps nothing; a page that went on with a kept drawing replaces it.
TEST_F(ColouringTest, NextAndTheTrashKeepACopyInTheGalleryFirst) {
    run(1.3);
    strokeAt(700, 150, 450);
    tapAt(act::kColouringNext);   // page 1 kept
    run(0.5);
    tapAt(act::kColouringTrash);   // an empty page 2: nothing kept
    run(0.5);
    strokeAt(650, 150, 450);
    strokeAt(600, 150, 450);
    tapAt(act::kColouringTrash);   // page 2 kept
    run(0.5);
    EXPECT_TRUE(t->strokes.empty());
    EXPECT_FALSE(t->doneButton->isVisible());
    const auto kept = book::keptNewestFirst();
    ASSERT_EQ(kept, (std::vector<std::string>{"Drawing_2.json", "Drawing_1.json"}));
    Drawing d;
    ASSERT_TRUE(book::load("Drawing_1.json", d));
    EXPECT_EQ(d.page, 1);
    ASSERT_EQ(d.strokes.size(), 1u);
    EXPECT_EQ(d.strokes[0].pencil, 1);
    EXPECT_EQ(d.strokes[0].points.front(), Vec2(150, 700));
    ASSERT_TRUE(book::load("Drawing_2.json", d));
    EXPECT_EQ(d.page, 2);
    EXPECT_EQ(d.strokes.size(), 2u);

    // Going on with Drawing_1: kept again, it becomes the newest and the old copy goes.
    Drawing one;
    ASSERT_TRUE(book::load("Drawing_1.json", one));
    one.from = "Drawing_1.json";
    ASSERT_TRUE(book::saveCurrent(one));
    startAgain();
    EXPECT_EQ(t->page, 1);
    run(1.3);
    strokeAt(500, 150, 450);
    tapAt(act::kColouringNext);
    EXPECT_EQ(book::keptNewestFirst(), (std::vector<std::string>{"Drawing_3.json", "Drawing_2.json"}));
    ASSERT_TRUE(book::load("Drawing_3.json", d));
    EXPECT_EQ(d.strokes.size(), 2u);
    EXPECT_TRUE(d.from.empty());
}

// Undo takes the strokes away one by one, newest first, paints the rest again exactly and saves;
// with nothing left it does nothing and "done" goes.
TEST_F(ColouringTest, UndoTakesTheLastStrokeAwayAndIsSaved) {
    run(1.3);
    strokeAt(700, 150, 450);
    const std::vector<Stamp> first = stamps();
    tapAt(pencilAt(5));
    strokeAt(600, 150, 450);
    ASSERT_GT(stamps().size(), first.size());
    EXPECT_EQ(t->undoButton->getOpacity(), 255);
    run(0.5);
    tapAt(t->undoButton->getPosition());
    ASSERT_EQ(t->strokes.size(), 1u);
    const std::vector<Stamp> left = stamps();
    ASSERT_EQ(left.size(), first.size());
    for (size_t i = 0; i < left.size(); ++i) expectNear(left[i].at, first[i].at, 1e-3f);
    Drawing d;
    ASSERT_TRUE(book::loadCurrent(d));
    EXPECT_EQ(d.strokes.size(), 1u);
    run(0.5);
    tapAt(t->undoButton->getPosition());
    EXPECT_TRUE(t->strokes.empty());
    EXPECT_TRUE(stamps().empty());
    EXPECT_LT(t->undoButton->getOpacity(), 255);
    run(0.5);
    EXPECT_FALSE(t->doneButton->isVisible());
    tapAt(t->undoButton->getPosition());   // nothing left: nothing happens
    EXPECT_TRUE(t->strokes.empty());
    EXPECT_EQ(runningClass(), "DrawingView");
}

// "Done" shows once the page has paint: the page is kept, praised, the popup follows and the
// level is stamped; back in the book later, the next page waits, empty.
TEST_F(ColouringTest, DoneKeepsThePagePraisesItAndShowsThePopup) {
    run(1.3);
    EXPECT_FALSE(t->doneButton->isVisible());
    strokeAt(700, 150, 450);
    run(0.4);
    ASSERT_TRUE(t->doneButton->isVisible());
    EXPECT_FALSE(progress::isLevelDone(12));
    tapAt(t->doneButton->getPosition());
    EXPECT_TRUE(played("Complete.mp3"));
    strokeAt(600, 150, 450);   // nothing more is painted once it is done
    EXPECT_EQ(t->strokes.size(), 1u);
    run(1.2);
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_TRUE(progress::isLevelDone(12));
    EXPECT_EQ(book::keptNewestFirst(), std::vector<std::string>{"Drawing_1.json"});
    startAgain();
    EXPECT_EQ(t->page, 2);
    EXPECT_TRUE(t->strokes.empty());
}

// A page file the game cannot read leaves a fresh page 1, the file set aside and one line said;
// strokes it cannot use are left out and the rest read.
TEST_F(ColouringTest, ABrokenPageFileGivesAFreshPageAndIsKeptAside) {
    namespace fs = std::filesystem;
    const fs::path page = fs::path(dir) / book::kCurrentFile;
    std::ofstream(page) << "{\"page\": 4, \"strokes\": [";
    logs.clear();
    startAgain();
    EXPECT_EQ(t->page, 1);
    EXPECT_TRUE(t->strokes.empty());
    EXPECT_TRUE(fs::exists(page.string() + ".bad"));
    int said = 0;
    for (const auto& [tag, text] : logs) said += text.find("cannot be read") != std::string::npos;
    EXPECT_EQ(said, 1);

    struct Case { const char* json; bool ok; int page; size_t strokes; };
    const Case cases[] = {
        {"[1, 2]", false, 1, 0},
        {"{\"page\": 3}", false, 1, 0},
        {"{\"page\": 3, \"strokes\": []}", true, 3, 0},
        {"{\"page\": 11, \"strokes\": [{\"pencil\": 2, \"points\": [100, 200, 300, 400]}]}", true, 1, 1},
        {"{\"page\": 2, \"strokes\": [{\"pencil\": 80, \"points\": [1, 2]}, {\"pencil\": 3, \"points\": [1, 2, 3]},"
         " {\"pencil\": 3, \"points\": [1.5, 2]}, {\"pencil\": 3, \"points\": [99999999999, 2]},"
         " {\"pencil\": 4, \"points\": [1, 2, 5, 6]}, 7]}", true, 2, 1},
        {"{\"page\": 2, \"from\": \"../../etc/passwd\", \"strokes\": []}", true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Drawing d;
        std::string why;
        EXPECT_EQ(book::fromJson(c.json, d, why), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(d.page, c.page);
        EXPECT_EQ(d.strokes.size(), c.strokes);
        EXPECT_TRUE(d.from.empty());
    }
    // A page written and read back is the same page.
    Drawing d{7, {{5, {{1.25f, 2.5f}, {300.75f, 600.01f}}}}, "Drawing_3.json"}, back;
    std::string why;
    ASSERT_TRUE(book::fromJson(book::toJson(d), back, why));
    EXPECT_EQ(back.page, 7);
    EXPECT_EQ(back.from, "Drawing_3.json");
    ASSERT_EQ(back.strokes.size(), 1u);
    EXPECT_EQ(back.strokes[0].points, d.strokes[0].points);
}

// A game killed while it saves a page keeps the last whole page: the file always reads back,
// never set aside as broken, and never loses a stroke it had.
TEST_F(ColouringTest, APageKilledMidSaveKeepsItsLastWholeContent) {
    // A long page, so that a kill lands inside a write.
    Drawing d;
    for (int i = 0; i < 400; ++i) d.strokes.push_back({1 + i % 75, std::vector<Vec2>(60, Vec2(100.5f + i, 400))});
    ASSERT_TRUE(book::saveCurrent(d));
    const std::string path = book::pathOf(book::kCurrentFile);
    size_t last = d.strokes.size();
    int killedWhileSaving = 0;
    std::mt19937 rng(5);
    // 20 rounds, and on until kills have landed inside saves (a slow build spends most of its
    // time making the text, outside the write).
    for (int round = 0; round < 20 || (killedWhileSaving < 3 && round < 150); ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {   // adds a stroke and saves, as fast as it can, until it is killed
            for (Drawing more = d;;) {
                more.strokes.push_back({2, {{200, 500}, {300, 500}}});
                book::saveCurrent(more);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + rng() % (20000 + 1000 * round)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        killedWhileSaving += std::filesystem::exists(path + ".tmp");
        Drawing back;
        ASSERT_TRUE(book::loadCurrent(back)) << "round " << round;
        EXPECT_GE(back.strokes.size(), last);
        EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
        d = back;
        last = back.strokes.size();
    }
    EXPECT_GT(killedWhileSaving, 0) << "no kill landed inside a save: the test proved nothing";
}

// Once the screen's own hint is over, a child who stalls is shown the first stroke over the page,
// and once the page has paint, a tap on "done".
TEST_F(ColouringTest, TheIdleHandAsksForAStrokeThenForDone) {
    run(1.3);
    tapAt(act::kColouringTrash);   // the screen's own hint is dismissed before it showed
    const Rect paper = t->paper->getBoundingBox();
    bool onPaper = false;
    for (int f = 0; f < 60 * 12 && !onPaper; ++f) {
        run(1.0 / 60);
        onPaper = t->hand->isVisible() && paper.containsPoint(kit::fingertipOf(t->hand));
    }
    EXPECT_TRUE(onPaper) << "no stroke shown over the page";
    strokeAt(700, 150, 450);
    float nearest = 1e9f;
    for (int f = 0; f < 60 * 12; ++f) {
        run(1.0 / 60);
        if (t->hand->isVisible())
            nearest = std::min(nearest, (kit::fingertipOf(t->hand) - t->doneButton->getPosition()).length());
    }
    EXPECT_LT(nearest, 40) << "the hand did not point at done";
}

// Random fingers all over, pencils and buttons included: nothing crashes, no stamp falls outside
// the painting area and no brush sound runs on after a release.
TEST_F(ColouringTest, RandomFingersPaintOnlyThePageAndLeaveNoSoundRunning) {
    randomSeed(11);
    for (int touch = 0; touch < 40; ++touch) {
        // Below the top row of buttons, which lead away (the gallery, "done").
        const Vec2 from = touch % 3 == 0 ? pencilAt(1 + touch % 7) : Vec2(random01() * 640, random01() * 1000);
        down(from);
        for (int k = 0; k < 8; ++k) moveTo({random01() * 700 - 30, random01() * 1050 - 30});
        up();
        EXPECT_EQ(loopsRunning(), 0);
        for (const Stamp& s : stamps()) ASSERT_TRUE(DrawingView::inPaintArea(s.at));
    }
    EXPECT_GE(t->selected, 1);
    EXPECT_LE(t->selected, 75);
}
