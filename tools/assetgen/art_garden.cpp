// Garden: the lawn, the fence and its boards, the nails, the pipes and their valve, the fountain's
// parts, the garden tools and the tray they are offered on.
#include <tuple>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

// Pipe pieces drawn in a 160 square, their arms running out to the middles of the edges, where
// the next piece on the garden's grid joins. Unturned: 1 an elbow up and to the right (the valve
// sits on it, the supply comes from above), 2 and 6 elbows from the right edge down, 3 an elbow
// down and to the left, 4 and 5 straight across (5 with a gauge).
void drawPipePiece(cairo_t* cr, int k, double w, double h) {
    const double s = std::min(w, h), t = s * 0.28, cx = w / 2, cy = h / 2;
    const RGB c = k == 6 ? rgb(0xd9a441) : k == 3 ? rgb(0x8fb3d9) : k == 1 ? rgb(0x8ccf8a) : rgb(0x9fb0c2);
    auto seg = [&](double x0, double y0, double x1, double y1) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        setColor(cr, outlineOf(c));
        cairo_set_line_width(cr, t + 5);
        cairo_move_to(cr, x0, y0); cairo_line_to(cr, x1, y1); cairo_stroke(cr);
        setColor(cr, c);
        cairo_set_line_width(cr, t);
        cairo_move_to(cr, x0, y0); cairo_line_to(cr, x1, y1); cairo_stroke(cr);
        setColor(cr, {1, 1, 1}, 0.45);
        cairo_set_line_width(cr, t * 0.2);
        const double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
        const double ox = -dy / len * t * 0.2, oy = dx / len * t * 0.2;
        cairo_move_to(cr, x0 + ox, y0 + oy); cairo_line_to(cr, x1 + ox, y1 + oy); cairo_stroke(cr);
    };
    // A collar where an arm meets the edge: the neighbour's collar meets it there.
    auto flange = [&](char side) {
        const bool across = side == 'E' || side == 'W';
        const double x = side == 'E' ? w - 5 : side == 'W' ? 5 : cx, y = side == 'S' ? h - 5 : side == 'N' ? 5 : cy;
        if (across) roundedRect(cr, x - 5, y - t * 0.72, 10, t * 1.44, 3);
        else roundedRect(cr, x - t * 0.72, y - 5, t * 1.44, 10, 3);
        shadedFill(cr, darken(c, 0.15), 2);
    };
    auto arm = [&](char side) {
        if (side == 'E') seg(cx, cy, w, cy);
        if (side == 'W') seg(0, cy, cx, cy);
        if (side == 'N') seg(cx, 0, cx, cy);
        if (side == 'S') seg(cx, cy, cx, h);
    };
    const std::string ports = k == 1 ? "NE" : k == 3 ? "SW" : k == 4 || k == 5 ? "EW" : "ES";
    for (char p : ports) arm(p);
    if (ports == "EW") {
        roundedRect(cr, cx - 9, cy - t * 0.74, 18, t * 1.48, 4);   // a coupling
        shadedFill(cr, darken(c, 0.2), 2);
        if (k == 5) {   // a gauge on top
            const double gy = cy - t * 1.2, gr = t * 0.4;
            cairo_move_to(cr, cx, cy); cairo_line_to(cr, cx, gy);
            setColor(cr, outlineOf(c)); cairo_set_line_width(cr, 6); cairo_stroke(cr);
            cairo_arc(cr, cx, gy, gr, 0, 2 * M_PI); ballFill(cr, rgb(0xffffff), 2.5);
            cairo_move_to(cr, cx, gy); cairo_line_to(cr, cx + gr * 0.6, gy - gr * 0.5);
            setColor(cr, rgb(0xff4d5e)); cairo_set_line_width(cr, 3); cairo_stroke(cr);
        }
    } else {
        cairo_arc(cr, cx, cy, t * 0.7, 0, 2 * M_PI);   // the elbow's joint
        ballFill(cr, c, 3);
    }
    for (char p : ports) flange(p);
}

