// Dreams and connect-the-dots: the five dream objects (a snowman, a sofa, a fish, a doghouse and a
// burger), the puppy's thought bubbles that show them, the dot pictures whose outline runs through
// the game's dot positions, the two rooms, the bowl, the toy and the dot counter.
//
// Each object is drawn in canvas units with y up, the space of the dot table, so its outline is
// the curve through the dots themselves; the callers set the transform that puts it in an image.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

using Pts = std::vector<std::pair<double, double>>;

// Dot positions in canvas units (y up), the last one closing the outline.
const Pts kDots[5] = {
    {{431.04, 548.3}, {515.83, 485.95}, {508.17, 406.08}, {523.49, 349.19}, {440.34, 296.13},
     {306.32, 291.76}, {191.45, 309.26}, {119.25, 355.76}, {109.4, 429.06}, {137.85, 508.37},
     {211.14, 554.87}, {289.37, 553.77}, {184.89, 603.55}, {148.79, 689.98}, {220.99, 758.36},
     {318.36, 773.67}, {429.95, 750.7}, {481.37, 686.7}, {441.43, 633.09}, {402.6, 580.58},
     {348.44, 547.21}, {431.04, 548.3}},
    {{44.31, 563.07}, {84.79, 632.54}, {125.26, 695.45}, {268.58, 694.9}, {322.73, 734.83},
     {384.55, 704.75}, {498.87, 703.65}, {588.03, 559.24}, {583.11, 409.91}, {532.79, 339.35},
     {489.57, 374.36}, {141.67, 372.17}, {112.68, 326.77}, {66.19, 382.01}, {44.31, 563.07}},
    {{69.47, 415.38}, {112.14, 466.25}, {158.09, 484.85}, {109.4, 559.79}, {109.4, 662.08},
     {187.08, 592.61}, {201.3, 642.39}, {282.26, 669.19}, {379.62, 667.0}, {446.36, 586.59},
     {472.07, 523.69}, {558.49, 495.24}, {528.41, 422.49}, {416.82, 388.58}, {309.06, 368.34},
     {170.67, 363.96}, {69.47, 415.38}},
    {{146.05, 314.19}, {150.97, 536.27}, {165.74, 631.45}, {320.0, 785.71}, {467.14, 652.78},
     {496.14, 555.96}, {476.99, 435.62}, {481.91, 311.45}, {324.38, 290.66}, {146.05, 314.19}},
    {{67.83, 499.07}, {95.73, 590.42}, {149.88, 659.89}, {248.89, 693.26}, {328.2, 679.04},
     {410.26, 688.34}, {518.56, 656.06}, {568.89, 561.98}, {560.68, 454.77}, {478.63, 390.77},
     {349.54, 364.51}, {211.14, 359.59}, {123.08, 422.49}, {67.83, 499.07}},
};
// One mark per dot (the closing one excepted): 'c' where the outline turns a corner, '.' where
// it bends smoothly through the dot.
const char* const kCorners[5] = {
    "...........c........c",   // snowman: the two sides of the neck
    ".........cccc.",          // sofa: the feet
    "c.c.cc.....c...c",        // fish: the tail's tips and notch, where it meets the body, the snout
    "c.ccc..c.",               // doghouse: the foot of each wall, the eaves and the ridge
    "c............",           // burger: the lettuce sticking out on the left
};

const RGB kInk{0.16, 0.16, 0.28};

struct P2 {
    double x, y;
};
// The fish's eye, in dot space.
constexpr P2 kFishEye{420, 535};
constexpr double kFishEyeR = 20;
P2 dotAt(int k, int i) {
    const Pts& d = kDots[k - 1];
    const int n = (int)d.size() - 1;
    i = ((i % n) + n) % n;
    return {d[(size_t)i].first, d[(size_t)i].second};
}

// The outline through every dot: cubic pieces whose handles follow the line through the two
// neighbours (scaled by the piece's own length, so short pieces do not overshoot); at a corner
// the handle sits on the dot and the piece leaves straight.
void outlinePath(cairo_t* cr, int k) {
    const int n = (int)kDots[k - 1].size() - 1;
    const char* corners = kCorners[k - 1];
    auto handle = [&](int i, int toward) {
        const P2 p = dotAt(k, i);
        if (corners[((i % n) + n) % n] == 'c') return p;
        const P2 a = dotAt(k, i - 1), b = dotAt(k, i + 1), q = dotAt(k, i + toward);
        double dx = b.x - a.x, dy = b.y - a.y;
        const double dl = std::hypot(dx, dy);
        if (dl < 1e-9) return p;
        const double len = std::hypot(q.x - p.x, q.y - p.y) * 0.3 * toward;
        return P2{p.x + dx / dl * len, p.y + dy / dl * len};
    };
    const P2 s = dotAt(k, 0);
    cairo_move_to(cr, s.x, s.y);
    for (int i = 0; i < n; ++i) {
        const P2 c1 = handle(i, 1), c2 = handle(i + 1, -1), e = dotAt(k, i + 1);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
    }
    cairo_close_path(cr);
}

