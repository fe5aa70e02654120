// The slide puzzle: deals, the board, the drag and its limits, the move, the win and the
// mends (solvable deals, a second finger, a cancelled touch, touches after the win).
#include <set>
#include <tuple>

#include "ActivityTest.h"
#include "menus/Complete_Screen.h"
#include "play/Dog_Puzzel.h"
#include "plans/PuzzlePlan.h"

using namespace eng;

namespace {

class PuzzleTest : public ActivityTest<Dog_Puzzel> {
protected:
    act::ActivityPlan playthrough() const override { return act::puzzlePlaythrough(t->dealt); }
    Vec2 probe() const override { return {0, 0}; }

    // The tile in a slot now, 0 for none.
    int tileIn(int slot) const {
        for (int j = 1; j <= 9; ++j)
            if (t->tiles[j]->getPosition() == t->home[slot]) return j;
        return 0;
    }
    // Lays the tiles out by hand: order[s] is the tile put in slot s.
    void layOut(const std::array<int, 10>& order) {
        for (int s = 1; s <= 9; ++s) t->tiles[order[s]]->setPosition(t->home[s]);
        t->SetBlank_Index();
    }
    // A slot next to the blank and the blank's slot.
    std::pair<int, int> aMovableSlot() const {
        const int b = t->BlankIndex;
        for (int s : {b - 1, b + 1, b - 3, b + 3})
            if (s >= 1 && s <= 9 && t->markers[s]->getOpacity() != Dog_Puzzel::kFixed) return {s, b};
        return {0, b};
    }
    int comCount() const {   // the last "Com_Count %d" logged, -1 when none
        int n = -1;
        for (auto& [tag, text] : logs)
            if (text.rfind("Com_Count ", 0) == 0) n = std::stoi(text.substr(10));
        return n;
    }
};

bool evenOrder(const std::array<int, 10>& d) {
    int inv = 0;
    for (int i = 1; i <= 8; ++i)
        for (int j = i + 1; j <= 8; ++j) inv += d[i] > d[j];
    return inv % 2 == 0;
}

}  // namespace

// Over many seeds: the blank starts home, the order is a true, even, unsolved one, and every
// tile gets to every other slot (the shuffle really shuffles).
TEST(PuzzleDeal, EveryDealCanBeSolvedAndNoneIsSolvedAlready) {
    std::set<std::pair<int, int>> seen;   // (tile, slot)
    for (uint64_t seed = 1; seed <= 4000; ++seed) {
        randomSeed(seed);
        const auto d = Dog_Puzzel::Deal();
        ASSERT_EQ(d[9], 9) << "seed " << seed;
        std::set<int> slots(d.begin() + 1, d.end());
        ASSERT_EQ(slots.size(), 9u) << "seed " << seed;
        ASSERT_TRUE(evenOrder(d)) << "seed " << seed;
        bool solved = true;
        for (int j = 1; j <= 9; ++j) solved = solved && d[j] == j;
        ASSERT_FALSE(solved) << "seed " << seed;
        for (int j = 1; j <= 8; ++j) seen.insert({j, d[j]});
        if (seed <= 5) {
            EXPECT_FALSE(act::solvePuzzle(d).empty()) << "seed " << seed;
        }
    }
    EXPECT_EQ(seen.size(), 64u);
}

// The board as built: slot centres, the deal placed exactly on them, the hidden blank and
// markers, the guide, the numbers, the pictures of the dream object.
TEST_F(PuzzleTest, BuildsTheBoardOfTheDreamObjectAndDealsOntoTheSlots) {
    for (int dream : {1, 3, 5, 9}) {
        DreamObj = dream;
        ASSERT_NO_FATAL_FAILURE(startAgain());
        const int pic = dream <= 5 ? dream : 1;   // no such object: the first picture
        EXPECT_EQ(t->guide->getImageName(), fmt("Puzzle_Full_%d.png", pic));
        for (int s = 1; s <= 9; ++s) {
            EXPECT_EQ(t->home[s], act::puzzleSlot(s)) << s;
            EXPECT_EQ(t->markers[s]->getPosition(), t->home[s]);
            EXPECT_FALSE(t->markers[s]->isVisible());
            EXPECT_EQ(t->markers[s]->getLocalZOrder(), 5);
            EXPECT_EQ(t->markers[s]->getTag(), s);
            EXPECT_EQ(t->tiles[s]->getImageName(), fmt("Puzzel%d_Box%d.png", pic, s));
            EXPECT_EQ(t->tiles[s]->getPosition(), t->home[t->dealt[s]]) << "tile " << s;
            EXPECT_EQ(t->tiles[s]->isVisible(), s != 9);
        }
    }
    EXPECT_EQ(t->background->getImageName(), "Puzzle_BG.jpg");
    EXPECT_EQ(t->board->getPosition(), Vec2(320, 438));
    EXPECT_EQ(t->guide->getPosition(), Vec2(320, 868));
    EXPECT_FLOAT_EQ(t->guide->getScale(), 0.3f);
    EXPECT_EQ(t->guide->getLocalZOrder(), 2);
    EXPECT_EQ(t->completeScreen->getLocalZOrder(), 20);
    EXPECT_EQ(t->BlankIndex, 9);
    auto* number = dynamic_cast<Label*>(t->tiles[4]->getChildren().at(0));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "4");
    EXPECT_EQ(number->getFontFile(), "Courier Prime Sans Bold.ttf");
    EXPECT_FLOAT_EQ(number->getFontSize(), 27);
    EXPECT_EQ(number->getPosition(), Vec2(30, 202 - 30));
    EXPECT_TRUE(played("View_11.mp3") || LevelNo != 11);
}

