// What a family expects between launches and behind the grown-ups' gate: the kept puppy, the
// stamped levels and the two sound switches in the settings store; the gate that opens only to a
// 3 s hold; the parent corner's switches, fresh start and quit; the gallery of kept drawings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameTest.h"
#include "core/Progress.h"
#include "core/WindowFit.h"
#include "menus/Character_Selection.h"
#include "menus/Complete_Screen.h"
#include "menus/Grownup_Gate.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "menus/ParentCorner.h"
#include "play/DrawingBook.h"
#include "play/DrawingView.h"
#include "play/UserDrwing.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class FamilyTest : public GameTest {
protected:
    // A new launch of the game on the same data folder: the store read afresh, the globals at
    // their load values, then what was kept.
    void relaunch(const std::string& start = "MainScreen") {
        Director::reset();
        resetGlobals();
        UserDefault::destroyInstance();
        useFrame(640, 1136);
        progress::restore();
        launch(start);
    }
    // The canvas point of a node drawn inside another node (a gate's panel).
    static Vec2 onScreen(const Node* n) {
        const Rect b = n->getBoundingBox();
        return worldToCanvas(n->getParent()->convertToWorldSpace({b.getMidX(), b.getMidY()}));
    }
    Grownup_Gate* openGate() {
        launch();
        run(0.5);
        driver.backKey();
        driver.frame();
        return Grownup_Gate::current();
    }
    static Drawing page(int n, int pencil, float y) { return {n, {{pencil, {{150, y}, {450, y}}}}, ""}; }
};

}  // namespace

// ---- kept between launches -----------------------------------------------------------------

// The puppy, the finished levels and the switches come back at the next launch; values the
// game cannot use give the defaults; a fresh start forgets the levels and the puppy only.
TEST_F(FamilyTest, ThePuppyTheLevelsAndTheSwitchesAreKeptAndAFreshStartForgetsTheProgress) {
    progress::restore();
    EXPECT_EQ(Selected_Charater, 1);
    EXPECT_TRUE(MusicOn && EffectsOn);
    progress::rememberPuppy(3);
    progress::rememberPuppy(9);   // not a puppy: ignored
    progress::markLevelDone(4);
    progress::markLevelDone(12);
    progress::markLevelDone(13);
    progress::setMusic(false);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1);
    EXPECT_FALSE(isSoundOnOff) << "the effects still sound";

    relaunch();
    EXPECT_EQ(Selected_Charater, 3);
    EXPECT_FALSE(MusicOn);
    EXPECT_TRUE(EffectsOn);
    for (int level = 1; level <= 12; ++level) EXPECT_EQ(progress::isLevelDone(level), level == 4 || level == 12) << level;
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0) << "the launch plays the music silent";

    progress::reset();
    relaunch();
    EXPECT_EQ(Selected_Charater, 1);
    for (int level = 1; level <= 12; ++level) EXPECT_FALSE(progress::isLevelDone(level)) << level;
    EXPECT_FALSE(MusicOn) << "a fresh start keeps the switches";

    // A store holding nonsense for the keys.
    std::ofstream(UserDefault::getInstance()->filePath())
        << R"({"Selected_Charater": 42, "Music_On": "yes", "Level_Done_3": 1})";
    relaunch();
    EXPECT_EQ(Selected_Charater, 1);
    EXPECT_TRUE(MusicOn);
    EXPECT_FALSE(progress::isLevelDone(3));
}