void fillPath(cairo_t* cr, RGB c, double a = 1) {
    setColor(cr, c, a);
    cairo_fill(cr);
}
void inkStroke(cairo_t* cr, RGB c, double w) { roundStroke(cr, c, w); }
void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}
// A soft light spot (upper left) and shade (lower right) over the whole clip.
void roundShade(cairo_t* cr, double cx, double cy, double r, double shade = 0.22) {
    cairo_rectangle(cr, cx - 2 * r, cy - 2 * r, 4 * r, 4 * r);
    radialGradient(cr, cx - 0.35 * r, cy + 0.4 * r, r * 0.1, cx, cy, r * 1.1,
                   {{0, {1, 1, 1}, 0.45}, {0.55, {1, 1, 1}, 0.0}, {1, {0.1, 0.1, 0.3}, shade}});
    cairo_fill(cr);
}

// ---- the objects, drawn inside their clipped outline --------------------------------------------

void snowman(cairo_t* cr, double lw) {
    const RGB snow = rgb(0xf7fbff), coal = rgb(0x2b2d3a);
    cairo_rectangle(cr, 0, 250, 640, 560);
    linearGradient(cr, 0, 780, 0, 290, {{0, snow}, {1, rgb(0xd6e6f7)}});
    cairo_fill(cr);
    roundShade(cr, 316, 420, 215);
    roundShade(cr, 315, 665, 170);
    // The scarf round the neck and its end hanging over the body.
    const RGB red = rgb(0xe23b3b);
    cairo_move_to(cr, 150, 600);
    cairo_curve_to(cr, 260, 565, 380, 565, 500, 590);
    cairo_line_to(cr, 500, 530);
    cairo_curve_to(cr, 380, 505, 260, 505, 150, 540);
    cairo_close_path(cr);
    fillPath(cr, red);
    cairo_move_to(cr, 365, 545);
    cairo_line_to(cr, 420, 545);
    cairo_line_to(cr, 445, 410);
    cairo_line_to(cr, 392, 404);
    cairo_close_path(cr);
    fillPath(cr, darken(red, 0.08));
    setColor(cr, {1, 1, 1}, 0.9);
    cairo_set_line_width(cr, 10);
    for (double y : {470.0, 438.0}) {
        cairo_move_to(cr, 375 + (545 - y) * 0.1, y);
        cairo_line_to(cr, 432 + (545 - y) * 0.1, y + 3);
    }
    cairo_stroke(cr);
    for (double x : {200.0, 260.0, 320.0, 440.0}) {
        cairo_move_to(cr, x, 515 + std::fabs(x - 325) * 0.12);
        cairo_line_to(cr, x + 12, 585 - std::fabs(x - 325) * 0.12);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 150, 600);
    cairo_curve_to(cr, 260, 565, 380, 565, 500, 590);
    cairo_move_to(cr, 150, 540);
    cairo_curve_to(cr, 260, 505, 380, 505, 500, 530);
    inkStroke(cr, darken(red, 0.45), lw * 0.6);
    // Coal buttons, eyes and smile; a carrot nose.
    setColor(cr, coal);
    for (double y : {465.0, 395.0, 325.0}) disc(cr, 300, y, 17);
    disc(cr, 268, 700, 15);
    disc(cr, 362, 700, 15);
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI * (1.18 + 0.13 * i);
        disc(cr, 315 + 72 * std::cos(a) + 0, 672 + 60 * std::sin(a), 7);
    }
    cairo_fill(cr);
    setColor(cr, {1, 1, 1}, 0.85);
    disc(cr, 263, 705, 5);
    disc(cr, 357, 705, 5);
    cairo_fill(cr);
    cairo_move_to(cr, 312, 675);
    cairo_line_to(cr, 420, 652);
    cairo_line_to(cr, 312, 650);
    cairo_close_path(cr);
    const RGB carrot = rgb(0xff8a1f);
    linearGradient(cr, 0, 680, 0, 645, {{0, lighten(carrot, 0.2)}, {1, darken(carrot, 0.1)}});
    cairo_fill_preserve(cr);
    inkStroke(cr, darken(carrot, 0.45), lw * 0.5);
    // The line where the head sits on the body.
    cairo_move_to(cr, 190, 560);
    cairo_curve_to(cr, 260, 540, 380, 540, 450, 555);
    cairo_new_path(cr);
}

