// House: the puppy's garden home and what the child does to it. The dust piles, the stains, the
// dustbin, the broom, dustpan and mop (each working end where the scene's probe sits), the 22
// furnishings that build the home in front of the garden (flower pots, ivy, roof, house front,
// bench, parasol table, gate, plaque, rug, hedge, the puppy's cushion, paw sign, fairy lights,
// bird house, lantern, lamp, plant, bowl), their thumbnails, the watering can, the food bag and
// the water jug (their spouts where the scene pours from when they tip), food and water.
// Image coordinates, y down.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

const RGB kInk = rgb(0x4a2c17);
const RGB kWood = rgb(0xc98a5a);
const RGB kLeaf = rgb(0x4fae3b);

void fillLine(cairo_t* cr, RGB c, double lw) { shadedFillOutline(cr, c, darken(c, 0.45), lw); }

// A flat bar from (x0, y0) to (x1, y1), w wide.
void bar(cairo_t* cr, double x0, double y0, double x1, double y1, double w, RGB c, double lw = 2) {
    const double L = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    roundedRect(cr, 0, -w / 2, L, w, w / 2);
    cairo_restore(cr);
    fillLine(cr, c, lw);
}

// ---- dirt ----------------------------------------------------------------------------------------

// A pile of dust: a soft, fluffy mound of grey fuzz with a fringe of fibres, a thread and a few
// crumbs, no hard outline, so it reads as dust swept together and not as a stone.
void dustPile(cairo_t* cr, double w, double h, uint32_t seed) {
    Rand r(seed);
    softShadow(cr, w / 2, h * 0.84, w * 0.42, h * 0.09, 0.18);
    // The mound's outline: a low dome from the floor at h * 0.82.
    auto dome = [&](double u) { return h * 0.82 - h * 0.46 * std::sqrt(std::max(0.0, 1 - u * u)); };
    for (int i = 0; i < 34; ++i) {   // soft puffs filling the dome, darker low down
        const double u = r.range(-0.85, 0.85), x = w / 2 + u * w * 0.4;
        const double y = r.range(dome(u) + 4, h * 0.8), rad = r.range(0.07, 0.12) * w;
        const double shade = 0.8 - 0.22 * (y - h * 0.36) / (h * 0.46) + r.range(-0.03, 0.03);
        const RGB c = hsv(32, 0.07, shade);
        radialGradient(cr, x, y, 0, x, y, rad, {{0, c, 0.9}, {0.6, c, 0.7}, {1, c, 0}});
        cairo_arc(cr, x, y, rad, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // The fuzzy fringe: short fibres standing out all round the dome.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 30; ++i) {
        const double u = -0.9 + 1.8 * i / 29.0 + r.range(-0.03, 0.03);
        const double x = w / 2 + u * w * 0.4, y = dome(u) + 3;
        const double a = std::atan2(y - h * 0.82, x - w / 2) + r.range(-0.7, 0.7), len = r.range(2, 5);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
        setColor(cr, i % 4 ? rgb(0xc4bdb4) : rgb(0x9a938a), 0.7);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
    // A thread and a hair caught in it, and a few crumbs.
    const double tx = r.range(w * 0.3, w * 0.45);
    cairo_move_to(cr, tx, h * 0.62);
    cairo_curve_to(cr, tx + 8, h * 0.5, tx + 14, h * 0.72, tx + 22, h * 0.58);
    setColor(cr, hsv(r.range(0, 360), 0.55, 0.85), 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.22, h * 0.72);
    cairo_curve_to(cr, w * 0.4, h * 0.64, w * 0.6, h * 0.78, w * 0.78, h * 0.7);
    setColor(cr, rgb(0x6e675f), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, r.range(w * 0.28, w * 0.72), r.range(h * 0.62, h * 0.78), r.range(1.4, 2.2), 0, 2 * M_PI);
        setColor(cr, i % 2 ? rgb(0x8a6a48) : rgb(0x6e6860));
        cairo_fill(cr);
    }
}

void stain(cairo_t* cr, double w, double h, uint32_t seed) {
    Rand r(seed);
    cairo_new_path(cr);
    const int n = 11;
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * i / n, k = r.range(0.75, 1.0);
        const double x = w / 2 + std::cos(a) * w * 0.42 * k, y = h / 2 + std::sin(a) * h * 0.4 * k;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    setColor(cr, rgb(0x6b4a2b), 0.9);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {   // splashes
        cairo_arc(cr, r.range(w * 0.1, w * 0.9), r.range(h * 0.1, h * 0.9), r.range(3, 7), 0, 2 * M_PI);
        setColor(cr, rgb(0x5a3b20), 0.9);
        cairo_fill(cr);
    }
    ellipsePath(cr, w * 0.4, h * 0.4, w * 0.12, h * 0.08);
    setColor(cr, {1, 1, 1}, 0.25);
    cairo_fill(cr);
}

// ---- the bin ---------------------------------------------------------------------------------------

// The bin's body; `front` leaves out the dark inside so what falls in is seen going in.
void dustbin(cairo_t* cr, double w, double h, bool front) {
    const RGB body = rgb(0x3f9bd8);
    if (!front) {
        ellipsePath(cr, w / 2, h * 0.16, w * 0.44, h * 0.09);
        fillLine(cr, darken(body, 0.2), 3);
        ellipsePath(cr, w / 2, h * 0.17, w * 0.38, h * 0.065);
        setColor(cr, rgb(0x1d2a33));
        cairo_fill(cr);
        return;
    }
    cairo_move_to(cr, w * 0.08, h * 0.17);
    cairo_curve_to(cr, w * 0.3, h * 0.26, w * 0.7, h * 0.26, w * 0.92, h * 0.17);
    cairo_line_to(cr, w * 0.82, h * 0.95);
    cairo_curve_to(cr, w * 0.6, h * 0.99, w * 0.4, h * 0.99, w * 0.18, h * 0.95);
    cairo_close_path(cr);
    fillLine(cr, body, 3);
    for (double x : {0.32, 0.5, 0.68}) {   // ribs
        cairo_move_to(cr, w * x, h * 0.3);
        cairo_line_to(cr, w * (0.5 + (x - 0.5) * 0.8), h * 0.88);
        setColor(cr, darken(body, 0.25));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, w * 0.06, h * 0.16);   // front rim
    cairo_curve_to(cr, w * 0.3, h * 0.27, w * 0.7, h * 0.27, w * 0.94, h * 0.16);
    setColor(cr, lighten(body, 0.35));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

// ---- the tools ---------------------------------------------------------------------------------------

// The cleaning tools are drawn to the pixel: each working end lies where the scene's probe sits
// from the tool's anchor (the grip), so the rows fill their canvas and are never scaled to fit.

// Broom, 240 x 440, the grip (anchor (0.45, 0.8)) at (108, 88): the handle runs down from it to
// the bristles, whose middle is 40 left of and 320 below the grip, at (68, 408). They are wide
// enough that the wobble while sweeping keeps them under that point.
void broomArt(cairo_t* cr, double, double) {
    bar(cr, 125, 10, 72, 304, 13, kWood);
    roundedRect(cr, 98, 70, 24, 40, 8);   // the grip's wrap, under the finger
    fillLine(cr, rgb(0x3fa9f5), 2);
    cairo_arc(cr, 126, 12, 5, 0, 2 * M_PI);   // a loop to hang it by
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 300);   // the binding
    cairo_line_to(cr, 112, 300);
    cairo_line_to(cr, 118, 326);
    cairo_line_to(cr, 18, 326);
    cairo_close_path(cr);
    fillLine(cr, rgb(0xe0434f), 2.5);
    cairo_move_to(cr, 18, 324);   // the bristles, spreading to the floor
    cairo_line_to(cr, 118, 324);
    cairo_line_to(cr, 132, 432);
    cairo_line_to(cr, 6, 432);
    cairo_close_path(cr);
    fillLine(cr, rgb(0xf2c24b), 2.5);
    setColor(cr, rgb(0xb8862a));
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        cairo_move_to(cr, 24 + 88 * t, 330);
        cairo_line_to(cr, 12 + 114 * t, 428);
        cairo_stroke(cr);
    }
}

