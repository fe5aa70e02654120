// Bedtime: the bedroom at night with its bed, bedside table and shelf, the curtains, the lamp on
// and off, the pillow, the blanket, the music box, the basket and the little signs of sleep.
// Drawn in image coordinates (y down); the room's places match the scene's (canvas y = 1136 - y).
#include <cmath>
#include <string>

#include "GenericArt.h"

namespace gen {
namespace {

const RGB kInk{0.18, 0.14, 0.3};
const RGB kWood = rgb(0xb07845), kPine = rgb(0xd9a066);
const RGB kQuilt = rgb(0x7fb2f0), kQuiltLight = rgb(0xeaf3ff), kStar = rgb(0xffd95a);
const RGB kPillow = rgb(0xf4eefc), kCurtain = rgb(0x9b4f96), kGold = rgb(0xf2c14e);

void fillShade(cairo_t* cr, RGB c, double x0, double y0, double x1, double y1, double a = 1) {
    linearShadeFill(cr, c, x0, y0, x1, y1, 0.3, 0.2, a);
}
void ink(cairo_t* cr, RGB c, double w = 3) { roundStroke(cr, c, w); }

// A wooden board with its grain.
void board(cairo_t* cr, double x, double y, double w, double h, RGB c, double r = 8) {
    roundedRect(cr, x, y, w, h, r);
    fillShade(cr, c, x, y, x, y + h);
    ink(cr, darken(c, 0.5), 3);
    setColor(cr, darken(c, 0.25), 0.35);
    cairo_set_line_width(cr, 1.5);
    for (double gy = y + h * 0.3; gy < y + h - 4; gy += std::max(8.0, h * 0.3)) {
        cairo_move_to(cr, x + 8, gy);
        cairo_curve_to(cr, x + w * 0.3, gy - 3, x + w * 0.6, gy + 3, x + w - 8, gy);
    }
    cairo_stroke(cr);
}

// The quilt's pattern inside the current clip: soft checks with little stars.
void quiltPattern(cairo_t* cr, double x, double y, double w, double h, double cell) {
    for (int i = 0; i * cell < w; ++i)
        for (int j = 0; j * cell < h; ++j) {
            if ((i + j) % 2) continue;
            cairo_rectangle(cr, x + i * cell, y + j * cell, cell, cell);
            setColor(cr, kQuiltLight, 0.55);
            cairo_fill(cr);
            starPath(cr, x + (i + 0.5) * cell, y + (j + 0.5) * cell, cell * 0.28, cell * 0.12, 5);
            setColor(cr, kStar, 0.9);
            cairo_fill(cr);
        }
}

// ---- the room ----------------------------------------------------------------------------------

// The bedroom: the canvas (640 x 1136) in the middle of the picture, the papered wall and the
// floor boards running on past it on every side, so a wide or tall window shows more of the room
// with the bed still under the puppy.
void drawRoomBG(cairo_t* cr, double W, double H) {
    const double w = 640, ox = (W - w) / 2, oy = (H - 1136) / 2;
    const double floorY = oy + 690;
    // The wall at night, with faint moons and stars on the paper, in step with the canvas's.
    cairo_rectangle(cr, 0, 0, W, floorY);
    linearGradient(cr, 0, oy, 0, floorY, {{0, rgb(0x262a66)}, {1, rgb(0x4b4b98)}});
    cairo_fill(cr);
    for (int row = -(int)std::ceil(oy / 80); oy + 30 + row * 80 < floorY - 20; ++row) {
        const double y = oy + 30 + row * 80;
        for (double x = ox - 80 * std::ceil(ox / 80) + 30 + ((row % 2 + 2) % 2) * 40 - 80; x < W; x += 80) {
            starPath(cr, x, y, 7, 3, 5);
            setColor(cr, rgb(0xc9c6ff), 0.25);
            cairo_fill(cr);
        }
    }
    // The skirting and the floor boards.
    cairo_rectangle(cr, 0, floorY, W, H - floorY);
    linearGradient(cr, 0, floorY, 0, oy + 1136, {{0, rgb(0x7a5236)}, {1, rgb(0x5b3a26)}});
    cairo_fill(cr);
    setColor(cr, rgb(0x3e2718), 0.5);
    cairo_set_line_width(cr, 2);
    for (double y = floorY + 40; y < H; y += 56) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    cairo_stroke(cr);
    Rand boards(hashName("Sleep_BG floor"));
    for (double y = floorY; y < H; y += 56)
        for (double x = boards.range(40, 160) - 220 * std::ceil(ox / 220); x < W; x += 220) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, std::min(H, y + (y == floorY ? 40 : 56)));
        }
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, floorY - 14, W, 18);
    fillShade(cr, rgb(0xe9e2f7), 0, floorY - 14, 0, floorY + 4);
    cairo_fill(cr);

    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    const double h = 1136;
    Rand rnd(hashName("Sleep_BG"));
    // The window with the night sky and the moon (canvas x 62..338, y 770..1040).
    const double wx = 70, wy = 104, ww = 260, wh = 258;
    roundedRect(cr, wx, wy, ww, wh, 14);
    linearGradient(cr, 0, wy, 0, wy + wh, {{0, rgb(0x101848)}, {1, rgb(0x2c3d8c)}});
    cairo_fill(cr);
    cairo_save(cr);
    roundedRect(cr, wx, wy, ww, wh, 14);
    cairo_clip(cr);
    for (int i = 0; i < 16; ++i) {
        starPath(cr, wx + rnd.range(10, ww - 10), wy + rnd.range(10, wh - 10), rnd.range(3, 7), 1.5, 4);
        setColor(cr, rgb(0xfff7c8), rnd.range(0.6, 1));
        cairo_fill(cr);
    }
    cairo_arc(cr, wx + ww * 0.7, wy + wh * 0.3, 40, 0, 2 * M_PI);
    setColor(cr, rgb(0xfff1a8));
    cairo_fill(cr);
    cairo_arc(cr, wx + ww * 0.7 + 20, wy + wh * 0.3 - 10, 36, 0, 2 * M_PI);
    setColor(cr, rgb(0x142055));
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, wx, wy, ww, wh, 14);
    ink(cr, rgb(0xf3ecff), 14);
    cairo_move_to(cr, wx + ww / 2, wy);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_move_to(cr, wx, wy + wh / 2);
    cairo_line_to(cr, wx + ww, wy + wh / 2);
    ink(cr, rgb(0xf3ecff), 8);
    roundedRect(cr, wx - 12, wy + wh, ww + 24, 14, 6);   // the sill
    fillShade(cr, rgb(0xf3ecff), 0, wy + wh, 0, wy + wh + 14);
    ink(cr, rgb(0x8a86b0), 2);
    // The curtain rail.
    roundedRect(cr, 40, 78, 320, 12, 6);
    fillShade(cr, kGold, 0, 78, 0, 90);
    ink(cr, darken(kGold, 0.5), 2);
    for (double x : {40.0, 360.0}) {
        cairo_arc(cr, x, 84, 10, 0, 2 * M_PI);
        ballFill(cr, kGold, 2);
    }

    // The shelf (canvas top at y 880, clear of the tool bar on the right) with books; the music
    // box goes on its right half.
    board(cr, 350, 256, 198, 16, kPine, 4);
    for (double bx : {364.0, 516.0}) {
        cairo_move_to(cr, bx, 272);
        cairo_line_to(cr, bx, 300);
        cairo_line_to(cr, bx + 18, 272);
        cairo_close_path(cr);
        fillShade(cr, darken(kPine, 0.2), bx, 272, bx, 300);
        ink(cr, darken(kPine, 0.5), 2);
    }
    const RGB books[3] = {rgb(0xe5637a), rgb(0x5fc4a8), rgb(0xf0b24a)};
    for (int i = 0; i < 3; ++i) {
        const double bh = 62 - i * 8;
        roundedRect(cr, 358 + i * 15, 256 - bh, 14, bh, 3);
        fillShade(cr, books[i], 0, 256 - bh, 0, 256);
        ink(cr, darken(books[i], 0.5), 2);
    }

    // A picture of a bone on the wall, over the bed's foot.
    roundedRect(cr, 410, 380, 96, 76, 6);
    fillShade(cr, rgb(0xfff5e0), 0, 380, 0, 456);
    ink(cr, kPine, 7);
    drawBone(cr, 458, 418, 62, 20, -15, rgb(0xfaf3e3));

    // The bedside table (canvas x 540..635, y 420..578).
    board(cr, 540, 558, 96, 18, kPine, 5);
    roundedRect(cr, 548, 574, 80, 112, 6);
    fillShade(cr, kWood, 548, 574, 548, 686);
    ink(cr, darken(kWood, 0.5), 3);
    roundedRect(cr, 556, 590, 64, 36, 5);
    fillShade(cr, lighten(kWood, 0.15), 0, 590, 0, 626);
    ink(cr, darken(kWood, 0.5), 2);
    cairo_arc(cr, 588, 608, 5, 0, 2 * M_PI);
    ballFill(cr, kGold, 1.5);
    for (double lx : {552.0, 616.0}) {
        roundedRect(cr, lx, 684, 10, 22, 3);
        fillShade(cr, darken(kWood, 0.2), 0, 684, 0, 706);
        ink(cr, darken(kWood, 0.5), 2);
    }

    // The rug.
    cairo_save(cr);
    cairo_translate(cr, 330, 880);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, 250, 0, 2 * M_PI);
    cairo_restore(cr);
    fillShade(cr, rgb(0xc77dbb), 0, 810, 0, 950);
    ink(cr, rgb(0x8b4f86), 4);
    cairo_save(cr);
    cairo_translate(cr, 330, 880);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, 205, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_dash(cr, (const double[]){10, 8}, 2, 0);
    ink(cr, rgb(0xf3c6ea), 3);
    cairo_set_dash(cr, nullptr, 0, 0);

    // The bed: headboard on the left, footboard on the right, a white sheet on the mattress.
    const double top = 526, frameTop = 566, bottom = 706;
    cairo_move_to(cr, 22, bottom);
    cairo_line_to(cr, 22, 360);
    cairo_curve_to(cr, 22, 300, 100, 300, 100, 360);
    cairo_line_to(cr, 100, bottom);
    cairo_close_path(cr);
    fillShade(cr, kWood, 22, 300, 22, bottom);
    ink(cr, darken(kWood, 0.5), 4);
    heartPath(cr, 61, 380, 34);
    setColor(cr, rgb(0xf4a3c0));
    cairo_fill(cr);
    roundedRect(cr, 40, top, 498, frameTop - top + 10, 16);   // mattress and sheet
    fillShade(cr, rgb(0xf7f7ff), 40, top, 40, frameTop + 10);
    ink(cr, rgb(0x9aa0c8), 3);
    roundedRect(cr, 40, frameTop, 500, bottom - frameTop - 20, 10);   // the frame's side
    fillShade(cr, kPine, 40, frameTop, 40, bottom - 20);
    ink(cr, darken(kPine, 0.5), 4);
    for (double px = 120; px < 520; px += 100) {   // panels on the side
        roundedRect(cr, px - 35, frameTop + 22, 70, bottom - frameTop - 64, 8);
        setColor(cr, darken(kPine, 0.15));
        cairo_fill_preserve(cr);
        ink(cr, darken(kPine, 0.45), 2);
    }
    for (double lx : {50.0, 512.0}) {
        roundedRect(cr, lx, bottom - 24, 22, 28, 5);
        fillShade(cr, darken(kWood, 0.2), 0, bottom - 24, 0, bottom + 4);
        ink(cr, darken(kWood, 0.5), 2);
    }
    cairo_move_to(cr, 500, bottom - 20);
    cairo_line_to(cr, 500, 470);
    cairo_curve_to(cr, 500, 440, 540, 440, 540, 470);
    cairo_line_to(cr, 540, bottom - 20);
    cairo_close_path(cr);
    fillShade(cr, kWood, 500, 440, 500, bottom);
    ink(cr, darken(kWood, 0.5), 4);
    cairo_restore(cr);
    (void)w, (void)h;
}

