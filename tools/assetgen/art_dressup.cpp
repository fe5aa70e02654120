// Dress-up: the dressing room, the panel under the lists, the category and item buttons, the
// category icons and the list pictures of every item. A list picture shows the very item the
// puppy then wears (its colours and pattern come from the worn picture): a dress on its hanger,
// a collar closed into a ring, the others as they are worn. Image coordinates, y down.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

using C = RGB;

void outline(cairo_t* cr, C c, double w) { roundStroke(cr, c, w); }
void shade(cairo_t* cr, C c, double x0, double y0, double x1, double y1, double a = 1) {
    linearShadeFill(cr, c, x0, y0, x1, y1, 0.3, 0.18, a);
}

const C kInk{0.30, 0.18, 0.42};
const C kLilac{0.80, 0.68, 0.98};
const C kPink{1.0, 0.62, 0.80};

// Draws a worn picture ("Dog_Cap3.png" ...) of its manifest size w x h into the box (x, y, bw, bh).
void wornPicture(cairo_t* cr, const std::string& name, int w, int h, double x, double y, double bw, double bh) {
    AssetEntry e;
    e.name = name;
    e.kind = "png";
    e.w = w;
    e.h = h;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, bw / w, bh / h);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    drawDogArt(cr, e);
    cairo_restore(cr);
    cairo_new_path(cr);
}

// The colour of a worn picture at one of its points (a collar's band).
C colourAt(const std::string& name, int w, int h, int px, int py) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    wornPicture(cr, name, w, h, 0, 0, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    const uint32_t p = *reinterpret_cast<const uint32_t*>(d + py * cairo_image_surface_get_stride(s) + px * 4);
    const double a = ((p >> 24) & 255) / 255.0;
    C c{0.8, 0.3, 0.3};
    if (a > 0) c = {((p >> 16) & 255) / 255.0 / a, ((p >> 8) & 255) / 255.0 / a, (p & 255) / 255.0 / a};
    cairo_surface_destroy(s);
    return c;
}

// The mean colour of a worn picture's solid pixels (a dress's cloth with its pattern).
C meanColour(const std::string& name, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    wornPicture(cr, name, w, h, 0, 0, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    double r = 0, g = 0, b = 0;
    long n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = *reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(s) + x * 4);
            if ((p >> 24) != 255) continue;
            r += (p >> 16) & 255, g += (p >> 8) & 255, b += p & 255, ++n;
        }
    cairo_surface_destroy(s);
    return n ? C{r / n / 255, g / n / 255, b / n / 255} : C{0.8, 0.5, 0.6};
}

// ---- a dress on its hanger --------------------------------------------------------------------

// The dress's outline in a box of w x h (straps, bodice, flared skirt with a wavy hem).
void dressPath(cairo_t* cr, double x, double y, double w, double h) {
    auto P = [&](double u, double v) { return std::pair<double, double>{x + u * w, y + v * h}; };
    auto [ax, ay] = P(0.30, 0.10);
    cairo_move_to(cr, ax, ay);
    auto lineTo = [&](double u, double v) { auto [px, py] = P(u, v); cairo_line_to(cr, px, py); };
    auto curveTo = [&](double u1, double v1, double u2, double v2, double u3, double v3) {
        auto [x1, y1] = P(u1, v1);
        auto [x2, y2] = P(u2, v2);
        auto [x3, y3] = P(u3, v3);
        cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    };
    lineTo(0.38, 0.10);                         // left strap
    curveTo(0.42, 0.22, 0.58, 0.22, 0.62, 0.10); // neckline
    lineTo(0.70, 0.10);                         // right strap
    curveTo(0.70, 0.22, 0.72, 0.32, 0.68, 0.44); // bodice, right side
    curveTo(0.82, 0.62, 0.92, 0.78, 0.98, 0.90); // skirt flares out
    for (int k = 0; k < 6; ++k) {                // scalloped hem, right to left
        double u0 = 0.98 - k * (0.96 / 6), u1 = u0 - 0.96 / 6;
        curveTo(u0 - 0.03, 0.99, u1 + 0.03, 0.99, u1, 0.90);
    }
    curveTo(0.08, 0.78, 0.18, 0.62, 0.32, 0.44);
    curveTo(0.28, 0.32, 0.30, 0.22, 0.30, 0.10);
    cairo_close_path(cr);
}

