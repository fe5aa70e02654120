// The garden: built headless and played by touches and time; its own rules, the reach of every
// tuft and piece at several frames, and the mends of the tools' turns, the nails, the fountain's
// sound, the hints and the pipe pieces.
#include <map>
#include <tuple>

#include "ActivityTest.h"
#include "ArtPixels.h"
#include "care/Garden_View.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"
#include "plans/GardenPlan.h"

using namespace eng;

namespace {

class GardenTest : public ActivityTest<Garden_View> {
protected:
    act::ActivityPlan playthrough() const override {
        return act::gardenPlaythrough(mrXMaxGap, mrYMaxGap, mrXGap);
    }
    Vec2 probe() const override { return t->probeOffset(t->tools.st.CurTool); }

    int loopsRunning() const {
        int n = 0;
        for (auto& c : audio->calls)
            if (c.op == "playEffect" && c.loop && isPlaying(c.id)) ++n;
        return n;
    }
    // Where the pointing hand's fingertip ends up: the last place of a drag demonstration
    // before it hides, or where a tap hint stands.
    Vec2 hintEnd() {
        // A demonstration starts over at once: its end is the place before the jump back.
        Vec2 last = t->HandHint->getPosition();
        bool seen = false;
        for (int i = 0; i < 240; ++i) {
            driver.frame();
            const Vec2 now = t->HandHint->getPosition();
            if (seen && (now - last).length() > 30) break;
            if (t->HandHint->isVisible()) seen = true;
            last = now;
        }
        return last + Vec2(-30, 40);
    }
    // The plan's steps from the mark starting with `from` up to the one starting with `until`.
    void playBetween(const std::string& from, const std::string& until) {
        act::Player player(driver);
        bool on = false;
        for (const auto& st : playthrough().steps) {
            if (st.op == act::Step::Mark && st.text.rfind(until, 0) == 0) break;
            if (st.op == act::Step::Mark && st.text.rfind(from, 0) == 0) on = true;
            if (on) player(st);
        }
    }
    static bool near(Vec2 a, Vec2 b, float eps) { return (a - b).length() <= eps; }
    // Every tuft mown and the blower in the garden, standing.
    void mowAll() {
        run(0.5);
        for (int i = 0; i < Garden_View::kTufts - 1; ++i) t->tufts[i]->setVisible(false);
        t->tools.st.DoneCount = t->tools.st.RubCount = Garden_View::kTufts - 1;
        down(t->mower->getPosition());
        probeAt(t->tufts[Garden_View::kTufts - 1]->getPosition() + Vec2(0, 45));
        up();
    }
};

}  // namespace

class GardenFrameTest : public AtFrameAndPuppy<GardenTest> {};

