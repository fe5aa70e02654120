// The slide puzzle: one picture per dream object (the snowman, the sofa, the fish, the doghouse
// and the burger, each in its own setting), the nine tiles cut from it, the board tray and the
// room. The object's outline is the curve through the connect-the-dots positions, so the puzzle
// shows the same thing the puppy dreamed of and the child drew.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

using Pts = std::vector<std::pair<double, double>>;

// The dream objects' outlines in canvas units (y up), the last point closing each.
const Pts kOutline[5] = {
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
// Where each outline turns a corner ('c') rather than bending through the point ('.').
const char* const kCorners[5] = {
    "...........c........c",   // snowman: the neck
    ".........cccc.",          // sofa: the feet
    "c.c.cc.....c...c",        // fish: the tail and the snout
    "c.ccc..c.",               // doghouse: walls, eaves, ridge
    "c............",           // burger: the lettuce on the left
};

const RGB kInk{0.17, 0.15, 0.26};

// The picture's canvas units: canvas x 316 and y 540 land at (306, 330) of the 612 x 606
// picture, scaled by 0.85 with y turned down, so every object stands in the middle with sky
// above and ground below, and every tile holds a piece worth recognising.
void objectSpace(cairo_t* cr) {
    cairo_translate(cr, 306, 330);
    cairo_scale(cr, 0.85, -0.85);
    cairo_translate(cr, -316, -540);
}

std::pair<double, double> pt(int k, int i) {
    const Pts& d = kOutline[k - 1];
    const int n = (int)d.size() - 1;
    return d[(size_t)(((i % n) + n) % n)];
}

// A closed curve through every point: Catmull-Rom pieces, straight out of a corner.
void outlinePath(cairo_t* cr, int k) {
    const int n = (int)kOutline[k - 1].size() - 1;
    auto corner = [&](int i) { return kCorners[k - 1][((i % n) + n) % n] == 'c'; };
    auto handle = [&](int i, int dir) {
        auto [x, y] = pt(k, i);
        if (corner(i)) return std::pair{x, y};
        auto [ax, ay] = pt(k, i - 1);
        auto [bx, by] = pt(k, i + 1);
        return std::pair{x + dir * (bx - ax) / 6, y + dir * (by - ay) / 6};
    };
    auto [sx, sy] = pt(k, 0);
    cairo_move_to(cr, sx, sy);
    for (int i = 0; i < n; ++i) {
        auto [c1x, c1y] = handle(i, 1);
        auto [c2x, c2y] = handle(i + 1, -1);
        auto [ex, ey] = pt(k, i + 1);
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, ex, ey);
    }
    cairo_close_path(cr);
}

void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}
void fill(cairo_t* cr, RGB c, double a = 1) {
    setColor(cr, c, a);
    cairo_fill(cr);
}
void ink(cairo_t* cr, RGB c, double w) { roundStroke(cr, c, w); }
// A vertical band of the object's space, for layers clipped by the outline.
void band(cairo_t* cr, double y0, double y1) { cairo_rectangle(cr, 0, y0, 640, y1 - y0); }
// The region under a wavy line across the object's space.
void under(cairo_t* cr, double y0, double amp, double waves) {
    cairo_move_to(cr, 0, y0);
    for (int i = 0; i <= 64; ++i) cairo_line_to(cr, i * 10.0, y0 + amp * std::sin(i / 64.0 * waves * 2 * M_PI));
    cairo_line_to(cr, 640, 200);
    cairo_line_to(cr, 0, 200);
    cairo_close_path(cr);
}

// ---- the objects, in canvas units, painted inside their clipped outline ---------------------

