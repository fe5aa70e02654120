// The toy-catching round: its end on the twelfth resolved toy, catching only from above, the
// panel buttons, replay and the late toys that fall after the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Globals.h"
#include "core/Navigation.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "GameTest.h"
#include "host/RecordingHost.h"
#include "menus/Collect_Object.h"

using namespace eng;

namespace {

using BonusTest = GameTest;

// Ends the round by hand: twelve resolved toys.
void resolveTwelve(Collect_Object* g) {
    // Calls the round's own counter directly, so the end comes without waiting for toys to fall
    // and does not depend on where the random toys appear.
    for (int i = 0; i < 12; ++i) g->SetCnt();
}

// Builds the scene twice from one seed and compares image names and positions in the order of
// creation. The seed is set before the scene is built, because the starting toys are placed during
// the build.
TEST_F(BonusTest, SameSeedSameRound) {
    auto snapshot = [this] {
        randomSeed(42);
        restart();
        auto* g = runScreen<Collect_Object>();
        std::vector<std::pair<std::string, Vec2>> toys;
        // Toy tags run upwards from FIRST_TOY_TAG and toyTag is the next free one, so this
        // half-open range visits the toys made so far: with four toys, the first tag up to the
        // first tag plus 3.
        for (int t = Collect_Object::FIRST_TOY_TAG; t < g->toyTag; ++t) {
            auto* s = static_cast<Sprite*>(g->getChildByTag(t));
            toys.emplace_back(s->getImageName(), s->getPosition());
        }
        return toys;
    };
    auto a = snapshot();
    auto b = snapshot();
    ASSERT_EQ(a.size(), 4u);   // three starting toys and the first generated one
    EXPECT_EQ(a, b);
    // The first three toys start inside the picture, in its top 400 units (736 to 1136). The
    // generated one starts up to 200 units above the top edge, so it falls into view.
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_GE(a[i].second.x, 100.f);
        EXPECT_LT(a[i].second.x, 540.f);
        EXPECT_GE(a[i].second.y, i < 3 ? 736.f : 1136.f);
        EXPECT_LT(a[i].second.y, i < 3 ? 1136.f : 1336.f);
    }
}

// No finger touches the box here, yet a toy may still drop into it where it stands. So the test
// fixes the number of resolved toys, caught or missed, and not the number caught.
TEST_F(BonusTest, UntouchedRoundEndsOnTheTwelfthResolvedToyAndLateToysOnlyReplayTheFanfare) {
    auto* g = runScreen<Collect_Object>();
    ASSERT_NE(g, nullptr);
    driver.backKey();   // no back key in the bonus round
    driver.frame();
    EXPECT_EQ(runningClass(), "Collect_Object");

    // The first action on the dim overlay is the sign that the round has ended. The guard gives up
    // after 2400 frames, about 40 seconds, so a round that never ends fails the assertion instead
    // of hanging the run.
    int guard = 0;
    while (g->dimOverlay->getNumberOfRunningActions() == 0 && ++guard < 60 * 40) driver.frame();
    ASSERT_LT(guard, 60 * 40) << "the round never ended";
    EXPECT_EQ(g->moveCnt, 12);
    EXPECT_FALSE(g->isScheduled("GenerateToys"));
    EXPECT_FALSE(g->isScheduled("CheckBox"));
    EXPECT_EQ(g->hand->getScale(), 0.f);
    // Toys still in the air at the end are hidden but stay in the scene and go on falling, which
    // is why they can still be counted later. A tag without a node is skipped.
    for (int t = Collect_Object::FIRST_TOY_TAG; t < g->toyTag; ++t)
        if (Node* toy = g->getChildByTag(t)) { EXPECT_FALSE(toy->isVisible()) << t; }
    // The buttons must lie above both the overlay and the panel, or they would be drawn underneath
    // them.
    EXPECT_EQ(g->dimOverlay->getLocalZOrder(), 20);
    EXPECT_EQ(g->panel->getLocalZOrder(), 20);
    EXPECT_EQ(g->nextButton->getLocalZOrder(), 25);
    EXPECT_EQ(g->replayButton->getLocalZOrder(), 25);

    // Let every late toy land, watching the panel.
    float minScale = 2, maxScale = 0;
    // The first half second is left out because the panel is still popping in. After that its
    // scale must stay at exactly 1: a late toy that started the pop again would show up in the
    // minimum or the maximum.
    for (int f = 0; f < 60 * 20; ++f) {
        driver.frame();
        if (f > 30) {
            minScale = std::min(minScale, g->panel->getScale());
            maxScale = std::max(maxScale, g->panel->getScale());
        }
    }
    // Twelve toys end the round and three more land afterwards. The counter runs on to 15, and the
    // fanfare sounds once for the end and once for each late toy, 4 times in all.
    EXPECT_EQ(g->toyTag, Collect_Object::FIRST_TOY_TAG + 15);   // fifteen toys in the round
    EXPECT_EQ(g->moveCnt, 15);
    EXPECT_EQ(countEffect("Level_Up.mp3"), 1 + 3);
    EXPECT_FLOAT_EQ(minScale, 1.f);
    EXPECT_FLOAT_EQ(maxScale, 1.f);
    EXPECT_EQ(g->dimOverlay->getOpacity(), 120);
    // Each toy in the box made one sound when it was caught, so the two counts must agree however
    // many fell in by chance.
    EXPECT_EQ(countEffect("Putitem.mp3"), (int)g->boxBack->getChildrenCount());

    // The panel still works.
    driver.tap({380, 468});
    driver.advance(0.1);
    EXPECT_EQ(hostCount("showFullAd"), 1);
    EXPECT_EQ(runningClass(), "LevelScreen");
}