void drawPlank(cairo_t* cr, double w, double h, bool broken, uint32_t seed) {
    Rand rnd(seed);
    RGB wood = rgb(0xe0b07a);
    cairo_move_to(cr, w * 0.1, h * 0.98);
    cairo_line_to(cr, w * 0.1, h * 0.12);
    cairo_line_to(cr, w * 0.5, h * 0.02);
    cairo_line_to(cr, w * 0.9, h * 0.12);
    if (broken) {
        cairo_line_to(cr, w * 0.9, h * 0.55);
        for (int i = 0; i < 4; ++i) cairo_line_to(cr, w * (0.8 - 0.2 * i), h * rnd.range(0.45, 0.75));
        cairo_line_to(cr, w * 0.1, h * 0.6);
    } else {
        cairo_line_to(cr, w * 0.9, h * 0.98);
    }
    cairo_close_path(cr);
    shadedFill(cr, broken ? rgb(0xb08a60) : wood, std::max(2.0, w * 0.05));
    setColor(cr, rgb(0x8a5a2b), 0.45);
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 3; ++i) {
        double x = w * (0.3 + 0.2 * i);
        cairo_move_to(cr, x, h * 0.18);
        cairo_line_to(cr, x + rnd.range(-2, 2), h * (broken ? 0.45 : 0.9));
    }
    cairo_stroke(cr);
}

void drawFence(cairo_t* cr, double w, double h, bool broken) {
    RGB wood = rgb(0xe0b07a);
    for (double y : {h * 0.35, h * 0.72}) {
        cairo_rectangle(cr, 0, y, w, h * 0.1);
        shadedFill(cr, darken(wood, 0.1), 3);
    }
    int n = static_cast<int>(w / 64);
    for (int i = 0; i < n; ++i) {
        double x = i * (w / n) + 8, pw = w / n - 16;
        bool cut = broken && (i % 3 == 1);
        cairo_save(cr);
        cairo_translate(cr, x, cut ? h * 0.35 : 0);
        if (cut) cairo_rotate(cr, (i % 2 ? 0.25 : -0.2));
        drawPlank(cr, pw, cut ? h * 0.6 : h, cut, 1000 + i);
        cairo_restore(cr);
    }
}

// The fountain's parts stand on each other where the scene puts them: the column's foot sits in
// the basin, its top (the picture's top edge) under the bowl's stem (the bowl picture's bottom
// edge), and the ornament's foot in the bowl.
void drawFountainPart(cairo_t* cr, int k, double w, double h) {
    RGB stone = rgb(0xc4ccd6);
    double lw = std::max(2.0, std::min(w, h) * 0.04);
    switch (k) {
        case 1:  // base basin
            ellipsePath(cr, w / 2, h * 0.3, w * 0.48, h * 0.22); shadedFill(cr, stone, lw);
            cairo_move_to(cr, w * 0.02, h * 0.3); cairo_line_to(cr, w * 0.12, h * 0.95); cairo_line_to(cr, w * 0.88, h * 0.95);
            cairo_line_to(cr, w * 0.98, h * 0.3); cairo_close_path(cr); shadedFill(cr, darken(stone, 0.08), lw);
            ellipsePath(cr, w / 2, h * 0.28, w * 0.42, h * 0.15); shadedFill(cr, rgb(0x7fd0ff), lw * 0.6);
            break;
        case 2:  // column, from its foot to its top edge
            roundedRect(cr, w * 0.3, 0, w * 0.4, h * 0.95, w * 0.1); shadedFill(cr, stone, lw);
            roundedRect(cr, w * 0.15, 0, w * 0.7, h * 0.07, h * 0.03); shadedFill(cr, darken(stone, 0.1), lw);
            roundedRect(cr, w * 0.15, h * 0.8, w * 0.7, h * 0.1, h * 0.04); shadedFill(cr, darken(stone, 0.1), lw);
            break;
        case 3:  // upper bowl on its short stem, which reaches the picture's bottom edge
            roundedRect(cr, w * 0.42, h * 0.6, w * 0.16, h * 0.4, 4); shadedFill(cr, darken(stone, 0.08), lw);
            cairo_move_to(cr, w * 0.02, h * 0.25); cairo_curve_to(cr, w * 0.15, h * 0.95, w * 0.85, h * 0.95, w * 0.98, h * 0.25);
            cairo_close_path(cr); shadedFill(cr, stone, lw);
            ellipsePath(cr, w / 2, h * 0.25, w * 0.46, h * 0.18); shadedFill(cr, rgb(0x7fd0ff), lw * 0.6);
            break;
        default:  // top ornament
            cairo_arc(cr, w / 2, h * 0.3, std::min(w, h) * 0.25, 0, 2 * M_PI); ballFill(cr, stone, lw);
            roundedRect(cr, w * 0.35, h * 0.45, w * 0.3, h * 0.5, w * 0.08); shadedFill(cr, stone, lw);
            break;
    }
}


