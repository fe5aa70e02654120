// The connect-the-dots pictures: drawn where the game puts them (centred at (320, 528), one unit
// a pixel), the outline of each runs through every one of its dots, so the lines the child draws
// lie on the picture's edge.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "plans/DreamsPlan.h"

namespace {

struct Rgba {
    uint8_t r, g, b, a;
};

TEST(DreamsArt, EveryDotPictureOutlineRunsThroughItsDots) {
    const std::filesystem::path dir = PC_ASSETS_PATH;
    for (int object = 1; object <= 5; ++object) {
        SCOPED_TRACE(object);
        const std::string name = "Connect_Dot_" + std::to_string(object) + ".png";
        SDL_Surface* s = IMG_Load((dir / name).string().c_str());
        ASSERT_NE(s, nullptr) << name;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        ASSERT_NE(c, nullptr);
        const int w = c->w, h = c->h;
        auto px = [&](int x, int y) {
            const auto* row = static_cast<const uint8_t*>(c->pixels) + (size_t)y * c->pitch;
            return Rgba{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
        };
        for (act::Vec2 d : act::dreamDots(object)) {
            // The dot in the image: x from the left, y down from the top.
            const int x = (int)std::lround(d.x - (320 - w / 2.0)), y = (int)std::lround(h - (d.y - (528 - h / 2.0)));
            ASSERT_TRUE(x >= 0 && x < w && y >= 0 && y < h) << d.x << "," << d.y;
            // The outline is a dark, opaque line: the darkest pixel next to the dot is on it.
            int darkest = 3 * 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const Rgba p = px(x + dx, y + dy);
                    if (p.a > 230) darkest = std::min(darkest, p.r + p.g + p.b);
                }
            EXPECT_LT(darkest, 3 * 130) << "no outline at dot (" << d.x << ", " << d.y << ")";
        }
        SDL_FreeSurface(c);
    }
}

// The fish's eye is the one white spot inside it: no dot, not even at the top of its pulse
// (a 40-unit counter at 1.2 times), may lie on it.
TEST(DreamsArt, NoDotCoversTheFishsEye) {
    SDL_Surface* s = IMG_Load((std::filesystem::path(PC_ASSETS_PATH) / "Connect_Dot_3.png").string().c_str());
    ASSERT_NE(s, nullptr);
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    ASSERT_NE(c, nullptr);
    int white = 0, covered = 0;
    for (int y = 0; y < c->h; ++y)
        for (int x = 0; x < c->w; ++x) {
            const auto* p = static_cast<const uint8_t*>(c->pixels) + (size_t)y * c->pitch + x * 4;
            if (p[3] < 250 || p[0] < 245 || p[1] < 245 || p[2] < 245) continue;
            ++white;
            const double cx = x + (320 - c->w / 2.0), cy = (528 - c->h / 2.0) + (c->h - y);
            for (act::Vec2 d : act::dreamDots(3))
                if (std::hypot(cx - d.x, cy - d.y) < 24) {
                    ++covered;
                    break;
                }
        }
    SDL_FreeSurface(c);
    EXPECT_GT(white, 300) << "the eye is drawn";
    EXPECT_EQ(covered, 0) << "white pixels under a dot";
}

}  // namespace
