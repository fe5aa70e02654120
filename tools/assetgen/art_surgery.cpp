// Surgery: the doctor's tools and their tray thumbnails, the X-ray machine and its pictures, the
// leg's bones with the plate, screws and screwdriver, the thorns, the swelling and the bandages.
// Drawn in image coordinates (y down). Where a tool's working end must sit at the scene's probe
// offset from the finger (or at a child the scene places), the comment gives the point.
#include <algorithm>
#include <cmath>
#include <string>

#include "GenericArt.h"

namespace gen {

namespace {

using C = RGB;
const C kInk{0.16, 0.18, 0.3};
const C kSteel = rgb(0xc9d3dc);
const C kBoneC = rgb(0xeaf6ff);

void outline(cairo_t* cr, C c, double w = 3) { roundStroke(cr, c, w); }
void shade(cairo_t* cr, C c, double x0, double y0, double x1, double y1, double a = 1) {
    linearShadeFill(cr, c, x0, y0, x1, y1, 0.35, 0.2, a);
}

// A bar from (x0,y0) to (x1,y1), w0 wide at its start and w1 at its end, shaded across.
void taper(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, C c, double lw = 2.5) {
    const double L = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    cairo_move_to(cr, 0, -w0 / 2);
    cairo_line_to(cr, L, -w1 / 2);
    cairo_arc(cr, L, 0, w1 / 2, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 0, w0 / 2);
    cairo_arc(cr, 0, 0, w0 / 2, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    shade(cr, c, 0, -w0 / 2, 0, w0 / 2);
    outline(cr, darken(c, 0.5), lw);
    cairo_restore(cr);
}

// Draws `f` (made for a w0 x h0 canvas) fitted into the centre of the canvas with a margin.
template <class F>
void fitted(cairo_t* cr, const AssetEntry& e, double w0, double h0, F f, double margin = 10) {
    const double s = std::min((e.w - 2 * margin) / w0, (e.h - 2 * margin) / h0);
    cairo_save(cr);
    cairo_translate(cr, (e.w - w0 * s) / 2, (e.h - h0 * s) / 2);
    cairo_scale(cr, s, s);
    f(cr);
    cairo_restore(cr);
}

// ---- the meter -------------------------------------------------------------------------------
// 164 x 300, anchor (0.5, 0.8): the cuff round the leg sits on the anchor, image (82, 60); the
// box below it carries the display's label at image (80, 220) and the power button at image
// (107, 254) (the scene's (80, 80) and (106.9, 45.83) from the bottom).
void meterBody(cairo_t* cr, double cx, double cy, double w, double h, bool lcdOnly) {
    roundedRect(cr, cx - w / 2, cy - h / 2, w, h, 18);
    shade(cr, rgb(0x5fa8e8), 0, cy - h / 2, 0, cy + h / 2);
    outline(cr, kInk, 3);
    gloss(cr, cx - w / 2 + 8, cy - h / 2 + 6, w - 16, h * 0.3, 0.35);
    // the display, turned as the label on it
    cairo_save(cr);
    cairo_translate(cr, 80, lcdOnly ? cy : 214);
    cairo_rotate(cr, -6 * M_PI / 180);
    roundedRect(cr, -46, -27, 92, 50, 8);
    linearGradient(cr, 0, -27, 0, 23, {{0, rgb(0xd9f7c9)}, {1, rgb(0x9fd69a)}});
    cairo_fill_preserve(cr);
    outline(cr, rgb(0x2d5a3a), 2.5);
    cairo_restore(cr);
}

void drawMeter(cairo_t* cr, const AssetEntry& e, int, int) {
    (void)e;
    // the tube from the cuff down to the box
    cairo_move_to(cr, 82, 104);
    cairo_curve_to(cr, 50, 124, 114, 140, 82, 160);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(0x4a5d78));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // the cuff, a padded band with its strap
    roundedRect(cr, 14, 16, 136, 88, 22);
    shade(cr, rgb(0x3f7fd0), 0, 16, 0, 104);
    outline(cr, kInk, 3);
    for (double y : {38.0, 60.0, 82.0}) {
        cairo_move_to(cr, 24, y);
        cairo_line_to(cr, 140, y);
    }
    setColor(cr, rgb(0x2c5fa3), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, 104, 8, 30, 104, 8);
    shade(cr, rgb(0xd8dee6), 0, 8, 0, 112);
    outline(cr, kInk, 2.5);
    meterBody(cr, 82, 226, 148, 140, false);
    // the button's seat, under the scene's power button
    ellipsePath(cr, 107, 254, 22, 22);
    setColor(cr, rgb(0x2e4f77));
    cairo_fill(cr);
}

void drawMeterThumb(cairo_t* cr, const AssetEntry&, int, int) {
    // The thumbnail's own display label stands at image (80, 70).
    meterBody(cr, 76, 78, 130, 110, true);
    cairo_move_to(cr, 30, 26);
    cairo_curve_to(cr, 20, 10, 60, 6, 60, 24);
    setColor(cr, rgb(0x4a5d78));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    ellipsePath(cr, 112, 118, 12, 12);
    ballFill(cr, rgb(0xe84a4a), 2);
}

void drawPower(cairo_t* cr, const AssetEntry& e, int, int) {
    const double c = e.w / 2.0, r = e.w * 0.42;
    ellipsePath(cr, c, c, r, r);
    ballFill(cr, rgb(0xe53935), 2);
    cairo_arc(cr, c, c + 1, r * 0.5, -M_PI / 2 + 0.7, 1.5 * M_PI - 0.7);
    cairo_move_to(cr, c, c - r * 0.65);
    cairo_line_to(cr, c, c - r * 0.05);
    setColor(cr, rgb(0xffffff));
    cairo_set_line_width(cr, e.w * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// ---- the stethoscope: 250 x 300, anchor (0.1, 0.6): the chest piece is on image (25, 120) ----
void drawStethoscope(cairo_t* cr) {
    // tube from the chest piece to the fork, then the two ear tubes
    cairo_move_to(cr, 40, 128);
    cairo_curve_to(cr, 110, 180, 90, 280, 160, 270);
    cairo_curve_to(cr, 200, 265, 190, 200, 180, 170);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(0x34495e));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 180, 170);
        cairo_curve_to(cr, 180 + s * 40, 130, 180 + s * 40, 70, 180 + s * 30, 30);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        setColor(cr, kSteel);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        ellipsePath(cr, 180 + s * 30, 24, 9, 9);
        ballFill(cr, rgb(0x37474f), 2);
    }
    // the chest piece
    ellipsePath(cr, 25, 120, 21, 21);
    ballFill(cr, kSteel, 3);
    ellipsePath(cr, 25, 120, 12, 12);
    ballFill(cr, rgb(0x90a4ae), 2);
}

// ---- the tweezers: 195 x 137; the tip holding a thorn at image (17.5, 18.7) -------------------
void drawTweezers(cairo_t* cr) {
    taper(cr, 186, 124, 16, 19, 18, 6, kSteel);
    for (double t : {0.55, 0.62, 0.69}) {   // the grip
        const double x = 186 + (16 - 186) * t, y = 124 + (19 - 124) * t;
        cairo_move_to(cr, x - 4, y - 6);
        cairo_line_to(cr, x + 4, y + 6);
    }
    setColor(cr, rgb(0x78909c));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}
void drawTweezerArm(cairo_t* cr, const AssetEntry&, int, int) { taper(cr, 184, 28, 8, 22, 16, 6, kSteel); }

// ---- the ointment: 150 x 200, held at its anchor (0.267, 0.52), image (40, 96); the tube runs
// from its crimped end at the top left through the finger down to the nozzle, which lies on the
// scene's probe (80 right of and 90 below the finger, image (120, 186)) and reaches on to where
// the probe falls while the tube gives its little squeeze (scale 0.9), image (129, 196).
void drawOintment(cairo_t* cr) {
    const double x0 = 27, y0 = 81, x1 = 129, y1 = 196;   // the crimp's middle and the nozzle's tip
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    const double L = std::hypot(x1 - x0, y1 - y0);
    // along the tube: crimp 0..12, body to 100, shoulder to 112, nozzle to the tip
    roundedRect(cr, 0, -22, 12, 44, 4);
    shade(cr, rgb(0xb0bec5), 0, -22, 0, 22);
    outline(cr, kInk, 2.5);
    cairo_move_to(cr, 10, -21);
    cairo_line_to(cr, 100, -18);
    cairo_line_to(cr, 112, -8);
    cairo_line_to(cr, 112, 8);
    cairo_line_to(cr, 100, 18);
    cairo_line_to(cr, 10, 21);
    cairo_close_path(cr);
    shade(cr, rgb(0xffffff), 0, -21, 0, 21);
    outline(cr, kInk, 3);
    roundedRect(cr, 34, -15, 44, 30, 6);   // the label with a cross
    setColor(cr, rgb(0x43a047));
    cairo_fill(cr);
    roundedRect(cr, 52, -11, 8, 22, 2);
    roundedRect(cr, 45, -4, 22, 8, 2);
    setColor(cr, rgb(0xffffff));
    cairo_fill(cr);
    cairo_move_to(cr, 110, -7);   // the nozzle, narrowing to its tip
    cairo_line_to(cr, L - 4, -4.5);
    cairo_arc(cr, L - 4, 0, 4.5, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 110, 7);
    cairo_close_path(cr);
    shade(cr, rgb(0x43a047), 0, -8, 0, 8);
    outline(cr, kInk, 2);
    cairo_restore(cr);
}

// ---- a plaster (also the bandage on each wound): 110 x 50 -------------------------------------
void drawPlaster(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, h = e.h;
    roundedRect(cr, 4, h * 0.14, w - 8, h * 0.72, h * 0.36);
    shade(cr, rgb(0xf3c89b), 0, h * 0.14, 0, h * 0.86);
    outline(cr, rgb(0xa86b3c), 2);
    roundedRect(cr, w * 0.34, h * 0.2, w * 0.32, h * 0.6, 5);
    shade(cr, rgb(0xfff8ef), 0, h * 0.2, 0, h * 0.8);
    outline(cr, rgb(0xd7b38f), 1.5);
    setColor(cr, rgb(0xc98e5a), 0.7);
    for (double x : {0.14, 0.22, 0.78, 0.86})
        for (double y : {0.38, 0.62}) {
            cairo_arc(cr, w * x, h * y, 1.6, 0, 2 * M_PI);
            cairo_fill(cr);
        }
}

// ---- the swelling tool: a cold pack, 150 x 200, worked at its centre --------------------------
void drawColdPack(cairo_t* cr) {
    cairo_move_to(cr, 60, 40);
    cairo_curve_to(cr, 0, 60, 6, 180, 75, 188);
    cairo_curve_to(cr, 144, 180, 150, 60, 90, 40);
    cairo_close_path(cr);
    shade(cr, rgb(0x64b5f6), 0, 40, 0, 188);
    outline(cr, kInk, 3);
    gloss(cr, 30, 60, 60, 50, 0.45);
    for (double x : {55.0, 95.0, 75.0})   // frost flakes
        for (int i = 0; i < 3; ++i) {
            const double a = i * M_PI / 3, y = x == 75.0 ? 150 : 120;
            cairo_move_to(cr, x - 9 * std::cos(a), y - 9 * std::sin(a));
            cairo_line_to(cr, x + 9 * std::cos(a), y + 9 * std::sin(a));
        }
    setColor(cr, rgb(0xffffff), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, 52, 10, 46, 34, 8);   // the cap
    shade(cr, rgb(0xe53935), 0, 10, 0, 44);
    outline(cr, kInk, 2.5);
}

// ---- the bandage roll: 120 x 120 ---------------------------------------------------------------
void drawRoll(cairo_t* cr) {
    cairo_move_to(cr, 60, 96);   // the loose end
    cairo_curve_to(cr, 80, 110, 100, 100, 112, 110);
    cairo_line_to(cr, 108, 92);
    cairo_curve_to(cr, 95, 86, 80, 92, 70, 80);
    cairo_close_path(cr);
    shade(cr, rgb(0xfdfaf2), 0, 80, 0, 110);
    outline(cr, rgb(0x9e9486), 2);
    ellipsePath(cr, 56, 56, 46, 46);
    shade(cr, rgb(0xfdfaf2), 0, 10, 0, 102);
    outline(cr, rgb(0x9e9486), 3);
    cairo_set_line_width(cr, 1.6);
    setColor(cr, rgb(0xcfc6b6));
    for (double r = 14; r < 44; r += 6) {
        cairo_arc(cr, 56, 56, r, 0.3, 2 * M_PI - 0.2);
        cairo_stroke(cr);
    }
    ellipsePath(cr, 56, 56, 9, 9);
    setColor(cr, rgb(0xb0a898));
    cairo_fill(cr);
}

// ---- the injection: 200 x 250, held at its anchor (0.54, 0.4), image (108, 150); the needle's
// tip at image (8, 10), 100 left of and 140 above the finger: the scene's probe. The thumb rest at
// the lower right is where the finger pushes. Frame 1..3: the plunger pushed in, the medicine going.
void drawSyringe(cairo_t* cr, int frame) {
    const double push = (frame - 1) * 22;
    const double ax = 178, ay = 226, bx = 8, by = 10;   // the plunger's end and the needle's tip
    const double L = std::hypot(bx - ax, by - ay);
    cairo_save(cr);
    cairo_translate(cr, ax, ay);
    cairo_rotate(cr, std::atan2(by - ay, bx - ax));
    // barrel from 60 to 220 along the axis, the plunger behind it, the needle ahead
    const double b0 = 66, b1 = L - 62;
    roundedRect(cr, 6 + push, -22, 10, 44, 3);   // thumb rest
    shade(cr, rgb(0x90a4ae), 0, -22, 0, 22);
    outline(cr, kInk, 2.5);
    roundedRect(cr, 14 + push, -5, b0 - 14, 10, 2);
    setColor(cr, rgb(0xb0bec5));
    cairo_fill(cr);
    roundedRect(cr, b0, -20, b1 - b0, 40, 6);
    setColor(cr, rgb(0xffffff), 0.85);
    cairo_fill_preserve(cr);
    outline(cr, kInk, 3);
    roundedRect(cr, b0 + 24 + push, -16, b1 - b0 - 28 - push, 32, 4);   // the medicine
    setColor(cr, rgb(0x4fc3f7), 0.85);
    cairo_fill(cr);
    roundedRect(cr, b0 + 18 + push, -17, 8, 34, 2);   // the stopper
    setColor(cr, rgb(0x37474f));
    cairo_fill(cr);
    setColor(cr, kInk, 0.7);
    cairo_set_line_width(cr, 1.5);
    for (double x = b0 + 30; x < b1 - 6; x += 16) {
        cairo_move_to(cr, x, -20);
        cairo_line_to(cr, x, -8);
    }
    cairo_stroke(cr);
    roundedRect(cr, b1, -8, 16, 16, 3);   // the hub and the needle
    shade(cr, rgb(0x81c784), 0, -8, 0, 8);
    outline(cr, kInk, 2);
    cairo_move_to(cr, b1 + 16, -2);
    cairo_line_to(cr, L, 0);
    cairo_line_to(cr, b1 + 16, 2);
    cairo_close_path(cr);
    setColor(cr, rgb(0x90a4ae));
    cairo_fill_preserve(cr);
    outline(cr, kInk, 1.5);
    cairo_restore(cr);
}

// The thumbnails: each tool fitted into its 150 x 150 picture, on a soft card.
void thumbBack(cairo_t* cr, const AssetEntry& e) {
    ellipsePath(cr, e.w / 2.0, e.h / 2.0, e.w * 0.46, e.h * 0.46);
    radialGradient(cr, e.w / 2.0, e.h / 2.0, 4, e.w / 2.0, e.h / 2.0, e.w * 0.46,
                   {{0, rgb(0xffffff), 0.95}, {1, rgb(0xcfeff0), 0.9}});
    cairo_fill_preserve(cr);
    outline(cr, rgb(0x5aa6a8), 3);
}

void drawToolThumb(cairo_t* cr, const AssetEntry& e, int k, int) {
    if (k != 1) thumbBack(cr, e);
    switch (k) {
        case 1: drawMeterThumb(cr, e, k, 0); break;
        case 2: fitted(cr, e, 250, 300, drawStethoscope, 24); break;
        case 3:
            fitted(cr, e, 195, 137, [](cairo_t* c) {
                drawTweezers(c);
                cairo_save(c);
                cairo_translate(c, 194, 129);
                cairo_rotate(c, 12 * M_PI / 180);
                cairo_translate(c, -190, -40);
                drawTweezerArm(c, {}, 0, 0);
                cairo_restore(c);
            }, 22);
            break;
        case 4: fitted(cr, e, 150, 200, drawOintment, 20); break;
        case 5: {
            AssetEntry p = e;
            p.w = 110, p.h = 50;
            fitted(cr, e, 110, 50, [&](cairo_t* c) { drawPlaster(c, p, 0, 0); }, 18);
            break;
        }
        case 6: fitted(cr, e, 150, 200, drawColdPack, 22); break;
        case 8: fitted(cr, e, 120, 120, drawRoll, 22); break;
        case 9: fitted(cr, e, 200, 250, [](cairo_t* c) { drawSyringe(c, 1); }, 24); break;
        default: break;
    }
}

void drawToolUse(cairo_t* cr, const AssetEntry& e, int k, int frame) {
    switch (k) {
        case 1: drawMeter(cr, e, 0, 0); break;
        case 2: drawStethoscope(cr); break;
        case 3: drawTweezers(cr); break;
        case 4: drawOintment(cr); break;
        case 5: drawPlaster(cr, e, 0, 0); break;
        case 6: drawColdPack(cr); break;
        case 8: drawRoll(cr); break;
        case 9: drawSyringe(cr, frame < 1 ? 1 : frame); break;
        default: break;
    }
}

// ---- the X-ray --------------------------------------------------------------------------------
// A leg bone: a shaft with knobbed ends, in the picture's box.
void bonePath(cairo_t* cr, double cx, double top, double bottom, double w) {
    const double k = w * 0.55;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - k * 0.55, top + k * 0.6, k * 0.6, M_PI * 0.5, M_PI * 1.9);
    cairo_arc(cr, cx + k * 0.55, top + k * 0.6, k * 0.6, M_PI * 1.1, M_PI * 2.5);
    cairo_line_to(cr, cx + w * 0.22, bottom - k);
    cairo_arc(cr, cx + k * 0.55, bottom - k * 0.6, k * 0.6, M_PI * 1.5, M_PI * 0.9);
    cairo_arc(cr, cx - k * 0.55, bottom - k * 0.6, k * 0.6, M_PI * 0.1, M_PI * 1.5);
    cairo_line_to(cr, cx - w * 0.22, top + k);
    cairo_close_path(cr);
}