// ---- the pieces --------------------------------------------------------------------------------

// Gathered at the top by the rail's rings, in soft folds, a wavy hem.
void drawCurtain(cairo_t* cr, double w, double h) {
    auto shape = [&] {
        cairo_move_to(cr, 4, 4);
        cairo_line_to(cr, w - 4, 4);
        cairo_line_to(cr, w - 4, h - 16);
        for (int i = 0; i < 4; ++i) {
            const double x0 = w - 4 - i * (w - 8) / 4, x1 = x0 - (w - 8) / 4;
            cairo_curve_to(cr, x0 - 8, h - 2, x1 + 8, h - 2, x1, h - 16);
        }
        cairo_close_path(cr);
    };
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    linearGradient(cr, 0, 0, w, 0,
                   {{0, darken(kCurtain, 0.25)}, {0.2, lighten(kCurtain, 0.15)}, {0.4, darken(kCurtain, 0.1)},
                    {0.6, lighten(kCurtain, 0.15)}, {0.8, darken(kCurtain, 0.1)}, {1, lighten(kCurtain, 0.1)}});
    cairo_fill(cr);
    for (double y = 40; y < h - 20; y += 60)
        for (double x = 22 + (int(y / 60) % 2) * 30; x < w; x += 60) {
            starPath(cr, x, y, 8, 3.5, 5);
            setColor(cr, kStar, 0.8);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    shape();
    ink(cr, darken(kCurtain, 0.5), 3);
    for (double x = 14; x < w; x += 34) {   // the rings on the rail
        cairo_arc(cr, x, 10, 6, 0, 2 * M_PI);
        ink(cr, kGold, 3);
    }
}

// A lamp with a round foot, a thin stem and a pleated shade; lit, the shade glows.
void drawLamp(cairo_t* cr, double w, double h, bool lit) {
    const double cx = w / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, h - 14);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
    cairo_restore(cr);
    fillShade(cr, rgb(0x7dd3c0), 0, h - 26, 0, h - 2);
    ink(cr, darken(rgb(0x7dd3c0), 0.5), 2.5);
    roundedRect(cr, cx - 5, 84, 10, h - 100, 4);
    fillShade(cr, rgb(0x7dd3c0), cx - 5, 0, cx + 5, 0);
    ink(cr, darken(rgb(0x7dd3c0), 0.5), 2);
    if (lit) {
        cairo_arc(cr, cx, 86, 14, 0, 2 * M_PI);
        setColor(cr, rgb(0xfff6c0));
        cairo_fill(cr);
    }
    const RGB shade = lit ? rgb(0xffd86b) : rgb(0x9a8a6a);
    cairo_move_to(cr, cx - 28, 8);
    cairo_line_to(cr, cx + 28, 8);
    cairo_line_to(cr, cx + 50, 88);
    cairo_line_to(cr, cx - 50, 88);
    cairo_close_path(cr);
    if (lit) radialShadeFill(cr, shade, cx, 70, 70, 0.45, 0.05, 1);
    else fillShade(cr, shade, 0, 8, 0, 88);
    ink(cr, darken(shade, 0.5), 3);
    setColor(cr, darken(shade, 0.25), 0.6);
    cairo_set_line_width(cr, 2);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, cx + i * 11, 10);
        cairo_line_to(cr, cx + i * 19, 86);
    }
    cairo_stroke(cr);
}