// Dustpan, 260 x 160, the handle's end (anchor (0.89, 0.8)) at (231, 32); the lip runs along
// the bottom from the left, and the probe, 200 left of and 110 below the anchor, lies on it at
// (31, 142).
void dustpanArt(cairo_t* cr, double, double) {
    bar(cr, 182, 78, 248, 26, 18, rgb(0xff8a3d));   // the handle, up to the finger
    cairo_arc(cr, 244, 29, 4, 0, 2 * M_PI);
    setColor(cr, darken(rgb(0xff8a3d), 0.4));
    cairo_fill(cr);
    const RGB pan = rgb(0x3fb5a8);
    cairo_move_to(cr, 5, 152);   // the pan: floor, back wall and the curved sides
    cairo_line_to(cr, 190, 152);
    cairo_line_to(cr, 196, 62);
    cairo_curve_to(cr, 140, 54, 60, 70, 14, 120);
    cairo_close_path(cr);
    fillLine(cr, pan, 3);
    cairo_move_to(cr, 8, 146);   // the lip's bright edge
    cairo_line_to(cr, 186, 146);
    setColor(cr, lighten(pan, 0.5));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, 190, 150);   // the back wall's shade
    cairo_line_to(cr, 195, 66);
    setColor(cr, darken(pan, 0.25));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    gloss(cr, 70, 82, 90, 30, 0.25);
}