void hanger(cairo_t* cr, double cx, double top, double span, double barY) {
    const C metal{0.62, 0.64, 0.72};
    cairo_new_path(cr);
    cairo_arc(cr, cx, top + span * 0.07, span * 0.07, M_PI * 1.1, M_PI * 2.2);
    cairo_line_to(cr, cx, top + span * 0.18);
    outline(cr, metal, span * 0.03);
    cairo_move_to(cr, cx, top + span * 0.18);
    cairo_line_to(cr, cx - span / 2, barY);
    cairo_line_to(cr, cx + span / 2, barY);
    cairo_close_path(cr);
    outline(cr, C{0.80, 0.60, 0.40}, span * 0.035);
}

void dressOnHanger(cairo_t* cr, int k, double w, double h) {
    const double bx = w * 0.12, by = h * 0.14, bw = w * 0.76, bh = h * 0.80;
    const std::string worn = "Dog_Dress_" + std::to_string(k) + ".png";
    const C cloth = meanColour(worn, 340, 260);
    hanger(cr, w / 2, h * 0.02, bw * 0.62, by + bh * 0.10);
    // The worn dress's cloth shows through the outline: its inside (without the frill) covers
    // the box, with its waist ribbon at the dress's waist.
    cairo_save(cr);
    dressPath(cr, bx, by, bw, bh);
    cairo_clip(cr);
    const double ix0 = 40, iy0 = 33, ix1 = 253, iy1 = 209;   // the worn picture's filled inside
    const double sx = bw / (ix1 - ix0), sy = bh * 0.98 / (iy1 - iy0);
    cairo_translate(cr, bx - ix0 * sx, by + bh * 0.02 - iy0 * sy);
    cairo_scale(cr, sx, sy);
    wornPicture(cr, worn, 340, 260, 0, 0, 340, 260);
    cairo_restore(cr);
    // A pale frill along the hem.
    cairo_save(cr);
    dressPath(cr, bx, by, bw, bh);
    cairo_clip(cr);
    setColor(cr, lighten(cloth, 0.6), 0.9);
    cairo_rectangle(cr, bx, by + bh * 0.88, bw, bh * 0.2);
    cairo_fill(cr);
    cairo_restore(cr);
    dressPath(cr, bx, by, bw, bh);
    outline(cr, darken(cloth, 0.45), w * 0.014);
}

// ---- a collar closed into a ring, its tag hanging at the front ----------------------------------

void collarRing(cairo_t* cr, int k, double w, double h) {
    const std::string name = "Dog_Belt" + std::to_string(k) + ".png";
    const C band = colourAt(name, 200, 60, 30, 23);   // on the band, between two studs
    const double cx = w / 2, cy = h * 0.45, rx = w * 0.36, ry = h * 0.22;
    // The back of the ring, darker, behind the front band.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    roundStroke(cr, darken(band, 0.3), h * 0.10);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    roundStroke(cr, darken(band, 0.1), h * 0.07);
    // The front: the worn collar itself, bent round the bottom of the ring.
    wornPicture(cr, name, 200, 60, cx - rx - w * 0.035, cy - h * 0.02, 2 * rx + w * 0.07, h * 0.30);
    // The buckle at the side.
    roundedRect(cr, cx - rx - w * 0.02, cy - h * 0.05, w * 0.07, h * 0.11, w * 0.012);
    outline(cr, {0.85, 0.75, 0.35}, w * 0.014);
}

