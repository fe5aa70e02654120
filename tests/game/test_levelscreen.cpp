// The level screen: the grid and its gaps, the popping rows, taps on thumbnails and buttons.
#include <algorithm>
#include <cmath>

#include "GameTest.h"
#include "core/WindowFit.h"
#include "menus/LevelScreen.h"

using namespace eng;

namespace {

using LevelScreenTest = GameTest;

// A level whose scene is not built in this game, so a tap on it leaves the screen running.
int levelWithoutScene() {
    for (int n : {5, 2, 3, 4, 6, 7, 9, 11, 12})
        if (!findScreen(levelSceneName(n))) return n;
    return 0;
}

const Vec2 kGrid[13] = {{},         {120, 905}, {320, 905}, {520, 905}, {120, 648},
                        {320, 648}, {520, 648}, {120, 391}, {}, {320, 391}, {}, {520, 391},
                        {120, 134}};

TEST_F(LevelScreenTest, GridStandsAtItsPlacesAndRowsPopInTurn) {
    Complet_Cnt = 2;
    std::vector<std::string> logs;
    int obs = addLogObserver([&](const std::string&, const std::string& t) { logs.push_back(t); });
    auto* l = runScreen<LevelScreen>();
    removeLogObserver(obs);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Complet_Cnt, 0);
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Pos[4] x = 120.000000, y = 648.000000"), logs.end());
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Pos[12] x = 520.000000, y = 134.000000"), logs.end());

    for (int n : {8, 10}) {
        EXPECT_FALSE(l->thumbs[n]->isVisible());
        EXPECT_EQ(l->thumbs[n]->getPosition(), Vec2(10000, 10000));
    }
    for (int n = 1; n <= 12; ++n)
        if (n != 8 && n != 10) { EXPECT_EQ(l->thumbs[n]->getPosition(), kGrid[n]) << n; }

    // Row r (by creation) pops at 0.1 + 0.22 (r - 1) s with its sound.
    driver.advance(0.2);
    EXPECT_GT(l->thumbs[1]->getScale(), 0.f);
    EXPECT_EQ(l->thumbs[4]->getScale(), 0.f);
    EXPECT_EQ(countEffect("Level_Up.mp3"), 1);
    driver.advance(0.4);   // 0.6 s: rows 1..3 started; level 9 is in row 3, 11 and 12 in row 4
    EXPECT_GT(l->thumbs[9]->getScale(), 0.f);
    EXPECT_EQ(l->thumbs[11]->getScale(), 0.f);
    EXPECT_EQ(l->thumbs[12]->getScale(), 0.f);
    EXPECT_EQ(countEffect("Level_Up.mp3"), 3);
    driver.advance(0.6);
    EXPECT_EQ(countEffect("Level_Up.mp3"), 4);
    for (int n = 1; n <= 12; ++n)
        if (n != 8 && n != 10) { EXPECT_FLOAT_EQ(l->thumbs[n]->getScale(), 1.f) << n; }
    EXPECT_FALSE(l->thumbs[8]->isVisible());

    // The character button's child runs through its four frames, 0.35 s each.
    auto* anim = l->charButtonAnim;
    EXPECT_EQ(anim->getImageName(), "Char_Change4.png");   // 1.2 s: frame 4
    driver.advance(0.3);
    EXPECT_EQ(anim->getImageName(), "Char_Change1.png");
    EXPECT_EQ(l->homeButton->getPosition(), Vec2(55, 1081));
    EXPECT_EQ(l->charButton->getPosition(), Vec2(585, 1081));
}

TEST_F(LevelScreenTest, TapOnAPoppingThumbnailInsideItsScaledBoxStartsItsLevel) {
    const int level = 1;
    auto* l = runScreen<LevelScreen>();
    ASSERT_NE(l, nullptr);
    driver.advance(0.15);   // level 1 is part way through its pop
    const Rect box = l->thumbs[level]->getBoundingBox();
    ASSERT_LT(box.size.width, 187.f);
    ASSERT_GT(box.size.width, 0.f);
    // Inside the full thumbnail but outside its current box: nothing.
    driver.tap({120 + 90, 905 + 120});
    driver.frame();
    EXPECT_EQ(countEffect("Level_Tap.mp3"), 0);
    driver.tap({box.getMidX() + box.size.width / 4, box.getMidY()});
    driver.frame();
    EXPECT_EQ(countEffect("Level_Tap.mp3"), 1);
    driver.advance(0.25);
    EXPECT_EQ(LevelNo, level);
    driver.advance(0.3);
    EXPECT_EQ(runningClass(), "TeethClean");
}