// Mop, 160 x 380, the grip (anchor (0.65, 0.85)) at (104, 57): the handle runs down to the head,
// whose strands hang round the point 55 left of and 290 below the grip, at (49, 347).
void mopArt(cairo_t* cr, double, double) {
    bar(cr, 114, 6, 56, 272, 11, rgb(0x4fb3ff));
    roundedRect(cr, 92, 40, 22, 36, 8);   // the grip's wrap
    fillLine(cr, rgb(0xffd23f), 2);
    roundedRect(cr, 12, 266, 80, 18, 6);   // the clamp
    fillLine(cr, rgb(0x7a8a99), 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        const double x0 = 18 + i * 8.5, x1 = 10 + i * 10.5;
        cairo_move_to(cr, x0, 284);
        cairo_curve_to(cr, x0 + 2, 316, x1 - 3, 336, x1, 368);
        setColor(cr, darken(rgb(0xf5f0e6), 0.25));
        cairo_set_line_width(cr, 11);
        cairo_stroke_preserve(cr);
        setColor(cr, rgb(0xf5f0e6));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
}

// ---- the furnishings ------------------------------------------------------------------------------------

// A flower pot: a tapering body from `top` to `bottom` (fractions of the canvas) under a rim.
struct PotShape {
    double x0, top, bottom, rimX, rimY, rimH;
};
void pot(cairo_t* cr, double w, double h, const PotShape& p, RGB body, RGB rim) {
    cairo_move_to(cr, w * p.x0, h * p.top);
    cairo_line_to(cr, w * (1 - p.x0), h * p.top);
    cairo_line_to(cr, w * 0.7, h * p.bottom);
    cairo_line_to(cr, w * 0.3, h * p.bottom);
    cairo_close_path(cr);
    fillLine(cr, body, 2.5);
    roundedRect(cr, w * p.rimX, h * p.rimY, w * (1 - 2 * p.rimX), h * p.rimH, 3);
    fillLine(cr, rim, 2.5);
}

void flowerPot(cairo_t* cr, double w, double h) {
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, w / 2, h * 0.55);
        cairo_line_to(cr, w / 2 + i * w * 0.22, h * 0.28);
        setColor(cr, darken(kLeaf, 0.2));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    drawLeaf(cr, w * 0.32, h * 0.45, h * 0.2, -150, kLeaf);
    drawLeaf(cr, w * 0.68, h * 0.45, h * 0.2, -30, kLeaf);
    const RGB petals[3] = {rgb(0xff5fa2), rgb(0xffd23f), rgb(0xb56bff)};
    for (int i = -1; i <= 1; ++i) drawFlower(cr, w / 2 + i * w * 0.22, h * (i ? 0.24 : 0.16), w * 0.14, petals[i + 1], rgb(0xfff3a0));
    pot(cr, w, h, {0.18, 0.55, 0.96, 0.14, 0.52, 0.1}, rgb(0xd9703a), rgb(0xe8844e));
}

// Ivy: a stem with leaves both ways, the same upside down.
void ivy(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, 6);
    for (int i = 1; i <= 8; ++i) cairo_line_to(cr, w / 2 + (i % 2 ? 8 : -8), 6 + (h - 12) * i / 8);
    setColor(cr, rgb(0x3b7a2a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {
        const double y = 18 + (h - 36) * i / 8.0;
        const bool left = i % 2 == 0;
        drawLeaf(cr, w / 2 + (left ? -w * 0.2 : w * 0.2), y, w * 0.38, left ? 180 : 0, i % 3 ? kLeaf : lighten(kLeaf, 0.2));
    }
    for (int i = 0; i < 3; ++i) drawFlower(cr, w / 2, h * (0.25 + 0.25 * i), w * 0.1, rgb(0xffffff), rgb(0xffd23f));
}

// The roof: tiles over eaves that end just above the bottom; the gable's peak at the top.
void roof(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 6, h - 8);
    cairo_line_to(cr, w / 2, 8);
    cairo_line_to(cr, w - 6, h - 8);
    cairo_close_path(cr);
    fillLine(cr, rgb(0xe0434f), 3);
    cairo_save(cr);
    cairo_move_to(cr, 6, h - 8);
    cairo_line_to(cr, w / 2, 8);
    cairo_line_to(cr, w - 6, h - 8);
    cairo_close_path(cr);
    cairo_clip(cr);
    setColor(cr, darken(rgb(0xe0434f), 0.25));
    cairo_set_line_width(cr, 2);
    for (double y = 30; y < h; y += 24) {   // rows of tiles
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        cairo_stroke(cr);
        for (double x = (int(y / 24) % 2) * 18; x < w; x += 36) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 24);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    bar(cr, 4, h - 10, w / 2, 6, 10, rgb(0xffffff), 2);
    bar(cr, w / 2, 6, w - 4, h - 10, 10, rgb(0xffffff), 2);
}

void window4(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 6);
    fillLine(cr, rgb(0xffffff), 2.5);
    roundedRect(cr, x + 6, y + 6, w - 12, h - 12, 3);
    linearGradient(cr, 0, y, 0, y + h, {{0, rgb(0xbfe6ff)}, {1, rgb(0x6fc0f0)}});
    cairo_fill(cr);
    setColor(cr, rgb(0xffffff));
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x + w / 2, y + 6);
    cairo_line_to(cr, x + w / 2, y + h - 6);
    cairo_move_to(cr, x + 6, y + h / 2);
    cairo_line_to(cr, x + w - 6, y + h / 2);
    cairo_stroke(cr);
    roundedRect(cr, x - 4, y + h - 2, w + 8, 8, 3);
    fillLine(cr, kWood, 2);
}