// The move flags for the blank in each slot: right of it slides left (254), left of it slides
// right (253), below slides up (252), above slides down (251), the rest 255.
TEST_F(PuzzleTest, TheFlagsFollowTheBlankInEverySlot) {
    for (int b = 1; b <= 9; ++b) {
        std::array<int, 10> order{};
        for (int s = 1, j = 1; s <= 9; ++s) order[s] = s == b ? 9 : j++;
        layOut(order);
        EXPECT_EQ(t->BlankIndex, b);
        const int col = (b - 1) % 3;
        for (int s = 1; s <= 9; ++s) {
            int want = 255;
            if (col < 2 && s == b + 1) want = 254;
            if (col > 0 && s == b - 1) want = 253;
            if (s == b + 3) want = 252;
            if (s == b - 3) want = 251;
            EXPECT_EQ(t->markers[s]->getOpacity(), want) << "blank " << b << " slot " << s;
        }
    }
}

// A tap on a tile beside the gap slides it in (and a tap brings it back); a part-way drag comes
// back, grumbling only past 30; only the blank's neighbours react, the blank never.
TEST_F(PuzzleTest, TapsSlideATileInAndShortDragsLeaveTheBoardAsItWas) {
    const auto [s, b] = aMovableSlot();
    ASSERT_NE(s, 0);
    const int tile = tileIn(s);
    const Vec2 way = (t->home[b] - t->home[s]) * (1.0f / t->home[b].distance(t->home[s]));

    down(t->home[s] + Vec2(8, -6));   // anywhere on the tile
    EXPECT_EQ(t->TouchTile, tile);
    EXPECT_EQ(countEffect("btn_tap.mp3"), 1);
    up();
    EXPECT_EQ(countEffect("slide_puzzle.mp3"), 1);
    down(t->home[b]);                 // a finger during the slide takes nothing
    up();
    run(0.3);
    EXPECT_EQ(t->tiles[tile]->getPosition(), t->home[b]);
    EXPECT_EQ(t->tiles[9]->getPosition(), t->home[s]);
    EXPECT_EQ(t->BlankIndex, s);
    EXPECT_EQ(t->TouchTile, 0);
    EXPECT_FALSE(played("Plz_Sound.mp3"));
    down(t->home[b]);                 // and back
    up();
    run(0.3);
    EXPECT_EQ(t->tiles[tile]->getPosition(), t->home[s]);
    EXPECT_EQ(t->BlankIndex, b);
    EXPECT_EQ(countEffect("slide_puzzle.mp3"), 2);

    for (auto [along, grumbles] : {std::pair{25.f, false}, {31.f, true}, {150.f, true}}) {
        audio->calls.clear();
        down(t->home[s]);
        moveTo(t->home[s] + way * along);
        expectNear(t->tiles[tile]->getPosition(), t->home[s] + way * along, 1e-3f, "follows the finger");
        up();
        EXPECT_EQ(t->tiles[tile]->getPosition(), t->home[s]) << along;
        EXPECT_EQ(played("Plz_Sound.mp3"), grumbles) << along;
        EXPECT_FALSE(played("slide_puzzle.mp3"));
    }

    // Neither the blank nor a tile away from it reacts.
    audio->calls.clear();
    for (int other = 1; other <= 9; ++other) {
        if (t->markers[other]->getOpacity() != Dog_Puzzel::kFixed) continue;
        down(t->home[other]);
        EXPECT_EQ(t->TouchTile, 0) << other;
        moveTo(t->home[other] + Vec2(60, 60));
        up();
    }
    EXPECT_FALSE(played("btn_tap.mp3"));
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(t->tiles[j]->getPosition(), t->home[t->dealt[j]]);
}