// ---- list pictures -----------------------------------------------------------------------------

const char* kWornStem[7] = {"", "Dog_Dress_", "Dog_Cap", "Dog_Glass", "Dog_Belt", "Dog_Bowl", "Dog_Toy"};
const int kWornSize[7][2] = {{0, 0}, {340, 260}, {280, 180}, {260, 90}, {200, 60}, {180, 90}, {110, 110}};

void listPicture(cairo_t* cr, int cat, int item, double w, double h) {
    switch (cat) {
        case 1: dressOnHanger(cr, item, w, h); return;
        case 4: collarRing(cr, item, w, h); return;
        default: break;
    }
    const int ww = kWornSize[cat][0], wh = kWornSize[cat][1];
    double bw = w * 0.86, bh = bw * wh / ww;
    if (bh > h * 0.9) bh = h * 0.9, bw = bh * ww / wh;
    wornPicture(cr, kWornStem[cat] + std::to_string(item) + ".png", ww, wh, (w - bw) / 2, (h - bh) / 2, bw, bh);
}

template <int Cat>
void listArt(cairo_t* cr, const AssetEntry& e, int a, int) { listPicture(cr, Cat, a, e.w, e.h); }

// ---- buttons, icons and signs ------------------------------------------------------------------

// A category button: a violet tile with a white well for the icon.
void categoryTile(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, h = e.h, m = 4;
    roundedRect(cr, m, m + 2, w - 2 * m, h - 2 * m - 2, w * 0.22);
    setColor(cr, darken(kLilac, 0.5), 0.5);
    cairo_fill(cr);
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m - 3, w * 0.22);
    shade(cr, C{0.62, 0.42, 0.92}, 0, m, 0, h - m);
    outline(cr, C{0.36, 0.20, 0.62}, 3);
    gloss(cr, w * 0.16, m + 4, w * 0.68, h * 0.22, 0.35);
    ellipsePath(cr, w / 2, h / 2 - 1, w * 0.36, h * 0.36);
    radialGradient(cr, w * 0.42, h * 0.4, 2, w / 2, h / 2, w * 0.36, {{0, {1, 1, 1}}, {1, {0.93, 0.90, 1.0}}});
    cairo_fill_preserve(cr);
    outline(cr, C{0.45, 0.30, 0.72}, 2);
}

