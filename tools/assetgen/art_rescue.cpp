// Rescue: wounds and creams on the puppy, its nails at every stage, and the rescue tools.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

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
    radialGradient(cr, w / 2, h / 2, 1, w / 2, h / 2, w * 0.47,
                   {{0, {0.85, 0.15, 0.2}, 0.95},
                    {0.7, {0.95, 0.45, 0.5}, 0.8},
                    {1, {1, 0.6, 0.65}, 0}});
    cairo_fill(cr);
    setColor(cr, rgb(0x9a0f25), 0.7);
    cairo_set_line_width(cr, std::max(1.5, h * 0.05));
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, w * (0.25 + 0.15 * i), h * 0.3);
        cairo_line_to(cr, w * (0.2 + 0.15 * i), h * 0.7);
    }
    cairo_stroke(cr);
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


// The close-ups' panel: a soft card the puppy's own paw or ear is laid on.
void drawCloseUpPanel(cairo_t* cr, double w, double h, RGB top, RGB bottom, RGB rim, bool prints) {
    roundedRect(cr, 10, 10, w - 20, h - 20, 60);
    linearGradient(cr, 0, 0, 0, h, {{0, top, 1}, {1, bottom, 1}});
    cairo_fill_preserve(cr);
    setColor(cr, rim);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    if (!prints) return;
    const double at[5][2] = {{110, 110}, {250, 200}, {400, 95}, {500, 250}, {150, 330}};
    for (const auto& pr : at) drawPaw(cr, pr[0], pr[1], 34, lighten(bottom, 0.3));   // soft prints in the panel
}

// A few round spots inside the current path's clip (the spotted puppy's coat).
void coatSpots(cairo_t* cr, const PuppyColours& c, std::initializer_list<std::array<double, 3>> at) {
    if (!c.spotted) return;
    cairo_save(cr);
    cairo_clip(cr);
    setColor(cr, c.spot);
    for (const auto& s : at) {
        ellipsePath(cr, s[0], s[1], s[2], s[2] * 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Puppy n's paw in the nail close-up (600 x 700, over the panel): fur toes along the bottom,
// their tops where the three nails stand (image x 174, 290, 418 at y 465 from the top).
void drawPawCloseUp(cairo_t* cr, double, double h, const PuppyColours& c) {
    const RGB fur = c.paw;
    auto foot = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 60, h - 14);
        cairo_curve_to(cr, 40, 600, 70, 540, 120, 520);
        cairo_line_to(cr, 480, 515);
        cairo_curve_to(cr, 540, 530, 565, 600, 545, h - 14);
        cairo_close_path(cr);
    };
    foot();
    shadedFillOutline(cr, fur, c.line, 5);
    foot();
    coatSpots(cr, c, {{{150, 640, 22}}, {{430, 600, 16}}, {{330, 668, 12}}});
    const double toes[3] = {174, 290, 418};
    for (int k = 0; k < 3; ++k) {
        ellipsePath(cr, toes[k], 540, 66, 76);
        shadedFillOutline(cr, fur, c.line, 5);
    }
    // Fur lines between the toes and across the paw.
    setColor(cr, mix(fur, c.line, 0.45));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {232.0, 354.0}) {
        cairo_move_to(cr, x, 560);
        cairo_curve_to(cr, x - 6, 590, x + 6, 610, x, 630);
    }
    cairo_stroke(cr);
    setColor(cr, lighten(fur, 0.35), 0.7);
    for (int i = 0; i < 10; ++i) {
        const double x = 110 + i * 40;
        cairo_move_to(cr, x, 640 + (i % 3) * 8);
        cairo_line_to(cr, x + 10, 625 + (i % 3) * 8);
    }
    cairo_stroke(cr);
}