void snowman(cairo_t* cr) {
    const RGB coal = rgb(0x2b2d3a), red = rgb(0xe23b3b);
    band(cr, 250, 800);
    linearGradient(cr, 0, 780, 0, 290, {{0, rgb(0xffffff)}, {1, rgb(0xd3e3f5)}});
    cairo_fill(cr);
    // The scarf round the neck, its end hanging down the front.
    cairo_move_to(cr, 150, 600);
    cairo_curve_to(cr, 260, 565, 380, 565, 500, 590);
    cairo_line_to(cr, 500, 528);
    cairo_curve_to(cr, 380, 505, 260, 505, 150, 540);
    cairo_close_path(cr);
    fill(cr, red);
    cairo_move_to(cr, 365, 545);
    cairo_line_to(cr, 420, 545);
    cairo_line_to(cr, 448, 410);
    cairo_line_to(cr, 392, 404);
    cairo_close_path(cr);
    fill(cr, darken(red, 0.1));
    setColor(cr, {1, 1, 1}, 0.9);
    cairo_set_line_width(cr, 9);
    for (double y : {468.0, 436.0}) {
        cairo_move_to(cr, 377 + (545 - y) * 0.1, y);
        cairo_line_to(cr, 433 + (545 - y) * 0.1, y + 3);
    }
    for (double x : {210.0, 270.0, 330.0, 450.0}) {
        cairo_move_to(cr, x, 514 + std::fabs(x - 325) * 0.1);
        cairo_line_to(cr, x + 10, 584 - std::fabs(x - 325) * 0.1);
    }
    cairo_stroke(cr);
    // Coal buttons, eyes and smile; the carrot nose.
    for (double y : {470.0, 400.0, 330.0}) disc(cr, 300, y, 17);
    disc(cr, 268, 700, 15);
    disc(cr, 362, 700, 15);
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI * (1.18 + 0.13 * i);
        disc(cr, 315 + 72 * std::cos(a), 672 + 60 * std::sin(a), 7);
    }
    fill(cr, coal);
    setColor(cr, {1, 1, 1}, 0.85);
    disc(cr, 263, 705, 5);
    disc(cr, 357, 705, 5);
    cairo_fill(cr);
    cairo_move_to(cr, 312, 676);
    cairo_line_to(cr, 425, 652);
    cairo_line_to(cr, 312, 648);
    cairo_close_path(cr);
    fill(cr, rgb(0xff8a1f));
    cairo_move_to(cr, 190, 560);
    cairo_curve_to(cr, 260, 540, 380, 540, 450, 555);
    ink(cr, rgb(0xa9bfd8), 4);
}

// What stands out of the snowman's outline: the stick arms behind it and the hat on top.
void snowmanArms(cairo_t* cr) {
    const RGB wood = rgb(0x6b4424);
    for (int s : {-1, 1}) {
        const double x0 = s < 0 ? 128 : 505, x1 = s < 0 ? 22 : 612;
        cairo_move_to(cr, x0, 470);
        cairo_line_to(cr, x1, 585);
        cairo_move_to(cr, x0 + (x1 - x0) * 0.7, 470 + 115 * 0.7);
        cairo_line_to(cr, x0 + (x1 - x0) * 0.75, 640);
        cairo_move_to(cr, x0 + (x1 - x0) * 0.78, 470 + 115 * 0.78);
        cairo_line_to(cr, x1 + s * 10, 540);
    }
    ink(cr, wood, 11);
}
void snowmanHat(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 330, 752);
    cairo_rotate(cr, -0.12);
    roundedRect(cr, -105, -10, 210, 26, 10);
    fill(cr, rgb(0x2b2d3a));
    roundedRect(cr, -68, 10, 136, 110, 10);
    fill(cr, rgb(0x2b2d3a));
    cairo_rectangle(cr, -68, 12, 136, 22);
    fill(cr, rgb(0x3d7be0));
    cairo_restore(cr);
}

