// Generic art for the later activities: outlined, shaded "sticker" shapes with a small
// pictogram or the item's short name, themed rooms for backgrounds, and the pictures that must
// match game data (dot outlines, puzzle pictures and their tiles, colouring pages).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "Gen.h"
#include "cairo_util.h"

namespace gen {

namespace {

using Pts = std::vector<std::pair<double, double>>;

bool has(const std::string& lower, const char* word) { return lower.find(word) != std::string::npos; }

std::string lowerOf(const std::string& s) {
    std::string r = s;
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    return r;
}

std::string stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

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

// Draws dream object k (1..5) as a filled outline whose dot box maps onto (x, y, w, h).
void drawDreamShape(cairo_t* cr, int k, double x, double y, double w, double h, double lw,
                    double fillAlpha = 1.0) {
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

void drawPuzzleFull(cairo_t* cr, int k, double w, double h) {
    RGB c = rgb(kDreamColour[(k - 1) % 5]);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    RGB sky = lighten(hsv(200 + 30 * k, 0.45, 1.0), 0.3), ground = lighten(hsv(100 + 15 * k, 0.5, 0.85), 0.1);
    cairo_pattern_add_color_stop_rgb(p, 0, sky.r, sky.g, sky.b);
    cairo_pattern_add_color_stop_rgb(p, 0.7, lighten(sky, 0.5).r, lighten(sky, 0.5).g, lighten(sky, 0.5).b);
    cairo_pattern_add_color_stop_rgb(p, 0.71, ground.r, ground.g, ground.b);
    cairo_pattern_add_color_stop_rgb(p, 1, darken(ground, 0.15).r, darken(ground, 0.15).g, darken(ground, 0.15).b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Sun and clouds so every tile has something to recognise.
    cairo_arc(cr, w * 0.85, h * 0.14, w * 0.07, 0, 2 * M_PI);
    ballFill(cr, rgb(0xffd23f), 3);
    setColor(cr, {1, 1, 1}, 0.9);
    cloudPath(cr, w * 0.2, h * 0.15, w * 0.25, h * 0.1);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) drawFlower(cr, w * (0.08 + 0.17 * i), h * (0.9 - 0.04 * (i % 2)), w * 0.03,
                                           hsv(60 * i, 0.6, 1), rgb(0xffd23f));
    drawDreamShape(cr, k, w * 0.1, h * 0.14, w * 0.8, h * 0.68, 6);
    (void)c;
}

// ---- colouring pages: black outlines on transparent ground -------------------------------

void pageLine(cairo_t* cr, double lw) {
    setColor(cr, {0.08, 0.08, 0.1});
    cairo_set_line_width(cr, lw);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawColourPage(cairo_t* cr, int k, double w, double h) {
    const double lw = 6;
    roundedRect(cr, 8, 8, w - 16, h - 16, 24);
    pageLine(cr, lw);
    double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.38;
    switch ((k - 1) % 10) {
        case 0:  // puppy face
            ellipsePath(cr, cx, cy, s, s * 0.85); pageLine(cr, lw);
            ellipsePath(cr, cx - s * 0.95, cy - s * 0.2, s * 0.3, s * 0.6); pageLine(cr, lw);
            ellipsePath(cr, cx + s * 0.95, cy - s * 0.2, s * 0.3, s * 0.6); pageLine(cr, lw);
            ellipsePath(cr, cx - s * 0.35, cy - s * 0.2, s * 0.12, s * 0.15); pageLine(cr, lw);
            ellipsePath(cr, cx + s * 0.35, cy - s * 0.2, s * 0.12, s * 0.15); pageLine(cr, lw);
            ellipsePath(cr, cx, cy + s * 0.2, s * 0.18, s * 0.12); pageLine(cr, lw);
            cairo_arc(cr, cx, cy + s * 0.3, s * 0.35, 0.2 * M_PI, 0.8 * M_PI); pageLine(cr, lw);
            break;
        case 1:  // bone
            cairo_save(cr);
            cairo_translate(cr, cx, cy); cairo_rotate(cr, -0.5);
            roundedRect(cr, -s * 0.8, -s * 0.18, s * 1.6, s * 0.36, s * 0.1); pageLine(cr, lw);
            for (int sx : {-1, 1}) for (int sy : {-1, 1}) { cairo_new_sub_path(cr); cairo_arc(cr, sx * s * 0.85, sy * s * 0.2, s * 0.22, 0, 2 * M_PI); pageLine(cr, lw); }
            cairo_restore(cr);
            break;
        case 2:  // ball
            cairo_arc(cr, cx, cy, s, 0, 2 * M_PI); pageLine(cr, lw);
            cairo_move_to(cr, cx - s, cy); cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.5, cx + s * 0.3, cy - s * 0.5, cx + s, cy); pageLine(cr, lw);
            cairo_move_to(cr, cx - s, cy); cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.5, cx + s * 0.3, cy + s * 0.5, cx + s, cy); pageLine(cr, lw);
            break;
        case 3:  // flower
            for (int i = 0; i < 6; ++i) { double a = i * M_PI / 3; ellipsePath(cr, cx + s * 0.5 * std::cos(a), cy - s * 0.3 + s * 0.5 * std::sin(a), s * 0.3, s * 0.3); pageLine(cr, lw); }
            cairo_arc(cr, cx, cy - s * 0.3, s * 0.25, 0, 2 * M_PI); pageLine(cr, lw);
            cairo_move_to(cr, cx, cy + s * 0.2); cairo_line_to(cr, cx, cy + s * 1.2); pageLine(cr, lw);
            ellipsePath(cr, cx + s * 0.3, cy + s * 0.7, s * 0.28, s * 0.12); pageLine(cr, lw);
            break;
        case 4:  // kennel
            cairo_move_to(cr, cx - s, cy - s * 0.1); cairo_line_to(cr, cx, cy - s); cairo_line_to(cr, cx + s, cy - s * 0.1); cairo_close_path(cr); pageLine(cr, lw);
            cairo_rectangle(cr, cx - s * 0.8, cy - s * 0.1, s * 1.6, s * 1.1); pageLine(cr, lw);
            cairo_move_to(cr, cx - s * 0.35, cy + s); cairo_line_to(cr, cx - s * 0.35, cy + s * 0.35);
            cairo_arc(cr, cx, cy + s * 0.35, s * 0.35, M_PI, 2 * M_PI); cairo_line_to(cr, cx + s * 0.35, cy + s); pageLine(cr, lw);
            break;
        case 5:  // sun
            cairo_arc(cr, cx, cy, s * 0.5, 0, 2 * M_PI); pageLine(cr, lw);
            for (int i = 0; i < 12; ++i) { double a = i * M_PI / 6; cairo_move_to(cr, cx + s * 0.65 * std::cos(a), cy + s * 0.65 * std::sin(a)); cairo_line_to(cr, cx + s * std::cos(a), cy + s * std::sin(a)); pageLine(cr, lw); }
            break;
        case 6:  // fish
            ellipsePath(cr, cx - s * 0.1, cy, s * 0.75, s * 0.45); pageLine(cr, lw);
            cairo_move_to(cr, cx + s * 0.6, cy); cairo_line_to(cr, cx + s, cy - s * 0.4); cairo_line_to(cr, cx + s, cy + s * 0.4); cairo_close_path(cr); pageLine(cr, lw);
            cairo_arc(cr, cx - s * 0.5, cy - s * 0.1, s * 0.08, 0, 2 * M_PI); pageLine(cr, lw);
            break;
        case 7:  // star
            starPath(cr, cx, cy, s, s * 0.45, 5); pageLine(cr, lw);
            break;
        case 8:  // heart
            heartPath(cr, cx, cy, s * 1.3); pageLine(cr, lw);
            break;
        default:  // car
            roundedRect(cr, cx - s, cy - s * 0.1, s * 2, s * 0.55, s * 0.15); pageLine(cr, lw);
            cairo_move_to(cr, cx - s * 0.6, cy - s * 0.1); cairo_line_to(cr, cx - s * 0.35, cy - s * 0.55);
            cairo_line_to(cr, cx + s * 0.35, cy - s * 0.55); cairo_line_to(cr, cx + s * 0.6, cy - s * 0.1); pageLine(cr, lw);
            cairo_arc(cr, cx - s * 0.55, cy + s * 0.5, s * 0.22, 0, 2 * M_PI); pageLine(cr, lw);
            cairo_arc(cr, cx + s * 0.55, cy + s * 0.5, s * 0.22, 0, 2 * M_PI); pageLine(cr, lw);
            break;
    }
}

// ---- rooms ---------------------------------------------------------------------------------

struct Theme {
    uint32_t wallTop, wallBottom, floorTop, floorBottom;
    double horizon;  // share of the height that is wall
    int motif;       // 0 tiles, 1 stripes, 2 dots, 3 sky, 4 night, 5 plain, 6 wood, 7 grid
};

Theme themeFor(const std::string& lower, const std::string& group) {
    if (has(lower, "teeth")) return {0xbfe9ff, 0x8fd3f5, 0xe8f4fb, 0xb9d9ea, 0.62, 0};
    if (has(lower, "salon")) return {0xffd6ec, 0xf7a8cf, 0xf3e1d0, 0xd9b99a, 0.6, 1};
    if (has(lower, "rescu")) return {0xd4f5e4, 0xa5e4c4, 0xf2e6c9, 0xd8c39b, 0.58, 2};
    if (has(lower, "garden")) return {0x8fd8ff, 0xd8f3ff, 0x8fdc5a, 0x4fa83a, 0.5, 3};
    if (has(lower, "repairing")) return {0x9ad8ff, 0xe0f5ff, 0x9be06a, 0x5aa845, 0.45, 3};
    if (has(lower, "eatting")) return {0xfff1b8, 0xffd873, 0xf5dcc0, 0xd9b48c, 0.6, 0};
    if (has(lower, "food_making")) return {0xffe1c4, 0xffc48c, 0xc98a5a, 0x9a6238, 0.55, 0};
    if (has(lower, "surgery")) return {0xd8fbf6, 0xa6ece3, 0xe9f1f4, 0xbfd3db, 0.6, 7};
    if (has(lower, "dress")) return {0xe8d6ff, 0xc4a6f5, 0xf5dcc7, 0xd7b08d, 0.6, 1};
    if (has(lower, "dream") || has(lower, "sleep")) return {0x2b3a86, 0x5866c2, 0x7c5f9e, 0x4b3b6d, 0.6, 4};
    if (has(lower, "dot_")) return {0xfffbe8, 0xfff1c2, 0xfff1c2, 0xffe49a, 0.99, 7};
    if (has(lower, "puzzle")) return {0xffe3b3, 0xf5c27a, 0xd99a5b, 0xb0733d, 0.55, 6};
    (void)group;
    return {0xe4f2ff, 0xbcdcf5, 0xf0e0c8, 0xd4b894, 0.6, 5};
}

void drawRoom(cairo_t* cr, const AssetEntry& e) {
    const std::string lower = lowerOf(e.name);
    Theme t = themeFor(lower, e.extra.value("group", std::string()));
    double w = e.w, h = e.h, hy = h * t.horizon;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, hy);
    RGB a = rgb(t.wallTop), b = rgb(t.wallBottom);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_rectangle(cr, 0, 0, w, hy);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Rand rnd(hashName(e.name));
    // Wall motif.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, hy);
    cairo_clip(cr);
    switch (t.motif) {
        case 0:
            setColor(cr, {1, 1, 1}, 0.35);
            cairo_set_line_width(cr, 2);
            for (double x = 0; x < w; x += 64) { cairo_move_to(cr, x, 0); cairo_line_to(cr, x, hy); }
            for (double y = 0; y < hy; y += 64) { cairo_move_to(cr, 0, y); cairo_line_to(cr, w, y); }
            cairo_stroke(cr);
            break;
        case 1:
            for (double x = 0; x < w; x += 80) { setColor(cr, {1, 1, 1}, 0.18); cairo_rectangle(cr, x, 0, 40, hy); cairo_fill(cr); }
            break;
        case 2:
            setColor(cr, {1, 1, 1}, 0.35);
            for (double y = 30; y < hy; y += 70)
                for (double x = 30 + ((int)(y / 70) % 2) * 35; x < w; x += 70) { cairo_arc(cr, x, y, 9, 0, 2 * M_PI); cairo_fill(cr); }
            break;
        case 3:
            setColor(cr, {1, 1, 1}, 0.9);
            for (int i = 0; i < 4; ++i) { cloudPath(cr, rnd.range(60, w - 60), rnd.range(60, hy * 0.6), rnd.range(140, 220), rnd.range(60, 90)); cairo_fill(cr); }
            cairo_arc(cr, w * 0.82, hy * 0.12, 50, 0, 2 * M_PI);
            ballFill(cr, rgb(0xffd23f), 4);
            break;
        case 4:
            for (int i = 0; i < 40; ++i) {
                starPath(cr, rnd.range(0, w), rnd.range(0, hy), rnd.range(4, 10), 0, 4);
                setColor(cr, {1, 1, 0.8}, rnd.range(0.5, 1.0));
                cairo_fill(cr);
            }
            cairo_arc(cr, w * 0.78, hy * 0.18, 60, 0, 2 * M_PI);
            setColor(cr, rgb(0xfff3b0)); cairo_fill(cr);
            cairo_arc(cr, w * 0.78 + 26, hy * 0.18 - 14, 54, 0, 2 * M_PI);
            setColor(cr, a); cairo_fill(cr);
            break;
        case 6:
            for (double y = 0; y < hy; y += 48) { setColor(cr, darken(b, 0.1), 0.35); cairo_rectangle(cr, 0, y, w, 3); cairo_fill(cr); }
            break;
        case 7:
            setColor(cr, darken(b, 0.2), 0.25);
            cairo_set_line_width(cr, 1.5);
            for (double x = 0; x < w; x += 40) { cairo_move_to(cr, x, 0); cairo_line_to(cr, x, hy); }
            for (double y = 0; y < hy; y += 40) { cairo_move_to(cr, 0, y); cairo_line_to(cr, w, y); }
            cairo_stroke(cr);
            if (has(lower, "surgery")) {
                double cx = w / 2, cy = hy * 0.25;
                cairo_arc(cr, cx, cy, 70, 0, 2 * M_PI); setColor(cr, {1, 1, 1}, 0.9); cairo_fill(cr);
                cairo_rectangle(cr, cx - 18, cy - 50, 36, 100); cairo_rectangle(cr, cx - 50, cy - 18, 100, 36);
                shadedFill(cr, rgb(0xff4d5e), 0);
            }
            break;
        default: break;
    }
    cairo_restore(cr);
    // A window on indoor walls.
    if (t.motif != 3 && t.motif != 7 && t.horizon < 0.9) {
        double ww = w * 0.34, wh = hy * 0.32, wx = w * 0.08 + rnd.range(0, w * 0.2), wy = hy * 0.12;
        roundedRect(cr, wx, wy, ww, wh, 12);
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, wy, 0, wy + wh);
        bool night = t.motif == 4;
        cairo_pattern_add_color_stop_rgb(sky, 0, night ? 0.1 : 0.55, night ? 0.15 : 0.82, night ? 0.4 : 1.0);
        cairo_pattern_add_color_stop_rgb(sky, 1, night ? 0.25 : 0.85, night ? 0.3 : 0.95, night ? 0.6 : 1.0);
        cairo_set_source(cr, sky);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(sky);
        setColor(cr, rgb(0xffffff));
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        cairo_move_to(cr, wx + ww / 2, wy); cairo_line_to(cr, wx + ww / 2, wy + wh);
        cairo_move_to(cr, wx, wy + wh / 2); cairo_line_to(cr, wx + ww, wy + wh / 2);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        roundedRect(cr, wx - 7, wy - 7, ww + 14, wh + 14, 16);
        setColor(cr, darken(b, 0.45));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Indoors: a framed paw picture and a round rug, so the room does not look empty.
    if (t.motif != 3 && t.motif != 7 && t.horizon < 0.9 && t.horizon > 0.5) {
        double fx = w * 0.78, fy = hy * 0.25;
        roundedRect(cr, fx - 50, fy - 60, 100, 120, 10);
        shadedFill(cr, rgb(0xc98a5a), 4);
        roundedRect(cr, fx - 38, fy - 48, 76, 96, 6);
        setColor(cr, rgb(0xfffbea));
        cairo_fill(cr);
        drawPaw(cr, fx, fy, 26, lighten(b, 0.1));
    }
    // Floor.
    if (t.horizon < 0.99) {
        RGB f0 = rgb(t.floorTop), f1 = rgb(t.floorBottom);
        p = cairo_pattern_create_linear(0, hy, 0, h);
        cairo_pattern_add_color_stop_rgb(p, 0, f0.r, f0.g, f0.b);
        cairo_pattern_add_color_stop_rgb(p, 1, f1.r, f1.g, f1.b);
        cairo_rectangle(cr, 0, hy, w, h - hy);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        if (t.motif == 3) {
            // Grass blades along the horizon.
            for (int i = 0; i < 120; ++i) {
                double x = rnd.range(0, w), y = rnd.range(hy, h), l = rnd.range(8, 18);
                setColor(cr, darken(f1, 0.15), 0.6);
                cairo_set_line_width(cr, 2);
                cairo_move_to(cr, x, y); cairo_line_to(cr, x + rnd.range(-4, 4), y - l);
                cairo_stroke(cr);
            }
        } else {
            // Boards in perspective and a skirting board.
            setColor(cr, darken(f1, 0.25), 0.35);
            cairo_set_line_width(cr, 2);
            for (int i = -8; i <= 8; ++i) {
                cairo_move_to(cr, w / 2 + i * 40, hy);
                cairo_line_to(cr, w / 2 + i * 140, h);
            }
            cairo_stroke(cr);
            cairo_rectangle(cr, 0, hy - 10, w, 16);
            shadedFill(cr, lighten(f1, 0.3), 2);
            if (t.motif != 7 && t.horizon > 0.5) {
                ellipsePath(cr, w / 2, hy + (h - hy) * 0.55, w * 0.42, (h - hy) * 0.2);
                RGB rug = lighten(rgb(t.wallBottom), 0.2);
                shadedFill(cr, rug, 4);
                ellipsePath(cr, w / 2, hy + (h - hy) * 0.55, w * 0.34, (h - hy) * 0.14);
                setColor(cr, {1, 1, 1}, 0.35);
                cairo_set_line_width(cr, 6);
                cairo_stroke(cr);
            }
        }
    }
}


// ---- dress-up items --------------------------------------------------------------------

const char* kWearStems[6] = {"Dress", "Cap", "Glass", "Belt", "Bowl", "Toy"};
// Proportions of the worn pictures, so a list picture shows the item as it is worn.
const double kWearAspect[6] = {340.0 / 260, 200.0 / 140, 260.0 / 90, 200.0 / 60, 180.0 / 90, 1.0};

// The category icons' simple stand-in for each kind of item.
void drawWearable(cairo_t* cr, int cat, int item, double w, double h) {
    RGB c = hsv((item * 67 + cat * 23) % 360, 0.65, 1.0);
    double cx = w / 2, cy = h / 2, lw = std::max(2.0, std::min(w, h) * 0.025);
    switch (cat) {
        case 0: {  // dress
            cairo_move_to(cr, cx - w * 0.18, h * 0.06);
            cairo_line_to(cr, cx + w * 0.18, h * 0.06);
            cairo_line_to(cr, cx + w * 0.22, h * 0.4);
            cairo_line_to(cr, cx + w * 0.47, h * 0.95);
            cairo_line_to(cr, cx - w * 0.47, h * 0.95);
            cairo_line_to(cr, cx - w * 0.22, h * 0.4);
            cairo_close_path(cr);
            shadedFill(cr, c, lw);
            roundedRect(cr, cx - w * 0.23, h * 0.36, w * 0.46, h * 0.08, h * 0.03);
            shadedFill(cr, lighten(c, 0.5), lw * 0.7);
            for (int i = 0; i < 7; ++i) {
                cairo_arc(cr, cx + (i - 3) * w * 0.11, h * 0.7 + (i % 2) * h * 0.08, std::min(w, h) * 0.03, 0, 2 * M_PI);
                setColor(cr, {1, 1, 1}, 0.85);
                cairo_fill(cr);
            }
            break;
        }
        case 1:  // cap
            cairo_move_to(cr, w * 0.12, h * 0.7);
            cairo_curve_to(cr, w * 0.12, h * 0.05, w * 0.88, h * 0.05, w * 0.88, h * 0.7);
            cairo_close_path(cr);
            shadedFill(cr, c, lw);
            ellipsePath(cr, w * 0.5, h * 0.74, w * 0.48, h * 0.12);
            shadedFill(cr, darken(c, 0.15), lw);
            cairo_arc(cr, w * 0.5, h * 0.14, std::min(w, h) * 0.07, 0, 2 * M_PI);
            ballFill(cr, lighten(c, 0.5), lw * 0.7);
            break;
        case 2:  // glasses
            for (int sd : {-1, 1}) {
                double r = std::min(w * 0.2, h * 0.42);
                if (item % 2) ellipsePath(cr, cx + sd * w * 0.24, cy, w * 0.2, h * 0.4);
                else roundedRect(cr, cx + sd * w * 0.24 - w * 0.2, cy - h * 0.38, w * 0.4, h * 0.76, r * 0.4);
                setColor(cr, lighten(hsv(200, 0.4, 1), 0.2), 0.7);
                cairo_fill_preserve(cr);
                setColor(cr, darken(c, 0.2));
                cairo_set_line_width(cr, lw * 2.2);
                cairo_stroke(cr);
            }
            setColor(cr, darken(c, 0.2));
            cairo_set_line_width(cr, lw * 2);
            cairo_move_to(cr, cx - w * 0.05, cy - h * 0.1);
            cairo_line_to(cr, cx + w * 0.05, cy - h * 0.1);
            cairo_stroke(cr);
            break;
        case 3:  // belt / collar
            roundedRect(cr, w * 0.03, h * 0.2, w * 0.94, h * 0.45, h * 0.2);
            shadedFill(cr, c, lw);
            for (int i = 0; i < 5; ++i) {
                cairo_arc(cr, w * (0.15 + 0.175 * i), h * 0.42, h * 0.06, 0, 2 * M_PI);
                ballFill(cr, rgb(0xfff3a0), lw * 0.5);
            }
            cairo_arc(cr, cx, h * 0.78, h * 0.18, 0, 2 * M_PI);
            ballFill(cr, rgb(0xffd23f), lw);
            break;
        case 4:  // bowl
            ellipsePath(cr, cx, h * 0.35, w * 0.42, h * 0.16);
            shadedFill(cr, rgb(0xb86b3a), lw);
            cairo_move_to(cr, w * 0.05, h * 0.36);
            cairo_curve_to(cr, w * 0.1, h * 1.0, w * 0.9, h * 1.0, w * 0.95, h * 0.36);
            cairo_curve_to(cr, w * 0.8, h * 0.58, w * 0.2, h * 0.58, w * 0.05, h * 0.36);
            cairo_close_path(cr);
            shadedFill(cr, c, lw);
            drawBone(cr, cx, h * 0.72, w * 0.3, h * 0.14, 0, rgb(0xffffff));
            break;
        default: {  // toy: one of the bonus game's toys
            AssetEntry t;
            t.name = "Collect_Obj" + std::to_string((item * 3) % 20 + 1) + ".png";
            t.kind = "png";
            t.w = static_cast<int>(w);
            t.h = static_cast<int>(h);
            drawMenuArt(cr, t);
            break;
        }
    }
}

// A list picture: the item as the puppy wears it, on a pale disc.
void drawDressItem(cairo_t* cr, int cat, int item, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.48, 0, 2 * M_PI);
    setColor(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
    double aspect = kWearAspect[cat];
    double bw = w * 0.8, bh = bw / aspect;
    if (bh > h * 0.8) { bh = h * 0.8; bw = bh * aspect; }
    AssetEntry worn;
    char name[64];
    std::snprintf(name, sizeof name, cat == 0 ? "Dog_%s_%d.png" : "Dog_%s%d.png", kWearStems[cat], item);
    worn.name = name;
    worn.kind = "png";
    worn.w = static_cast<int>(bw);
    worn.h = static_cast<int>(bh);
    cairo_save(cr);
    cairo_translate(cr, (w - bw) / 2, (h - bh) / 2);
    cairo_rectangle(cr, 0, 0, bw, bh);
    cairo_clip(cr);
    drawDogArt(cr, worn);
    cairo_restore(cr);
    cairo_new_path(cr);
}

// ---- pieces that lie on the puppy: fur, wounds, creams --------------------------------

RGB coatFur(int puppy) {
    switch ((puppy - 1) % 4) {
        case 0: return rgb(0xe8b25a);
        case 1: return rgb(0x9a6238);
        case 2: return rgb(0x9aa4b1);
        default: return rgb(0xfafafa);
    }
}

// style 0: trimmed (short, neat), 1: long and shaggy, 2: combed smooth.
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

void drawWound(cairo_t* cr, double w, double h, bool cut) {
    if (cut) {
        ellipsePath(cr, w / 2, h / 2, w * 0.46, h * 0.34);
        setColor(cr, rgb(0xff8fa0), 0.75);
        cairo_fill(cr);
        cairo_move_to(cr, w * 0.12, h * 0.55);
        cairo_curve_to(cr, w * 0.35, h * 0.35, w * 0.65, h * 0.65, w * 0.88, h * 0.45);
        setColor(cr, rgb(0xb3122e));
        cairo_set_line_width(cr, std::max(2.0, h * 0.12));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    ellipsePath(cr, w / 2, h / 2, w * 0.47, h * 0.42);
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 1, w / 2, h / 2, w * 0.47);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.15, 0.2, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.95, 0.45, 0.5, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.6, 0.65, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    setColor(cr, rgb(0x9a0f25), 0.7);
    cairo_set_line_width(cr, std::max(1.5, h * 0.05));
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, w * (0.25 + 0.15 * i), h * 0.3);
        cairo_line_to(cr, w * (0.2 + 0.15 * i), h * 0.7);
    }
    cairo_stroke(cr);
}

