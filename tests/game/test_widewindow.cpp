// Every menu's buttons lie within the playable column at every window shape: on a wide window a
// button out by the window's edge would stand far from everything else, and every picture
// covers the window.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "core/ScreenFrame.h"
#include "core/WindowFit.h"
#include "menus/Character_Selection.h"
#include "menus/Collect_Object.h"
#include "menus/Complete_Screen.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"

using namespace eng;

namespace {

class WideWindowTest : public GameTest {
protected:
    // The button's whole box within the playable column (or another box).
    static void expectOnPicture(const Node* button, const Rect& picture, const char* what) {
        const Rect b = button->getBoundingBox();
        EXPECT_GE(b.getMinX(), picture.getMinX() - 0.01f) << what;
        EXPECT_LE(b.getMaxX(), picture.getMaxX() + 0.01f) << what;
        EXPECT_GE(b.getMinY(), picture.getMinY() - 0.01f) << what;
        EXPECT_LE(b.getMaxY(), picture.getMaxY() + 0.01f) << what;
    }
    struct Frame { float w, h; };
    static constexpr Frame kFrames[] = {{640, 1136}, {540, 960}, {1000, 1000}, {1136, 640}, {1080, 2400}};
    // The picture reaches every edge of the window.
    static void expectCovers(const Node* background, const char* what) {
        const Rect b = background->getBoundingBox(), win = visibleCanvas();
        EXPECT_LE(b.getMinX(), win.getMinX()) << what;
        EXPECT_GE(b.getMaxX(), win.getMaxX()) << what;
        EXPECT_LE(b.getMinY(), win.getMinY()) << what;
        EXPECT_GE(b.getMaxY(), win.getMaxY()) << what;
        EXPECT_EQ(background->getScaleX(), background->getScaleY()) << what << " out of shape";
    }
    // A screen built afresh at a frame size, its entrance over; a failed build fails the test.
    template <class T>
    T* fresh(Frame f) {
        restart();
        useFrame(f.w, f.h);
        T* s = runScreen<T>();
        EXPECT_NE(s, nullptr) << "the screen could not be built";
        if (s) run(2);
        return s;
    }
};

TEST_F(WideWindowTest, MenuButtonsStayInThePlayableColumn) {
    for (Frame f : kFrames) {
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
        if (auto* s = fresh<MainScreen>(f)) {
            const Rect pic = playArea();
            expectCovers(s->background, "background");
            expectOnPicture(s->soundButton, pic, "sound");
            expectOnPicture(s->moreAppsButton, pic, "more apps");
            expectOnPicture(s->playButton, pic, "play");
        }
        if (auto* s = fresh<Character_Selection>(f)) {
            const Rect pic = playArea();
            expectCovers(s->background, "background");
            expectOnPicture(s->nextButton, pic, "next");
            for (int n = 1; n <= 4; ++n) expectOnPicture(s->thumbs[n], pic, "puppy");
        }
        if (auto* s = fresh<LevelScreen>(f)) {
            const Rect pic = playArea();
            expectCovers(s->background, "background");
            expectOnPicture(s->homeButton, pic, "home");
            expectOnPicture(s->charButton, pic, "puppy change");
        }
        if (auto* s = fresh<Collect_Object>(f)) {
            for (int i = 0; i < 12; ++i) s->SetCnt();
            run(1);
            const Rect pic = playArea();
            expectCovers(s->background, "background");
            expectOnPicture(s->replayButton, pic, "replay");
            expectOnPicture(s->nextButton, pic, "next");
            expectOnPicture(s->panel, pic, "panel");
        }
        {
            // The popup in an activity whose picture is the canvas.
            restart();
            useFrame(f.w, f.h);
            Scene* scene = Scene::create();
            Layer* activity = Layer::create();
            scene->addChild(activity);
            Complete_Screen* p = addCompletePopup(activity);
            ASSERT_NE(p, nullptr);
            scaleToFit(activity);
            Director::getInstance()->runWithScene(scene);
            driver.frame();
            expectOnPicture(p->homeButton, playArea(), "popup home");
            p->ShowComplete();
            run(1);
            expectOnPicture(p->nextButton, playArea(), "popup next");
            EXPECT_TRUE(isOutOfSight(p->homeButton)) << "the home button leaves";
        }
    }
}

}  // namespace