// Puppy n's ear in the ear close-up (600 x 700, over the panel, which shows as a rim round it):
// its fur round a pink inner ear where the lice walk (image x 70..420, y 165..465 from the top)
// and the ear's opening where the drops go (x 330, y 238).
void drawEarCloseUp(cairo_t* cr, double w, double h, const PuppyColours& c) {
    roundedRect(cr, 26, 26, w - 52, h - 52, 52);
    linearGradient(cr, 0, 0, 0, h, {{0, lighten(c.ear, 0.12), 1}, {1, darken(c.ear, 0.18), 1}});
    cairo_fill_preserve(cr);
    setColor(cr, c.line);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    roundedRect(cr, 26, 26, w - 52, h - 52, 52);
    coatSpots(cr, c, {{{80, 620, 30}}, {{520, 120, 26}}, {{540, 600, 20}}});
    // Fur strands round the edge.
    setColor(cr, mix(c.ear, c.line, 0.5), 0.8);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 60; ++i) {
        const double a = i * 0.105, r = 300 + (i % 4) * 6;
        const double x = 260 + r * std::cos(a) * 0.85, y = 330 + r * std::sin(a);
        if (x < 46 || x > w - 46 || y < 46 || y > h - 46) continue;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 14 * std::cos(a + 0.4), y + 14 * std::sin(a + 0.4));
    }
    cairo_stroke(cr);
    ellipsePath(cr, 262, 330, 236, 268);
    radialGradient(cr, 300, 260, 10, 262, 330, 268,
                   {{0, {1.0, 0.78, 0.8}, 1}, {0.7, {0.98, 0.66, 0.7}, 1}, {1, {0.88, 0.5, 0.55}, 1}});
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0xb65a66));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Folds of the inner ear, and its opening.
    setColor(cr, rgb(0xd98390), 0.8);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 120, 470);
    cairo_curve_to(cr, 160, 380, 150, 300, 210, 220);
    cairo_move_to(cr, 420, 430);
    cairo_curve_to(cr, 430, 360, 410, 300, 380, 270);
    cairo_stroke(cr);
    ellipsePath(cr, 330, 240, 52, 40);
    radialGradient(cr, 330, 244, 4, 330, 240, 52, {{0, {0.35, 0.1, 0.15}, 1}, {0.8, {0.62, 0.25, 0.3}, 1}, {1, {0.8, 0.4, 0.45}, 1}});
    cairo_fill(cr);
    gloss(cr, 120, 110, 220, 90, 0.25);
}

// The long fur on puppy n's tail (160 x 140): a tuft of wavy locks fanning out from a narrow
// root on the left, in the puppy's own fur, each lock with its strands.
void drawLongFur(cairo_t* cr, double w, double h, const PuppyColours& c, uint32_t seed) {
    Rand rnd(seed);
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        const double a = -0.62 + 1.24 * i / (n - 1) + rnd.range(-0.05, 0.05);
        const double len = w * rnd.range(0.66, 0.78), half = h * 0.085, wave = h * rnd.range(0.03, 0.06);
        const double rx = w * 0.12, ry = h * (0.5 + 0.025 * (i - n / 2.0));
        const double dx = std::cos(a), dy = std::sin(a), nx = -dy, ny = dx;
        auto at = [&](double t, double off) { return std::pair{rx + dx * len * t + nx * off, ry + dy * len * t + ny * off}; };
        const auto [x0, y0] = at(0, half);
        const auto [c1x, c1y] = at(0.35, half + wave);
        const auto [c2x, c2y] = at(0.7, half * 0.4 - wave);
        const auto [tx, ty] = at(1, 0);
        const auto [d2x, d2y] = at(0.7, -half * 0.4 - wave);
        const auto [d1x, d1y] = at(0.35, -half + wave);
        const auto [x1, y1] = at(0, -half);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, tx, ty);
        cairo_curve_to(cr, d2x, d2y, d1x, d1y, x1, y1);
        cairo_close_path(cr);
        shadedFillOutline(cr, i % 2 ? c.fur : darken(c.fur, 0.08), c.line, 3);
        setColor(cr, mix(c.fur, c.line, 0.35), 0.75);
        cairo_set_line_width(cr, 1.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const auto [s0x, s0y] = at(0.12, 0);
        const auto [s1x, s1y] = at(0.4, wave * 0.8);
        const auto [s2x, s2y] = at(0.75, -wave * 0.6);
        cairo_move_to(cr, s0x, s0y);
        cairo_curve_to(cr, s1x, s1y, s2x, s2y, tx - dx * len * 0.12, ty - dy * len * 0.12);
        cairo_stroke(cr);
        if (c.spotted && (i == 2 || i == 5)) {
            const auto [px, py] = at(0.45, 0);
            setColor(cr, c.spot);
            ellipsePath(cr, px, py, 6, 4.5);
            cairo_fill(cr);
        }
    }
}

// A magnifying glass in the close-up's lower right: it says "a closer look".
void drawMagnifier(cairo_t* cr, double w, double h) {
    const double cx = w - 150, cy = h - 190, r = 105;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx + r * 0.72, cy + r * 0.72);
    cairo_line_to(cr, w - 40, h - 40);
    setColor(cr, rgb(0x5a3418));
    cairo_set_line_width(cr, 44);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(0x9c5f2e));
    cairo_set_line_width(cr, 30);
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy, r - 8, r - 8);
    setColor(cr, rgb(0xd8f0ff), 0.35);
    cairo_fill(cr);
    ellipsePath(cr, cx, cy, r, r);
    setColor(cr, rgb(0x3b4650));
    cairo_set_line_width(cr, 26);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(0xaab8c4));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.62, M_PI * 1.1, M_PI * 1.5);
    setColor(cr, rgb(0xffffff), 0.8);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
}