void boneFill(cairo_t* cr, double x0, double x1, double alpha = 1) {
    linearGradient(cr, x0, 0, x1, 0, {{0, rgb(0x9fc3dc), alpha}, {0.45, kBoneC, alpha}, {1, rgb(0x8fb3cc), alpha}});
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0xffffff), 0.8 * alpha);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The picture on the machine's screen (400 x 260): the leg, broken (before) or mended (after).
void drawXrayScreen(cairo_t* cr, const AssetEntry& e, int, int) {
    const bool after = e.name == "Srgy_Tool7_1.png";
    roundedRect(cr, 6, 6, e.w - 12, e.h - 12, 14);
    linearGradient(cr, 0, 0, 0, e.h, {{0, rgb(0x16384a)}, {1, rgb(0x0b1f2c)}});
    cairo_fill(cr);
    // the paw's outline and its bone, lying across the screen
    ellipsePath(cr, e.w * 0.5, e.h * 0.5, e.w * 0.4, e.h * 0.22);
    setColor(cr, rgb(0x6fb7d6), 0.25);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, e.w * 0.5, e.h * 0.5);
    cairo_rotate(cr, -M_PI / 2);
    bonePath(cr, 0, -e.w * 0.32, e.w * 0.32, 34);
    boneFill(cr, -20, 20);
    if (after) {
        roundedRect(cr, -6, -e.w * 0.15, 12, e.w * 0.3, 4);
        setColor(cr, rgb(0xb0bec5));
        cairo_fill(cr);
    } else {   // the break
        cairo_move_to(cr, -20, 6);
        cairo_line_to(cr, -6, -6);
        cairo_line_to(cr, 4, 8);
        cairo_line_to(cr, 20, -4);
        setColor(cr, rgb(0xff5252));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    if (after) {   // a tick: all mended
        cairo_move_to(cr, e.w - 70, e.h - 60);
        cairo_line_to(cr, e.w - 54, e.h - 42);
        cairo_line_to(cr, e.w - 26, e.h - 80);
        setColor(cr, rgb(0x69f0ae));
        cairo_set_line_width(cr, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    roundedRect(cr, 6, 6, e.w - 12, e.h - 12, 14);
    setColor(cr, rgb(0x9fe3ff), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The machine (580 x 460): its screen, a child at image (260, 230), 400 x 260, is lit by the scene.
void drawXrayMachine(cairo_t* cr, const AssetEntry&, int, int) {
    roundedRect(cr, 20, 50, 540, 360, 30);
    shade(cr, rgb(0xe6eef3), 0, 50, 0, 410);
    outline(cr, kInk, 4);
    roundedRect(cr, 50, 92, 420, 276, 18);   // the bezel round the screen
    setColor(cr, rgb(0x263238));
    cairo_fill(cr);
    roundedRect(cr, 60, 100, 400, 260, 14);
    setColor(cr, rgb(0x102430));
    cairo_fill(cr);
    textCentered(cr, "X-RAY", 300, 74, 26, rgb(0x37474f), rgb(0xffffff), 0);
    // the panel: a lamp, two knobs and a switch
    ellipsePath(cr, 515, 130, 16, 16);
    ballFill(cr, rgb(0x66bb6a), 2);
    for (double y : {200.0, 262.0}) {
        ellipsePath(cr, 515, y, 20, 20);
        ballFill(cr, rgb(0x90a4ae), 2.5);
        cairo_move_to(cr, 515, y);
        cairo_line_to(cr, 515, y - 14);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    roundedRect(cr, 500, 310, 30, 44, 6);
    shade(cr, rgb(0xef5350), 0, 310, 0, 354);
    outline(cr, kInk, 2.5);
    for (double x : {120.0, 460.0}) {   // the feet
        roundedRect(cr, x - 40, 406, 80, 26, 10);
        shade(cr, rgb(0x78909c), 0, 406, 0, 432);
        outline(cr, kInk, 3);
    }
}

// The film the leg is seen on (560 x 640): the leg's soft shape round the bones. The bones stand
// near image x 260..270, y 40..620 (the scene centres the film at (W/2 + 30, H/2)).
void drawXrayFrame(cairo_t* cr, const AssetEntry& e, int, int) {
    roundedRect(cr, 6, 6, e.w - 12, e.h - 12, 26);
    linearGradient(cr, 0, 0, 0, e.h, {{0, rgb(0x1b3a4b)}, {1, rgb(0x0d2230)}});
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0x9fe3ff), 0.8);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // the leg: thigh at the top, paw at the bottom
    cairo_move_to(cr, 170, 24);
    cairo_curve_to(cr, 180, 250, 200, 450, 190, 560);
    cairo_curve_to(cr, 170, 620, 350, 630, 350, 575);
    cairo_curve_to(cr, 340, 450, 350, 250, 370, 24);
    cairo_close_path(cr);
    setColor(cr, rgb(0x6fb7d6), 0.22);
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0x9fe3ff), 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x : {205.0, 240.0, 280.0, 315.0}) {   // toes
        bonePath(cr, x, 560, 604, 18);
        boneFill(cr, x - 9, x + 9, 0.6);
    }
    // film corner marks
    textCentered(cr, "R", 48, 50, 28, rgb(0x9fe3ff), rgb(0x9fe3ff), 0);
}

// The leg's bone, old (bone 1, 70 x 300 at (329.76, 644.58)) and new (bone 5, 60 x 300 at
// (335.78, 698.73)): both outline the same bone on the X-ray, its shaft at x 336 and its ends at
// y 554 and 790 in the scene, so the new one covers the old exactly. In each picture's pixels:
struct BoneSpan {
    double cx, top, bottom;
};
constexpr double kBoneX = 336, kBoneTop = 790, kBoneBottom = 554, kBoneW = 40;
BoneSpan boneIn(double posX, double posY, double w, double h) {
    const double left = posX - w / 2, top = posY + h / 2;
    return {kBoneX - left, top - kBoneTop, top - kBoneBottom};
}

// Bone 1: the broken bone, greyed and cracked along its middle where the fragments lie.
void drawBone1(cairo_t* cr, const AssetEntry& e, int, int) {
    const BoneSpan b = boneIn(329.76, 644.58, e.w, e.h);
    bonePath(cr, b.cx, b.top, b.bottom, kBoneW);
    linearGradient(cr, b.cx - 20, 0, b.cx + 20, 0, {{0, rgb(0x7f9fb6)}, {0.45, rgb(0xc4d6e4)}, {1, rgb(0x7393aa)}});
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0xffffff), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double y : {0.3, 0.5, 0.7}) {   // the cracks
        const double cy = b.top + (b.bottom - b.top) * y;
        cairo_move_to(cr, b.cx - 9, cy - 4);
        cairo_line_to(cr, b.cx - 2, cy + 3);
        cairo_line_to(cr, b.cx + 3, cy - 3);
        cairo_line_to(cr, b.cx + 9, cy + 4);
    }
    setColor(cr, rgb(0x0d2230));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Fragments 2..4 (50 x 110): broken splinters, each its own shape, reddened at the break.