void drawGlow(cairo_t* cr, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
    radialGradient(cr, w / 2, h / 2, 0, w / 2, h / 2, w / 2 - 2,
                   {{0, rgb(0xfff3b0), 0.65}, {0.45, rgb(0xffe07a), 0.3}, {1, rgb(0xffd050), 0}});
    cairo_fill(cr);
}

// A plump pillow with pinched corners and a stitched edge.
void drawPillow(cairo_t* cr, double w, double h) {
    const double m = 6;
    cairo_move_to(cr, m, m);
    cairo_curve_to(cr, w * 0.35, h * 0.16, w * 0.65, h * 0.16, w - m, m);
    cairo_curve_to(cr, w - w * 0.08, h * 0.35, w - w * 0.08, h * 0.65, w - m, h - m);
    cairo_curve_to(cr, w * 0.65, h * 0.84, w * 0.35, h * 0.84, m, h - m);
    cairo_curve_to(cr, w * 0.08, h * 0.65, w * 0.08, h * 0.35, m, m);
    cairo_close_path(cr);
    radialShadeFill(cr, kPillow, w * 0.4, h * 0.35, w * 0.6, 0.4, 0.18, 1);
    ink(cr, rgb(0x9d8fc4), std::max(2.0, w * 0.012));
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 0.8, 0.62);
    cairo_translate(cr, -w / 2, -h / 2);
    cairo_move_to(cr, m, m);
    cairo_curve_to(cr, w * 0.35, h * 0.16, w * 0.65, h * 0.16, w - m, m);
    cairo_curve_to(cr, w - w * 0.08, h * 0.35, w - w * 0.08, h * 0.65, w - m, h - m);
    cairo_curve_to(cr, w * 0.65, h * 0.84, w * 0.35, h * 0.84, m, h - m);
    cairo_curve_to(cr, w * 0.08, h * 0.65, w * 0.08, h * 0.35, m, m);
    cairo_restore(cr);
    cairo_set_dash(cr, (const double[]){6, 5}, 2, 0);
    ink(cr, rgb(0xb9a9e3), std::max(1.5, w * 0.008));
    cairo_set_dash(cr, nullptr, 0, 0);
    heartPath(cr, w / 2, h / 2, h * 0.28);
    setColor(cr, rgb(0xf4a3c0), 0.8);
    cairo_fill(cr);
}