// An item button: a white card with a pink rim.
void itemCard(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, h = e.h, m = 4;
    roundedRect(cr, m, m + 3, w - 2 * m, h - 2 * m - 3, w * 0.2);
    setColor(cr, darken(kPink, 0.5), 0.45);
    cairo_fill(cr);
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m - 3, w * 0.2);
    radialGradient(cr, w * 0.4, h * 0.35, 4, w / 2, h / 2, w * 0.7, {{0, {1, 1, 1}}, {1, {1.0, 0.88, 0.94}}});
    cairo_fill_preserve(cr);
    outline(cr, C{0.93, 0.40, 0.62}, 4);
    roundedRect(cr, m + 7, m + 7, w - 2 * m - 14, h - 2 * m - 17, w * 0.14);
    setColor(cr, kPink, 0.6);
    cairo_set_line_width(cr, 1.5);
    std::vector<double> dash{5, 4};
    cairo_set_dash(cr, dash.data(), 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The category icons: what each list holds, drawn plainly at icon size.
void categoryIcon(cairo_t* cr, const AssetEntry& e, int a, int) {
    const double w = e.w, h = e.h;
    switch (a) {
        case 1: dressOnHanger(cr, 4, w, h); break;
        case 2: wornPicture(cr, "Dog_Cap1.png", 280, 180, w * 0.02, h * 0.16, w * 0.96, h * 0.62); break;
        case 3: wornPicture(cr, "Dog_Glass4.png", 260, 90, w * 0.0, h * 0.3, w * 1.0, h * 0.38); break;
        case 4: collarRing(cr, 1, w, h); break;
        case 5: wornPicture(cr, "Dog_Bowl2.png", 180, 90, w * 0.02, h * 0.22, w * 0.96, h * 0.48); break;
        default: wornPicture(cr, "Dog_Toy1.png", 110, 110, w * 0.08, h * 0.08, w * 0.84, h * 0.84); break;
    }
}

// "More this way": a ribbon tab with two chevrons pointing right.
void nextSign(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, h = e.h;
    roundedRect(cr, 3, 3, w - 6, h - 6, w * 0.35);
    shade(cr, C{0.98, 0.50, 0.72}, 0, 3, 0, h - 3);
    outline(cr, C{0.70, 0.20, 0.45}, 3);
    for (int i = 0; i < 2; ++i) {
        const double x = w * (0.30 + 0.22 * i);
        cairo_move_to(cr, x, h * 0.3);
        cairo_line_to(cr, x + w * 0.2, h * 0.5);
        cairo_line_to(cr, x, h * 0.7);
        outline(cr, {1, 1, 1}, w * 0.1);
    }
}

// A little round mirror on a stand: the dressing room's sign.
void previewMirror(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, h = e.h, cx = w / 2;
    roundedRect(cr, cx - w * 0.05, h * 0.62, w * 0.1, h * 0.24, 4);
    shade(cr, C{0.80, 0.60, 0.35}, cx - w * 0.05, 0, cx + w * 0.05, 0);
    outline(cr, C{0.45, 0.30, 0.15}, 2);
    ellipsePath(cr, cx, h * 0.9, w * 0.28, h * 0.06);
    shade(cr, C{0.80, 0.60, 0.35}, 0, h * 0.84, 0, h * 0.96);
    outline(cr, C{0.45, 0.30, 0.15}, 2);
    ellipsePath(cr, cx, h * 0.38, w * 0.36, h * 0.33);
    shade(cr, C{1.0, 0.80, 0.30}, 0, h * 0.05, 0, h * 0.7);
    outline(cr, C{0.60, 0.40, 0.08}, 3);
    ellipsePath(cr, cx, h * 0.38, w * 0.28, h * 0.26);
    linearGradient(cr, w * 0.2, h * 0.1, w * 0.8, h * 0.7, {{0, {0.85, 0.95, 1.0}}, {1, {0.55, 0.75, 0.95}}});
    cairo_fill(cr);
    cairo_move_to(cr, cx - w * 0.16, h * 0.30);
    cairo_line_to(cr, cx - w * 0.04, h * 0.18);
    cairo_move_to(cr, cx - w * 0.12, h * 0.42);
    cairo_line_to(cr, cx + w * 0.06, h * 0.24);
    outline(cr, {1, 1, 1}, w * 0.035);
    for (int s : {-1, 1}) {
        starPath(cr, cx + s * w * 0.36, h * 0.12, w * 0.07, w * 0.03, 4, 0);
        setColor(cr, {1, 0.95, 0.6});
        cairo_fill(cr);
    }
}

// ---- the dressing room -------------------------------------------------------------------------

// Canvas y (up) of the floor line the puppy, the bowl and the toy stand on.
constexpr double kFloorCanvasY = 470;

void bunting(cairo_t* cr, double x0, double x1, double y, double sag) {
    const int n = 9;
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y + sag, x0 + (x1 - x0) * 0.7, y + sag, x1, y);
    outline(cr, C{0.55, 0.45, 0.6}, 2.5);
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n, x = x0 + (x1 - x0) * t;
        const double yy = y + sag * 4 * t * (1 - t) * 0.75;
        cairo_move_to(cr, x - 14, yy);
        cairo_line_to(cr, x + 14, yy);
        cairo_line_to(cr, x, yy + 34);
        cairo_close_path(cr);
        shade(cr, hsv(300 + i * 47, 0.5, 1.0), x - 14, yy, x + 14, yy + 34);
        outline(cr, darken(hsv(300 + i * 47, 0.5, 1.0), 0.4), 1.5);
    }
}