// The dragged tile keeps to its one axis and to the stretch between its slot and the blank; a
// finger beyond either end leaves it where it last was.
TEST_F(PuzzleTest, ADraggedTileStaysOnItsAxisBetweenItsSlotAndTheBlank) {
    // Blank in 5 so that all four ways can be tried.
    const std::array<int, 10> order = {0, 1, 2, 3, 4, 9, 5, 6, 7, 8};
    struct Case { int slot; Vec2 way; };
    for (Case c : {Case{6, {-1, 0}}, Case{4, {1, 0}}, Case{8, {0, 1}}, Case{2, {0, -1}}}) {
        layOut(order);
        const int tile = tileIn(c.slot);
        const Vec2 start = t->home[c.slot], blank = t->home[5];
        const Vec2 across{c.way.y * 35, c.way.x * 35};
        down(start);
        moveTo(start + c.way * 80 + across);   // off the axis: only the part along it counts
        expectNear(t->tiles[tile]->getPosition(), start + c.way * 80, 1e-3f, "along its axis");
        moveTo(start - c.way * 40);             // back past its slot: it stays
        expectNear(t->tiles[tile]->getPosition(), start + c.way * 80, 1e-3f, "not behind its slot");
        moveTo(blank - c.way * 10);
        moveTo(blank + c.way * 60);             // past the blank: it stays short of it
        expectNear(t->tiles[tile]->getPosition(), blank - c.way * 10, 1e-3f, "not past the blank");
        up();                                   // 10 from the blank: the move counts
        EXPECT_EQ(t->tiles[tile]->getPosition(), blank) << c.slot;
        EXPECT_EQ(t->tiles[9]->getPosition(), start);
        EXPECT_EQ(t->BlankIndex, c.slot);
    }
    EXPECT_EQ(countEffect("slide_puzzle.mp3"), 4);
    EXPECT_FALSE(played("Plz_Sound.mp3"));
}

// A second finger while a tile is held takes nothing; a cancelled touch puts the held tile back
// on its slot even when it was next to the blank, so it can be taken again.
TEST_F(PuzzleTest, ASecondFingerOrACancelledTouchStrandsNoTile) {
    const auto [s, b] = aMovableSlot();
    const int tile = tileIn(s);
    const Vec2 toBlank = t->home[b] - t->home[s];

    down(t->home[s]);
    moveTo(t->home[s] + toBlank * 0.5f);
    int other = 0;
    for (int o = 1; o <= 9 && !other; ++o)
        if (o != s && t->markers[o]->getOpacity() != Dog_Puzzel::kFixed) other = o;
    if (other) {
        t->touchBegan(t->home[other]);   // a second finger, as the screen would hear it
        EXPECT_EQ(t->TouchTile, tile);
        EXPECT_EQ(t->tiles[tileIn(other)]->getPosition(), t->home[other]);
    }
    t->touchBegan(t->home[s] + toBlank * 0.5f);
    EXPECT_EQ(t->TouchTile, tile);

    moveTo(t->home[b] - toBlank * 0.05f);    // close enough to count if it ended
    Director::getInstance()->getEventDispatcher()->cancelActiveTouch();
    driver.frame();
    EXPECT_EQ(t->tiles[tile]->getPosition(), t->home[s]);
    EXPECT_EQ(t->tiles[9]->getPosition(), t->home[b]);
    EXPECT_EQ(t->TouchTile, 0);
    EXPECT_FALSE(played("slide_puzzle.mp3"));

    // The same finger down again mid-drag (its lift was lost) cancels first, then takes anew.
    down(t->home[s]);
    moveTo(t->home[s] + toBlank * 0.5f);
    down(t->home[s]);
    EXPECT_EQ(t->tiles[tile]->getPosition(), t->home[s]);
    moveTo(t->home[b]);
    up();
    EXPECT_EQ(t->tiles[tile]->getPosition(), t->home[b]);
    EXPECT_EQ(countEffect("slide_puzzle.mp3"), 1);
}

// Seven tiles home, tile 8 in the blank's home: not solved; sliding it back is the win: the
// sound, the tiles hidden, the picture over the board, the burst, the popup a second later and
// never a second win.
TEST_F(PuzzleTest, OnlyAllNineHomeWinsAndTheWinComesOnce) {
    layOut({0, 1, 2, 3, 4, 5, 6, 7, 9, 8});
    t->CheckComplet();
    EXPECT_EQ(comCount(), 7);
    EXPECT_FALSE(t->solved);

    down(t->home[9]);
    moveTo(t->home[8]);
    up();
    EXPECT_EQ(comCount(), 9);
    EXPECT_TRUE(t->solved);
    EXPECT_EQ(countEffect("puzzle_complete.mp3"), 1);
    for (int j = 1; j <= 9; ++j) EXPECT_FALSE(t->tiles[j]->isVisible());
    bool burst = false;
    for (Node* c : t->getChildren())
        if (dynamic_cast<ParticleSystem*>(c) && c->getPosition() == t->board->getPosition() && c->getLocalZOrder() == 10)
            burst = true;
    EXPECT_TRUE(burst);
    run(0.25);
    EXPECT_EQ(t->guide->getPosition(), t->board->getPosition());
    EXPECT_FLOAT_EQ(t->guide->getScale(), 1);

    // Touches in the second after the win move nothing and win nothing.
    const Vec2 before = t->tiles[6]->getPosition();
    down(t->home[6]);
    moveTo(t->home[9]);
    up();
    EXPECT_EQ(t->tiles[6]->getPosition(), before);
    EXPECT_FALSE(t->completeScreen->isShown());
    run(0.8);
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_EQ(countEffect("puzzle_complete.mp3"), 1);
}