void sofa(cairo_t* cr) {
    const RGB red = rgb(0xe0564e), dark = darken(red, 0.35), wood = rgb(0x7a4a26);
    band(cr, 250, 800);
    linearGradient(cr, 0, 740, 0, 330, {{0, lighten(red, 0.12)}, {1, darken(red, 0.12)}});
    cairo_fill(cr);
    // The tufted back: buttons with creases between them.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) disc(cr, 180 + i * 70 + row * 35, 650 - row * 45, 7);
    fill(cr, dark, 0.85);
    setColor(cr, dark, 0.4);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 5; ++i) {
        const double x = 180 + i * 70;
        cairo_move_to(cr, x, 650);
        cairo_line_to(cr, x + 35, 605);
        cairo_move_to(cr, x + 70, 650);
        cairo_line_to(cr, x + 35, 605);
    }
    cairo_stroke(cr);
    // Two seat cushions, a yellow pillow and the skirt with its piping.
    for (double x : {150.0, 322.0}) {
        roundedRect(cr, x, 455, 168, 100, 30);
        linearGradient(cr, 0, 555, 0, 455, {{0, lighten(red, 0.3)}, {1, lighten(red, 0.08)}});
        cairo_fill_preserve(cr);
        ink(cr, dark, 5);
    }
    cairo_save(cr);
    cairo_translate(cr, 420, 585);
    cairo_rotate(cr, 0.25);
    roundedRect(cr, -55, -45, 110, 90, 30);
    linearGradient(cr, 0, 45, 0, -45, {{0, rgb(0xffe066)}, {1, rgb(0xf2b62e)}});
    cairo_fill_preserve(cr);
    ink(cr, rgb(0x9a6a12), 4);
    cairo_restore(cr);
    band(cr, 372, 458);
    fill(cr, darken(red, 0.1));
    cairo_move_to(cr, 60, 458);
    cairo_line_to(cr, 580, 458);
    cairo_move_to(cr, 60, 392);
    cairo_line_to(cr, 580, 392);
    ink(cr, dark, 4);
    // Rolled arms on either side.
    for (int s : {-1, 1}) {
        const double cx = s < 0 ? 92 : 545;
        ellipsePath(cr, cx, 500, 62, 150);
        linearGradient(cr, cx - 60 * s, 0, cx + 60 * s, 0, {{0, lighten(red, 0.2)}, {1, darken(red, 0.15)}});
        cairo_fill_preserve(cr);
        ink(cr, dark, 5);
        disc(cr, cx, 590, 30);
        fill(cr, lighten(red, 0.15));
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 4, 588, 14, 0, 1.6 * M_PI);
        ink(cr, dark, 4);
    }
    // Wooden feet.
    band(cr, 250, 378);
    linearGradient(cr, 0, 378, 0, 320, {{0, lighten(wood, 0.15)}, {1, wood}});
    cairo_fill(cr);
}

void fish(cairo_t* cr) {
    const RGB body = rgb(0x2f9fef), fin = rgb(0xffb020);
    band(cr, 250, 800);
    linearGradient(cr, 0, 680, 0, 360, {{0, darken(body, 0.1)}, {0.55, body}, {1, rgb(0xbfe6ff)}});
    cairo_fill(cr);
    // The tail, fin-coloured with its rays.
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
    ink(cr, darken(fin, 0.45), 5);
    // Stripes, scales, the gill, a side fin, the eye and the mouth.
    for (double x : {250.0, 300.0}) {
        cairo_move_to(cr, x, 700);
        cairo_curve_to(cr, x + 25, 560, x + 25, 460, x, 340);
        cairo_line_to(cr, x + 22, 340);
        cairo_curve_to(cr, x + 47, 460, x + 47, 560, x + 22, 700);
        cairo_close_path(cr);
    }
    fill(cr, rgb(0x1d6fc0), 0.55);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 3);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 330 + i * 22 + (row % 2) * 11, 455 + row * 40, 13, -0.5 * M_PI, 0.5 * M_PI);
        }
    cairo_stroke(cr);
    cairo_move_to(cr, 385, 650);
    cairo_curve_to(cr, 420, 560, 420, 460, 380, 385);
    ink(cr, darken(body, 0.45), 5);
    cairo_move_to(cr, 330, 470);
    cairo_curve_to(cr, 300, 430, 250, 410, 225, 420);
    cairo_curve_to(cr, 250, 450, 290, 480, 330, 470);
    cairo_close_path(cr);
    setColor(cr, fin);
    cairo_fill_preserve(cr);
    ink(cr, darken(fin, 0.45), 4);
    disc(cr, 452, 560, 24);
    setColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    ink(cr, kInk, 4);
    disc(cr, 459, 560, 12);
    fill(cr, kInk);
    disc(cr, 455, 566, 4);
    fill(cr, {1, 1, 1});
    cairo_move_to(cr, 548, 496);
    cairo_curve_to(cr, 530, 484, 515, 486, 505, 495);
    ink(cr, kInk, 4);
}

