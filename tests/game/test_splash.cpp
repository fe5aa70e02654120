// The screens nothing in the game leads to: the splash gives way to the main screen by its
// timer and the loading screen stays. Their back keys are rows of the back-key table
// (test_frame.cpp); the gallery, which the colouring book now leads to, is tested with it.
#include "GameTest.h"
#include "menus/LoadingScreen.h"
#include "menus/SplashScreen.h"

using namespace eng;

namespace {

class OffRoadTest : public GameTest {};

}  // namespace

TEST_F(OffRoadTest, TheSplashGivesWayToTheMainScreenByItsTimerWithNoFade) {
    launch("SplashScreen");
    ASSERT_NE(layerOf<SplashScreen>(), nullptr);
    run(SplashScreen::kShowFor - 0.2);
    driver.tap({320, 568});   // a touch changes nothing
    EXPECT_EQ(runningClass(), "SplashScreen");
    events.clear();
    run(0.4);
    EXPECT_EQ(runningClass(), "MainScreen");
    const auto scenes = eventsOf("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes[0]["name"], "MainScreen");
    EXPECT_EQ(scenes[0].value("duration", 0.0), 0.0);
}

TEST_F(OffRoadTest, TheLoadingScreenStaysAndItsBarRunsAgainAndAgain) {
    launch("LoadingScreen");
    auto* l = layerOf<LoadingScreen>();
    ASSERT_NE(l, nullptr);
    run(LoadingScreen::kFillTime / 2);
    EXPECT_NEAR(l->bar->getPercentage(), 50, 2);
    run(LoadingScreen::kFillTime / 2 + 0.35);   // full, a breath, and from the start again
    EXPECT_LT(l->bar->getPercentage(), 10);
    driver.tap({320, 450});
    run(20);
    EXPECT_EQ(runningClass(), "LoadingScreen");
}
