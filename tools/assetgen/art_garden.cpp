// Garden: the fence and its boards, the pipes and their valve, the fountain's parts, the garden tools.
#include <tuple>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

// Pipe pieces drawn in a square: 1 and 4 straight, 5 an outlet, the others elbows.
void drawPipePiece(cairo_t* cr, int k, double w, double h) {
    double s = std::min(w, h), t = s * 0.3, cx = w / 2, cy = h / 2;
    RGB c = rgb(0x9fb0c2);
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
        double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
        double ox = -dy / len * t * 0.2, oy = dx / len * t * 0.2;
        cairo_move_to(cr, x0 + ox, y0 + oy); cairo_line_to(cr, x1 + ox, y1 + oy); cairo_stroke(cr);
    };
    if (k == 1 || k == 4) {
        seg(cx, 0, cx, h);
    } else if (k == 5) {
        seg(cx, 0, cx, cy);
        cairo_arc(cr, cx, cy, t * 0.9, 0, 2 * M_PI);
        ballFill(cr, c, 3);
    } else {
        seg(cx, 0, cx, cy + t / 2);
        seg(cx - t / 2, cy, w, cy);
        cairo_arc(cr, cx, cy, t * 0.62, 0, 2 * M_PI);
        ballFill(cr, c, 3);
    }
    // Flanges at the open ends.
    for (auto [x, y, horiz] : std::vector<std::tuple<double, double, bool>>{{cx, 4, true}}) {
        roundedRect(cr, horiz ? x - t * 0.7 : x - 4, horiz ? y - 4 : y - t * 0.7, horiz ? t * 1.4 : 8, horiz ? 8 : t * 1.4, 3);
        shadedFill(cr, darken(c, 0.1), 2);
    }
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
        case 2:  // column
            roundedRect(cr, w * 0.3, h * 0.05, w * 0.4, h * 0.9, w * 0.1); shadedFill(cr, stone, lw);
            for (double y : {0.1, 0.85}) { roundedRect(cr, w * 0.15, h * y - h * 0.05, w * 0.7, h * 0.1, h * 0.04); shadedFill(cr, darken(stone, 0.1), lw); }
            break;
        case 3:  // upper bowl
            cairo_move_to(cr, w * 0.02, h * 0.25); cairo_curve_to(cr, w * 0.15, h * 1.0, w * 0.85, h * 1.0, w * 0.98, h * 0.25);
            cairo_close_path(cr); shadedFill(cr, stone, lw);
            ellipsePath(cr, w / 2, h * 0.25, w * 0.46, h * 0.18); shadedFill(cr, rgb(0x7fd0ff), lw * 0.6);
            break;
        default:  // top ornament
            cairo_arc(cr, w / 2, h * 0.3, std::min(w, h) * 0.25, 0, 2 * M_PI); ballFill(cr, stone, lw);
            roundedRect(cr, w * 0.35, h * 0.45, w * 0.3, h * 0.5, w * 0.08); shadedFill(cr, stone, lw);
            break;
    }
}

void newPlank(cairo_t* cr, const AssetEntry& e, int, int) { drawPlank(cr, e.w, e.h, false, hashName(e.name)); }
void brokenPlank(cairo_t* cr, const AssetEntry& e, int, int) { drawPlank(cr, e.w, e.h, true, hashName(e.name)); }

const ArtRule kRules[] = {
    // The fence's rails run on past both sides of the screen, and the pipes join their neighbours.
    filling("Garden_Fence_Broken.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawFence(cr, e.w, e.h, true); }),
    filling("Garden_Fence_Repaired.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawFence(cr, e.w, e.h, false); }),
    filling("Repair_Fenc.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         // Close-up: two rails and posts; the boards are separate pictures.
         RGB wood = rgb(0xd49a62);
         for (double y : {e.h * 0.3, e.h * 0.65}) { roundedRect(cr, 0, y, e.w, e.h * 0.09, 8); shadedFill(cr, wood, 4); }
         for (double x : {e.w * 0.05, e.w * 0.85}) {
             cairo_save(cr);
             cairo_translate(cr, x, 0);
             drawPlank(cr, e.w * 0.1, e.h, false, 7);
             cairo_restore(cr);
         }
     }),
    {"Fountain_Use%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawFountainPart(cr, a, e.w, e.h); }, 1, 4},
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
    {"GardenLawn_Mover.png", toolArt<Tool::Mower>},
    {"GardenLeaf_blower.png", toolArt<Tool::Blower>},
    {"Fance_Hammer.png", toolArt<Tool::Hammer>},
};

}  // namespace

std::span<const ArtRule> gardenArt() { return kRules; }

}  // namespace gen