TEST_F(PuzzleTest, TheBackKeyLeavesForTheLevelScreen) {
    ASSERT_TRUE(backKeyAnswered(true));
    EXPECT_EQ(hostCount("showFullAd"), 1);
    EXPECT_TRUE(played("btn_tap.mp3"));
    EXPECT_EQ(runningClass(), "LevelScreen");
}

// The checked-in script's deal is what the game deals for its seed, started as its command
// starts it.
TEST_F(PuzzleTest, TheScriptsDealIsTheGamesDealForItsSeed) {
    tearDown();
    setUp();
    LevelNo = 11;
    DreamObj = 4;
    eng::randomSeed(7);
    launch("Dog_Puzzel");
    auto* p = layerOf<Dog_Puzzel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dealt, act::kScriptDeal);
}

// At every frame shape the child's drags solve the deal and the popup opens; the whole board
// lies inside the window.
class PuzzleFrameTest : public PuzzleTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startAt(std::get<0>(GetParam()), std::get<1>(GetParam()));
    }
};

TEST_P(PuzzleFrameTest, TheChildsDragsSolveItToThePopup) {
    const Rect window(-mrXMaxGap, -mrYMaxGap, 640 + 2 * mrXMaxGap, 1136 + 2 * mrYMaxGap);
    for (int s = 1; s <= 9; ++s) {
        const Rect box = t->markers[s]->getBoundingBox();
        EXPECT_TRUE(window.containsPoint({box.getMinX(), box.getMinY()}) &&
                    window.containsPoint({box.getMaxX(), box.getMaxY()})) << "slot " << s;
    }
    const auto moves = act::solvePuzzle(t->dealt);
    ASSERT_FALSE(moves.empty());
    play("");
    EXPECT_EQ(countEffect("slide_puzzle.mp3"), (int)moves.size());
    EXPECT_FALSE(played("Plz_Sound.mp3"));
    EXPECT_TRUE(t->solved);
    EXPECT_TRUE(t->completeScreen->isShown());
}

INSTANTIATE_TEST_SUITE_P(Frames, PuzzleFrameTest,
                         ::testing::Values(std::make_tuple(640, 1136), std::make_tuple(1080, 2400),
                                           std::make_tuple(1136, 640), std::make_tuple(1536, 2048)));

// A child who waits 6 s is shown the next move once: the hand drags the tile the shortest way
// home takes into the blank; following those moves solves the deal in the fewest moves.
TEST_F(PuzzleTest, AWaitingChildIsShownTheNextMoveAndItLeadsHome) {
    run(5.5);
    EXPECT_FALSE(t->HandHint->isVisible());
    for (int i = 0; i < 60 && !t->HandHint->isVisible(); ++i) driver.frame();
    EXPECT_TRUE(t->idleHint.showing());
    const int s = t->NextMove();
    ASSERT_NE(s, 0);
    const Vec2 tip = kit::hand::tipAt(t->HandHint, {0, 0});   // the hand's place for a tip at 0
    expectNear(t->HandHint->getPosition() - tip, t->home[s], 1e-3f, "the hand starts on the tile to move");
    run(kit::hand::kStartRest + 0.8f);
    expectNear(t->HandHint->getPosition() - tip, t->home[t->BlankIndex], 1e-3f, "and ends in the blank");
    down(t->home[s]);   // a touch hides it
    EXPECT_FALSE(t->idleHint.showing());
    EXPECT_EQ(t->NextMove(), 0) << "no hint while a tile is held";
    up();               // and a tap on the tile is the move shown
    run(0.3);
    EXPECT_EQ(t->BlankIndex, s);

    const size_t shortest = act::solvePuzzle(t->dealt).size();
    size_t moves = 1;
    for (int next; (next = t->NextMove()) != 0 && moves < 40; ++moves) {
        down(t->home[next]);
        moveTo(t->home[t->BlankIndex]);
        up();
    }
    EXPECT_TRUE(t->solved);
    EXPECT_EQ(moves, shortest);
    EXPECT_EQ(t->NextMove(), 0);
    run(7);
    EXPECT_FALSE(t->idleHint.showing()) << "nothing to show once solved";
}
