// The menus' puppies as a child sees them, from the generated pictures: on the main screen
// nothing of the lying puppy's chest shows beside its head; the popup's praise is the chosen
// puppy's own.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "GameTest.h"
#include "core/Globals.h"
#include "menus/Complete_Screen.h"
#include "menus/MainScreen.h"

using eng::Vec2;

namespace {

// A generated picture's alpha, by the sprite showing it, at a world point.
int alphaAt(const eng::Sprite* s, const Vec2& world) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    static std::map<std::string, Surface> cache;
    if (!s->isVisible() || s->getOpacity() == 0) return 0;
    auto it = cache.find(s->getImageName());
    if (it == cache.end()) {
        SDL_Surface* rgba = nullptr;
        if (SDL_Surface* raw = IMG_Load((std::string(PC_ASSETS_PATH) + "/" + s->getImageName()).c_str())) {
            rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
        it = cache.emplace(s->getImageName(), Surface(rgba, &SDL_FreeSurface)).first;
    }
    const SDL_Surface* pic = it->second.get();
    const eng::Size cs = s->getContentSize();
    if (!pic || cs.width <= 0 || cs.height <= 0) return 0;
    const Vec2 l = s->convertToNodeSpace(world);
    const int x = (int)(l.x / cs.width * pic->w), y = (int)((cs.height - l.y) / cs.height * pic->h);
    if (x < 0 || y < 0 || x >= pic->w || y >= pic->h) return 0;
    return static_cast<const unsigned char*>(pic->pixels)[y * pic->pitch + x * 4 + 3];
}

TEST(MenuArt, NothingOfTheLyingPuppysChestShowsBesideItsHead) {
    GameEnv env;
    env.setUp();
    env.launch();
    auto* ms = env.layerOf<MainScreen>();
    ASSERT_NE(ms, nullptr);
    env.driver.advance(1.5);   // the face's little turn is over
    DogFigure& f = ms->puppy;
    ASSERT_TRUE(f.face && f.hair && f.belt);
    // Whatever of the ruff and the collar is seen must lie on the head, which is drawn over them.
    const eng::Rect a = f.hair->getBoundingBox(), b = f.belt->getBoundingBox();
    int outside = 0;
    for (float x = std::min(a.getMinX(), b.getMinX()); x <= std::max(a.getMaxX(), b.getMaxX()); x += 4)
        for (float y = std::min(a.getMinY(), b.getMinY()); y <= std::max(a.getMaxY(), b.getMaxY()); y += 4) {
            const Vec2 w = f.layer->convertToWorldSpace({x, y});
            const bool chest = alphaAt(f.hair, w) > 128 || alphaAt(f.belt, w) > 128;
            outside += chest && alphaAt(f.face, w) < 128;
        }
    EXPECT_EQ(outside, 0) << "points of the chest show beside the head";
    env.tearDown();
}

TEST(MenuArt, ThePopupPraisesWithTheChosenPuppy) {
    for (int puppy = 1; puppy <= 4; ++puppy) {
        SCOPED_TRACE(puppy);
        GameEnv env;
        env.setUp();
        Selected_Charater = puppy;
        auto* popup = Complete_Screen::create();
        ASSERT_NE(popup, nullptr);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(popup);
        eng::Director::getInstance()->runWithScene(scene);
        env.driver.frame();
        popup->ShowComplete();
        env.driver.advance(0.5);
        ASSERT_NE(popup->praise, nullptr);
        EXPECT_EQ(popup->praise->getImageName(), "Pop_Praise_" + std::to_string(puppy) + ".png");
        EXPECT_NEAR(popup->praise->getScale(), 1.0f, 0.06f) << "popped in";
        // Over the next button, not on it, and on the window.
        const eng::Rect p = popup->praise->getBoundingBox(), b = popup->nextButton->getBoundingBox();
        EXPECT_GT(p.getMinY(), b.getMidY());
        EXPECT_LE(p.getMaxY(), 1136);
        const Vec2 mid(p.getMidX(), p.getMidY());
        EXPECT_GT(alphaAt(popup->praise, popup->praise->getParent()->convertToWorldSpace(mid)), 200)
            << "the puppy's face at its centre";
        env.tearDown();
    }
}

}  // namespace