// Rubbish lying round the puppy: a paper ball, a can, a banana peel, a bottle, an apple core and
// a crisp packet.
void drawLitter(cairo_t* cr, double w, double h, int k) {
    const double lw = 3;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (k) {
        case 1: {   // crumpled paper
            std::vector<std::pair<double, double>> pts;
            for (int i = 0; i < 14; ++i) {
                const double a = i * M_PI / 7, r = (i % 2 ? 0.33 : 0.42) * w;
                pts.push_back({w / 2 + r * std::cos(a), h * 0.55 + r * std::sin(a)});
            }
            polygonPath(cr, pts);
            shadedFill(cr, rgb(0xf2f2ea), lw);
            setColor(cr, rgb(0xa9a99c));
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, w * 0.3, h * 0.45);
            cairo_line_to(cr, w * 0.5, h * 0.6);
            cairo_line_to(cr, w * 0.7, h * 0.5);
            cairo_move_to(cr, w * 0.4, h * 0.75);
            cairo_line_to(cr, w * 0.55, h * 0.62);
            cairo_stroke(cr);
            break;
        }
        case 2: {   // a dented can lying down
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            cairo_rotate(cr, -0.5);
            roundedRect(cr, -w * 0.22, -h * 0.36, w * 0.44, h * 0.72, 8);
            shadedFill(cr, rgb(0xe0343a), lw);
            roundedRect(cr, -w * 0.22, -h * 0.08, w * 0.44, h * 0.16, 2);
            setColor(cr, rgb(0xffffff));
            cairo_fill(cr);
            ellipsePath(cr, 0, -h * 0.34, w * 0.2, h * 0.05);
            shadedFill(cr, rgb(0xc9ccd1), 2);
            cairo_restore(cr);
            break;
        }
        case 3: {   // banana peel
            const RGB y = rgb(0xf5d33c);
            for (double a : {-0.9, 0.0, 0.9}) {
                cairo_save(cr);
                cairo_translate(cr, w / 2, h * 0.55);
                cairo_rotate(cr, a);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, -w * 0.16, -h * 0.1, -w * 0.1, -h * 0.35, 0, -h * 0.42);
                cairo_curve_to(cr, w * 0.1, -h * 0.35, w * 0.16, -h * 0.1, 0, 0);
                shadedFill(cr, y, lw);
                cairo_restore(cr);
            }
            ellipsePath(cr, w / 2, h * 0.62, w * 0.14, h * 0.1);
            shadedFill(cr, rgb(0xe8c22e), lw);
            roundedRect(cr, w * 0.45, h * 0.7, w * 0.1, h * 0.16, 3);
            shadedFill(cr, rgb(0x7a5a20), 2);
            break;
        }
        case 4: {   // an empty bottle
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            cairo_rotate(cr, 0.6);
            cairo_move_to(cr, -w * 0.2, h * 0.38);
            cairo_line_to(cr, -w * 0.2, -h * 0.1);
            cairo_curve_to(cr, -w * 0.2, -h * 0.22, -w * 0.08, -h * 0.24, -w * 0.08, -h * 0.32);
            cairo_line_to(cr, w * 0.08, -h * 0.32);
            cairo_curve_to(cr, w * 0.08, -h * 0.24, w * 0.2, -h * 0.22, w * 0.2, -h * 0.1);
            cairo_line_to(cr, w * 0.2, h * 0.38);
            cairo_close_path(cr);
            setColor(cr, rgb(0x9fd6f2), 0.85);
            cairo_fill_preserve(cr);
            setColor(cr, rgb(0x3b7fa6));
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            roundedRect(cr, -w * 0.1, -h * 0.42, w * 0.2, h * 0.1, 2);
            shadedFill(cr, rgb(0x2f9a4a), 2);
            roundedRect(cr, -w * 0.2, 0, w * 0.4, h * 0.14, 1);
            setColor(cr, rgb(0xf0f0f0), 0.9);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        }
        case 5: {   // apple core
            cairo_move_to(cr, w * 0.3, h * 0.25);
            cairo_curve_to(cr, w * 0.45, h * 0.35, w * 0.45, h * 0.65, w * 0.3, h * 0.78);
            cairo_line_to(cr, w * 0.7, h * 0.78);
            cairo_curve_to(cr, w * 0.55, h * 0.65, w * 0.55, h * 0.35, w * 0.7, h * 0.25);
            cairo_close_path(cr);
            shadedFill(cr, rgb(0xfff3c8), lw);
            for (double y : {0.25, 0.78}) {
                ellipsePath(cr, w / 2, h * y, w * 0.24, h * 0.08);
                shadedFill(cr, rgb(0xd8342c), lw);
            }
            ellipsePath(cr, w * 0.47, h * 0.5, w * 0.03, h * 0.05);
            ellipsePath(cr, w * 0.55, h * 0.55, w * 0.03, h * 0.05);
            setColor(cr, rgb(0x4a2a14));
            cairo_fill(cr);
            cairo_move_to(cr, w / 2, h * 0.18);
            cairo_line_to(cr, w * 0.54, h * 0.06);
            setColor(cr, rgb(0x5a3a1a));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            break;
        }
        default: {   // crisp packet
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            cairo_rotate(cr, -0.3);
            cairo_move_to(cr, -w * 0.3, -h * 0.34);
            for (int i = 0; i <= 6; ++i) cairo_line_to(cr, -w * 0.3 + i * w * 0.1, -h * 0.34 + (i % 2 ? -4 : 0));
            cairo_line_to(cr, w * 0.26, h * 0.34);
            for (int i = 0; i <= 6; ++i) cairo_line_to(cr, w * 0.26 - i * w * 0.093, h * 0.34 + (i % 2 ? 4 : 0));
            cairo_close_path(cr);
            shadedFill(cr, rgb(0xf08a24), lw);
            ellipsePath(cr, 0, 0, w * 0.16, h * 0.12);
            shadedFill(cr, rgb(0xffe07a), 2);
            cairo_restore(cr);
            break;
        }
    }
}


