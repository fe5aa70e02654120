// The screens nothing in the game leads to: the splash gives way to the main screen by its
// timer, the loading screen stays, and the gallery shows the saved drawings and goes home.
// Their back keys are rows of the back-key table (test_frame.cpp).
#include <filesystem>

#include "GameTest.h"
#include "menus/LoadingScreen.h"
#include "menus/SplashScreen.h"
#include "play/UserDrwing.h"

using namespace eng;
namespace fs = std::filesystem;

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

// Two saved drawings of different sizes fit their frames; a broken file and the empty places
// do not stop the gallery; the home button goes home once, with its sound and a 0.3 s fade.
TEST_F(OffRoadTest, TheGalleryFramesTheSavedDrawingsAndItsHomeButtonGoesHome) {
    fs::copy_file(fs::path(PC_FIXTURES) / "engine_tiny_3x5.png", fs::path(dir) / "UserDrawing_1.png");
    fs::copy_file(PC_ASSETS_PATH "/Color_Draw.png", fs::path(dir) / "UserDrawing_2.png");
    fs::copy_file(fs::path(PC_FIXTURES) / "engine_not_an_image.png", fs::path(dir) / "UserDrawing_4.png");
    launch("UserDrwing");
    auto* g = layerOf<UserDrwing>();
    ASSERT_NE(g, nullptr);
    for (int i : {0, 1, 3}) {
        SCOPED_TRACE(i);
        ASSERT_NE(g->drawings[i], nullptr);
        const Rect f = g->frames[i]->getBoundingBox(), d = g->drawings[i]->getBoundingBox();
        EXPECT_TRUE(f.containsPoint({d.getMinX(), d.getMinY()}) && f.containsPoint({d.getMaxX(), d.getMaxY()}));
    }
    for (int i : {2, 4, 5}) EXPECT_EQ(g->drawings[i], nullptr);
    EXPECT_EQ(countChildrenShowing(g, "Gallery_Empty.png"), 3);

    run(0.5);
    events.clear();
    const Vec2 home = g->homeButton->getPosition();
    driver.tap(home);
    driver.tap(home);
    EXPECT_EQ(countEffect("tap.mp3"), 1);
    const auto scenes = eventsOf("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["name"], "MainScreen");
    EXPECT_NEAR(scenes[0]["duration"].get<double>(), 0.3, 1e-6);
    run(0.6);
    EXPECT_EQ(runningClass(), "MainScreen");
}