void doghouse(cairo_t* cr) {
    const RGB wall = rgb(0xe0a35c), roof = rgb(0xd8433b), hole = rgb(0x3b2618);
    band(cr, 250, 800);
    linearGradient(cr, 0, 640, 0, 290, {{0, lighten(wall, 0.1)}, {1, darken(wall, 0.1)}});
    cairo_fill(cr);
    setColor(cr, darken(wall, 0.35), 0.6);
    cairo_set_line_width(cr, 3);
    for (double x = 200; x < 480; x += 55) {
        cairo_move_to(cr, x, 280);
        cairo_line_to(cr, x + 2, 640);
    }
    cairo_stroke(cr);
    // The roof from the eaves up to the ridge, with rows of shingles.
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
    fill(cr, darken(roof, 0.25));
    // The arched door, dark inside, and a bone sign over it.
    cairo_move_to(cr, 248, 280);
    cairo_line_to(cr, 248, 420);
    cairo_arc_negative(cr, 320, 420, 72, M_PI, 0);
    cairo_line_to(cr, 392, 280);
    cairo_close_path(cr);
    setColor(cr, hole);
    cairo_fill_preserve(cr);
    ink(cr, darken(wall, 0.5), 8);
    drawBone(cr, 320, 545, 130, 34, 0, rgb(0xfff4dc));
}

void burger(cairo_t* cr) {
    const RGB bun = rgb(0xf0a343), patty = rgb(0x7a3f1d), cheese = rgb(0xffd23f);
    const RGB edge = darken(bun, 0.5);
    band(cr, 250, 800);
    linearGradient(cr, 0, 700, 0, 560, {{0, lighten(bun, 0.15)}, {1, darken(bun, 0.05)}});
    cairo_fill(cr);
    under(cr, 565, 9, 9);
    fill(cr, rgb(0x5cc63a));
    under(cr, 545, 0, 0);
    fill(cr, rgb(0xe8412f));
    under(cr, 528, 4, 3);
    fill(cr, cheese);
    under(cr, 512, 6, 5);
    linearGradient(cr, 0, 512, 0, 450, {{0, lighten(patty, 0.1)}, {1, darken(patty, 0.15)}});
    cairo_fill(cr);
    for (double x : {150.0, 260.0, 380.0, 470.0}) {   // cheese dripping over the patty
        cairo_move_to(cr, x - 28, 520);
        cairo_curve_to(cr, x - 10, 505, x - 8, 482, x, 482);
        cairo_curve_to(cr, x + 8, 482, x + 10, 505, x + 28, 520);
        cairo_close_path(cr);
    }
    fill(cr, cheese);
    under(cr, 452, 0, 0);
    linearGradient(cr, 0, 452, 0, 360, {{0, lighten(bun, 0.05)}, {1, darken(bun, 0.15)}});
    cairo_fill(cr);
    for (auto [y0, amp, waves] : {std::tuple{565.0, 9.0, 9.0}, {528.0, 4.0, 3.0}, {512.0, 6.0, 5.0}, {452.0, 0.0, 0.0}}) {
        cairo_move_to(cr, 0, y0);
        for (int i = 0; i <= 64; ++i) cairo_line_to(cr, i * 10.0, y0 + amp * std::sin(i / 64.0 * waves * 2 * M_PI));
        ink(cr, edge, 4);
    }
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
    fill(cr, rgb(0xfff6da));
}

// ---- the settings, in picture units (612 x 606, y down) ---------------------------------------