// The dog bowl, side on, in a w x h box: the back with its dark inside (back), or the front wall
// and rim that hide the lower part of what is in it (front). The opening is at 0.33 h.
void drawBowl(cairo_t* cr, double x, double y, double w, double h, bool front) {
    const RGB c = rgb(0x2f7fd0);
    const double top = y + h * 0.33, rx = w * 0.46, ry = h * 0.2, cx = x + w / 2;
    auto body = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx, top);
        cairo_curve_to(cr, cx - rx, top + h * 0.45, cx - rx * 0.75, y + h * 0.92, cx, y + h * 0.92);
        cairo_curve_to(cr, cx + rx * 0.75, y + h * 0.92, cx + rx, top + h * 0.45, cx + rx, top);
        cairo_curve_to(cr, cx + rx, top + ry * 1.3, cx - rx, top + ry * 1.3, cx - rx, top);
        cairo_close_path(cr);
    };
    if (!front) {
        ellipsePath(cr, cx, top, rx, ry);
        shadedFill(cr, darken(c, 0.45), 3);
        return;
    }
    body();
    shadedFill(cr, c, 3);
    cairo_move_to(cr, cx - rx * 0.8, top + h * 0.3);
    cairo_curve_to(cr, cx - rx * 0.3, top + h * 0.38, cx + rx * 0.3, top + h * 0.38, cx + rx * 0.8, top + h * 0.3);
    setColor(cr, rgb(0xffffff), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawBone(cr, cx, top + h * 0.28, w * 0.22, h * 0.09, 0, rgb(0xffffff));
}

// What fills the bowl, seen over its back rim: a heap of kibble or water.
void drawBowlFill(cairo_t* cr, double w, double h, bool food) {
    const double cx = w / 2, cy = 12, rx = w * 0.42, ry = 9;   // at the bowl's opening
    ellipsePath(cr, cx, cy, rx, ry);
    if (!food) {
        radialGradient(cr, cx - 20, cy - 4, 2, cx, cy, rx, {{0, {0.75, 0.92, 1}, 1}, {1, {0.3, 0.65, 0.95}, 1}});
        cairo_fill(cr);
        return;
    }
    shadedFill(cr, rgb(0xa0642c), 2);
    for (int i = 0; i < 16; ++i) {
        const double x = cx - rx * 0.8 + (i * 37) % (int)(rx * 1.6), y = cy - 3 + (i * 5) % 7;
        ellipsePath(cr, x, y, 6, 4);
        shadedFill(cr, i % 2 ? rgb(0xc98a48) : rgb(0x7a4620), 1.5);
    }
}

// A sticking plaster: beige strips with air holes round a white pad.
void drawPlaster(cairo_t* cr, double w, double h) {
    roundedRect(cr, w * 0.05, h * 0.2, w * 0.9, h * 0.6, h * 0.3);
    shadedFill(cr, rgb(0xf2c79a), 2.5);
    roundedRect(cr, w * 0.36, h * 0.26, w * 0.28, h * 0.48, 4);
    shadedFill(cr, rgb(0xfdf8ef), 2);
    setColor(cr, rgb(0xc99c70));
    for (double x : {0.15, 0.23, 0.77, 0.85})
        for (double y : {0.4, 0.6}) {
            ellipsePath(cr, w * x, h * y, 2, 2);
            cairo_fill(cr);
        }
}