void drawBlob(cairo_t* cr, double w, double h, RGB c, double alpha) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w * 0.1, h * 0.6);
    cairo_curve_to(cr, w * 0.05, h * 0.15, w * 0.4, h * 0.05, w * 0.55, h * 0.2);
    cairo_curve_to(cr, w * 0.75, h * 0.05, w * 0.98, h * 0.3, w * 0.9, h * 0.6);
    cairo_curve_to(cr, w * 0.85, h * 0.95, w * 0.2, h * 0.95, w * 0.1, h * 0.6);
    cairo_close_path(cr);
    cairo_push_group(cr);
    shadedFill(cr, c, std::max(1.5, std::min(w, h) * 0.05));
    gloss(cr, w * 0.25, h * 0.15, w * 0.4, h * 0.25, 0.6);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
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

// Nail layers. stage 1 nail bed, 2 overgrown tip, 3 the nail's dirt, 4 trimmed clean tip.
void drawNail(cairo_t* cr, double w, double h, int stage) {
    double lw = std::max(1.5, w * 0.05);
    switch (stage) {
        case 1:
            ellipsePath(cr, w / 2, h * 0.7, w * 0.38, h * 0.26);
            shadedFill(cr, rgb(0xffc4cf), lw);
            break;
        case 2:
            cairo_move_to(cr, w * 0.15, h * 0.65);
            cairo_curve_to(cr, w * 0.15, h * 0.2, w * 0.45, h * 0.02, w * 0.62, h * 0.02);
            cairo_curve_to(cr, w * 0.55, h * 0.25, w * 0.85, h * 0.4, w * 0.85, h * 0.65);
            cairo_close_path(cr);
            shadedFill(cr, rgb(0xe9e4da), lw);
            break;
        case 3:
            for (int i = 0; i < 3; ++i) {
                ellipsePath(cr, w * (0.35 + 0.15 * i), h * (0.45 + 0.1 * (i % 2)), w * 0.1, h * 0.06);
                setColor(cr, rgb(0x6b4a2a), 0.8);
                cairo_fill(cr);
            }
            break;
        default:
            cairo_move_to(cr, w * 0.18, h * 0.7);
            cairo_curve_to(cr, w * 0.18, h * 0.4, w * 0.82, h * 0.4, w * 0.82, h * 0.7);
            cairo_close_path(cr);
            shadedFill(cr, rgb(0xffffff), lw);
            break;
    }
}