// A tuft of standing grass, blades fanning up from a root at the bottom middle.
void drawTuft(cairo_t* cr, double w, double h, uint32_t seed) {
    Rand rnd(seed);
    const int blades = 11;
    for (int i = 0; i < blades; ++i) {
        const double t = (i + 0.5) / blades;
        const double bx = w * (0.3 + 0.4 * t), tipX = w * (0.06 + 0.88 * t) + rnd.range(-4, 4);
        const double tipY = h * (0.05 + 0.3 * std::fabs(t - 0.5) + rnd.range(0, 0.1));
        const double half = w * 0.035;
        cairo_move_to(cr, bx - half, h - 3);
        cairo_curve_to(cr, bx - half, h * 0.6, tipX - 2, tipY + h * 0.2, tipX, tipY);
        cairo_curve_to(cr, tipX + 2, tipY + h * 0.2, bx + half, h * 0.6, bx + half, h - 3);
        cairo_close_path(cr);
        const RGB c = mix(rgb(0x3f9e2f), rgb(0x7fd34a), rnd.uniform());
        linearGradient(cr, 0, tipY, 0, h, {{0, lighten(c, 0.25)}, {1, darken(c, 0.25)}});
        cairo_fill_preserve(cr);
        setColor(cr, darken(c, 0.45));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// A little heap of cut grass: short bits lying every way.
void drawClippings(cairo_t* cr, double w, double h, uint32_t seed) {
    Rand rnd(seed);
    ellipsePath(cr, w / 2, h * 0.62, w * 0.44, h * 0.3);
    setColor(cr, rgb(0x5aa832), 0.9);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 34; ++i) {
        const double a = rnd.range(0, 2 * M_PI), r = rnd.uniform();
        const double x = w / 2 + std::cos(a) * r * w * 0.38, y = h * 0.58 + std::sin(a) * r * h * 0.26;
        const double ang = rnd.range(0, M_PI), len = rnd.range(6, 13);
        setColor(cr, mix(rgb(0x8fdc4a), rgb(0xc9e860), rnd.uniform()));
        cairo_set_line_width(cr, 2.6);
        cairo_move_to(cr, x - std::cos(ang) * len / 2, y - std::sin(ang) * len / 2 * 0.6);
        cairo_line_to(cr, x + std::cos(ang) * len / 2, y + std::sin(ang) * len / 2 * 0.6);
        cairo_stroke(cr);
    }
}

// The long grass along the foot of the fence, running on past both sides.
void drawFenceGrass(cairo_t* cr, double w, double h) {
    Rand rnd(77);
    for (double x = -10; x < w + 10; x += 7) {
        const double tip = h * rnd.range(0.05, 0.45), lean = rnd.range(-10, 10);
        cairo_move_to(cr, x - 4, h);
        cairo_curve_to(cr, x - 2, h * 0.7, x + lean * 0.5, h * 0.4, x + lean, tip);
        cairo_curve_to(cr, x + lean * 0.5 + 2, h * 0.4, x + 3, h * 0.7, x + 5, h);
        cairo_close_path(cr);
        setColor(cr, mix(rgb(0x3f9e2f), rgb(0x86d84e), rnd.uniform()));
        cairo_fill(cr);
    }
}

// The lawn mower, 275 x 290: held by the grip at the top right (its anchor, (215, 61)), the
// handle running down to the deck, which cuts at its lower left, where the probe works (65, 221).
void drawMower(cairo_t* cr, double w, double h) {
    const double lw = 3;
    // handle, from the deck's back up to the grip
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, rgb(0x2d2d2d));
    cairo_set_line_width(cr, 13);
    cairo_move_to(cr, 165, 200); cairo_line_to(cr, 215, 64); cairo_stroke(cr);
    roundedRect(cr, 178, 44, 82, 30, 14); shadedFill(cr, rgb(0x2f6fd6), lw);   // the grip
    // the deck, its blades' housing low at the left
    cairo_move_to(cr, 4, 246);
    cairo_line_to(cr, 8, 196);
    cairo_curve_to(cr, 30, 168, 150, 168, 196, 192);
    cairo_line_to(cr, 204, 246);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xe8452c), lw);
    roundedRect(cr, 52, 170, 84, 24, 10); shadedFill(cr, rgb(0x444444), lw);   // the engine
    gloss(cr, 24, 196, 150, 18, 0.3);
    // grass bag behind
    roundedRect(cr, 186, 176, 62, 70, 14); shadedFill(cr, rgb(0x6fbf3a), lw);
    // wheels
    for (double x : {42.0, 166.0}) {
        cairo_arc(cr, x, 256, 28, 0, 2 * M_PI); ballFill(cr, rgb(0x2b2b2b), lw);
        cairo_arc(cr, x, 256, 11, 0, 2 * M_PI); ballFill(cr, rgb(0xc9d3dc), 1.5);
    }
}

