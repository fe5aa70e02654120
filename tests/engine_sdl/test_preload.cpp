// Every screen of the game built on the software renderer with preloading: the images it draws
// are decoded on the loader threads before its first frame, and the renderer's textures stay
// bounded however many screens come and go.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "SdlTestUtil.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "host/RecordingHost.h"

using namespace eng;

namespace {

class PreloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogToStderr(false);
        Director::reset();
        resetGlobals();
        TextureCache::getInstance()->clear();
        FileUtils::getInstance()->setSearchPaths({});
        FileUtils::getInstance()->setDefaultResourceRoot(PC_ASSETS_PATH);
        FileUtils::getInstance()->purgeCachedEntries();
        AudioEngine::set(std::make_unique<NullAudio>());
        Host::set(std::make_unique<RecordingHost>());
        SdlOptions o;
        o.width = 640;
        o.height = 1136;
        o.headless = true;
        o.preloadHeadless = true;
        ASSERT_TRUE(platform_.init(o));
        renderer_ = dynamic_cast<SdlRenderer*>(platform_.renderer());
        ASSERT_NE(renderer_, nullptr);
        Director::getInstance()->setDesignResolutionSize(640, 1136);
        Director::getInstance()->runWithScene(Scene::create());
        frame();
    }
    void TearDown() override {
        Director::reset();
        platform_.shutdown();
        Host::set(nullptr);
        AudioEngine::set(nullptr);
        TextureCache::getInstance()->clear();
        setLogToStderr(true);
    }
    void frame() {
        driver_.frame();
        DrawList list;
        Director::getInstance()->draw(list);
        renderer_->render(list);
    }
    // As a fade gives the loader its time.
    void waitForLoader() {
        for (int i = 0; i < 2000 && renderer_->textures().decoding() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    SdlPlatform platform_;
    SdlRenderer* renderer_ = nullptr;
    HeadlessDriver driver_;
};

TEST_F(PreloadTest, EveryScreenDrawsOnlyImagesDecodedAhead) {
    for (const std::string& name : screenNames()) {
        SCOPED_TRACE(name);
        resetGlobals();
        Selected_Charater = 2;
        ASSERT_TRUE(replaceWith(name));
        auto before = renderer_->textures().counters();
        driver_.frame();   // the change lands; nothing of the new screen is drawn yet
        waitForLoader();
        for (int f = 0; f < 120; ++f) frame();   // its first two seconds
        auto after = renderer_->textures().counters();
        EXPECT_EQ(after.misses - before.misses, 0u) << "images decoded on a frame, never asked for ahead";
        EXPECT_EQ(after.late - before.late, 0u) << "images asked for ahead but not decoded in time";
        EXPECT_GT(after.ahead, before.ahead) << "the screen shows images";
    }
}

TEST_F(PreloadTest, AScreenCoveredByAnotherKeepsItsImagesForItsReturn) {
    // The dreams push the dots over themselves and pop back, again and again: each time the dots
    // are up longer than images stay unused, and a return must decode nothing on its frame.
    Selected_Charater = 2;
    ASSERT_TRUE(replaceWith("DreamView"));
    driver_.frame();
    waitForLoader();
    for (int f = 0; f < 60; ++f) frame();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Scene* dots = createScreenScene("Dog_ConnectTheDot");
        ASSERT_NE(dots, nullptr);
        Director::getInstance()->pushScene(dots);
        driver_.frame();
        waitForLoader();
        for (int f = 0; f < 400; ++f) frame();   // past every sweep of idle images
        Director::getInstance()->popScene();
        auto before = renderer_->textures().counters();
        for (int f = 0; f < 3; ++f) frame();
        auto after = renderer_->textures().counters();
        EXPECT_EQ(after.misses - before.misses, 0u) << "images of the covered screen decoded again";
        EXPECT_EQ(after.late - before.late, 0u);
    }
}

TEST_F(PreloadTest, TexturesStayBoundedOverFiftySceneChanges) {
    // The main screen alone, then fifty changes through every screen with every puppy, then the
    // main screen again: what no live screen shows must have gone, whatever came before.
    auto settle = [&](const std::string& name) {
        Selected_Charater = 1;
        EXPECT_TRUE(replaceWith(name, 0.2f));
        for (int f = 0; f < 90; ++f) frame();
        return renderer_->textureCount();
    };
    const size_t alone = settle("MainScreen");
    std::vector<std::string> names = screenNames();
    size_t most = 0;
    for (int change = 0; change < 50; ++change) {
        Selected_Charater = 1 + change % 4;
        ASSERT_TRUE(replaceWith(names[change % names.size()], change % 2 ? 0.2f : 0.f));
        for (int f = 0; f < 60; ++f) frame();
        most = std::max(most, renderer_->textureCount());
    }
    const size_t after = settle("MainScreen");
    EXPECT_GT(alone, 0u);
    EXPECT_GT(most, alone) << "the other screens show more";
    // Some slack: render targets and texts age out on clocks of their own, and the last screen's
    // late asks are kept through one change. Piling up would bring back every screen's images.
    EXPECT_LE(after, alone + alone / 2) << "textures pile up from screen to screen";
}

}  // namespace

