// Themed rooms for the activities' backgrounds: a wall with a motif, a window and pictures
// indoors, and a floor; the theme is picked by a word of the name.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

// Paints a whole room or garden background, with the file name as its main input. A first lookup
// turns the name into a row of colours, a wall share and a motif number, and the painter then
// works from back to front: wall gradient, motif, window, picture, floor. Later layers cover
// earlier ones, so their order matters. One random sequence, seeded from the name, feeds the
// motif, the window position and the grass in turn, so adding or removing a draw in an early step
// also moves what comes after it.
struct Theme {
    uint32_t wallTop, wallBottom, floorTop, floorBottom;
    // The value also switches steps in drawRoom: the window needs less than 0.9, the picture and
    // rug more than 0.5, and the floor less than 0.99.
    double horizon;  // share of the height that is wall
    // Value 3 also means outdoors, with grass for a floor; 3 and 7 get no window or picture; 4
    // darkens the window; 5 has no case of its own and leaves the wall bare.
    int motif;       // 0 tiles, 1 stripes, 2 dots, 3 sky, 4 night, 5 plain, 6 wood, 7 grid
};

// The first matching word wins, so the order of the tests is part of the result: a name holding
// both "dream" and "puzzle" gets the night room. The words are lower case, so the caller must
// lower the name first. The group has no influence.
Theme themeFor(const std::string& lower, const std::string& group) {
    if (has(lower, "teeth")) return {0xbfe9ff, 0x8fd3f5, 0xe8f4fb, 0xb9d9ea, 0.62, 0};
    if (has(lower, "salon")) return {0xffd6ec, 0xf7a8cf, 0xf3e1d0, 0xd9b99a, 0.6, 1};
    if (has(lower, "rescu")) return {0xd4f5e4, 0xa5e4c4, 0xf2e6c9, 0xd8c39b, 0.58, 2};
    // The lawn starts behind the fence (canvas y 716), so it stands on grass, not on the sky.
    if (has(lower, "garden")) return {0x8fd8ff, 0xd8f3ff, 0x8fdc5a, 0x4fa83a, 0.37, 3};
    if (has(lower, "repairing")) return {0x9ad8ff, 0xe0f5ff, 0x9be06a, 0x5aa845, 0.45, 3};
    if (has(lower, "eatting")) return {0xfff1b8, 0xffd873, 0xf5dcc0, 0xd9b48c, 0.6, 0};
    if (has(lower, "food_making")) return {0xffe1c4, 0xffc48c, 0xc98a5a, 0x9a6238, 0.55, 0};
    if (has(lower, "surgery")) return {0xd8fbf6, 0xa6ece3, 0xe9f1f4, 0xbfd3db, 0.6, 7};
    if (has(lower, "dress")) return {0xe8d6ff, 0xc4a6f5, 0xf5dcc7, 0xd7b08d, 0.6, 1};
    if (has(lower, "dream") || has(lower, "sleep")) return {0x2b3a86, 0x5866c2, 0x7c5f9e, 0x4b3b6d, 0.6, 4};
    // A share of 0.99 fails the window, picture and floor tests, which leaves just the wall with
    // its grid.
    if (has(lower, "dot_")) return {0xfffbe8, 0xfff1c2, 0xfff1c2, 0xffe49a, 0.99, 7};
    if (has(lower, "puzzle")) return {0xffe3b3, 0xf5c27a, 0xd99a5b, 0xb0733d, 0.55, 6};
    (void)group;
    return {0xe4f2ff, 0xbcdcf5, 0xf0e0c8, 0xd4b894, 0.6, 5};
}

}  // namespace