// The house front; its top third is left clear to tuck under the roof's eaves.
void houseFront(cairo_t* cr, double w, double h) {
    const double top = h * 0.32;
    cairo_rectangle(cr, 8, top, w - 16, h - top - 6);
    fillLine(cr, rgb(0xfff1c2), 3);
    setColor(cr, rgb(0xe8d6a0));
    cairo_set_line_width(cr, 1.5);
    for (double y = top + 18; y < h - 10; y += 18) {   // siding
        cairo_move_to(cr, 10, y);
        cairo_line_to(cr, w - 10, y);
        cairo_stroke(cr);
    }
    window4(cr, w * 0.08, top + 22, w * 0.24, (h - top) * 0.5);
    window4(cr, w * 0.68, top + 22, w * 0.24, (h - top) * 0.5);
    cairo_move_to(cr, w * 0.39, h - 6);   // the door
    cairo_line_to(cr, w * 0.39, top + 40);
    cairo_arc(cr, w / 2, top + 40, w * 0.11, M_PI, 0);
    cairo_line_to(cr, w * 0.61, h - 6);
    cairo_close_path(cr);
    fillLine(cr, rgb(0x8a5a2b), 3);
    cairo_arc(cr, w * 0.57, h * 0.72, 4, 0, 2 * M_PI);
    setColor(cr, rgb(0xffd23f));
    cairo_fill(cr);
}

void bench(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, w * 0.06, h * (0.1 + i * 0.13), w * 0.88, h * 0.1, 4);
        fillLine(cr, rgb(0x6fbf4a), 2);
    }
    roundedRect(cr, w * 0.02, h * 0.52, w * 0.96, h * 0.13, 4);
    fillLine(cr, rgb(0x6fbf4a), 2);
    for (double x : {0.1, 0.82}) {
        cairo_rectangle(cr, w * x, h * 0.08, w * 0.08, h * 0.88);
        fillLine(cr, rgb(0x3a3f44), 2);
    }
}

void parasolTable(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 6, h * 0.32);
    cairo_curve_to(cr, w * 0.15, 4, w * 0.85, 4, w - 6, h * 0.32);
    cairo_close_path(cr);
    fillLine(cr, rgb(0xff8a3d), 2.5);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, w / 2, h * 0.06);
        cairo_line_to(cr, w * i / 4.0, h * 0.32);
        setColor(cr, rgb(0xffffff));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, w / 2 - 3, h * 0.3, 6, h * 0.5);
    fillLine(cr, rgb(0xdddddd), 1.5);
    ellipsePath(cr, w / 2, h * 0.72, w * 0.4, h * 0.06);
    fillLine(cr, rgb(0xffffff), 2.5);
    for (double x : {0.2, 0.8}) bar(cr, w / 2, h * 0.74, w * x, h - 6, 6, rgb(0x9aa4b1), 1.5);
}

void gate(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 10, h - 6);
    cairo_line_to(cr, 10, h * 0.4);
    cairo_curve_to(cr, w * 0.3, 4, w * 0.7, 4, w - 10, h * 0.4);
    cairo_line_to(cr, w - 10, h - 6);
    setColor(cr, rgb(0xffffff));
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(0xb9c4cc));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 7; ++i) {   // pickets
        const double x = 30 + i * (w - 60) / 6.0;
        cairo_rectangle(cr, x - 6, h * 0.45, 12, h * 0.5);
        fillLine(cr, rgb(0xffffff), 2);
    }
    for (int i = 0; i < 5; ++i) drawFlower(cr, w * (0.15 + 0.175 * i), h * (0.32 - 0.12 * std::sin(M_PI * i / 4)), 9, hsv(i * 70, 0.55, 1), rgb(0xffd23f));
}

void plaque(cairo_t* cr, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.44, 0, 2 * M_PI);
    fillLine(cr, kWood, 3);
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.34, 0, 2 * M_PI);
    setColor(cr, lighten(kWood, 0.3));
    cairo_fill(cr);
}

void pawSign(cairo_t* cr, double w, double h) { drawPaw(cr, w / 2, h / 2, std::min(w, h) * 0.42, rgb(0xe0434f)); }

void rug(cairo_t* cr, double w, double h) {
    ellipsePath(cr, w / 2, h / 2, w * 0.47, h * 0.42);
    fillLine(cr, rgb(0x7a6bff), 3);
    ellipsePath(cr, w / 2, h / 2, w * 0.36, h * 0.3);
    fillLine(cr, rgb(0xffd23f), 2);
    ellipsePath(cr, w / 2, h / 2, w * 0.24, h * 0.18);
    fillLine(cr, rgb(0xff5fa2), 2);
}

