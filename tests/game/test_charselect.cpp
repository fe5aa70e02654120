// Character selection: the popping thumbnails, the glow, the busy guard and the puppy choice.
#include <algorithm>
#include <cmath>

#include "GameTest.h"
#include "menus/Character_Selection.h"

using namespace eng;

namespace {

using CharSelectTest = GameTest;

// The glow is a child of its thumbnail that is shown or hidden, never absent: the lookup is used
// without a null check. n counts from 1.
bool glowShown(Character_Selection* s, int n) {
    return s->thumbs[n]->getChildByTag(Character_Selection::GLOW_TAG)->isVisible();
}

// The glow is checked for all four puppies, the timing for the first alone, since it does not
// depend on the choice.
TEST_F(CharSelectTest, ThumbnailsPopInTurnWithTheirSoundsAndTheGlowMarksTheCurrentPuppy) {
    for (int current = 1; current <= 4; ++current) {
        SCOPED_TRACE(current);
        restart();
        audio->clear();
        Selected_Charater = current;
        auto* s = runScreen<Character_Selection>();
        ASSERT_NE(s, nullptr);
        for (int n = 1; n <= 4; ++n) { EXPECT_EQ(glowShown(s, n), n == current) << n; }
        if (current > 1) continue;

        EXPECT_EQ(audio->effectFiles().front(), "puppy_selection.mp3");
        const Vec2 places[5] = {{}, {150, 748}, {480, 748}, {150, 338}, {480, 338}};
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(s->thumbs[n]->getPosition(), places[n]);
            EXPECT_EQ(s->thumbs[n]->getScale(), 0.f);
        }
        // Thumbnail n starts at 0.1 + 0.22 (n - 1) s, its sound 0.22 s later.
        driver.advance(0.30);
        // At 0.30 s only the first thumbnail has started (0.10); the second and the first sound
        // are both due at 0.32. At 0.35 s both have come, while the third waits for 0.54. The last
        // sound falls at 0.98, so 1.1 s covers all four.
        EXPECT_GT(s->thumbs[1]->getScale(), 0.f);
        EXPECT_EQ(s->thumbs[2]->getScale(), 0.f);
        EXPECT_EQ(countEffect("Level_Up.mp3"), 0);
        driver.advance(0.05);   // 0.35 s
        EXPECT_GT(s->thumbs[2]->getScale(), 0.f);
        EXPECT_EQ(s->thumbs[3]->getScale(), 0.f);
        EXPECT_EQ(countEffect("Level_Up.mp3"), 1);
        driver.advance(0.75);   // 1.1 s
        EXPECT_EQ(countEffect("Level_Up.mp3"), 4);
        for (int n = 1; n <= 4; ++n) { EXPECT_FLOAT_EQ(s->thumbs[n]->getScale(), 1.f); }
        EXPECT_EQ(s->nextButton->getPosition(), Vec2(640 - 75, 1136 - 80));
        EXPECT_EQ(s->title->getPosition(), Vec2(290, 1136 - 80));
    }
}

TEST_F(CharSelectTest, PickingAPuppyMovesTheGlowAndASecondTapIsIgnored) {
    auto* s = runScreen<Character_Selection>();
    ASSERT_NE(s, nullptr);
    // Lets the last thumbnail finish popping in, so that the taps land on full-sized pictures.
    driver.advance(1.2);
    audio->clear();
    driver.tap({150, 338});   // puppy 3
    driver.frame();
    EXPECT_EQ(Selected_Charater, 3);
    EXPECT_TRUE(glowShown(s, 3));
    EXPECT_FALSE(glowShown(s, 1));
    EXPECT_EQ(countEffect("btn_tap.mp3"), 1);
    driver.advance(0.2);
    // The guard must swallow this tap whole: no sound, no new choice and no moved glow.
    driver.tap({480, 748});   // puppy 2, inside the 0.6 s guard
    driver.frame();
    EXPECT_EQ(Selected_Charater, 3);
    EXPECT_EQ(countEffect("btn_tap.mp3"), 1);
    EXPECT_FALSE(glowShown(s, 2));
    driver.advance(0.6);   // the tap pulse ends at 0.4 s, then a 0.2 s fade
    EXPECT_EQ(runningClass(), "LevelScreen");
    EXPECT_EQ(Selected_Charater, 3);
}

TEST_F(CharSelectTest, NextOnFirstLaunchKeepsPuppyOneAndTheGlowFollowsOnReturn) {
    auto* s = runScreen<Character_Selection>();
    ASSERT_NE(s, nullptr);
    driver.advance(1.2);
    driver.tap({640 - 75, 1136 - 80});
    driver.advance(0.2);
    EXPECT_EQ(runningClass(), "Character_Selection");   // still in the tap pulse
    // About 0.7 s after the tap, past both the pulse and the fade.
    driver.advance(0.5);
    EXPECT_EQ(runningClass(), "LevelScreen");
    EXPECT_EQ(Selected_Charater, 1);

    // Back to the selection with a choice made earlier.
    Selected_Charater = 4;
    // The choice is set before going back because the glow is placed for the puppy selected when
    // the screen is built.
    driver.backKey();
    driver.advance(0.1);
    // Going back builds a new layer, so the earlier pointer must not be used for these checks.
    auto* again = layerOf<Character_Selection>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(glowShown(again, 4));
    EXPECT_FALSE(glowShown(again, 1));
}

TEST_F(CharSelectTest, BackKeyGoesToTheMainScreenAtOnce) {
    runScreen<Character_Selection>();
    audio->clear();
    driver.backKey();
    driver.frame();
    int stopAll = callIndex("stopAllEffects");
    ASSERT_GE(stopAll, 0);
    // The order matters: a tap sound started before the stop would be cut off at once.
    EXPECT_GT(callIndex("playEffect", "btn_tap.mp3"), stopAll);
    driver.frame();
    EXPECT_EQ(runningClass(), "MainScreen");
}

}  // namespace