TEST_F(BonusTest, DraggingTheBoxUnderFallingToysCatchesThem) {
    randomSeed(3);
    auto* g = runScreen<Collect_Object>();
    ASSERT_NE(g, nullptr);
    driver.touchDown({320, 180});
    driver.frame();
    EXPECT_TRUE(g->dragging);
    EXPECT_FALSE(g->hand->isVisible());
    int guard = 0;
    while (g->dimOverlay->getNumberOfRunningActions() == 0 && ++guard < 60 * 40) {
        // Follow the lowest toy that can still be caught.
        Node* target = nullptr;
        // Opacity 255 marks a toy not yet used, since a caught one is set to 254. The limit of 200
        // leaves out toys too close to the zone at 160. With toys at 700, 300 and 190 the box goes
        // for the one at 300, the next to land.
        for (int t = Collect_Object::FIRST_TOY_TAG; t < g->toyTag; ++t) {
            Node* toy = g->getChildByTag(t);
            if (toy && toy->getOpacity() == 255 && toy->getPositionY() > 200 &&
                (!target || toy->getPositionY() < target->getPositionY()))
                target = toy;
        }
        if (target) driver.touchMove({target->getPositionX(), 180});
        driver.frame();
        // The two halves of the box and the catching zone are separate nodes and must move as one
        // in every frame. The zone follows sideways only; its height stays at 160.
        EXPECT_EQ(g->boxFront->getPosition(), g->boxBack->getPosition());
        EXPECT_EQ(g->catchZone->getPositionX(), g->boxBack->getPositionX());
        EXPECT_EQ(g->catchZone->getPositionY(), 160.f);
    }
    ASSERT_LT(guard, 60 * 40);
    EXPECT_EQ(g->moveCnt, 12);
    // The finger is still down at this point, so it is the end of the round that drops the drag,
    // not a release.
    EXPECT_FALSE(g->dragging);
    const size_t caught = g->boxBack->getChildrenCount();
    EXPECT_GE(caught, 8u);
    EXPECT_EQ(countEffect("Putitem.mp3"), (int)caught);
    const float B = g->boxBack->getContentSize().width;
    // Toys in the box stand on their bottom centre, so half their width must fit on either side.
    // In a box 200 wide, a toy 60 wide may stand from 30 to 170.
    for (Node* c : g->boxBack->getChildren()) {
        const float w = c->getContentSize().width;
        EXPECT_EQ(c->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_GE(c->getPositionX(), w / 2);
        EXPECT_LE(c->getPositionX(), B - w / 2);
    }
    // Half a second lets the last caught toy finish its drop, after which all of them must rest
    // between 50 and 70 above the bottom of the box.
    driver.touchUp({320, 180});
    driver.advance(0.5);
    for (Node* c : g->boxBack->getChildren()) {
        EXPECT_GE(c->getPositionY(), 50.f);
        EXPECT_LT(c->getPositionY(), 70.f);
    }
}

TEST_F(BonusTest, OnlyToysAboveTheZoneAreCaught) {
    auto* g = runScreen<Collect_Object>();
    ASSERT_NE(g, nullptr);
    // dy is the toy's height relative to the zone's own position. The rows at 1, 0 and -1 pin the
    // border: a toy has to be strictly above, even when it overlaps the zone.
    struct Case { const char* name; float dy; int opacity; bool caught; };
    const Case cases[] = {
        {"just above", 1, 255, true},
        {"level with the zone", 0, 255, false},
        {"just below", -1, 255, false},
        {"overlapping from below", -80, 255, false},
        {"above, out of reach", 150, 255, false},
        {"above, already used", 1, 254, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->GenerateToys(0);
        Node* toy = g->getChildByTag(g->toyTag - 1);
        ASSERT_NE(toy, nullptr);
        // Without this the toy's own fall and spin could carry on and spoil the exact place set
        // below.
        toy->stopAllActions();
        toy->setRotation(0);
        toy->setPosition(g->catchZone->getPositionX(), g->catchZone->getPositionY() + c.dy);
        toy->setOpacity(c.opacity);
        const int moves = g->moveCnt;
        const size_t inBox = g->boxBack->getChildrenCount();
        g->CheckBox(0);
        EXPECT_EQ(g->moveCnt, moves + (c.caught ? 1 : 0));
        EXPECT_EQ(g->boxBack->getChildrenCount(), inBox + (c.caught ? 1 : 0));
        if (c.caught) {
            // The falling toy itself does not move into the box: a copy with the same image does.
            // The original is shrunk to nothing, stopped and marked 254, so the next check cannot
            // catch it twice.
            EXPECT_EQ(toy->getOpacity(), 254);
            EXPECT_EQ(toy->getScale(), 0.f);
            EXPECT_EQ(toy->getNumberOfRunningActions(), 0u);
            auto* copy = static_cast<Sprite*>(g->boxBack->getChildren().back());
            EXPECT_EQ(copy->getImageName(), static_cast<Sprite*>(toy)->getImageName());
        }
        toy->removeFromParent();
    }
}

// Dragged past either edge, the box stops with its whole width on the picture; the catching
// area is its opening (wall to wall), and F3 outlines it.
TEST_F(BonusTest, TheBoxStaysOnScreenAndCatchesAcrossItsOpening) {
    struct Frame { float w, h; };
    for (Frame f : {Frame{640, 1136}, Frame{1000, 1000}, Frame{1136, 640}}) {
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
        restart();
        useFrame(f.w, f.h);
        auto* g = runScreen<Collect_Object>();
        ASSERT_NE(g, nullptr);
        const Rect window(-mrXMaxGap, -mrYMaxGap, 640 + 2 * mrXMaxGap, 1136 + 2 * mrYMaxGap);
        EXPECT_TRUE(g->dimOverlay->getBoundingBox().containsPoint(window.origin));
        EXPECT_TRUE(g->dimOverlay->getBoundingBox().containsPoint({window.getMaxX(), window.getMaxY()}));

        // Fingers far outside the window, just inside its edges and near the edges of the 640 wide
        // picture, on both sides. On a wide frame the box must still stop at the picture, not at
        // the window.
        const float outside[] = {-mrXMaxGap - 300, -mrXMaxGap + 2, 10, 630, 640 + mrXMaxGap - 2, 640 + mrXMaxGap + 300};
        driver.touchDown({320, 180});
        for (float x : outside) {
            driver.touchMove({x, 180});
            driver.frame();
            for (Node* part : {(Node*)g->boxBack, (Node*)g->boxFront}) {
                const Rect b = part->getBoundingBox();
                EXPECT_GE(b.getMinX(), 0.f) << x;
                EXPECT_LE(b.getMaxX(), 640.f) << x;
            }
        }
        // The last move was far to the right, so the box reaches the left edge only if the place
        // of the release counts as well.
        driver.touchUp({-mrXMaxGap - 300, 180});
        driver.frame();
        EXPECT_FLOAT_EQ(g->boxBack->getBoundingBox().getMinX(), 0);

        const Rect box = g->boxBack->getBoundingBox(), zone = g->catchZone->getBoundingBox();
        // The zone is narrower than the box by one wall on each side and shares its middle, so
        // toys 5 units inside either end must be caught.
        EXPECT_FLOAT_EQ(zone.size.width, box.size.width - 2 * Collect_Object::BOX_WALL);
        EXPECT_FLOAT_EQ(zone.getMidX(), box.getMidX());
        // A toy near either wall, just above the zone, lands in the box.
        for (float x : {zone.getMinX() + 5, zone.getMaxX() - 5}) {
            g->GenerateToys(0);
            Node* toy = g->getChildByTag(g->toyTag - 1);
            toy->stopAllActions();
            toy->setPosition(x, zone.getMidY() + 1);
            const int moves = g->moveCnt;
            g->CheckBox(0);
            EXPECT_EQ(g->moveCnt, moves + 1) << x;
        }

        EXPECT_FALSE(g->zoneDebug->isVisible());
        Director::getInstance()->setDisplayStats(true);
        driver.frame();
        EXPECT_TRUE(g->zoneDebug->isVisible());
        ASSERT_EQ(g->zoneDebug->getSegmentCount(), 4u);
        // The outline starts at the lower left corner, and its second segment ends at the upper
        // right one.
        EXPECT_EQ(g->zoneDebug->getSegments()[0].a, zone.origin);
        EXPECT_EQ(g->zoneDebug->getSegments()[1].b, Vec2(zone.getMaxX(), zone.getMaxY()));
        Director::getInstance()->setDisplayStats(false);
        driver.frame();
        EXPECT_FALSE(g->zoneDebug->isVisible());
    }
}

// A shown button answers the first tap, while the panel still pops in and while the fanfare
// plays; only a second tap during its own press pulse is ignored.
TEST_F(BonusTest, PanelButtonsAnswerWheneverShownAndReplayFollowsTheBonusTable) {
    struct Case { int level; bool changes; };
    for (Case c : {Case{12, false}, Case{1, true}}) {
        SCOPED_TRACE(c.level);
        restart();
        // The ad counts below are totals, so each level has to start from an empty list.
        host->calls.clear();
        LevelNo = c.level;
        auto* g = runScreen<Collect_Object>();
        ASSERT_NE(g, nullptr);
        resolveTwelve(g);
        driver.advance(0.15);   // the panel is still popping in, the fanfare about to sound
        EXPECT_NE(g->dimOverlay->getOpacity(), 120);
        // Two taps in a row give one ad, because the second falls within the press pulse of the
        // first.
        driver.tap({260, 468});
        driver.tap({260, 468});   // within the press pulse: once
        driver.frame();
        EXPECT_EQ(hostCount("showFullAd"), 1);
        EXPECT_EQ(LevelNo, c.level);
        driver.advance(0.5);
        // Replay opens the level's own scene for level 1 but stays in the bonus round for level
        // 12. LevelNo is left alone in both cases.
        EXPECT_EQ(runningClass(), c.changes ? levelSceneName(c.level) : "Collect_Object");
        if (c.changes) continue;
        // Level 12 stays: the replay answers again, and so does next, fanfare or not.
        driver.tap({260, 468});
        driver.frame();
        EXPECT_EQ(hostCount("showFullAd"), 2);
        g->SetCnt();   // a late toy falls out: the fanfare again
        driver.tap({380, 468});
        driver.advance(0.1);
        // Two replays and one next make three ads.
        EXPECT_EQ(hostCount("showFullAd"), 3);
        EXPECT_EQ(runningClass(), "LevelScreen");
    }
}

}  // namespace