void hedge(cairo_t* cr, double w, double h) {
    cloudPath(cr, w / 2, h * 0.55, w * 0.96, h * 0.85);
    shadedFillSilhouette(cr, rgb(0x4fae3b), rgb(0x2f6f25), 3);
    Rand r(hashName("hedge"));
    for (int i = 0; i < 9; ++i)
        drawFlower(cr, r.range(w * 0.08, w * 0.92), r.range(h * 0.3, h * 0.75), 8, hsv(r.range(0, 360), 0.5, 1), rgb(0xffd23f));
}

void cushion(cairo_t* cr, double w, double h) {
    ellipsePath(cr, w / 2, h * 0.55, w * 0.47, h * 0.4);
    fillLine(cr, rgb(0x3fa9f5), 3);
    ellipsePath(cr, w / 2, h * 0.5, w * 0.36, h * 0.24);
    fillLine(cr, rgb(0xbfe6ff), 2);
    drawBone(cr, w / 2, h * 0.5, w * 0.28, h * 0.13, 0, rgb(0xffffff));
}

void fairyLights(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 6, 8);
    cairo_curve_to(cr, w * 0.3, h * 0.55, w * 0.7, h * 0.55, w - 6, 8);
    setColor(cr, rgb(0x2f6f25));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 1; i < 12; ++i) {
        const double t = i / 12.0;
        const double x = 6 + (w - 12) * t, y = 8 + (h * 0.41) * 4 * t * (1 - t) * 1.0;
        ellipsePath(cr, x, y + 7, 5, 7);
        ballFill(cr, hsv(i * 57, 0.7, 1), 1.5);
    }
}

void birdHouse(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, 4);
    cairo_line_to(cr, w / 2, h * 0.2);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, w * 0.18, h * 0.34, w * 0.64, h * 0.5, 6);
    fillLine(cr, rgb(0xffd23f), 2.5);
    cairo_move_to(cr, w * 0.06, h * 0.4);
    cairo_line_to(cr, w / 2, h * 0.16);
    cairo_line_to(cr, w * 0.94, h * 0.4);
    cairo_close_path(cr);
    fillLine(cr, rgb(0x3fb5a8), 2.5);
    cairo_arc(cr, w / 2, h * 0.55, w * 0.12, 0, 2 * M_PI);
    setColor(cr, rgb(0x3a2414));
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.46, h * 0.7, w * 0.08, h * 0.2);
    fillLine(cr, kWood, 1.5);
}

void lantern(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, 4);
    cairo_line_to(cr, w / 2, h * 0.14);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2, h * 0.15, 6, 0, 2 * M_PI);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, w * 0.2, h * 0.2, w * 0.6, h * 0.1, 3);
    fillLine(cr, rgb(0x3a3f44), 2);
    radialGradient(cr, w / 2, h * 0.55, 2, w / 2, h * 0.55, w * 0.35, {{0, rgb(0xffffff)}, {1, rgb(0xffd84a)}});
    roundedRect(cr, w * 0.24, h * 0.3, w * 0.52, h * 0.5, 8);
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0x3a3f44));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, w * 0.16, h * 0.8, w * 0.68, h * 0.1, 3);
    fillLine(cr, rgb(0x3a3f44), 2);
}

void lampPost(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, w / 2 - 5, h * 0.3, 10, h * 0.62);
    fillLine(cr, rgb(0x3a3f44), 2);
    ellipsePath(cr, w / 2, h * 0.94, w * 0.3, h * 0.035);
    fillLine(cr, rgb(0x3a3f44), 2);
    radialGradient(cr, w / 2, h * 0.18, 2, w / 2, h * 0.18, w * 0.4, {{0, rgb(0xffffff)}, {1, rgb(0xffe066)}});
    cairo_move_to(cr, w * 0.26, h * 0.3);
    cairo_line_to(cr, w * 0.18, h * 0.08);
    cairo_line_to(cr, w * 0.82, h * 0.08);
    cairo_line_to(cr, w * 0.74, h * 0.3);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0x3a3f44));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, w * 0.12, h * 0.03, w * 0.76, h * 0.06, 3);
    fillLine(cr, rgb(0x3a3f44), 2);
}

void plant(cairo_t* cr, double w, double h) {
    for (int i = -3; i <= 3; ++i)
        drawLeaf(cr, w / 2 + i * w * 0.1, h * (0.32 + std::abs(i) * 0.07), h * 0.34, -90 + i * 22, i % 2 ? kLeaf : lighten(kLeaf, 0.15));
    pot(cr, w, h, {0.2, 0.6, 0.97, 0.16, 0.57, 0.07}, rgb(0x4fb3ff), rgb(0x6fc6ff));
}