// Furnishings of the house-and-garden scene, by image number.
void drawFurniture(cairo_t* cr, int k, double w, double h) {
    double lw = std::max(2.0, std::min(w, h) * 0.03), cx = w / 2;
    RGB wood = rgb(0xc98a5a);
    switch (k) {
        case 1:  // flower pot
            drawFlower(cr, cx, h * 0.3, std::min(w, h) * 0.22, rgb(0xff5fa2), rgb(0xffd23f));
            cairo_move_to(cr, w * 0.25, h * 0.55); cairo_line_to(cr, w * 0.75, h * 0.55); cairo_line_to(cr, w * 0.66, h * 0.95);
            cairo_line_to(cr, w * 0.34, h * 0.95); cairo_close_path(cr); shadedFill(cr, rgb(0xd9703a), lw);
            break;
        case 2:  // tree
            roundedRect(cr, cx - w * 0.08, h * 0.55, w * 0.16, h * 0.43, w * 0.04); shadedFill(cr, wood, lw);
            cloudPath(cr, cx, h * 0.32, w * 0.95, h * 0.55); shadedFillSilhouette(cr, rgb(0x5cc34a), rgb(0x2f7a25), lw);
            break;
        case 3: case 12:  // bunting
            setColor(cr, rgb(0x8a5a2b)); cairo_set_line_width(cr, lw);
            cairo_move_to(cr, 2, h * 0.15); cairo_curve_to(cr, w * 0.3, h * 0.4, w * 0.7, h * 0.4, w - 2, h * 0.15); cairo_stroke(cr);
            for (int i = 0; i < 6; ++i) {
                double x = w * (0.1 + 0.16 * i), y = h * (0.2 + 0.12 * std::sin((i + 0.5) / 6.0 * M_PI));
                cairo_move_to(cr, x - w * 0.06, y); cairo_line_to(cr, x + w * 0.06, y); cairo_line_to(cr, x, y + h * 0.45); cairo_close_path(cr);
                shadedFill(cr, hsv(i * 60 + k * 10, 0.65, 1), lw * 0.6);
            }
            break;
        case 4:  // bench
            roundedRect(cr, w * 0.05, h * 0.1, w * 0.9, h * 0.3, h * 0.08); shadedFill(cr, wood, lw);
            roundedRect(cr, w * 0.02, h * 0.45, w * 0.96, h * 0.2, h * 0.06); shadedFill(cr, wood, lw);
            for (double x : {0.12, 0.82}) { cairo_rectangle(cr, w * x, h * 0.62, w * 0.06, h * 0.35); shadedFill(cr, darken(wood, 0.2), lw); }
            break;
        case 5: case 6:  // chair
            roundedRect(cr, w * 0.2, h * 0.05, w * 0.6, h * 0.5, w * 0.1); shadedFill(cr, k == 5 ? rgb(0x4fb3ff) : rgb(0xff8a3d), lw);
            roundedRect(cr, w * 0.1, h * 0.5, w * 0.8, h * 0.18, w * 0.06); shadedFill(cr, k == 5 ? rgb(0x3d8bff) : rgb(0xe06a1f), lw);
            for (double x : {0.15, 0.77}) { cairo_rectangle(cr, w * x, h * 0.66, w * 0.08, h * 0.32); shadedFill(cr, wood, lw); }
            break;
        case 7:  // table
            ellipsePath(cr, cx, h * 0.25, w * 0.47, h * 0.18); shadedFill(cr, wood, lw);
            cairo_rectangle(cr, cx - w * 0.05, h * 0.35, w * 0.1, h * 0.5); shadedFill(cr, darken(wood, 0.15), lw);
            ellipsePath(cr, cx, h * 0.88, w * 0.25, h * 0.08); shadedFill(cr, darken(wood, 0.2), lw);
            break;
        case 8:  // sign
            roundedRect(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.7, h * 0.15); shadedFill(cr, wood, lw);
            textCentered(cr, "Home", cx, h * 0.4, h * 0.38, {1, 1, 1}, darken(wood, 0.5), h * 0.03);
            break;
        case 9:  // rug
            ellipsePath(cr, cx, h / 2, w * 0.48, h * 0.44); shadedFill(cr, rgb(0xb56bff), lw);
            ellipsePath(cr, cx, h / 2, w * 0.36, h * 0.3); setColor(cr, {1, 1, 1}, 0.4); cairo_set_line_width(cr, lw * 2); cairo_stroke(cr);
            break;
        case 10:  // pet bed
            ellipsePath(cr, cx, h * 0.6, w * 0.48, h * 0.36); shadedFill(cr, rgb(0xe2566e), lw);
            ellipsePath(cr, cx, h * 0.55, w * 0.34, h * 0.2); shadedFill(cr, rgb(0xffd0da), lw);
            drawBone(cr, cx, h * 0.55, w * 0.3, h * 0.1, 0, rgb(0xffffff));
            break;
        case 11:  // toy chest
            roundedRect(cr, w * 0.05, h * 0.15, w * 0.9, h * 0.8, h * 0.1); shadedFill(cr, rgb(0x3fc95a), lw);
            cairo_rectangle(cr, w * 0.05, h * 0.35, w * 0.9, h * 0.06); setColor(cr, rgb(0x2a8a3a)); cairo_fill(cr);
            starPath(cr, cx, h * 0.65, h * 0.18, h * 0.08, 5); shadedFill(cr, rgb(0xffd23f), lw * 0.6);
            break;
        case 13:  // umbrella
            cairo_move_to(cr, w * 0.02, h * 0.5); cairo_curve_to(cr, w * 0.1, h * 0.0, w * 0.9, h * 0.0, w * 0.98, h * 0.5);
            cairo_close_path(cr); shadedFill(cr, rgb(0xff4d5e), lw);
            cairo_rectangle(cr, cx - w * 0.02, h * 0.5, w * 0.04, h * 0.48); shadedFill(cr, rgb(0xeeeeee), lw * 0.5);
            break;
        case 14: case 15:  // bird house
            cairo_rectangle(cr, cx - w * 0.03, h * 0.6, w * 0.06, h * 0.38); shadedFill(cr, wood, lw);
            roundedRect(cr, w * 0.2, h * 0.25, w * 0.6, h * 0.4, w * 0.05); shadedFill(cr, k == 14 ? rgb(0xffd23f) : rgb(0x4fb3ff), lw);
            cairo_move_to(cr, w * 0.1, h * 0.3); cairo_line_to(cr, cx, h * 0.05); cairo_line_to(cr, w * 0.9, h * 0.3); cairo_close_path(cr);
            shadedFill(cr, rgb(0xe0434f), lw);
            cairo_arc(cr, cx, h * 0.45, w * 0.08, 0, 2 * M_PI); setColor(cr, rgb(0x3a2414)); cairo_fill(cr);
            break;
        case 16:  // lamp post
            cairo_rectangle(cr, cx - w * 0.06, h * 0.3, w * 0.12, h * 0.66); shadedFill(cr, rgb(0x4a5a6a), lw);
            roundedRect(cr, w * 0.2, h * 0.05, w * 0.6, h * 0.28, w * 0.1); shadedFill(cr, rgb(0xfff3a0), lw);
            ellipsePath(cr, cx, h * 0.96, w * 0.3, h * 0.04); shadedFill(cr, rgb(0x4a5a6a), lw);
            break;
        case 17:  // plant
            for (int i = -2; i <= 2; ++i) drawLeaf(cr, cx + i * w * 0.12, h * (0.35 + std::abs(i) * 0.06), h * 0.35, -90 + i * 25, rgb(0x5cc34a));
            cairo_move_to(cr, w * 0.22, h * 0.62); cairo_line_to(cr, w * 0.78, h * 0.62); cairo_line_to(cr, w * 0.68, h * 0.98);
            cairo_line_to(cr, w * 0.32, h * 0.98); cairo_close_path(cr); shadedFill(cr, rgb(0x4fb3ff), lw);
            break;
        case 18:  // bowl
            cairo_move_to(cr, w * 0.05, h * 0.3); cairo_curve_to(cr, w * 0.1, h * 1.0, w * 0.9, h * 1.0, w * 0.95, h * 0.3);
            cairo_close_path(cr); shadedFill(cr, rgb(0xff4d5e), lw);
            ellipsePath(cr, cx, h * 0.3, w * 0.45, h * 0.14); shadedFill(cr, rgb(0xb86b3a), lw);
            break;
        default: break;
    }
}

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

