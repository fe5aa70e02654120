// A change of window while the game runs (a resize, F11, a turned phone): the fit is worked out
// again, the running screen is fitted anew without losing where the child got to, touches land
// where the pictures now are, and later screens are built for the new window.
#include <gtest/gtest.h>

#include <map>

#include "ActivityPlan.h"
#include "GameTest.h"
#include "care/TeethClean.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "plans/ColouringPlan.h"
#include "plans/TeethPlan.h"
#include "play/DrawingView.h"

using namespace eng;

namespace {

class ResizeTest : public ::testing::Test {
protected:
    GameEnv env;
    GameApp* app = nullptr;
    void start(float w, float h, const std::string& screen) {
        env.setUp(w, h);
        app = env.launch(screen);
    }
    void TearDown() override { env.tearDown(); }

    void resize(int w, int h) {
        app->applicationScreenSizeChanged(w, h);
        env.driver.frame();
    }
    static void expectFit(float w, float h) {
        const FitValues f = computeFit(w, h);
        EXPECT_EQ(SCREEN_SIZE, Size(w, h));
        EXPECT_EQ(mrXscale, f.mrXscale);
        EXPECT_EQ(mrYscale, f.mrYscale);
        EXPECT_EQ(mrXMaxGap, f.mrXMaxGap);
        EXPECT_EQ(mrYMaxGap, f.mrYMaxGap);
        EXPECT_EQ(mrXGap, f.mrXGap);
        EXPECT_EQ(mrYGap, f.mrYGap);
        EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(w, h));
    }
    // The layer takes the fit, and its background covers the window at one scale.
    static void expectFitted(const Node* layer, const Node* background) {
        EXPECT_EQ(layer->getScaleX(), mrXscale);
        EXPECT_EQ(layer->getScaleY(), mrYscale);
        const Rect b = background->getBoundingBox(), win = visibleCanvas();
        EXPECT_LE(b.getMinX(), win.getMinX());
        EXPECT_GE(b.getMaxX(), win.getMaxX());
        EXPECT_LE(b.getMinY(), win.getMinY());
        EXPECT_GE(b.getMaxY(), win.getMaxY());
        EXPECT_EQ(background->getScaleX(), background->getScaleY());
    }
};

// The opacity of every picture in a tree, by its place in it: what a level's progress is made
// of (dirt wiped, pieces used) together with its counters.
void opacities(const Node* n, const std::string& at, std::map<std::string, int>& out) {
    out[at] = n->getOpacity();
    int i = 0;
    for (const Node* c : n->getChildren()) opacities(c, at + "/" + std::to_string(i++), out);
}