void dressRoom(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, h = e.h, floorY = h - kFloorCanvasY;
    // The room goes on past the canvas (L..R, T..B): a wider window sees more wall and floor.
    const double L = -e.bleedX, R = w + e.bleedX, T = -e.bleedY, B = h + e.bleedY;
    const double x0 = std::floor(L / 64) * 64;
    // Wallpaper: lilac with pale stripes and little hearts.
    cairo_rectangle(cr, L, T, R - L, floorY - T);
    linearGradient(cr, 0, 0, 0, floorY, {{0, rgb(0xf1e6ff)}, {1, rgb(0xd8c2fa)}});
    cairo_fill(cr);
    for (double x = x0; x < R; x += 64) {
        cairo_rectangle(cr, x, T, 28, floorY - T);
        setColor(cr, {1, 1, 1}, 0.28);
        cairo_fill(cr);
    }
    for (int r = (int)std::floor(T / 96); r * 96 < floorY; ++r)
        for (int c = (int)(x0 / 64) - 1; 46 + c * 64 - 32 < R; ++c) {
            heartPath(cr, 46 + c * 64 - (r % 2 != 0) * 32, 60 + r * 96, 10);
            setColor(cr, kPink, 0.45);
            cairo_fill(cr);
        }
    bunting(cr, 118, 522, 18, 60);
    // A tall wardrobe on the left with its doors open on hanging clothes.
    const double wx = -20, wy = 250, ww = 120, wh = floorY - wy + 10;
    roundedRect(cr, wx, wy, ww, wh, 10);
    shade(cr, C{0.86, 0.62, 0.42}, wx, wy, wx + ww, wy);
    outline(cr, C{0.45, 0.28, 0.15}, 3);
    roundedRect(cr, wx + 12, wy + 16, ww - 24, wh - 40, 6);
    setColor(cr, C{0.42, 0.26, 0.18});
    cairo_fill(cr);
    cairo_move_to(cr, wx + 12, wy + 40);
    cairo_line_to(cr, wx + ww - 12, wy + 40);
    outline(cr, C{0.75, 0.75, 0.8}, 4);
    for (int i = 0; i < 3; ++i) {
        const double dx = wx + 24 + i * 28;
        roundedRect(cr, dx, wy + 44, 24, 120 + (i % 2) * 30, 6);
        shade(cr, hsv(190 + i * 70, 0.45, 0.98), dx, 0, dx + 24, 0);
        outline(cr, C{0.3, 0.2, 0.3}, 1.5);
    }
    roundedRect(cr, wx + 20, wy + wh - 150, ww - 40, 60, 6);
    shade(cr, C{0.95, 0.72, 0.50}, 0, wy + wh - 150, 0, wy + wh - 90);
    outline(cr, C{0.45, 0.28, 0.15}, 2);
    // A standing mirror on the right, its frame gold.
    const double mx = 596, my = 330, mrx = 60, mry = 150;
    ellipsePath(cr, mx, my + 120, mrx + 12, mry + 12);
    shade(cr, C{1.0, 0.80, 0.32}, 0, my - 40, 0, my + 280);
    outline(cr, C{0.6, 0.42, 0.1}, 3);
    ellipsePath(cr, mx, my + 120, mrx, mry);
    linearGradient(cr, mx - mrx, my, mx + mrx, my + 260, {{0, rgb(0xe6f6ff)}, {1, rgb(0x9cc8ef)}});
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, mx - 40 + i * 16, my + 60 + i * 20);
        cairo_line_to(cr, mx - 10 + i * 16, my + 20 + i * 20);
        outline(cr, {1, 1, 1}, 6);
    }
    // Skirting board and the wooden floor.
    cairo_rectangle(cr, L, floorY - 14, R - L, 18);
    shade(cr, C{1, 1, 1}, 0, floorY - 14, 0, floorY + 4);
    cairo_new_path(cr);
    cairo_rectangle(cr, L, floorY + 4, R - L, B - floorY - 4);
    linearGradient(cr, 0, floorY, 0, h, {{0, rgb(0xe8b98a)}, {1, rgb(0xc68a5a)}});
    cairo_fill(cr);
    setColor(cr, C{0.55, 0.33, 0.18}, 0.35);
    cairo_set_line_width(cr, 2);
    for (double y = floorY + 40; y < B; y += 48) {
        cairo_move_to(cr, L, y);
        cairo_line_to(cr, R, y);
    }
    cairo_stroke(cr);
    for (double y = floorY + 4, r = 0; y < B; y += 48, ++r)
        for (double x = std::fmod(r * 137, 210) - 210 * std::ceil(-L / 210); x < R; x += 210) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 36 + (y + 48 > B ? 0 : 12));
        }
    cairo_stroke(cr);
    // A round rug under the puppy.
    const double ry = h - 330;
    ellipsePath(cr, 330, ry, 280, 74);
    shade(cr, C{0.98, 0.62, 0.78}, 0, ry - 74, 0, ry + 74);
    outline(cr, C{0.75, 0.32, 0.52}, 3);
    ellipsePath(cr, 330, ry, 236, 56);
    setColor(cr, {1, 1, 1}, 0.6);
    std::vector<double> dash{10, 8};
    cairo_set_dash(cr, dash.data(), 2, 0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The panel under the bar and the lists: a padded board running edge to edge and down past the
// window's bottom, with a groove behind each row of buttons.
void listPanel(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, h = e.h;
    cairo_rectangle(cr, 0, 8, w, h - 8);
    linearGradient(cr, 0, 0, 0, h, {{0, rgb(0xfbd3e6)}, {1, rgb(0xf2a9cb)}});
    cairo_fill(cr);
    // Quilting below the rows.
    setColor(cr, {1, 1, 1}, 0.25);
    cairo_set_line_width(cr, 2);
    for (double d = -h; d < w + h; d += 56) {
        cairo_move_to(cr, d, 290);
        cairo_line_to(cr, d + (h - 290), h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + (h - 290), 290);
    }
    cairo_stroke(cr);
    // The top rail.
    cairo_rectangle(cr, 0, 0, w, 10);
    shade(cr, C{0.90, 0.60, 0.36}, 0, 0, 0, 10);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 10);
    cairo_line_to(cr, w, 10);
    outline(cr, C{0.55, 0.32, 0.18}, 2);
    // Grooves behind the category bar (6..136) and the item list (146..276).
    for (double y : {8.0, 148.0}) {
        roundedRect(cr, 20, y, w - 40, 126, 30);
        setColor(cr, C{0.86, 0.45, 0.66}, 0.45);
        cairo_fill_preserve(cr);
        setColor(cr, {1, 1, 1}, 0.55);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

const ArtRule kRules[] = {
    filling("Dress_Up_BG.jpg", dressRoom),
    filling("Dress_Panel.png", listPanel),
    {"Dress_Thumb.png", categoryTile},
    {"DressBtn.png", itemCard},
    {"Dress_Next.png", nextSign},
    {"Dress_Preview.png", previewMirror},
    {"Dress_Icn_%d.png", categoryIcon, 1, 6},
    {"DressItem_Dress%d.png", listArt<1>},
    {"DressItem_Cap%d.png", listArt<2>},
    {"DressItem_Glass%d.png", listArt<3>},
    {"DressItem_Belt%d.png", listArt<4>},
    {"DressItem_Bowl%d.png", listArt<5>},
    {"DressItem_Toy%d.png", listArt<6>},
};

}  // namespace

std::span<const ArtRule> dressupArt() { return kRules; }

}  // namespace gen