// The choice screen opens on the kept puppy and keeps a new choice; the grid stamps exactly the
// finished levels; the main screen shows the kept mute, and its switch keeps both.
TEST_F(FamilyTest, TheScreensShowWhatWasKept) {
    progress::rememberPuppy(4);
    progress::markLevelDone(2);
    progress::markLevelDone(9);
    progress::setAllSound(false);
    relaunch("Character_Selection");
    auto* cs = layerOf<Character_Selection>();
    ASSERT_NE(cs, nullptr);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(cs->thumbs[n]->getChildByTag(Character_Selection::GLOW_TAG)->isVisible(), n == 4) << n;
    run(1.2);
    driver.tap(GameEnv::centre(cs->thumbs[2]));
    run(1);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("Selected_Charater"), 2);

    relaunch("LevelScreen");
    auto* ls = layerOf<LevelScreen>();
    ASSERT_NE(ls, nullptr);
    run(1.2);
    for (int n = 1; n <= 12; ++n) {
        Node* stamp = ls->thumbs[n]->getChildByTag(LevelScreen::kDoneTag);
        EXPECT_EQ(stamp != nullptr, n == 2 || n == 9) << n;
        if (!stamp) continue;
        // Wholly on the card's picture, in its bottom right corner, under its name.
        const Rect card = ls->thumbs[n]->getBoundingBox();
        const Rect s = stamp->getBoundingBox();
        for (Vec2 corner : {Vec2(s.getMinX(), s.getMinY()), Vec2(s.getMaxX(), s.getMaxY())})
            EXPECT_TRUE(card.containsPoint(ls->convertToNodeSpace(ls->thumbs[n]->convertToWorldSpace(corner))));
        EXPECT_GT(s.getMidX(), card.size.width / 2);
        EXPECT_LT(s.getMidY(), card.size.height / 2);
    }

    relaunch();
    auto* ms = layerOf<MainScreen>();
    ASSERT_NE(ms, nullptr);
    EXPECT_EQ(ms->soundButton->getImageName(), "Sound_Off.png");
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0);
    run(0.5);
    driver.tap(GameEnv::centre(ms->soundButton));
    EXPECT_TRUE(MusicOn && EffectsOn);
    relaunch();
    EXPECT_EQ(layerOf<MainScreen>()->soundButton->getImageName(), "Sound_On.png");
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), progress::kMusicVolume);
}

// The popup stamps the level it belongs to, whatever LevelNo says (connect the dots is the
// dreams' level 3).
TEST_F(FamilyTest, TheCompletionPopupStampsItsOwnLevel) {
    LevelNo = 1;
    launch("Dog_ConnectTheDot");
    Complete_Screen* popup = nullptr;
    for (Node* c : runningLayer()->getChildren())
        if (auto* p = dynamic_cast<Complete_Screen*>(c)) popup = p;
    ASSERT_NE(popup, nullptr);
    popup->ShowComplete();
    EXPECT_TRUE(progress::isLevelDone(3));
    EXPECT_FALSE(progress::isLevelDone(1));
}

// ---- the grown-ups' gate --------------------------------------------------------------------

// Only a finger held still on the padlock for 3 s opens the corner: let go or slid off earlier,
// the ring runs back; a tap beside the panel, the cross or the back key close the gate.
TEST_F(FamilyTest, TheGateOpensOnlyToAThreeSecondHold) {
    Grownup_Gate* g = openGate();
    ASSERT_NE(g, nullptr);
    run(0.3);
    const Vec2 lock = onScreen(g->lock);

    driver.touchDown(lock);
    run(2.8);
    EXPECT_GT(g->ring->getPercentage(), 90);
    driver.touchUp(lock);
    run(1.2);
    EXPECT_EQ(g->ring->getPercentage(), 0) << "let go, the ring runs back";
    EXPECT_EQ(Grownup_Gate::current(), g);

    driver.touchDown(lock);
    run(2);
    driver.touchMove(lock + Vec2(0, 200));   // slid off the padlock, still down
    run(2);
    driver.touchUp(lock + Vec2(0, 200));
    driver.frame();
    EXPECT_EQ(Grownup_Gate::current(), g);
    EXPECT_EQ(runningClass(), "MainScreen");

    // Quick taps, however many, never add up.
    for (int i = 0; i < 200; ++i) driver.tap(lock);
    EXPECT_EQ(Grownup_Gate::current(), g);

    driver.touchDown(lock);
    run(3.1);
    EXPECT_EQ(Grownup_Gate::current(), nullptr);
    driver.touchUp(lock);
    run(0.5);
    EXPECT_EQ(runningClass(), "ParentCorner");

    struct Close { const char* how; std::function<void(Grownup_Gate*)> act; };
    const Close closes[] = {
        {"beside the panel", [&](Grownup_Gate*) { driver.tap({320, 60}); }},
        {"the cross", [&](Grownup_Gate* g) { driver.tap(onScreen(g->closeButton)); }},
        {"the back key", [&](Grownup_Gate*) { driver.backKey(); }},
    };
    for (const Close& c : closes) {
        SCOPED_TRACE(c.how);
        restart();
        Grownup_Gate* gate = openGate();
        ASSERT_NE(gate, nullptr);
        run(0.3);
        driver.tap(onScreen(gate->panel) + Vec2(0, 60));   // on the panel, off the buttons: nothing
        ASSERT_EQ(Grownup_Gate::current(), gate);
        c.act(gate);
        driver.frame();
        EXPECT_EQ(Grownup_Gate::current(), nullptr);
        run(0.5);
        EXPECT_EQ(runningClass(), "MainScreen");
    }
}