void drawFragment(cairo_t* cr, const AssetEntry& e, int k, int) {
    Lcg r(k, 31);
    const double w = e.w, h = e.h;
    // Kept below the bone's upper end (the topmost fragment stands highest).
    const double t = h * 0.22;
    std::vector<std::pair<double, double>> pts = {{w * 0.3, t},          {w * 0.7, t + 4 + 8 * r()},
                                                  {w - 6, h * 0.45},     {w * (0.6 + 0.2 * r()), h * 0.65},
                                                  {w - 8, h - 8},        {w * 0.4, h - 12},
                                                  {6, h * (0.65 + 0.1 * r())}, {w * 0.25, h * 0.45}};
    polygonPath(cr, pts);
    boneFill(cr, 4, w - 4);
    polygonPath(cr, pts);
    setColor(cr, rgb(0xff5252), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Bone 5: the new bone, whole and bright, over the old one.
void drawNewBone(cairo_t* cr, const AssetEntry& e, int, int) {
    const BoneSpan b = boneIn(335.78, 698.73, e.w, e.h);
    bonePath(cr, b.cx, b.top, b.bottom, kBoneW);
    linearGradient(cr, b.cx - 22, 0, b.cx + 22, 0, {{0, rgb(0xcfe8f7)}, {0.45, rgb(0xffffff)}, {1, rgb(0xbfdcef)}});
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0x6fb7d6));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The plate (40 x 200): holes where the scene's screw slots stand, image y 23, 66, 127, 177; it
// ends inside the bone's ends.
void drawPlate(cairo_t* cr, const AssetEntry& e, int, int) {
    roundedRect(cr, 8, 13, e.w - 16, e.h - 24, 10);
    shade(cr, rgb(0xb0bec5), 8, 0, e.w - 8, 0);
    outline(cr, rgb(0x455a64), 2.5);
    for (double y : {23.0, 66.0, 127.0, 177.0}) {
        ellipsePath(cr, 20, y, 6, 6);
        setColor(cr, rgb(0x37474f));
        cairo_fill(cr);
    }
}

// A screw head: standing out with its slot (Use3), or driven home with a cross (Use5).
void drawScrew(cairo_t* cr, const AssetEntry& e, int k, int) {
    const double c = e.w / 2.0, r = e.w * 0.4;
    const bool drivenIn = k == 5;
    if (!drivenIn) softShadow(cr, c + 2, c + 3, r, r * 0.8, 0.4);
    ellipsePath(cr, c, c, r, r);
    ballFill(cr, drivenIn ? rgb(0x90a4ae) : rgb(0xffca28), 1.5);
    cairo_move_to(cr, c - r * 0.6, c);
    cairo_line_to(cr, c + r * 0.6, c);
    if (drivenIn) {
        cairo_move_to(cr, c, c - r * 0.6);
        cairo_line_to(cr, c, c + r * 0.6);
    }
    setColor(cr, rgb(0x37474f));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The screwdriver (300 x 170): it works 140 left of and 80 above the finger at its centre, at
// image (10, 5), where its tip is; the handle is down at the right.
void drawScrewdriver(cairo_t* cr) {
    taper(cr, 150, 85, 11, 8, 12, 5, kSteel, 2);
    cairo_save(cr);
    cairo_translate(cr, 150, 85);
    cairo_rotate(cr, std::atan2(85.0 - 8, 150.0 - 11));
    roundedRect(cr, -4, -22, 150, 44, 20);
    shade(cr, rgb(0xff7043), 0, -22, 0, 22);
    outline(cr, kInk, 3);
    for (double x : {30.0, 60.0, 90.0, 120.0}) {
        cairo_move_to(cr, x, -14);
        cairo_line_to(cr, x, 14);
    }
    setColor(cr, rgb(0xbf360c), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The repair thumbnails (120 x 120): 1 the new bone, 2 the plate, 3 a screw, 4 the screwdriver.
void drawRepairThumb(cairo_t* cr, const AssetEntry& e, int k, int) {
    thumbBack(cr, e);
    AssetEntry p = e;
    switch (k) {
        case 1:
            p.w = 60, p.h = 300;
            fitted(cr, e, 60, 300, [&](cairo_t* c) {
                cairo_translate(c, 30, 150);   // turned about the bone's own middle
                cairo_rotate(c, 0.6);
                const BoneSpan b = boneIn(335.78, 698.73, 60, 300);
                cairo_translate(c, -b.cx, -(b.top + b.bottom) / 2);
                drawNewBone(c, p, 0, 0);
            }, 16);
            break;
        case 2:
            p.w = 40, p.h = 200;
            fitted(cr, e, 40, 200, [&](cairo_t* c) { drawPlate(c, p, 0, 0); }, 16);
            break;
        case 3: {
            p.w = 24, p.h = 24;
            fitted(cr, e, 24, 24, [&](cairo_t* c) { drawScrew(c, p, 3, 0); }, 34);
            break;
        }
        default: fitted(cr, e, 300, 170, drawScrewdriver, 14); break;
    }
}

// ---- the puppy's troubles --------------------------------------------------------------------
// A thorn (60 x 20) pointing left, its broad end on the right; its shadow the same, dark.
void thornPath(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 3, h * 0.5);
    cairo_curve_to(cr, w * 0.4, h * 0.3, w * 0.7, h * 0.1, w - 4, h * 0.12);
    cairo_line_to(cr, w - 4, h * 0.88);
    cairo_curve_to(cr, w * 0.7, h * 0.9, w * 0.4, h * 0.7, 3, h * 0.5);
    cairo_close_path(cr);
}
void drawThorn(cairo_t* cr, const AssetEntry& e, int, int) {
    thornPath(cr, e.w, e.h);
    shade(cr, rgb(0x8d5a2b), 0, 0, 0, e.h);
    outline(cr, rgb(0x4e2a10), 1.5);
}
void drawThornShadow(cairo_t* cr, const AssetEntry& e, int, int) {
    thornPath(cr, e.w, e.h);
    setColor(cr, rgb(0x000000), 0.3);
    cairo_fill(cr);
}

void drawSwelling(cairo_t* cr, const AssetEntry& e, int, int) {
    ellipsePath(cr, e.w / 2.0, e.h / 2.0, e.w * 0.44, e.h * 0.42);
    radialGradient(cr, e.w * 0.45, e.h * 0.42, 2, e.w / 2.0, e.h / 2.0, e.w * 0.44,
                   {{0, {1, 0.62, 0.6}, 0.95}, {0.7, {0.93, 0.32, 0.36}, 0.75}, {1, {0.93, 0.32, 0.36}, 0}});
    cairo_fill(cr);
    ellipsePath(cr, e.w * 0.4, e.h * 0.36, e.w * 0.1, e.h * 0.07);   // the shine of the bump
    setColor(cr, rgb(0xffffff), 0.55);
    cairo_fill(cr);
}

void drawShadow(cairo_t* cr, const AssetEntry& e, int, int) {
    softShadow(cr, e.w / 2.0, e.h / 2.0, e.w * 0.42, e.h * 0.3, 0.35);
}

void drawStrip(cairo_t* cr, const AssetEntry& e, int, int) {
    roundedRect(cr, 3, e.h * 0.2, e.w - 6, e.h * 0.6, e.h * 0.12);
    shade(cr, rgb(0xfdfaf2), 0, e.h * 0.2, 0, e.h * 0.8);
    outline(cr, rgb(0xb5ab9a), 1.5);
    setColor(cr, rgb(0xd8d0c0));
    cairo_set_line_width(cr, 1.5);
    for (double x = 10; x < e.w - 6; x += 10) {
        cairo_move_to(cr, x, e.h * 0.26);
        cairo_line_to(cr, x - 4, e.h * 0.74);
    }
    cairo_stroke(cr);
}


// ---- the clock the bandages wait on: the face, its two hands and the cap ------------------------
// The hands turn about their anchors: sug_Clock1 (anchor (0, 0.5)) points right from the centre,
// sug_Clock2 (anchor (0.5, 0)) points up from it.
void drawClockFace(cairo_t* cr, const AssetEntry& e, int, int) {
    const double c = e.w / 2.0, r = e.w * 0.46;
    ellipsePath(cr, c, c, r, r);
    ballFill(cr, rgb(0x26a69a), 4);
    ellipsePath(cr, c, c, r * 0.84, r * 0.84);
    radialGradient(cr, c, c, 2, c, c, r * 0.84, {{0, rgb(0xffffff)}, {1, rgb(0xe8f1f2)}});
    cairo_fill_preserve(cr);
    outline(cr, rgb(0x00796b), 3);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6, r0 = r * (i % 3 == 0 ? 0.62 : 0.7), r1 = r * 0.78;
        cairo_move_to(cr, c + r0 * std::sin(a), c - r0 * std::cos(a));
        cairo_line_to(cr, c + r1 * std::sin(a), c - r1 * std::cos(a));
        setColor(cr, kInk);
        cairo_set_line_width(cr, i % 3 == 0 ? 6 : 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    for (double dx : {-0.55, 0.55}) {   // the bells on top
        ellipsePath(cr, c + dx * r, c - r * 0.98, r * 0.18, r * 0.12);
        ballFill(cr, rgb(0xffca28), 2);
    }
}
void drawClockHand(cairo_t* cr, const AssetEntry& e, int k, int) {
    if (k == 1) taper(cr, 3, e.h / 2.0, e.w - 6, e.h / 2.0, 8, 4, rgb(0xe53935), 1.5);
    else taper(cr, e.w / 2.0, e.h - 3, e.w / 2.0, 8, 10, 5, kInk, 1.5);
}
void drawClockCap(cairo_t* cr, const AssetEntry& e, int, int) {
    ellipsePath(cr, e.w / 2.0, e.h / 2.0, e.w * 0.38, e.h * 0.38);
    ballFill(cr, rgb(0xffca28), 1.5);
}

template <void (*F)(cairo_t*)>
void plain(cairo_t* cr, const AssetEntry&, int, int) { F(cr); }

const ArtRule kRules[] = {
    {"Srgy_Thumb6_shadow.png", drawShadow},
    {"Srgy_Thumb8_shadow.png", drawShadow},
    {"Srgy_Thumb7.png", drawXrayMachine},
    {"Srgy_Thumb%d.png", drawToolThumb, 1, 9},
    {"Srgy_Tool3_1.png", drawTweezerArm},
    {"Srgy_Tool4_1.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawBlob(cr, e.w, e.h, rgb(0xfdfcf5), 0.95); }},
    {"Srgy_Tool7_1.png", drawXrayScreen},
    {"Srgy_Tool7.png", drawXrayScreen},
    {"Srgy_Tool9_%d.png", [](cairo_t* cr, const AssetEntry&, int f, int) { drawSyringe(cr, f); }},
    {"Srgy_Tool%d.png", drawToolUse, 1, 9},
    {"power_button_off.png", drawPower},
    {"Head_Swelling.png", drawSwelling},
    {"Dog_SpikeShadow.png", drawThornShadow},
    {"Dog_Spike.png", drawThorn},
    {"Bandageroll%d.png", drawStrip},
    {"sug_Clock3.png", drawClockCap},
    {"sug_Clock%d.png", drawClockHand, 1, 2},
    {"sug_Clock.png", drawClockFace},
    {"XrayFrame.png", drawXrayFrame},
    {"Bone_1.png", drawBone1},
    {"Bone_5.png", drawNewBone},
    {"Bone_%d.png", drawFragment, 2, 4},
    {"Bone5_Use2.png", drawPlate},
    {"Bone5_Use4.png", plain<drawScrewdriver>},
    {"Bone5_Use%d.png", drawScrew, 3, 5},
    {"Bone5_Thumb%d.png", drawRepairThumb, 1, 4},
};

}  // namespace

std::span<const ArtRule> surgeryArt() { return kRules; }

}  // namespace gen
