// Dreams and connect-the-dots: the dream objects, the puppy's thought bubbles that show them and
// the dot pictures whose outline runs through the game's dot positions.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

using Pts = std::vector<std::pair<double, double>>;

// ---- dream objects: the dot outlines of the connect-the-dots pictures ---------------------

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
const uint32_t kDreamColour[5] = {0xff8a3d, 0x4fb3ff, 0x8bd64a, 0xff5fa2, 0xffd23f};

}  // namespace

void drawDreamShape(cairo_t* cr, int k, double x, double y, double w, double h, double lw,
                    double fillAlpha) {
    const Pts& d = kDots[(k - 1) % 5];
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (auto& p : d) {
        x0 = std::min(x0, p.first); x1 = std::max(x1, p.first);
        y0 = std::min(y0, p.second); y1 = std::max(y1, p.second);
    }
    double s = std::min(w / (x1 - x0), h / (y1 - y0));
    double ox = x + (w - (x1 - x0) * s) / 2, oy = y + (h - (y1 - y0) * s) / 2;
    Pts pts;
    for (auto& p : d) pts.push_back({ox + (p.first - x0) * s, oy + (y1 - p.second) * s});
    polygonPath(cr, pts);
    RGB c = rgb(kDreamColour[(k - 1) % 5]);
    if (fillAlpha >= 1.0) {
        shadedFill(cr, c, lw);
    } else {
        setColor(cr, c, fillAlpha);
        cairo_fill_preserve(cr);
        setColor(cr, outlineOf(c));
        cairo_set_line_width(cr, lw);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // A friendly eye and smile make every object a character.
    double cx = ox + (x1 - x0) * s * 0.5, cy = oy + (y1 - y0) * s * 0.5, r = std::min(w, h) * 0.05;
    setColor(cr, {1, 1, 1});
    cairo_arc(cr, cx - 2.2 * r, cy - r, r, 0, 2 * M_PI);
    cairo_arc(cr, cx + 2.2 * r, cy - r, r, 0, 2 * M_PI);
    cairo_fill(cr);
    setColor(cr, {0.1, 0.1, 0.15});
    cairo_arc(cr, cx - 2.0 * r, cy - 0.8 * r, r * 0.55, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, cx + 2.4 * r, cy - 0.8 * r, r * 0.55, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(1.5, r * 0.4));
    cairo_arc(cr, cx, cy + 0.6 * r, 1.6 * r, 0.15 * M_PI, 0.85 * M_PI);
    cairo_stroke(cr);
}

namespace {

// The connect-the-dots picture: its outline runs through the dots at the game's positions.
void drawConnectDot(cairo_t* cr, int k, int w, int h) {
    const Pts& d = kDots[(k - 1) % 5];
    // The picture is centred at (320, 528) in the canvas.
    double ox = 320 - w / 2.0, oy = 528 - h / 2.0;
    Pts pts;
    for (auto& p : d) pts.push_back({p.first - ox, h - (p.second - oy)});
    polygonPath(cr, pts);
    RGB c = rgb(kDreamColour[(k - 1) % 5]);
    setColor(cr, lighten(c, 0.35));
    cairo_fill_preserve(cr);
    setColor(cr, outlineOf(c));
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

const ArtRule kRules[] = {
    {"Connect_Dot_%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawConnectDot(cr, a, e.w, e.h); }},
    {"DogThink%d_%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int b) {
         // Thought bubble; the small puffs lead down-left towards the puppy's head.
         RGB tint = a == 1 ? rgb(0xffffff) : rgb(0xf3e8ff);
         cloudPath(cr, e.w * 0.56, e.h * 0.42, e.w * 0.8, e.h * 0.75);
         shadedFillSilhouette(cr, tint, rgb(0x6a6aa8), 4);
         cairo_arc(cr, e.w * 0.12, e.h * 0.86, e.w * 0.05, 0, 2 * M_PI);
         shadedFillOutline(cr, tint, rgb(0x6a6aa8), 3);
         cairo_arc(cr, e.w * 0.22, e.h * 0.76, e.w * 0.07, 0, 2 * M_PI);
         shadedFillOutline(cr, tint, rgb(0x6a6aa8), 3);
         drawDreamShape(cr, b, e.w * 0.3, e.h * 0.16, e.w * 0.52, e.h * 0.5, 3);
     }},
    {"Counter.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         cairo_arc(cr, e.w / 2.0, e.h / 2.0, e.w / 2.0 - 2, 0, 2 * M_PI);
         ballFill(cr, rgb(0xffffff), 2.5);
     }},
};

}  // namespace

std::span<const ArtRule> dreamsArt() { return kRules; }

}  // namespace gen