void sky(cairo_t* cr, double w, double h, RGB top, RGB bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    linearGradient(cr, 0, 0, 0, h, {{0, top}, {1, bottom}});
    cairo_fill(cr);
}
void sun(cairo_t* cr, double x, double y, double r) {
    setColor(cr, rgb(0xffd23f));
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5;
        cairo_move_to(cr, x + 1.25 * r * std::cos(a), y + 1.25 * r * std::sin(a));
        cairo_line_to(cr, x + 1.6 * r * std::cos(a), y + 1.6 * r * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    ballFill(cr, rgb(0xffd23f), 3);
}
void ground(cairo_t* cr, double w, double h, double y, RGB top, RGB bottom) {
    cairo_move_to(cr, 0, y + 8);
    cairo_curve_to(cr, w * 0.3, y - 10, w * 0.7, y + 14, w, y - 4);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    linearGradient(cr, 0, y, 0, h, {{0, top}, {1, bottom}});
    cairo_fill(cr);
}

void snowSetting(cairo_t* cr, double w, double h) {
    sky(cr, w, h, rgb(0x7fb8ef), rgb(0xd9ecff));
    setColor(cr, {1, 1, 1}, 0.85);
    cloudPath(cr, 120, 70, 170, 70);
    cairo_fill(cr);
    ground(cr, w, h, 470, rgb(0xffffff), rgb(0xcfe0f2));
    // A snowy fir on each side and falling flakes.
    for (auto [x, s] : {std::pair{60.0, 1.0}, {560.0, 0.8}}) {
        for (int i = 0; i < 3; ++i) {
            const double y = 470 - 60 * s - i * 55 * s, half = (60 - i * 14) * s;
            cairo_move_to(cr, x - half, y + 40 * s);
            cairo_line_to(cr, x, y - 40 * s);
            cairo_line_to(cr, x + half, y + 40 * s);
            cairo_close_path(cr);
            shadedFill(cr, rgb(0x2f9b5a), 3);
        }
    }
    Rand r(7);
    setColor(cr, {1, 1, 1}, 0.95);
    for (int i = 0; i < 36; ++i) disc(cr, r.range(10, w - 10), r.range(10, 460), r.range(3, 7));
    cairo_fill(cr);
}

void roomSetting(cairo_t* cr, double w, double h) {
    sky(cr, w, h, rgb(0xc7e6d0), rgb(0xa6d4b4));
    setColor(cr, {1, 1, 1}, 0.25);
    for (double x = 0; x < w; x += 60) {
        cairo_rectangle(cr, x, 0, 28, 470);
        cairo_fill(cr);
    }
    // A framed paw picture over the sofa and a clock beside it.
    roundedRect(cr, 430, 20, 120, 95, 8);
    shadedFill(cr, rgb(0xb07a45), 4);
    roundedRect(cr, 445, 34, 90, 67, 4);
    fill(cr, rgb(0xfff6e0));
    drawPaw(cr, 490, 70, 22, rgb(0xe0564e));
    disc(cr, 85, 75, 48);   // a clock
    shadedFill(cr, rgb(0x3d7be0), 4);
    disc(cr, 85, 75, 36);
    fill(cr, {1, 1, 1});
    cairo_move_to(cr, 85, 75);
    cairo_line_to(cr, 85, 50);
    cairo_move_to(cr, 85, 75);
    cairo_line_to(cr, 103, 84);
    ink(cr, kInk, 5);
    cairo_rectangle(cr, 0, 470, w, h - 470);
    linearGradient(cr, 0, 470, 0, h, {{0, rgb(0xc98d5a)}, {1, rgb(0x9a6238)}});
    cairo_fill(cr);
    ellipsePath(cr, w / 2, 560, 270, 34);
    fill(cr, rgb(0x6a8fd8));
    ellipsePath(cr, w / 2, 560, 240, 24);
    ink(cr, rgb(0xf5f0ff), 4);
    drawBall(cr, 560, 540, 24, rgb(0x3bb3f5));
}

void seaSetting(cairo_t* cr, double w, double h) {
    sky(cr, w, h, rgb(0x4fb8f0), rgb(0x1f6fb8));
    // Light from above and a sandy floor with weed and shells.
    setColor(cr, {1, 1, 1}, 0.12);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 80 + i * 150, 0);
        cairo_line_to(cr, 140 + i * 150, 0);
        cairo_line_to(cr, 60 + i * 150, 480);
        cairo_line_to(cr, 20 + i * 150, 480);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    ground(cr, w, h, 500, rgb(0xf5dc9a), rgb(0xd9b566));
    for (double x : {40.0, 95.0, 530.0, 575.0}) {
        cairo_move_to(cr, x, 560);
        cairo_curve_to(cr, x - 30, 470, x + 30, 420, x - 5, 330 + (x > 300 ? 40 : 0));
        ink(cr, rgb(0x2f9b5a), 12);
    }
    // A jellyfish and a little friend swimming above, so the open water has landmarks too.
    cairo_move_to(cr, 50, 120);
    cairo_curve_to(cr, 50, 50, 140, 50, 140, 120);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xff8fd0), 4);
    for (int i = 0; i < 4; ++i) {
        const double x = 62 + i * 22;
        cairo_move_to(cr, x, 122);
        cairo_curve_to(cr, x - 10, 145, x + 10, 160, x, 185);
    }
    ink(cr, rgb(0xd05aa0), 5);
    disc(cr, 82, 96, 5);
    disc(cr, 108, 96, 5);
    fill(cr, kInk);
    cairo_move_to(cr, 255, 95);
    cairo_curve_to(cr, 275, 65, 325, 65, 345, 95);
    cairo_curve_to(cr, 325, 125, 275, 125, 255, 95);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xffa230), 3);
    cairo_move_to(cr, 345, 95);
    cairo_line_to(cr, 372, 75);
    cairo_line_to(cr, 372, 115);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xff7a1a), 3);
    disc(cr, 272, 90, 5);
    fill(cr, kInk);
    drawFlower(cr, 470, 560, 18, rgb(0xff8fb1), rgb(0xffe08a));
    ellipsePath(cr, 160, 570, 22, 14);
    shadedFill(cr, rgb(0xffb38a), 3);
    setColor(cr, {1, 1, 1}, 0.55);
    for (auto [x, y, r] : {std::tuple{520.0, 200.0, 10.0}, {545.0, 150.0, 7.0}, {530.0, 95.0, 12.0},
                           {560.0, 40.0, 8.0}, {185.0, 40.0, 9.0}, {300.0, 40.0, 7.0}}) {
        disc(cr, x, y, r);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void gardenSetting(cairo_t* cr, double w, double h) {
    sky(cr, w, h, rgb(0x8fd3ff), rgb(0xe3f6ff));
    sun(cr, 540, 70, 38);
    setColor(cr, {1, 1, 1}, 0.9);
    cloudPath(cr, 110, 80, 170, 70);
    cairo_fill(cr);
    // A picket fence behind the grass.
    for (double x = 5; x < w; x += 46) {
        cairo_move_to(cr, x, 500);
        cairo_line_to(cr, x, 380);
        cairo_line_to(cr, x + 16, 362);
        cairo_line_to(cr, x + 32, 380);
        cairo_line_to(cr, x + 32, 500);
        cairo_close_path(cr);
        shadedFill(cr, rgb(0xfff8ee), 3);
    }
    ground(cr, w, h, 470, rgb(0x8fdc5a), rgb(0x4fa83a));
    for (int i = 0; i < 5; ++i)
        drawFlower(cr, 40 + i * 130 + (i % 2) * 20, 565 - (i % 2) * 20, 15, hsv(60 * i + 10, 0.6, 1), rgb(0xffd23f));
    ellipsePath(cr, 540, 520, 42, 16);   // the water bowl
    shadedFill(cr, rgb(0x3d7be0), 3);
}

void picnicSetting(cairo_t* cr, double w, double h) {
    sky(cr, w, h, rgb(0x9fdcff), rgb(0xfff1c9));
    sun(cr, 80, 70, 36);
    setColor(cr, {1, 1, 1}, 0.9);
    cloudPath(cr, 480, 80, 170, 70);
    cairo_fill(cr);
    // The checked cloth on the table, and a plate under the burger.
    cairo_rectangle(cr, 0, 440, w, h - 440);
    fill(cr, rgb(0xffffff));
    setColor(cr, rgb(0xe8412f), 0.75);
    for (double x = 0; x < w; x += 68) {
        cairo_rectangle(cr, x, 440, 34, h - 440);
        cairo_fill(cr);
    }
    for (double y = 440; y < h; y += 40) {
        cairo_rectangle(cr, 0, y, w, 20);
        cairo_fill(cr);
    }
    ellipsePath(cr, w / 2, 492, 285, 44);
    setColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    ink(cr, rgb(0x9aa8b8), 4);
    ellipsePath(cr, w / 2, 492, 225, 28);
    ink(cr, rgb(0xd3dbe6), 3);
    // A cup of lemonade with a straw.
    cairo_move_to(cr, 40, 420);
    cairo_line_to(cr, 95, 420);
    cairo_line_to(cr, 88, 520);
    cairo_line_to(cr, 47, 520);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xfff07a), 3);
    cairo_move_to(cr, 75, 425);
    cairo_line_to(cr, 90, 370);
    ink(cr, rgb(0x3bb3f5), 6);
}

