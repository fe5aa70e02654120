#pragma once
// Dress-up played by a child: one item of each category, the bar and the lists scrolled by a drag
// where the button wanted lies beyond the view. Built from the level's own numbers (the lists'
// places, the buttons' spacing, the views' widths for the frame). gx, gy are the fit margins and
// yGap the vertical margin less 90 pixels (mrYGap) of the frame the run uses.
#include <algorithm>
#include <string>

#include "../ActivityPlan.h"

namespace act {

// The lists: lower-left corners, button spacing, the views' right end (the canvas's edge less
// the room of the "more" sign).
struct DressUpLayout {
    float gx = 0, gy = 0, yGap = 0;
    static constexpr float kListX = 30, kBarX = 53, kFirst = 60, kStep = 140, kListH = 130, kButtonY = 65;
    static constexpr float kRightRoom = 50;
    static constexpr int kCategories = 6, kItems = 9;

    static float inner(int buttons) { return kFirst * 2 + kStep * (buttons - 1); }
    float right() const { return kCanvasW - kRightRoom; }
    float listY() const { return 25 - yGap; }
    float barY() const { return listY() + kListH + 10; }
    float listView() const { return std::min(right() - kListX, inner(kItems)); }
    float barView() const { return std::min(right() - kBarX, inner(kCategories)); }
    // How far a list can be scrolled (the inner container's lowest x).
    float listMinScroll() const { return std::min(0.f, listView() - inner(kItems)); }
    float barMinScroll() const { return std::min(0.f, barView() - inner(kCategories)); }
    // Canvas centre of a button at a scroll.
    Vec2 thumb(int c, float scroll) const { return {kBarX + scroll + kFirst + kStep * (c - 1), barY() + kButtonY}; }
    Vec2 item(int i, float scroll) const { return {kListX + scroll + kFirst + kStep * (i - 1), listY() + kButtonY}; }
    // The scroll that brings a button into the view (none when it is in view at `scroll`),
    // as a drag to the left would leave it: clamped to the list's end.
    static float bringIn(float x, float scroll, float viewLeft, float viewW, float minScroll) {
        const float lo = viewLeft + kFirst, hi = viewLeft + viewW - kFirst;
        if (x >= lo && x <= hi) return scroll;
        return std::max(minScroll, scroll - (x - hi) - 10);
    }
};

// The item each category's list gives the puppy in the playthrough: some lie beyond the first
// view, so the child scrolls for them.
inline constexpr int kDressUpPicks[7] = {0, 3, 7, 2, 6, 4, 9};
inline const char* const kDressUpShots[7] = {"", "dress_dress", "dress_cap", "dress_glasses",
                                             "dress_belt", "dress_bowl", "dress_toy"};

inline ActivityPlan dressUpPlaythrough(float gx = 0, float gy = 0, float yGap = 0) {
    ActivityPlan p;
    const DressUpLayout L{gx, gy, yGap};
    float barScroll = 0;
    // Drags along a row (view from left to left + w, at height y) by dx to the left, in strokes
    // that keep the finger inside the view.
    auto drag = [&](float left, float w, float y, float dx) {
        const float stroke = w - 80;
        for (float done = 0; done < -dx - 0.5f;) {
            const float d = std::min(stroke, -dx - done);
            p.down({left + w - 30, y});
            p.slide({left + w - 30 - d, y}, 0.3f);
            p.up();
            p.wait(0.2f);
            done += d;
        }
    };

    p.mark("start");
    p.wait(1.2f);   // the bar and the dress list slide back to their start
    p.shot("dress_start");

    for (int c = 1; c <= DressUpLayout::kCategories; ++c) {
        p.mark("category " + std::to_string(c));
        if (c > 1) {
            const float want = DressUpLayout::bringIn(L.thumb(c, barScroll).x, barScroll, L.kBarX, L.barView(),
                                                      L.barMinScroll());
            if (want != barScroll) {
                drag(L.kBarX, L.barView(), L.thumb(c, 0).y, want - barScroll);
                barScroll = want;
            }
            p.tap(L.thumb(c, barScroll));
            p.wait(0.5f);   // the list comes in and slides back to its start
        }
        const int i = kDressUpPicks[c];
        float listScroll = 0;
        const float want = DressUpLayout::bringIn(L.item(i, 0).x, 0, L.kListX, L.listView(), L.listMinScroll());
        if (want != 0) {
            drag(L.kListX, L.listView(), L.item(i, 0).y, want);
            listScroll = want;
        }
        p.mark("item of category " + std::to_string(c));
        p.tap(L.item(i, listScroll));
        p.wait(1.4f);   // the trail flies, the item grows in
        p.shot(kDressUpShots[c]);
    }
    p.mark("done");
    p.wait(1.0f);
    p.shot("dress_end");
    return p;
}

}  // namespace act