// The leaf blower, 240 x 200: held by its motor (its anchor, (176, 100)), the long tube blowing
// out to the left, from the nozzle's end at (6, 110), where the probe works.
void drawBlower(cairo_t* cr, double w, double h) {
    const double lw = 3;
    // tube
    cairo_move_to(cr, w * 0.5, h * 0.44);
    cairo_line_to(cr, w * 0.06, h * 0.5);
    cairo_line_to(cr, w * 0.06, h * 0.62);
    cairo_line_to(cr, w * 0.5, h * 0.62);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0x5b6470), lw);
    roundedRect(cr, 4, h * 0.46, w * 0.07, h * 0.2, 4); shadedFill(cr, rgb(0xffb020), lw);   // blows at (6, 110)
    // air puffs out of the nozzle
    for (int i = 0; i < 3; ++i) {
        setColor(cr, rgb(0xbfe8ff), 0.8);
        cairo_set_line_width(cr, 3);
        cairo_arc(cr, 24, h * 0.56, 6 + i * 5, M_PI * 0.7, M_PI * 1.3);
        cairo_stroke(cr);
    }
    // motor
    roundedRect(cr, w * 0.46, h * 0.3, w * 0.46, h * 0.46, h * 0.12); shadedFill(cr, rgb(0xff7a1a), lw);
    cairo_arc(cr, w * 0.7, h * 0.53, h * 0.14, 0, 2 * M_PI); ballFill(cr, rgb(0x3a3a3a), lw);
    for (int i = 0; i < 6; ++i) {
        setColor(cr, rgb(0x8a8a8a));
        cairo_set_line_width(cr, 2);
        const double a = i * M_PI / 3;
        cairo_move_to(cr, w * 0.7, h * 0.53);
        cairo_line_to(cr, w * 0.7 + std::cos(a) * h * 0.12, h * 0.53 + std::sin(a) * h * 0.12);
        cairo_stroke(cr);
    }
    // handle on top
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, rgb(0x2d2d2d));
    cairo_set_line_width(cr, 11);
    cairo_move_to(cr, w * 0.55, h * 0.32); cairo_curve_to(cr, w * 0.58, h * 0.08, w * 0.84, h * 0.08, w * 0.86, h * 0.32);
    cairo_stroke(cr);
}

// The hammer, 75 x 210: its head across the top, striking with its face at the top left corner
// (where the probe works), the handle down to the grip at the anchor.
void drawHammer(cairo_t* cr, double w, double h) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The handle passes the anchor (67.5, 147), where the hand holds it.
    cairo_move_to(cr, 42, 22); cairo_line_to(cr, 64, 190);
    setColor(cr, rgb(0x7a4a22)); cairo_set_line_width(cr, 17); cairo_stroke_preserve(cr);
    setColor(cr, rgb(0xc98a4b)); cairo_set_line_width(cr, 11); cairo_stroke(cr);
    cairo_move_to(cr, 57, 135); cairo_line_to(cr, 64, 190);
    setColor(cr, rgb(0xd9342b)); cairo_set_line_width(cr, 12); cairo_stroke(cr);
    (void)w, (void)h;
    cairo_save(cr);
    cairo_translate(cr, 40, 24);
    cairo_rotate(cr, -0.2);
    roundedRect(cr, -36, -13, 62, 26, 3);
    cairo_restore(cr);
    shadedFill(cr, rgb(0x9aa6b2), 2.5);
    roundedRect(cr, 2, 2, 20, 28, 3);   // the striking face
    shadedFill(cr, rgb(0x7f8b97), 2);
}