// ---- kitchen appliances ------------------------------------------------------------------

bool drawKitchen(cairo_t* cr, const AssetEntry& e) {
    const std::string& n = e.name;
    double w = e.w, h = e.h, lw = std::max(2.0, std::min(w, h) * 0.015);
    RGB steel = rgb(0xd5dde5), dark = rgb(0x3a4450);
    if (n == "Eat_Stove.png") {
        roundedRect(cr, 4, h * 0.2, w - 8, h * 0.78, 18); shadedFill(cr, rgb(0xf4f6f8), lw * 1.5);
        roundedRect(cr, 0, h * 0.08, w, h * 0.16, 12); shadedFill(cr, dark, lw);
        // Burner under the pan's place and the knob panel.
        ellipsePath(cr, w * 0.47, h * 0.16, w * 0.2, h * 0.05); shadedFill(cr, rgb(0x1c2229), lw);
        roundedRect(cr, w * 0.1, h * 0.35, w * 0.6, h * 0.5, 14); shadedFill(cr, rgb(0x2b333c), lw);
        roundedRect(cr, w * 0.14, h * 0.4, w * 0.52, h * 0.4, 10); setColor(cr, rgb(0xff9d2e), 0.25); cairo_fill(cr);
        return true;
    }
    if (n == "Eat_Flame1.png" || n == "Eat_Flame2.png") {
        int f = n == "Eat_Flame1.png" ? 0 : 1;
        for (int i = 0; i < 7; ++i) {
            double x = w * (0.12 + 0.126 * i), fh = h * (0.55 + 0.35 * ((i + f) % 2));
            cairo_move_to(cr, x - w * 0.06, h);
            cairo_curve_to(cr, x - w * 0.06, h - fh * 0.5, x, h - fh * 0.7, x, h - fh);
            cairo_curve_to(cr, x, h - fh * 0.7, x + w * 0.06, h - fh * 0.5, x + w * 0.06, h);
            cairo_close_path(cr);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, h - fh, 0, h);
            cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.85, 0.2);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.5, 1.0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        return true;
    }
    if (n == "Stove_Switch.png") {
        cairo_arc(cr, w / 2, h / 2, w * 0.45, 0, 2 * M_PI); ballFill(cr, steel, 2);
        roundedRect(cr, w * 0.44, h * 0.08, w * 0.12, h * 0.45, 3); setColor(cr, rgb(0xff4d5e)); cairo_fill(cr);
        return true;
    }
    if (n == "Stove_Pan.png" || n == "Stove_Panfront.png") {
        // Handle on the left, body centred at x 340; drawn in the lower part, the rest is reach.
        bool front = n == "Stove_Panfront.png";
        double bx = 340, bw = 270, top = h * 0.55, bot = h * 0.92;
        if (!front) {
            roundedRect(cr, 10, top + 6, bx - bw / 2 + 10, 26, 12); shadedFill(cr, rgb(0x2b2b2b), lw);
            ellipsePath(cr, bx, top, bw / 2, 26); shadedFill(cr, rgb(0x2b333c), lw);
            return true;
        }
        cairo_move_to(cr, bx - bw / 2, top);
        cairo_line_to(cr, bx - bw / 2 + 16, bot);
        cairo_curve_to(cr, bx - bw / 4, bot + 10, bx + bw / 4, bot + 10, bx + bw / 2 - 16, bot);
        cairo_line_to(cr, bx + bw / 2, top);
        cairo_curve_to(cr, bx + bw / 4, top + 30, bx - bw / 4, top + 30, bx - bw / 2, top);
        cairo_close_path(cr);
        shadedFill(cr, rgb(0x4a5560), lw);
        gloss(cr, bx - bw * 0.35, top + 18, bw * 0.7, 14, 0.3);
        return true;
    }
    if (n == "OvenBody.png") {
        roundedRect(cr, 4, 4, w - 8, h - 8, 24); shadedFill(cr, rgb(0xf4f6f8), lw * 1.5);
        roundedRect(cr, 20, 20, w * 0.8, h - 40, 16); shadedFill(cr, rgb(0x2b333c), lw);
        roundedRect(cr, w * 0.84, 24, w * 0.13, h - 48, 12); shadedFill(cr, rgb(0xdfe6ec), lw);
        return true;
    }
    if (n == "Oven_CloseDoor.png") {
        roundedRect(cr, 4, 4, w - 8, h - 8, 18); shadedFill(cr, rgb(0xe9eef2), lw * 1.5);
        roundedRect(cr, w * 0.12, h * 0.22, w * 0.76, h * 0.6, 14);
        setColor(cr, rgb(0x2b333c), 0.85); cairo_fill(cr);
        gloss(cr, w * 0.15, h * 0.25, w * 0.5, h * 0.15, 0.35);
        roundedRect(cr, w * 0.25, h * 0.06, w * 0.5, h * 0.08, 8); shadedFill(cr, steel, lw);
        return true;
    }
    if (n == "Oven_OpenDoor.png") {
        cairo_move_to(cr, w * 0.08, 4); cairo_line_to(cr, w * 0.92, 4); cairo_line_to(cr, w - 4, h - 4); cairo_line_to(cr, 4, h - 4);
        cairo_close_path(cr); shadedFill(cr, rgb(0xe9eef2), lw * 1.5);
        cairo_move_to(cr, w * 0.16, h * 0.2); cairo_line_to(cr, w * 0.84, h * 0.2); cairo_line_to(cr, w * 0.9, h * 0.8); cairo_line_to(cr, w * 0.1, h * 0.8);
        cairo_close_path(cr); setColor(cr, rgb(0x2b333c), 0.85); cairo_fill(cr);
        return true;
    }
    if (n == "Oven_ButtonGreen.png" || n == "Oven_ButtonRed.png") {
        cairo_arc(cr, w / 2, h / 2, w * 0.45, 0, 2 * M_PI);
        ballFill(cr, n == "Oven_ButtonGreen.png" ? rgb(0x3fc95a) : rgb(0xff4d5e), 2.5);
        return true;
    }
    if (n == "Oven_HeatMeter.png") {
        roundedRect(cr, 0, 0, w, h, w / 2);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.25, 0.2);
        cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.85, 0.2);
        cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
        return true;
    }
    if (n == "Fan.png" || n == "Fan_Front.png") {
        bool front = n == "Fan_Front.png";
        double cy = h * 0.375 + 0, r = w * 0.48;  // the wing sits at the centre + (0, 120)
        double wy = h / 2 - 120;
        if (!front) {
            roundedRect(cr, w * 0.42, wy, w * 0.16, h - wy - 30, 8); shadedFill(cr, steel, lw);
            ellipsePath(cr, w / 2, h - 24, w * 0.4, 18); shadedFill(cr, rgb(0x4fb3ff), lw);
            cairo_arc(cr, w / 2, wy, r, 0, 2 * M_PI); setColor(cr, rgb(0xbfe6ff), 0.5); cairo_fill(cr);
            return true;
        }
        cairo_arc(cr, w / 2, wy, r - 3, 0, 2 * M_PI);
        setColor(cr, rgb(0x8a96a3)); cairo_set_line_width(cr, 6); cairo_stroke(cr);
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            cairo_move_to(cr, w / 2, wy); cairo_line_to(cr, w / 2 + r * std::cos(a), wy + r * std::sin(a));
        }
        cairo_set_line_width(cr, 2); cairo_stroke(cr);
        cairo_arc(cr, w / 2, wy, 14, 0, 2 * M_PI); ballFill(cr, rgb(0x4fb3ff), 2);
        (void)cy;
        return true;
    }
    if (n == "Fan_Wing1.png") {
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr); cairo_translate(cr, w / 2, h / 2); cairo_rotate(cr, i * 2 * M_PI / 3);
            ellipsePath(cr, 0, -h * 0.25, w * 0.14, h * 0.24); shadedFill(cr, rgb(0x4fb3ff), 2.5);
            cairo_restore(cr);
        }
        return true;
    }
    if (n == "Eat_Plate.png" || n == "Send_Dish.png" || n == "Sendwich_Dish.png" || n == "Soup_Dish.png" ||
        n == "egg_Plt.png") {
        softShadow(cr, w / 2, h * 0.62, w * 0.48, h * 0.36, 0.25);
        ellipsePath(cr, w / 2, h / 2, w * 0.47, h * 0.4); shadedFill(cr, rgb(0xffffff), 2.5);
        ellipsePath(cr, w / 2, h / 2, w * 0.32, h * 0.24); setColor(cr, colorFromName(n), 0.35);
        cairo_set_line_width(cr, 3); cairo_stroke(cr);
        return true;
    }
    return false;
}

// ---- tools ---------------------------------------------------------------------------------

enum class Tool { Brush, Comb, Bottle, Tube, Shower, Dryer, Scissors, Trimmer, Sponge, Towel, Thermometer,
                  Bag, Jug, Syringe, Stethoscope, Tweezers, Meter, IcePack, Clipper, File, Broom, Mop,
                  Dustpan, Mower, Blower, Hammer, Tissues, Roll, Spray, Bow, Can };