// The healing clock: an alarm clock's face without hands (they are their own pictures and turn
// about its centre), the two hands drawn from their pivot, and the cap over the pivot.
void drawClockFace(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w * 0.36;   // the hands turn about the centre
    for (double dx : {-0.62, 0.62}) {   // the two bells
        ellipsePath(cr, cx + dx * r, cy - r * 0.92, r * 0.3, r * 0.22);
        shadedFill(cr, rgb(0xf0b429), 3);
    }
    for (double dx : {-0.55, 0.55}) {   // the feet
        cairo_move_to(cr, cx + dx * r, cy + r * 0.85);
        cairo_line_to(cr, cx + dx * r * 1.35, cy + r * 1.12);
    }
    setColor(cr, rgb(0x8a5a10));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy, r, r);
    shadedFill(cr, rgb(0xe8463a), 4);
    ellipsePath(cr, cx, cy, r * 0.8, r * 0.8);
    radialGradient(cr, cx - r * 0.2, cy - r * 0.2, 2, cx, cy, r * 0.8, {{0, {1, 1, 1}, 1}, {1, {0.9, 0.92, 0.95}, 1}});
    cairo_fill(cr);
    setColor(cr, rgb(0x33404d));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6, r0 = r * (i % 3 ? 0.68 : 0.6), r1 = r * 0.74;
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
        cairo_set_line_width(cr, i % 3 ? 3 : 6);
        cairo_stroke(cr);
    }
    gloss(cr, cx - r * 0.55, cy - r * 0.75, r * 1.1, r * 0.5, 0.3);
}
// A hand along the picture's long side, from the pivot end to a pointed tip.
void drawClockHand(cairo_t* cr, double w, double h, bool alongX, RGB c) {
    cairo_new_path(cr);
    if (alongX) {
        cairo_move_to(cr, 3, h / 2 - h * 0.3);
        cairo_line_to(cr, w - 12, h / 2 - h * 0.15);
        cairo_line_to(cr, w - 3, h / 2);
        cairo_line_to(cr, w - 12, h / 2 + h * 0.15);
        cairo_line_to(cr, 3, h / 2 + h * 0.3);
    } else {
        cairo_move_to(cr, w / 2 - w * 0.3, h - 3);
        cairo_line_to(cr, w / 2 - w * 0.15, 12);
        cairo_line_to(cr, w / 2, 3);
        cairo_line_to(cr, w / 2 + w * 0.15, 12);
        cairo_line_to(cr, w / 2 + w * 0.3, h - 3);
    }
    cairo_close_path(cr);
    shadedFill(cr, c, 1.5);
}

// ---- the tools held in the hand ------------------------------------------------------------------
// Each is drawn with its working end on the pixel manifest.json marks as its "end"; the game
// turns and anchors it so that this pixel lies on the tool's hit probe.

const RGB kSteel = rgb(0xc9d3dc);

// Draws in a frame along a tool: the origin on `end`, u running towards `grip`, v across.
template <class F>
void alongTool(cairo_t* cr, double ex, double ey, double gx, double gy, F draw) {
    cairo_save(cr);
    cairo_translate(cr, ex, ey);
    cairo_rotate(cr, std::atan2(gy - ey, gx - ex));
    draw();
    cairo_restore(cr);
}

// A trigger spray bottle (120 x 200): the nozzle at the top left (16, 8), the base along the bottom.
void drawSprayBottle(cairo_t* cr, double w, double h) {
    const RGB body = rgb(0x3fb6e8), head = rgb(0x5b6670);
    roundedRect(cr, 22, 84, 76, h - 87, 18);
    shadedFill(cr, body, 3);
    roundedRect(cr, 34, 120, 52, 46, 8);
    shadedFill(cr, rgb(0xffffff), 2);
    drawDrop(cr, 60, 145, 9, rgb(0x5ec8ff));
    roundedRect(cr, 44, 64, 32, 24, 5);
    shadedFill(cr, rgb(0xe8eef2), 2.5);
    // the trigger, curling down in front of the neck
    cairo_move_to(cr, 46, 60);
    cairo_curve_to(cr, 34, 66, 30, 76, 34, 90);
    roundStroke(cr, darken(head, 0.2), 9);
    cairo_move_to(cr, 46, 60);
    cairo_curve_to(cr, 34, 66, 30, 76, 34, 90);
    roundStroke(cr, head, 5);
    // the head, and the nozzle out to the top left
    roundedRect(cr, 40, 34, 56, 32, 9);
    shadedFill(cr, head, 3);
    cairo_move_to(cr, 48, 42);
    cairo_line_to(cr, 19, 11);
    roundStroke(cr, darken(head, 0.3), 11);
    cairo_move_to(cr, 48, 42);
    cairo_line_to(cr, 19, 11);
    roundStroke(cr, head, 7);
    ellipsePath(cr, 16, 8, 4, 4);
    ballFill(cr, rgb(0x2b3138), 1.5);
}

// A cream tube (180 x 200) standing on its crimped end, the nozzle's tip at the top (90, 12).
void drawCreamTube(cairo_t* cr, double, double) {
    const RGB c = rgb(0xf2a03a);
    roundedRect(cr, 48, 176, 84, 18, 4);
    shadedFill(cr, rgb(0xd0d6dc), 2.5);
    cairo_move_to(cr, 52, 178);
    cairo_line_to(cr, 58, 64);
    cairo_curve_to(cr, 62, 50, 76, 46, 80, 44);
    cairo_line_to(cr, 100, 44);
    cairo_curve_to(cr, 104, 46, 118, 50, 122, 64);
    cairo_line_to(cr, 128, 178);
    cairo_close_path(cr);
    shadedFill(cr, c, 3);
    roundedRect(cr, 62, 100, 56, 40, 6);
    shadedFill(cr, rgb(0xffffff), 2);
    drawDrop(cr, 90, 120, 9, rgb(0xf2a03a));
    // the nozzle, with a dab of cream on it
    cairo_move_to(cr, 80, 46);
    cairo_line_to(cr, 84, 16);
    cairo_line_to(cr, 96, 16);
    cairo_line_to(cr, 100, 46);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xffffff), 2.5);
    ellipsePath(cr, 90, 12, 9, 7);
    shadedFill(cr, rgb(0xfdfcf5), 2);
}