void sofa(cairo_t* cr, double lw) {
    const RGB red = rgb(0xe0564e), dark = darken(red, 0.35), wood = rgb(0x7a4a26);
    cairo_rectangle(cr, 0, 250, 640, 560);
    linearGradient(cr, 0, 740, 0, 330, {{0, lighten(red, 0.12)}, {1, darken(red, 0.12)}});
    cairo_fill(cr);
    // Tufted back: buttons in two rows with creases between them.
    setColor(cr, dark, 0.85);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) disc(cr, 180 + i * 70 + row * 35, 640 - row * 45, 7);
    cairo_fill(cr);
    setColor(cr, dark, 0.4);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 5; ++i) {
        const double x = 180 + i * 70;
        cairo_move_to(cr, x, 640);
        cairo_line_to(cr, x + 35, 595);
        cairo_move_to(cr, x + 70, 640);
        cairo_line_to(cr, x + 35, 595);
    }
    cairo_stroke(cr);
    // Two seat cushions.
    const RGB cushion = lighten(red, 0.1);
    for (double x : {150.0, 322.0}) {
        roundedRect(cr, x, 455, 168, 100, 30);
        linearGradient(cr, 0, 555, 0, 455, {{0, lighten(cushion, 0.2)}, {1, cushion}});
        cairo_fill_preserve(cr);
        inkStroke(cr, dark, lw * 0.6);
    }
    // The skirt under the seat, with its piping.
    cairo_rectangle(cr, 0, 372, 640, 86);
    fillPath(cr, darken(red, 0.1));
    cairo_move_to(cr, 60, 458);
    cairo_line_to(cr, 580, 458);
    cairo_move_to(cr, 60, 392);
    cairo_line_to(cr, 580, 392);
    inkStroke(cr, dark, lw * 0.5);
    // Rolled arms on either side.
    for (int s : {-1, 1}) {
        const double cx = s < 0 ? 92 : 545;
        ellipsePath(cr, cx, 500, 62, 150);
        linearGradient(cr, cx - 60 * s, 0, cx + 60 * s, 0, {{0, lighten(red, 0.2)}, {1, darken(red, 0.15)}});
        cairo_fill_preserve(cr);
        inkStroke(cr, dark, lw * 0.6);
        disc(cr, cx, 590, 30);
        fillPath(cr, lighten(red, 0.15));
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, 590, 30, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 4, 588, 14, 0, 1.6 * M_PI);
        inkStroke(cr, dark, lw * 0.45);
    }
    // Wooden feet.
    cairo_rectangle(cr, 0, 250, 640, 128);
    linearGradient(cr, 0, 378, 0, 320, {{0, lighten(wood, 0.15)}, {1, wood}});
    cairo_fill(cr);
    cairo_move_to(cr, 40, 378);
    cairo_line_to(cr, 600, 378);
    inkStroke(cr, darken(wood, 0.4), lw * 0.6);
}

void fish(cairo_t* cr, double lw) {
    const RGB body = rgb(0x2f9fef), belly = rgb(0xbfe6ff), fin = rgb(0xffb020);
    cairo_rectangle(cr, 0, 250, 640, 560);
    linearGradient(cr, 0, 680, 0, 360, {{0, darken(body, 0.1)}, {0.55, body}, {1, belly}});
    cairo_fill(cr);
    // The tail, in the fin colour with its rays.
    cairo_move_to(cr, 200, 700);
    cairo_curve_to(cr, 170, 560, 170, 460, 195, 340);
    cairo_line_to(cr, 0, 340);
    cairo_line_to(cr, 0, 700);
    cairo_close_path(cr);
    linearGradient(cr, 40, 0, 200, 0, {{0, lighten(fin, 0.1)}, {1, darken(fin, 0.1)}});
    cairo_fill(cr);
    setColor(cr, darken(fin, 0.35), 0.7);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI * (0.78 + 0.09 * i);
        cairo_move_to(cr, 190, 505);
        cairo_line_to(cr, 190 + 170 * std::cos(a), 505 + 210 * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 200, 700);
    cairo_curve_to(cr, 170, 560, 170, 460, 195, 340);
    inkStroke(cr, darken(fin, 0.45), lw * 0.6);
    // Stripes and scales.
    setColor(cr, rgb(0x1d6fc0), 0.55);
    for (double x : {250.0, 300.0}) {
        cairo_move_to(cr, x, 700);
        cairo_curve_to(cr, x + 25, 560, x + 25, 460, x, 340);
        cairo_line_to(cr, x + 22, 340);
        cairo_curve_to(cr, x + 47, 460, x + 47, 560, x + 22, 700);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 3);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 3; ++i) {
            const double x = 322 + i * 22 + (row % 2) * 11, y = 455 + row * 40;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 13, -0.5 * M_PI, 0.5 * M_PI);
        }
    cairo_stroke(cr);
    // The gill, a fin on the side, the eye and the mouth. The eye sits well inside the head:
    // the dots along the head's outline must not cover it.
    cairo_move_to(cr, 365, 650);
    cairo_curve_to(cr, 400, 560, 400, 460, 360, 385);
    inkStroke(cr, darken(body, 0.45), lw * 0.6);
    cairo_move_to(cr, 330, 470);
    cairo_curve_to(cr, 300, 430, 250, 410, 225, 420);
    cairo_curve_to(cr, 250, 450, 290, 480, 330, 470);
    cairo_close_path(cr);
    fillPath(cr, fin);
    cairo_move_to(cr, 330, 470);
    cairo_curve_to(cr, 300, 430, 250, 410, 225, 420);
    cairo_curve_to(cr, 250, 450, 290, 480, 330, 470);
    cairo_close_path(cr);
    inkStroke(cr, darken(fin, 0.45), lw * 0.45);
    disc(cr, kFishEye.x, kFishEye.y, kFishEyeR);
    fillPath(cr, {1, 1, 1});
    disc(cr, kFishEye.x, kFishEye.y, kFishEyeR);
    inkStroke(cr, kInk, lw * 0.45);
    disc(cr, kFishEye.x + 6, kFishEye.y, 10);
    fillPath(cr, kInk);
    disc(cr, kFishEye.x + 3, kFishEye.y + 5, 3.5);
    fillPath(cr, {1, 1, 1});
    cairo_move_to(cr, 548, 496);
    cairo_curve_to(cr, 530, 484, 515, 486, 505, 495);
    inkStroke(cr, kInk, lw * 0.5);
    // Bubbles rising from the mouth, inside the body's light.
    setColor(cr, {1, 1, 1}, 0.5);
    disc(cr, 500, 455, 7);
    disc(cr, 482, 430, 5);
    cairo_fill(cr);
}