// ---- the parent corner ------------------------------------------------------------------------

// Each switch turns its own sound and is kept; a fresh start is asked first; quit is the host's
// own question.
TEST_F(FamilyTest, TheParentCornerSwitchesResetsAndQuits) {
    progress::markLevelDone(5);
    progress::rememberPuppy(2);
    launch("ParentCorner");
    auto* pc = layerOf<ParentCorner>();
    ASSERT_NE(pc, nullptr);
    driver.tap(GameEnv::centre(pc->musicTile));
    EXPECT_FALSE(MusicOn);
    EXPECT_TRUE(EffectsOn);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1);
    EXPECT_EQ(pc->musicTile->getImageName(), "Parent_Music_Off.png");
    run(0.5);
    driver.tap(GameEnv::centre(pc->effectsTile));
    EXPECT_FALSE(EffectsOn);
    EXPECT_TRUE(isSoundOnOff);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0);
    EXPECT_EQ(pc->effectsTile->getImageName(), "Parent_Effects_Off.png");
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("Effects_On", true));

    run(0.5);
    driver.tap(GameEnv::centre(pc->resetTile));
    Ask_Dialog* d = Ask_Dialog::current();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->picture->getImageName(), "Dialog_Reset.png");
    d->answer(false);
    EXPECT_TRUE(progress::isLevelDone(5));
    run(0.5);
    driver.tap(GameEnv::centre(pc->resetTile));
    ASSERT_NE(Ask_Dialog::current(), nullptr);
    Ask_Dialog::current()->answer(true);
    EXPECT_FALSE(progress::isLevelDone(5));
    EXPECT_EQ(Selected_Charater, 1);

    run(0.6);
    host->calls.clear();
    driver.tap(GameEnv::centre(pc->quitTile));
    EXPECT_EQ(host->calls, std::vector<std::string>{"exitGame"});
    ASSERT_NE(Ask_Dialog::current(), nullptr);
    EXPECT_EQ(Ask_Dialog::current()->question, Ask_Dialog::Question::Quit);
    Ask_Dialog::current()->answer(true);
    EXPECT_EQ(host->quits, 1);

    run(0.5);
    driver.tap(GameEnv::centre(pc->homeButton));
    run(0.5);
    EXPECT_EQ(runningClass(), "MainScreen");
}

// ---- the gallery --------------------------------------------------------------------------------

