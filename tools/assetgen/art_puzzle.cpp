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


const RGB kInk{0.17, 0.15, 0.26};

// The picture's canvas units: canvas x 316 and y 540 land at (306, 330) of the 612 x 606
// picture, scaled by 0.85 with y turned down, so every object stands in the middle with sky
// above and ground below, and every tile holds a piece worth recognising.
void objectSpace(cairo_t* cr) {
    cairo_translate(cr, 306, 330);
    cairo_scale(cr, 0.85, -0.85);
    cairo_translate(cr, -316, -540);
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

// ---- the objects, in canvas units, painted inside their clipped outline ---------------------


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
    for (auto [x, y] : dreamDots(k)) lowest = std::min(lowest, y);
    if (k != 3) softShadow(cr, 316, lowest + 8, 240, 22, 0.25);
    if (k == 1) snowmanArms(cr);
    drawDreamObject(cr, k, 7);   // the very picture the child drew by its dots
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
    // The room goes on past the canvas (L..R, T..B): a wider window sees more wall and floor.
    const double L = -e.bleedX, R = w + e.bleedX, T = -e.bleedY, B = h + e.bleedY;
    cairo_rectangle(cr, L, T, R - L, floorY - T);
    linearGradient(cr, 0, 0, 0, floorY, {{0, rgb(0xffe3b3)}, {1, rgb(0xf5c27a)}});
    cairo_fill(cr);
    // Puzzle-piece wallpaper.
    setColor(cr, {1, 1, 1}, 0.22);
    for (double y = 40 - 110 * std::ceil(-T / 110); y < floorY; y += 110)
        for (double x = 30 + (std::lround(std::floor(y / 110)) % 2 != 0) * 55 - 110 * std::ceil(-L / 110); x < R; x += 110) {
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
    cairo_rectangle(cr, L, floorY, R - L, B - floorY);
    linearGradient(cr, 0, floorY, 0, h, {{0, rgb(0xd99a5b)}, {1, rgb(0xb0733d)}});
    cairo_fill(cr);
    setColor(cr, darken(rgb(0xb0733d), 0.3), 0.5);
    cairo_set_line_width(cr, 3);
    // Boards running away from the viewer, drawn on to the bottom of the bleed.
    const double run = (B - floorY) / (h - floorY);
    for (double x = -200 - 90 * std::ceil(-L / 90 / run); x < R / run + 200; x += 90) {
        const double top = w / 2 + (x - w / 2) * 0.35;
        cairo_move_to(cr, top, floorY);
        cairo_line_to(cr, top + (x - top) * run, B);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, L, floorY - 8, R - L, 16);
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