void drawPuzzleFull(cairo_t* cr, int k, double w, double h) {
    k = std::clamp(k, 1, 5);
    switch (k) {
        case 1: snowSetting(cr, w, h); break;
        case 2: roomSetting(cr, w, h); break;
        case 3: seaSetting(cr, w, h); break;
        case 4: gardenSetting(cr, w, h); break;
        default: picnicSetting(cr, w, h); break;
    }
    cairo_save(cr);
    cairo_scale(cr, w / 612, h / 606);
    objectSpace(cr);
    // A soft shadow on the ground under it.
    double lowest = 1e9;
    for (auto [x, y] : kOutline[k - 1]) lowest = std::min(lowest, y);
    if (k != 3) softShadow(cr, 316, lowest + 8, 240, 22, 0.25);
    if (k == 1) snowmanArms(cr);
    cairo_save(cr);
    outlinePath(cr, k);
    cairo_clip(cr);
    switch (k) {
        case 1: snowman(cr); break;
        case 2: sofa(cr); break;
        case 3: fish(cr); break;
        case 4: doghouse(cr); break;
        default: burger(cr); break;
    }
    cairo_restore(cr);
    outlinePath(cr, k);
    ink(cr, kInk, 7);
    if (k == 1) snowmanHat(cr);
    cairo_restore(cr);
}