// The kept drawings show newest first, each painted into its frame; those far off are painted
// only when scrolled near; a broken one is an empty sheet; no file name is refused on the way.
TEST_F(FamilyTest, TheGalleryShowsTheKeptDrawingsNewestFirst) {
    for (int i = 1; i <= 14; ++i) ASSERT_EQ(book::keep(page(1 + i % 10, i, 400 + 10.f * i)), fmt("Drawing_%d.json", i));
    std::ofstream(book::pathOf("Drawing_15.json")) << "not a drawing";
    logs.clear();
    launch("UserDrwing");
    auto* g = layerOf<UserDrwing>();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->names.size(), 15u);
    EXPECT_EQ(g->names.front(), "Drawing_15.json");
    EXPECT_EQ(g->names.back(), "Drawing_1.json");
    for (size_t i = 0; i < g->frames.size(); ++i) expectNear(g->frames[i]->getPosition(), UserDrwing::framePlace((int)i), 1e-3f);
    EXPECT_TRUE(g->painted[0] && g->painted[5]);
    EXPECT_FALSE(g->painted[14]) << "the far columns wait until they come near";
    EXPECT_TRUE(fs::exists(book::pathOf("Drawing_15.json.bad")));
    for (const auto& [tag, text] : logs) EXPECT_EQ(text.find("refused"), std::string::npos) << text;

    // Drawing_14 (page 5) in the first frame's second place, its paint inside the frame.
    ui::Button* f = g->frames[1];
    RenderTexture* thumb = nullptr;
    for (Node* c : f->getChildren())
        if (auto* rt = dynamic_cast<RenderTexture*>(c)) thumb = rt;
    ASSERT_NE(thumb, nullptr);
    size_t quads = 0;
    for (const TargetOp& op : thumb->pendingOps())
        for (const DrawCmd& c : op.cmds) {
            quads += c.verts.size() / 6;
            for (const Vertex& v : c.verts) {
                EXPECT_GE(v.x, -10);
                EXPECT_LE(v.x, thumb->getPixelWidth() + 10);
            }
        }
    EXPECT_GT(quads, 50u);
    EXPECT_EQ(countChildrenShowing(f, "Color_Page_5.png"), 1);

    // Swiped to the far end, the last frames are painted too.
    for (int i = 0; i < 8; ++i) driver.drag({600, 500}, {40, 500}, 0.2);
    run(1);
    EXPECT_TRUE(g->painted[14]);

    // At a wide window the first column still stands on the canvas, where the picture is.
    restart();
    useFrame(1136, 640);
    launch("UserDrwing");
    g = layerOf<UserDrwing>();
    ASSERT_NE(g, nullptr);
    const Vec2 first = g->frames[0]->getParent()->convertToWorldSpace(g->frames[0]->getPosition());
    expectNear(worldToCanvas(first), UserDrwing::framePlace(0) + Vec2(0, UserDrwing::kBoxBottom), 1e-2f);
}

