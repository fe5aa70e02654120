// The picture dialog the game asks its two questions with (quit the game, leave the level):
// no words, so a child who cannot read yet still knows what a tap will do.
#include <cmath>

#include "Gen.h"
#include "cairo_util.h"

namespace gen {

namespace {

constexpr double PI = 3.14159265358979323846;

// The answer buttons: a big glossy disc with a tick or a cross.
void answerButton(cairo_t* cr, double w, double h, bool yes) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 6;
    softShadow(cr, cx, cy + r * 0.06, r, r, 0.25);
    cairo_arc(cr, cx, cy, r * 0.94, 0, 2 * PI);
    ballFill(cr, yes ? rgb(0x3cc45a) : rgb(0xf0483e), std::max(3.0, r * 0.07));
    if (yes) {
        cairo_move_to(cr, cx - r * 0.45, cy + r * 0.02);
        cairo_line_to(cr, cx - r * 0.12, cy + r * 0.36);
        cairo_line_to(cr, cx + r * 0.48, cy - r * 0.34);
    } else {
        const double d = r * 0.36;
        cairo_move_to(cr, cx - d, cy - d);
        cairo_line_to(cr, cx + d, cy + d);
        cairo_move_to(cr, cx + d, cy - d);
        cairo_line_to(cr, cx - d, cy + d);
    }
    whiteStroke(cr, r * 0.2);
    gloss(cr, cx - r * 0.55, cy - r * 0.82, r * 1.1, r * 0.6, 0.3);
}

void panel(cairo_t* cr, double w, double h) {
    softShadow(cr, w / 2, h / 2 + 6, w / 2 - 6, h / 2 - 6, 0.3);
    roundedRect(cr, 8, 8, w - 16, h - 20, 40);
    shadedFill(cr, rgb(0x58b7ff), 6);
    roundedRect(cr, 26, 26, w - 52, h - 56, 28);
    setColor(cr, rgb(0xfff8e8));
    cairo_fill(cr);
}

// An open door with an arrow stepping out of it: the game closes.
void quitPicture(cairo_t* cr, double w, double h) {
    const double dw = w * 0.36, dh = h * 0.82, x0 = w * 0.12, y0 = (h - dh) / 2;
    roundedRect(cr, x0, y0, dw, dh, 10);
    shadedFill(cr, rgb(0x6b4a2b), 4);   // the frame and the dark room behind
    roundedRect(cr, x0 + 8, y0 + 8, dw - 16, dh - 12, 6);
    setColor(cr, rgb(0x2a1c10));
    cairo_fill(cr);
    // The door swung open towards the viewer.
    cairo_move_to(cr, x0 + 8, y0 + 8);
    cairo_line_to(cr, x0 + dw * 0.72, y0 + dh * 0.16);
    cairo_line_to(cr, x0 + dw * 0.72, y0 + dh * 0.98);
    cairo_line_to(cr, x0 + 8, y0 + dh - 4);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xd9893b), 3);
    cairo_arc(cr, x0 + dw * 0.6, y0 + dh * 0.56, 5, 0, 2 * PI);
    ballFill(cr, rgb(0xffd23f), 1.5);
    // The arrow out.
    const double ay = h / 2, ax0 = x0 + dw * 0.55, ax1 = w * 0.9;
    cairo_move_to(cr, ax0, ay);
    cairo_line_to(cr, ax1 - h * 0.12, ay);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, rgb(0xff8a1f));
    cairo_set_line_width(cr, h * 0.12);
    cairo_stroke(cr);
    cairo_move_to(cr, ax1, ay);
    cairo_line_to(cr, ax1 - h * 0.2, ay - h * 0.17);
    cairo_line_to(cr, ax1 - h * 0.2, ay + h * 0.17);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xff8a1f), 3);
}

// A house with an arrow curving back to it: back to the level grid.
void leavePicture(cairo_t* cr, double w, double h) {
    const double cx = w * 0.62, base = h * 0.9, hw = w * 0.26;
    polygonPath(cr, {{cx - hw, base}, {cx - hw, h * 0.45}, {cx, h * 0.14}, {cx + hw, h * 0.45},
                     {cx + hw, base}});
    shadedFill(cr, rgb(0xffc04a), 4);
    polygonPath(cr, {{cx - hw - 12, h * 0.47}, {cx, h * 0.08}, {cx + hw + 12, h * 0.47}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, rgb(0xe0443a));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    roundedRect(cr, cx - hw * 0.3, base - h * 0.3, hw * 0.6, h * 0.3, 6);
    shadedFill(cr, rgb(0x8a5a30), 3);
    // The arrow: from the left, curving into the door.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.08, h * 0.3);
    cairo_curve_to(cr, w * 0.1, h * 0.75, w * 0.22, h * 0.8, cx - hw - 26, h * 0.72);
    setColor(cr, rgb(0x3c8dde));
    cairo_set_line_width(cr, h * 0.09);
    cairo_stroke(cr);
    const double tx = cx - hw - 6, ty = h * 0.72;
    polygonPath(cr, {{tx, ty}, {tx - h * 0.17, ty - h * 0.14}, {tx - h * 0.17, ty + h * 0.14}});
    shadedFill(cr, rgb(0x3c8dde), 3);
}

// Stars falling into an open bin: forget which levels were played.
void resetPicture(cairo_t* cr, double w, double h) {
    const double bx = w * 0.62, top = h * 0.42, bw = w * 0.3;
    polygonPath(cr, {{bx - bw / 2, top}, {bx + bw / 2, top}, {bx + bw * 0.4, h * 0.94}, {bx - bw * 0.4, h * 0.94}});
    shadedFill(cr, rgb(0x8a9ab0), 4);
    roundedRect(cr, bx - bw * 0.6, top - h * 0.08, bw * 1.2, h * 0.08, 4);
    shadedFill(cr, rgb(0x6a7a90), 3);
    for (int i = 0; i < 3; ++i) {
        starPath(cr, w * (0.14 + 0.12 * i), h * (0.22 + 0.16 * i), h * 0.13, h * 0.06, 5);
        shadedFill(cr, rgb(0xffc21a), 3);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.4, h * 0.62);
    cairo_curve_to(cr, w * 0.45, h * 0.4, w * 0.5, h * 0.3, bx - bw * 0.1, h * 0.3);
    setColor(cr, rgb(0x3c8dde));
    cairo_set_line_width(cr, h * 0.06);
    cairo_stroke(cr);
}

}  // namespace

bool drawDialogArt(cairo_t* cr, const AssetEntry& e) {
    if (e.name == "Dialog_Panel.png") panel(cr, e.w, e.h);
    else if (e.name == "Dialog_Yes.png") answerButton(cr, e.w, e.h, true);
    else if (e.name == "Dialog_No.png") answerButton(cr, e.w, e.h, false);
    else if (e.name == "Dialog_Quit.png") quitPicture(cr, e.w, e.h);
    else if (e.name == "Dialog_Leave.png") leavePicture(cr, e.w, e.h);
    else if (e.name == "Dialog_Reset.png") resetPicture(cr, e.w, e.h);
    else return false;
    return true;
}

}  // namespace gen