// The board: a wooden tray whose well holds the 612 x 606 grid of tiles with 14 units at the
// sides.
void drawTray(cairo_t* cr, const AssetEntry& e) {
    const double w = e.w, h = e.h;
    const RGB wood = rgb(0xc98d5a);
    roundedRect(cr, 3, 3, w - 6, h - 6, 26);
    linearGradient(cr, 0, 0, w, h, {{0, lighten(wood, 0.2)}, {1, darken(wood, 0.15)}});
    cairo_fill_preserve(cr);
    ink(cr, darken(wood, 0.45), 4);
    setColor(cr, darken(wood, 0.25), 0.35);
    cairo_set_line_width(cr, 2);
    for (double y = 20; y < h - 10; y += 26) {
        cairo_move_to(cr, 10, y);
        cairo_curve_to(cr, w * 0.3, y + 6, w * 0.7, y - 6, w - 10, y + 3);
    }
    cairo_stroke(cr);
    const double mx = (w - 612) / 2, my = (h - 606) / 2;
    roundedRect(cr, mx - 3, my - 3, 618, 612, 6);
    fill(cr, darken(wood, 0.5));
    cairo_rectangle(cr, mx, my, 612, 606);
    fill(cr, rgb(0x5a3a22));
    setColor(cr, {1, 1, 1}, 0.08);
    for (int i = 1; i < 3; ++i) {
        cairo_rectangle(cr, mx + i * 204 - 1, my, 2, 606);
        cairo_rectangle(cr, mx, my + i * 202 - 1, 612, 2);
    }
    cairo_fill(cr);
}