// Safety scissors (180 x 200): blades up from the pivot (90, 110), one moulded grip below.
// Open: the blades apart; closed: together. The end is on the right blade, (99, 60).
void drawSafetyScissors(cairo_t* cr, double, double, bool open) {
    const RGB grip = rgb(0x3cc46a);
    const double spread = open ? 12 : 2;
    for (int sd : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 90, 110);
        cairo_rotate(cr, sd * spread * M_PI / 180);
        cairo_move_to(cr, -9, 0);
        cairo_curve_to(cr, -9, -50, -4, -84, 0, -100);
        cairo_curve_to(cr, 5, -84, 9, -50, 9, 0);
        cairo_close_path(cr);
        shadedFill(cr, kSteel, 2);
        cairo_restore(cr);
    }
    ellipsePath(cr, 90, 110, 7, 7);
    ballFill(cr, rgb(0x5b6670), 1.5);
    cairo_move_to(cr, 66, 124);
    cairo_curve_to(cr, 46, 128, 44, 150, 50, 170);
    cairo_curve_to(cr, 56, 192, 80, 196, 90, 196);
    cairo_curve_to(cr, 100, 196, 124, 192, 130, 170);
    cairo_curve_to(cr, 136, 150, 134, 128, 114, 124);
    cairo_close_path(cr);
    shadedFill(cr, grip, 3);
    for (int sd : {-1, 1}) {   // the finger holes, pressed in
        ellipsePath(cr, 90 + sd * 20, 158, 12, 16);
        setColor(cr, darken(grip, 0.35));
        cairo_fill(cr);
    }
}

// The nail tools (200 x 240), from the end at the top left (26, 30) to the grip towards the bottom
// right (176, 212); the game turns them onto their probes.
constexpr double kNailEndX = 26, kNailEndY = 30, kNailGripX = 176, kNailGripY = 212;

// A pet nail clipper: a rounded nose with the cutting hole behind it, the jaws to the pivot and
// two handles in one grip sleeve. Closed (frame 2): the hole pinched.
void drawNailClipper(cairo_t* cr, bool closed) {
    const RGB sleeve = rgb(0xff7a59);
    alongTool(cr, kNailEndX, kNailEndY, kNailGripX, kNailGripY, [&] {
        const double open = closed ? 0.4 : 1;
        for (int sd : {-1, 1}) {   // the handles
            cairo_move_to(cr, 58, sd * 2);
            cairo_line_to(cr, 228, sd * 2);
            cairo_line_to(cr, 228, sd * (8 + 8 * open));
            cairo_line_to(cr, 58, sd * 10);
            cairo_close_path(cr);
            shadedFill(cr, kSteel, 2);
        }
        roundedRect(cr, 130, -18, 104, 36, 14);
        shadedFill(cr, sleeve, 2.5);
        for (double u : {150.0, 170.0, 190.0, 210.0}) {
            cairo_move_to(cr, u, -14);
            cairo_line_to(cr, u, 14);
        }
        roundStroke(cr, darken(sleeve, 0.25), 2.5);
        // the jaws, nose and hole
        cairo_move_to(cr, 60, -12);
        cairo_curve_to(cr, 30, -14 - 4 * open, 4, -16, -6, 0);
        cairo_curve_to(cr, 4, 16, 30, 14 + 4 * open, 60, 12);
        cairo_close_path(cr);
        shadedFill(cr, kSteel, 2.5);
        ellipsePath(cr, 24, 0, 8, 3 + 5 * open);
        setColor(cr, rgb(0x2b3138));
        cairo_fill(cr);
        ellipsePath(cr, 62, 0, 6, 6);
        ballFill(cr, rgb(0x5b6670), 1.5);
    });
}

// A cuticle pusher: a small flat spoon on a thin steel shaft, a knurled handle. Frame 2: the
// spoon pressed, a little tilted.
void drawNailPusher(cairo_t* cr, bool pressed) {
    const RGB handle = rgb(0x7c5cff);
    alongTool(cr, kNailEndX, kNailEndY, kNailGripX, kNailGripY, [&] {
        roundedRect(cr, 10, -3.5, 120, 7, 3);
        shadedFill(cr, kSteel, 1.5);
        cairo_save(cr);
        cairo_rotate(cr, pressed ? -0.18 : 0);
        cairo_move_to(cr, 16, -4);
        cairo_curve_to(cr, 4, -10, -6, -8, -7, 0);
        cairo_curve_to(cr, -6, 8, 4, 10, 16, 4);
        cairo_close_path(cr);
        shadedFill(cr, kSteel, 2);
        cairo_restore(cr);
        roundedRect(cr, 110, -12, 124, 24, 10);
        shadedFill(cr, handle, 2.5);
        for (double u = 124; u < 226; u += 12) {
            cairo_move_to(cr, u, -9);
            cairo_line_to(cr, u + 5, 9);
        }
        roundStroke(cr, lighten(handle, 0.35), 2);
    });
}

