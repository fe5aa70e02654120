// What a frame's draw list damages against the last one: a moved, changed, added or removed
// command damages where it was and where it is, a render texture drawn into damages where it is
// shown, and anything that makes the kept picture useless asks for the whole frame.
#include <gtest/gtest.h>

#include "engine/render/Damage.h"

using namespace eng;

namespace {

constexpr int W = 640, H = 1136;
const Damage::Mapping kOneToOne{1, 1, (float)H};

// A quad of image `key` over the canvas box [x0, x1) x [y0, y1) (y up).
DrawCmd quad(const std::string& key, float x0, float y0, float x1, float y1, uint8_t alpha = 255) {
    DrawList l;
    const Vec2 c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    l.addQuad(TexKind::Image, key, c, 0, 0, 1, 1, {255, 255, 255, alpha});
    return l.cmds[0];
}

DrawList listOf(std::vector<DrawCmd> cmds) {
    DrawList l;
    l.cmds = std::move(cmds);
    return l;
}

// The box of a canvas rectangle in picture pixels (y down), with the margin.
PixelRect pixels(int x0, int y0, int x1, int y1) {
    const int m = Damage::MARGIN;
    return {x0 - m, H - y1 - m, x1 + m, H - y0 + m};
}

const DrawCmd kBackground = quad("bg.jpg", -100, -100, 740, 1236);
const DrawCmd kDog = quad("dog.png", 100, 100, 300, 400);
const DrawCmd kBall = quad("ball.png", 400, 500, 450, 550);

TEST(Damage, TheFirstFrameAndAnyNewSizeOrMappingAreWhole) {
    Damage d;
    const DrawList l = listOf({kBackground, kDog});
    d.update(l, kOneToOne, W, H);
    EXPECT_TRUE(d.whole());
    d.update(l, kOneToOne, W, H);
    EXPECT_FALSE(d.changed()) << "the same list again changes nothing";
    d.update(l, kOneToOne, W, H + 1);
    EXPECT_TRUE(d.whole()) << "a new size";
    d.update(l, {1.5f, 1.5f, (float)H}, W, H + 1);
    EXPECT_TRUE(d.whole()) << "a new mapping";
    d.invalidate();
    d.update(l, {1.5f, 1.5f, (float)H}, W, H + 1);
    EXPECT_TRUE(d.whole()) << "the picture drawn over";
    DrawList grey = l;
    grey.clearColor = {9, 9, 9, 255};
    d.update(grey, {1.5f, 1.5f, (float)H}, W, H + 1);
    EXPECT_TRUE(d.whole()) << "a new clear colour";
}

TEST(Damage, AChangedCommandDamagesWhereItWasAndWhereItIs) {
    DrawCmd movedDog = quad("dog.png", 110, 100, 310, 400);
    DrawCmd fadedBall = quad("ball.png", 400, 500, 450, 550, 128);
    DrawCmd otherBall = quad("ball2.png", 400, 500, 450, 550);
    struct Case {
        const char* name;
        std::vector<DrawCmd> before, after;
        std::vector<PixelRect> damaged;
    } cases[] = {
        {"moved: both places, merged as they overlap", {kBackground, kDog, kBall}, {kBackground, movedDog, kBall},
         {pixels(100, 100, 310, 400)}},
        {"faded", {kBackground, kDog, kBall}, {kBackground, kDog, fadedBall}, {pixels(400, 500, 450, 550)}},
        {"another image", {kBackground, kDog, kBall}, {kBackground, kDog, otherBall}, {pixels(400, 500, 450, 550)}},
        {"added", {kBackground, kDog}, {kBackground, kDog, kBall}, {pixels(400, 500, 450, 550)}},
        {"removed", {kBackground, kDog, kBall}, {kBackground, kBall}, {pixels(100, 100, 300, 400)}},
        {"two changed apart stay two", {kBackground, kDog, kBall}, {kBackground, movedDog, fadedBall},
         {pixels(100, 100, 310, 400), pixels(400, 500, 450, 550)}},
        // Swapped: the one that moved in the order damages its box, which holds wherever the
        // two overlap.
        {"reordered", {kBackground, kDog, kBall}, {kBackground, kBall, kDog}, {pixels(100, 100, 300, 400)}},
        // A burst that comes ahead of the others damages its own box, not all after it.
        {"added before", {kBackground, kDog, kBall}, {kBackground, otherBall, kDog, kBall},
         {pixels(400, 500, 450, 550)}},
        {"removed before, the next changed", {kBackground, kDog, kBall, otherBall},
         {kBackground, kBall, fadedBall}, {pixels(100, 100, 300, 400), pixels(400, 500, 450, 550)}},
    };
    for (const Case& c : cases) {
        Damage d;
        d.update(listOf(c.before), kOneToOne, W, H);
        d.update(listOf(c.after), kOneToOne, W, H);
        EXPECT_FALSE(d.whole()) << c.name;
        std::vector<PixelRect> got = d.rects();
        auto key = [](const PixelRect& r) { return std::make_pair(r.y0, r.x0); };
        std::sort(got.begin(), got.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
        std::vector<PixelRect> want = c.damaged;
        std::sort(want.begin(), want.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
        EXPECT_EQ(got, want) << c.name;
    }
}

TEST(Damage, ClipsToThePictureAndGoesWholeWhenMostOfItChanged) {
    Damage d;
    const DrawCmd offLeft = quad("tool.png", -300, 100, -200, 200);
    const DrawCmd pastEdge = quad("tool.png", -50, 100, 50, 200);
    d.update(listOf({kBackground}), kOneToOne, W, H);
    d.update(listOf({kBackground, offLeft}), kOneToOne, W, H);
    EXPECT_FALSE(d.changed()) << "what is wholly off the picture damages nothing";
    d.update(listOf({kBackground, pastEdge}), kOneToOne, W, H);
    ASSERT_EQ(d.rects().size(), 1u);
    EXPECT_EQ(d.rects()[0], (PixelRect{0, H - 200 - 2, 52, H - 100 + 2}));
    d.update(listOf({quad("bg2.jpg", -100, -100, 740, 1236)}), kOneToOne, W, H);
    EXPECT_TRUE(d.whole()) << "a new background";
}

TEST(Damage, ARenderTextureDrawnIntoDamagesWhereItIsShown) {
    DrawCmd page = quad("7", 50, 50, 250, 250);
    page.kind = TexKind::Target;
    DrawList l = listOf({kBackground, page, kDog});
    Damage d;
    d.update(l, kOneToOne, W, H);
    d.update(l, kOneToOne, W, H);
    EXPECT_FALSE(d.changed());
    TargetOp other;
    other.targetId = 8;
    l.targetOps = {other};
    d.update(l, kOneToOne, W, H);
    EXPECT_FALSE(d.changed()) << "another target's drawing";
    TargetOp brush;
    brush.targetId = 7;
    l.targetOps = {brush};
    d.update(l, kOneToOne, W, H);
    EXPECT_EQ(d.rects(), (std::vector<PixelRect>{pixels(50, 50, 250, 250)}));
}

TEST(Damage, ManyScatteredChangesAreMergedToAFewRectangles) {
    std::vector<DrawCmd> before{kBackground}, after{kBackground};
    for (int k = 0; k < 28; ++k) {
        const float x = 10.f + 20 * k, y = 40.f * k;
        before.push_back(quad("spark.png", x, y, x + 4, y + 4));
        after.push_back(quad("spark.png", x + 1, y, x + 5, y + 4));
    }
    Damage d;
    d.update(listOf(before), kOneToOne, W, H);
    d.update(listOf(after), kOneToOne, W, H);
    ASSERT_FALSE(d.whole());
    EXPECT_LE(d.rects().size(), Damage::MAX_RECTS);
    // Every spark, where it was and where it is, lies in a rectangle.
    for (int k = 0; k < 28; ++k) {
        const PixelRect was = pixels(10 + 20 * k, 40 * k, 14 + 20 * k, 40 * k + 4);
        const PixelRect is = pixels(11 + 20 * k, 40 * k, 15 + 20 * k, 40 * k + 4);
        for (const PixelRect& s : {was, is}) {
            const PixelRect c{std::max(s.x0, 0), std::max(s.y0, 0), std::min(s.x1, W), std::min(s.y1, H)};
            bool in = false;
            for (const PixelRect& r : d.rects())
                in |= r.x0 <= c.x0 && r.y0 <= c.y0 && r.x1 >= c.x1 && r.y1 >= c.y1;
            EXPECT_TRUE(in) << "spark " << k;
        }
    }
}

TEST(Damage, FindsTheFirstBigChangeAndTracksThePartUnderIt) {
    // A puppy that breathes under turning rays: the rays are the first change big enough to make
    // the frame whole, and the part under them, tracked alone, changed only where the puppy is.
    const DrawCmd rays0 = quad("rays.png", -200, 0, 840, 1100), rays1 = quad("rays.png", -190, 5, 850, 1105);
    const DrawCmd dog1 = quad("dog.png", 100, 100, 302, 403);
    Damage all, under;
    const DrawList a = listOf({kBackground, kDog, kBall, rays0}), b = listOf({kBackground, dog1, kBall, rays1});
    all.update(a, kOneToOne, W, H);
    under.update(a, kOneToOne, W, H, 3);
    all.update(b, kOneToOne, W, H);
    under.update(b, kOneToOne, W, H, 3);
    EXPECT_TRUE(all.whole());
    EXPECT_EQ(all.firstBigChange(), 3u) << "the puppy changed first, but little";
    ASSERT_FALSE(under.whole());
    EXPECT_EQ(under.rects(), (std::vector<PixelRect>{pixels(100, 100, 302, 403)}));
    // Nothing big changed: the first change is where the part under it ends.
    all.update(listOf({kBackground, kDog, kBall, rays1}), kOneToOne, W, H);
    EXPECT_EQ(all.firstBigChange(), 1u);
}

}  // namespace