// The room the puzzle is played in: a warm wall with a frame for the guide picture, a shelf of
// toys and a floor.
void drawPuzzleRoom(cairo_t* cr, const AssetEntry& e) {
    const double w = e.w, h = e.h, floorY = h * 0.62;
    cairo_rectangle(cr, 0, 0, w, floorY);
    linearGradient(cr, 0, 0, 0, floorY, {{0, rgb(0xffe3b3)}, {1, rgb(0xf5c27a)}});
    cairo_fill(cr);
    // Puzzle-piece wallpaper.
    setColor(cr, {1, 1, 1}, 0.22);
    for (double y = 40; y < floorY; y += 110)
        for (double x = 30 + ((int)(y / 110) % 2) * 55; x < w; x += 110) {
            roundedRect(cr, x - 18, y - 18, 36, 36, 6);
            disc(cr, x + 18, y, 9);
            disc(cr, x, y - 18, 9);
            cairo_fill(cr);
        }
    // The frame the guide picture hangs in: centred at (W/2, H/2 + 300), 0.3 of 612 x 606.
    const double gx = w / 2, gy = h / 2 - 300, fw = 612 * 0.3 + 34, fh = 606 * 0.3 + 34;
    softShadow(cr, gx + 6, gy + 8, fw / 2 + 6, fh / 2 + 6, 0.25);
    roundedRect(cr, gx - fw / 2, gy - fh / 2, fw, fh, 10);
    shadedFill(cr, rgb(0xb9773f), 4);
    cairo_rectangle(cr, gx - fw / 2 + 13, gy - fh / 2 + 13, fw - 26, fh - 26);
    fill(cr, rgb(0xfff6e0));
    cairo_move_to(cr, gx - 40, gy - fh / 2);
    cairo_line_to(cr, gx, gy - fh / 2 - 40);
    cairo_line_to(cr, gx + 40, gy - fh / 2);
    ink(cr, rgb(0x6b4424), 3);
    disc(cr, gx, gy - fh / 2 - 40, 6);
    fill(cr, rgb(0x6b4424));
    // A shelf with toys on each side of the frame.
    for (int s : {-1, 1}) {
        const double x = s < 0 ? 20 : w - 170;
        roundedRect(cr, x, 330, 150, 16, 5);
        shadedFill(cr, rgb(0x9a6238), 3);
        if (s < 0) {
            drawBall(cr, x + 45, 302, 26, rgb(0xff5fa2));
            drawBone(cr, x + 110, 318, 70, 20, -10, rgb(0xfff4dc));
        } else {
            roundedRect(cr, x + 20, 270, 56, 60, 6);
            shadedFill(cr, rgb(0x4fb3ff), 3);
            textCentered(cr, "A", x + 48, 300, 34, {1, 1, 1}, rgb(0x1d6fc0), 2);
            roundedRect(cr, x + 86, 285, 46, 45, 6);
            shadedFill(cr, rgb(0x8bd64a), 3);
            textCentered(cr, "B", x + 109, 308, 28, {1, 1, 1}, rgb(0x3b7a1e), 2);
        }
    }
    cairo_rectangle(cr, 0, floorY, w, h - floorY);
    linearGradient(cr, 0, floorY, 0, h, {{0, rgb(0xd99a5b)}, {1, rgb(0xb0733d)}});
    cairo_fill(cr);
    setColor(cr, darken(rgb(0xb0733d), 0.3), 0.5);
    cairo_set_line_width(cr, 3);
    for (double x = -200; x < w + 200; x += 90) {
        cairo_move_to(cr, w / 2 + (x - w / 2) * 0.35, floorY);
        cairo_line_to(cr, x, h);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, floorY - 8, w, 16);
    fill(cr, rgb(0xfff1dc));
}

const ArtRule kRules[] = {
    filling("Puzzle_BG.jpg", [](cairo_t* cr, const AssetEntry& e, int, int) { drawPuzzleRoom(cr, e); }),
    {"Puzzle_Box.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawTray(cr, e); }},
    filling("Puzzle_Full_%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawPuzzleFull(cr, a, e.w, e.h); }),
    // Tile b is cell b of the 3 x 3 cut of the full picture, so the solved board is the picture.
    filling("Puzzel%d_Box%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int b) {
         const int col = (std::clamp(b, 1, 9) - 1) % 3, row = (std::clamp(b, 1, 9) - 1) / 3;
         cairo_save(cr);
         cairo_translate(cr, -col * e.w, -row * e.h);
         drawPuzzleFull(cr, a, e.w * 3.0, e.h * 3.0);
         cairo_restore(cr);
         // A bevel so each piece reads as a piece, and a dark spot where the game writes its
         // number (a label at 30, 30 from the top left).
         cairo_rectangle(cr, 1.5, 1.5, e.w - 3, e.h - 3);
         setColor(cr, {1, 1, 1}, 0.7);
         cairo_set_line_width(cr, 3);
         cairo_stroke(cr);
         cairo_move_to(cr, e.w - 1.5, 3);
         cairo_line_to(cr, e.w - 1.5, e.h - 1.5);
         cairo_line_to(cr, 3, e.h - 1.5);
         setColor(cr, {0, 0, 0}, 0.3);
         cairo_stroke(cr);
         disc(cr, 30, 30, 21);
         setColor(cr, kInk, 0.55);
         cairo_fill_preserve(cr);
         setColor(cr, {1, 1, 1}, 0.8);
         cairo_set_line_width(cr, 2.5);
         cairo_stroke(cr);
     }),
};

}  // namespace

std::span<const ArtRule> puzzleArt() { return kRules; }

}  // namespace gen
