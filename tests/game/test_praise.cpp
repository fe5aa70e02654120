// The praise after a finished tool: the voice waits for the chime instead of talking over it.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "core/Praise.h"
#include "core/ScreenFrame.h"
#include "engine/audio/SoundLength.h"

using namespace eng;

namespace {

using PraiseTest = GameTest;

eng::Layer* runEmptyScreen() {
    Scene* s = Scene::create();
    Layer* l = Layer::create();
    s->addChild(l);
    Director::getInstance()->runWithScene(s);
    return l;
}

TEST_F(PraiseTest, SoundLengthsComeFromTheFiles) {
    const double chime = soundSeconds(PRAISE_CHIME);
    EXPECT_GT(chime, 0.8);
    EXPECT_LT(chime, 1.5);
    EXPECT_EQ(soundSeconds(PRAISE_CHIME), chime);   // read once, the same afterwards
    EXPECT_GT(soundSeconds("Apprication_1.mp3"), 0.3);
    EXPECT_EQ(soundSeconds("No_Such_Sound.mp3"), 0);
    EXPECT_EQ(soundSeconds(std::string(PC_FIXTURES) + "/engine_not_an_image.png"), 0);
}

TEST_F(PraiseTest, TheVoiceStartsWhenTheChimeEnds) {
    Layer* activity = runEmptyScreen();
    driver.frame();
    audio->clear();
    // As a finished tool does it: the praise is asked for, then the chime starts.
    praiseAfterChime(activity, "Apprication_4.mp3");
    playEffect(PRAISE_CHIME);
    EXPECT_EQ(audio->effectFiles(), std::vector<std::string>{PRAISE_CHIME});

    const double chime = soundSeconds(PRAISE_CHIME);
    const int before = (int)std::floor(chime * 60 - 0.5);
    for (int f = 0; f < before; ++f) driver.frame();
    EXPECT_FALSE(played("Apprication_4.mp3")) << "talks over the chime";
    driver.advance(2.0 / 60);
    EXPECT_EQ(audio->effectFiles(), (std::vector<std::string>{PRAISE_CHIME, "Apprication_4.mp3"}));
    driver.advance(3);
    EXPECT_EQ(countEffect("Apprication_4.mp3"), 1);
}

TEST_F(PraiseTest, NoVoiceAfterTheActivityHasLeft) {
    Layer* activity = runEmptyScreen();
    driver.frame();
    praiseAfterChime(activity, "Apprication_2.mp3");
    Director::getInstance()->replaceScene(Scene::create());
    driver.advance(3);
    EXPECT_FALSE(played("Apprication_2.mp3"));
}

}  // namespace
