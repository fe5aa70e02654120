#pragma once
// The colouring book played by a child: strokes in three colours on the first page (one of them
// running off the bottom of the page), the pencil box scrolled to its far end for the last
// pencils, the trash, the next page and two more strokes there, undo of the last, the gallery
// (whose newest thumbnail, the first page's last copy, is opened again) and "done" on it, which
// ends at the completion popup. Built from the level's own numbers: the pencils' row in the box
// and the buttons' places. gx, gy are the fit margins of the frame the run uses.
#include <cmath>
#include <vector>

#include "../ActivityPlan.h"

namespace act {

inline constexpr int kColouringPencils = 75;
inline constexpr float kColouringBoxInner = 50 + 86 * 74 + 50;   // 6464: room for every pencil
inline constexpr Vec2 kColouringTrash{124, 915}, kColouringNext{535, 915};
// What stands by the window's edges stands at most 80 past the canvas (the playable column).
inline float colouringPlayGap(float margin) { return std::fmin(margin, 80.f); }
// The row above the board, by the window's top: undo, the gallery, "done".
inline float colouringTop(float gy) { return kCanvasH - 62 + colouringPlayGap(gy); }
inline Vec2 colouringUndo(float gy) { return {180, colouringTop(gy)}; }
inline Vec2 colouringGallery(float gy) { return {300, colouringTop(gy)}; }
inline Vec2 colouringDone(float gy) { return {560, colouringTop(gy) - 8}; }
// The gallery's newest frame: at (160, 765) above its box's bottom at 30, whatever the margins.
inline Vec2 colouringNewestThumb(float) { return {160, 795}; }

// A painted stroke of the plan: its colour's pencil, its row and its ends (canvas units).
struct ColouringStroke {
    int pencil;
    float y, x0, x1;
};
// Page 1 before the trash: pencils 1, 5 and 75; page 2: pencils 73 and 75.
inline constexpr ColouringStroke kColouringPage1[3] = {{1, 800, 120, 520}, {5, 600, 120, 520}, {75, 450, 120, 520}};
inline constexpr ColouringStroke kColouringPage2[2] = {{73, 700, 130, 510}, {75, 520, 130, 510}};
// The stroke that runs off the bottom of the page, down the middle, with pencil 75.
inline constexpr float kColouringOffX = 300, kColouringOffFrom = 400, kColouringOffTo = 250;

// Where pencil k stands on the canvas with the box scrolled by `scroll` (0 at its left end,
// negative further right): the box stands by the window's bottom left corner, within the
// playable column, the pencils 86 apart from x 50, at 90.
inline Vec2 colouringPencil(int k, float scroll, float gx, float gy) {
    return {-colouringPlayGap(gx) + scroll + 50 + 86.f * (float)(k - 1), 90 - colouringPlayGap(gy) + 30};
}
// The box's scroll at its right end.
inline float colouringFarEnd(float gx) {
    return std::fmin(0.f, kCanvasW + 2 * colouringPlayGap(gx) - kColouringBoxInner);
}

inline ActivityPlan colouringPlaythrough(float gx = 0, float gy = 0) {
    ActivityPlan p;
    float scroll = 0;
    auto stroke = [&](const ColouringStroke& s) {
        p.down({s.x0, s.y});
        p.slide({s.x1, s.y}, 0.5f);
        p.up();
        p.wait(0.2f);
    };
    auto pick = [&](int k) {
        p.tap(colouringPencil(k, scroll, gx, gy));
        p.wait(0.3f);
    };

    p.mark("start");
    p.wait(1.6f);   // the buttons pop in, the hand shows its stroke
    p.shot("colouring_start");

    p.mark("page 1: pencil 1, then pencil 5");
    stroke(kColouringPage1[0]);
    pick(5);
    stroke(kColouringPage1[1]);

    p.mark("scroll the box to its far end");
    const float px = colouringPlayGap(gx), y = 90 - colouringPlayGap(gy) + 30, left = -px + 40,
                right = kCanvasW + px - 40;
    const int swipes = (int)std::ceil((kColouringBoxInner - (kCanvasW + 2 * px)) / (right - left)) + 1;
    for (int i = 0; i < swipes; ++i) {
        p.down({right, y});
        p.slide({left, y}, 0.3f);
        p.up();
        p.wait(0.1f);
    }
    scroll = colouringFarEnd(gx);

    p.mark("the last pencils: 73, then 75");
    pick(73);
    pick(75);
    stroke(kColouringPage1[2]);
    p.down({kColouringOffX, kColouringOffFrom});
    p.slide({kColouringOffX, kColouringOffTo}, 0.3f);
    p.up();
    p.wait(0.2f);
    p.shot("colouring_page1");

    p.mark("trash");
    p.tap(kColouringTrash);
    p.wait(0.5f);
    p.shot("colouring_trash");

    p.mark("paint again, then the next page");
    stroke(kColouringPage1[0]);
    p.tap(kColouringNext);
    p.wait(0.6f);

    p.mark("page 2: pencils 73 and 75");
    pick(73);
    stroke(kColouringPage2[0]);
    pick(75);
    stroke(kColouringPage2[1]);
    p.wait(0.3f);
    p.mark("undo");
    p.shot("colouring_page2");
    p.tap(colouringUndo(gy));
    p.wait(0.5f);
    p.shot("colouring_undo");

    p.mark("the gallery: open the newest again");
    p.tap(colouringGallery(gy));
    p.wait(1.0f);
    p.shot("colouring_gallery");
    p.tap(colouringNewestThumb(gx));
    p.wait(1.6f);   // the buttons pop in again
    p.shot("colouring_reopened");

    p.mark("done");
    p.tap(colouringDone(gy));
    p.wait(1.6f);
    p.shot("colouring_popup");
    return p;
}

}  // namespace act