TEST_F(LevelScreenTest, SecondTapIsIgnoredForOnePointTwoSecondsAndTwelveStandsWhereTenWould) {
    const int free = levelWithoutScene();
    if (!free) GTEST_SKIP() << "every level has its scene";
    auto* l = runScreen<LevelScreen>();
    ASSERT_NE(l, nullptr);
    driver.advance(1.2);
    LevelNo = 1;
    driver.tap(kGrid[free]);
    driver.advance(0.3);
    EXPECT_EQ(LevelNo, free);
    EXPECT_EQ(runningClass(), "LevelScreen");
    driver.tap({120, 134 + 60});   // level 12, inside the guard
    driver.advance(0.5);
    EXPECT_EQ(LevelNo, free);
    EXPECT_EQ(countEffect("Level_Tap.mp3"), 1);
    driver.advance(0.5);   // 1.3 s after the first tap
    driver.tap({120, 134 + 60});
    driver.advance(0.3);
    EXPECT_EQ(countEffect("Level_Tap.mp3"), 2);
    EXPECT_EQ(LevelNo, 12);
}

TEST_F(LevelScreenTest, ButtonsAndBackKey) {
    struct Case { const char* what; Vec2 at; bool back; const char* to; float fade; };
    const Case cases[] = {
        {"home", {55, 1081}, false, "MainScreen", 0.2f},
        {"character", {585, 1081}, false, "Character_Selection", 0.2f},
        {"back key", {}, true, "Character_Selection", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        std::vector<nlohmann::json> scenes;
        int sink = addTraceSink([&](const nlohmann::json& e) {
            if (e.value("ev", "") == "scene") scenes.push_back(e);
        });
        runScreen<LevelScreen>();
        driver.advance(1.2);
        audio->clear();
        if (c.back) driver.backKey(); else driver.tap(c.at);
        driver.frame();
        EXPECT_EQ(countEffect("btn_tap.mp3"), 1);
        if (c.back) {
            int stopAll = callIndex("stopAllEffects");
            ASSERT_GE(stopAll, 0);
            EXPECT_GT(callIndex("playEffect", "btn_tap.mp3"), stopAll);
        }
        driver.advance(0.3);
        removeTraceSink(sink);
        EXPECT_EQ(runningClass(), c.to);
        ASSERT_FALSE(scenes.empty());
        const auto& last = scenes.back();
        EXPECT_EQ(last.value("op", ""), "replace");
        EXPECT_NEAR(last.value("duration", 0.0), c.fade, 1e-4);
    }
}

// The corner buttons follow the top edge of a tall window; on a wide one they stay on the
// picture (the 640-wide background), not out in the empty strips beside it.
TEST_F(LevelScreenTest, CornerButtonsStayOnThePictureOnWideAndTallScreens) {
    struct Case { float w, h; };
    for (Case c : {Case{768, 1024}, Case{540, 1200}}) {
        SCOPED_TRACE(std::to_string((int)c.w) + "x" + std::to_string((int)c.h));
        Director::reset();
        useFrame(c.w, c.h);
        auto* l = runScreen<LevelScreen>();
        ASSERT_NE(l, nullptr);
        // By the corners, within the playable column.
        EXPECT_EQ(l->homeButton->getPosition(), Vec2(55 - playGapX(), 1081 + playGapY()));
        EXPECT_EQ(l->charButton->getPosition(), Vec2(585 + playGapX(), 1081 + playGapY()));
        EXPECT_GT(playGapX() + playGapY(), 0);
        EXPECT_FLOAT_EQ(l->getScaleX(), mrXscale);
        EXPECT_FLOAT_EQ(l->getScaleY(), mrYscale);
        driver.advance(1.2);
        driver.tap(l->homeButton->getPosition());
        driver.advance(0.3);
        EXPECT_EQ(runningClass(), "MainScreen");
    }
}

}  // namespace

// Left alone, the grid taps the card to play next: level 1's before any level was begun, then
// the next level with a screen after the one last begun.
TEST_F(LevelScreenTest, TheIdleHintTapsTheNextCard) {
    auto* s = runScreen<LevelScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(nextLevelCard(), 1);
    run(kit::kIdleWait - 0.5);
    EXPECT_FALSE(s->idleHint.showing());
    run(0.6);
    ASSERT_TRUE(s->idleHint.showing());
    expectNear(s->HandHint->getPosition(), kit::hand::tipAt(s->HandHint, s->thumbs[1]->getPosition()), 1e-2f);

    LastLevelBegun = 1;
    int next = 2;
    while (next <= 12 && !(onLevelScreen(next) && findScreen(levelSceneName(next)))) ++next;
    EXPECT_EQ(nextLevelCard(), next);
    LastLevelBegun = 12;
    EXPECT_EQ(nextLevelCard(), 1) << "wraps round";
}