// Draws a tool upright in the box (0, 0, w, h).
void drawTool(cairo_t* cr, Tool t, double w, double h, RGB c) {
    double lw = std::max(2.0, std::min(w, h) * 0.035), cx = w / 2;
    RGB metal = rgb(0xc9d3dc), wood = rgb(0xc98a5a), white = rgb(0xfdfdfd);
    auto handle = [&](double x, double y, double ww, double hh, RGB col) {
        roundedRect(cr, x, y, ww, hh, std::min(ww, hh) * 0.45);
        shadedFill(cr, col, lw);
    };
    switch (t) {
        case Tool::Brush:
            handle(cx - w * 0.1, h * 0.45, w * 0.2, h * 0.5, c);
            roundedRect(cr, cx - w * 0.3, h * 0.1, w * 0.6, h * 0.38, w * 0.12); shadedFill(cr, wood, lw);
            for (int i = 0; i < 6; ++i) { cairo_move_to(cr, cx - w * 0.22 + i * w * 0.088, h * 0.06); cairo_line_to(cr, cx - w * 0.22 + i * w * 0.088, h * 0.16); }
            setColor(cr, rgb(0x444444)); cairo_set_line_width(cr, lw); cairo_stroke(cr);
            break;
        case Tool::Comb:
            roundedRect(cr, w * 0.15, h * 0.08, w * 0.3, h * 0.84, w * 0.08); shadedFill(cr, c, lw);
            for (int i = 0; i < 12; ++i) cairo_rectangle(cr, w * 0.45, h * (0.12 + i * 0.066), w * 0.4, h * 0.035);
            shadedFill(cr, c, lw * 0.5);
            break;
        case Tool::Bottle: case Tool::Spray:
            roundedRect(cr, w * 0.2, h * 0.3, w * 0.6, h * 0.65, w * 0.14); shadedFill(cr, c, lw);
            roundedRect(cr, w * 0.35, h * 0.16, w * 0.3, h * 0.16, w * 0.05); shadedFill(cr, white, lw);
            if (t == Tool::Spray) { roundedRect(cr, w * 0.3, h * 0.05, w * 0.5, h * 0.12, w * 0.05); shadedFill(cr, rgb(0x555555), lw); }
            roundedRect(cr, w * 0.3, h * 0.5, w * 0.4, h * 0.25, w * 0.05); shadedFill(cr, white, lw * 0.6);
            drawDrop(cr, cx, h * 0.64, std::min(w, h) * 0.06, rgb(0x5ec8ff));
            break;
        case Tool::Tube:
            cairo_move_to(cr, w * 0.25, h * 0.95); cairo_line_to(cr, w * 0.75, h * 0.95); cairo_line_to(cr, w * 0.62, h * 0.25);
            cairo_line_to(cr, w * 0.38, h * 0.25); cairo_close_path(cr); shadedFill(cr, c, lw);
            roundedRect(cr, w * 0.38, h * 0.08, w * 0.24, h * 0.18, w * 0.04); shadedFill(cr, white, lw);
            cairo_rectangle(cr, w * 0.33, h * 0.5, w * 0.34, h * 0.14); setColor(cr, {1, 1, 1}, 0.7); cairo_fill(cr);
            break;
        case Tool::Shower:
            handle(cx - w * 0.09, h * 0.35, w * 0.18, h * 0.6, metal);
            cairo_arc(cr, cx, h * 0.22, std::min(w, h) * 0.3, 0, 2 * M_PI); shadedFill(cr, metal, lw);
            for (int i = 0; i < 7; ++i) { double a = i * 2 * M_PI / 7; cairo_arc(cr, cx + std::cos(a) * w * 0.14, h * 0.22 + std::sin(a) * w * 0.14, 3, 0, 2 * M_PI); }
            setColor(cr, rgb(0x4a5a6a)); cairo_fill(cr);
            break;
        case Tool::Dryer:
            roundedRect(cr, w * 0.05, h * 0.12, w * 0.8, h * 0.36, h * 0.16); shadedFill(cr, c, lw);
            roundedRect(cr, w * 0.8, h * 0.18, w * 0.15, h * 0.24, h * 0.05); shadedFill(cr, rgb(0x555555), lw);
            handle(w * 0.3, h * 0.4, w * 0.2, h * 0.55, darken(c, 0.1));
            break;
        case Tool::Scissors: case Tool::Clipper:
            for (int sd : {-1, 1}) {
                cairo_save(cr); cairo_translate(cr, cx, h * 0.55); cairo_rotate(cr, sd * 0.3);
                cairo_move_to(cr, -w * 0.05, 0); cairo_line_to(cr, 0, -h * 0.5); cairo_line_to(cr, w * 0.07, 0); cairo_close_path(cr);
                shadedFill(cr, metal, lw * 0.7);
                cairo_arc(cr, 0, h * 0.22, std::min(w, h) * 0.14, 0, 2 * M_PI);
                cairo_arc_negative(cr, 0, h * 0.22, std::min(w, h) * 0.07, 2 * M_PI, 0);
                shadedFill(cr, c, lw * 0.7);
                cairo_restore(cr);
            }
            cairo_arc(cr, cx, h * 0.55, std::min(w, h) * 0.03, 0, 2 * M_PI); setColor(cr, rgb(0x333333)); cairo_fill(cr);
            break;
        case Tool::Trimmer:
            handle(w * 0.3, h * 0.2, w * 0.4, h * 0.75, c);
            roundedRect(cr, w * 0.25, h * 0.05, w * 0.5, h * 0.17, w * 0.04); shadedFill(cr, metal, lw);
            cairo_arc(cr, cx, h * 0.5, std::min(w, h) * 0.06, 0, 2 * M_PI); ballFill(cr, rgb(0x3fc95a), lw * 0.5);
            break;
        case Tool::Sponge:
            roundedRect(cr, w * 0.1, h * 0.25, w * 0.8, h * 0.5, std::min(w, h) * 0.12); shadedFill(cr, rgb(0xffd84a), lw);
            for (int i = 0; i < 7; ++i) { cairo_arc(cr, w * (0.22 + (i % 4) * 0.18), h * (0.38 + (i / 4) * 0.2), std::min(w, h) * 0.04, 0, 2 * M_PI); }
            setColor(cr, rgb(0xd9a81e)); cairo_fill(cr);
            break;
        case Tool::Towel: case Tool::Tissues:
            roundedRect(cr, w * 0.12, h * 0.2, w * 0.76, h * 0.7, std::min(w, h) * 0.08); shadedFill(cr, t == Tool::Towel ? c : rgb(0x9fd8f0), lw);
            if (t == Tool::Towel) { cairo_rectangle(cr, w * 0.12, h * 0.7, w * 0.76, h * 0.07); setColor(cr, {1, 1, 1}, 0.7); cairo_fill(cr); }
            else { cairo_move_to(cr, w * 0.35, h * 0.22); cairo_curve_to(cr, w * 0.4, h * 0.02, w * 0.6, h * 0.02, w * 0.65, h * 0.22); cairo_close_path(cr); shadedFill(cr, white, lw); }
            break;
        case Tool::Thermometer:
            handle(cx - w * 0.08, h * 0.05, w * 0.16, h * 0.8, white);
            roundedRect(cr, cx - w * 0.03, h * 0.3, w * 0.06, h * 0.55, w * 0.03); setColor(cr, rgb(0xff4d5e)); cairo_fill(cr);
            cairo_arc(cr, cx, h * 0.86, std::min(w, h) * 0.09, 0, 2 * M_PI); ballFill(cr, rgb(0xff4d5e), lw);
            break;
        case Tool::Bag:
            cairo_move_to(cr, w * 0.2, h * 0.2); cairo_line_to(cr, w * 0.8, h * 0.2); cairo_line_to(cr, w * 0.88, h * 0.95);
            cairo_line_to(cr, w * 0.12, h * 0.95); cairo_close_path(cr); shadedFill(cr, c, lw);
            drawBone(cr, cx, h * 0.6, w * 0.45, h * 0.14, -10, white);
            break;
        case Tool::Jug: case Tool::Can:
            roundedRect(cr, w * 0.2, h * 0.25, w * 0.55, h * 0.7, w * 0.1); shadedFill(cr, c, lw);
            cairo_arc(cr, w * 0.78, h * 0.55, std::min(w, h) * 0.14, -M_PI / 2, M_PI / 2);
            setColor(cr, outlineOf(c)); cairo_set_line_width(cr, lw * 2.5); cairo_stroke(cr);
            cairo_move_to(cr, w * 0.22, h * 0.35); cairo_line_to(cr, w * 0.02, h * 0.12); cairo_line_to(cr, w * 0.1, h * 0.08); cairo_line_to(cr, w * 0.3, h * 0.28);
            cairo_close_path(cr); shadedFill(cr, c, lw);
            break;
        case Tool::Syringe:
            roundedRect(cr, cx - w * 0.12, h * 0.25, w * 0.24, h * 0.5, w * 0.05); shadedFill(cr, rgb(0xe6f6ff), lw);
            cairo_rectangle(cr, cx - w * 0.1, h * 0.45, w * 0.2, h * 0.28); setColor(cr, rgb(0x5ec8ff), 0.8); cairo_fill(cr);
            cairo_rectangle(cr, cx - w * 0.02, h * 0.05, w * 0.04, h * 0.2); shadedFill(cr, metal, lw * 0.5);
            handle(cx - w * 0.05, h * 0.74, w * 0.1, h * 0.16, rgb(0x8a96a3));
            handle(cx - w * 0.2, h * 0.88, w * 0.4, h * 0.07, rgb(0x8a96a3));
            break;
        case Tool::Stethoscope:
            cairo_move_to(cr, w * 0.25, h * 0.08); cairo_curve_to(cr, w * 0.2, h * 0.5, w * 0.8, h * 0.5, w * 0.75, h * 0.08);
            setColor(cr, rgb(0x333a44)); cairo_set_line_width(cr, lw * 2); cairo_stroke(cr);
            cairo_move_to(cr, cx, h * 0.4); cairo_curve_to(cr, cx, h * 0.7, w * 0.3, h * 0.7, w * 0.35, h * 0.8);
            cairo_stroke(cr);
            cairo_arc(cr, w * 0.35, h * 0.85, std::min(w, h) * 0.12, 0, 2 * M_PI); ballFill(cr, metal, lw);
            break;
        case Tool::Tweezers:
            cairo_move_to(cr, w * 0.05, h * 0.85); cairo_line_to(cr, w * 0.95, h * 0.1); cairo_line_to(cr, w * 0.95, h * 0.25);
            cairo_line_to(cr, w * 0.1, h * 0.9); cairo_close_path(cr); shadedFill(cr, metal, lw);
            break;
        case Tool::Meter:
            roundedRect(cr, w * 0.1, h * 0.05, w * 0.8, h * 0.45, w * 0.12); shadedFill(cr, c, lw);
            roundedRect(cr, w * 0.2, h * 0.1, w * 0.6, h * 0.2, w * 0.05); shadedFill(cr, rgb(0xcff7d4), lw * 0.6);
            cairo_move_to(cr, cx, h * 0.5); cairo_curve_to(cr, cx, h * 0.7, w * 0.2, h * 0.7, w * 0.3, h * 0.95);
            setColor(cr, rgb(0x333a44)); cairo_set_line_width(cr, lw * 1.5); cairo_stroke(cr);
            break;
        case Tool::IcePack:
            roundedRect(cr, w * 0.12, h * 0.2, w * 0.76, h * 0.6, std::min(w, h) * 0.18); shadedFill(cr, rgb(0x8fdcff), lw);
            starPath(cr, cx, h * 0.5, std::min(w, h) * 0.18, std::min(w, h) * 0.05, 6); setColor(cr, {1, 1, 1}); cairo_fill(cr);
            break;
        case Tool::File:
            cairo_save(cr); cairo_translate(cr, cx, h / 2); cairo_rotate(cr, 0.4);
            roundedRect(cr, -w * 0.08, -h * 0.45, w * 0.16, h * 0.6, w * 0.06); shadedFill(cr, rgb(0xff8fb8), lw);
            roundedRect(cr, -w * 0.09, h * 0.12, w * 0.18, h * 0.33, w * 0.06); shadedFill(cr, c, lw);
            cairo_restore(cr);
            break;
        case Tool::Broom: case Tool::Mop:
            handle(cx - w * 0.07, h * 0.02, w * 0.14, h * 0.72, wood);
            if (t == Tool::Broom) {
                cairo_move_to(cr, cx - w * 0.2, h * 0.7); cairo_line_to(cr, cx + w * 0.2, h * 0.7);
                cairo_line_to(cr, cx + w * 0.45, h * 0.98); cairo_line_to(cr, cx - w * 0.45, h * 0.98); cairo_close_path(cr);
                shadedFill(cr, rgb(0xffc94a), lw);
            } else {
                for (int i = 0; i < 7; ++i) { roundedRect(cr, cx - w * 0.42 + i * w * 0.12, h * 0.72, w * 0.1, h * 0.26, w * 0.05); }
                shadedFill(cr, rgb(0xeef4f8), lw * 0.6);
            }
            break;
        case Tool::Dustpan:
            cairo_move_to(cr, w * 0.05, h * 0.3); cairo_line_to(cr, w * 0.6, h * 0.3); cairo_line_to(cr, w * 0.6, h * 0.9);
            cairo_line_to(cr, w * 0.02, h * 0.9); cairo_close_path(cr); shadedFill(cr, c, lw);
            handle(w * 0.58, h * 0.5, w * 0.4, h * 0.15, darken(c, 0.15));
            break;
        case Tool::Mower:
            roundedRect(cr, w * 0.08, h * 0.55, w * 0.62, h * 0.25, h * 0.08); shadedFill(cr, rgb(0xff8a3d), lw);
            setColor(cr, rgb(0x333333)); cairo_set_line_width(cr, lw * 2);
            cairo_move_to(cr, w * 0.62, h * 0.6); cairo_line_to(cr, w * 0.9, h * 0.08); cairo_line_to(cr, w * 0.98, h * 0.1); cairo_stroke(cr);
            for (double x : {0.2, 0.58}) { cairo_arc(cr, w * x, h * 0.84, std::min(w, h) * 0.1, 0, 2 * M_PI); ballFill(cr, rgb(0x333333), lw); }
            break;
        case Tool::Blower:
            roundedRect(cr, w * 0.4, h * 0.3, w * 0.5, h * 0.4, h * 0.15); shadedFill(cr, rgb(0x3fc95a), lw);
            roundedRect(cr, w * 0.05, h * 0.42, w * 0.4, h * 0.16, h * 0.06); shadedFill(cr, rgb(0x555555), lw);
            handle(w * 0.55, h * 0.12, w * 0.25, h * 0.2, rgb(0x333333));
            break;
        case Tool::Hammer:
            // Head at the top left, handle running down to the right.
            cairo_save(cr); cairo_translate(cr, w * 0.5, h * 0.5); cairo_rotate(cr, -0.25);
            handle(-w * 0.1, -h * 0.35, w * 0.2, h * 0.82, wood);
            roundedRect(cr, -w * 0.45, -h * 0.48, w * 0.75, h * 0.16, w * 0.05); shadedFill(cr, rgb(0x8a96a3), lw);
            cairo_restore(cr);
            break;
        case Tool::Roll:
            cairo_arc(cr, cx, h / 2, std::min(w, h) * 0.4, 0, 2 * M_PI); shadedFill(cr, white, lw);
            cairo_arc(cr, cx, h / 2, std::min(w, h) * 0.14, 0, 2 * M_PI); shadedFill(cr, rgb(0xd8d0c0), lw);
            break;
        case Tool::Bow:
            for (int sd : {-1, 1}) {
                cairo_move_to(cr, cx, h / 2); cairo_line_to(cr, cx + sd * w * 0.45, h * 0.2); cairo_line_to(cr, cx + sd * w * 0.45, h * 0.8); cairo_close_path(cr);
                shadedFill(cr, c, lw);
            }
            cairo_arc(cr, cx, h / 2, std::min(w, h) * 0.1, 0, 2 * M_PI); ballFill(cr, darken(c, 0.1), lw);
            break;
    }
}