// The quilt laid over the puppy: a turned-down hem along the top, checks and stars below.
// The quilt drawn over the lying puppy (figure layer units, 625 x 405): its top follows the
// puppy's back and rises over the tail so none of it shows through, its end rounds off over the
// haunch well inside the bed's foot, and it hangs over the mattress's edge below. The sheet is
// folded back over it along the neck, where the head lies on top.
void drawBlanket(cairo_t* cr, double w, double h) {
    const double sx = w / 625, sy = h / 405;
    auto shape = [&] {
        cairo_move_to(cr, 14 * sx, 128 * sy);
        cairo_curve_to(cr, 80 * sx, 84 * sy, 170 * sx, 56 * sy, 260 * sx, 50 * sy);
        cairo_curve_to(cr, 350 * sx, 46 * sy, 420 * sx, 60 * sy, 470 * sx, 44 * sy);
        cairo_curve_to(cr, 510 * sx, 30 * sy, 530 * sx, 8 * sy, 568 * sx, 8 * sy);    // over the tail
        cairo_curve_to(cr, 600 * sx, 8 * sy, 618 * sx, 40 * sy, 618 * sx, 110 * sy);  // the haunch
        cairo_curve_to(cr, 620 * sx, 220 * sy, 620 * sx, 320 * sy, 612 * sx, 392 * sy);
        cairo_curve_to(cr, 440 * sx, 400 * sy, 200 * sx, 400 * sy, 10 * sx, 394 * sy);  // the hanging edge
        cairo_curve_to(cr, 6 * sx, 300 * sy, 8 * sx, 200 * sy, 14 * sx, 128 * sy);
        cairo_close_path(cr);
    };
    shape();
    fillShade(cr, kQuilt, 0, 0, 0, h);
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    quiltPattern(cr, 0, 0, w, h, 64 * sx);
    // soft folds where it drapes over the back and down the side
    for (const double fx : {200.0, 340.0, 480.0}) {
        cairo_move_to(cr, fx * sx, 70 * sy);
        cairo_curve_to(cr, (fx - 20) * sx, 170 * sy, (fx + 15) * sx, 290 * sy, (fx - 5) * sx, 400 * sy);
        setColor(cr, rgb(0x3f6fb0), 0.25);
        cairo_set_line_width(cr, 10 * sx);
        cairo_stroke(cr);
    }
    // the hem: the sheet folded back over it along the neck
    cairo_move_to(cr, 0, 100 * sy);
    cairo_curve_to(cr, 50 * sx, 84 * sy, 100 * sx, 80 * sy, 118 * sx, 100 * sy);
    cairo_curve_to(cr, 110 * sx, 200 * sy, 114 * sx, 320 * sy, 110 * sx, 405 * sy);
    cairo_line_to(cr, 0, 405 * sy);
    cairo_close_path(cr);
    fillShade(cr, kQuiltLight, 0, 0, 120 * sx, 0);
    cairo_move_to(cr, 118 * sx, 100 * sy);
    cairo_curve_to(cr, 110 * sx, 200 * sy, 114 * sx, 320 * sy, 110 * sx, 405 * sy);
    setColor(cr, rgb(0x9ab6e0));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    shape();
    ink(cr, rgb(0x3f6fb0), 6);
}

