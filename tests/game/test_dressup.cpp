// Dress-up: built headless and played by touches and time; the category numbering (every button
// opens its own list, the sixth category included), the completion once every category was used,
// quick taps, and drags that scroll rather than pick.
#include <tuple>

#include "ActivityTest.h"
#include "menus/Complete_Screen.h"
#include "plans/DressUpPlan.h"
#include "play/DressUp.h"

using namespace eng;

namespace {

class DressUpTest : public ActivityTest<DressUp> {
protected:
    act::ActivityPlan playthrough() const override { return act::dressUpPlaythrough(mrXMaxGap, mrYMaxGap, mrYGap); }
    Vec2 probe() const override { return {}; }

    Vec2 onCanvas(const Node* n) const { return t->onCanvas(n); }
    void tapAt(Vec2 p) {
        down(p);
        up();
    }
    void tapThumb(int c) { tapAt(onCanvas(t->thumbs[c])); }
    void tapItem(int c, int i) { tapAt(onCanvas(t->items[c][i])); }
    // Lets the opening reveal end, so every list stands at its left end.
    void settle() { run(1.2); }
    int taps() const {
        int n = 0;
        for (const auto& [tag, text] : logs) n += text.rfind("tap.....", 0) == 0;
        return n;
    }
    int voices() const {
        int n = 0;
        for (int k = 1; k <= 9; ++k) n += countEffect(fmt("Apprication_%d.mp3", k));
        return n;
    }
};

}  // namespace

class DressUpFrameTest : public AtFrameAndPuppy<DressUpTest> {};

// The set stands where the plan says, the bar and the lists lie inside the window, and the
// plan's child, with every finger inside the window, dresses the puppy to the popup.
TEST_P(DressUpFrameTest, TheListsFitTheWindowAndEveryCategoryIsReached) {
    const float gx = mrXMaxGap, gy = mrYMaxGap;
    const act::DressUpLayout L{gx, gy, mrYGap};
    EXPECT_EQ(t->background->getImageName(), "Dress_Up_BG.jpg");
    EXPECT_EQ(t->completeScreen->getLocalZOrder(), 20);
    expectNear(t->bar->getPosition(), {L.kBarX, L.barY()}, 1e-3f, "bar");
    EXPECT_NEAR(t->bar->getContentSize().width, L.barView(), 1e-3f);
    for (int c = 1; c <= 6; ++c) {
        EXPECT_NEAR(t->lists[c]->getContentSize().width, L.listView(), 1e-3f);
        expectNear(t->lists[c]->getPosition(), c == 1 ? Vec2(30, 25 - mrYGap) : Vec2(30, -500 - mrYGap), 1e-3f);
    }
    const Rect window(-gx, -gy, 640 + 2 * gx, 1136 + 2 * gy);
    for (const ui::ScrollView* v : {t->bar, t->lists[1]}) {
        const Rect b = v->getBoundingBox();
        EXPECT_TRUE(window.containsPoint({b.getMinX(), b.getMinY()}) && window.containsPoint({b.getMaxX(), b.getMaxY()}))
            << "a list reaches out of the window";
    }
    // The puppy's head stays clear of the bar.
    EXPECT_GT(t->trailEnd(DressUp::kGlasses).y, L.barY() + L.kListH + 100);

    const act::ActivityPlan plan = playthrough();
    for (const act::Step& s : plan.steps) {
        if (s.op == act::Step::Down || s.op == act::Step::Move) {
            ASSERT_TRUE(window.containsPoint(s.p)) << "finger out of the window at " << s.p.x << "," << s.p.y;
        }
    }
    play("");
    for (int c = 1; c <= 6; ++c) EXPECT_TRUE(t->used[c]) << "category " << c;
    EXPECT_EQ(t->cap->getImageName(), fmt("Dog_Cap%d.png", act::kDressUpPicks[2]));
    EXPECT_EQ(t->toy->getImageName(), fmt("Dog_Toy%d.png", act::kDressUpPicks[6]));
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_EQ(taps(), 6) << "a drag picked an item";
}