// Every tuft and piece of litter can be reached with the finger inside the window, and the
// child's whole playthrough, with the finger never leaving the window, ends at the popup.
TEST_P(GardenFrameTest, EveryPieceIsInReachAndThePlayEndsAtThePopup) {
    const float gx = mrXMaxGap, gy = mrYMaxGap;
    const Rect window(-gx, -gy, 640 + 2 * gx, 1136 + 2 * gy);
    EXPECT_EQ(t->completeScreen->getLocalZOrder(), 20);
    for (int n = 1; n <= Garden_View::kTufts; ++n)
        expectNear(t->tufts[n - 1]->getPosition(), act::gardenTuft(n, gx, gy, mrXGap), 1e-3f);

    // The probe's box must meet the target's with the finger clamped into the window.
    auto reachable = [&](const Node* target, Vec2 offset, Vec2 probeScale) {
        const Rect tb = target->getBoundingBox();
        const Vec2 c(tb.getMidX(), tb.getMidY());
        const Vec2 want = c - offset;
        const Vec2 finger{std::clamp(want.x, -gx, 640 + gx), std::clamp(want.y, -gy, 1136 + gy)};
        const Vec2 at = finger + offset;
        const float hw = 20 * probeScale.x, hh = 20 * probeScale.y;
        return at.x + hw > tb.getMinX() && at.x - hw < tb.getMaxX() && at.y + hh > tb.getMinY() &&
               at.y - hh < tb.getMaxY();
    };
    for (int n = 0; n < Garden_View::kTufts; ++n)
        EXPECT_TRUE(reachable(t->tufts[n], act::kGardenMowerProbe, {4.5f, 1.5f})) << "tuft " << n + 1;
    // The blower blows left, or right once turned; turned, it keeps right of 200 - gx.
    for (int k = 0; k < Garden_View::kLeaves; ++k)
        for (const Node* s : {(const Node*)t->cutGrass[k], (const Node*)t->leaves[k]}) {
            const Rect b = s->getBoundingBox();
            const bool left = b.getMidX() + 170 <= 600 + gx && reachable(s, act::kGardenBlowLeft, {1, 1});
            const bool right = b.getMidX() - 170 >= 200 - gx && reachable(s, act::kGardenBlowRight, {1, 1});
            EXPECT_TRUE(left || right) << "litter " << k + 1;
        }
    // The pipes of the line stand on the canvas; those that run on beyond it wait out of sight.
    for (int k = 1; k <= Garden_View::kPipes; ++k) {
        const Rect b = t->pipes[k - 1]->getBoundingBox();
        if (k >= 15 && k <= 17) EXPECT_TRUE(isOutOfSight(t->pipes[k - 1])) << "pipe " << k;
        else EXPECT_TRUE(b.getMinX() >= 0 && b.getMaxX() <= 640 && b.getMaxY() <= 1136) << "pipe " << k << " beside the canvas";
    }

    // The hints the set can show from the start point at what they ask for.
    auto fingertip = [&](int n, float after) {
        t->SetHand(n);
        run(after);
        return t->HandHint->getPosition() + Vec2(-30, 40);
    };
    EXPECT_TRUE(t->mower->getBoundingBox().containsPoint(fingertip(1, 0.02f)));
    EXPECT_TRUE(t->fenceHotspot->getBoundingBox().containsPoint(fingertip(3, 0.3f)));
    EXPECT_TRUE(t->fountainParts[3]->getBoundingBox().containsPoint(fingertip(9, 0.3f)));
    EXPECT_TRUE(t->pipes[1]->getBoundingBox().containsPoint(fingertip(10, 0.3f)));
    EXPECT_TRUE(t->valve->getBoundingBox().containsPoint(fingertip(11, 0.3f)));
    EXPECT_TRUE(window.containsPoint(t->valve->getPosition()));
    t->SetHand(1);

    const act::ActivityPlan plan = playthrough();
    int outside = 0;
    for (const auto& s : plan.steps)
        if ((s.op == act::Step::Down || s.op == act::Step::Move) && !window.containsPoint(s.p)) ++outside;
    EXPECT_EQ(outside, 0);
    act::play(driver, plan);
    for (auto* tuft : t->tufts) EXPECT_FALSE(tuft->isVisible());
    EXPECT_EQ(t->PipesDone, 10);
    EXPECT_TRUE(t->completeScreen->isShown());
    // The tools that are done stay out of the window.
    for (const Node* n : {(const Node*)t->mower, (const Node*)t->blower, (const Node*)t->hammer})
        EXPECT_FALSE(window.intersectsRect(n->getBoundingBox()));
}

INSTANTIATE_TEST_SUITE_P(Frames, GardenFrameTest, fourFramesAndPuppies());

TEST_F(GardenTest, LettingGoOfTheMowerStopsItsSoundAndKeepsTheWork) {
    run(0.5);
    down(t->mower->getPosition());
    EXPECT_EQ(t->tools.st.CurTool, Garden_View::kMower);
    EXPECT_EQ(loopsRunning(), 1);
    EXPECT_FALSE(t->HandHint->isVisible());
    probeAt(t->tufts[0]->getPosition() + Vec2(0, 45));
    const int mown = t->tools.st.DoneCount;
    ASSERT_GT(mown, 0);
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 2.0f * t->tools.st.RubCount);
    const Vec2 left = t->mower->getPosition();
    up();
    EXPECT_EQ(loopsRunning(), 0);
    expectNear(t->mower->getPosition(), left, 1e-3f, "the mower stays where it was let go");
    EXPECT_TRUE(t->mower->isVisible());
    EXPECT_EQ(t->tools.st.DoneCount, mown);
    down(left);
    EXPECT_EQ(loopsRunning(), 1) << "the next grab starts the sound again";
    up();
}

