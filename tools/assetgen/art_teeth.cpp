#include "Gen.h"
// Teeth cleaning: the bathroom, the mouth close-up and its dirt, the magnifier and germs,
// the tray and the eleven tools. Drawn in image coordinates (y down). Where a tool's working
// end has to sit at the scene's probe offset from the finger, the comment gives the point.
#include <cmath>
#include <string>

#include "cairo_util.h"

namespace gen {
namespace {

using C = RGB;   // the shared colour type

void shadeFill(cairo_t* cr, C c, double x0, double y0, double x1, double y1, double a = 1) {
    linearShadeFill(cr, c, x0, y0, x1, y1, 0.35, 0.18, a);
}
void radialFill(cairo_t* cr, C c, double cx, double cy, double r, double a = 1) {
    radialShadeFill(cr, c, cx, cy, r, 0.35, 0.15, a);
}
void outline(cairo_t* cr, C c, double w = 3) { roundStroke(cr, c, w); }
const C kInk{0.16, 0.16, 0.28};

constexpr unsigned kRngSalt = 7;   // this module's scatter sequences (see Lcg)
// The tweezers in use (Tith_ToolUse_6, 360 x 220) close their tips here, just under the germ they
// carry: the scene puts its copy at (40, 240) in the image's space (y up), 20 above the top edge.
constexpr double kTweezerTip[2] = {40, 9};

// A bar from (x0,y0) to (x1,y1) of width w, shaded across its width (handles, rods).
void bar(cairo_t* cr, double x0, double y0, double x1, double y1, double w, C c, double r = -1, bool line = true) {
    double L = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    roundedRect(cr, 0, -w / 2, L, w, r < 0 ? w / 2 : r);
    shadeFill(cr, c, 0, -w / 2, 0, w / 2);
    if (line) outline(cr, darken(c, 0.5), 2.5); else cairo_new_path(cr);
    cairo_restore(cr);
}

// ---- mouth geometry (Main_Mouth and the layers drawn over it share it) -------------------
constexpr double MW = 500, MH = 400, MCX = 250, MCY = 200, MRX = 236, MRY = 182;
constexpr double kMouthAt[2] = {294.61, 454.64};   // where the scene centres Main_Mouth
// The sore place on the lower left tooth, in canvas units: hidden under the medicine bottle
// until the bottle goes, then covered by the plaster.
constexpr double kSoreCentre[2] = {172, 360};
double upperV(double u) { double t = (u - 250) / 210; return 62 + 38 * t * t; }
double lowerV(double u) { double t = (u - 250) / 185; return 330 - 55 * t * t; }

void toothPath(cairo_t* cr, double cx, double cy, double w, double h, bool upper, bool pointed) {
    double x0 = cx - w / 2, x1 = cx + w / 2;
    double root = upper ? cy - h / 2 : cy + h / 2, tip = upper ? cy + h / 2 : cy - h / 2;
    double dir = upper ? 1 : -1;
    cairo_move_to(cr, x0, root);
    if (pointed) {
        cairo_curve_to(cr, x0, root + dir * h * 0.6, cx - w * 0.1, tip, cx, tip + dir * 4);
        cairo_curve_to(cr, cx + w * 0.1, tip, x1, root + dir * h * 0.6, x1, root);
    } else {
        cairo_line_to(cr, x0, tip - dir * 12);
        cairo_curve_to(cr, x0, tip, x0 + 6, tip, cx, tip);
        cairo_curve_to(cr, x1 - 6, tip, x1, tip, x1, tip - dir * 12);
        cairo_line_to(cr, x1, root);
    }
    cairo_close_path(cr);
}

template <class F> void forEachTooth(F f) {
    for (int k = 0; k < 9; ++k) {
        double u = 48 + k * 50.5;
        f(u, upperV(u), 46.0, 66.0, true, k == 0 || k == 8);
    }
    for (int k = 0; k < 8; ++k) {
        double u = 73 + k * 50.5;
        f(u, lowerV(u), 44.0, 58.0, false, k == 0 || k == 7);
    }
}

// The opening of the wide-open mouth, grown by `grow` all round: round below, squarer above, so
// the upper teeth show to the corners of the lips (where two tartar lumps sit).
void mouthPath(cairo_t* cr, double grow, double dy = 0) {
    const double rx = MRX + grow, ry = MRY + grow;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 120; ++i) {
        const double t = 2 * M_PI * i / 120, c = std::cos(t), sn = std::sin(t);
        const double e = 2 / (sn < 0 ? 3.6 : 2.2);   // y down: sin < 0 is the upper half
        const double x = MCX + rx * (c < 0 ? -1 : 1) * std::pow(std::abs(c), e);
        const double y = MCY + dy + ry * (sn < 0 ? -1 : 1) * std::pow(std::abs(sn), e);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}
void mouthOpening(cairo_t* cr) { mouthPath(cr, 0); }

void tonguePath(cairo_t* cr) {
    cairo_move_to(cr, 140, 300);
    cairo_curve_to(cr, 130, 220, 190, 182, 250, 182);
    cairo_curve_to(cr, 310, 182, 370, 220, 360, 300);
    cairo_close_path(cr);
}

const C kMedicine{0.98, 0.42, 0.62};   // the pink of the medicine, wherever it is

// The medicine dabbed on the sore at (cx, cy), glistening.
void drawMedicineDab(cairo_t* cr, double cx, double cy) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.2, 1.2);
    cairo_translate(cr, -cx, -cy);
    cairo_move_to(cr, cx - 10, cy + 1);
    cairo_curve_to(cr, cx - 11, cy - 7, cx + 2, cy - 10, cx + 9, cy - 4);
    cairo_curve_to(cr, cx + 13, cy + 1, cx + 6, cy + 7, cx, cy + 7);
    cairo_curve_to(cr, cx - 5, cy + 7, cx - 9, cy + 6, cx - 10, cy + 1);
    cairo_close_path(cr);
    setColor(cr, kMedicine, 0.75);
    cairo_fill(cr);
    openEllipsePath(cr, cx - 3, cy - 4, 4.5, 2.2);
    setColor(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
    openEllipsePath(cr, cx + 5, cy + 2, 1.8, 1.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The sore place at (cx, cy) of a picture: a red, swollen spot, bare until the syringe
// puts the medicine on it.
void drawSore(cairo_t* cr, double cx, double cy) {
    // red and swollen, fading into the tooth at its edge
    openEllipsePath(cr, cx, cy, 24, 20);
    radialGradient(cr, cx, cy, 4, cx, cy, 24, {{0, {0.86, 0.10, 0.16}, 1}, {0.55, {0.94, 0.28, 0.30}, 0.95}, {1, {1.0, 0.55, 0.55}, 0}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.2, 1.2);
    cairo_translate(cr, -cx, -cy);
    cairo_move_to(cr, cx - 12, cy + 3);
    cairo_curve_to(cr, cx - 15, cy - 6, cx - 5, cy - 12, cx + 3, cy - 10);
    cairo_curve_to(cr, cx + 12, cy - 9, cx + 15, cy + 1, cx + 10, cy + 7);
    cairo_curve_to(cr, cx + 5, cy + 12, cx - 8, cy + 11, cx - 12, cy + 3);
    cairo_close_path(cr);
    radialGradient(cr, cx - 3, cy - 3, 1, cx, cy, 14, {{0, {0.92, 0.22, 0.26}}, {1, {0.70, 0.06, 0.12}}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawMouth(cairo_t* cr) {
    // soft shadow of the muzzle around the lips
    mouthPath(cr, 10, 4);
    setColor(cr, {0.3, 0.1, 0.15}, 0.25);
    cairo_fill(cr);
    mouthOpening(cr);
    {
        radialGradient(cr, MCX, MCY, 20, MCX, MCY, 240, {{0, {0.30, 0.03, 0.08}}, {1, {0.62, 0.12, 0.20}}});
        cairo_fill(cr);
    }
    cairo_save(cr);
    mouthOpening(cr);
    cairo_clip(cr);
    // tongue lying on the lower jaw
    tonguePath(cr);
    shadeFill(cr, {0.96, 0.46, 0.55}, 250, 180, 250, 310);
    outline(cr, {0.70, 0.20, 0.30}, 3);
    cairo_move_to(cr, 250, 200);
    cairo_curve_to(cr, 246, 230, 254, 250, 250, 280);
    outline(cr, {0.80, 0.32, 0.42}, 3);
    // gums
    C gum{0.98, 0.55, 0.62};
    cairo_move_to(cr, 0, 0);
    for (int u = 0; u <= 500; u += 10) cairo_line_to(cr, u, upperV(u) - 14);
    cairo_line_to(cr, 500, 0);
    cairo_close_path(cr);
    shadeFill(cr, gum, 0, 10, 0, 90);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 400);
    for (int u = 0; u <= 500; u += 10) cairo_line_to(cr, u, lowerV(u) + 12);
    cairo_line_to(cr, 500, 400);
    cairo_close_path(cr);
    shadeFill(cr, gum, 0, 390, 0, 300);
    cairo_new_path(cr);
    forEachTooth([&](double u, double v, double w, double h, bool up, bool pt) {
        toothPath(cr, u, v, w, h, up, pt);
        linearGradient(cr, u - w / 2, 0, u + w / 2, 0,
                       {{0, {0.86, 0.90, 0.96}},
                        {0.35, {1, 1, 1}},
                        {1, {0.80, 0.85, 0.93}}});
        cairo_fill_preserve(cr);
        outline(cr, {0.55, 0.60, 0.72}, 2.5);
        setColor(cr, {1, 1, 1}, 0.9);
        openEllipsePath(cr, u - w * 0.18, v + (up ? -h * 0.1 : h * 0.1), 4, h * 0.2);
        cairo_fill(cr);
    });
    drawSore(cr, kSoreCentre[0] - (kMouthAt[0] - MW / 2), (kMouthAt[1] + MH / 2) - kSoreCentre[1]);
    cairo_restore(cr);
    // lips
    mouthOpening(cr);
    setColor(cr, {0.86, 0.36, 0.46});
    cairo_set_line_width(cr, 20);
    cairo_stroke_preserve(cr);
    setColor(cr, {1, 0.65, 0.72}, 0.7);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_new_path(cr);
    mouthPath(cr, 10);
    outline(cr, {0.45, 0.12, 0.2}, 4);
}

// Clips to the part of the mouth where teeth show: inside the lips, which cover the opening's rim.
void clipInsideLips(cairo_t* cr) {
    mouthPath(cr, -10);
    cairo_clip(cr);
}

void drawMouthDirt(cairo_t* cr) {
    Lcg r(5, kRngSalt);
    cairo_save(cr);
    clipInsideLips(cr);
    forEachTooth([&](double u, double v, double w, double h, bool up, bool pt) {
        cairo_save(cr);
        toothPath(cr, u, v, w, h, up, pt);
        cairo_clip_preserve(cr);
        setColor(cr, {0.86, 0.74, 0.30}, 0.55);
        cairo_fill(cr);
        for (int k = 0; k < 4; ++k) {
            setColor(cr, {0.70, 0.56, 0.18}, 0.35);
            openEllipsePath(cr, u + (r() - 0.5) * w, v + (r() - 0.5) * h, 6 + 8 * r(), 5 + 6 * r());
            cairo_fill(cr);
        }
        // heavier along the gum line
        setColor(cr, {0.72, 0.58, 0.20}, 0.45);
        cairo_rectangle(cr, u - w, up ? v - h / 2 : v + h / 2 - 14, 2 * w, 14);
        cairo_fill(cr);
        cairo_restore(cr);
    });
    cairo_restore(cr);
}

// Irregular blob made of overlapping ellipses.
void blob(cairo_t* cr, unsigned seed, double cx, double cy, double rx, double ry, C c, double a) {
    Lcg r(seed, kRngSalt);
    cairo_push_group(cr);
    for (int k = 0; k < 6; ++k) {
        double x = cx + (r() - 0.5) * rx, y = cy + (r() - 0.5) * ry;
        double ex = rx * (0.45 + 0.3 * r()), ey = ry * (0.45 + 0.3 * r());
        openEllipsePath(cr, x, y, ex, ey);
        C d = darken(c, 0.2);
        radialGradient(cr, x, y, 1, x, y, std::max(ex, ey), {{0, d, 1}, {1, c, 1}});
        cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, a);
}

// Where the scene puts each piece of dirt (canvas units, y up; centre anchors).
constexpr double kStainAt[5][2] = {{116.39, 379.31}, {253.57, 336.47}, {480.29, 380.27}, {480.77, 561.26}, {333, 580.03}};
constexpr double kSpotAt[5][2] = {{338.29, 322.51}, {419.16, 334.06}, {418.68, 598.32}, {251.17, 585.33}, {173.67, 593.99}};
constexpr double kLumpAt[4][2] = {{136.12, 575.7}, {87.5, 564.63}, {382.58, 585.81}, {503.88, 555.96}};

// Clips a w x h dirt picture that the scene centres at `at` to the teeth of Main_Mouth under
// it, so whatever is drawn next lies on a tooth. Saves the state; the caller restores it.
void clipToTeeth(cairo_t* cr, const double at[2], double w, double h) {
    cairo_save(cr);
    // the mouth image's top left corner in this picture's pixels
    double ox = (kMouthAt[0] - MW / 2) - (at[0] - w / 2), oy = (at[1] + h / 2) - (kMouthAt[1] + MH / 2);
    cairo_translate(cr, ox, oy);
    clipInsideLips(cr);
    forEachTooth([&](double u, double v, double tw, double th, bool up, bool pt) { toothPath(cr, u, v, tw, th, up, pt); });
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_translate(cr, -ox, -oy);
    cairo_clip(cr);
}

void drawStain(cairo_t* cr, int k, double w, double h) {
    clipToTeeth(cr, kStainAt[(k - 1) % 5], w, h);
    blob(cr, 10 + k, w / 2, h / 2, w * 0.42, h * 0.40, {0.55, 0.36, 0.16}, 0.85);
    cairo_restore(cr);
}
void drawSpot(cairo_t* cr, int k, double w, double h) {
    clipToTeeth(cr, kSpotAt[(k - 1) % 5], w, h);
    blob(cr, 30 + k, w / 2, h / 2, w * 0.40, h * 0.40, {0.45, 0.70, 0.22}, 0.85);
    Lcg r(50 + k, kRngSalt);
    for (int i = 0; i < 4; ++i) {
        setColor(cr, {0.25, 0.45, 0.10}, 0.8);
        openEllipsePath(cr, w * (0.3 + 0.4 * r()), h * (0.3 + 0.4 * r()), 3 + 2 * r(), 3 + 2 * r());
        cairo_fill(cr);
    }
    cairo_restore(cr);
}
void drawLump(cairo_t* cr, int k, double w, double h) {
    clipToTeeth(cr, kLumpAt[(k - 1) % 4], w, h);
    Lcg r(70 + k, kRngSalt);
    double cx = w / 2, cy = h / 2, R = std::min(w, h) * 0.40;
    cairo_move_to(cr, cx + R, cy);
    int n = 9;
    for (int i = 1; i <= n; ++i) {
        double a0 = 2 * M_PI * (i - 0.5) / n, a1 = 2 * M_PI * i / n;
        double rr = R * (1.1 + 0.12 * r()), re = R * (0.85 + 0.1 * r());
        cairo_curve_to(cr, cx + rr * std::cos(a0 - 0.2), cy + rr * std::sin(a0 - 0.2), cx + rr * std::cos(a0 + 0.2),
                       cy + rr * std::sin(a0 + 0.2), cx + re * std::cos(a1), cy + re * std::sin(a1));
    }
    cairo_close_path(cr);
    radialFill(cr, {0.85, 0.74, 0.45}, cx - R * 0.3, cy - R * 0.3, R * 1.4);
    outline(cr, {0.50, 0.40, 0.18}, 2.5);
    setColor(cr, {0.6, 0.48, 0.2}, 0.6);
    for (int i = 0; i < 4; ++i) { openEllipsePath(cr, cx + (r() - 0.5) * R, cy + (r() - 0.5) * R, 2.5, 2.5); cairo_fill(cr); }
    cairo_restore(cr);
}

void drawTongueDirt(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / 200, h / 120);
    cairo_push_group(cr);
    Lcg r(91, kRngSalt);
    for (int k = 0; k < 9; ++k) {
        openEllipsePath(cr, 40 + 120 * r(), 30 + 60 * r(), 22 + 18 * r(), 14 + 12 * r());
        setColor(cr, k % 3 ? C{0.97, 0.95, 0.82} : C{0.90, 0.86, 0.60});
        cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.8);
    cairo_restore(cr);
}

// ---- the medicine step: the medicine bottle, the sore place, the plaster ------------------------
// Where the scene puts the three pieces (centre anchors, y up) and where the parked syringe
// rests: its needle, 120 left of and 120 above its centre, then ends in the bottle's stopper.
constexpr double kSoreAt[2] = {177.04, 352.35};     // Teeth_Dirt_6_1, shown while the plaster is held
constexpr double kBottleAt[2] = {176.56, 352.83};   // Teeth_Dirt_6_2, the syringe fills from it
constexpr double kSyringePark[2] = {282.93, 180.51};
constexpr double kSyringeTip[2] = {-120, 120};      // needle tip from the syringe's centre

// A point of the scene in the pixels of a w x h picture the scene centres at `at`.
double picX(double x, const double at[2], double w) { return x - (at[0] - w / 2); }
double picY(double y, const double at[2], double h) { return (at[1] + h / 2) - y; }

// The medicine bottle stands on its rubber stopper, as it is held to fill a syringe, so that
// the parked syringe's needle ends in the stopper.
void drawMedicineBottle(cairo_t* cr, double w, double h) {
    const double tipX = picX(kSyringePark[0] + kSyringeTip[0], kBottleAt, w);
    const double tipY = picY(kSyringePark[1] + kSyringeTip[1], kBottleAt, h);
    const double cx = tipX + 8, bottom = tipY + 7;   // the stopper's foot, just under the needle
    const double bw = 54, top = 14, shoulder = bottom - 44;
    softShadow(cr, cx, bottom, 26, 5, 0.25);
    // glass body, upside down: its base at the top, the neck below
    cairo_move_to(cr, cx - bw / 2, top + 10);
    cairo_curve_to(cr, cx - bw / 2, top, cx - bw / 2, top, cx - bw / 2 + 10, top);
    cairo_line_to(cr, cx + bw / 2 - 10, top);
    cairo_curve_to(cr, cx + bw / 2, top, cx + bw / 2, top, cx + bw / 2, top + 10);
    cairo_line_to(cr, cx + bw / 2, shoulder);
    cairo_curve_to(cr, cx + bw / 2, shoulder + 12, cx + 13, shoulder + 10, cx + 13, shoulder + 18);
    cairo_line_to(cr, cx - 13, shoulder + 18);
    cairo_curve_to(cr, cx - 13, shoulder + 10, cx - bw / 2, shoulder + 12, cx - bw / 2, shoulder);
    cairo_close_path(cr);
    cairo_path_t* glass = cairo_copy_path(cr);
    setColor(cr, {0.88, 0.95, 1.0}, 0.95);
    cairo_fill(cr);
    // the medicine has run down to the stopper; a bubble of air stays at the top
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, glass);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, top + 16, w, h);
    shadeFill(cr, kMedicine, cx - bw / 2, 0, cx + bw / 2, 0);
    cairo_new_path(cr);
    openEllipsePath(cr, cx, top + 16, bw / 2, 4);
    setColor(cr, lighten(kMedicine, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, glass);
    outline(cr, kInk, 3);
    cairo_path_destroy(glass);
    // label with a red cross
    roundedRect(cr, cx - bw / 2 + 5, top + 26, bw - 10, 38, 5);
    setColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    outline(cr, {0.7, 0.7, 0.78}, 2);
    setColor(cr, {0.90, 0.12, 0.18});
    cairo_rectangle(cr, cx - 6, top + 31, 12, 28);
    cairo_rectangle(cr, cx - 14, top + 39, 28, 12);
    cairo_fill(cr);
    // shine on the glass
    roundedRect(cr, cx - bw / 2 + 4, top + 6, 6, shoulder - top - 4, 3);
    setColor(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
    // metal band and rubber stopper
    roundedRect(cr, cx - 16, shoulder + 16, 32, 12, 3);
    shadeFill(cr, {0.80, 0.82, 0.88}, cx - 16, 0, cx + 16, 0);
    outline(cr, kInk, 2.5);
    roundedRect(cr, cx - 13, shoulder + 27, 26, bottom - shoulder - 27, 4);
    shadeFill(cr, {0.35, 0.62, 0.95}, cx - 13, 0, cx + 13, 0);
    outline(cr, kInk, 2.5);
}

// The plaster's strip, centred in its w x h picture and turned so that it lies across the tooth.
void plasterStrip(cairo_t* cr, double w, double h, double& L, double& T) {
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.85);
    L = 122, T = 46;
}

// The sore place while the plaster is held: the sore of the mouth, drawn again on top of it,
// with a glow, sparkles and the plaster's outline in dashes, so the child sees where it goes.
void drawSorePlace(cairo_t* cr, double w, double h) {
    const double cx = picX(kSoreCentre[0], kSoreAt, w), cy = picY(kSoreCentre[1], kSoreAt, h);
    openEllipsePath(cr, cx, cy, 30, 27);
    radialGradient(cr, cx, cy, 14, cx, cy, 30, {{0, {1, 1, 0.8}, 0.9}, {1, {1, 1, 0.8}, 0}});
    cairo_fill(cr);
    drawSore(cr, cx, cy);
    drawMedicineDab(cr, cx, cy);   // the plaster is held once the medicine is on
    for (int k = 0; k < 2; ++k) {
        starPath(cr, cx + (k ? 24 : -24), cy + (k ? -20 : 18), 7, 2.8, 4, 0);
        setColor(cr, {1, 1, 1});
        cairo_fill_preserve(cr);
        outline(cr, {0.95, 0.6, 0.75}, 1.2);
    }
    cairo_save(cr);
    double L, T;
    plasterStrip(cr, w, h, L, T);
    roundedRect(cr, -L / 2, -T / 2, L, T, T / 2);
    const double dash[2] = {9, 6};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, {1, 1, 1}, 0.95);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The medicine the syringe pushes onto the sore: the dab in a pink glow, with a sparkle.
void drawMedicineOnSore(cairo_t* cr, double w, double h) {
    const double cx = picX(kSoreCentre[0], kSoreAt, w), cy = picY(kSoreCentre[1], kSoreAt, h);
    openEllipsePath(cr, cx, cy, 27, 23);
    radialGradient(cr, cx, cy, 10, cx, cy, 27, {{0, kMedicine, 0.35}, {1, kMedicine, 0}});
    cairo_fill(cr);
    drawMedicineDab(cr, cx, cy);
    starPath(cr, cx + 20, cy - 18, 8, 3, 4, 0);
    setColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    outline(cr, {0.95, 0.6, 0.75}, 1.2);
}

void drawPlaster(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    double L, T;
    plasterStrip(cr, w, h, L, T);
    roundedRect(cr, -L / 2, -T / 2, L, T, T / 2);
    shadeFill(cr, {0.99, 0.80, 0.62}, 0, -T / 2, 0, T / 2);
    outline(cr, {0.62, 0.40, 0.25}, 3);
    // the soft pad in the middle, with a heart on it
    roundedRect(cr, -22, -T / 2 + 5, 44, T - 10, 6);
    setColor(cr, {1, 0.96, 0.93});
    cairo_fill_preserve(cr);
    outline(cr, {0.80, 0.58, 0.42}, 1.5);
    cairo_save(cr);
    cairo_rotate(cr, 0.85);   // the heart stands upright on the tooth
    heartPath(cr, 0, 1, 14);
    setColor(cr, {1.0, 0.45, 0.60});
    cairo_fill(cr);
    cairo_restore(cr);
    // the little holes of the sticky ends
    setColor(cr, {0.82, 0.56, 0.40}, 0.8);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            double x = side * (L / 2 - 13 - (i % 2) * 9), y = (i < 2 ? -7 : 7);
            openEllipsePath(cr, x, y, 2, 2);
            cairo_fill(cr);
        }
    roundedRect(cr, -L / 2 + 6, -T / 2 + 4, L - 12, 5, 2.5);
    setColor(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawMouthWater(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / 500, h / 400);
    // the water stands 43.56 lower than the mouth; lift the sheet so it lies on the mouth
    openEllipsePath(cr, 250.6, 160, 232, 156);
    linearGradient(cr, 0, 4, 0, 316, {{0, {0.75, 0.92, 1}, 0.55}, {1, {0.35, 0.70, 0.95}, 0.45}});
    cairo_fill(cr);
    Lcg r(123, kRngSalt);
    for (int k = 0; k < 26; ++k) {
        double x = 60 + 380 * r(), y = 40 + 240 * r(), rr = 6 + 14 * r();
        openEllipsePath(cr, x, y, rr, rr);
        setColor(cr, {1, 1, 1}, 0.35);
        cairo_fill_preserve(cr);
        outline(cr, {1, 1, 1}, 2);
        openEllipsePath(cr, x - rr * 0.35, y - rr * 0.35, rr * 0.25, rr * 0.25);
        setColor(cr, {1, 1, 1}, 0.9);
        cairo_fill(cr);
    }
    setColor(cr, {1, 1, 1}, 0.5);
    cairo_move_to(cr, 90, 90);
    cairo_curve_to(cr, 130, 40, 200, 22, 260, 22);
    outline(cr, {1, 1, 1}, 8);
    cairo_restore(cr);
}

void droplet(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x, y - r * 1.6);
    cairo_curve_to(cr, x + r * 0.6, y - r * 0.7, x + r, y - r * 0.2, x + r, y + r * 0.2);
    cairo_arc(cr, x, y + r * 0.2, r, 0, M_PI);
    cairo_curve_to(cr, x - r, y - r * 0.2, x - r * 0.6, y - r * 0.7, x, y - r * 1.6);
    cairo_close_path(cr);
    radialGradient(cr, x - r * 0.3, y - r * 0.2, 1, x, y, r * 1.4,
                   {{0, {1, 1, 1}, 0.75},
                    {1, {0.55, 0.80, 1}, 0.45}});
    cairo_fill_preserve(cr);
    outline(cr, {0.45, 0.70, 0.95}, 1.5);
    openEllipsePath(cr, x - r * 0.35, y, r * 0.22, r * 0.35);
    setColor(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
}

void drawScreenWater(cairo_t* cr, double w, double h) {
    setColor(cr, {0.6, 0.85, 1}, 0.10);
    cairo_paint(cr);
    Lcg r(2024, kRngSalt);
    for (int k = 0; k < 70; ++k) droplet(cr, 20 + (w - 40) * r(), 30 + (h - 60) * r(), 7 + 16 * r());
}

// ---- magnifier ---------------------------------------------------------------------------
void drawMagnifier(cairo_t* cr, double w, double h) {
    // lens centred where the magnified view stands once the image sits at its place
    double cx = 357, cy = h - 577, rx = 258, ry = 234;
    (void)w;
    bar(cr, cx - 0.68 * (rx + 10), cy + 0.68 * (ry + 10), 26, h - 20, 70, {0.35, 0.25, 0.75}, 30);
    bar(cr, cx - 0.68 * (rx + 10), cy + 0.68 * (ry + 10), cx - 0.68 * (rx + 70), cy + 0.68 * (ry + 70), 86, {0.85, 0.75, 0.30}, 12);
    openEllipsePath(cr, cx, cy, rx, ry);
    linearGradient(cr, cx - rx, cy - ry, cx + rx, cy + ry,
                   {{0, {1.0, 0.92, 0.55}},
                    {0.5, {0.90, 0.70, 0.20}},
                    {1, {0.65, 0.45, 0.10}}});
    cairo_set_line_width(cr, 34);
    cairo_stroke(cr);
    openEllipsePath(cr, cx, cy, rx + 17, ry + 17);
    outline(cr, {0.45, 0.30, 0.05}, 4);
    openEllipsePath(cr, cx, cy, rx - 17, ry - 17);
    outline(cr, {0.45, 0.30, 0.05}, 4);
    openEllipsePath(cr, cx, cy, rx - 17, ry - 17);
    setColor(cr, {0.85, 0.95, 1}, 0.25);
    cairo_fill(cr);
}

void softSpot(cairo_t* cr, double x, double y, double r, C c, double a) {
    radialGradient(cr, x, y, 0, x, y, r, {{0, c, a}, {0.6, c, a * 0.7}, {1, c, 0}});
    openEllipsePath(cr, x, y, r, r);
    cairo_fill(cr);
}

void drawMagView(cairo_t* cr, double w, double h) {
    // the tooth surface seen through the magnifier: gum at the top, three big teeth, plaque
    double cx = w / 2, cy = h / 2;
    cairo_save(cr);
    openEllipsePath(cr, cx, cy, w / 2 - 1, h / 2 - 1);
    cairo_clip(cr);
    setColor(cr, {0.50, 0.08, 0.16});
    cairo_paint(cr);
    const double tw = 150, gap = 12, x0 = cx - 1.5 * tw - gap;
    for (int k = 0; k < 3; ++k) {
        double x = x0 + k * (tw + gap);
        roundedRect(cr, x, 20, tw, h + 60, 50);
        linearGradient(cr, x, 0, x + tw, 0,
                       {{0, {0.84, 0.86, 0.90}},
                        {0.35, {1, 1, 1}},
                        {1, {0.78, 0.80, 0.86}}});
        cairo_fill_preserve(cr);
        outline(cr, {0.55, 0.58, 0.68}, 4);
        roundedRect(cr, x + 24, 90, 16, h - 120, 8);
        setColor(cr, {1, 1, 1}, 0.8);
        cairo_fill(cr);
    }
    // scalloped gum over the roots
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 70);
    for (int k = 0; k < 3; ++k) {
        double x = x0 + k * (tw + gap);
        cairo_curve_to(cr, x + 10, 110, x + tw - 10, 110, x + tw + gap / 2, 62);
    }
    cairo_line_to(cr, w, 70);
    cairo_line_to(cr, w, 0);
    cairo_close_path(cr);
    shadeFill(cr, {0.98, 0.55, 0.62}, 0, 0, 0, 110);
    outline(cr, {0.75, 0.30, 0.38}, 4);
    // plaque patches and specks
    Lcg r(17, kRngSalt);
    for (int k = 0; k < 9; ++k)
        softSpot(cr, 40 + (w - 80) * r(), 110 + (h - 150) * r(), 40 + 40 * r(),
                 k % 3 ? C{0.86, 0.78, 0.40} : C{0.72, 0.80, 0.35}, 0.55);
    for (int k = 0; k < 40; ++k) {
        openEllipsePath(cr, 30 + (w - 60) * r(), 100 + (h - 120) * r(), 2 + 3 * r(), 2 + 3 * r());
        setColor(cr, {0.62, 0.55, 0.25}, 0.6);
        cairo_fill(cr);
    }
    radialGradient(cr, cx, cy, 120, cx, cy, w / 2, {{0, {0, 0, 0}, 0}, {1, {0.1, 0, 0.05}, 0.35}});
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_move_to(cr, cx - w * 0.36, cy - h * 0.12);
    cairo_curve_to(cr, cx - w * 0.32, cy - h * 0.32, cx - w * 0.18, cy - h * 0.40, cx - w * 0.02, cy - h * 0.42);
    setColor(cr, {1, 1, 1}, 0.45);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawGerm(cairo_t* cr, int k, double w, double h) {
    static const C cols[7] = {{0.45, 0.80, 0.25}, {0.65, 0.40, 0.90}, {1.00, 0.60, 0.20}, {0.30, 0.65, 0.95},
                              {0.98, 0.45, 0.70}, {0.95, 0.85, 0.25}, {0.90, 0.30, 0.30}};
    C c = cols[(k - 1) % 7];
    double cx = w / 2, cy = h / 2 + 2, R = std::min(w, h) * 0.33;
    int bumps = 5 + k % 4;
    double amp = 0.10 + 0.03 * (k % 3);
    // little feelers first
    for (int i = 0; i < bumps; ++i) {
        double a = 2 * M_PI * i / bumps + k;
        double x1 = cx + std::cos(a) * R * 1.45, y1 = cy + std::sin(a) * R * 1.45;
        cairo_move_to(cr, cx + std::cos(a) * R, cy + std::sin(a) * R);
        cairo_line_to(cr, x1, y1);
        outline(cr, darken(c, 0.4), 3);
        openEllipsePath(cr, x1, y1, 4, 4);
        setColor(cr, darken(c, 0.2));
        cairo_fill(cr);
    }
    for (int i = 0; i <= 72; ++i) {
        double a = 2 * M_PI * i / 72;
        double rr = R * (1 + amp * std::sin(bumps * a + k));
        double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr * (k == 4 ? 0.85 : 1);
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    radialFill(cr, c, cx - R * 0.3, cy - R * 0.4, R * 1.5);
    outline(cr, darken(c, 0.5), 3);
    // face
    int eyes = (k == 4) ? 1 : 2;
    for (int i = 0; i < eyes; ++i) {
        double ex = eyes == 1 ? cx : cx + (i ? 1 : -1) * R * 0.38, ey = cy - R * 0.2;
        double er = eyes == 1 ? R * 0.34 : R * 0.24;
        openEllipsePath(cr, ex, ey, er, er * 1.1);
        setColor(cr, {1, 1, 1});
        cairo_fill_preserve(cr);
        outline(cr, darken(c, 0.5), 2);
        openEllipsePath(cr, ex + er * 0.2, ey + er * 0.15, er * 0.5, er * 0.55);
        setColor(cr, {0.1, 0.1, 0.15});
        cairo_fill(cr);
        openEllipsePath(cr, ex + er * 0.05, ey - er * 0.1, er * 0.16, er * 0.16);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
        if (k == 7) {  // grumpy brows
            cairo_move_to(cr, ex - er, ey - er * 1.5 + (i ? 6 : -2));
            cairo_line_to(cr, ex + er, ey - er * 1.5 + (i ? -2 : 6));
            outline(cr, darken(c, 0.6), 3);
        }
    }
    double my = cy + R * 0.42;
    if (k % 2) {  // cheeky grin with a tooth
        cairo_move_to(cr, cx - R * 0.4, my - 3);
        cairo_curve_to(cr, cx - R * 0.2, my + R * 0.35, cx + R * 0.2, my + R * 0.35, cx + R * 0.4, my - 3);
        cairo_close_path(cr);
        setColor(cr, {0.35, 0.05, 0.1});
        cairo_fill_preserve(cr);
        outline(cr, darken(c, 0.6), 2);
        roundedRect(cr, cx - 4, my - 3, 8, 7, 2);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, cx - R * 0.3, my);
        cairo_curve_to(cr, cx - R * 0.1, my + (k == 6 ? -6 : 8), cx + R * 0.1, my + (k == 6 ? -6 : 8), cx + R * 0.3, my);
        outline(cr, darken(c, 0.6), 3);
    }
}

// ---- tray and tools ----------------------------------------------------------------------
void drawTray(cairo_t* cr, double w, double h) {
    // a tray held by a gloved hand; its rim runs along the top so the tools stand in it
    cairo_move_to(cr, 20, h * 0.12);
    cairo_line_to(cr, w - 20, h * 0.12);
    cairo_line_to(cr, w - 45, h * 0.62);
    cairo_line_to(cr, 45, h * 0.62);
    cairo_close_path(cr);
    shadeFill(cr, {0.55, 0.82, 0.98}, 0, h * 0.12, 0, h * 0.62);
    outline(cr, kInk, 4);
    roundedRect(cr, 10, h * 0.04, w - 20, h * 0.16, 16);
    shadeFill(cr, {0.80, 0.93, 1.0}, 0, h * 0.04, 0, h * 0.2);
    outline(cr, kInk, 4);
    roundedRect(cr, 45, h * 0.58, w - 90, h * 0.12, 10);
    shadeFill(cr, {0.30, 0.60, 0.88}, 0, h * 0.58, 0, h * 0.70);
    outline(cr, kInk, 4);
    // hand under the left end
    openEllipsePath(cr, 60, h * 0.74, 50, 32);
    shadeFill(cr, {1.0, 0.82, 0.68}, 20, h * 0.66, 100, h * 0.85);
    outline(cr, {0.55, 0.35, 0.25}, 3);
    for (int k = 0; k < 3; ++k) {
        roundedRect(cr, 30 + k * 27, h * 0.56, 23, 42, 11);
        shadeFill(cr, {1.0, 0.82, 0.68}, 0, h * 0.56, 0, h * 0.7);
        outline(cr, {0.55, 0.35, 0.25}, 3);
    }
    bar(cr, 40, h * 0.80, 10, h * 0.99, 60, {1.0, 0.82, 0.68}, 20);
}

void bristles(cairo_t* cr, double x0, double x1, double top, double bottom, bool paste) {
    for (double x = x0; x <= x1; x += 9) {
        roundedRect(cr, x, top, 7, bottom - top, 3);
        shadeFill(cr, (int(x) / 9) % 2 ? C{0.95, 0.98, 1} : C{0.55, 0.85, 1}, x, 0, x + 7, 0);
        outline(cr, {0.4, 0.55, 0.75}, 1.2);
    }
    (void)paste;
}

void pasteStrip(cairo_t* cr, double x, double y, double w, double h) {
    // a rope of striped paste lying on the bristles
    cairo_move_to(cr, x + h / 2, y);
    for (double t = 0; t <= 1.0001; t += 0.1)
        cairo_line_to(cr, x + h / 2 + t * (w - h), y - h * 0.12 * std::sin(t * 12));
    cairo_arc(cr, x + w - h / 2, y + h / 2, h / 2, -M_PI / 2, M_PI / 2);
    for (double t = 1; t >= -0.0001; t -= 0.1)
        cairo_line_to(cr, x + h / 2 + t * (w - h), y + h - h * 0.12 * std::sin(t * 12 + 1));
    cairo_arc(cr, x + h / 2, y + h / 2, h / 2, M_PI / 2, 1.5 * M_PI);
    cairo_close_path(cr);
    shadeFill(cr, {0.96, 0.98, 1}, 0, y, 0, y + h);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double sx = x + 8; sx < x + w; sx += 22) {
        setColor(cr, {0.35, 0.70, 1}, 0.9);
        cairo_rectangle(cr, sx, y - 4, 6, h + 8);
        cairo_fill(cr);
        setColor(cr, {1, 0.35, 0.4}, 0.9);
        cairo_rectangle(cr, sx + 11, y - 4, 4, h + 8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    outline(cr, {0.5, 0.6, 0.8}, 2);
}

// Horizontal toothbrush, head at the left; bristle tops at y = bristleTop.
void drawBrush(cairo_t* cr, double w, double h, double bristleTop, bool paste) {
    double headL = 4, headR = w * 0.36, base = bristleTop + 24;
    bristles(cr, headL + 6, headR - 12, bristleTop, base + 4, paste);
    roundedRect(cr, headL, base, headR - headL, 18, 9);
    shadeFill(cr, {0.25, 0.55, 0.95}, 0, base, 0, base + 18);
    outline(cr, kInk, 3);
    cairo_move_to(cr, headR - 20, base + 2);
    cairo_curve_to(cr, headR + 40, base + 4, w * 0.6, base + 8, w - 12, base - 6);
    cairo_line_to(cr, w - 6, base + 20);
    cairo_curve_to(cr, w * 0.6, base + 30, headR + 40, base + 22, headR - 20, base + 18);
    cairo_close_path(cr);
    shadeFill(cr, {0.25, 0.55, 0.95}, 0, base, 0, base + 28);
    outline(cr, kInk, 3);
    roundedRect(cr, w * 0.55, base + 6, w * 0.3, 10, 5);
    setColor(cr, {1, 1, 1}, 0.7);
    cairo_fill(cr);
    if (paste) pasteStrip(cr, headL + 2, bristleTop - 20, headR - headL - 8, 24);
    (void)h;
}

void drawSprayBottle(cairo_t* cr, double w, double h, C liquid, bool nozzleLeft) {
    double cx = w / 2;
    // body
    roundedRect(cr, cx - w * 0.36, h * 0.36, w * 0.72, h * 0.60, 22);
    shadeFill(cr, {0.92, 0.96, 1.0}, cx - w * 0.36, 0, cx + w * 0.36, 0);
    outline(cr, kInk, 3);
    cairo_save(cr);
    roundedRect(cr, cx - w * 0.36, h * 0.36, w * 0.72, h * 0.60, 22);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, h * 0.55, w, h);
    shadeFill(cr, liquid, cx - w * 0.36, 0, cx + w * 0.36, 0, 0.85);
    cairo_new_path(cr);
    cairo_restore(cr);
    roundedRect(cr, cx - w * 0.22, h * 0.62, w * 0.44, h * 0.2, 8);
    setColor(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
    // neck and trigger head
    roundedRect(cr, cx - w * 0.16, h * 0.27, w * 0.32, h * 0.11, 4);
    shadeFill(cr, {0.3, 0.3, 0.4}, cx - w * 0.16, 0, cx + w * 0.16, 0);
    outline(cr, kInk, 3);
    double dir = nozzleLeft ? -1 : 1;
    cairo_move_to(cr, cx - dir * w * 0.22, h * 0.28);
    cairo_line_to(cr, cx - dir * w * 0.22, h * 0.10);
    cairo_curve_to(cr, cx - dir * w * 0.10, h * 0.04, cx + dir * w * 0.20, h * 0.03, cx + dir * w * 0.40, h * 0.06);
    cairo_line_to(cr, cx + dir * w * 0.40, h * 0.13);
    cairo_line_to(cr, cx + dir * w * 0.10, h * 0.16);
    cairo_line_to(cr, cx + dir * w * 0.10, h * 0.28);
    cairo_close_path(cr);
    shadeFill(cr, {0.95, 0.40, 0.45}, 0, 0, 0, h * 0.3);
    outline(cr, kInk, 3);
    // trigger
    cairo_move_to(cr, cx + dir * w * 0.10, h * 0.16);
    cairo_curve_to(cr, cx + dir * w * 0.25, h * 0.20, cx + dir * w * 0.26, h * 0.28, cx + dir * w * 0.20, h * 0.32);
    outline(cr, {0.8, 0.25, 0.3}, 8);
}

void drawTube(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    // toothpaste tube: nozzle at (x0,y0), crimped end at (x1,y1)
    double L = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    roundedRect(cr, 0, -width * 0.16, L * 0.16, width * 0.32, 4);
    shadeFill(cr, {0.95, 0.30, 0.35}, 0, -width * 0.16, 0, width * 0.16);
    outline(cr, kInk, 3);
    cairo_move_to(cr, L * 0.15, -width * 0.22);
    cairo_curve_to(cr, L * 0.25, -width * 0.5, L * 0.8, -width * 0.55, L * 0.94, -width * 0.55);
    cairo_line_to(cr, L * 0.94, width * 0.55);
    cairo_curve_to(cr, L * 0.8, width * 0.55, L * 0.25, width * 0.5, L * 0.15, width * 0.22);
    cairo_close_path(cr);
    shadeFill(cr, {0.97, 0.98, 1.0}, 0, -width * 0.55, 0, width * 0.55);
    outline(cr, kInk, 3);
    cairo_rectangle(cr, L * 0.4, -width * 0.53, L * 0.2, width * 1.06);
    setColor(cr, {0.30, 0.62, 0.98});
    cairo_fill(cr);
    roundedRect(cr, L * 0.92, -width * 0.6, L * 0.08, width * 1.2, 3);
    shadeFill(cr, {0.30, 0.62, 0.98}, 0, -width * 0.6, 0, width * 0.6);
    outline(cr, kInk, 3);
    cairo_restore(cr);
}

void drawGripRod(cairo_t* cr, double tx, double ty, double gx0, double gy0, double gx1, double gy1, C grip) {
    bar(cr, tx, ty, gx0, gy0, 8, {0.78, 0.80, 0.86});
    bar(cr, gx0, gy0, gx1, gy1, 26, grip);
}

void drawScraper(cairo_t* cr, double w, double h, double tipx, double tipy, double endx, double endy) {
    // dental scaler: hooked steel tip, steel shank, coloured grip
    double dx = endx - tipx, dy = endy - tipy, L = std::hypot(dx, dy);
    double ux = dx / L, uy = dy / L;
    double sx = tipx + ux * 40 + 10, sy = tipy + uy * 40;
    cairo_move_to(cr, tipx, tipy);
    cairo_curve_to(cr, tipx - 6, tipy + 14, sx - 14, sy - 10, sx, sy);
    outline(cr, {0.5, 0.52, 0.6}, 7);
    cairo_move_to(cr, tipx, tipy);
    cairo_curve_to(cr, tipx - 6, tipy + 14, sx - 14, sy - 10, sx, sy);
    outline(cr, {0.85, 0.87, 0.92}, 3);
    drawGripRod(cr, sx, sy, tipx + ux * L * 0.35, tipy + uy * L * 0.35, endx, endy, {0.35, 0.75, 0.55});
    (void)w; (void)h;
}

void drawPlucker(cairo_t* cr, double tipx, double tipy, double hx, double hy, C grip, double hinge = 0.38,
                 double spread = 30) {
    // forceps: two jaws meeting at the tip, hinge (`hinge` of the way to the handles' end), two
    // handles spreading `spread` apart
    double dx = hx - tipx, dy = hy - tipy, L = std::hypot(dx, dy), ux = dx / L, uy = dy / L, px = -uy, py = ux;
    double jx = tipx + ux * L * hinge, jy = tipy + uy * L * hinge;
    for (int s : {-1, 1}) {
        cairo_move_to(cr, tipx, tipy);
        cairo_curve_to(cr, tipx + ux * 20 + s * px * 8, tipy + uy * 20 + s * py * 8, jx + s * px * 4, jy + s * py * 4, jx, jy);
        outline(cr, {0.5, 0.52, 0.6}, 9);
        cairo_move_to(cr, tipx, tipy);
        cairo_curve_to(cr, tipx + ux * 20 + s * px * 8, tipy + uy * 20 + s * py * 8, jx + s * px * 4, jy + s * py * 4, jx, jy);
        outline(cr, {0.85, 0.87, 0.92}, 4);
        bar(cr, jx, jy, hx + s * px * spread, hy + s * py * spread, 16, grip);
    }
    openEllipsePath(cr, jx, jy, 9, 9);
    radialFill(cr, {0.8, 0.8, 0.85}, jx - 3, jy - 3, 12);
    outline(cr, kInk, 2);
}

void drawTweezers(cairo_t* cr, double tipx, double tipy, double ex, double ey, C c) {
    double dx = ex - tipx, dy = ey - tipy, L = std::hypot(dx, dy), ux = dx / L, uy = dy / L, px = -uy, py = ux;
    for (int s : {-1, 1}) {
        cairo_move_to(cr, tipx + s * px * 3, tipy + s * py * 3);
        cairo_curve_to(cr, tipx + ux * L * 0.3 + s * px * 14, tipy + uy * L * 0.3 + s * py * 14,
                       tipx + ux * L * 0.7 + s * px * 22, tipy + uy * L * 0.7 + s * py * 22, ex + s * px * 12, ey + s * py * 12);
        outline(cr, darken(c, 0.5), 14);
        cairo_move_to(cr, tipx + s * px * 3, tipy + s * py * 3);
        cairo_curve_to(cr, tipx + ux * L * 0.3 + s * px * 14, tipy + uy * L * 0.3 + s * py * 14,
                       tipx + ux * L * 0.7 + s * px * 22, tipy + uy * L * 0.7 + s * py * 22, ex + s * px * 12, ey + s * py * 12);
        outline(cr, c, 9);
        // grip ridges
        for (int k = 0; k < 4; ++k) {
            double t = 0.55 + 0.07 * k;
            double x = tipx + ux * L * t + s * px * 20, y = tipy + uy * L * t + s * py * 20;
            cairo_move_to(cr, x - px * 4, y - py * 4);
            cairo_line_to(cr, x + px * 4, y + py * 4);
            outline(cr, darken(c, 0.3), 2);
        }
    }
    openEllipsePath(cr, ex, ey, 12, 12);
    radialFill(cr, c, ex - 3, ey - 3, 15);
    outline(cr, darken(c, 0.5), 2);
}

void drawTongueCleaner(cairo_t* cr, double topx, double topy, double endx, double endy) {
    // loop head at the top, handle down to (endx, endy)
    // the loop's centre stays 20 under the top; a loop near the canvas edge is flatter
    double ry = std::min(24.0, topy + 20 - 8);
    // the scraping pad inside the loop, ridged: what works on the tongue
    openEllipsePath(cr, topx, topy + 20, 44, ry);
    setColor(cr, {0.80, 0.90, 0.98}, 0.85);
    cairo_fill(cr);
    for (double dx = -30; dx <= 30; dx += 12) {
        double half = ry * std::sqrt(std::max(0.0, 1 - dx * dx / (44.0 * 44.0)));
        cairo_move_to(cr, topx + dx, topy + 20 - half + 3);
        cairo_line_to(cr, topx + dx, topy + 20 + half - 3);
    }
    roundStroke(cr, {0.55, 0.70, 0.85}, 2);
    openEllipsePath(cr, topx, topy + 20, 44, ry);
    outline(cr, {0.5, 0.52, 0.6}, 12);
    openEllipsePath(cr, topx, topy + 20, 44, ry);
    outline(cr, {0.88, 0.9, 0.95}, 6);
    bar(cr, topx, topy + 44, topx + (endx - topx) * 0.3, topy + 44 + (endy - topy - 44) * 0.3, 10, {0.8, 0.82, 0.88});
    bar(cr, topx + (endx - topx) * 0.3, topy + 44 + (endy - topy - 44) * 0.3, endx, endy, 30, {0.98, 0.55, 0.30});
}

void drawElectricBody(cairo_t* cr, double cx, double top, double bottom, double width) {
    // neck up to the head, body with a button
    bar(cr, cx, top, cx, top + (bottom - top) * 0.35, width * 0.34, {0.95, 0.96, 1.0});
    roundedRect(cr, cx - width / 2, top + (bottom - top) * 0.3, width, (bottom - top) * 0.7, width / 2);
    shadeFill(cr, {0.55, 0.40, 0.90}, cx - width / 2, 0, cx + width / 2, 0);
    outline(cr, kInk, 3);
    roundedRect(cr, cx - width * 0.32, top + (bottom - top) * 0.38, width * 0.64, (bottom - top) * 0.25, width * 0.3);
    shadeFill(cr, {0.96, 0.96, 1.0}, cx - width * 0.3, 0, cx + width * 0.3, 0);
    outline(cr, kInk, 2);
    openEllipsePath(cr, cx, top + (bottom - top) * 0.5, width * 0.16, width * 0.16);
    radialFill(cr, {0.4, 0.9, 0.5}, cx - 2, top + (bottom - top) * 0.5 - 2, width * 0.2);
    outline(cr, kInk, 2);
}

void drawBrushHead(cairo_t* cr, double cx, double cy, double r) {
    openEllipsePath(cr, cx, cy, r, r);
    radialFill(cr, {0.95, 0.96, 1.0}, cx - r * 0.3, cy - r * 0.3, r * 1.4);
    outline(cr, kInk, 2.5);
    for (int ring = 0; ring < 2; ++ring) {
        int n = ring ? 6 : 12;
        double rr = ring ? r * 0.35 : r * 0.7;
        for (int k = 0; k < n; ++k) {
            double a = 2 * M_PI * k / n;
            openEllipsePath(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr, r * 0.13, r * 0.13);
            setColor(cr, (k % 3 == 0) ? C{0.3, 0.6, 1} : C{0.7, 0.88, 1});
            cairo_fill(cr);
        }
    }
    openEllipsePath(cr, cx + r * 0.7, cy, r * 0.15, r * 0.15);
    setColor(cr, {1, 0.35, 0.45});
    cairo_fill(cr);
}

// The syringe, from its needle tip (tx, ty) along `angle` (radians, 0 = to the right), at scale
// s; fill 0..1 pulls the plunger out and the pink medicine in. At 0 it is empty, plunger home.
void drawSyringe(cairo_t* cr, double tx, double ty, double angle, double s, double fill) {
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    const double n1 = 60, b0 = 80, b1 = 200, bw = 44, rod = 132;
    const double stop = b0 + 2 + fill * (b1 - b0 - 16), thumb = stop + rod;
    // needle and its hub
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, n1 + 4, 0);
    outline(cr, kInk, 6.5);
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, n1 + 4, 0);
    roundStroke(cr, {0.80, 0.84, 0.92}, 3.5);
    cairo_move_to(cr, n1, -6);
    cairo_line_to(cr, b0, -12);
    cairo_line_to(cr, b0, 12);
    cairo_line_to(cr, n1, 6);
    cairo_close_path(cr);
    shadeFill(cr, {0.45, 0.70, 1.0}, 0, -12, 0, 12);
    outline(cr, kInk, 2.5);
    // plunger rod and thumb rest, behind the barrel
    bar(cr, stop + 6, 0, thumb, 0, 14, {0.45, 0.70, 1.0}, 3);
    roundedRect(cr, thumb - 2, -24, 12, 48, 5);
    shadeFill(cr, {0.45, 0.70, 1.0}, thumb, 0, thumb + 10, 0);
    outline(cr, kInk, 2.5);
    // barrel of clear plastic; the medicine fills it up to the plunger's rubber
    roundedRect(cr, b0, -bw / 2, b1 - b0, bw, 8);
    linearGradient(cr, 0, -bw / 2, 0, bw / 2, {{0, {1, 1, 1}, 0.95}, {1, {0.82, 0.90, 0.98}, 0.95}});
    cairo_fill(cr);
    if (fill > 0.01) {
        roundedRect(cr, b0 + 3, -bw / 2 + 4, stop - b0 - 3, bw - 8, 6);
        shadeFill(cr, kMedicine, 0, -bw / 2, 0, bw / 2);
        cairo_new_path(cr);
        for (int k = 0; k < 3; ++k) {   // bubbles rising in the medicine
            double x = b0 + 12 + (stop - b0 - 24) * k / 2.0;
            if (x > stop - 8) break;
            openEllipsePath(cr, x, (k % 2 ? 7 : -6), 3, 3);
            setColor(cr, {1, 1, 1}, 0.7);
            cairo_fill(cr);
        }
    }
    roundedRect(cr, stop, -bw / 2 + 2, 12, bw - 4, 3);
    setColor(cr, {0.25, 0.27, 0.40});
    cairo_fill(cr);
    roundedRect(cr, b0, -bw / 2, b1 - b0, bw, 8);
    outline(cr, kInk, 3);
    for (int k = 1; k < 6; ++k) {   // the scale on the barrel
        double x = b0 + (b1 - b0) * k / 6;
        cairo_move_to(cr, x, -bw / 2 + 3);
        cairo_line_to(cr, x, -bw / 2 + (k % 2 ? 11 : 15));
        outline(cr, kInk, 1.8);
    }
    roundedRect(cr, b0 + 8, -bw / 2 + 4, b1 - b0 - 16, 5, 2.5);
    setColor(cr, {1, 1, 1}, 0.7);
    cairo_fill(cr);
    // finger grips
    roundedRect(cr, b1 - 6, -bw / 2 - 15, 10, bw + 30, 4);
    shadeFill(cr, {0.45, 0.70, 1.0}, b1 - 6, 0, b1 + 4, 0);
    outline(cr, kInk, 2.5);
    cairo_restore(cr);
}

// The syringe in the hand and parked: its needle tip at the scene's probe offset from the
// centre, pointing up and left at the bottle; the frames pull the plunger out as it fills.
void drawSyringeInUse(cairo_t* cr, double w, double h, double fill) {
    const double tx = w / 2 + kSyringeTip[0], ty = h / 2 - kSyringeTip[1];
    drawSyringe(cr, tx, ty, M_PI / 4, 1, fill);
    if (fill > 0.99)   // full: a glint and a sparkle say so
        for (int k = 0; k < 2; ++k) {
            double x = tx + (k ? 78 : 113), y = ty + (k ? 134 : 57);
            starPath(cr, x, y, k ? 11 : 8, k ? 4 : 3, 4, 0);
            setColor(cr, {1, 1, 0.85});
            cairo_fill_preserve(cr);
            outline(cr, {0.95, 0.55, 0.70}, 1.5);
        }
}

void drawTowel(cairo_t* cr, double w, double h) {
    roundedRect(cr, w * 0.08, h * 0.18, w * 0.84, h * 0.70, 16);
    shadeFill(cr, {1.0, 0.62, 0.75}, 0, h * 0.18, 0, h * 0.9);
    outline(cr, {0.6, 0.25, 0.38}, 3);
    roundedRect(cr, w * 0.08, h * 0.18, w * 0.84, h * 0.24, 14);
    shadeFill(cr, {1.0, 0.75, 0.85}, 0, h * 0.18, 0, h * 0.42);
    outline(cr, {0.6, 0.25, 0.38}, 3);
    setColor(cr, {1, 1, 1}, 0.8);
    for (int k = 0; k < 2; ++k) {
        cairo_rectangle(cr, w * 0.08, h * (0.62 + 0.1 * k), w * 0.84, h * 0.035);
        cairo_fill(cr);
    }
    for (int k = 0; k < 7; ++k) {
        cairo_move_to(cr, w * (0.14 + 0.12 * k), h * 0.88);
        cairo_line_to(cr, w * (0.14 + 0.12 * k), h * 0.95);
        outline(cr, {0.9, 0.45, 0.6}, 3);
    }
}

// ---- bathroom -----------------------------------------------------------------------------
// The bathroom: the canvas (640 x 1136) in the middle of the picture, the tiled wall and the
// floor running on past it on every side, so a wide or tall window shows more of the room.
void drawBathroom(cairo_t* cr, double W, double H) {
    const double w = 640, h = 1136, ox = (W - w) / 2, oy = (H - h) / 2;
    linearGradient(cr, 0, oy, 0, oy + h, {{0, {0.72, 0.90, 0.96}}, {1, {0.55, 0.80, 0.90}}});
    cairo_paint(cr);
    const double floorY = h * 0.80;
    // wall tiles, in step with the canvas's rows
    for (double y = oy - 64 * std::ceil(oy / 64); y < oy + floorY; y += 64) {
        const int row = (int)std::lround((y - oy) / 64);
        const double x0 = ox - 64 * std::ceil(ox / 64) + (row % 2 ? -32 : 0) - 64;
        for (double x = x0; x < W; x += 64) {
            roundedRect(cr, x + 2, y + 2, 60, 60, 6);
            setColor(cr, {1, 1, 1}, 0.22);
            cairo_fill(cr);
        }
    }
    // a band of darker tiles
    cairo_rectangle(cr, 0, oy + h * 0.52, W, 26);
    setColor(cr, {0.30, 0.62, 0.80});
    cairo_fill(cr);
    // the floor
    cairo_rectangle(cr, 0, oy + floorY, W, H - oy - floorY);
    shadeFill(cr, {0.95, 0.82, 0.62}, 0, oy + floorY, 0, oy + h);
    cairo_new_path(cr);
    for (double y = oy + floorY; y < H; y += 50) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    for (double x = ox - 80 * std::ceil((ox + H) / 80); x < W + H; x += 80) {
        cairo_move_to(cr, x, oy + floorY);
        cairo_line_to(cr, x - 40 * (H - oy - floorY) / (h - floorY), H);
    }
    outline(cr, {0.80, 0.65, 0.45}, 2);
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    // mirror
    roundedRect(cr, w * 0.18, h * 0.05, w * 0.64, h * 0.30, 60);
    shadeFill(cr, {0.95, 0.80, 0.45}, 0, h * 0.05, 0, h * 0.35);
    outline(cr, {0.55, 0.4, 0.15}, 4);
    roundedRect(cr, w * 0.18 + 16, h * 0.05 + 16, w * 0.64 - 32, h * 0.30 - 32, 46);
    linearGradient(cr, w * 0.2, h * 0.05, w * 0.8, h * 0.35, {{0, {0.90, 0.97, 1.0}}, {1, {0.62, 0.82, 0.95}}});
    cairo_fill_preserve(cr);
    outline(cr, {0.55, 0.4, 0.15}, 3);
    setColor(cr, {1, 1, 1}, 0.6);
    cairo_move_to(cr, w * 0.30, h * 0.26);
    cairo_line_to(cr, w * 0.42, h * 0.10);
    cairo_move_to(cr, w * 0.36, h * 0.28);
    cairo_line_to(cr, w * 0.48, h * 0.12);
    outline(cr, {1, 1, 1}, 10);
    // shelf with a cup of brushes and a soap
    roundedRect(cr, w * 0.62, h * 0.40, w * 0.34, 16, 6);
    shadeFill(cr, {0.98, 0.98, 1.0}, 0, h * 0.40, 0, h * 0.40 + 16);
    outline(cr, kInk, 3);
    bar(cr, w * 0.72, h * 0.40 - 20, w * 0.69, h * 0.40 - 90, 10, {0.3, 0.7, 1.0});
    bar(cr, w * 0.75, h * 0.40 - 20, w * 0.79, h * 0.40 - 86, 10, {1.0, 0.5, 0.6});
    roundedRect(cr, w * 0.68, h * 0.40 - 50, w * 0.12, 50, 10);
    shadeFill(cr, {1.0, 0.85, 0.35}, w * 0.68, 0, w * 0.8, 0);
    outline(cr, kInk, 3);
    openEllipsePath(cr, w * 0.88, h * 0.40 - 14, 26, 14);
    shadeFill(cr, {0.75, 0.95, 0.70}, 0, h * 0.40 - 28, 0, h * 0.40);
    outline(cr, kInk, 3);
    // towel on a rail at the left
    bar(cr, w * 0.02, h * 0.42, w * 0.26, h * 0.42, 12, {0.85, 0.87, 0.92});
    roundedRect(cr, w * 0.05, h * 0.42, w * 0.18, h * 0.16, 10);
    shadeFill(cr, {1.0, 0.65, 0.75}, w * 0.05, 0, w * 0.23, 0);
    outline(cr, {0.6, 0.25, 0.38}, 3);
    cairo_rectangle(cr, w * 0.05, h * 0.52, w * 0.18, 10);
    setColor(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
    // sink at the right edge behind the puppy, its counter running on to the wall's corner
    cairo_move_to(cr, w * 0.70, h * 0.62);
    cairo_line_to(cr, w * 1.18, h * 0.62);
    cairo_curve_to(cr, w * 1.21, h * 0.62, w * 1.21, h * 0.66, w * 1.18, h * 0.66);
    cairo_line_to(cr, w * 1.02, h * 0.66);
    cairo_line_to(cr, w * 1.02, h * 0.70);
    cairo_curve_to(cr, w * 0.95, h * 0.74, w * 0.78, h * 0.74, w * 0.72, h * 0.68);
    cairo_close_path(cr);
    shadeFill(cr, {0.98, 0.99, 1.0}, 0, h * 0.62, 0, h * 0.74);
    outline(cr, kInk, 3);
    bar(cr, w * 0.84, h * 0.62, w * 0.84, h * 0.57, 12, {0.8, 0.82, 0.9});
    bar(cr, w * 0.84, h * 0.57, w * 0.76, h * 0.57, 12, {0.8, 0.82, 0.9});
    bar(cr, w * 0.86, h * 0.74, w * 0.86, floorY, 40, {0.95, 0.96, 1.0}, 8);
    // bath mat
    openEllipsePath(cr, w * 0.5, h * 0.93, w * 0.40, h * 0.05);
    shadeFill(cr, {0.55, 0.85, 0.60}, 0, h * 0.88, 0, h * 0.98);
    outline(cr, {0.3, 0.55, 0.35}, 3);
    cairo_restore(cr);
}

}  // namespace

bool drawTeethPicture(cairo_t* cr, const AssetEntry& e) {
    const std::string& n = e.name;
    const double w = e.w, h = e.h;
    cairo_save(cr);
    bool done = true;
    auto fitTo = [&](double dw, double dh) { cairo_scale(cr, w / dw, h / dh); };
    if (n == "Teeth_BG.jpg") drawBathroom(cr, w, h);
    else if (n == "Main_Mouth.png") { fitTo(MW, MH); drawMouth(cr); }
    else if (n == "Teeth_Dirt_1_1.png") { fitTo(MW, MH); drawMouthDirt(cr); }
    else if (int k = numAfter(n, "Teeth_Dirt_2_")) drawStain(cr, k, w, h);
    else if (int k = numAfter(n, "Teeth_Dirt_5_")) drawSpot(cr, k, w, h);
    else if (int k = numAfter(n, "Teeth_Dirt_3_")) drawLump(cr, k, w, h);
    else if (n == "Teeth_Dirt_4_1.png") drawTongueDirt(cr, w, h);
    else if (n == "Teeth_Dirt_6_1.png") drawSorePlace(cr, w, h);
    else if (n == "Teeth_Dirt_6_2.png") drawMedicineBottle(cr, w, h);
    else if (n == "Teeth_Dirt_6_3.png") drawPlaster(cr, w, h);
    else if (n == "Teeth_Dirt_6_4.png") drawMedicineOnSore(cr, w, h);
    else if (n == "Mouth_Water.png") drawMouthWater(cr, w, h);
    else if (n == "screen_water.png") drawScreenWater(cr, w, h);
    else if (n == "Teeth_magin.png") drawMagnifier(cr, w, h);
    else if (n == "Teeth_maginbg.png") drawMagView(cr, w, h);
    else if (int k = numAfter(n, "Teeth_magin_germ")) drawGerm(cr, k, w, h);
    else if (n == "Teeth_Hand.png") drawTray(cr, w, h);
    else if (int k = numAfter(n, "Tith_Tool_")) {
        switch (k) {
        case 1: drawSprayBottle(cr, w, h, {0.45, 0.85, 0.75}, false); break;  // nozzle at (80, 15) spraying right
        case 2: drawTube(cr, w * 0.15, h * 0.85, w * 0.85, h * 0.12, w * 0.36); break;
        case 3: drawBrush(cr, w, h, h - 69.35 + 8, false); break;         // bristle tops under the paste line
        case 4: drawScraper(cr, w, h, w * 0.2, h * 0.08, w * 0.8, h * 0.92); break;
        case 5: drawPlucker(cr, w * 0.2, h * 0.1, w * 0.7, h * 0.85, {0.95, 0.55, 0.25}); break;
        case 6: drawTweezers(cr, w * 0.2, h * 0.08, w * 0.75, h * 0.88, {0.55, 0.75, 0.98}); break;
        case 7: drawTongueCleaner(cr, w * 0.5, h * 0.04, w * 0.5, h * 0.95); break;
        case 8: drawBrushHead(cr, w * 0.5, h * 0.12, 20); drawElectricBody(cr, w * 0.5, h * 0.2, h * 0.96, w * 0.36); break;
        case 9: drawSyringe(cr, w * 0.08, h * 0.06, std::atan2(h * 0.86, w * 0.84), 0.88, 0); break;
        case 10: drawSprayBottle(cr, w, h, {0.40, 0.70, 1.0}, true); break;
        case 11: drawTowel(cr, w, h); break;
        default: done = false;
        }
    } else if (n == "Tith_ToolUse_2_1.png") pasteStrip(cr, 1, 3, w - 2, h - 6);
    else if (n == "Tith_ToolUse_Part8.png") drawBrushHead(cr, w / 2, h / 2, std::min(w, h) / 2 - 3);
    else if (n == "Tith_ToolUse_9.png") drawSyringeInUse(cr, w, h, 0);
    else if (n == "Tith_ToolUse_9_1.png") drawSyringeInUse(cr, w, h, 0.5);
    else if (n == "Tith_ToolUse_9_2.png") drawSyringeInUse(cr, w, h, 1);
    else if (int k = numAfter(n, "Tith_ToolUse_")) {
        switch (k) {
        // nozzle at the lower left, 115 left of and 210 below the centre
        case 2: drawTube(cr, w / 2 - 115, h / 2 + 210, w - 20, 24, 96); break;
        // held just right of the head; bristles 80 left of the finger, astride its height
        case 3: drawBrush(cr, w, h, 50, true); break;
        // anchor (0.4, 0.5): tip 40 left and 210 above it
        case 4: drawScraper(cr, w, h, 0.4 * w - 40, 0.5 * h - 210, w * 0.62, h - 10); break;
        // anchor (0.65, 0.45): tips 95 left and 80 above it, held by the hinge there
        case 5: {
            const double tx = 0.65 * w - 95, ty = 0.55 * h - 80, L = std::hypot(95.0, 80.0), reach = L + 55;
            drawPlucker(cr, tx, ty, tx + 95 / L * reach, ty + 80 / L * reach, {0.95, 0.55, 0.25}, L / reach, 20);
            break;
        }
        // anchor (0.6, 0.4), shown turned by 40 degrees: tips where the germ is held
        case 6: drawTweezers(cr, kTweezerTip[0], kTweezerTip[1], w - 26, h - 24, {0.55, 0.75, 0.98}); break;
        // anchor (0.5, 0.2): loop 215 above it
        case 7: drawTongueCleaner(cr, w / 2, 4, w / 2, h - 6); break;
        // anchor (0.5, 0.2): the round head (a child) sits at the top
        case 8: drawElectricBody(cr, w / 2, 16, h - 4, w * 0.62); break;
        // anchor (0.28, 0.44): the nozzle's mouth, at (26, 28), 30 left of and 140 above it
        case 10: drawSprayBottle(cr, w, h, {0.40, 0.70, 1.0}, true); break;
        default: done = false;
        }
    } else done = false;
    cairo_restore(cr);
    return done;
}

// Every picture but the room and the screen's water sheet is kept inside its canvas, shrunk
// about its working point where it would reach the edge.
bool drawTeethArt(cairo_t* cr, const AssetEntry& e) {
    const std::string& n = e.name;
    const double w = e.w, h = e.h;
    // The room and the water sheet fill the screen; the mouth and its layers share one geometry.
    if (n == "Teeth_BG.jpg" || n == "screen_water.png" || n == "Main_Mouth.png" || n == "Teeth_Dirt_1_1.png" ||
        n == "Mouth_Water.png")
        return drawTeethPicture(cr, e);
    {
        // Whether the name is ours at all, before drawing it twice.
        cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* oc = cairo_create(one);
        bool ours = drawTeethPicture(oc, e);
        cairo_destroy(oc);
        cairo_surface_destroy(one);
        if (!ours) return false;
    }
    double fx = w / 2, fy = h / 2;
    if (n == "Tith_ToolUse_2.png") fx = w / 2 - 115, fy = h / 2 + 210;
    else if (n == "Tith_ToolUse_4.png") fx = 0.4 * w - 40, fy = 0.5 * h - 210;
    else if (n == "Tith_ToolUse_5.png") fx = 0.65 * w - 95, fy = 0.55 * h - 80;
    else if (n == "Tith_ToolUse_6.png") fx = kTweezerTip[0], fy = kTweezerTip[1];
    else if (n == "Tith_ToolUse_7.png") fx = w / 2, fy = 24;
    else if (n == "Teeth_Hand.png") fx = 200, fy = h * 0.12;  // the tools stand on the rim
    else if (n.rfind("Tith_ToolUse_9", 0) == 0)   // the needle stays in the bottle
        fx = w / 2 + kSyringeTip[0], fy = h / 2 - kSyringeTip[1];
    bool done = true;
    drawFitted(cr, w, h, fx, fy, [&](cairo_t* c) { done = drawTeethPicture(c, e); });
    return done;
}

}  // namespace gen