void doghouse(cairo_t* cr, double lw) {
    const RGB wall = rgb(0xe0a35c), roof = rgb(0xd8433b), hole = rgb(0x3b2618);
    cairo_rectangle(cr, 0, 250, 640, 560);
    linearGradient(cr, 0, 640, 0, 290, {{0, lighten(wall, 0.1)}, {1, darken(wall, 0.1)}});
    cairo_fill(cr);
    // Planks.
    setColor(cr, darken(wall, 0.35), 0.6);
    cairo_set_line_width(cr, 3);
    for (double x = 200; x < 480; x += 55) {
        cairo_move_to(cr, x, 280);
        cairo_line_to(cr, x + 2, 640);
    }
    cairo_stroke(cr);
    // The roof: from the eaves up to the ridge, with rows of shingles.
    cairo_move_to(cr, 100, 640);
    cairo_line_to(cr, 320, 820);
    cairo_line_to(cr, 540, 660);
    cairo_line_to(cr, 540, 610);
    cairo_line_to(cr, 100, 590);
    cairo_close_path(cr);
    linearGradient(cr, 0, 790, 0, 600, {{0, lighten(roof, 0.15)}, {1, darken(roof, 0.1)}});
    cairo_fill(cr);
    setColor(cr, darken(roof, 0.35), 0.6);
    cairo_set_line_width(cr, 3);
    for (double y = 640; y < 780; y += 34) {
        cairo_move_to(cr, 100, y);
        cairo_line_to(cr, 540, y + 12);
        for (double x = 130 + ((int)(y / 34) % 2) * 25; x < 520; x += 50) {
            cairo_move_to(cr, x, y + (x - 100) * 12 / 440);
            cairo_line_to(cr, x, y + 34 + (x - 100) * 12 / 440);
        }
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 120, 598);
    cairo_line_to(cr, 520, 618);
    cairo_line_to(cr, 520, 640);
    cairo_line_to(cr, 120, 620);
    cairo_close_path(cr);
    fillPath(cr, darken(roof, 0.25));
    // The arched door, dark inside.
    cairo_move_to(cr, 248, 280);
    cairo_line_to(cr, 248, 420);
    cairo_arc_negative(cr, 322, 420, 74, M_PI, 0);
    cairo_line_to(cr, 396, 280);
    cairo_close_path(cr);
    radialGradient(cr, 322, 380, 10, 322, 380, 150, {{0, darken(hole, 0.3)}, {1, hole}});
    cairo_fill_preserve(cr);
    inkStroke(cr, darken(wall, 0.55), lw * 0.8);
    // A name plate with a bone over the door.
    roundedRect(cr, 262, 515, 120, 50, 14);
    fillPath(cr, rgb(0xfff3d6));
    roundedRect(cr, 262, 515, 120, 50, 14);
    inkStroke(cr, darken(wall, 0.55), lw * 0.5);
    drawBone(cr, 322, 540, 80, 22, 0, {1, 1, 1});
}