// Once mown, the mower is not taken again, not even on its way out; and no tool of the garden
// takes a tap meant for the boards in the close-up.
TEST_F(GardenTest, TheMowerAndBlowerAreTakenOnlyInTheirOwnStep) {
    down(t->blower->getPosition());   // the blower before the mowing is over
    EXPECT_NE(t->tools.st.CurTool, Garden_View::kBlower);
    up();
    mowAll();
    ASSERT_TRUE(t->tools.row(Garden_View::kMower).done);
    EXPECT_TRUE(t->cutGrass[0]->isVisible());
    ASSERT_GT(t->mower->getNumberOfRunningActions(), 0u);
    audio->clear();
    down(t->mower->getPosition());
    EXPECT_EQ(t->tools.st.CurTool, 0);
    EXPECT_FALSE(played("btn_tap.mp3"));
    up();
    EXPECT_EQ(t->ToolProgress.percentage(), 100);
    run(0.6);
    EXPECT_EQ(t->ToolProgress.percentage(), 0);

    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("boards");
    ASSERT_EQ(t->RepairMode, 1);
    // Both garden tools brought back over the board thumbnail: the board is what the tap takes.
    t->mower->setPosition(act::kGardenBoardThumbs[0]);
    t->blower->setPosition(act::kGardenBoardThumbs[0]);
    down(act::kGardenBoardThumbs[0]);
    EXPECT_EQ(t->tools.st.CurTool, Garden_View::kBoard);
    up();
}

TEST_F(GardenTest, TheBlowerTurnsAtTheRightEdgeAndBackOnlyAtTheLeft) {
    mowAll();
    run(1.0);
    down(t->blower->getPosition());
    ASSERT_EQ(t->tools.st.CurTool, Garden_View::kBlower);
    EXPECT_EQ(loopsRunning(), 1);
    // Where the finger goes, one move after another, and which way the blower then faces.
    const std::vector<std::pair<float, bool>> path = {{620, false}, {500, true}, {150, true},
                                                      {300, false}, {600, false}, {610, false}};
    for (auto [x, facing] : path) {
        moveTo({x, 600});
        EXPECT_EQ(t->facing, facing) << x;
        EXPECT_FLOAT_EQ(t->blower->getScaleX(), facing ? -1 : 1);
        expectNear(t->HitProbe->getPosition(), Vec2(x, 600) + (facing ? act::kGardenBlowRight : act::kGardenBlowLeft),
                   1e-3f);
    }
    // The bar counts 22 pieces in whole percents.
    probeAt(t->leaves[0]->getPosition());
    EXPECT_FALSE(t->leaves[0]->isVisible());
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), (float)(t->tools.st.RubCount * 100 / 22));
    up();
    EXPECT_EQ(loopsRunning(), 0);
}

TEST_F(GardenTest, BrokenBoardsGoOnceAndANewBoardLetGoGoesBack) {
    play("boards");
    for (auto* b : t->brokenBoards) EXPECT_EQ(b->getOpacity(), 254);
    EXPECT_EQ(t->tools.st.DoneCount, 0);
    down(act::kGardenBoardThumbs[0]);
    ASSERT_EQ(t->tools.st.CurTool, Garden_View::kBoard);
    EXPECT_EQ(t->target, 1);
    EXPECT_FALSE(t->boardThumbs[0]->isVisible());
    moveTo({450, 700});
    up();
    EXPECT_TRUE(t->boardThumbs[0]->isVisible());
    EXPECT_FALSE(t->newBoards[0]->isVisible());
    EXPECT_EQ(t->newBoards[0]->getNumberOfRunningActions(), 0u);
    // The second thumbnail onto the first place: any board fits the place that blinks.
    down(act::kGardenBoardThumbs[1]);
    moveTo(act::kGardenNewBoards[0]);
    EXPECT_EQ(t->newBoards[0]->getTag(), Garden_View::kFitted);
    EXPECT_EQ(t->newBoards[0]->getOpacity(), 255);
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
    EXPECT_FALSE(t->boardThumbs[1]->isVisible());
}