// A nail: flat head, shank and point; standing, or only its head once driven in.
void drawNail(cairo_t* cr, double w, double h, bool driven) {
    const RGB steel = rgb(0xb7c2cc);
    if (driven) {
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.4, 0, 2 * M_PI);
        ballFill(cr, steel, 1.5);
        return;
    }
    cairo_move_to(cr, w * 0.38, h * 0.18); cairo_line_to(cr, w * 0.62, h * 0.18);
    cairo_line_to(cr, w * 0.6, h * 0.84); cairo_line_to(cr, w * 0.5, h * 0.97); cairo_line_to(cr, w * 0.4, h * 0.84);
    cairo_close_path(cr);
    shadedFill(cr, steel, 1.2);
    roundedRect(cr, w * 0.08, h * 0.04, w * 0.84, h * 0.13, 2);
    shadedFill(cr, darken(steel, 0.1), 1.2);
}

// A wooden tray held up from below by a child's hand.
void drawTrayInHand(cairo_t* cr, double w, double h) {
    const RGB skin = rgb(0xf5c9a0), sleeve = rgb(0x4fa3e8);
    // arm and sleeve
    roundedRect(cr, w * 0.36, h * 0.56, w * 0.26, h * 0.5, w * 0.08); shadedFill(cr, skin, 3);
    roundedRect(cr, w * 0.32, h * 0.8, w * 0.34, h * 0.19, w * 0.06); shadedFill(cr, sleeve, 3);
    // the tray
    roundedRect(cr, w * 0.04, h * 0.1, w * 0.92, h * 0.4, w * 0.06); shadedFill(cr, rgb(0xb9783f), 4);
    roundedRect(cr, w * 0.09, h * 0.14, w * 0.82, h * 0.31, w * 0.04); shadedFill(cr, rgb(0xe2ac6c), 3);
    setColor(cr, rgb(0xb9783f), 0.5);
    cairo_set_line_width(cr, 2);
    for (double y : {0.22, 0.3, 0.38}) {
        cairo_move_to(cr, w * 0.12, h * y); cairo_line_to(cr, w * 0.88, h * y);
    }
    cairo_stroke(cr);
    // the palm under the tray and the thumb over its edge
    ellipsePath(cr, w * 0.49, h * 0.54, w * 0.17, h * 0.07); shadedFill(cr, skin, 3);
    roundedRect(cr, w * 0.56, h * 0.44, w * 0.07, h * 0.1, w * 0.03); shadedFill(cr, skin, 2.5);
}

// Water falling out of a pipe: a stream with drops, frame 1 or 2.
void drawPipeWater(cairo_t* cr, double w, double h, int frame) {
    Rand rnd(frame * 31u);
    cairo_move_to(cr, w * 0.3, 2);
    cairo_curve_to(cr, w * 0.28, h * 0.5, w * 0.2, h * 0.8, w * 0.26, h * 0.9);
    cairo_line_to(cr, w * 0.74, h * 0.9);
    cairo_curve_to(cr, w * 0.8, h * 0.8, w * 0.72, h * 0.5, w * 0.7, 2);
    cairo_close_path(cr);
    linearGradient(cr, 0, 0, w, 0, {{0, rgb(0x3fa9f5), 0.9}, {0.5, rgb(0xbfe8ff), 0.9}, {1, rgb(0x3fa9f5), 0.9}});
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double x = rnd.range(w * 0.2, w * 0.8), y = rnd.range(h * 0.3, h * 0.95);
        drawDrop(cr, x, std::min(y, h - 8), 4, rgb(0x7fd0ff));
    }
}

void newPlank(cairo_t* cr, const AssetEntry& e, int, int) { drawPlank(cr, e.w, e.h, false, hashName(e.name)); }
void brokenPlank(cairo_t* cr, const AssetEntry& e, int, int) { drawPlank(cr, e.w, e.h, true, hashName(e.name)); }