void burger(cairo_t* cr, double lw) {
    const RGB bun = rgb(0xf0a343), patty = rgb(0x7a3f1d), cheese = rgb(0xffd23f), lettuce = rgb(0x5cc63a);
    const RGB edge = darken(bun, 0.5);
    auto below = [&](double y0, double amp, double waves) {   // the region under a wavy line
        cairo_move_to(cr, 0, y0);
        for (int i = 0; i <= 64; ++i) {
            const double x = i * 10.0;
            cairo_line_to(cr, x, y0 + amp * std::sin(x / 640 * waves * 2 * M_PI));
        }
        cairo_line_to(cr, 640, 250);
        cairo_line_to(cr, 0, 250);
        cairo_close_path(cr);
    };
    // The top bun everywhere first, then each layer under it.
    cairo_rectangle(cr, 0, 250, 640, 560);
    linearGradient(cr, 0, 700, 0, 560, {{0, lighten(bun, 0.15)}, {1, darken(bun, 0.05)}});
    cairo_fill(cr);
    roundShade(cr, 300, 640, 260, 0.1);
    below(565, 9, 9);
    fillPath(cr, lettuce);
    below(545, 0, 0);
    fillPath(cr, rgb(0xe8412f));   // a slice of tomato
    below(528, 4, 3);
    fillPath(cr, cheese);
    below(512, 6, 5);
    linearGradient(cr, 0, 512, 0, 450, {{0, lighten(patty, 0.1)}, {1, darken(patty, 0.15)}});
    cairo_fill(cr);
    // Cheese dripping over the patty.
    for (double x : {150.0, 260.0, 380.0, 470.0}) {
        cairo_move_to(cr, x - 28, 520);
        cairo_curve_to(cr, x - 10, 505, x - 8, 482, x, 482);
        cairo_curve_to(cr, x + 8, 482, x + 10, 505, x + 28, 520);
        cairo_close_path(cr);
    }
    fillPath(cr, cheese);
    below(452, 0, 0);
    linearGradient(cr, 0, 452, 0, 360, {{0, lighten(bun, 0.05)}, {1, darken(bun, 0.15)}});
    cairo_fill(cr);
    // The lines between the layers.
    for (auto [y0, amp, waves] : {std::tuple{565.0, 9.0, 9.0}, {528.0, 4.0, 3.0}, {512.0, 6.0, 5.0}, {452.0, 0.0, 0.0}}) {
        cairo_move_to(cr, 0, y0);
        for (int i = 0; i <= 64; ++i) {
            const double x = i * 10.0;
            cairo_line_to(cr, x, y0 + amp * std::sin(x / 640 * waves * 2 * M_PI));
        }
        inkStroke(cr, edge, lw * 0.45);
    }
    // Sesame seeds.
    const double seeds[][3] = {{200, 630, 0.4}, {270, 660, -0.3}, {340, 640, 0.2}, {420, 655, -0.5},
                               {470, 615, 0.6}, {150, 600, -0.2}, {300, 600, 0.5}, {390, 600, -0.1}};
    for (auto& s : seeds) {
        cairo_save(cr);
        cairo_translate(cr, s[0], s[1]);
        cairo_rotate(cr, s[2]);
        cairo_scale(cr, 1, 0.5);
        disc(cr, 0, 0, 11);
        cairo_restore(cr);
    }
    fillPath(cr, rgb(0xfff6da));
}

void objectDetails(cairo_t* cr, int k, double lw) {
    switch (k) {
        case 1: snowman(cr, lw); break;
        case 2: sofa(cr, lw); break;
        case 3: fish(cr, lw); break;
        case 4: doghouse(cr, lw); break;
        default: burger(cr, lw); break;
    }
}
const uint32_t kOutline[5] = {0x2f4a78, 0x6b1f1a, 0x123f73, 0x5a2a10, 0x5a2d0c};

// Object k in the current user space, which must be the dot table's (canvas units, y up):
// the picture clipped to its outline, then the outline itself, lw wide.
void drawObject(cairo_t* cr, int k, double lw) {
    k = (k - 1) % 5 + 1;
    cairo_save(cr);
    outlinePath(cr, k);
    cairo_clip(cr);
    objectDetails(cr, k, lw);
    cairo_restore(cr);
    outlinePath(cr, k);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    inkStroke(cr, rgb(kOutline[k - 1]), lw);
}

}  // namespace

void drawDreamObject(cairo_t* cr, int k, double lw) { drawObject(cr, k, lw); }

const std::vector<std::pair<double, double>>& dreamDots(int k) { return kDots[(k - 1) % 5]; }

void drawDreamShape(cairo_t* cr, int k, double x, double y, double w, double h, double lw,
                    double fillAlpha) {
    const Pts& d = kDots[(k - 1) % 5];
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (auto& p : d) {
        x0 = std::min(x0, p.first); x1 = std::max(x1, p.first);
        y0 = std::min(y0, p.second); y1 = std::max(y1, p.second);
    }
    const double s = std::min(w / (x1 - x0), h / (y1 - y0));
    const double ox = x + (w - (x1 - x0) * s) / 2, oy = y + (h - (y1 - y0) * s) / 2;
    if (fillAlpha < 1.0) cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, ox - x0 * s, oy + y1 * s);
    cairo_scale(cr, s, -s);
    drawObject(cr, k, lw / s);
    cairo_restore(cr);
    if (fillAlpha < 1.0) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, fillAlpha);
    }
}