// The blanket folded in a neat stack, with the hem on top.
void drawFoldedBlanket(cairo_t* cr, double w, double h) {
    for (int i = 2; i >= 0; --i) {
        const double y = 10 + i * (h - 24) / 3.2, hh = (h - 24) / 2.4;
        roundedRect(cr, 8 + i * 2, y, w - 16 - i * 4, hh, 12);
        fillShade(cr, i == 0 ? kQuiltLight : kQuilt, 0, y, 0, y + hh);
        cairo_save(cr);
        roundedRect(cr, 8 + i * 2, y, w - 16 - i * 4, hh, 12);
        cairo_clip(cr);
        if (i) quiltPattern(cr, 8, y, w, hh, 26);
        cairo_restore(cr);
        roundedRect(cr, 8 + i * 2, y, w - 16 - i * 4, hh, 12);
        ink(cr, rgb(0x3f6fb0), 3);
    }
    starPath(cr, w / 2, 10 + (h - 24) / 4.8, 11, 5, 5);
    setColor(cr, kStar);
    cairo_fill(cr);
}

// A wooden music box with its lid open, a winding key and notes on its front.
void drawMusicBox(cairo_t* cr, double w, double h) {
    const double bx = 12, by = h * 0.42, bw = w - 34, bh = h * 0.5;
    cairo_move_to(cr, bx + 4, by);   // the open lid, tipped back
    cairo_line_to(cr, bx + 14, 8);
    cairo_line_to(cr, bx + bw - 10, 8);
    cairo_line_to(cr, bx + bw - 4, by);
    cairo_close_path(cr);
    fillShade(cr, rgb(0xe88aa8), 0, 8, 0, by);
    ink(cr, darken(rgb(0xe88aa8), 0.5), 3);
    cairo_move_to(cr, bx + 14, by - 6);
    cairo_line_to(cr, bx + 20, 16);
    cairo_line_to(cr, bx + bw - 16, 16);
    cairo_line_to(cr, bx + bw - 12, by - 6);
    cairo_close_path(cr);
    setColor(cr, rgb(0xfbd9e4));
    cairo_fill(cr);
    starPath(cr, bx + bw / 2, (by + 16) / 2, 10, 4.5, 5);
    setColor(cr, kStar);
    cairo_fill(cr);
    roundedRect(cr, bx, by, bw, bh, 8);   // the box
    fillShade(cr, rgb(0xe85d86), bx, by, bx, by + bh);
    ink(cr, darken(rgb(0xe85d86), 0.5), 3);
    roundedRect(cr, bx, by + bh * 0.4, bw, 8, 2);
    fillShade(cr, kGold, 0, by + bh * 0.4, 0, by + bh * 0.4 + 8);
    cairo_fill(cr);
    textCentered(cr, "\u266A\u266B", bx + bw / 2, by + bh * 0.72, bh * 0.42, rgb(0xfff4d6), darken(rgb(0xe85d86), 0.5), 1.5);
    // The winding key at the side.
    cairo_move_to(cr, bx + bw, by + bh * 0.5);
    cairo_line_to(cr, w - 12, by + bh * 0.5);
    ink(cr, darken(kGold, 0.4), 4);
    for (double dy : {-9.0, 9.0}) {
        cairo_arc(cr, w - 10, by + bh * 0.5 + dy, 7, 0, 2 * M_PI);
        ballFill(cr, kGold, 2);
    }
}

