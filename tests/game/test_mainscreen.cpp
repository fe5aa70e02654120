// The main screen: its set, its four touch checks, the sound switch and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameTest.h"
#include "core/WindowFit.h"
#include "menus/Grownup_Gate.h"
#include "menus/MainScreen.h"


namespace {

class MainScreenTest : public ::testing::Test {
protected:
    GameEnv env;
    MainScreen* ms = nullptr;
    void SetUp() override { env.setUp(); }
    void TearDown() override { env.tearDown(); }
    void start(float W = 640, float H = 1136) {
        if (W != 640 || H != 1136) env.setUp(W, H);
        env.launch();
        ms = env.layerOf<MainScreen>();
        ASSERT_NE(ms, nullptr);
    }
    int count(const std::string& file) const {
        auto f = env.audio->effectFiles();
        return (int)std::count(f.begin(), f.end(), file);
    }
    int sceneChanges() const { return (int)env.eventsOf("scene").size(); }
};

TEST_F(MainScreenTest, BuildsTheSet) {
    start();
    // The entrance starts enlarged and settles to 1.0 over 0.4 s.
    EXPECT_GT(ms->playButton->getScale(), 1.3f);
    EXPECT_GT(ms->title->getScale(), 1.3f);
    env.driver.advance(0.4);   // after the entrance jumps
    EXPECT_EQ(ms->background->getImageName(), "Main_BG.jpg");
    EXPECT_EQ(ms->background->getPosition(), eng::Vec2(320, 568));
    EXPECT_EQ(ms->soundButton->getImageName(), "Sound_On.png");
    EXPECT_EQ(ms->soundButton->getPosition(), eng::Vec2(48, 1084));
    EXPECT_EQ(ms->moreAppsButton->getPosition(), eng::Vec2(591, 1084));
    EXPECT_EQ(ms->playButton->getLocalZOrder(), 5);
    EXPECT_EQ(ms->playButton->getPosition(), eng::Vec2(170.78f, 170.4f));
    EXPECT_FLOAT_EQ(ms->fountain->getScale(), 0.47f);
    EXPECT_EQ(ms->title->getAnchorPoint(), eng::Vec2(0.5f, 0.2f));
    ASSERT_NE(ms->puppy.layer, nullptr);
    EXPECT_FLOAT_EQ(ms->puppy.layer->getScale(), 0.24f);

    // The kennel front is drawn over the puppy holder; "Title.mp3" right after the kennel back.
    const auto& kids = ms->getChildren();
    auto at = [&](eng::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_LT(at(ms->kennelBack), at(ms->puppy.layer));
    EXPECT_LT(at(ms->puppy.layer), at(ms->kennelFront));
    EXPECT_EQ(env.audio->effectFiles().at(0), "Title.mp3");

}

TEST_F(MainScreenTest, Animations) {
    start();
    env.driver.advance(0.45);
    EXPECT_FLOAT_EQ(ms->title->getScale(), 1.0f);
    EXPECT_EQ(ms->title->getNumberOfRunningActions(), 1u);
    // The title skews between -5 and 5 on y.
    float lo = 0, hi = 0, faceMin = 0;
    std::set<std::string> frames;
    for (int i = 0; i < 90; ++i) {
        env.driver.frame();
        lo = std::min(lo, ms->title->getSkewY());
        hi = std::max(hi, ms->title->getSkewY());
        faceMin = std::min(faceMin, ms->puppy.face->getRotation());
        frames.insert(ms->fountain->getImageName());
    }
    EXPECT_NEAR(lo, -5, 0.5);
    EXPECT_NEAR(hi, 5, 0.5);
    EXPECT_EQ(frames.size(), 4u);   // the fountain's four frames
    EXPECT_LT(faceMin, -3.0f);      // the face turned once, 0.5 to 1 s in
    EXPECT_FLOAT_EQ(ms->puppy.face->getRotation(), 0.0f);
    // The play button's loop (from 0.7 s) turns and grows it.
    float big = 0;
    for (int i = 0; i < 80; ++i) {
        env.driver.frame();
        big = std::max(big, ms->playButton->getScale());
    }
    EXPECT_GT(big, 1.1f);
}

TEST_F(MainScreenTest, PlayStartsCharacterSelectionOnce) {
    start();
    env.driver.advance(1.0);
    env.events.clear();
    env.audio->clear();
    const eng::Vec2 p = GameEnv::centre(ms->playButton);
    env.driver.tap(p);
    EXPECT_EQ(ms->playButton->getOpacity(), 254);
    EXPECT_EQ(ms->playButton->getRotation(), 0.0f);
    EXPECT_EQ(count("Level_Tap.mp3"), 1);
    env.driver.advance(0.2);
    env.driver.tap(p);   // during the 0.4 s wait: nothing
    EXPECT_EQ(count("Level_Tap.mp3"), 1);
    EXPECT_EQ(sceneChanges(), 0);
    env.driver.advance(0.25);
    auto scenes = env.eventsOf("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["name"], "Character_Selection");
    EXPECT_NEAR(scenes[0]["duration"].get<double>(), 0.3, 1e-6);
    env.driver.advance(0.5);
    EXPECT_EQ(env.runningClass(), "Character_Selection");
}

TEST_F(MainScreenTest, SoundToggledTwiceRestoresTheVolumesExactly) {
    start();
    env.driver.advance(0.5);
    auto* audio = eng::AudioEngine::get();
    const eng::Vec2 p = GameEnv::centre(ms->soundButton);
    env.driver.tap(p);
    EXPECT_TRUE(isSoundOnOff);
    EXPECT_EQ(ms->soundButton->getImageName(), "Sound_Off.png");
    EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    env.driver.tap(p);   // the pulse still runs: ignored
    EXPECT_TRUE(isSoundOnOff);
    env.driver.advance(0.5);
    env.driver.tap(p);
    EXPECT_FALSE(isSoundOnOff);
    EXPECT_EQ(ms->soundButton->getImageName(), "Sound_On.png");
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.055f);
    EXPECT_EQ(count("btn_tap.mp3"), 2);
}

TEST_F(MainScreenTest, EnteringMutedStaysSilent) {
    isSoundOnOff = true;
    MusicOn = EffectsOn = false;
    env.launch();
    ms = env.layerOf<MainScreen>();
    ASSERT_NE(ms, nullptr);
    EXPECT_EQ(ms->soundButton->getImageName(), "Sound_Off.png");
    EXPECT_EQ(eng::AudioEngine::get()->getEffectsVolume(), 0.0f);
    EXPECT_EQ(eng::AudioEngine::get()->getBackgroundMusicVolume(), 0.0f);
}

TEST_F(MainScreenTest, ATapOnBothButtonsStartsTheGame) {
    start();
    env.driver.advance(1.0);
    ms->soundButton->setPosition(ms->playButton->getPosition());
    env.driver.tap(ms->playButton->getPosition());
    EXPECT_EQ(ms->playButton->getOpacity(), 254);
    EXPECT_FALSE(isSoundOnOff);
    EXPECT_EQ(count("btn_tap.mp3"), 0);
}

TEST_F(MainScreenTest, MoreAppsAsksTheHost) {
    start();
    env.driver.advance(0.5);
    env.driver.tap(GameEnv::centre(ms->moreAppsButton));
    EXPECT_EQ(env.host->calls, (std::vector<std::string>{"showMoreApps"}));
    EXPECT_EQ(count("btn_tap.mp3"), 1);
    env.driver.tap(GameEnv::centre(ms->moreAppsButton));   // still pulsing
    EXPECT_EQ(env.host->calls.size(), 1u);
}

TEST_F(MainScreenTest, TitleReplaysOnlyWhenIdle) {
    start();
    const eng::Vec2 p = GameEnv::centre(ms->title);
    env.driver.tap(p);   // the entrance still runs
    EXPECT_EQ(count("Title.mp3"), 1);
    env.driver.advance(0.5);
    env.driver.tap(GameEnv::centre(ms->title));
    EXPECT_EQ(count("Title.mp3"), 2);
    EXPECT_GT(ms->title->getScale(), 1.3f);
    env.driver.advance(1.0);   // the scale-and-wait sequence lasts 1.9 s
    env.driver.tap(GameEnv::centre(ms->title));
    EXPECT_EQ(count("Title.mp3"), 2);
    env.driver.advance(1.0);
    env.driver.tap(GameEnv::centre(ms->title));
    EXPECT_EQ(count("Title.mp3"), 3);
}

TEST_F(MainScreenTest, TouchEndLogsTheFountain) {
    start();
    env.logs.clear();
    env.driver.tap({600, 600});
    bool logged = false;
    for (const auto& [tag, text] : env.logs) logged |= text.find("Fountain") != std::string::npos && text.find("37.4") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The back key opens the grown-ups' gate, not the quit question: a child's back key never
// closes the game. The padlock in the corner opens the same gate.
TEST_F(MainScreenTest, BackKeyAndThePadlockOpenTheGrownupGateAndStay) {
    start();
    env.driver.advance(0.5);
    env.audio->clear();
    env.driver.backKey();
    env.driver.frame();
    EXPECT_EQ(env.audioOps(), (std::vector<std::string>{"stopAllEffects", "play tap.mp3"}));
    EXPECT_TRUE(env.host->calls.empty());
    ASSERT_NE(Grownup_Gate::current(), nullptr);
    env.driver.backKey();   // the gate's own: it closes
    env.driver.frame();
    EXPECT_EQ(Grownup_Gate::current(), nullptr);
    EXPECT_EQ(env.runningClass(), "MainScreen");

    env.driver.tap(GameEnv::centre(ms->parentButton));
    EXPECT_NE(Grownup_Gate::current(), nullptr);
    EXPECT_TRUE(env.host->calls.empty());
}

// A host without a store page (the desktop, a browser) shows no more-apps button, and a tap
// where it would stand asks nothing; the padlock takes its corner.
TEST_F(MainScreenTest, MoreAppsIsHiddenWhereTheHostHasNoStorePage) {
    env.host->storePage = false;
    start();
    env.driver.advance(0.5);
    EXPECT_FALSE(ms->moreAppsButton->isVisible());
    EXPECT_EQ(ms->parentButton->getPosition(), eng::Vec2(591, 1084));
    env.driver.tap({591, 1084});
    EXPECT_EQ(std::count(env.host->calls.begin(), env.host->calls.end(), "showMoreApps"), 0);
    EXPECT_NE(Grownup_Gate::current(), nullptr);
}

TEST_F(MainScreenTest, ButtonsFollowTheMarginsOnATallScreen) {
    start(1080, 2400);
    env.driver.advance(0.4);
    // Up by the window's top, no further than the playable column.
    EXPECT_EQ(ms->soundButton->getPosition(), eng::Vec2(48 - playGapX(), 1084 + playGapY()));
    EXPECT_EQ(ms->title->getPositionY(), 818.3f + playGapY());
    EXPECT_EQ(playGapY(), kPlayReach);
    env.driver.advance(0.1);
    env.driver.tap(GameEnv::centre(ms->soundButton));   // canvas units, through the fit
    EXPECT_TRUE(isSoundOnOff);
}

}  // namespace