// On a wide window the board thumbnails and a tray nail show beside the canvas before their tray
// comes in: boards are taken only once the broken ones are gone, nails once both boards are on.
TEST_F(GardenTest, TrayPiecesWaitForTheirTurnEvenOnAWideWindow) {
    for (auto [w, h] : {std::pair{640, 1136}, std::pair{1536, 2048}, std::pair{1136, 640}}) {
        SCOPED_TRACE(w);
        useFrame((float)w, (float)h);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play("fence");
        down({426, 700 - mrYMaxGap});
        up();
        ASSERT_EQ(t->RepairMode, 1);
        for (auto* b : t->boardThumbs) {
            down(b->getPosition());
            EXPECT_EQ(t->tools.st.CurTool, 0) << "a board before the broken ones are off";
            up();
        }
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play("boards");
        for (auto* n : t->trayNails) {
            down(n->getPosition());
            EXPECT_EQ(t->tools.st.CurTool, 0);
            up();
        }
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play("nails");
        down(act::kGardenTrayNails[0]);
        EXPECT_EQ(t->tools.st.CurTool, Garden_View::kNail);
        up();
    }
}

TEST_F(GardenTest, ANailOnAnotherFreeSlotIsSetThereAndTheBlinkingSlotGoesDark) {
    play("nails");
    down(act::kGardenTrayNails[0]);
    ASSERT_EQ(t->target, 1);
    EXPECT_TRUE(t->standingNails[0]->isVisible());
    EXPECT_GT(t->standingNails[0]->getNumberOfRunningActions(), 0u);
    moveTo(act::kGardenSlots[3]);
    EXPECT_EQ(t->nailSlots[3]->getTag(), Garden_View::kNailSet);
    EXPECT_TRUE(t->standingNails[3]->isVisible());
    EXPECT_FALSE(t->standingNails[0]->isVisible());
    EXPECT_NE(t->nailSlots[0]->getTag(), Garden_View::kNailSet);
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
    // A nail let go off every slot goes back to the tray; the slot it blinked on goes dark.
    down(act::kGardenTrayNails[1]);
    moveTo({500, 800});
    up();
    EXPECT_TRUE(t->trayNails[1]->isVisible());
    EXPECT_FALSE(t->standingNails[0]->isVisible());
    EXPECT_EQ(t->standingNails[0]->getOpacity(), 255);
}

TEST_F(GardenTest, TheHammerIsLockedWhileItSwings) {
    play("hammer");
    const Vec2 home = t->hammer->getPosition();
    down(home);
    ASSERT_EQ(t->tools.st.CurTool, Garden_View::kHammer);
    probeAt(act::kGardenSlots[0]);
    EXPECT_EQ(t->nailSlots[0]->getTag(), Garden_View::kHammered);
    EXPECT_EQ(t->tools.st.CurTool, 0);
    const Vec2 struck = t->hammer->getPosition();
    moveTo({500, 900});   // the swing goes on where the nail is
    expectNear(t->hammer->getPosition(), struck, 1e-3f);
    up();
    down(t->hammer->getPosition());
    EXPECT_EQ(t->tools.st.CurTool, 0) << "taken mid-swing";
    up();
    EXPECT_TRUE(played("Hemar_Tap.mp3"));
    run(0.9);
    expectNear(t->hammer->getPosition(), home, 1e-3f);
    EXPECT_TRUE(t->drivenNails[0]->isVisible());
    EXPECT_FALSE(t->standingNails[0]->isVisible());
    down(home);
    EXPECT_EQ(t->tools.st.CurTool, Garden_View::kHammer);
    up();
}