// The bowl's front: the outer wall below the rim, drawn over its food and water.
void bowlFrontArt(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.05, h * 0.34);
    cairo_curve_to(cr, w * 0.2, h * 0.55, w * 0.8, h * 0.55, w * 0.95, h * 0.34);
    cairo_curve_to(cr, w * 0.92, h * 0.95, w * 0.08, h * 0.95, w * 0.05, h * 0.34);
    cairo_close_path(cr);
    fillLine(cr, rgb(0xe0434f), 2.5);
    drawBone(cr, w / 2, h * 0.7, w * 0.26, h * 0.14, 0, rgb(0xffffff));
}

void bowlArt(cairo_t* cr, double w, double h) {
    ellipsePath(cr, w / 2, h * 0.34, w * 0.45, h * 0.2);
    fillLine(cr, rgb(0xe0434f), 2.5);
    ellipsePath(cr, w / 2, h * 0.36, w * 0.38, h * 0.13);
    setColor(cr, darken(rgb(0xe0434f), 0.45));
    cairo_fill(cr);
    bowlFrontArt(cr, w, h);
}

void foodArt(cairo_t* cr, double w, double h) {
    Rand r(hashName("kibble"));
    for (int i = 0; i < 26; ++i) {
        const double x = r.range(w * 0.1, w * 0.9), y = r.range(h * 0.25, h * 0.75);
        ellipsePath(cr, x, y, 6, 4.5);
        fillLine(cr, i % 3 ? rgb(0xb86b3a) : rgb(0xd9904e), 1);
    }
}

void waterArt(cairo_t* cr, double w, double h) {
    ellipsePath(cr, w / 2, h / 2, w * 0.46, h * 0.36);
    linearGradient(cr, 0, h * 0.15, 0, h * 0.85, {{0, rgb(0x9fe0ff)}, {1, rgb(0x3fa9f5)}});
    cairo_fill(cr);
    ellipsePath(cr, w * 0.38, h * 0.4, w * 0.14, h * 0.08);
    setColor(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
}

// Watering can: body at the right, the long spout up to the rose at the far left, 50 down from
// the top: tipped 40 degrees at the plant's ring the rose sits over the spray.
void wateringCan(cairo_t* cr, double w, double h) {
    const double rx = 14, ry = 50;
    bar(cr, w * 0.5, h * 0.62, rx + 10, ry + 4, 16, rgb(0x3fb5a8), 2.5);
    cairo_save(cr);
    cairo_translate(cr, rx, ry);
    cairo_rotate(cr, -0.6);
    ellipsePath(cr, 0, 0, 10, 18);
    cairo_restore(cr);
    fillLine(cr, rgb(0x2f8f85), 2.5);
    cairo_arc(cr, w * 0.76, h * 0.38, h * 0.26, M_PI, 2 * M_PI);   // handle
    setColor(cr, rgb(0x2f8f85));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    roundedRect(cr, w * 0.5, h * 0.36, w * 0.46, h * 0.58, 20);
    fillLine(cr, rgb(0x3fb5a8), 3);
    gloss(cr, w * 0.52, h * 0.4, w * 0.4, h * 0.2, 0.3);
    drawFlower(cr, w * 0.73, h * 0.68, h * 0.1, rgb(0xffd23f), rgb(0xff8a3d));
}

// Food bag: opened at its top-left corner, where the kibble comes out when it tips.
void foodBag(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.22, h * 0.1);
    cairo_line_to(cr, w * 0.88, h * 0.16);
    cairo_line_to(cr, w * 0.92, h * 0.94);
    cairo_line_to(cr, w * 0.14, h * 0.94);
    cairo_line_to(cr, w * 0.06, h * 0.3);
    cairo_close_path(cr);
    fillLine(cr, rgb(0xff8a3d), 3);
    cairo_move_to(cr, w * 0.22, h * 0.1);   // the torn corner
    cairo_line_to(cr, w * 0.06, h * 0.3);
    cairo_line_to(cr, w * 0.14, h * 0.24);
    cairo_close_path(cr);
    setColor(cr, rgb(0x6b3a1a));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, w * (0.12 + 0.06 * i), h * (0.16 + 0.04 * i), 5, 4);
        fillLine(cr, rgb(0xb86b3a), 1);
    }
    roundedRect(cr, w * 0.28, h * 0.42, w * 0.5, h * 0.36, 10);
    fillLine(cr, rgb(0xffffff), 2);
    drawBone(cr, w * 0.53, h * 0.6, w * 0.36, h * 0.12, -10, rgb(0xb86b3a));
}