const ArtRule kRules[] = {
    // The fence's rails run on past both sides of the screen, and the pipes join their neighbours;
    // the tools and the fountain's parts are drawn to their own places in the picture (where they
    // are held, where they work, where they stand on each other), so none is fitted.
    filling("Garden_Fence_Broken.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawFence(cr, e.w, e.h, true); }),
    filling("Garden_Fence_Repaired.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawFence(cr, e.w, e.h, false); }),
    filling("Repair_Fenc.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         // Close-up: two rails and posts; the boards are separate pictures. Standing at the
         // canvas's middle, the rails pass where the nails go in (canvas y 603.5 and 513.5).
         RGB wood = rgb(0xd49a62);
         for (double slotY : {603.5, 513.5}) {
             const double y = e.h / 2 - (slotY - 568) - e.h * 0.045;
             roundedRect(cr, 0, y, e.w, e.h * 0.09, 8); shadedFill(cr, wood, 4);
         }
         for (double x : {e.w * 0.05, e.w * 0.85}) {
             cairo_save(cr);
             cairo_translate(cr, x, 0);
             drawPlank(cr, e.w * 0.1, e.h, false, 7);
             cairo_restore(cr);
         }
     }),
    {"Fountain_Use%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawFountainPart(cr, a, e.w, e.h); }, 1, 4, true},
    {"Fountain_Thumb_%d.png",
     [](cairo_t* cr, const AssetEntry& e, int a, int) {
         thumbCard(cr, e, rgb(0xe6f6ff));
         cairo_save(cr);
         cairo_translate(cr, e.w * 0.12, e.h * 0.2);
         drawFountainPart(cr, a, e.w * 0.76, e.h * 0.6);
         cairo_restore(cr);
     },
     1, 4},
    {"Repair_Pipe%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawPipePiece(cr, a, e.w, e.h); }, 1, 6, true},
    {"Repair_Pipe7.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         // The valve wheel.
         double r = std::min(e.w, e.h) / 2.0 - 3;
         cairo_arc(cr, e.w / 2.0, e.h / 2.0, r, 0, 2 * M_PI);
         cairo_arc_negative(cr, e.w / 2.0, e.h / 2.0, r * 0.7, 2 * M_PI, 0);
         shadedFill(cr, rgb(0xff4d5e), 3);
         for (int i = 0; i < 4; ++i) {
             cairo_save(cr);
             cairo_translate(cr, e.w / 2.0, e.h / 2.0);
             cairo_rotate(cr, i * M_PI / 4);
             roundedRect(cr, -r * 0.8, -r * 0.1, r * 1.6, r * 0.2, r * 0.08);
             shadedFill(cr, rgb(0xff4d5e), 2);
             cairo_restore(cr);
         }
         cairo_arc(cr, e.w / 2.0, e.h / 2.0, r * 0.22, 0, 2 * M_PI);
         ballFill(cr, rgb(0xc9d3dc), 2);
     }},
    {"Repar_FenceCut1.png", brokenPlank},
    {"Repar_FenceCut2.png", brokenPlank},
    {"RepairingFenceCut1.png", brokenPlank},
    {"RepairingFenceCut2.png", brokenPlank},
    {"Repair_FenceNew1.png", newPlank},
    {"Repair_FenceNew2.png", newPlank},
    {"Repair_FenceThumb.png", newPlank},
    filling("GardenLawn_Mover.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawMower(cr, e.w, e.h); }),
    filling("GardenLeaf_blower.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawBlower(cr, e.w, e.h); }),
    filling("Fance_Hammer.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawHammer(cr, e.w, e.h); }),
    {"Garden_Standing_Grass.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawTuft(cr, e.w, e.h, 5); }},
    {"Garden_FallenGrass.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawClippings(cr, e.w, e.h, 9); }},
    filling("Garden_Fence_Grass.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawFenceGrass(cr, e.w, e.h); }),
    {"NailOnFence.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawNail(cr, e.w, e.h, false); }},
    {"NailInPlate.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawNail(cr, e.w, e.h, false); }},
    {"NailinFence.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawNail(cr, e.w, e.h, true); }},
    {"PlateinHand.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawTrayInHand(cr, e.w, e.h); }},
    {"Pipe_Water%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawPipeWater(cr, e.w, e.h, a); }, 1, 2},
};

}  // namespace

std::span<const ArtRule> gardenArt() { return kRules; }

}  // namespace gen