// Each hint points at the next piece to place, not always at the first.
TEST_F(GardenTest, EveryHintPointsAtTheNextPieceToPlace) {
    play("boards");   // the tray is in: a board to its place
    EXPECT_TRUE(near(hintEnd(), act::kGardenNewBoards[0], 45));
    down(act::kGardenBoardThumbs[0]);
    moveTo(act::kGardenNewBoards[0]);
    up();
    EXPECT_TRUE(near(hintEnd(), act::kGardenNewBoards[1], 45)) << "the second board";
    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("nails");
    run(0.5);
    EXPECT_TRUE(near(hintEnd(), act::kGardenSlots[0], 45));
    down(act::kGardenTrayNails[0]);
    moveTo(act::kGardenSlots[0]);
    up();
    EXPECT_TRUE(near(hintEnd(), act::kGardenSlots[1], 45)) << "the second nail";
    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("fountain");
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        run(0.4);
        EXPECT_TRUE(near(hintEnd(), act::kGardenFountainParts[k], 60));
        down({304.6f - mrXMaxGap, 215.65f});
        EXPECT_EQ(t->tools.st.picked, k + 1);
        moveTo(act::kGardenFountainParts[k]);
        up();
        EXPECT_EQ(t->FountainCnt, k + 2);
        EXPECT_EQ(t->fountainParts[k]->getColor().g, 255);
    }
    run(0.5);
    const Rect last = t->fountainParts[3]->getBoundingBox();
    EXPECT_TRUE(last.containsPoint(hintEnd()));

    // The broken boards, one after another.
    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("fence");
    down({426, 700 - mrYMaxGap});
    up();
    run(0.3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(t->brokenBoards[i]->getBoundingBox().containsPoint(hintEnd()));
        down(act::kGardenBrokenBoards[i]);
        up();
    }
}

TEST_F(GardenTest, PipesTurnByQuartersAndOnlyTheFreeOnesTurn) {
    for (auto [from, to] : std::vector<std::pair<float, float>>{{0, 90}, {90, 180}, {270, 360}, {360, 90}})
        EXPECT_EQ(Garden_View::nextTurn(from), to) << from;
    const std::vector<std::tuple<int, float, bool>> right = {
        {2, 0, true},   {2, 360, true}, {2, 90, false}, {4, 180, true}, {4, 0, false}, {5, 90, true},
        {8, 270, true}, {8, 90, false}, {9, 360, true}, {10, 90, true}, {1, 0, false}, {11, 90, false}};
    for (auto [k, r, ok] : right) EXPECT_EQ(Garden_View::pipeRight(k, r), ok) << k << " at " << r;

    play("pipes");
    down(act::kGardenFountainParts[3]);
    up();
    ASSERT_EQ(t->RepairMode, 2);
    run(0.3);
    Sprite* p7 = t->pipes[6];
    down(p7->getPosition());
    up();
    down(p7->getPosition());   // again while it turns
    up();
    run(0.3);
    EXPECT_EQ(p7->getRotation(), 270);
    // A piece at 360 that is not right there turns on to 90, not 450.
    down(p7->getPosition()), up(), run(0.3);
    EXPECT_EQ(p7->getRotation(), 360);
    EXPECT_EQ(p7->getOpacity(), 255);
    down(p7->getPosition()), up(), run(0.3);
    EXPECT_EQ(p7->getRotation(), 90);
    EXPECT_EQ(p7->getOpacity(), 254);
    EXPECT_EQ(t->PipesDone, 1);
    down(p7->getPosition()), up(), run(0.3);   // fixed
    EXPECT_EQ(p7->getRotation(), 90);
    for (int k : {1, 11, 12, 13, 14, 15, 16, 17, 18}) {
        const float r = t->pipes[k - 1]->getRotation();
        down(t->pipes[k - 1]->getPosition()), up(), run(0.2);
        EXPECT_EQ(t->pipes[k - 1]->getRotation(), r) << "piece " << k;
    }
    down(act::kGardenValve), up();   // not yet offered
    EXPECT_EQ(t->valve->getNumberOfRunningActions(), 0u);
}