// An emery board on a handle: the rough pink face runs from the tip, dotted with grit.
void drawNailFile(cairo_t* cr) {
    const RGB face = rgb(0xff8fb8), handle = rgb(0x26b5c9);
    alongTool(cr, kNailEndX, kNailEndY, kNailGripX, kNailGripY, [&] {
        roundedRect(cr, -8, -11, 160, 22, 10);
        shadedFill(cr, face, 2.5);
        setColor(cr, darken(face, 0.3), 0.8);
        for (int i = 0; i < 40; ++i) {
            const double u = -2 + (i * 37) % 148, v = -7 + (i * 13) % 14;
            ellipsePath(cr, u, v, 1.3, 1.3);
            cairo_fill(cr);
        }
        roundedRect(cr, 140, -13, 94, 26, 10);
        shadedFill(cr, handle, 2.5);
    });
}

void drawNailTool(cairo_t* cr, int k, int frame) {
    if (k == 1) drawNailClipper(cr, frame == 2);
    else if (k == 2) drawNailPusher(cr, frame == 2);
    else drawNailFile(cr);
}

// An ear-drop bottle (90 x 170): a squeezy body and a long nozzle up to its tip at (45, 8).
void drawEarDropper(cairo_t* cr, double w, double h) {
    const RGB body = rgb(0x9b6cf0);
    roundedRect(cr, 14, 78, w - 28, h - 82, 20);
    shadedFill(cr, body, 3);
    roundedRect(cr, 24, 104, w - 48, 40, 6);
    shadedFill(cr, rgb(0xffffff), 2);
    drawDrop(cr, w / 2, 124, 8, rgb(0x5ec8ff));
    roundedRect(cr, 26, 60, w - 52, 22, 6);
    shadedFill(cr, rgb(0xffffff), 2.5);
    cairo_move_to(cr, 34, 62);
    cairo_line_to(cr, 42, 10);
    cairo_curve_to(cr, 43, 5, 47, 5, 48, 10);
    cairo_line_to(cr, 56, 62);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xf4f6f8), 2.5);
}

const Tool kTools[12] = {Tool::Spray, Tool::Spray, Tool::Sponge, Tool::Tube, Tool::Towel, Tool::Roll,
                         Tool::Tissues, Tool::Thermometer, Tool::Bag, Tool::Bag, Tool::Jug, Tool::Scissors};
template <bool Thumb>
void rescueTool(cairo_t* cr, const AssetEntry& e, int k, int) { drawToolImage(cr, e, kTools[k], Thumb); }
// The nail tools in the hand (frame 2 where the name has "_2"), and on their tray cards.
void nailToolUse(cairo_t* cr, const AssetEntry& e, int k, int) { drawNailTool(cr, k, e.name.find("_2.") != std::string::npos ? 2 : 1); }
void nailToolThumb(cairo_t* cr, const AssetEntry& e, int k, int) {
    thumbCard(cr, e, lighten(colorFromName(stem(e.name)), 0.55));
    cairo_save(cr);
    cairo_translate(cr, e.w * 0.12, e.h * 0.1);
    cairo_scale(cr, e.w * 0.76 / 200, e.h * 0.8 / 240);
    drawNailTool(cr, k, 1);
    cairo_restore(cr);
}
template <int Stage>
void nail(cairo_t* cr, const AssetEntry& e, int, int) { drawNail(cr, e.w, e.h, Stage); }
void nailStage(cairo_t* cr, const AssetEntry& e, int a, int) { drawNail(cr, e.w, e.h, a); }