// A child who waits is shown the next move once: a tap on an item of the list in view, then on
// the next category still to use, and a drag along the bar while that button lies beyond it.
// The fingertip lands on the button asked for, inside the window.
TEST_P(DressUpFrameTest, TheIdleHintPointsAtTheNextMove) {
    const Rect window(-mrXMaxGap, -mrYMaxGap, 640 + 2 * mrXMaxGap, 1136 + 2 * mrYMaxGap);
    Node* hand = t->HandHint;
    auto tipOn = [&](const Node* button) {
        const Vec2 tip = hand->getPosition() - kit::hand::tipAt(hand, {0, 0});
        EXPECT_TRUE(window.containsPoint(tip));
        EXPECT_TRUE(t->inView(button));
        expectNear(tip, onCanvas(button), 1e-2f);
    };
    run(kit::kIdleWait - 0.5);
    EXPECT_FALSE(hand->isVisible());
    run(1.0);
    ASSERT_TRUE(hand->isVisible());
    tipOn(t->items[1][1]);
    tapItem(1, 2);   // a touch hides it and the dress goes on
    EXPECT_FALSE(hand->isVisible());
    run(kit::kIdleWait + 0.5);
    ASSERT_TRUE(hand->isVisible());
    tipOn(t->thumbs[2]);
    for (int c = 2; c <= 4; ++c) t->ChangeItem(c, 1);
    run(2.0);   // the hint shown before ends, then the next one comes when the child waits on
    ASSERT_FALSE(hand->isVisible());
    for (int f = 0; f < 60 * 8 && !hand->isVisible(); ++f) driver.frame();
    ASSERT_TRUE(hand->isVisible());
    EXPECT_FALSE(t->inView(t->thumbs[5]));
    const float y = onCanvas(t->thumbs[5]).y;
    EXPECT_NEAR(hand->getPositionY() - kit::hand::tipAt(hand, {0, 0}).y, y, 1e-2f) << "the drag is not along the bar";
    EXPECT_GT(hand->getNumberOfRunningActions(), 0u);
    // Once everything is used, no more hints.
    t->ChangeItem(5, 1);
    t->ChangeItem(6, 1);
    EXPECT_FALSE(t->ShowNextMove());
}

// The "more" sign at the lists' end scrolls the category bar to its far end, where the last
// categories come into view, turns round, and scrolls it back on the next tap.
TEST_P(DressUpFrameTest, TheMoreSignScrollsTheCategoryBar) {
    settle();
    ASSERT_FALSE(t->inView(t->thumbs[6]));
    EXPECT_FALSE(t->nextSign->isFlippedX());
    const Rect sign = t->nextSign->getBoundingBox();
    tapAt({sign.getMidX(), sign.getMidY()});
    run(0.6);
    EXPECT_TRUE(t->inView(t->thumbs[5]));
    EXPECT_TRUE(t->inView(t->thumbs[6]));
    EXPECT_TRUE(t->nextSign->isFlippedX()) << "it points back now";
    EXPECT_EQ(t->current, DressUp::kDress) << "only the bar moved";
    tapAt({sign.getMidX(), sign.getMidY()});
    run(0.6);
    EXPECT_TRUE(t->inView(t->thumbs[1]));
    EXPECT_FALSE(t->nextSign->isFlippedX());
    // A finger that only ends on the sign is a drag from elsewhere, not a tap.
    down(onCanvas(t->items[1][1]));
    moveTo({sign.getMidX(), sign.getMidY()});
    up();
    run(0.6);
    EXPECT_TRUE(t->inView(t->thumbs[1]));
}

INSTANTIATE_TEST_SUITE_P(Frames, DressUpFrameTest, fourFramesAndPuppies());