// At every window shape, and after a change of window, the gallery's buttons lie in the window
// and the first and the last drawing can be brought wholly into sight and opened by a tap.
TEST_F(FamilyTest, AtEveryWindowShapeEveryDrawingCanBeReachedAndOpened) {
    for (int i = 1; i <= 14; ++i) book::keep(page(1 + i % 10, i, 400 + 10.f * i));
    auto seen = [](const Node* n) {   // its box in canvas units, as drawn
        const Size cs = n->getContentSize();
        const Rect w = n->getNodeToWorldTransform().applyToRect(Rect(0, 0, cs.width, cs.height));
        const Vec2 a = worldToCanvas(w.origin), b = worldToCanvas({w.getMaxX(), w.getMaxY()});
        return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    };
    auto within = [](const Rect& outer, const Rect& r) {
        return r.getMinX() >= outer.getMinX() - 0.5f && r.getMaxX() <= outer.getMaxX() + 0.5f &&
               r.getMinY() >= outer.getMinY() - 0.5f && r.getMaxY() <= outer.getMaxY() + 0.5f;
    };
    struct Case {
        int w, h, toW, toH;
    };
    for (const Case c : {Case{640, 1136, 0, 0}, Case{1080, 2400, 0, 0}, Case{1136, 640, 0, 0}, Case{1000, 1000, 0, 0},
                         Case{1080, 2400, 1136, 640}, Case{1136, 640, 540, 1200}}) {
        for (bool last : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " to " << c.toW << "x" << c.toH << (last ? ", the last" : ", the first"));
            restart();
            useFrame((float)c.w, (float)c.h);
            GameApp* app = launch("UserDrwing");
            if (c.toW) {
                app->applicationScreenSizeChanged(c.toW, c.toH);
                driver.frame();
            }
            auto* g = layerOf<UserDrwing>();
            ASSERT_NE(g, nullptr);
            ASSERT_GE(g->names.size(), 14u);
            const Rect win = visibleCanvas();
            for (const Node* b : {(Node*)g->homeButton, (Node*)g->backButton, (Node*)g->title})
                EXPECT_TRUE(within(win, seen(b))) << b->getName();
            EXPECT_TRUE(within(seen(g->background), win));
            const Rect view = seen(g->box);
            // What the box shows stays in the playable column, not out in a wide window's strips.
            for (const ui::Button* f : g->frames) {
                const Rect b = seen(f);
                const float x0 = std::max(b.getMinX(), view.getMinX()), x1 = std::min(b.getMaxX(), view.getMaxX());
                if (x1 > x0) {
                    EXPECT_TRUE(within(playArea(), Rect(x0, b.getMinY(), x1 - x0, b.size.height)));
                }
            }
            const size_t i = last ? g->frames.size() - 1 : 0;
            ui::Button* f = g->frames[i];
            for (int swipe = 0; swipe < 12 && !within(view, seen(f)); ++swipe) {
                driver.drag({560, 500}, {80, 500}, 0.3);
                run(0.6);
            }
            ASSERT_TRUE(within(view, seen(f)) && within(win, seen(f)));
            const std::string name = g->names[i];
            const Rect at = seen(f);
            driver.tap({at.getMidX(), at.getMidY()});
            run(0.5);
            auto* dv = layerOf<DrawingView>();
            ASSERT_NE(dv, nullptr) << "the tap opened nothing";
            EXPECT_EQ(dv->from, name);
        }
    }
}

// A tap on a thumbnail goes on colouring it; the page that was on the board goes to the gallery
// first; the back key returns to the colouring book.
TEST_F(FamilyTest, OpeningAThumbnailGoesOnColouringItAndNothingIsLost) {
    book::keep(page(3, 5, 700));   // Drawing_1
    book::keep(page(6, 9, 500));   // Drawing_2
    ASSERT_TRUE(book::saveCurrent(page(8, 1, 600)));   // a page on the board
    launch("UserDrwing");
    auto* g = layerOf<UserDrwing>();
    ASSERT_NE(g, nullptr);
    run(0.5);
    ASSERT_EQ(g->names[1], "Drawing_1.json");
    driver.tap(worldToCanvas(g->frames[1]->getParent()->convertToWorldSpace(g->frames[1]->getPosition())));
    run(0.5);
    auto* dv = layerOf<DrawingView>();
    ASSERT_NE(dv, nullptr);
    EXPECT_EQ(dv->page, 3);
    ASSERT_EQ(dv->strokes.size(), 1u);
    EXPECT_EQ(dv->strokes[0].pencil, 5);
    EXPECT_EQ(dv->from, "Drawing_1.json");
    // The board's page was kept as the newest.
    EXPECT_EQ(book::keptNewestFirst(), (std::vector<std::string>{"Drawing_3.json", "Drawing_2.json", "Drawing_1.json"}));
    Drawing kept;
    ASSERT_TRUE(book::load("Drawing_3.json", kept));
    EXPECT_EQ(kept.page, 8);

    // From the book to the gallery by its button, and back by the back key.
    run(1.3);
    driver.tap(dv->galleryButton->getPosition());
    run(0.5);
    ASSERT_EQ(runningClass(), "UserDrwing");
    driver.backKey();
    run(0.3);
    EXPECT_EQ(runningClass(), "DrawingView");
    EXPECT_EQ(layerOf<DrawingView>()->page, 3);
}