// A woven basket, wide and low, for the things of the night.
void drawBasket(cairo_t* cr, double w, double h) {
    const double top = h * 0.3;
    cairo_move_to(cr, 8, top);
    cairo_line_to(cr, w - 8, top);
    cairo_line_to(cr, w - 26, h - 8);
    cairo_line_to(cr, 26, h - 8);
    cairo_close_path(cr);
    fillShade(cr, rgb(0xd9a35c), 0, top, 0, h);
    cairo_save(cr);
    cairo_move_to(cr, 8, top);
    cairo_line_to(cr, w - 8, top);
    cairo_line_to(cr, w - 26, h - 8);
    cairo_line_to(cr, 26, h - 8);
    cairo_close_path(cr);
    cairo_clip(cr);
    setColor(cr, rgb(0x9c6a30), 0.6);
    cairo_set_line_width(cr, 2.5);
    for (double y = top + 14; y < h; y += 16) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    for (double x = 0; x < w; x += 22) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + (x < w / 2 ? 6 : -6), h);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 8, top);
    cairo_line_to(cr, w - 8, top);
    cairo_line_to(cr, w - 26, h - 8);
    cairo_line_to(cr, 26, h - 8);
    cairo_close_path(cr);
    ink(cr, rgb(0x7a4f22), 3);
    roundedRect(cr, 4, top - 10, w - 8, 16, 8);   // the rim
    fillShade(cr, rgb(0xe8b672), 0, top - 10, 0, top + 6);
    ink(cr, rgb(0x7a4f22), 3);
}