// Reads the number(s) in a name by an sscanf pattern. Only text after the whole pattern is
// caught; a mismatch after the last number still counts as a match.
bool parse2(const std::string& name, const char* fmt, int* a, int* b) {
    char tail = 0;
    std::string f = std::string(fmt) + "%c";
    return std::sscanf(name.c_str(), f.c_str(), a, b, &tail) == 2;
}
bool parse1(const std::string& name, const char* fmt, int* a) {
    char tail = 0;
    std::string f = std::string(fmt) + "%c";
    return std::sscanf(name.c_str(), f.c_str(), a, &tail) == 1;
}

struct ToolPick {
    bool found = false;
    Tool tool = Tool::Brush;
    bool thumb = false;
};

ToolPick toolFor(const std::string& n) {
    int k = 0;
    auto pick = [](Tool t, bool thumb) { ToolPick p; p.found = true; p.tool = t; p.thumb = thumb; return p; };
    static const Tool salon[9] = {Tool::Brush, Tool::Brush, Tool::Comb, Tool::Bottle, Tool::Shower, Tool::Dryer,
                                  Tool::Scissors, Tool::Trimmer, Tool::Bow};
    static const Tool rescue[12] = {Tool::Spray, Tool::Spray, Tool::Sponge, Tool::Tube, Tool::Towel, Tool::Roll,
                                    Tool::Tissues, Tool::Thermometer, Tool::Bag, Tool::Bag, Tool::Jug, Tool::Scissors};
    static const Tool surgery[10] = {Tool::Meter, Tool::Meter, Tool::Stethoscope, Tool::Tweezers, Tool::Tube,
                                     Tool::Roll, Tool::IcePack, Tool::Meter, Tool::Roll, Tool::Syringe};
    static const Tool nail[4] = {Tool::Clipper, Tool::Clipper, Tool::File, Tool::File};
    if (parse1(n, "Salon_Thumb_%d.png", &k) && k >= 1 && k <= 8) return pick(salon[k], true);
    if ((parse1(n, "Salon_Tool_%d.png", &k) || parse1(n, "Salon_Tool_%d_2.png", &k)) && k >= 1 && k <= 8)
        return pick(salon[k], false);
    if (parse1(n, "Salon_Res_tool%d.png", &k) && k >= 1 && k <= 11) return pick(rescue[k], true);
    if ((parse1(n, "Salon_Res_Use_Tool%d.png", &k) ||
         parse1(n, "Salon_Res_Use_Tool%d_2.png", &k)) && k >= 1 && k <= 11 && k != 5 && k != 8)
        return pick(rescue[k], false);
    if (parse1(n, "Srgy_Thumb%d.png", &k) && k >= 1 && k <= 9 && k != 7) return pick(surgery[k], true);
    if (parse1(n, "Srgy_Tool%d.png", &k) && k >= 1 && k <= 9 && k != 5 && k != 7)
        return pick(surgery[k], false);
    if ((parse1(n, "Srgy_Tool9_%d.png", &k))) return pick(Tool::Syringe, false);
    if (parse1(n, "Nail_Thum_%d.png", &k) && k >= 1 && k <= 3) return pick(k == 2 ? Tool::File : nail[k], true);
    if ((parse1(n, "Nail_Use_%d.png", &k) || parse1(n, "Nail_Use_%d_2.png", &k)) && k >= 1 && k <= 3)
        return pick(k == 2 ? Tool::File : nail[k], false);
    if (n == "Make_Tool_1.png") return pick(Tool::Broom, false);
    if (n == "Make_Tool_3.png") return pick(Tool::Mop, false);
    if (n == "Make_Tool_2.png") return pick(Tool::Dustpan, false);
    if (n == "GardenLawn_Mover.png") return pick(Tool::Mower, false);
    if (n == "GardenLeaf_blower.png") return pick(Tool::Blower, false);
    if (n == "Fance_Hammer.png") return pick(Tool::Hammer, false);
    if (n == "SleepTool4.png") return pick(Tool::Spray, false);
    if (n == "Ear_Drop_Thumb.png") return pick(Tool::Bottle, false);
    if (n == "Souap_Water_Jug_Thumb.png" || n == "Souap_Water_Jag_Use.png") return pick(Tool::Jug, false);
    if (n == "Home_MakeThumb_19.png" || n == "Home_Make_19.png") return pick(Tool::Can, false);
    if (n == "Home_MakeThumb_20.png") return pick(Tool::Bag, false);
    if (n == "Home_MakeThumb_21.png") return pick(Tool::Jug, false);
    if (n == "Soup_Slt_thumb.png" || n == "Soup_Bpr_thumb.png") return pick(Tool::Bottle, false);
    return {};
}

void drawToolImage(cairo_t* cr, const AssetEntry& e, const ToolPick& p) {
    RGB c = colorFromName(stem(e.name));
    double w = e.w, h = e.h;
    if (p.thumb) {
        roundedRect(cr, 3, 3, w - 6, h - 6, std::min(w, h) * 0.2);
        shadedFill(cr, lighten(c, 0.55), 3);
        gloss(cr, w * 0.12, 6, w * 0.76, h * 0.3, 0.35);
        cairo_save(cr);
        cairo_translate(cr, w * 0.15, h * 0.12);
        drawTool(cr, p.tool, w * 0.7, h * 0.76, c);
        cairo_restore(cr);
        return;
    }
    drawTool(cr, p.tool, w, h, c);
}

// ---- generic stickers -------------------------------------------------------------------