// Water jug: its spout reaches the top-left corner, over the bowl when it tips.
void waterJug(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.3, h * 0.28);
    cairo_line_to(cr, w * 0.06, h * 0.06);
    cairo_line_to(cr, w * 0.14, h * 0.04);
    cairo_line_to(cr, w * 0.42, h * 0.2);
    cairo_close_path(cr);
    fillLine(cr, rgb(0x9fd8f0), 2.5);
    cairo_arc(cr, w * 0.86, h * 0.5, h * 0.18, -M_PI / 2, M_PI / 2);   // handle
    setColor(cr, rgb(0x3f8fd8));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.28, h * 0.18);
    cairo_line_to(cr, w * 0.78, h * 0.18);
    cairo_curve_to(cr, w * 0.9, h * 0.5, w * 0.9, h * 0.9, w * 0.74, h * 0.95);
    cairo_line_to(cr, w * 0.32, h * 0.95);
    cairo_curve_to(cr, w * 0.16, h * 0.9, w * 0.16, h * 0.5, w * 0.28, h * 0.18);
    cairo_close_path(cr);
    linearGradient(cr, 0, h * 0.2, 0, h * 0.95, {{0, rgb(0xdff4ff)}, {0.35, rgb(0xbfe6ff)}, {0.36, rgb(0x6fc0f0)}, {1, rgb(0x3fa9f5)}});
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0x2f6fa8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawDrop(cr, w * 0.53, h * 0.62, h * 0.12, rgb(0xffffff));
}

// The stream from the water jug into the bowl: it leaves the spout at the top right (the
// scene's anchor) and falls to the bottom.
void waterStreamArt(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.62, 3);
    cairo_curve_to(cr, w * 0.95, h * 0.3, w * 0.55, h * 0.7, w * 0.72, h - 3);
    cairo_line_to(cr, w * 0.22, h - 3);
    cairo_curve_to(cr, w * 0.1, h * 0.7, w * 0.55, h * 0.3, w * 0.86, 3);
    cairo_close_path(cr);
    linearGradient(cr, 0, 0, w, 0, {{0, rgb(0x6fc0f0), 0.85}, {0.5, rgb(0xdff4ff), 0.9}, {1, rgb(0x3fa9f5), 0.85}});
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) drawDrop(cr, w * (i % 2 ? 0.3 : 0.7), h * (0.2 + 0.2 * i), 3, rgb(0xffffff));
}

// The tray the thumbnails stand on: a round wooden tray held up from below by a hand.
void trayInHand(cairo_t* cr, double w, double h) {
    const RGB skin = rgb(0xf5c9a0);
    cairo_move_to(cr, w * 0.3, h - 4);   // the arm from the bottom edge up to the palm
    cairo_curve_to(cr, w * 0.32, h * 0.75, w * 0.4, h * 0.66, w * 0.46, h * 0.58);
    cairo_line_to(cr, w * 0.64, h * 0.6);
    cairo_curve_to(cr, w * 0.6, h * 0.7, w * 0.58, h * 0.8, w * 0.6, h - 4);
    cairo_close_path(cr);
    fillLine(cr, skin, 3);
    roundedRect(cr, w * 0.26, h * 0.84, w * 0.4, h * 0.1, 10);   // a sleeve cuff
    fillLine(cr, rgb(0x3fa9f5), 3);
    ellipsePath(cr, w * 0.5, h * 0.32, w * 0.47, h * 0.27);   // the tray's rim and its face
    fillLine(cr, kWood, 3);
    ellipsePath(cr, w * 0.5, h * 0.31, w * 0.4, h * 0.21);
    linearGradient(cr, 0, h * 0.1, 0, h * 0.52, {{0, lighten(kWood, 0.45)}, {1, lighten(kWood, 0.15)}});
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {   // the fingers curled over the rim's front
        roundedRect(cr, w * (0.38 + 0.065 * i), h * 0.54, w * 0.06, h * 0.09, w * 0.03);
        fillLine(cr, skin, 2.5);
    }
}

// The pictures of the furnishings, by their "Home_Make_%d.png" number.
void furnishing(cairo_t* cr, int k, double w, double h) {
    switch (k) {
        case 1: flowerPot(cr, w, h); break;
        case 2: ivy(cr, w, h); break;
        case 3: roof(cr, w, h); break;
        case 4: houseFront(cr, w, h); break;
        case 5: bench(cr, w, h); break;
        case 6: parasolTable(cr, w, h); break;
        case 7: gate(cr, w, h); break;
        case 8: plaque(cr, w, h); break;
        case 9: rug(cr, w, h); break;
        case 10: hedge(cr, w, h); break;
        case 11: cushion(cr, w, h); break;
        case 12: pawSign(cr, w, h); break;
        case 13: fairyLights(cr, w, h); break;
        case 14: birdHouse(cr, w, h); break;
        case 15: lantern(cr, w, h); break;
        case 16: lampPost(cr, w, h); break;
        case 17: plant(cr, w, h); break;
        case 18: bowlArt(cr, w, h); break;
        case 19: wateringCan(cr, w, h); break;
        default: break;
    }
}

// A picture drawn in a box of the thumbnail, keeping its own proportions.
void inBox(cairo_t* cr, double x, double y, double bw, double bh, double pw, double ph,
           void (*draw)(cairo_t*, double, double)) {
    const double s = std::min(bw / pw, bh / ph);
    cairo_save(cr);
    cairo_translate(cr, x + (bw - pw * s) / 2, y + (bh - ph * s) / 2);
    cairo_scale(cr, s, s);
    draw(cr, pw, ph);
    cairo_restore(cr);
}