void drawNote(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.62, h * 0.1);
    cairo_line_to(cr, w * 0.62, h * 0.72);
    ink(cr, rgb(0xfff4c8), 5);
    cairo_move_to(cr, w * 0.62, h * 0.1);
    cairo_curve_to(cr, w * 0.9, h * 0.18, w * 0.92, h * 0.34, w * 0.78, h * 0.46);
    ink(cr, rgb(0xfff4c8), 5);
    ellipsePath(cr, w * 0.42, h * 0.76, w * 0.26, h * 0.16);
    setColor(cr, rgb(0xfff4c8));
    cairo_fill_preserve(cr);
    ink(cr, rgb(0xc9a040), 2);
}

void drawZzz(cairo_t* cr, double w, double h) {
    textCentered(cr, "Z", w * 0.3, h * 0.66, h * 0.5, rgb(0xe9e4ff), kInk, 3);
    textCentered(cr, "z", w * 0.62, h * 0.42, h * 0.36, rgb(0xe9e4ff), kInk, 2.5);
    textCentered(cr, "z", w * 0.84, h * 0.2, h * 0.24, rgb(0xe9e4ff), kInk, 2);
}

template <void (*F)(cairo_t*, double, double)>
void piece(cairo_t* cr, const AssetEntry& e, int, int) { F(cr, e.w, e.h); }

void lampOn(cairo_t* cr, double w, double h) { drawLamp(cr, w, h, true); }
void lampOff(cairo_t* cr, double w, double h) { drawLamp(cr, w, h, false); }

const ArtRule kRules[] = {
    filling("Sleep_BG.jpg", piece<drawRoomBG>),
    {"SleepTool1.png", piece<drawPillow>},
    {"SleepTool2.png", piece<drawFoldedBlanket>},
    {"SleepTool3.png", piece<drawMusicBox>},
    {"Sleep_Basket.png", piece<drawBasket>},
    {"Sleep_Pillow.png", piece<drawPillow>},
    {"Sleep_MusicBox.png", piece<drawMusicBox>},
    {"Sleep_Blanket.png", piece<drawBlanket>},
    {"Sleep_Curtain.png", piece<drawCurtain>},
    {"Sleep_Lamp_On.png", piece<lampOn>},
    {"Sleep_Lamp_Off.png", piece<lampOff>},
    {"Sleep_Lamp_Glow.png", piece<drawGlow>},
    {"Sleep_Note.png", piece<drawNote>},
    {"Sleep_Zzz.png", piece<drawZzz>},
};

}  // namespace

std::span<const ArtRule> bedtimeArt() { return kRules; }

}  // namespace gen