// Each category button opens its own list, the sixth (tag 106) the toys, and the dress list can
// be come back to.
TEST_F(DressUpTest, EveryCategoryButtonOpensItsOwnList) {
    settle();
    for (int c : {2, 3, 4, 5, 6, 1}) {
        SCOPED_TRACE(c);
        t->ThumbSet(t->thumbs[c], ui::TouchEventType::ENDED);
        run(0.5);
        EXPECT_EQ(t->current, c);
        for (int k = 1; k <= 6; ++k)
            expectNear(t->lists[k]->getPosition(), k == c ? DressUp::shownAt() : DressUp::hiddenAt(), 1e-3f);
        EXPECT_NEAR(t->lists[c]->getScrollX(), 0, 1e-3f) << "the list did not slide back to its start";
    }
    EXPECT_EQ(t->thumbs[6]->getTag(), 106);
    EXPECT_EQ(t->items[6][1]->getTag(), 601);
    EXPECT_EQ(t->items[6][1]->getChildren().front()->getTypeName(), std::string("Sprite"));
}

TEST_F(DressUpTest, RetappingTheCurrentCategoryDoesNothing) {
    settle();
    audio->clear();
    tapThumb(1);
    run(0.5);
    EXPECT_FALSE(played("btn_tap.mp3"));
    EXPECT_EQ(t->current, 1);
    EXPECT_NEAR(t->lists[1]->getScrollX(), 0, 1e-3f);
    EXPECT_EQ(t->thumbs[1]->getNumberOfRunningActions(), 0u);
    // Another category by a real tap does react.
    tapThumb(2);
    EXPECT_TRUE(played("btn_tap.mp3"));
    EXPECT_EQ(t->current, 2);
}

// The popup opens with the sixth different category, whatever the order and however often one
// category was changed, and only once.
TEST_F(DressUpTest, TheSixthDifferentCategoryOpensThePopupOnce) {
    settle();
    for (int c : {6, 6, 2, 2, 3, 4, 5}) t->ChangeItem(c, 2);
    run(1.0);
    EXPECT_FALSE(t->completeScreen->isShown()) << "no dress yet";
    t->ChangeItem(DressUp::kDress, 5);
    EXPECT_FALSE(t->completeScreen->isShown());   // after a short wait, not at once
    run(0.4);
    EXPECT_TRUE(t->completeScreen->isShown());
    for (int c = 1; c <= 6; ++c) EXPECT_FALSE(t->thumbs[c]->isEnabled());
    t->ChangeItem(DressUp::kCap, 3);
    run(1.0);
    EXPECT_EQ(countEffect("FullScreen.mp3"), 1);
}

// Each category puts its item on its own piece, grown in with a bounce.
TEST_F(DressUpTest, EachCategoryPutsItsItemOn) {
    settle();
    const std::vector<std::tuple<int, std::function<Sprite*(DressUp*)>, const char*, float>> cases = {
        {DressUp::kDress, [](DressUp* d) { return d->figure.dress; }, "Dog_Dress_%d.png", 1.65f},
        {DressUp::kCap, [](DressUp* d) { return d->cap; }, "Dog_Cap%d.png", 1.65f},
        {DressUp::kGlasses, [](DressUp* d) { return d->glasses; }, "Dog_Glass%d.png", 1.65f},
        {DressUp::kBelt, [](DressUp* d) { return d->figure.belt; }, "Dog_Belt%d.png", 1.65f},
        {DressUp::kBowl, [](DressUp* d) { return d->bowl; }, "Dog_Bowl%d.png", 1.0f},
        {DressUp::kToy, [](DressUp* d) { return d->toy; }, "Dog_Toy%d.png", 1.0f},
    };
    EXPECT_FALSE(t->figure.dress->isVisible());
    for (const auto& [type, piece, image, scale] : cases) {
        SCOPED_TRACE(type);
        audio->clear();
        t->ChangeItem(type, 9);
        Sprite* s = piece(t);
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->getImageName(), fmt(image, 9));
        EXPECT_EQ(countEffect("Complete.mp3"), 1);
        if (type != DressUp::kDress) {
            EXPECT_LT(s->getScaleX(), 0.01f);
        }
        run(1.1);
        EXPECT_NEAR(s->getScaleX(), scale, 1e-3f);
    }
    expectNear(t->toy->getPosition(), DressUp::toyAt(), 1e-3f);
}