namespace {

// Records what the preloader is asked for, and how.
struct RecordingPreloader : ImagePreloader {
    std::vector<std::pair<std::string, bool>> asked;   // path, later
    void want(const std::string& p) override { asked.emplace_back(p, false); }
    void wantLater(const std::string& p) override { asked.emplace_back(p, true); }
};

}  // namespace

// What a screen builds scrolled away is asked for as shown later; the rest at once, as before.
TEST(ShownLater, ImagesBuiltUnderItWaitBehindTheRest) {
    TextureCache* tc = TextureCache::getInstance();
    tc->clear();
    FileUtils::getInstance()->setDefaultResourceRoot(PC_ASSETS_PATH);
    RecordingPreloader rec;
    tc->setPreloader(&rec);
    tc->get("DressBtn.png");
    {
        TextureCache::ShownLater later;
        tc->get("DressItem_Cap1.png");
        TextureCache::ShownLater off(false);   // a scope that is off changes nothing
        tc->get("DressItem_Cap2.png");
    }
    tc->get("DressItem_Cap3.png");
    tc->setPreloader(nullptr);
    ASSERT_EQ(rec.asked.size(), 4u);
    std::vector<bool> later;
    for (auto& [p, l] : rec.asked) later.push_back(l);
    EXPECT_EQ(later, (std::vector<bool>{false, true, true, false}));
    tc->clear();
}

// Images decoded ahead are handed over at-once first: what the screen shows straight away
// becomes a texture before what waits scrolled away, whichever was decoded first.
TEST(ImageLoader, ReadyImagesComeShownAtOnceFirst) {
    const std::string dir = std::string(PC_ASSETS_PATH) + "/";
    std::vector<std::string> later;
    for (const char* stem : {"DressItem_Toy", "DressItem_Glass"})
        for (int i = 1; i <= 9; ++i) later.push_back(stem + std::to_string(i) + ".png");
    const std::vector<std::string> now = {"DressItem_Belt7.png", "DressItem_Bowl3.png"};
    // Both ways round: decoded before the later ones, and after them.
    for (bool nowFirst : {true, false}) {
        SdlImageLoader loader(2);
        auto settle = [&] {
            for (int i = 0; i < 2000 && loader.busy() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_EQ(loader.busy(), 0u);
        };
        for (int round = 0; round < 2; ++round) {
            const bool asNow = (round == 0) == nowFirst;
            for (const auto& n : asNow ? now : later) loader.request(dir + n, !asNow);
            settle();
        }
        std::vector<std::string> order;
        std::string path;
        SdlImageLoader::Decoded d;
        while (loader.takeReady(&path, &d)) {
            order.push_back(path.substr(dir.size()));
            if (d.surface) SDL_FreeSurface(d.surface);
        }
        ASSERT_EQ(order.size(), later.size() + now.size());
        std::vector<std::string> first(order.begin(), order.begin() + 2);
        std::sort(first.begin(), first.end());   // the two decode side by side
        EXPECT_EQ(first, now) << (nowFirst ? "decoded first" : "decoded last");
    }
}

// A big image decoded ahead becomes its texture a band of rows a frame, so that no one frame
// pays for all its pages; whole, its texels are the image's, and one drawn before it is whole
// is finished at once.
TEST(BandedUpload, ABigImageArrivesOverFramesWithEveryTexel) {
    using namespace sdltest;
    auto texel = [](int x, int y) { return 0xFF000000u | (uint32_t)(x * 7 % 256) << 16 | (uint32_t)(y % 256) << 8 | (uint32_t)((x + y) % 251); };
    const std::string big = writePng("banded.png", 1200, 1000, texel);
    const std::string big2 = writePng("banded2.png", 1200, 1000, [&](int x, int y) { return texel(y, x); });
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
    {
        SdlTextureCache cache(sdl, nullptr, true, false);
        auto decoded = [&] {
            for (int i = 0; i < 3000 && cache.decoding() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        auto matches = [&](const std::string& path, auto want) {
            SdlTextureCache::Tex* info = nullptr;
            SDL_Texture* t = cache.image(path, &info);
            void* px = nullptr;
            int pitch = 0;
            if (!info || SDL_LockTexture(t, nullptr, &px, &pitch) != 0) return false;
            bool same = true;
            for (int y = 0; y < 1000 && same; ++y)
                for (int x = 0; x < 1200 && same; ++x)
                    same = ((const uint32_t*)((const uint8_t*)px + (size_t)y * pitch))[x] == want(x, y);
            SDL_UnlockTexture(t);
            return same;
        };
        cache.want(big);
        decoded();
        const auto before = cache.counters();
        int frames = 0;
        for (; frames < 1000 && cache.counters().ahead == before.ahead; ++frames) cache.nextFrame(0.05);
        EXPECT_GT(frames, 2) << "made in one frame";
        EXPECT_EQ(cache.counters().misses, 0u);
        EXPECT_TRUE(matches(big, texel));
        // Drawn while only a band of it is in: the rest comes at once.
        cache.want(big2);
        decoded();
        cache.nextFrame(0.05);
        EXPECT_TRUE(matches(big2, [&](int x, int y) { return texel(y, x); }));
        EXPECT_EQ(cache.counters().misses, 0u);
        EXPECT_EQ(cache.counters().late, 0u);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(out);
}
