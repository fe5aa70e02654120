// Where images go in atlas pages: never over one another or past the page, space given back is
// taken again, and a scene change keeps the new screen's images apart from the pages of the last,
// which go once nothing lies in them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Atlas.h"

using namespace eng;

namespace {

bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Mixed sizes, as a screen's sprites, labels and icons come.
std::vector<std::pair<int, int>> mixedSizes(int n) {
    std::vector<std::pair<int, int>> out;
    uint32_t rng = 5;
    for (int i = 0; i < n; ++i) {
        rng = rng * 1664525u + 1013904223u;
        const int w = 8 + (int)(rng >> 24) % 180;
        rng = rng * 1664525u + 1013904223u;
        out.push_back({w, 8 + (int)(rng >> 24) % 140});
    }
    return out;
}

TEST(SkylinePacker, PlacesNeverOverlapStayInsideAndFillThePage) {
    SkylinePacker p(512, 512);
    std::vector<PixelRect> placed;
    long long area = 0;
    for (auto [w, h] : mixedSizes(400)) {
        int x = -1, y = -1;
        if (!p.insert(w, h, &x, &y)) continue;
        const PixelRect r{x, y, x + w, y + h};
        ASSERT_TRUE(x >= 0 && y >= 0 && r.x1 <= 512 && r.y1 <= 512) << x << "," << y << " " << w << "x" << h;
        for (const PixelRect& o : placed) ASSERT_FALSE(overlap(r, o)) << x << "," << y << " " << w << "x" << h;
        placed.push_back(r);
        area += r.area();
    }
    EXPECT_GT(area, 512 * 512 * 7 / 10) << "a page of mixed sizes is mostly filled before one fails";
    int x, y;
    EXPECT_FALSE(p.insert(513, 1, &x, &y));
    EXPECT_FALSE(p.insert(0, 5, &x, &y));
}

TEST(SkylinePacker, SpaceGivenBackIsTakenAgain) {
    // Full of 64 x 64 squares, then one given back: the next that fits goes there, and what it
    // leaves of the square is taken by a smaller one.
    SkylinePacker p(256, 256);
    int x, y;
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(p.insert(64, 64, &x, &y));
    ASSERT_FALSE(p.insert(64, 64, &x, &y));
    p.release({64, 128, 128, 192});
    ASSERT_TRUE(p.insert(60, 30, &x, &y));
    EXPECT_EQ(x, 64);
    EXPECT_EQ(y, 128);
    ASSERT_TRUE(p.insert(64, 34, &x, &y));
    EXPECT_EQ(y, 158) << "below what took the top of the square";
    EXPECT_FALSE(p.insert(8, 8, &x, &y)) << "only a 4 x 30 strip is left";
}

TEST(AtlasBook, ImagesGetBorderedPlacesOfTheirOwnAndBigOnesNone) {
    AtlasBook book(1024 + 2 * AtlasBook::BORDER + AtlasBook::WHITE);
    bool opened = false;
    const AtlasBook::Place a = book.place(100, 50, &opened);
    ASSERT_TRUE(a.ok());
    EXPECT_TRUE(opened) << "the first image starts a page";
    const AtlasBook::Place b = book.place(30, 30, &opened);
    ASSERT_TRUE(b.ok());
    EXPECT_FALSE(opened);
    EXPECT_EQ(a.page, b.page);
    EXPECT_EQ(a.rect.x1 - a.rect.x0, 100);
    EXPECT_EQ(a.rect.y1 - a.rect.y0, 50);
    // The white block and each image's border lie apart from every image.
    const int m = AtlasBook::BORDER;
    const PixelRect white{0, 0, AtlasBook::WHITE, AtlasBook::WHITE};
    const PixelRect wa{a.rect.x0 - m, a.rect.y0 - m, a.rect.x1 + m, a.rect.y1 + m};
    EXPECT_FALSE(overlap(wa, white));
    EXPECT_FALSE(overlap(wa, {b.rect.x0 - m, b.rect.y0 - m, b.rect.x1 + m, b.rect.y1 + m}));
    EXPECT_FALSE(book.place(AtlasBook::MAX_SIDE + 1, 10, &opened).ok()) << "a background keeps its own texture";
    EXPECT_TRUE(book.place(AtlasBook::MAX_SIDE, AtlasBook::MAX_SIDE, &opened).ok());
    EXPECT_TRUE(opened) << "too big for the first page's room: a second";
    EXPECT_EQ(book.pages(), 2u);
}

TEST(AtlasBook, ASceneChangeStartsNewPagesAndLetsTheOldGoWhenEmpty) {
    AtlasBook book(1024 + 2 * AtlasBook::BORDER + AtlasBook::WHITE);
    bool opened = false;
    const AtlasBook::Place kept = book.place(64, 64, &opened), left = book.place(64, 64, &opened);
    const AtlasBook::Place gone = book.place(32, 32, &opened);
    EXPECT_FALSE(book.release(gone)) << "a page of this screen stays while empty places remain";
    EXPECT_FALSE(book.anyStale());

    EXPECT_TRUE(book.nextRound().empty()) << "no page is empty";
    EXPECT_TRUE(book.stale(kept.page));
    const AtlasBook::Place fresh = book.place(32, 32, &opened);
    EXPECT_TRUE(opened) << "the new screen's images go into a page of its own";
    EXPECT_NE(fresh.page, kept.page);
    EXPECT_FALSE(book.stale(fresh.page));

    // The old page goes with its last image (moved or swept), not before.
    EXPECT_FALSE(book.release(left));
    EXPECT_TRUE(book.release(kept));
    EXPECT_EQ(book.pages(), 1u);

    // A page emptied in its own round goes at the next change.
    EXPECT_FALSE(book.release(fresh));
    EXPECT_EQ(book.nextRound(), std::vector<int>{fresh.page});
    EXPECT_EQ(book.pages(), 0u);
}

}  // namespace