namespace {

// The connect-the-dots picture, centred at (320, 528) in the canvas at one unit a pixel, so its
// outline runs through the dots where the game puts them.
void drawConnectDot(cairo_t* cr, int k, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0 - 320, h / 2.0 + 528);
    cairo_scale(cr, 1, -1);
    drawObject(cr, k, 6);
    cairo_restore(cr);
}

// A thought bubble: a cloud with puffs leading down-left to the puppy's head; style 2 is the
// lilac one with little stars.
void drawBubble(cairo_t* cr, const AssetEntry& e, int style, int object) {
    const double w = e.w, h = e.h;
    const RGB tint = style == 1 ? rgb(0xffffff) : rgb(0xf1e6ff);
    const RGB line = style == 1 ? rgb(0x5c6fb0) : rgb(0x8a5cc0);
    cloudPath(cr, w * 0.56, h * 0.42, w * 0.8, h * 0.76);
    shadedFillSilhouette(cr, tint, line, 4);
    cairo_arc(cr, w * 0.09, h * 0.9, w * 0.04, 0, 2 * M_PI);
    shadedFillOutline(cr, tint, line, 3);
    cairo_arc(cr, w * 0.19, h * 0.8, w * 0.06, 0, 2 * M_PI);
    shadedFillOutline(cr, tint, line, 3);
    if (style == 2) {
        setColor(cr, rgb(0xffd23f));
        for (auto [sx, sy, r] : {std::tuple{0.3, 0.18, 9.0}, {0.84, 0.2, 7.0}, {0.86, 0.66, 8.0}}) {
            starPath(cr, w * sx, h * sy, r, r * 0.45, 5);
            cairo_fill(cr);
        }
    }
    drawDreamShape(cr, object, w * 0.3, h * 0.17, w * 0.52, h * 0.5, 4);
}

// ---- the rooms ------------------------------------------------------------------------------