// Eighteen taps at the fewest turn the nine pieces right and offer the valve; its water starts
// the fountain, whose own loop no touch stops; then the popup.
TEST_F(GardenTest, EighteenTapsOfferTheValveAndTheFountainPlaysOnToThePopup) {
    play("pipes");
    logs.clear();
    playBetween("pipes", "valve");
    int turns = 0;
    for (auto& [tag, text] : logs) turns += text.rfind("Get ...Rt....", 0) == 0;
    EXPECT_EQ(turns, 18);
    EXPECT_EQ(t->PipesDone, 10);
    EXPECT_EQ(t->valve->getOpacity(), 255);
    down(act::kGardenValve);
    up();
    run(1.3);
    const unsigned fountain = lastEffectId("Fountain.mp3");
    ASSERT_TRUE(isPlaying(fountain));
    down({320, 600});
    moveTo({330, 610});
    up();
    EXPECT_TRUE(isPlaying(fountain)) << "a touch end stopped the fountain";
    EXPECT_FALSE(t->completeScreen->isShown());
    run(2.6);
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_EQ(countEffect("Pipe_Water.mp3"), 1);
    EXPECT_TRUE(t->fountainWater->isVisible());
    for (auto* part : t->fountainParts) EXPECT_TRUE(part->isVisible()) << "the fountain went with its water";
}

// ---- following only the hand ------------------------------------------------------------------

namespace {

class GardenHandTest : public GardenTest {
protected:
    // Waits for the hand on the picture (the step's own hint, or the idle one), follows its
    // fingertip until it hides or jumps, and does the same: a tap where it presses, else a drag
    // along its path. False when no hint came in 9 s.
    bool followHand() {
        // A drag already under way is let go by to its next start (a jump or a new showing);
        // a hand that stands still presses where it asks for a tap.
        if (t->HandHint->isVisible()) {
            const Vec2 first = kit::fingertipOf(t->HandHint);
            for (int i = 0; i < 5 * 60; ++i) {
                const Vec2 tip = kit::fingertipOf(t->HandHint);
                driver.frame();
                if (!t->HandHint->isVisible() || kit::fingertipOf(t->HandHint).distance(tip) > 40) break;
                if (i == 36 && kit::fingertipOf(t->HandHint).distance(first) < 12) break;
            }
        }
        for (int i = 0; i < 9 * 60 && !(t->HandHint->isVisible() && kit::handOnPicture(t->HandHint)); ++i) driver.frame();
        if (!t->HandHint->isVisible()) return false;
        std::vector<Vec2> path;
        float tallest = 0;
        Vec2 tapAt;
        while (t->HandHint->isVisible() && path.size() < 5 * 60) {
            const Vec2 tip = kit::fingertipOf(t->HandHint);
            if (!path.empty() && tip.distance(path.back()) > 40) break;   // it jumped back to the start
            path.push_back(tip);
            if (t->HandHint->getScaleY() > tallest + 0.01f) tallest = t->HandHint->getScaleY(), tapAt = tip;
            driver.frame();
        }
        float moved = 0;
        for (const Vec2& p : path) moved = std::max(moved, p.distance(path.front()));
        if (moved < 12) {
            down(tapAt);
            up();
            return true;
        }
        down(path.front());
        for (size_t i = 3; i < path.size(); i += 3) moveTo(path[i]);
        moveTo(path.back());
        up();
        return true;
    }
};

}  // namespace

