// Salon: the grooming tools, the puppy's fur as it is washed, combed and trimmed, and the foam.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

RGB coatFur(int puppy) {
    switch ((puppy - 1) % 4) {
        case 0: return rgb(0xe8b25a);
        case 1: return rgb(0x9a6238);
        case 2: return rgb(0x9aa4b1);
        default: return rgb(0xfafafa);
    }
}

void drawFoam(cairo_t* cr, double w, double h, uint32_t seed) {
    Rand rnd(seed);
    for (int i = 0; i < 14; ++i) {
        double r = std::min(w, h) * rnd.range(0.1, 0.22);
        double x = rnd.range(r, w - r), y = rnd.range(r, h - r);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        setColor(cr, {1, 1, 1}, 0.85);
        cairo_fill_preserve(cr);
        setColor(cr, rgb(0x9fd8f0), 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.25, 0, 2 * M_PI);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
    }
}

const Tool kTools[9] = {Tool::Brush, Tool::Brush, Tool::Comb, Tool::Bottle, Tool::Shower, Tool::Dryer,
                        Tool::Scissors, Tool::Trimmer, Tool::Bow};
template <bool Thumb>
void salonTool(cairo_t* cr, const AssetEntry& e, int k, int) { drawToolImage(cr, e, kTools[k], Thumb); }

const ArtRule kRules[] = {
    {"Salon_Thumb_%d.png", salonTool<true>, 1, 8},
    {"Salon_Tool_%d.png", salonTool<false>, 1, 8},
    {"Salon_Tool_%d_2.png", salonTool<false>, 1, 8},
    {"Salon%d_Trim_Hair%d.png",
     [](cairo_t* cr, const AssetEntry& e, int a, int) { drawFur(cr, e.w, e.h, coatFur(a), 0, hashName(e.name)); }},
    {"Salon%d_hair%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawFur(cr, e.w, e.h, coatFur(a), 1, hashName(e.name)); }},
    {"Salon%d_Cmb_Hair%d.png",
     [](cairo_t* cr, const AssetEntry& e, int a, int) { drawFur(cr, e.w, e.h, coatFur(a), 2, hashName(e.name)); }},
    {"Salon_Sham_Dirt%d.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawFoam(cr, e.w, e.h, hashName(e.name)); }},
};

}  // namespace

void drawFur(cairo_t* cr, double w, double h, RGB c, int style, uint32_t seed) {
    Rand rnd(seed);
    double lw = std::max(1.5, std::min(w, h) * 0.03);
    int n = style == 1 ? 9 : 7;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w * 0.08, h * 0.55);
    for (int i = 0; i <= n; ++i) {
        double t = static_cast<double>(i) / n;
        double x = w * (0.08 + 0.84 * t);
        double len = style == 1 ? rnd.range(0.75, 0.95) : (style == 0 ? rnd.range(0.25, 0.35) : 0.55);
        double yTip = h * (0.5 + len * 0.5);
        double xm = x - w * 0.84 / n / 2;
        if (i > 0) cairo_curve_to(cr, xm, h * 0.6, xm + (style == 2 ? w * 0.03 : 0), yTip, x, h * 0.62);
    }
    cairo_curve_to(cr, w * 0.98, h * 0.3, w * 0.7, h * 0.05, w * 0.5, h * 0.08);
    cairo_curve_to(cr, w * 0.3, h * 0.05, w * 0.02, h * 0.3, w * 0.08, h * 0.55);
    cairo_close_path(cr);
    shadedFill(cr, c, lw);
    // Strands.
    setColor(cr, darken(c, 0.3), 0.6);
    cairo_set_line_width(cr, lw * 0.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        double x = w * (0.2 + 0.12 * i + rnd.range(-0.02, 0.02));
        double l = style == 1 ? 0.55 : (style == 0 ? 0.2 : 0.35);
        cairo_move_to(cr, x, h * 0.25);
        if (style == 2) cairo_curve_to(cr, x + w * 0.04, h * 0.4, x + w * 0.04, h * 0.5, x + w * 0.02, h * (0.25 + l));
        else cairo_line_to(cr, x + rnd.range(-0.04, 0.04) * w, h * (0.25 + l));
        cairo_stroke(cr);
    }
    if (style == 2) gloss(cr, w * 0.25, h * 0.12, w * 0.5, h * 0.2, 0.4);
}

std::span<const ArtRule> salonArt() { return kRules; }

}  // namespace gen