// The puppy's bedroom at night: a starry window, a shelf, a lamp, a wooden floor and a rug.
void drawDreamRoom(cairo_t* cr, const AssetEntry& e) {
    const double w = e.w, h = e.h;
    // The room goes on past the canvas (L..R, T..B): a wider window sees more wall and floor.
    const double L = -e.bleedX, R = w + e.bleedX, T = -e.bleedY, B = h + e.bleedY;
    cairo_rectangle(cr, L, T, R - L, B - T);
    linearGradient(cr, 0, 0, 0, h, {{0, rgb(0x3a3f86)}, {0.8, rgb(0x6b63b5)}, {1, rgb(0x6b63b5)}});
    cairo_fill(cr);
    // Wallpaper: rows of small pale stars.
    setColor(cr, {1, 1, 1}, 0.12);
    for (int row = (int)std::floor(T / 60) - 1; row < 16; ++row)
        for (int i = (int)std::floor(L / 80) - 1; 40 + i * 80 < R; ++i) {
            starPath(cr, 40 + i * 80 + (row % 2 != 0) * 40, 40 + row * 60, 9, 4, 5);
            cairo_fill(cr);
        }
    // The window with the moon and stars.
    const double wx = 50, wy = 120, ww = 230, wh = 280;
    roundedRect(cr, wx - 14, wy - 14, ww + 28, wh + 28, 18);
    fillPath(cr, rgb(0xf2e3c6));
    roundedRect(cr, wx, wy, ww, wh, 10);
    linearGradient(cr, 0, wy, 0, wy + wh, {{0, rgb(0x0d1846)}, {1, rgb(0x27408f)}});
    cairo_fill(cr);
    cairo_save(cr);
    roundedRect(cr, wx, wy, ww, wh, 10);
    cairo_clip(cr);
    cairo_arc(cr, wx + 150, wy + 80, 40, 0, 2 * M_PI);
    fillPath(cr, rgb(0xfff2b0));
    cairo_arc(cr, wx + 170, wy + 65, 38, 0, 2 * M_PI);
    linearGradient(cr, 0, wy, 0, wy + wh, {{0, rgb(0x0d1846)}, {1, rgb(0x27408f)}});
    cairo_fill(cr);
    setColor(cr, rgb(0xfff6c8));
    for (auto [sx, sy, r] : {std::tuple{30.0, 40.0, 8.0}, {70.0, 150.0, 6.0}, {190.0, 190.0, 9.0},
                             {40.0, 230.0, 5.0}, {120.0, 250.0, 7.0}, {205.0, 120.0, 5.0}}) {
        starPath(cr, wx + sx, wy + sy, r, r * 0.45, 5);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    setColor(cr, rgb(0xf2e3c6));
    cairo_rectangle(cr, wx + ww / 2 - 6, wy, 12, wh);
    cairo_rectangle(cr, wx, wy + wh / 2 - 6, ww, 12);
    cairo_fill(cr);
    // Curtains.
    for (int s : {-1, 1}) {
        const double x = s < 0 ? wx - 30 : wx + ww + 30;
        cairo_move_to(cr, x - 28, wy - 30);
        cairo_line_to(cr, x + 28, wy - 30);
        cairo_curve_to(cr, x + 10 * s, wy + 120, x + 40 * s, wy + 220, x + 20 * s, wy + wh + 40);
        cairo_line_to(cr, x - 20 * s, wy + wh + 40);
        cairo_curve_to(cr, x - 10 * s, wy + 200, x - 30 * s, wy + 100, x - 28, wy - 30);
        cairo_close_path(cr);
        shadedFill(cr, rgb(0x9b5fc0), 3);
    }
    roundedRect(cr, wx - 60, wy - 42, ww + 120, 16, 8);
    shadedFill(cr, rgb(0x8a5a30), 2);
    // A shelf with books and a night lamp, high on the right, clear of the bubble below it.
    const double sy = 240;
    roundedRect(cr, 400, sy, 200, 16, 4);
    shadedFill(cr, rgb(0x8a5a30), 2);
    const uint32_t books[] = {0xe2574c, 0x4fb3ff, 0xffd23f, 0x8bd64a};
    for (int i = 0; i < 4; ++i) {
        roundedRect(cr, 420 + i * 26, sy - 70 + (i % 2) * 10, 22, 70 - (i % 2) * 10, 3);
        shadedFill(cr, rgb(books[i]), 2);
    }
    radialGradient(cr, 560, sy - 30, 5, 560, sy - 30, 90, {{0, rgb(0xfff2b0), 0.45}, {1, rgb(0xfff2b0), 0.0}});
    cairo_arc(cr, 560, sy - 30, 90, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, 540, sy);
    cairo_line_to(cr, 560, sy - 60);
    cairo_line_to(cr, 580, sy);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xffd98a), 2);
    // Floor and rug.
    const double fy = h - 250;
    cairo_rectangle(cr, L, fy, R - L, B - fy);
    linearGradient(cr, 0, fy, 0, h, {{0, rgb(0xa36a3c)}, {1, rgb(0x7a4a26)}});
    cairo_fill(cr);
    setColor(cr, rgb(0x5e3818), 0.5);
    cairo_set_line_width(cr, 3);
    for (double y = fy + 40; y < B; y += 45) {
        cairo_move_to(cr, L, y);
        cairo_line_to(cr, R, y);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, L, fy - 14, R - L, 16);
    fillPath(cr, rgb(0xf2e3c6));
    ellipsePath(cr, w / 2, h - 90, 280, 60);
    shadedFill(cr, rgb(0x5fb0a0), 3);
    ellipsePath(cr, w / 2, h - 90, 230, 40);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The drawing board: a sheet of squared paper taped to a soft lilac wall, crayons below it.