// The whole home in small, for the thumbnail of the house's four pieces.
void littleHouse(cairo_t* cr, double w, double h) {
    ivy(cr, w * 0.2, h);
    cairo_save(cr);
    cairo_translate(cr, w * 0.8, 0);
    ivy(cr, w * 0.2, h);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.12, h * 0.22);
    houseFront(cr, w * 0.76, h * 0.78);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.06, 0);
    roof(cr, w * 0.88, h * 0.42);
    cairo_restore(cr);
}

struct Pic {
    double w, h;   // the proportions the picture is drawn at
};
const Pic kPic[20] = {{0, 0},     {100, 120}, {110, 280}, {460, 200}, {360, 250}, {160, 130}, {160, 200},
                      {220, 130}, {86, 86},   {420, 130}, {460, 100}, {280, 110}, {56, 56},   {420, 44},
                      {100, 140}, {90, 140},  {90, 220},  {120, 200}, {150, 70},  {340, 200}};

void thumbnail(cairo_t* cr, const AssetEntry& e, int k) {
    thumbCard(cr, e, rgb(0xfff1c2));
    const double m = e.w * 0.12, bw = e.w - 2 * m, bh = e.h - 2 * m;
    static void (*const draws[22])(cairo_t*, double, double) = {
        nullptr, flowerPot, littleHouse, roof, houseFront, bench, parasolTable, gate, plaque, rug, hedge,
        cushion, pawSign, fairyLights, birdHouse, lantern, lampPost, plant, bowlArt, wateringCan, foodBag, waterJug};
    if (k < 1 || k > 21) return;
    const double pw = k == 2 ? 200 : k == 20 ? 160 : k == 21 ? 160 : kPic[k].w;
    const double ph = k == 2 ? 220 : k == 20 ? 150 : k == 21 ? 180 : kPic[k].h;
    if (k == 8) {   // the plaque shows with its paw
        inBox(cr, m, m, bw, bh, pw, ph, [](cairo_t* c, double w, double h) {
            plaque(c, w, h);
            pawSign(c, w, h);
        });
        return;
    }
    inBox(cr, m, m, bw, bh, pw, ph, draws[k]);
}

const ArtRule kRules[] = {
    {"make_dust%d.png", [](cairo_t* cr, const AssetEntry& e, int, int) { dustPile(cr, e.w, e.h, hashName(e.name)); }},
    {"Make_dirt%d.png", [](cairo_t* cr, const AssetEntry& e, int, int) { stain(cr, e.w, e.h, hashName(e.name)); }},
    {"Mak3_Dustbin.png", [](cairo_t* cr, const AssetEntry& e, int, int) { dustbin(cr, e.w, e.h, false); }},
    {"Mak3_Dustbin_Upper.png", [](cairo_t* cr, const AssetEntry& e, int, int) { dustbin(cr, e.w, e.h, true); }},
    {"Mak3_DustbinShadow.png", [](cairo_t* cr, const AssetEntry& e, int, int) { softShadow(cr, e.w / 2.0, e.h / 2.0, e.w * 0.45, e.h * 0.35, 0.35); }},
    filling("Make_Tool_1.png", [](cairo_t* cr, const AssetEntry& e, int, int) { broomArt(cr, e.w, e.h); }),
    filling("Make_Tool_2.png", [](cairo_t* cr, const AssetEntry& e, int, int) { dustpanArt(cr, e.w, e.h); }),
    filling("Make_Tool_3.png", [](cairo_t* cr, const AssetEntry& e, int, int) { mopArt(cr, e.w, e.h); }),
    {"Home_Make_18_F.png", [](cairo_t* cr, const AssetEntry& e, int, int) { bowlFrontArt(cr, e.w, e.h); }},
    {"Home_Make_%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { furnishing(cr, a, e.w, e.h); }, 1, 19},
    {"Home_MakeThumb_20.png", [](cairo_t* cr, const AssetEntry& e, int, int) { foodBag(cr, e.w, e.h); }},
    {"Home_MakeThumb_21.png", [](cairo_t* cr, const AssetEntry& e, int, int) { waterJug(cr, e.w, e.h); }},
    {"Home_MakeThumb_%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { thumbnail(cr, e, a); }, 1, 19},
    {"Souap_WaterFlow.png", [](cairo_t* cr, const AssetEntry& e, int, int) { waterStreamArt(cr, e.w, e.h); }},
    {"PlateinHand.png", [](cairo_t* cr, const AssetEntry& e, int, int) { trayInHand(cr, e.w, e.h); }},
    {"Home_Food.png", [](cairo_t* cr, const AssetEntry& e, int, int) { foodArt(cr, e.w, e.h); }},
    {"HomeWater.png", [](cairo_t* cr, const AssetEntry& e, int, int) { waterArt(cr, e.w, e.h); }},
};

}  // namespace

std::span<const ArtRule> houseArt() { return kRules; }

}  // namespace gen