// Each step of the garden asks for its moves one after the other, and the moves it asks for do
// the work: the mowing row by row after the first touch, the blower turned for the right-hand
// litter, the hammer's head onto the nails, every pipe piece after the second.
TEST_F(GardenHandTest, EveryStepIsLedByTheHandToItsEnd) {
    struct Stage {
        const char* mark;
        std::function<bool()> done;
        int atMost;
    };
    const std::vector<Stage> stages = {
        {"mowing", [this] { return t->tools.row(Garden_View::kMower).done; }, 14},
        {"blowing", [this] { return t->tools.row(Garden_View::kBlower).done; }, 22},
        {"hammer", [this] { return t->tools.row(Garden_View::kHammer).done; }, 4},
        {"pipes", [this] { return t->PipesDone == 10; }, 20},
    };
    for (const Stage& st : stages) {
        SCOPED_TRACE(st.mark);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(st.mark);
        if (std::string(st.mark) == "mowing") {   // one short drag first: the hand must come back
            down(t->mower->getPosition());
            moveTo(t->mower->getPosition() + Vec2(0, 30));
            up();
        }
        int moves = 0;
        while (!st.done() && moves < st.atMost + 5) {
            const uint64_t before = t->progressMark();
            ASSERT_TRUE(followHand()) << "no hint after " << moves << " moves";
            ++moves;
            run(0.4);
            EXPECT_NE(t->progressMark(), before) << "move " << moves << " did nothing";
        }
        EXPECT_TRUE(st.done());
        EXPECT_LE(moves, st.atMost);
    }
}

TEST_F(GardenTest, TheBackKeyLeavesForTheLevelScreen) {
    play("fence");
    ASSERT_TRUE(backKeyAnswered(true));
    run(0.5);
    EXPECT_EQ(runningClass(), "LevelScreen");
}

// ---- what stands on what ----------------------------------------------------------------------------

// The fountain's parts stand on each other; and with every piece right, the pipes join into one
// line: each open end of a piece meets the facing end of its neighbour, from the valve (fed from
// above) through every piece on the canvas to the outlet under piece 7. Read from the pictures.
TEST_F(GardenTest, TheFountainStandsTogetherAndThePipesJoinIntoOneLine) {
    play("pipes");
    for (int k = 1; k < 4; ++k)
        EXPECT_TRUE(artpx::touches(t->fountainParts[k], t->fountainParts[k - 1])) << "fountain part " << k + 1 << " floats";
    down(act::kGardenFountainParts[3]);
    up();
    playBetween("pipes", "valve");
    ASSERT_EQ(t->PipesDone, 10);
    // The pieces of the line and where they stand; an end is open where its picture is opaque
    // at the middle of that side.
    std::vector<Sprite*> line;
    for (int k = 1; k <= Garden_View::kPipes; ++k)
        if (k < 15 || k > 17) line.push_back(t->pipes[k - 1]);
    const Vec2 sides[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    auto open = [](Sprite* p, Vec2 d, float out) {
        return artpx::ownAlphaAt(p, artpx::worldOf(p) + d * out, 1) >= 128;
    };
    std::map<Sprite*, int> reached = {{t->pipes[0], 0}};
    std::vector<Sprite*> todo = {t->pipes[0]};
    int loose = 0;
    while (!todo.empty()) {
        Sprite* p = todo.back();
        todo.pop_back();
        for (const Vec2& d : sides) {
            if (!open(p, d, 76)) continue;
            if (p == t->pipes[0] && d.y > 0) continue;    // the supply, from above
            if (p == t->pipes[6] && d.y < 0) continue;    // the outlet
            Sprite* next = nullptr;
            for (Sprite* q : line)
                if (q != p && (artpx::worldOf(q) - artpx::worldOf(p) - d * 160).length() < 2 && open(q, d * -1, 76)) next = q;
            if (!next) {
                ++loose;
                ADD_FAILURE() << "an open end of " << p->getImageName() << " at " << p->getPositionX() << ", "
                              << p->getPositionY() << " leads nowhere";
                continue;
            }
            if (!reached.count(next)) reached[next] = 1, todo.push_back(next);
        }
    }
    EXPECT_EQ(loose, 0);
    EXPECT_EQ(reached.size(), line.size()) << "pieces off the line";
    // The water falls from the outlet's end.
    EXPECT_LT((t->pipeWater->getPosition() - (t->pipes[6]->getPosition() - Vec2(0, 80))).length(), 2);
}