TEST_F(ResizeTest, TheMenusFitTheNewWindowAndTapsFindTheirButtons) {
    start(1080, 2400, "MainScreen");
    env.run(1);
    auto* ms = env.layerOf<MainScreen>();
    ASSERT_NE(ms, nullptr);
    for (Vec2 size : {Vec2(1136, 640), Vec2(540, 960), Vec2(1000, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        resize((int)size.x, (int)size.y);
        expectFit(size.x, size.y);
        expectFitted(ms, ms->background);
        EXPECT_EQ(ms->soundButton->getPosition(), Vec2(48 - playGapX(), 1084 + playGapY()));
        // A tap on the sound button's new place, through the new fit, toggles the sound.
        const bool was = isSoundOnOff;
        env.driver.tap(GameEnv::centre(ms->soundButton));
        env.run(0.5);
        EXPECT_NE(isSoundOnOff, was);
    }
    // The screens after it are built for the window as it is now.
    env.driver.tap(GameEnv::centre(ms->playButton));
    env.run(1.5);
    ASSERT_EQ(env.runningClass(), "Character_Selection");
    EXPECT_EQ(env.runningLayer()->getScaleX(), computeFit(1000, 1000).mrXscale);
}

TEST_F(ResizeTest, TheLevelGridRefitsAndAThumbnailTapStartsItsLevel) {
    start(640, 1136, "LevelScreen");
    env.run(1.5);
    auto* ls = env.layerOf<LevelScreen>();
    ASSERT_NE(ls, nullptr);
    resize(1136, 640);
    expectFit(1136, 640);
    expectFitted(ls, ls->background);
    EXPECT_EQ(ls->homeButton->getPosition(), Vec2(55 - kPlayReach, 1081));
    env.driver.tap(GameEnv::centre(ls->thumbs[1]));
    env.run(1);
    EXPECT_EQ(env.runningClass(), "TeethClean");
}

// Halfway through the teeth level the window turns from a tall phone to a wide one: the same
// level goes on with nothing of what was done lost, the popup's home button comes by the new
// corner and what waits off screen stays out of sight.
TEST_F(ResizeTest, ALevelKeepsItsProgress) {
    start(1080, 2400, "TeethClean");
    act::play(env.driver, act::teethPlaythrough(mrXMaxGap, mrYMaxGap), "tool 4");
    auto* t = env.layerOf<TeethClean>();
    ASSERT_NE(t, nullptr);
    std::map<std::string, int> before, after;
    opacities(t, "", before);
    const kit::ToolState st = t->tools.st;
    ASSERT_TRUE(t->tools.row(3).done);

    resize(1136, 640);
    ASSERT_EQ(env.layerOf<TeethClean>(), t) << "the level was built again";
    opacities(t, "", after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(t->tools.st.CurTool, st.CurTool);
    EXPECT_EQ(t->tools.st.RubCount, st.RubCount);
    EXPECT_EQ(t->tools.st.DoneCount, st.DoneCount);
    EXPECT_TRUE(t->tools.row(3).done);
    expectFit(1136, 640);
    expectFitted(t, t->background);
    EXPECT_EQ(t->completeScreen->homeButton->getPosition(), Vec2(55 - kPlayReach, 1081));
    for (int n = 5; n <= t->tools.count(); ++n)
        EXPECT_TRUE(isOutOfSight(t->tools.row(n).thumb)) << "tool " << n << " waits out of sight";
    // The popup's home button takes a tap where it now stands.
    env.driver.tap(GameEnv::centre(t->completeScreen->homeButton));
    env.driver.frame();
    EXPECT_EQ(env.hostCount("openKeyBackDialog"), 1);
}

// The colouring book turned mid-page, and turned again: the page keeps its paint, the pencil box
// and the row above the board come by the new edges (the box's case below it only where a tall
// window shows more than the canvas), and a pencil, undo and a stroke answer where they now stand.
TEST_F(ResizeTest, TheColouringBookKeepsItsPageAndAnswersWhereItsPiecesNowStand) {
    start(1080, 2400, "DrawingView");
    env.run(1.6);
    auto* d = env.layerOf<DrawingView>();
    ASSERT_NE(d, nullptr);
    env.driver.drag({150, 700}, {450, 700}, 0.3);
    env.run(0.2);
    ASSERT_EQ(d->strokes.size(), 1u);
    int k = 2;
    for (Vec2 size : {Vec2(1136, 640), Vec2(1000, 1000), Vec2(540, 1200)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        resize((int)size.x, (int)size.y);
        ASSERT_EQ(env.layerOf<DrawingView>(), d) << "the book was built again";
        expectFit(size.x, size.y);
        expectFitted(d, d->background);
        EXPECT_EQ(d->strokes.size(), 1u);
        EXPECT_EQ(d->pencilBox->getPosition(), Vec2(-playGapX(), -playGapY()));
        EXPECT_EQ(d->pencilBox->getContentSize().width, 640 + 2 * playGapX());
        EXPECT_EQ(isOutOfSight(d->pencilCase), mrYMaxGap <= playGapY());
        EXPECT_EQ(d->undoButton->getPosition(), act::colouringUndo(mrYMaxGap));
        env.driver.tap(act::colouringPencil(++k, d->pencilBox->getScrollX(), mrXMaxGap, mrYMaxGap));
        EXPECT_EQ(d->selected, k);
    }
    env.driver.drag({150, 600}, {450, 600}, 0.3);
    ASSERT_EQ(d->strokes.size(), 2u);
    EXPECT_EQ(d->strokes.back().pencil, k);
    EXPECT_EQ(d->strokes.back().points.front(), Vec2(150, 600));
    env.run(0.5);
    env.driver.tap(act::colouringUndo(mrYMaxGap));
    EXPECT_EQ(d->strokes.size(), 1u);
}

}  // namespace