// Two quick taps: both items go on, the puppy's lips move once and one praise is heard.
TEST_F(DressUpTest, TwoQuickItemTapsApplyBothAndAnimateTheLipsOnce) {
    settle();
    t->ThumbSet(t->thumbs[2], ui::TouchEventType::ENDED);
    run(0.5);
    audio->clear();
    tapItem(2, 2);
    tapItem(2, 3);
    EXPECT_EQ(taps(), 2);
    EXPECT_FALSE(t->used[2]) << "the item went on before its star trail arrived";
    run(0.4);
    EXPECT_TRUE(t->used[2]);
    EXPECT_EQ(t->cap->getImageName(), "Dog_Cap3.png");
    EXPECT_EQ(countEffect("Complete.mp3"), 2);
    run(0.4);   // the second frame of the lips
    EXPECT_EQ(t->figure.lips->getImageName(), fmt("Dog%d_Lips3.png", Selected_Charater));
    run(2.0);
    EXPECT_EQ(voices(), 1);
    EXPECT_EQ(t->figure.lips->getImageName(), fmt("Dog%d_Lips1.png", Selected_Charater));
    EXPECT_EQ(t->figure.lips->getNumberOfRunningActions(), 0u);
    // Once the lips are still, the next item is praised again.
    tapItem(2, 4);
    run(3.0);
    EXPECT_EQ(voices(), 2);
}

// A drag along a list scrolls it and picks nothing, even when it starts and ends on items.
TEST_F(DressUpTest, AScrollingDragSelectsNothing) {
    settle();
    audio->clear();
    const Vec2 a = onCanvas(t->items[1][3]);
    down(a);
    for (int k = 1; k <= 10; ++k) moveTo(a - Vec2(14.f * k, 0));
    up();
    run(1.0);
    EXPECT_NEAR(t->lists[1]->getScrollX(), -140, 1e-3f);
    EXPECT_EQ(taps(), 0);
    EXPECT_FALSE(t->used[1]);
    EXPECT_FALSE(played("btn_tap.mp3"));
    // A plain tap on the item that now stands under the finger does pick it.
    tapAt(a);
    EXPECT_EQ(taps(), 1);
    EXPECT_EQ(logs.back().second.substr(0, 11), "tap.....104");
}

// An item scrolled out of the list's view cannot be tapped where it would stand.
TEST_F(DressUpTest, AnItemOutsideTheViewIsNotTapped) {
    settle();
    const Vec2 beyond = onCanvas(t->items[1][5]);   // past the view's right end
    ASSERT_GT(beyond.x, t->lists[1]->getBoundingBox().getMaxX());
    tapAt(beyond);
    EXPECT_EQ(taps(), 0);
}

// Random fingers over the bar, the lists and the puppy at every stage: nothing crashes, exactly
// the current category's list stands on screen, and the popup comes at most once.
TEST_F(DressUpTest, RandomFingersKeepOneListShown) {
    for (const char* stage : {"start", "category 3", "category 6", "done"}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(stage);
        randomSeed(11);
        for (int touch = 0; touch < 40; ++touch) {
            const Vec2 from{random01() * 640, random01() * 420};
            down(from);
            const int moves = touch % 3 == 0 ? 0 : 8;
            for (int k = 0; k < moves; ++k) moveTo(from + Vec2((random01() - 0.5f) * 400, (random01() - 0.5f) * 60));
            up();
            if (touch % 5 == 0) run(0.5);
            ASSERT_EQ(runningClass(), "DressUp");
            ASSERT_GE(t->current, 1);
            ASSERT_LE(t->current, 6);
            for (int c = 1; c <= 6; ++c)
                expectNear(t->lists[c]->getPosition(), c == t->current ? DressUp::shownAt() : DressUp::hiddenAt(), 1e-3f);
        }
        run(2.0);
        EXPECT_LE(countEffect("FullScreen.mp3"), 1);
        audio->clear();
    }
}