// Horizontal positions mostly scale with w and wall heights with hy, the horizon in pixels: an
// image 1000 high with a share of 0.6 has hy = 600.
void drawRoom(cairo_t* cr, const AssetEntry& e) {
    const std::string lower = lowerOf(e.name);
    Theme t = themeFor(lower, e.extra.value("group", std::string()));
    double w = e.w, h = e.h, hy = h * t.horizon;
    RGB a = rgb(t.wallTop), b = rgb(t.wallBottom);
    cairo_rectangle(cr, 0, 0, w, hy);
    linearGradient(cr, 0, 0, 0, hy, {{0, a}, {1, b}});
    cairo_fill(cr);
    Rand rnd(hashName(e.name));
    // Wall motif.
    cairo_save(cr);
    // Clouds, stars and dots can overrun the wall, so the motif is clipped to it.
    cairo_rectangle(cr, 0, 0, w, hy);
    cairo_clip(cr);
    switch (t.motif) {
        case 0:
            setColor(cr, {1, 1, 1}, 0.35);
            cairo_set_line_width(cr, 2);
            // The whole grid is collected into one path and stroked once, so the translucent lines
            // do not get brighter where they cross.
            for (double x = 0; x < w; x += 64) { cairo_move_to(cr, x, 0); cairo_line_to(cr, x, hy); }
            for (double y = 0; y < hy; y += 64) { cairo_move_to(cr, 0, y); cairo_line_to(cr, w, y); }
            cairo_stroke(cr);
            break;
        case 1:
            for (double x = 0; x < w; x += 80) { setColor(cr, {1, 1, 1}, 0.18); cairo_rectangle(cr, x, 0, 40, hy); cairo_fill(cr); }
            break;
        case 2:
            setColor(cr, {1, 1, 1}, 0.35);
            // Rows at y 30, 100 and 170 truncate to 0, 1 and 2, so odd rows start at x 65 instead
            // of 30, half a spacing along.
            for (double y = 30; y < hy; y += 70)
                for (double x = 30 + ((int)(y / 70) % 2) * 35; x < w; x += 70) { cairo_arc(cr, x, y, 9, 0, 2 * M_PI); cairo_fill(cr); }
            break;
        case 3:
            setColor(cr, {1, 1, 1}, 0.9);
            // The bounds stay in ascending order only while w is above 120 and hy above 100.
            for (int i = 0; i < 4; ++i) { cloudPath(cr, rnd.range(60, w - 60), rnd.range(60, hy * 0.6), rnd.range(140, 220), rnd.range(60, 90)); cairo_fill(cr); }
            cairo_arc(cr, w * 0.82, hy * 0.12, 50, 0, 2 * M_PI);
            ballFill(cr, rgb(0xffd23f), 4);
            break;
        case 4:
            for (int i = 0; i < 40; ++i) {
                starPath(cr, rnd.range(0, w), rnd.range(0, hy), rnd.range(4, 10), 0, 4);
                setColor(cr, {1, 1, 0.8}, rnd.range(0.5, 1.0));
                cairo_fill(cr);
            }
            cairo_arc(cr, w * 0.78, hy * 0.18, 60, 0, 2 * M_PI);
            setColor(cr, rgb(0xfff3b0)); cairo_fill(cr);
            // A disc in the wall's top colour, shifted right and up, bites into the moon and
            // leaves a crescent.
            cairo_arc(cr, w * 0.78 + 26, hy * 0.18 - 14, 54, 0, 2 * M_PI);
            setColor(cr, a); cairo_fill(cr);
            break;
        case 6:
            for (double y = 0; y < hy; y += 48) { setColor(cr, darken(b, 0.1), 0.35); cairo_rectangle(cr, 0, y, w, 3); cairo_fill(cr); }
            break;
        case 7:
            setColor(cr, darken(b, 0.2), 0.25);
            cairo_set_line_width(cr, 1.5);
            for (double x = 0; x < w; x += 40) { cairo_move_to(cr, x, 0); cairo_line_to(cr, x, hy); }
            for (double y = 0; y < hy; y += 40) { cairo_move_to(cr, 0, y); cairo_line_to(cr, w, y); }
            cairo_stroke(cr);
            // The "dot_" rooms share this motif, so the cross needs its own test of the name.
            if (has(lower, "surgery")) {
                double cx = w / 2, cy = hy * 0.25;
                cairo_arc(cr, cx, cy, 70, 0, 2 * M_PI); setColor(cr, {1, 1, 1}, 0.9); cairo_fill(cr);
                cairo_rectangle(cr, cx - 18, cy - 50, 36, 100); cairo_rectangle(cr, cx - 50, cy - 18, 100, 36);
                shadedFill(cr, rgb(0xff4d5e), 0);
            }
            break;
        default: break;
    }
    // This also lifts the clip; the floor lies outside it and would otherwise not appear.
    cairo_restore(cr);
    // A window on indoor walls.
    if (t.motif != 3 && t.motif != 7 && t.horizon < 0.9) {
        // The right edge reaches at most 0.62 w, clear of the picture around 0.78 w: for w = 640
        // that is 397 against 449.
        double ww = w * 0.34, wh = hy * 0.32, wx = w * 0.08 + rnd.range(0, w * 0.2), wy = hy * 0.12;
        roundedRect(cr, wx, wy, ww, wh, 12);
        bool night = t.motif == 4;
        linearGradient(cr, 0, wy, 0, wy + wh,
                       {{0, {night ? 0.1 : 0.55, night ? 0.15 : 0.82, night ? 0.4 : 1.0}},
                        {1, {night ? 0.25 : 0.85, night ? 0.3 : 0.95, night ? 0.6 : 1.0}}});
        // The path is kept so that the white frame can be stroked along the same edge.
        cairo_fill_preserve(cr);
        setColor(cr, rgb(0xffffff));
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        cairo_move_to(cr, wx + ww / 2, wy); cairo_line_to(cr, wx + ww / 2, wy + wh);
        cairo_move_to(cr, wx, wy + wh / 2); cairo_line_to(cr, wx + ww, wy + wh / 2);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        // Half of the 14 wide stroke lies outside the pane, so an outline 7 further out traces the
        // frame's outer edge.
        roundedRect(cr, wx - 7, wy - 7, ww + 14, wh + 14, 16);
        setColor(cr, darken(b, 0.45));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Indoors: a framed paw picture and a round rug, so the room does not look empty.
    if (t.motif != 3 && t.motif != 7 && t.horizon < 0.9 && t.horizon > 0.5) {
        double fx = w * 0.78, fy = hy * 0.25;
        roundedRect(cr, fx - 50, fy - 60, 100, 120, 10);
        shadedFill(cr, rgb(0xc98a5a), 4);
        // The paper is 12 smaller on each side, which leaves the wooden frame showing. These sizes
        // are fixed pixels and do not grow with the image.
        roundedRect(cr, fx - 38, fy - 48, 76, 96, 6);
        setColor(cr, rgb(0xfffbea));
        cairo_fill(cr);
        drawPaw(cr, fx, fy, 26, lighten(b, 0.1));
    }
    // Floor.
    if (t.horizon < 0.99) {
        RGB f0 = rgb(t.floorTop), f1 = rgb(t.floorBottom);
        cairo_rectangle(cr, 0, hy, w, h - hy);
        linearGradient(cr, 0, hy, 0, h, {{0, f0}, {1, f1}});
        cairo_fill(cr);
        if (t.motif == 3) {
            // Grass blades along the horizon.
            for (int i = 0; i < 120; ++i) {
                // Roots are spread over the whole lawn down to h, and blades rooted near hy stick
                // up over the wall's edge.
                double x = rnd.range(0, w), y = rnd.range(hy, h), l = rnd.range(8, 18);
                setColor(cr, darken(f1, 0.15), 0.6);
                cairo_set_line_width(cr, 2);
                cairo_move_to(cr, x, y); cairo_line_to(cr, x + rnd.range(-4, 4), y - l);
                cairo_stroke(cr);
            }
        } else {
            // Boards in perspective and a skirting board.
            setColor(cr, darken(f1, 0.25), 0.35);
            cairo_set_line_width(cr, 2);
            // Joints are 40 apart at the horizon and 140 at the bottom, so they fan out from a
            // point above the floor. The outermost start 320 from the middle, which spans a width
            // of 640.
            for (int i = -8; i <= 8; ++i) {
                cairo_move_to(cr, w / 2 + i * 40, hy);
                cairo_line_to(cr, w / 2 + i * 140, h);
            }
            cairo_stroke(cr);
            // Running from 10 above the horizon to 6 below, it hides the seam and the upper ends
            // of the joints, so it must come after them.
            cairo_rectangle(cr, 0, hy - 10, w, 16);
            shadedFill(cr, lighten(f1, 0.3), 2);
            if (t.motif != 7 && t.horizon > 0.5) {
                // With h = 1000 and hy = 600 the rug is centred at y 820 and spans 740 to 900.
                ellipsePath(cr, w / 2, hy + (h - hy) * 0.55, w * 0.42, (h - hy) * 0.2);
                RGB rug = lighten(rgb(t.wallBottom), 0.2);
                shadedFill(cr, rug, 4);
                ellipsePath(cr, w / 2, hy + (h - hy) * 0.55, w * 0.34, (h - hy) * 0.14);
                setColor(cr, {1, 1, 1}, 0.35);
                cairo_set_line_width(cr, 6);
                cairo_stroke(cr);
            }
        }
    }
}

}  // namespace gen