const ArtRule kRules[] = {
    {"Salon_Res_Use_Tool8.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawBowl(cr, 0, 0, e.w, e.h, false); }},
    {"Res_Bowl_Upper.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawBowl(cr, 0, 0, e.w, e.h, true); }},
    {"Res_Food.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawBowlFill(cr, e.w, e.h, true); }},
    {"Res_Water.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawBowlFill(cr, e.w, e.h, false); }},
    {"Salon_Res_tool8.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         drawBowl(cr, e.w * 0.05, e.h * 0.3, e.w * 0.9, e.h * 0.45, false);
         drawBowl(cr, e.w * 0.05, e.h * 0.3, e.w * 0.9, e.h * 0.45, true);
     }},
    {"Salon_Res_Use_Tool5.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawPlaster(cr, e.w, e.h); }},
    {"sug_Clock.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawClockFace(cr, e.w, e.h); }},
    {"sug_Clock1.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawClockHand(cr, e.w, e.h, true, rgb(0x2b3440)); }},
    {"sug_Clock2.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawClockHand(cr, e.w, e.h, false, rgb(0xd8342c)); }},
    {"sug_Clock3.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         ellipsePath(cr, e.w / 2, e.h / 2, e.w * 0.36, e.h * 0.36);
         ballFill(cr, rgb(0xf0b429), 2);
     }},
    {"Nail_Cutting_BG.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) { drawCloseUpPanel(cr, e.w, e.h, {0.86, 0.94, 1.0}, {0.68, 0.84, 0.97}, rgb(0x4f7fb0), true); }},
    {"Lice_Minigame_BG.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) { drawCloseUpPanel(cr, e.w, e.h, {0.98, 0.9, 0.95}, {0.9, 0.76, 0.86}, rgb(0x9a5f86), false); }},
    {"Nail_Paw%d.png", [](cairo_t* cr, const AssetEntry& e, int n, int) { drawPawCloseUp(cr, e.w, e.h, puppyColours(n)); }, 1, 4},
    {"Lice_Ear%d.png", [](cairo_t* cr, const AssetEntry& e, int n, int) { drawEarCloseUp(cr, e.w, e.h, puppyColours(n)); }, 1, 4},
    {"Magnifying_Glass.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawMagnifier(cr, e.w, e.h); }},
    {"Res_Dirt%d.png", [](cairo_t* cr, const AssetEntry& e, int k, int) { drawLitter(cr, e.w, e.h, k); }, 1, 6},
    {"Back_Use_Nain%d.png", nailStage},
    {"Center_Use_Nain%d.png", nailStage},
    {"Front_Use_Nain%d.png", nailStage},
    {"Pop_nail_back.png", nail<1>},
    {"Pop_Full_Nail.png", nail<2>},
    {"Pop_Shape_Nail.png", nail<4>},
    {"Pop_Cut_Nail.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         drawNail(cr, e.w, e.h, 4);
         setColor(cr, rgb(0x9a9082));
         cairo_set_line_width(cr, 2);
         cairo_move_to(cr, e.w * 0.25, e.h * 0.52);
         for (int i = 1; i <= 6; ++i) cairo_line_to(cr, e.w * (0.25 + 0.083 * i), e.h * (i % 2 ? 0.47 : 0.53));
         cairo_stroke(cr);
     }},
    {"Pop_nail_skin.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         cairo_move_to(cr, e.w * 0.15, e.h * 0.75);
         cairo_curve_to(cr, e.w * 0.3, e.h * 0.62, e.w * 0.7, e.h * 0.62, e.w * 0.85, e.h * 0.75);
         cairo_curve_to(cr, e.w * 0.7, e.h * 0.7, e.w * 0.3, e.h * 0.7, e.w * 0.15, e.h * 0.75);
         cairo_close_path(cr);
         shadedFill(cr, rgb(0xf2d8c8), 2);
     }},
    {"Salon_Res_tool%d.png", rescueTool<true>, 1, 11},
    // Held tools drawn with their working ends where the game puts the probe.
    {"Salon_Res_Use_Tool3.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawCreamTube(cr, e.w, e.h); }},
    {"Salon_Res_Use_Tool11.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawSafetyScissors(cr, e.w, e.h, true); }},
    {"Salon_Res_Use_Tool11_2.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawSafetyScissors(cr, e.w, e.h, false); }},
    // The bandage (5) and the bowl (8) are not tools held in the hand.
    {"Salon_Res_Use_Tool%d.png", rescueTool<false>, 1, 4},
    {"Salon_Res_Use_Tool%d.png", rescueTool<false>, 6, 7},
    {"Salon_Res_Use_Tool%d.png", rescueTool<false>, 9, 11},
    {"Salon_Res_Use_Tool%d_2.png", rescueTool<false>, 1, 4},
    {"Salon_Res_Use_Tool%d_2.png", rescueTool<false>, 6, 7},
    {"Salon_Res_Use_Tool%d_2.png", rescueTool<false>, 9, 11},
    {"Nail_Thum_%d.png", nailToolThumb, 1, 3},
    {"Nail_Use_%d.png", nailToolUse, 1, 3},
    {"SleepTool4.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawSprayBottle(cr, e.w, e.h); }},
    {"Ear_Drop_Thumb.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawEarDropper(cr, e.w, e.h); }},
    {"DogTailHair%d.png", [](cairo_t* cr, const AssetEntry& e, int n, int) { drawLongFur(cr, e.w, e.h, puppyColours(n), hashName(e.name)); }, 1, 4},
    {"Dog_Scar.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawWound(cr, e.w, e.h, false); }},
    {"Dog_SkinCut.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawWound(cr, e.w, e.h, true); }},
    {"ResCream_Use.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawBlob(cr, e.w, e.h, rgb(0xfdfcf5), 0.95); }},
};

}  // namespace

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

std::span<const ArtRule> rescueArt() { return kRules; }

}  // namespace gen