// A short, readable label from a file name: "Srgy_Tool4_1.png" -> "Tool 4".
std::string shortLabel(const std::string& name) {
    std::string s = stem(name);
    std::string out;
    std::string word;
    std::vector<std::string> words;
    for (char c : s) {
        if (c == '_' || c == '-' || c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    // Drop scene prefixes that say nothing on the picture.
    static const char* prefixes[] = {"Srgy", "Salon", "Res", "Home", "Make", "Mak3", "Eat", "Soup", "Souap",
                                     "Soap", "Repair", "Repar", "Garden", "Dress", "Dog", "Sen", "Send", "Tith",
                                     "Teeth", "Pop", "Color", "Fountain", "Oven", "Stove", "Egg"};
    while (words.size() > 1) {
        bool dropped = false;
        for (auto* p : prefixes)
            if (words.front() == p) { words.erase(words.begin()); dropped = true; break; }
        if (!dropped) break;
    }
    for (size_t i = 0; i < words.size() && i < 2; ++i) {
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    if (out.size() > 12) out = out.substr(0, 12);
    return out;
}

enum class Pict { None, Leaf, Bone, Drop, Dirt, Flower, Paw, Star, Clock, Bowl, Egg, Bug, Thorn, Pipe, Plank,
                  Nail, Food, Cross, Heart, Ball, Flame, Fan, Button, Hand, Shadow, Water, Bandage };

Pict pictFor(const std::string& lower) {
    if (has(lower, "shadow") || has(lower, "_s.png") || has(lower, "_shadow")) return Pict::Shadow;
    if (has(lower, "leaf")) return Pict::Leaf;
    if (has(lower, "bone")) return Pict::Bone;
    if (has(lower, "lice") || has(lower, "germ")) return Pict::Bug;
    if (has(lower, "spike")) return Pict::Thorn;
    if (has(lower, "pipe")) return Pict::Pipe;
    if (has(lower, "fence")) return Pict::Plank;
    if (has(lower, "nailin") || has(lower, "nailon")) return Pict::Nail;
    if (has(lower, "nain") || has(lower, "nail")) return Pict::Paw;
    if (has(lower, "dirt") || has(lower, "dust") || has(lower, "smok")) return Pict::Dirt;
    if (has(lower, "drop")) return Pict::Drop;
    if (has(lower, "water") || has(lower, "flow")) return Pict::Water;
    if (has(lower, "flower") || has(lower, "plant") || has(lower, "grass")) return Pict::Flower;
    if (has(lower, "clock")) return Pict::Clock;
    if (has(lower, "egg")) return Pict::Egg;
    if (has(lower, "bowl") || has(lower, "dish") || has(lower, "plate") || has(lower, "plt")) return Pict::Bowl;
    if (has(lower, "food") || has(lower, "pan_item") || has(lower, "soup_thumb") || has(lower, "send_use") ||
        has(lower, "sen_thumb"))
        return Pict::Food;
    if (has(lower, "flame")) return Pict::Flame;
    if (has(lower, "fan")) return Pict::Fan;
    if (has(lower, "button") || has(lower, "switch") || has(lower, "btn")) return Pict::Button;
    if (has(lower, "bandage") || has(lower, "tool5") || has(lower, "scar") || has(lower, "cut")) return Pict::Bandage;
    if (has(lower, "srgy") || has(lower, "swelling") || has(lower, "cream")) return Pict::Cross;
    if (has(lower, "toy")) return Pict::Ball;
    if (has(lower, "hand")) return Pict::Hand;
    return Pict::None;
}

void drawPict(cairo_t* cr, Pict p, double cx, double cy, double s, RGB base, Rand& rnd) {
    double lw = std::max(1.5, s * 0.06);
    switch (p) {
        case Pict::Leaf: drawLeaf(cr, cx, cy, s * 1.6, -30, hsv(90 + rnd.range(-40, 30), 0.7, 0.8)); break;
        case Pict::Bone: drawBone(cr, cx, cy, s * 1.7, s * 0.45, -20, rgb(0xfff4dc)); break;
        case Pict::Drop: drawDrop(cr, cx, cy + s * 0.2, s * 0.5, rgb(0x5ec8ff)); break;
        case Pict::Water:
            for (int i = 0; i < 3; ++i) drawDrop(cr, cx + (i - 1) * s * 0.55, cy + ((i % 2) ? -0.3 : 0.3) * s, s * 0.25, rgb(0x5ec8ff));
            break;
        case Pict::Dirt:
            for (int i = 0; i < 5; ++i) {
                ellipsePath(cr, cx + rnd.range(-0.5, 0.5) * s, cy + rnd.range(-0.4, 0.4) * s, s * rnd.range(0.2, 0.4), s * rnd.range(0.15, 0.3));
                setColor(cr, mix(rgb(0x7a5230), rgb(0x4a3a2a), rnd.uniform()), 0.85);
                cairo_fill(cr);
            }
            break;
        case Pict::Flower: drawFlower(cr, cx, cy, s * 0.8, hsv(rnd.range(0, 360), 0.6, 1), rgb(0xffd23f)); break;
        case Pict::Paw: drawPaw(cr, cx, cy, s * 0.8, lighten(base, 0.5)); break;
        case Pict::Star: starPath(cr, cx, cy, s, s * 0.45, 5); shadedFill(cr, rgb(0xffd23f), lw); break;
        case Pict::Heart: heartPath(cr, cx, cy, s * 1.6); shadedFill(cr, rgb(0xff5f7e), lw); break;
        case Pict::Clock:
            cairo_arc(cr, cx, cy, s, 0, 2 * M_PI); shadedFill(cr, rgb(0xffffff), lw);
            setColor(cr, {0.2, 0.2, 0.25}); cairo_set_line_width(cr, lw);
            cairo_move_to(cr, cx, cy); cairo_line_to(cr, cx, cy - s * 0.7);
            cairo_move_to(cr, cx, cy); cairo_line_to(cr, cx + s * 0.5, cy); cairo_stroke(cr);
            break;
        case Pict::Bowl:
            cairo_move_to(cr, cx - s, cy - s * 0.2);
            cairo_curve_to(cr, cx - s, cy + s * 0.7, cx + s, cy + s * 0.7, cx + s, cy - s * 0.2);
            cairo_close_path(cr);
            shadedFill(cr, base, lw);
            ellipsePath(cr, cx, cy - s * 0.2, s, s * 0.22); shadedFill(cr, lighten(base, 0.4), lw);
            break;
        case Pict::Egg:
            ellipsePath(cr, cx, cy, s * 0.6, s * 0.8); ballFill(cr, rgb(0xfff6e6), lw);
            break;
        case Pict::Food:
            for (int i = 0; i < 3; ++i) { cairo_arc(cr, cx + (i - 1) * s * 0.5, cy + (i % 2) * s * 0.2, s * 0.38, 0, 2 * M_PI); ballFill(cr, hsv(20 + 40 * i + rnd.range(0, 30), 0.7, 0.95), lw); }
            break;
        case Pict::Bug:
            ellipsePath(cr, cx, cy, s * 0.5, s * 0.65); ballFill(cr, hsv(rnd.range(80, 140), 0.7, 0.7), lw);
            setColor(cr, {0.1, 0.1, 0.1}); cairo_set_line_width(cr, lw);
            for (int i = -1; i <= 1; ++i) { cairo_move_to(cr, cx - s * 0.5, cy + i * s * 0.3); cairo_line_to(cr, cx - s * 0.9, cy + i * s * 0.4); cairo_move_to(cr, cx + s * 0.5, cy + i * s * 0.3); cairo_line_to(cr, cx + s * 0.9, cy + i * s * 0.4); }
            cairo_stroke(cr);
            setColor(cr, {1, 1, 1}); cairo_arc(cr, cx - s * 0.2, cy - s * 0.35, s * 0.14, 0, 2 * M_PI); cairo_arc(cr, cx + s * 0.2, cy - s * 0.35, s * 0.14, 0, 2 * M_PI); cairo_fill(cr);
            setColor(cr, {0, 0, 0}); cairo_arc(cr, cx - s * 0.2, cy - s * 0.33, s * 0.07, 0, 2 * M_PI); cairo_arc(cr, cx + s * 0.2, cy - s * 0.33, s * 0.07, 0, 2 * M_PI); cairo_fill(cr);
            break;
        case Pict::Thorn:
            cairo_move_to(cr, cx - s, cy - s * 0.25); cairo_line_to(cr, cx + s, cy); cairo_line_to(cr, cx - s, cy + s * 0.25); cairo_close_path(cr);
            shadedFill(cr, rgb(0x8a5a2b), lw);
            break;
        case Pict::Pipe:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            setColor(cr, outlineOf(rgb(0x9aa7b5))); cairo_set_line_width(cr, s * 0.62);
            cairo_move_to(cr, cx - s * 1.2, cy); cairo_line_to(cr, cx, cy); cairo_line_to(cr, cx, cy - s * 1.2); cairo_stroke(cr);
            setColor(cr, rgb(0xb7c4d1)); cairo_set_line_width(cr, s * 0.5);
            cairo_move_to(cr, cx - s * 1.2, cy); cairo_line_to(cr, cx, cy); cairo_line_to(cr, cx, cy - s * 1.2); cairo_stroke(cr);
            break;
        case Pict::Button: cairo_arc(cr, cx, cy, s * 0.7, 0, 2 * M_PI); ballFill(cr, base, lw); break;
        case Pict::Cross:
            roundedRect(cr, cx - s * 0.25, cy - s * 0.75, s * 0.5, s * 1.5, s * 0.1);
            roundedRect(cr, cx - s * 0.75, cy - s * 0.25, s * 1.5, s * 0.5, s * 0.1);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            shadedFill(cr, rgb(0xff4d5e), 0);
            break;
        case Pict::Bandage:
            cairo_save(cr); cairo_translate(cr, cx, cy); cairo_rotate(cr, -0.4);
            roundedRect(cr, -s, -s * 0.3, 2 * s, s * 0.6, s * 0.3); shadedFill(cr, rgb(0xf6d2b0), lw);
            roundedRect(cr, -s * 0.35, -s * 0.3, s * 0.7, s * 0.6, s * 0.1); shadedFill(cr, rgb(0xfff0e0), lw * 0.7);
            cairo_restore(cr);
            break;
        case Pict::Ball: drawBall(cr, cx, cy, s * 0.7, hsv(rnd.range(0, 360), 0.7, 1)); break;
        default: break;
    }
}

void drawSticker(cairo_t* cr, const AssetEntry& e) {
    const std::string lower = lowerOf(e.name);
    double w = e.w, h = e.h;
    RGB base = colorFromName(stem(e.name));
    Rand rnd(hashName(e.name));
    Pict pict = pictFor(lower);
    double lw = std::max(1.5, std::min(w, h) * 0.04);
    double m = lw + 1;
    double ar = w / h;
    if (pict == Pict::Shadow) {
        softShadow(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 0.45);
        return;
    }
    // Small flat things (dirt, drops, leaves, bugs...) are just the pictogram.
    bool bare = pict == Pict::Leaf || pict == Pict::Dirt || pict == Pict::Drop || pict == Pict::Bug ||
                pict == Pict::Thorn || pict == Pict::Bone || pict == Pict::Egg || pict == Pict::Water ||
                pict == Pict::Flower || pict == Pict::Nail;
    if (bare) {
        double s = std::min(w, h) * 0.45;
        if (pict == Pict::Thorn || pict == Pict::Bone) s = std::min(w * 0.5, h * 1.2);
        if (pict == Pict::Egg) s = std::min(w * 0.7, h * 0.55) ;
        if (pict == Pict::Egg && h > 2.5 * w) s = w * 0.45;  // tall drop area, egg in the middle
        if (pict == Pict::Nail) {
            roundedRect(cr, w * 0.35, h * 0.25, w * 0.3, h * 0.7, w * 0.1); shadedFill(cr, rgb(0xb0b8c0), 1.5);
            ellipsePath(cr, w / 2, h * 0.22, w * 0.45, h * 0.12); shadedFill(cr, rgb(0xd0d8e0), 1.5);
            return;
        }
        drawPict(cr, pict, w / 2, h / 2, s, base, rnd);
        return;
    }
    // Body shape by aspect ratio.
    if (ar > 2.5 || ar < 0.4) {
        roundedRect(cr, m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.45);
    } else if ((hashName(e.name) >> 3) % 3 == 0) {
        ellipsePath(cr, w / 2, h / 2, w / 2 - m, h / 2 - m);
    } else {
        roundedRect(cr, m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.22);
    }
    shadedFill(cr, base, lw);
    gloss(cr, w * 0.15, m + lw, w * 0.7, (h - 2 * m) * 0.35, 0.35);
    double s = std::min(w, h) * 0.3;
    if (pict != Pict::None) {
        drawPict(cr, pict, w / 2, h * 0.45, s, base, rnd);
        if (std::min(w, h) >= 90) {
            std::string label = shortLabel(e.name);
            double fs = fitTextSize(cr, label, w * 0.85, h * 0.16, 22);
            textCentered(cr, label, w / 2, h * 0.84, fs, {1, 1, 1}, outlineOf(base), std::max(1.0, fs * 0.12));
        }
    } else {
        std::string label = shortLabel(e.name);
        double fs = fitTextSize(cr, label, w * 0.8, h * 0.45, 40);
        textCentered(cr, label, w / 2, h / 2, fs, {1, 1, 1}, outlineOf(base), std::max(1.0, fs * 0.12));
    }
}

}  // namespace

void drawGenericArt(cairo_t* cr, const AssetEntry& e) {
    const std::string& n = e.name;
    int a = 0, b = 0;
    for (int cat = 0; cat < 6; ++cat) {
        char fmt[64];
        std::snprintf(fmt, sizeof fmt, "DressItem_%s%%d.png", kWearStems[cat]);
        if (parse1(n, fmt, &a)) return drawDressItem(cr, cat, a, e.w, e.h);
    }
    if (parse1(n, "Dress_Icn_%d.png", &a) && a >= 1 && a <= 6) {
        cairo_arc(cr, e.w / 2.0, e.h / 2.0, e.w / 2.0 - 2, 0, 2 * M_PI);
        ballFill(cr, rgb(0xffffff), 2);
        cairo_save(cr);
        double bw = e.w * 0.7, bh = std::min(e.h * 0.7, bw / kWearAspect[a - 1]);
        cairo_translate(cr, (e.w - bw) / 2, (e.h - bh) / 2);
        drawWearable(cr, a - 1, 1, bw, bh);
        cairo_restore(cr);
        return;
    }
    if (parse1(n, "Home_Make_%d.png", &a) && a >= 1 && a <= 18) return drawFurniture(cr, a, e.w, e.h);
    if (drawKitchen(cr, e)) return;
    if (n == "Garden_Fence_Broken.png") return drawFence(cr, e.w, e.h, true);
    if (n == "Garden_Fence_Repaired.png") return drawFence(cr, e.w, e.h, false);
    if (n == "Repair_Fenc.png") {
        // Close-up: two rails and posts; the boards are separate pictures.
        RGB wood = rgb(0xd49a62);
        for (double y : {e.h * 0.3, e.h * 0.65}) { roundedRect(cr, 0, y, e.w, e.h * 0.09, 8); shadedFill(cr, wood, 4); }
        for (double x : {e.w * 0.05, e.w * 0.85}) {
            cairo_save(cr);
            cairo_translate(cr, x, 0);
            drawPlank(cr, e.w * 0.1, e.h, false, 7);
            cairo_restore(cr);
        }
        return;
    }
    if (parse1(n, "Fountain_Use%d.png", &a) && a >= 1 && a <= 4) return drawFountainPart(cr, a, e.w, e.h);
    if (parse1(n, "Fountain_Thumb_%d.png", &a) && a >= 1 && a <= 4) {
        roundedRect(cr, 3, 3, e.w - 6, e.h - 6, e.w * 0.2);
        shadedFill(cr, rgb(0xe6f6ff), 3);
        cairo_save(cr);
        cairo_translate(cr, e.w * 0.12, e.h * 0.2);
        drawFountainPart(cr, a, e.w * 0.76, e.h * 0.6);
        cairo_restore(cr);
        return;
    }
    if (parse1(n, "Repair_Pipe%d.png", &a) && a >= 1 && a <= 6) return drawPipePiece(cr, a, e.w, e.h);
    if (n == "Repair_Pipe7.png") {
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
        return;
    }
    if (n == "Repar_FenceCut1.png" || n == "Repar_FenceCut2.png" || n == "RepairingFenceCut1.png" ||
        n == "RepairingFenceCut2.png")
        return drawPlank(cr, e.w, e.h, true, hashName(n));
    if (n == "Repair_FenceNew1.png" || n == "Repair_FenceNew2.png" || n == "Repair_FenceThumb.png")
        return drawPlank(cr, e.w, e.h, false, hashName(n));
    if (n == "Home_Make_18_F.png") {
        // The bowl's front rim, drawn over its food and water.
        cairo_move_to(cr, e.w * 0.05, e.h * 0.3);
        cairo_curve_to(cr, e.w * 0.1, e.h * 1.0, e.w * 0.9, e.h * 1.0, e.w * 0.95, e.h * 0.3);
        cairo_curve_to(cr, e.w * 0.8, e.h * 0.45, e.w * 0.2, e.h * 0.45, e.w * 0.05, e.h * 0.3);
        cairo_close_path(cr);
        shadedFill(cr, rgb(0xff4d5e), 2.5);
        drawBone(cr, e.w / 2.0, e.h * 0.66, e.w * 0.3, e.h * 0.16, 0, rgb(0xffffff));
        return;
    }
    if (parse1(n, "Home_MakeThumb_%d.png", &a) && a >= 1 && a <= 18) {
        roundedRect(cr, 3, 3, e.w - 6, e.h - 6, e.w * 0.2);
        shadedFill(cr, rgb(0xfff1c2), 3);
        cairo_save(cr);
        cairo_translate(cr, e.w * 0.12, e.h * 0.12);
        drawFurniture(cr, a, e.w * 0.76, e.h * 0.76);
        cairo_restore(cr);
        return;
    }
    for (const char* paw : {"Back", "Center", "Front"}) {
        char fmt[64];
        std::snprintf(fmt, sizeof fmt, "%s_Use_Nain%%d.png", paw);
        if (parse1(n, fmt, &a)) return drawNail(cr, e.w, e.h, a);
    }
    if (n == "Pop_nail_back.png") return drawNail(cr, e.w, e.h, 1);
    if (n == "Pop_Full_Nail.png") return drawNail(cr, e.w, e.h, 2);
    if (n == "Pop_Shape_Nail.png") return drawNail(cr, e.w, e.h, 4);
    if (n == "Pop_Cut_Nail.png") {
        drawNail(cr, e.w, e.h, 4);
        setColor(cr, rgb(0x9a9082));
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, e.w * 0.25, e.h * 0.52);
        for (int i = 1; i <= 6; ++i) cairo_line_to(cr, e.w * (0.25 + 0.083 * i), e.h * (i % 2 ? 0.47 : 0.53));
        cairo_stroke(cr);
        return;
    }
    if (n == "Pop_nail_skin.png") {
        cairo_move_to(cr, e.w * 0.15, e.h * 0.75);
        cairo_curve_to(cr, e.w * 0.3, e.h * 0.62, e.w * 0.7, e.h * 0.62, e.w * 0.85, e.h * 0.75);
        cairo_curve_to(cr, e.w * 0.7, e.h * 0.7, e.w * 0.3, e.h * 0.7, e.w * 0.15, e.h * 0.75);
        cairo_close_path(cr);
        shadedFill(cr, rgb(0xf2d8c8), 2);
        return;
    }
    if (ToolPick tp = toolFor(n); tp.found) return drawToolImage(cr, e, tp);
    if (parse2(n, "Salon%d_Trim_Hair%d.png", &a, &b)) return drawFur(cr, e.w, e.h, coatFur(a), 0, hashName(n));
    if (parse2(n, "Salon%d_hair%d.png", &a, &b)) return drawFur(cr, e.w, e.h, coatFur(a), 1, hashName(n));
    if (parse2(n, "Salon%d_Cmb_Hair%d.png", &a, &b)) return drawFur(cr, e.w, e.h, coatFur(a), 2, hashName(n));
    if (n == "DogTailHair.png") return drawFur(cr, e.w, e.h, rgb(0xd9c3a0), 1, hashName(n));
    if (parse1(n, "Salon_Sham_Dirt%d.png", &a)) return drawFoam(cr, e.w, e.h, hashName(n));
    if (n == "Dog_Scar.png") return drawWound(cr, e.w, e.h, false);
    if (n == "Dog_SkinCut.png") return drawWound(cr, e.w, e.h, true);
    if (n == "Head_Swelling.png") {
        ellipsePath(cr, e.w / 2.0, e.h / 2.0, e.w * 0.46, e.h * 0.44);
        cairo_pattern_t* p = cairo_pattern_create_radial(e.w * 0.45, e.h * 0.4, 2, e.w / 2.0, e.h / 2.0, e.w * 0.46);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.55, 0.55, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.75, 0.95, 0.3, 0.35, 0.7);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.95, 0.3, 0.35, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        return;
    }
    if (n == "ResCream_Use.png" || n == "Srgy_Tool4_1.png") return drawBlob(cr, e.w, e.h, rgb(0xfdfcf5), 0.95);
    if (parse1(n, "Bandageroll%d.png", &a)) {
        roundedRect(cr, 2, e.h * 0.2, e.w - 4, e.h * 0.6, e.h * 0.15);
        shadedFill(cr, rgb(0xfdfaf2), 2);
        setColor(cr, rgb(0xd8d0c0));
        cairo_set_line_width(cr, 1.5);
        for (double x = 10; x < e.w - 6; x += 10) { cairo_move_to(cr, x, e.h * 0.25); cairo_line_to(cr, x - 4, e.h * 0.75); }
        cairo_stroke(cr);
        return;
    }
    if (parse1(n, "Connect_Dot_%d.png", &a)) return drawConnectDot(cr, a, e.w, e.h);
    if (parse1(n, "Puzzle_Full_%d.png", &a)) return drawPuzzleFull(cr, a, e.w, e.h);
    if (parse2(n, "Puzzel%d_Box%d.png", &a, &b)) {
        // Tile b of the 3 x 3 cut of the full picture, so the solved board shows the picture.
        if (b == 9) {
            roundedRect(cr, 4, 4, e.w - 8, e.h - 8, 14);
            setColor(cr, {1, 1, 1}, 0.25);
            cairo_fill(cr);
            return;
        }
        int col = (b - 1) % 3, row = (b - 1) / 3;
        cairo_save(cr);
        cairo_translate(cr, -col * e.w, -row * e.h);
        drawPuzzleFull(cr, a, e.w * 3.0, e.h * 3.0);
        cairo_restore(cr);
        roundedRect(cr, 1.5, 1.5, e.w - 3, e.h - 3, 10);
        setColor(cr, {1, 1, 1}, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return;
    }
    if (parse2(n, "DogThink%d_%d.png", &a, &b)) {
        // Thought bubble; the small puffs lead down-left towards the puppy's head.
        RGB tint = a == 1 ? rgb(0xffffff) : rgb(0xf3e8ff);
        cloudPath(cr, e.w * 0.56, e.h * 0.42, e.w * 0.8, e.h * 0.75);
        shadedFillSilhouette(cr, tint, rgb(0x6a6aa8), 4);
        cairo_arc(cr, e.w * 0.12, e.h * 0.86, e.w * 0.05, 0, 2 * M_PI);
        shadedFillOutline(cr, tint, rgb(0x6a6aa8), 3);
        cairo_arc(cr, e.w * 0.22, e.h * 0.76, e.w * 0.07, 0, 2 * M_PI);
        shadedFillOutline(cr, tint, rgb(0x6a6aa8), 3);
        drawDreamShape(cr, b, e.w * 0.3, e.h * 0.16, e.w * 0.52, e.h * 0.5, 3);
        return;
    }
    if (parse1(n, "Color_Page_%d.png", &a)) return drawColourPage(cr, a, e.w, e.h);
    if (n == "Color_Draw.png") {
        roundedRect(cr, 0, 0, e.w, e.h, 24);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
        return;
    }
    if (n == "Counter.png") {
        cairo_arc(cr, e.w / 2.0, e.h / 2.0, e.w / 2.0 - 2, 0, 2 * M_PI);
        ballFill(cr, rgb(0xffffff), 2.5);
        return;
    }
    if (n == "PencilColor.png") {
        // White so the game's tint gives the colour: a pencil body with a sharpened tip.
        double w = e.w, h = e.h;
        cairo_move_to(cr, w * 0.2, h * 0.98); cairo_line_to(cr, w * 0.2, h * 0.3);
        cairo_line_to(cr, w * 0.5, h * 0.02); cairo_line_to(cr, w * 0.8, h * 0.3); cairo_line_to(cr, w * 0.8, h * 0.98);
        cairo_close_path(cr);
        shadedFillOutline(cr, {1, 1, 1}, {0.55, 0.55, 0.6}, 2);
        return;
    }
    if (n == "Pencil_Top.png") {
        double w = e.w, h = e.h;
        cairo_move_to(cr, w * 0.2, h * 0.3); cairo_line_to(cr, w * 0.5, h * 0.02); cairo_line_to(cr, w * 0.8, h * 0.3);
        cairo_close_path(cr);
        shadedFill(cr, rgb(0xf2c48d), 2);
        cairo_move_to(cr, w * 0.4, h * 0.11); cairo_line_to(cr, w * 0.5, h * 0.02); cairo_line_to(cr, w * 0.6, h * 0.11);
        cairo_close_path(cr);
        setColor(cr, {0.2, 0.2, 0.2}, 0.6); cairo_fill(cr);
        gloss(cr, w * 0.28, h * 0.32, w * 0.14, h * 0.6, 0.5);
        return;
    }
    if (n == "Pencil_Shadow.png") {
        softShadow(cr, e.w / 2.0 + 4, e.h / 2.0 + 6, e.w * 0.38, e.h * 0.48, 0.35);
        return;
    }
    if (e.kind == "jpg" || (e.w >= 600 && e.h >= 1000)) return drawRoom(cr, e);
    drawSticker(cr, e);
}

}  // namespace gen