void drawDotsRoom(cairo_t* cr, const AssetEntry& e) {
    const double w = e.w, h = e.h;
    // The wall goes on past the canvas (L..R, T..B): a wider window sees more of it.
    const double L = -e.bleedX, R = w + e.bleedX, T = -e.bleedY, B = h + e.bleedY;
    cairo_rectangle(cr, L, T, R - L, B - T);
    linearGradient(cr, 0, 0, 0, h, {{0, rgb(0xc9b8f0)}, {1, rgb(0xf3d9f0)}});
    cairo_fill(cr);
    setColor(cr, {1, 1, 1}, 0.35);
    // The same scatter of stars over every canvas-wide stretch of the wall.
    for (double ox = -w * std::ceil(-L / w); ox < R; ox += w)
        for (int i = 0; i < 14; ++i) {
            const double x = ox + 30 + (i * 137) % 600, y = 40 + (i * 71) % 190;
            starPath(cr, x, y, 10, 4.5, 5);
            cairo_fill(cr);
        }
    // The paper covers where the pictures are drawn: canvas y 240..900 (image y 236..896).
    const double px = 10, py = 228, pw = w - 20, ph = 680;
    roundedRect(cr, px + 6, py + 10, pw, ph, 18);
    setColor(cr, {0.2, 0.1, 0.3}, 0.18);
    cairo_fill(cr);
    roundedRect(cr, px, py, pw, ph, 18);
    fillPath(cr, rgb(0xfffdf6));
    cairo_save(cr);
    roundedRect(cr, px, py, pw, ph, 18);
    cairo_clip(cr);
    setColor(cr, rgb(0x9ec3ea), 0.35);
    cairo_set_line_width(cr, 1.5);
    for (double x = px + 20; x < px + pw; x += 32) {
        cairo_move_to(cr, x, py);
        cairo_line_to(cr, x, py + ph);
    }
    for (double y = py + 20; y < py + ph; y += 32) {
        cairo_move_to(cr, px, y);
        cairo_line_to(cr, px + pw, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRect(cr, px, py, pw, ph, 18);
    setColor(cr, rgb(0xb9a8d8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int s : {-1, 1}) {   // tape
        cairo_save(cr);
        cairo_translate(cr, s < 0 ? 70 : w - 70, py + 4);
        cairo_rotate(cr, s * 0.5);
        cairo_rectangle(cr, -45, -14, 90, 28);
        setColor(cr, rgb(0xfff2a8), 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Crayons under the sheet.
    const uint32_t crayons[] = {0xe2574c, 0xffb020, 0x8bd64a, 0x4fb3ff, 0xa05cd6};
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 110 + i * 105, h - 120 + (i % 2) * 30);
        cairo_rotate(cr, -0.25 + 0.12 * i);
        const RGB c = rgb(crayons[i]);
        roundedRect(cr, -60, -13, 100, 26, 6);
        shadedFill(cr, c, 2.5);
        cairo_move_to(cr, 40, -11);
        cairo_line_to(cr, 66, 0);
        cairo_line_to(cr, 40, 11);
        cairo_close_path(cr);
        shadedFill(cr, lighten(c, 0.2), 2.5);
        cairo_rectangle(cr, -40, -13, 14, 26);
        setColor(cr, {1, 1, 1}, 0.6);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// The puppy's bowl full of kibble.
void drawDreamBowl(cairo_t* cr, double w, double h) {
    // A heap of kibble over the rim: a back row, then a front row a little lower.
    const RGB kibble = rgb(0xa0612d);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 7 - row; ++i) {
            const double x = w * (0.24 + row * 0.045 + 0.09 * i), y = h * (0.2 + row * 0.12 + 0.05 * std::fabs(i - 3.0) / 3);
            ellipsePath(cr, x, y, w * 0.055, h * 0.1);
            shadedFill(cr, (i + row) % 2 ? kibble : lighten(kibble, 0.18), 1.5);
        }
    cairo_move_to(cr, w * 0.08, h * 0.38);
    cairo_line_to(cr, w * 0.92, h * 0.38);
    cairo_curve_to(cr, w * 0.88, h * 0.8, w * 0.78, h * 0.94, w * 0.68, h * 0.94);
    cairo_line_to(cr, w * 0.32, h * 0.94);
    cairo_curve_to(cr, w * 0.22, h * 0.94, w * 0.12, h * 0.8, w * 0.08, h * 0.38);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0x3d8fe0), 3);
    ellipsePath(cr, w * 0.5, h * 0.38, w * 0.42, h * 0.08);
    shadedFill(cr, rgb(0x6fb0f0), 2.5);
    drawPaw(cr, w * 0.5, h * 0.68, h * 0.14, {1, 1, 1});
}

// A squeaky toy: a ball with a star on it.
void drawDreamToy(cairo_t* cr, double w, double h) {
    softShadow(cr, w / 2, h * 0.9, w * 0.35, h * 0.06);
    cairo_arc(cr, w / 2, h * 0.47, w * 0.4, 0, 2 * M_PI);
    ballFill(cr, rgb(0xff5fa2), 3);
    cairo_save(cr);
    cairo_arc(cr, w / 2, h * 0.47, w * 0.4, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_set_line_width(cr, w * 0.09);
    setColor(cr, rgb(0xffd23f));
    cairo_move_to(cr, 0, h * 0.3);
    cairo_curve_to(cr, w * 0.3, h * 0.55, w * 0.7, h * 0.55, w, h * 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
    starPath(cr, w / 2, h * 0.6, w * 0.12, w * 0.055, 5);
    shadedFill(cr, rgb(0xffffff), 1.5);
}

const ArtRule kRules[] = {
    // The outline must keep its exact place, so this picture is not shrunk to fit; its canvas
    // leaves a clear margin round the dots.
    filling("Connect_Dot_%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawConnectDot(cr, a, e.w, e.h); }),
    {"DogThink%d_%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int b) { drawBubble(cr, e, a, b); }},
    {"Counter.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         cairo_arc(cr, e.w / 2.0, e.h / 2.0, e.w / 2.0 - 2.5, 0, 2 * M_PI);
         ballFill(cr, rgb(0xffffff), 3);
     }},
    filling("DreamView_BG.jpg", [](cairo_t* cr, const AssetEntry& e, int, int) { drawDreamRoom(cr, e); }),
    filling("Dot_connecting_BG.jpg", [](cairo_t* cr, const AssetEntry& e, int, int) { drawDotsRoom(cr, e); }),
    {"DreamView_Bowl.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawDreamBowl(cr, e.w, e.h); }},
    {"DreamView_Toy.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawDreamToy(cr, e.w, e.h); }},
};

}  // namespace

std::span<const ArtRule> dreamsArt() { return kRules; }

}  // namespace gen
