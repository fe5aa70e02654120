// Salon: the grooming room, the puppy's fur pieces as it is washed, cut, trimmed and brushed,
// the dirt, foam and burrs on it, the tray and the eight grooming tools. Drawn in image
// coordinates (y down). Where a tool's working end has to sit at the scene's probe offset
// from the finger (the use image is centred on the finger), the comment gives the point.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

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
const C kChrome{0.78, 0.82, 0.88};

constexpr unsigned kRngSalt = 11;   // this module's scatter sequences (see Lcg)

// A bar from (x0,y0) to (x1,y1) of width w, shaded across its width (handles, rods).
void bar(cairo_t* cr, double x0, double y0, double x1, double y1, double w, C c, double lw, double r = -1) {
    double L = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    roundedRect(cr, 0, -w / 2, L, w, r < 0 ? w / 2 : r);
    shadeFill(cr, c, 0, -w / 2, 0, w / 2);
    outline(cr, darken(c, 0.55), lw);
    cairo_restore(cr);
}

// ---- the puppies' coats ------------------------------------------------------------------
// The tones of the four coats, as the puppy figure draws them (art_dog.cpp).
struct Coat {
    C fur, light, ear, line, spot;
};
Coat coatOf(int puppy) {
    switch (puppy) {
        case 2: return {{0.56, 0.34, 0.19}, {0.99, 0.97, 0.94}, {0.43, 0.25, 0.13}, {0.26, 0.13, 0.06}, {0.43, 0.25, 0.13}};
        case 3: return {{0.56, 0.61, 0.69}, {0.98, 0.98, 1.00}, {0.44, 0.49, 0.57}, {0.19, 0.22, 0.29}, {0.44, 0.49, 0.57}};
        case 4: return {{0.99, 0.99, 0.98}, {0.95, 0.94, 0.93}, {0.16, 0.16, 0.18}, {0.30, 0.30, 0.35}, {0.13, 0.13, 0.15}};
        default: return {{0.95, 0.73, 0.38}, {1.00, 0.94, 0.80}, {0.82, 0.54, 0.24}, {0.47, 0.27, 0.10}, {0.82, 0.54, 0.24}};
    }
}

// The fur where piece k (1 chest, 2 left ear, 3 right ear, 4 crown, 5 haunch) lies on the
// puppy: main colour, the colour of the outer locks, the outline, and dalmatian spots.
struct Tone {
    C main, side, line;
    bool spots = false;
    C spot;
};
Tone toneOf(int puppy, int k) {
    const Coat c = coatOf(puppy);
    const bool dalmatian = puppy == 4;
    switch (k) {
        case 2:
        case 3: return {c.ear, c.ear, dalmatian ? C{0.05, 0.05, 0.06} : c.line, false, {}};
        case 1: return {dalmatian ? C{1, 1, 1} : c.light, dalmatian ? C{1, 1, 1} : c.light, c.line, dalmatian, c.spot};
        case 4:   // the forehead: the blaze of puppy 2 and the mask of puppy 3 are white
            if (puppy == 2 || puppy == 3) return {c.light, c.fur, c.line, false, {}};
            return {c.fur, c.fur, c.line, dalmatian, c.spot};
        default:  // the haunch
            return {c.fur, c.fur, c.line, dalmatian, c.spot};
    }
}

// The box a fur or dirt piece is drawn in. Piece 4 sits between the eyes: it keeps narrow so
// the eyes stay clear. Pieces 2 and 3 hang from the ears, whose outer edges run through their
// images: they keep to the part over the ear, so nothing of them floats beside the head. Piece 5
// sits on the haunch. The pieces' middles (figure x; trimmed, combed and dirt alike, the long
// hair a little apart) and the ears' outer edges are the figure's.
struct Box {
    double x, y, w, h;
};
constexpr double kPieceX[2][6] = {{0, 333.97, -74.18, 628.51, 282.42, 610},
                                  {0, 349.75, -45.78, 614.84, 262.44, 610}};
constexpr double kLeftEarOuter = -47, kRightEarOuter = 625;
Box pieceBox(const AssetEntry& e, int k, bool longHair = false) {
    const double w = e.w, h = e.h;
    if (k == 4) return {w * 0.17, 0, w * 0.66, h};
    const double left = kPieceX[longHair ? 1 : 0][std::clamp(k, 0, 5)] - w / 2;   // the image's left edge
    if (k == 2) {
        const double x0 = std::clamp(kLeftEarOuter - left, 0.0, w * 0.7);
        return {x0, 0, w - x0, h};
    }
    if (k == 3) return {0, 0, std::clamp(kRightEarOuter - left, w * 0.3, w), h};
    return {0, 0, w, h};
}

// A fuzzy oval: pointed tufts of fur all round its edge, so that it reads as fur and not as a
// cap. The tufts lean a little one way, as brushed fur does.
void fuzzPath(cairo_t* cr, Lcg& r, double cx, double cy, double rx, double ry, int n, double depth,
              double lean = 0.12) {
    auto P = [&](double a, double d) { return std::pair<double, double>{cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d}; };
    const double step = 2 * M_PI / n;
    for (int i = 0; i < n; ++i) {
        const double a0 = i * step - M_PI / 2, a1 = a0 + step / 2 + lean * step, a2 = a0 + step;
        const double d = 1 + depth * (0.7 + 0.6 * r());
        auto [x0, y0] = P(a0, 1);
        if (i == 0) cairo_move_to(cr, x0, y0);
        auto [c1x, c1y] = P(a0 + step * 0.25, 1 + depth * 0.35);
        auto [c2x, c2y] = P(a1 - step * 0.06, d * 0.9);
        auto [tx, ty] = P(a1, d);
        auto [c3x, c3y] = P(a1 + step * 0.06, d * 0.9);
        auto [c4x, c4y] = P(a2 - step * 0.2, 1 + depth * 0.3);
        auto [x2, y2] = P(a2, 1);
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, tx, ty);
        cairo_curve_to(cr, c3x, c3y, c4x, c4y, x2, y2);
    }
    cairo_close_path(cr);
}

// The colour of strands drawn over fur c: darker, or lighter on a near-black coat.
C strandOf(C c, double t) { return c.r + c.g + c.b < 0.75 ? lighten(c, t + 0.1) : darken(c, t); }

// Short strokes of fur from (cx, cy) outwards, as strands inside a tuft.
void strandTicks(cairo_t* cr, Lcg& r, double cx, double cy, double rx, double ry, int n, C c, double lw) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * (i + 0.4 * r()) / n, d0 = 0.35 + 0.25 * r(), d1 = d0 + 0.3 + 0.15 * r();
        const double x0 = cx + std::cos(a) * rx * d0, y0 = cy + std::sin(a) * ry * d0;
        const double x1 = cx + std::cos(a + 0.15) * rx * d1, y1 = cy + std::sin(a + 0.15) * ry * d1;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, (x0 + x1) / 2 + (y1 - y0) * 0.2, (y0 + y1) / 2 - (x1 - x0) * 0.2, x1, y1, x1, y1);
        setColor(cr, c, 0.75);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    }
}

// A lock of fur from a root (rx, ry) of half width hw to a tip (tx, ty), bending by `bend`.
void lockPath(cairo_t* cr, double rx, double ry, double hw, double tx, double ty, double bend) {
    double mx = (rx + tx) / 2 + bend, my = (ry + ty) / 2;
    cairo_move_to(cr, rx - hw, ry);
    cairo_curve_to(cr, mx - hw * 0.9, my - (ty - ry) * 0.1, mx - hw * 0.4 - bend * 0.3, my + (ty - ry) * 0.3, tx, ty);
    cairo_curve_to(cr, mx + hw * 0.5 - bend * 0.3, my + (ty - ry) * 0.25, mx + hw * 0.9, my - (ty - ry) * 0.1, rx + hw, ry);
    cairo_close_path(cr);
}

struct Lock {
    double rx, ry, hw, tx, ty, bend;
    bool side;
};

// Long shaggy fur, the scissors' work: wavy locks hanging from a fuzzy root, longer than the
// puppy's own coat. The silhouette is outlined once so the locks read as one shag.
void drawLongHair(cairo_t* cr, Box b, const Tone& t, unsigned seed) {
    Lcg r(seed, kRngSalt);
    std::vector<Lock> locks;
    const int n = 7;
    const double lw = std::max(2.5, b.w * 0.025);
    for (int i = 0; i < n; ++i) {
        const double u = (i + 0.5) / n;
        Lock l;
        l.rx = b.x + b.w * (0.24 + 0.52 * u);
        l.ry = b.y + b.h * 0.3;
        l.hw = b.w * 0.08;
        l.tx = b.x + b.w * (0.06 + 0.88 * u + (r() - 0.5) * 0.05);
        l.ty = b.y + b.h * (0.86 + 0.1 * r()) - (i == 0 || i == n - 1 ? b.h * 0.14 : 0);
        l.bend = b.w * (r() - 0.5) * 0.2;
        l.side = i % 2 == 0;
        locks.push_back(l);
    }
    const double cx = b.x + b.w / 2, cy = b.y + b.h * 0.28, crx = b.w * 0.3, cry = b.h * 0.19;
    Lcg fz(seed + 5, kRngSalt);
    auto root = [&] {
        Lcg f2 = fz;
        fuzzPath(cr, f2, cx, cy, crx, cry, 11, 0.3);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (const Lock& l : locks) lockPath(cr, l.rx, l.ry, l.hw, l.tx, l.ty, l.bend);
    root();
    outline(cr, t.line, lw * 2);
    for (const Lock& l : locks) {
        lockPath(cr, l.rx, l.ry, l.hw, l.tx, l.ty, l.bend);
        const C c = l.side ? darken(t.side, 0.06) : t.main;
        linearShadeFill(cr, c, l.rx, l.ry, l.tx, l.ty, 0.15, 0.2, 1);
        setColor(cr, strandOf(c, 0.35), 0.6);
        cairo_set_line_width(cr, lw * 0.6);
        cairo_stroke(cr);
    }
    root();
    radialShadeFill(cr, t.main, cx - crx * 0.3, cy - cry * 0.5, crx * 1.4, 0.25, 0.05, 1);
    cairo_new_path(cr);
    // a wavy strand down each lock, and a shine
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Lock& l : locks) {
        const C c = l.side ? t.side : t.main;
        const double x0 = l.rx, y0 = l.ry + (l.ty - l.ry) * 0.2, x1 = l.rx + (l.tx - l.rx) * 0.8,
                     y1 = l.ry + (l.ty - l.ry) * 0.82;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + l.bend * 0.9 + l.hw * 0.5, (y0 + y1) / 2, x1 + l.bend * 0.2 - l.hw * 0.5,
                       y1 - (y1 - y0) * 0.2, x1, y1);
        setColor(cr, strandOf(c, 0.28), 0.7);
        cairo_set_line_width(cr, lw * 0.5);
        cairo_stroke(cr);
    }
    if (t.spots) {   // one spot, on a lock: two side by side would look like eyes
        const Lock& l = locks[4];
        openEllipsePath(cr, (l.rx + l.tx) / 2 + l.bend * 0.4, (l.ry + l.ty) / 2, l.hw * 0.9, l.hw * 1.1);
        setColor(cr, t.spot);
        cairo_fill(cr);
    }
    Lcg st(seed + 9, kRngSalt);
    strandTicks(cr, st, cx, cy, crx, cry, 7, strandOf(t.main, 0.25), lw * 0.5);
    openEllipsePath(cr, cx - crx * 0.35, cy - cry * 0.35, crx * 0.3, cry * 0.22);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
}

// An overgrown fluffy puff, the trimmer's work: a fuzzy round tuft standing out of the coat.
void drawTrimHair(cairo_t* cr, Box b, const Tone& t, unsigned seed) {
    Lcg r(seed, kRngSalt);
    const double lw = std::max(2.5, b.w * 0.025);
    const double cx = b.x + b.w / 2, cy = b.y + b.h * 0.52, rx = b.w * 0.34, ry = b.h * 0.32;
    Lcg a = r;
    fuzzPath(cr, a, cx, cy, rx, ry, 18, 0.2, 0.25);
    outline(cr, t.line, lw * 2);
    Lcg a2 = r;
    fuzzPath(cr, a2, cx, cy, rx, ry, 18, 0.2, 0.25);
    radialShadeFill(cr, t.side, cx - rx * 0.3, cy - ry * 0.4, rx * 1.5, 0.2, 0.22, 1);
    cairo_new_path(cr);
    // a second, lighter puff inside for volume
    Lcg in(seed + 3, kRngSalt);
    fuzzPath(cr, in, cx - rx * 0.08, cy - ry * 0.12, rx * 0.68, ry * 0.62, 11, 0.25, -0.1);
    radialShadeFill(cr, lighten(t.main, 0.12), cx - rx * 0.3, cy - ry * 0.4, rx, 0.25, 0.05, 1);
    cairo_new_path(cr);
    if (t.spots) {   // one spot: two would look like eyes on a white puff
        openEllipsePath(cr, cx + rx * 0.4, cy + ry * 0.3, rx * 0.2, ry * 0.2);
        setColor(cr, t.spot);
        cairo_fill(cr);
    }
    Lcg st(seed + 7, kRngSalt);
    strandTicks(cr, st, cx, cy, rx, ry, 11, strandOf(t.main, 0.3), lw * 0.55);
    openEllipsePath(cr, cx - rx * 0.3, cy - ry * 0.42, rx * 0.24, ry * 0.16);
    setColor(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
}

// A curl of tangled fur: a loop with a tail, drawn as a thick outlined stroke.
void curlPath(cairo_t* cr, double x, double y, double rr, double a0, bool cw) {
    double s = cw ? 1 : -1;
    double ca = std::cos(a0), sa = std::sin(a0);
    auto P = [&](double u, double v) { return std::pair<double, double>{x + (u * ca - v * sa), y + (u * sa + v * ca)}; };
    auto [x0, y0] = P(-rr * 1.6, rr * 0.4 * s);
    auto [x1, y1] = P(-rr * 0.4, rr * 1.2 * s);
    auto [x2, y2] = P(rr * 1.3, rr * 0.9 * s);
    auto [x3, y3] = P(rr, -rr * 0.2 * s);
    auto [x4, y4] = P(rr * 0.7, -rr * 1.2 * s);
    auto [x5, y5] = P(-rr * 0.6, -rr * 0.9 * s);
    auto [x6, y6] = P(-rr * 0.2, 0);
    auto [x7, y7] = P(rr * 0.6, rr * 0.5 * s);
    auto [x8, y8] = P(rr * 1.8, -rr * 0.1 * s);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    cairo_curve_to(cr, x4, y4, x5, y5, x6, y6);
    cairo_curve_to(cr, x7, y7, x7, y7, x8, y8);
}

// A matted knot, the finishing brush's work: a ball of curls, darker than the coat, with stray
// strands sticking out of it.
void drawTangle(cairo_t* cr, Box b, const Tone& t, unsigned seed) {
    Lcg r(seed, kRngSalt);
    const double cx = b.x + b.w / 2, cy = b.y + b.h * 0.44, rx = b.w * 0.24, ry = b.h * 0.26;
    const double lw = std::max(2.0, b.w * 0.022);
    const double lum = t.main.r + t.main.g + t.main.b;
    const bool dark = lum < 0.75;
    const C knot = dark ? lighten(t.main, 0.12) : darken(t.main, lum > 2.6 ? 0.2 : 0.14);
    const C curl = dark ? lighten(t.main, 0.4) : t.main, curlSide = dark ? lighten(t.side, 0.3) : t.side;
    // stray strands sticking out of the knot
    for (int i = 0; i < 8; ++i) {
        double a = 2 * M_PI * (i + r() * 0.6) / 8;
        double x0 = cx + std::cos(a) * rx * 0.6, y0 = cy + std::sin(a) * ry * 0.6;
        double x1 = cx + std::cos(a) * rx * 1.75, y1 = cy + std::sin(a) * ry * 1.7;
        double kx = -std::sin(a) * rx * 0.5 * (r() - 0.5), ky = std::cos(a) * ry * 0.6 * (r() - 0.5);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, (x0 + x1) / 2 + kx, (y0 + y1) / 2 + ky, (x0 + x1) / 2 - kx, (y0 + y1) / 2 - ky, x1, y1);
        outline(cr, t.line, lw * 2.4);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, (x0 + x1) / 2 + kx, (y0 + y1) / 2 + ky, (x0 + x1) / 2 - kx, (y0 + y1) / 2 - ky, x1, y1);
        outline(cr, i % 3 ? curl : curlSide, lw * 0.9);
    }
    // the matted knot underneath
    Lcg f = r;
    fuzzPath(cr, f, cx, cy, rx, ry, 10, 0.3, 0.3);
    outline(cr, t.line, lw * 2);
    Lcg f2 = r;
    fuzzPath(cr, f2, cx, cy, rx, ry, 10, 0.3, 0.3);
    radialShadeFill(cr, knot, cx - rx * 0.3, cy - ry * 0.4, rx * 1.4, 0.15, 0.25, 1);
    cairo_new_path(cr);
    // curls over it, each outlined, then coloured, then shone
    for (int i = 0; i < 8; ++i) {
        double a = 2 * M_PI * r();
        double d = std::sqrt(r());
        double x = cx + std::cos(a) * rx * 0.6 * d, y = cy + std::sin(a) * ry * 0.6 * d;
        double rr = std::min(b.w, b.h) * (0.06 + 0.035 * r());
        double a0 = 2 * M_PI * r();
        bool cw = r() < 0.5;
        C c = i % 3 == 2 ? curlSide : curl;
        curlPath(cr, x, y, rr, a0, cw);
        outline(cr, t.line, lw * 2.4);
        curlPath(cr, x, y, rr, a0, cw);
        outline(cr, c, lw * 1.1);
        curlPath(cr, x, y, rr, a0, cw);
        setColor(cr, lighten(c, 0.6), 0.6);
        cairo_set_line_width(cr, lw * 0.35);
        cairo_stroke(cr);
    }
    if (t.spots) {
        openEllipsePath(cr, cx + rx * 0.3, cy - ry * 0.2, rx * 0.2, ry * 0.22);
        setColor(cr, t.spot);
        cairo_fill(cr);
    }
}

// ---- dirt, foam, burrs, drops ----------------------------------------------------------
// A lumpy closed blob around (cx, cy).
void lumpPath(cairo_t* cr, Lcg& r, double cx, double cy, double rx, double ry, int n) {
    std::vector<double> rad(n);
    for (double& v : rad) v = 0.78 + 0.3 * r();
    for (int i = 0; i <= n; ++i) {
        double a1 = 2 * M_PI * i / n, a0 = 2 * M_PI * (i - 0.5) / n;
        double re = rad[i % n], rm = (rad[i % n] + rad[(i + n - 1) % n]) / 2 + 0.12;
        double x = cx + std::cos(a1) * rx * re, y = cy + std::sin(a1) * ry * re;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_curve_to(cr, cx + std::cos(a0 - 0.15) * rx * rm, cy + std::sin(a0 - 0.15) * ry * rm,
                            cx + std::cos(a0 + 0.15) * rx * rm, cy + std::sin(a0 + 0.15) * ry * rm, x, y);
    }
    cairo_close_path(cr);
}

// Mud: a wet brown splotch with splashes and a shine.
void drawMud(cairo_t* cr, Box b, int k) {
    Lcg r(100 + k, kRngSalt);
    const C mud{0.45, 0.29, 0.13};
    double cx = b.x + b.w * 0.5, cy = b.y + b.h * 0.5, rx = b.w * 0.36, ry = b.h * 0.34;
    cairo_push_group(cr);
    for (int i = 0; i < 5; ++i) {   // splashes round the edge
        double a = 2 * M_PI * (i + r() * 0.5) / 5, d = 1.2 + 0.25 * r(), s = std::min(b.w, b.h) * (0.05 + 0.04 * r());
        openEllipsePath(cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, s, s * 0.9);
        radialFill(cr, mud, cx + std::cos(a) * rx * d - s * 0.3, cy + std::sin(a) * ry * d - s * 0.3, s * 1.4);
        outline(cr, darken(mud, 0.45), 2);
    }
    lumpPath(cr, r, cx, cy, rx, ry, 7);
    radialFill(cr, mud, cx - rx * 0.3, cy - ry * 0.3, rx * 1.5);
    outline(cr, darken(mud, 0.45), 2.5);
    cairo_save(cr);
    lumpPath(cr, r, cx, cy, rx * 0.6, ry * 0.55, 6);
    setColor(cr, darken(mud, 0.3), 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    openEllipsePath(cr, cx - rx * 0.35, cy - ry * 0.4, rx * 0.22, ry * 0.12);
    setColor(cr, {1, 1, 1}, 0.5);
    cairo_fill(cr);
    openEllipsePath(cr, cx + rx * 0.05, cy - ry * 0.5, rx * 0.07, ry * 0.07);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.95);
}

// Smelly grime, the shampoo's work: a grey-green smudge with wavy stink lines rising from it.
void drawGrime(cairo_t* cr, Box b, int k) {
    Lcg r(200 + k, kRngSalt);
    const C grime{0.50, 0.55, 0.30}, stink{0.45, 0.70, 0.25};
    const double cx = b.x + b.w * 0.5, cy = b.y + b.h * 0.68, rx = b.w * 0.3, ry = b.h * 0.2;
    cairo_push_group(cr);
    lumpPath(cr, r, cx, cy, rx, ry, 8);
    radialGradient(cr, cx - rx * 0.2, cy - ry * 0.3, 1, cx, cy, rx * 1.1,
                   {{0, darken(grime, 0.2)}, {0.75, grime}, {1, lighten(grime, 0.2)}});
    cairo_fill_preserve(cr);
    outline(cr, darken(grime, 0.5), 2.5);
    for (int i = 0; i < 6; ++i) {   // specks of grime
        openEllipsePath(cr, cx + (r() - 0.5) * rx * 1.3, cy + (r() - 0.5) * ry * 1.1, 2.5 + 2.5 * r(), 2 + 2 * r());
        setColor(cr, darken(grime, 0.55), 0.8);
        cairo_fill(cr);
    }
    // the stink: three wavy lines going up
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -1; i <= 1; ++i) {
        const double x = cx + i * rx * 0.6, y0 = cy - ry * 1.1, y1 = b.y + b.h * (0.1 + 0.06 * std::abs(i));
        const double wv = b.w * 0.06;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, x, y0);
            cairo_curve_to(cr, x + wv, y0 - (y0 - y1) * 0.25, x - wv, y0 - (y0 - y1) * 0.5, x, y0 - (y0 - y1) * 0.6);
            cairo_curve_to(cr, x + wv, y0 - (y0 - y1) * 0.75, x - wv * 0.5, y1 + (y0 - y1) * 0.1, x, y1);
            setColor(cr, pass ? stink : darken(stink, 0.55));
            cairo_set_line_width(cr, pass ? 3 : 6.5);
            cairo_stroke(cr);
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.95);
}

// One soap bubble: nearly white with a cool rim and a bright spot.
void bubble(cairo_t* cr, double x, double y, double rr, double lw) {
    openEllipsePath(cr, x, y, rr, rr);
    radialGradient(cr, x - rr * 0.35, y - rr * 0.35, rr * 0.1, x, y, rr,
                   {{0, {1, 1, 1}}, {0.7, {0.97, 0.98, 1}}, {1, {0.80, 0.88, 0.96}}});
    cairo_fill_preserve(cr);
    setColor(cr, {0.62, 0.74, 0.88});
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    openEllipsePath(cr, x - rr * 0.38, y - rr * 0.38, rr * 0.22, rr * 0.16);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_arc(cr, x, y, rr * 0.72, 0.1 * M_PI, 0.45 * M_PI);
    setColor(cr, {0.65, 0.82, 1}, 0.6);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

// A clump of lather filling its image: a soft white cloud with a cool shade underneath and a
// few bubbles on it. No dark rim, so that neighbouring clumps run together into one lather.
// A round dab of foam: soapy bubbles heaped into a disc (no corners), so that seventy of them
// side by side lather the fur as one mass and keep to the puppy's outline.
void drawFoam(cairo_t* cr, double w, double h, unsigned seed) {
    Lcg r(seed, kRngSalt);
    const double cx = w / 2, cy = h / 2, R = std::min(w, h) * 0.45;
    // the heap: a ring of round bubbles and one in the middle, merged
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * (i + 0.3 * r()) / n, d = R * (0.55 + 0.08 * r()), rr = R * (0.40 + 0.06 * r());
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, rr, 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, R * 0.62, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    radialGradient(cr, cx - R * 0.3, cy - R * 0.35, R * 0.1, cx, cy, R * 1.05,
                   {{0, {1, 1, 1}}, {0.7, {0.98, 0.99, 1}}, {1, {0.86, 0.91, 0.98}}});
    cairo_fill(cr);
    // a few bubbles with thin, light rims
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * M_PI * r(), d = R * 0.55 * r(), rr = R * (0.10 + 0.10 * r());
        const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        openEllipsePath(cr, x, y, rr, rr);
        setColor(cr, {0.70, 0.82, 0.95}, 0.8);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        openEllipsePath(cr, x - rr * 0.35, y - rr * 0.35, rr * 0.25, rr * 0.18);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
    }
}

// A burr: a seed head of hooked spines, caught in the fur.
void drawBurr(cairo_t* cr, double w, double h, int k) {
    Lcg r(300 + k, kRngSalt);
    const C seed = mix(C{0.55, 0.50, 0.22}, C{0.50, 0.33, 0.16}, 0.25 * (k - 1));
    const C spine = darken(seed, 0.15);
    double cx = w / 2, cy = h / 2, R = std::min(w, h) * 0.25;
    int n = 16 + k % 3 * 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            double a = 2 * M_PI * (i + 0.3 * std::sin(i * 2.3 + k)) / n;
            double L = R * (1.65 + 0.15 * std::sin(i * 1.7 + k));
            double x0 = cx + std::cos(a) * R * 0.6, y0 = cy + std::sin(a) * R * 0.6;
            double x1 = cx + std::cos(a) * L, y1 = cy + std::sin(a) * L;
            // a hook at the tip, bent back sideways
            double hx = x1 - std::cos(a) * R * 0.22 - std::sin(a) * R * 0.2, hy = y1 - std::sin(a) * R * 0.22 + std::cos(a) * R * 0.2;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_line_to(cr, hx, hy);
            setColor(cr, pass ? lighten(spine, 0.25) : darken(spine, 0.55));
            cairo_set_line_width(cr, pass ? 2 : 4.2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
    lumpPath(cr, r, cx, cy, R, R, 9);
    radialFill(cr, seed, cx - R * 0.35, cy - R * 0.4, R * 1.6);
    outline(cr, darken(seed, 0.55), 2.5);
    // the short bristly stubs on the seed
    for (int i = 0; i < 9; ++i) {
        double a = 2 * M_PI * r(), d = R * 0.7 * std::sqrt(r());
        double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        cairo_move_to(cr, x - 2.5, y - 2.5);
        cairo_line_to(cr, x + 2.5, y + 2.5);
        cairo_move_to(cr, x + 2.5, y - 2.5);
        cairo_line_to(cr, x - 2.5, y + 2.5);
        setColor(cr, darken(seed, 0.4), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // a dry stalk with a leaf, so it reads as a seed from a plant
    cairo_move_to(cr, cx + R * 0.5, cy - R * 0.6);
    cairo_curve_to(cr, cx + R * 0.8, cy - R * 1.0, cx + R * 0.9, cy - R * 1.2, cx + R * 1.05, cy - R * 1.45);
    outline(cr, darken(seed, 0.55), 5);
    cairo_move_to(cr, cx + R * 0.5, cy - R * 0.6);
    cairo_curve_to(cr, cx + R * 0.8, cy - R * 1.0, cx + R * 0.9, cy - R * 1.2, cx + R * 1.05, cy - R * 1.45);
    outline(cr, lighten(seed, 0.2), 2.5);
    drawLeaf(cr, cx + R * 1.45, cy - R * 1.25, R * 1.1, -25, {0.45, 0.72, 0.28});
    openEllipsePath(cr, cx - R * 0.35, cy - R * 0.4, R * 0.25, R * 0.15);
    setColor(cr, {1, 1, 0.9}, 0.45);
    cairo_fill(cr);
}

// A glossy drop standing on its round end, tip up, filling w x h.
void dropPath(cairo_t* cr, double w, double h, double m) {
    double cx = w / 2, r = std::min(w / 2 - m, (h - 2 * m) * 0.36), cy = h - m - r;
    cairo_move_to(cr, cx, m);
    cairo_curve_to(cr, cx + r * 0.35, m + (cy - m) * 0.35, cx + r, cy - r * 0.55, cx + r, cy);
    cairo_arc(cr, cx, cy, r, 0, M_PI);
    cairo_curve_to(cr, cx - r, cy - r * 0.55, cx - r * 0.35, m + (cy - m) * 0.35, cx, m);
    cairo_close_path(cr);
}
void drawDrop(cairo_t* cr, double w, double h, C c, double alpha, double lw) {
    double m = lw + 1.5;
    dropPath(cr, w, h, m);
    radialGradient(cr, w * 0.4, h * 0.6, 1, w / 2, h * 0.62, std::max(w, h) * 0.55,
                   {{0, lighten(c, 0.55), alpha}, {0.6, c, alpha}, {1, darken(c, 0.2), alpha}});
    cairo_fill_preserve(cr);
    outline(cr, darken(c, 0.45), lw);
    openEllipsePath(cr, w * 0.37, h * 0.62, w * 0.09, h * 0.12);
    setColor(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
    openEllipsePath(cr, w * 0.62, h * 0.8, w * 0.05, h * 0.035);
    setColor(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
}

// ---- the hand that rubs the shampoo in --------------------------------------------------
void drawSoapyHand(cairo_t* cr, double w, double h) {
    const C skin{1.0, 0.82, 0.68}, line{0.55, 0.35, 0.25};
    const double lw = 3;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 150, h / 150);
    cairo_rotate(cr, -0.25);
    // fingers, then the back of the hand over their roots, then the thumb
    const double fx[4] = {-27, -9, 9, 27}, fl[4] = {40, 50, 48, 38};
    for (int i = 0; i < 4; ++i) {
        roundedRect(cr, fx[i] - 9, -8 - fl[i], 18, fl[i] + 20, 9);
        shadeFill(cr, skin, fx[i] - 9, 0, fx[i] + 9, 0);
        outline(cr, line, lw);
    }
    roundedRect(cr, -38, -14, 76, 62, 24);
    shadeFill(cr, skin, -38, -14, 38, 48);
    outline(cr, line, lw);
    cairo_move_to(cr, -34, 18);
    cairo_curve_to(cr, -52, 8, -62, -4, -58, -16);
    cairo_curve_to(cr, -54, -26, -42, -20, -36, -8);
    cairo_close_path(cr);
    shadeFill(cr, skin, -60, -20, -36, 18);
    outline(cr, line, lw);
    // a knuckle crease on each finger
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, fx[i] - 4, -14 - fl[i] * 0.35);
        cairo_line_to(cr, fx[i] + 4, -14 - fl[i] * 0.35);
        outline(cr, darken(skin, 0.25), 2);
    }
    // the sleeve cuff
    roundedRect(cr, -34, 44, 68, 20, 8);
    shadeFill(cr, {0.55, 0.80, 0.95}, 0, 44, 0, 64);
    outline(cr, {0.2, 0.4, 0.6}, lw);
    cairo_restore(cr);
    // lather over the fingers and on the back of the hand
    const double bx[9][3] = {{0.30, 0.20, 11}, {0.45, 0.14, 13}, {0.62, 0.16, 12}, {0.74, 0.27, 10}, {0.22, 0.35, 9},
                             {0.52, 0.30, 10}, {0.38, 0.52, 8}, {0.66, 0.50, 9}, {0.84, 0.42, 7}};
    for (auto& b : bx) bubble(cr, w * b[0], h * b[1], b[2] * w / 150, 1.5);
}

// ---- the grooming tools -------------------------------------------------------------------
// Each tool is drawn at the size of its use image (the table below); `ink` thickens the lines
// where a thumbnail draws it smaller.

// 1: a wooden bristle brush seen from its face, the handle up to the right. The probe sits 40
// above the finger (100, 60) and the sparkle near the bottom (100, 180): both on the bristles.
void toolBrush(cairo_t* cr, double ink) {
    const C wood{0.80, 0.52, 0.28};
    bar(cr, 120, 66, 184, 16, 30, wood, 3 * ink);
    openEllipsePath(cr, 173, 25, 5, 5);
    setColor(cr, darken(wood, 0.6));
    cairo_fill(cr);
    openEllipsePath(cr, 95, 116, 72, 77);
    shadeFill(cr, wood, 40, 40, 160, 190);
    outline(cr, darken(wood, 0.6), 3 * ink);
    openEllipsePath(cr, 95, 116, 60, 65);
    radialFill(cr, {0.96, 0.55, 0.66}, 80, 95, 80);
    outline(cr, darken(wood, 0.45), 2 * ink);
    for (double y = 62; y <= 172; y += 14)
        for (double x = 45; x <= 145; x += 14) {
            double ex = (x - 95) / 52, ey = (y - 116) / 57;
            if (ex * ex + ey * ey > 1) continue;
            openEllipsePath(cr, x, y, 5, 5);
            radialFill(cr, {0.98, 0.92, 0.78}, x - 1.5, y - 1.5, 6);
            outline(cr, {0.50, 0.34, 0.24}, 1.3 * ink);
        }
    gloss(cr, 50, 44, 70, 26, 0.3);
}

// 2: a wide-toothed comb lying flat, the grip at the right. The probe is 190 left of the
// finger: the teeth at the left end, about (25, 55).
void toolComb(cairo_t* cr, double ink) {
    const C c{0.20, 0.66, 0.74};
    const C line = darken(c, 0.6);
    for (double x = 10; x <= 280; x += 15) {
        roundedRect(cr, x, 34, 9, 66, 4.5);
        shadeFill(cr, c, x, 0, x + 9, 0);
        outline(cr, line, 2 * ink);
    }
    cairo_move_to(cr, 6, 16);
    cairo_line_to(cr, 300, 16);
    cairo_curve_to(cr, 330, 12, 380, 10, 412, 16);
    cairo_curve_to(cr, 428, 20, 428, 56, 412, 62);
    cairo_curve_to(cr, 380, 70, 330, 56, 300, 46);
    cairo_line_to(cr, 6, 46);
    cairo_curve_to(cr, 2, 46, 2, 16, 6, 16);
    cairo_close_path(cr);
    shadeFill(cr, c, 0, 16, 0, 62);
    outline(cr, line, 3 * ink);
    // grip ridges and a shine
    for (int i = 0; i < 5; ++i) {
        double x = 330 + i * 16;
        cairo_move_to(cr, x, 24);
        cairo_line_to(cr, x, 52);
        outline(cr, darken(c, 0.25), 2.5 * ink);
    }
    roundedRect(cr, 14, 21, 270, 7, 3.5);
    setColor(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
}

// 3: a shampoo bottle with a flip cap whose spout points up to the left (it pours when the
// bottle tilts that way).
void toolBottle(cairo_t* cr, double ink) {
    const C body{0.98, 0.58, 0.76}, cap{0.55, 0.35, 0.85};
    // spout, cap, neck
    cairo_move_to(cr, 66, 40);
    cairo_line_to(cr, 40, 16);
    cairo_curve_to(cr, 36, 12, 44, 4, 48, 8);
    cairo_line_to(cr, 80, 30);
    cairo_close_path(cr);
    shadeFill(cr, cap, 40, 4, 80, 40);
    outline(cr, darken(cap, 0.55), 2.5 * ink);
    roundedRect(cr, 58, 24, 64, 32, 8);
    shadeFill(cr, cap, 58, 24, 122, 56);
    outline(cr, darken(cap, 0.55), 3 * ink);
    cairo_move_to(cr, 58, 40);
    cairo_line_to(cr, 122, 40);
    outline(cr, darken(cap, 0.35), 2 * ink);
    // the body: shoulders down to a round-cornered base
    cairo_move_to(cr, 70, 54);
    cairo_line_to(cr, 110, 54);
    cairo_curve_to(cr, 130, 60, 142, 74, 142, 96);
    cairo_line_to(cr, 142, 196);
    cairo_curve_to(cr, 142, 210, 132, 214, 120, 214);
    cairo_line_to(cr, 60, 214);
    cairo_curve_to(cr, 48, 214, 38, 210, 38, 196);
    cairo_line_to(cr, 38, 96);
    cairo_curve_to(cr, 38, 74, 50, 60, 70, 54);
    cairo_close_path(cr);
    shadeFill(cr, body, 38, 0, 142, 0);
    outline(cr, darken(body, 0.55), 3 * ink);
    // label with bubbles and a paw
    roundedRect(cr, 50, 108, 80, 72, 10);
    setColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    outline(cr, darken(body, 0.3), 2 * ink);
    drawPaw(cr, 90, 148, 18, {0.55, 0.35, 0.85});
    bubble(cr, 66, 122, 7, 1.2 * ink);
    bubble(cr, 114, 126, 5, 1.2 * ink);
    bubble(cr, 112, 168, 4, 1 * ink);
    roundedRect(cr, 46, 82, 10, 110, 5);
    setColor(cr, {1, 1, 1}, 0.4);
    cairo_fill(cr);
}

// 4: a hand shower with its hose. The spray starts at (w/2 - 50, h - 90) of the use image in
// its own y-up space: the face of the head is at (40, 90) here, turned down.
void toolShower(cairo_t* cr, double ink) {
    // hose from the end of the handle, curling to its connector
    cairo_move_to(cr, 150, 176);
    cairo_curve_to(cr, 170, 200, 150, 214, 122, 208);
    cairo_curve_to(cr, 100, 204, 96, 190, 104, 184);
    outline(cr, darken(kChrome, 0.55), 17 * std::max(1.0, ink * 0.8));
    cairo_move_to(cr, 150, 176);
    cairo_curve_to(cr, 170, 200, 150, 214, 122, 208);
    cairo_curve_to(cr, 100, 204, 96, 190, 104, 184);
    setColor(cr, kChrome);
    cairo_set_line_width(cr, 12);
    double dash[2] = {3, 3};
    cairo_stroke(cr);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 150, 176);
    cairo_curve_to(cr, 170, 200, 150, 214, 122, 208);
    cairo_curve_to(cr, 100, 204, 96, 190, 104, 184);
    setColor(cr, darken(kChrome, 0.25));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    roundedRect(cr, 96, 174, 18, 16, 4);
    shadeFill(cr, kChrome, 96, 0, 114, 0);
    outline(cr, darken(kChrome, 0.55), 2 * ink);
    // handle, held at the middle (the finger at (90, 110))
    bar(cr, 54, 52, 154, 176, 28, {0.96, 0.96, 0.98}, 3 * ink);
    bar(cr, 88, 94, 120, 134, 10, {0.55, 0.80, 0.95}, 1.5 * ink);
    // the head: a bell widening down to the sprinkler face
    cairo_move_to(cr, 24, 44);
    cairo_curve_to(cr, 30, 30, 50, 30, 58, 44);
    cairo_line_to(cr, 78, 84);
    cairo_line_to(cr, 2 + 1.5 * ink, 84);
    cairo_close_path(cr);
    shadeFill(cr, kChrome, 2, 0, 78, 0);
    outline(cr, darken(kChrome, 0.55), 3 * ink);
    openEllipsePath(cr, 40, 86, 37, 8);
    shadeFill(cr, {0.55, 0.80, 0.95}, 0, 78, 0, 94);
    outline(cr, darken(kChrome, 0.55), 2.5 * ink);
    for (int i = -3; i <= 3; ++i) {
        openEllipsePath(cr, 40 + i * 9, 86 + (i % 2) * 1.5, 2, 1.3);
        setColor(cr, {0.15, 0.35, 0.55});
        cairo_fill(cr);
    }
    gloss(cr, 20, 48, 20, 30, 0.45);
}

// 5: a hair dryer, barrel to the left, handle down under the finger. The air leaves at
// (50, h - 110) in its own y-up space, i.e. the nozzle's mouth at (50, 110) here; the probe
// (100 left, 85 up of the finger at (140, 195)) lies just in front of it.
void toolDryer(cairo_t* cr, double ink) {
    const C body{0.36, 0.76, 0.86}, line = darken(body, 0.6), knob{0.98, 0.50, 0.62};
    // handle first, under the barrel
    cairo_move_to(cr, 128, 150);
    cairo_line_to(cr, 198, 150);
    cairo_line_to(cr, 214, 362);
    cairo_curve_to(cr, 214, 382, 158, 384, 156, 364);
    cairo_close_path(cr);
    shadeFill(cr, body, 128, 0, 214, 0);
    outline(cr, line, 3 * ink);
    roundedRect(cr, 160, 214, 24, 44, 10);
    shadeFill(cr, knob, 160, 214, 184, 258);
    outline(cr, darken(knob, 0.55), 2 * ink);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 170 + i * 1.5, 290 + i * 20);
        cairo_line_to(cr, 198 + i * 1.5, 290 + i * 20);
        outline(cr, darken(body, 0.3), 2.5 * ink);
    }
    // barrel with a round back
    roundedRect(cr, 84, 50, 186, 120, 58);
    shadeFill(cr, body, 0, 50, 0, 170);
    outline(cr, line, 3 * ink);
    openEllipsePath(cr, 236, 110, 26, 48);
    radialFill(cr, lighten(body, 0.3), 230, 100, 50);
    outline(cr, line, 2.5 * ink);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, 226 + std::abs(i) * 2, 110 + i * 16 - 5);
        cairo_line_to(cr, 246 - std::abs(i) * 2, 110 + i * 16 - 5);
        outline(cr, line, 2.5 * ink);
    }
    gloss(cr, 100, 58, 110, 30, 0.4);
    // the nozzle, narrowing to its mouth at x = 50
    cairo_move_to(cr, 96, 66);
    cairo_line_to(cr, 50, 84);
    cairo_line_to(cr, 50, 136);
    cairo_line_to(cr, 96, 154);
    cairo_close_path(cr);
    shadeFill(cr, darken(body, 0.3), 0, 66, 0, 154);
    outline(cr, line, 3 * ink);
    openEllipsePath(cr, 50, 110, 8, 26);
    setColor(cr, darken(body, 0.7));
    cairo_fill_preserve(cr);
    outline(cr, line, 2 * ink);
}

// 6: scissors, blades up, finger loops down. The probe is 100 above the finger (90, 150):
// (90, 50), between the blades near their tips.
void toolScissors(cairo_t* cr, double ink, bool open) {
    const C steel{0.80, 0.84, 0.90}, grip{0.98, 0.45, 0.55};
    const double px = 90, py = 162;
    const double spread = open ? 0.3 : 0.05;
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, px, py);
        // each half is one lever through the pivot: its blade leans out one way, its loop the other
        cairo_rotate(cr, -s * spread);
        // the loop and shank below the pivot, on the other side of the blade
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, s * 10, 30, s * 22, 46, s * 30, 62);
        outline(cr, darken(grip, 0.55), 16);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, s * 10, 30, s * 22, 46, s * 30, 62);
        outline(cr, grip, 10);
        openEllipsePath(cr, s * 36, 92, 24, 30);
        openEllipsePath(cr, s * 36, 92, 13, 18);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        shadeFill(cr, grip, s * 12, 62, s * 60, 122);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        outline(cr, darken(grip, 0.55), 3 * ink);
        // the blade, its cutting edge on the inner side
        cairo_move_to(cr, s * 9, 6);
        cairo_curve_to(cr, s * 14, -40, s * 9, -100, -s * 1, -150);
        cairo_curve_to(cr, -s * 5, -110, -s * 6, -40, -s * 5, 8);
        cairo_close_path(cr);
        shadeFill(cr, steel, s * 12, 0, -s * 6, 0);
        outline(cr, darken(steel, 0.6), 2.5 * ink);
        cairo_move_to(cr, -s * 2, -10);
        cairo_curve_to(cr, -s * 2, -60, 0, -110, -s * 0.5, -140);
        setColor(cr, {1, 1, 1}, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    openEllipsePath(cr, px, py, 8, 8);
    radialFill(cr, {0.95, 0.80, 0.35}, px - 2, py - 2, 10);
    outline(cr, {0.45, 0.35, 0.1}, 2 * ink);
}

// 7: an electric trimmer held upright, its blade at the top. The probe is 180 above the
// finger (65, 210): (65, 30), on the blade.
void toolTrimmer(cairo_t* cr, double ink) {
    const C body{0.30, 0.32, 0.40}, stripe{0.35, 0.75, 0.95};
    // body, slimmer at the grip
    cairo_move_to(cr, 26, 70);
    cairo_line_to(cr, 104, 70);
    cairo_curve_to(cr, 110, 160, 96, 240, 98, 300);
    cairo_curve_to(cr, 100, 360, 100, 410, 65, 412);
    cairo_curve_to(cr, 30, 410, 30, 360, 32, 300);
    cairo_curve_to(cr, 34, 240, 20, 160, 26, 70);
    cairo_close_path(cr);
    shadeFill(cr, body, 22, 0, 108, 0);
    outline(cr, darken(body, 0.6), 3 * ink);
    roundedRect(cr, 58, 110, 14, 250, 7);
    shadeFill(cr, stripe, 58, 0, 72, 0);
    outline(cr, darken(stripe, 0.5), 1.5 * ink);
    // power switch and its light
    roundedRect(cr, 50, 200, 30, 52, 12);
    shadeFill(cr, {0.92, 0.92, 0.96}, 50, 200, 80, 252);
    outline(cr, darken(body, 0.6), 2 * ink);
    roundedRect(cr, 56, 206, 18, 22, 8);
    shadeFill(cr, {0.95, 0.45, 0.55}, 56, 206, 74, 228);
    cairo_new_path(cr);
    openEllipsePath(cr, 65, 276, 5, 5);
    radialFill(cr, {0.4, 1, 0.5}, 63, 274, 6);
    outline(cr, darken(body, 0.6), 1.5 * ink);
    gloss(cr, 32, 80, 16, 200, 0.3);
    // the blade head: a silver housing with a row of teeth at the top
    roundedRect(cr, 16, 36, 98, 42, 10);
    shadeFill(cr, kChrome, 16, 36, 16, 78);
    outline(cr, darken(kChrome, 0.6), 3 * ink);
    for (double x = 20; x <= 104; x += 8) {
        roundedRect(cr, x, 10, 6, 34, 2.5);
        shadeFill(cr, {0.92, 0.94, 0.97}, x, 0, x + 6, 0);
        outline(cr, darken(kChrome, 0.55), 1.3 * ink);
    }
    roundedRect(cr, 16, 38, 98, 10, 4);
    shadeFill(cr, darken(kChrome, 0.1), 0, 38, 0, 48);
    outline(cr, darken(kChrome, 0.6), 2 * ink);
}

// 8: a slicker brush: a square pad of fine bent pins, its handle down to the right. The probe
// is 90 left of and 60 above the finger (150, 120): (60, 60), the middle of the pad.
void toolSlicker(cairo_t* cr, double ink) {
    const C c{0.62, 0.45, 0.88}, pad{0.98, 0.82, 0.88};
    bar(cr, 92, 92, 288, 226, 30, c, 3 * ink);
    roundedRect(cr, 256, 198, 14, 14, 7);
    setColor(cr, darken(c, 0.6));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 60, 60);
    cairo_rotate(cr, 0.6);
    roundedRect(cr, -52, -42, 104, 84, 16);
    shadeFill(cr, c, -52, -42, 52, 42);
    outline(cr, darken(c, 0.6), 3 * ink);
    roundedRect(cr, -42, -32, 84, 64, 10);
    shadeFill(cr, pad, 0, -32, 0, 32);
    outline(cr, darken(c, 0.4), 2 * ink);
    // the pins, each bent at its tip
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double y = -26; y <= 26; y += 7.5)
        for (double x = -36; x <= 36; x += 7.5) {
            cairo_move_to(cr, x, y + 2);
            cairo_line_to(cr, x, y - 1.5);
            cairo_line_to(cr, x + 2.5, y - 3);
            setColor(cr, {0.45, 0.48, 0.56});
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
}

struct ToolArt {
    double w, h;
    void (*draw)(cairo_t*, double ink);
    double thumbAngle;   // the thumbnail shows the tool turned by this much
};
const ToolArt kToolArt[9] = {
    {0, 0, nullptr, 0},
    {200, 200, toolBrush, 0.0},
    {430, 110, toolComb, -0.55},
    {180, 220, toolBottle, 0.0},
    {180, 220, toolShower, 0.0},
    {280, 390, toolDryer, 0.0},
    {180, 300, [](cairo_t* cr, double ink) { toolScissors(cr, ink, true); }, 0.35},
    {130, 420, toolTrimmer, 0.45},
    {300, 240, toolSlicker, 0.0},
};

// The tool as held: its drawing fills the image.
void drawUseTool(cairo_t* cr, const AssetEntry& e, int n, bool closed) {
    const ToolArt& t = kToolArt[n];
    cairo_scale(cr, e.w / t.w, e.h / t.h);
    if (n == 6 && closed) toolScissors(cr, 1, false);
    else t.draw(cr, 1);
}

// The tool in the tray: turned to fit, standing on its shadow. The bottle, shower and dryer
// stand higher in the tray than the rest, so theirs reach further down their images.
void drawThumb(cairo_t* cr, const AssetEntry& e, int n) {
    const ToolArt& t = kToolArt[n];
    const double bottom = (n == 3 ? 0.97 : n == 4 || n == 5 ? 0.94 : 0.8) * e.h;
    const double bw = e.w - 12, bh = bottom - 8;
    const double ca = std::abs(std::cos(t.thumbAngle)), sa = std::abs(std::sin(t.thumbAngle));
    const double rw = t.w * ca + t.h * sa, rh = t.w * sa + t.h * ca;
    const double s = std::min(bw / rw, bh / rh);
    const double cx = e.w / 2, cy = bottom - rh * s / 2;
    softShadow(cr, cx, bottom - 4, rw * s * 0.42, 6, 0.3);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, t.thumbAngle);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -t.w / 2, -t.h / 2);
    t.draw(cr, std::min(2.2, 0.55 / s));
    cairo_restore(cr);
}

// The tray: a shallow pink basin with handle holes, the tool lies in the middle.
void drawPlate(cairo_t* cr, double w, double h) {
    const C c{0.98, 0.66, 0.78}, line = darken(c, 0.55);
    softShadow(cr, w / 2, h - 14, w / 2 - 8, 10, 0.3);
    // the rim seen from above, then the inside, then the front wall
    roundedRect(cr, 6, 10, w - 12, h - 34, 34);
    shadeFill(cr, c, 0, 10, 0, h - 24);
    outline(cr, line, 3.5);
    roundedRect(cr, 34, 22, w - 68, h - 62, 22);
    linearGradient(cr, 0, 22, 0, h - 40, {{0, darken(c, 0.2)}, {1, lighten(c, 0.25)}});
    cairo_fill_preserve(cr);
    outline(cr, darken(c, 0.35), 2.5);
    for (int s : {-1, 1}) {
        roundedRect(cr, w / 2 + s * (w / 2 - 22) - 7, h / 2 - 24, 14, 28, 7);
        setColor(cr, darken(c, 0.5));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 40, h - 30);
    cairo_line_to(cr, w - 40, h - 30);
    cairo_curve_to(cr, w - 30, h - 22, w - 40, h - 10, w - 56, h - 10);
    cairo_line_to(cr, 56, h - 10);
    cairo_curve_to(cr, 40, h - 10, 30, h - 22, 40, h - 30);
    cairo_close_path(cr);
    shadeFill(cr, darken(c, 0.1), 0, h - 30, 0, h - 10);
    outline(cr, line, 3);
    gloss(cr, 46, 12, w - 92, 10, 0.45);
}

// ---- the salon room ------------------------------------------------------------------------
// A grooming parlour: a striped awning over a mint wall of paw prints, a lit mirror, a shelf of
// shampoos and towels, a tiled wall foot, a chequered floor and the round grooming table the
// puppy sits on (its feet stand at about y 0.74 h).
// The salon: the canvas (640 x 1136) in the middle of the picture, the wall, its tiles, the
// floor and the awning running on past it on every side, so a wide or tall window shows more of
// the room with the table still under the puppy.
void drawSalonRoom(cairo_t* cr, double W, double H) {
    const double w = 640, h = 1136, ox = (W - w) / 2, oy = (H - h) / 2;
    const double floorY = oy + h * 0.575;
    const C mint{0.78, 0.93, 0.90}, pink{0.98, 0.62, 0.76}, wood{0.80, 0.56, 0.34};
    // the wall, with rows of faint paw prints in step with the canvas's
    linearGradient(cr, 0, oy, 0, floorY, {{0, lighten(mint, 0.3)}, {1, mint}});
    cairo_paint(cr);
    for (int row = -(int)std::ceil(oy / 96); oy + 40 + row * 96 < floorY; ++row)
        for (double x = ox - 96 * std::ceil(ox / 96) + ((row % 2 + 2) % 2) * 48 + 24 - 96; x < W + 48; x += 96)
            drawPaw(cr, x, oy + 40 + row * 96, 14, darken(mint, 0.1));
    // tiles along the foot of the wall
    const double tileY = floorY - h * 0.075;
    cairo_rectangle(cr, 0, tileY, W, floorY - tileY);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_new_path(cr);
    for (double x = ox - 42 * std::ceil(ox / 42); x <= W; x += 42) {
        cairo_move_to(cr, x, tileY);
        cairo_line_to(cr, x, floorY);
    }
    cairo_move_to(cr, 0, (tileY + floorY) / 2);
    cairo_line_to(cr, W, (tileY + floorY) / 2);
    outline(cr, darken(mint, 0.2), 2);
    cairo_rectangle(cr, -4, tileY - 10, W + 8, 12);
    shadeFill(cr, pink, 0, tileY - 10, 0, tileY + 2);
    outline(cr, darken(pink, 0.5), 2);
    // the chequered floor, in perspective from the canvas's middle
    const double vy = floorY - h * 0.6, cxv = ox + w / 2;
    std::vector<double> rows;
    for (int j = 0;; ++j) {
        const double y = vy + (floorY - vy) / (1 - 0.11 * j);
        rows.push_back(std::min(y, H + 200));
        if (y > H) break;
    }
    for (size_t j = 0; j + 1 < rows.size(); ++j) {
        const double y0 = rows[j], y1 = rows[j + 1];
        const double f0 = (y0 - vy) / (floorY - vy), f1 = (y1 - vy) / (floorY - vy);
        const int reach = (int)std::ceil(W / 2 / (80 * f0)) + 1;
        for (int i = -reach; i < reach; ++i) {
            const double u0 = i * 80.0, u1 = u0 + 80;
            cairo_move_to(cr, cxv + u0 * f0, y0);
            cairo_line_to(cr, cxv + u1 * f0, y0);
            cairo_line_to(cr, cxv + u1 * f1, y1);
            cairo_line_to(cr, cxv + u0 * f1, y1);
            cairo_close_path(cr);
            setColor(cr, ((i % 2 + 2) % 2 + int(j)) % 2 ? C{0.99, 0.97, 0.99} : C{0.80, 0.72, 0.93});
            cairo_fill(cr);
        }
    }
    linearGradient(cr, 0, floorY, 0, floorY + 60, {{0, {0.3, 0.2, 0.4}, 0.18}, {1, {0.3, 0.2, 0.4}, 0}});
    cairo_rectangle(cr, 0, floorY, W, 60);
    cairo_fill(cr);
    // the awning over the top: from the picture's top edge down to its scallops over the canvas
    const double aw = 64, ah = oy + h * 0.07;
    for (int i = -(int)std::ceil(ox / aw); ox + i * aw < W; ++i) {
        const double x = ox + i * aw;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + aw, 0);
        cairo_line_to(cr, x + aw, ah);
        cairo_arc(cr, x + aw / 2, ah, aw / 2, 0, M_PI);
        cairo_close_path(cr);
        shadeFill(cr, ((i % 2) + 2) % 2 ? C{1, 1, 1} : pink, 0, 0, 0, ah + aw / 2);
        outline(cr, darken(pink, 0.5), 2.5);
    }
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    // the mirror with its ring of bulbs, upper right
    const double mx = w * 0.76, my = h * 0.15, mrx = w * 0.13, mry = h * 0.065;
    openEllipsePath(cr, mx, my, mrx + 22, mry + 22);
    shadeFill(cr, {0.98, 0.82, 0.45}, 0, my - mry - 22, 0, my + mry + 22);
    outline(cr, {0.55, 0.38, 0.12}, 3);
    openEllipsePath(cr, mx, my, mrx, mry);
    linearGradient(cr, mx - mrx, my - mry, mx + mrx, my + mry, {{0, {0.92, 0.98, 1}}, {1, {0.62, 0.82, 0.95}}});
    cairo_fill_preserve(cr);
    outline(cr, {0.55, 0.38, 0.12}, 2.5);
    cairo_move_to(cr, mx - mrx * 0.5, my + mry * 0.3);
    cairo_line_to(cr, mx - mrx * 0.1, my - mry * 0.5);
    cairo_move_to(cr, mx - mrx * 0.25, my + mry * 0.55);
    cairo_line_to(cr, mx + mrx * 0.15, my - mry * 0.25);
    outline(cr, {1, 1, 1}, 8);
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * M_PI * i / 12;
        const double bx = mx + std::cos(a) * (mrx + 11), by = my + std::sin(a) * (mry + 11);
        openEllipsePath(cr, bx, by, 7, 7);
        radialGradient(cr, bx - 2, by - 2, 1, bx, by, 8, {{0, {1, 1, 0.95}}, {1, {1, 0.85, 0.4}}});
        cairo_fill_preserve(cr);
        outline(cr, {0.65, 0.48, 0.15}, 1.5);
    }
    // the shelf on the left with shampoos and rolled towels
    const double sy = h * 0.2, sx0 = w * 0.17, sx1 = w * 0.5;
    struct Bottle {
        double x, bw, bh;
        C c;
    };
    const Bottle bottles[3] = {{sx0 + 26, 30, 62, {0.55, 0.75, 0.98}}, {sx0 + 64, 34, 78, pink}, {sx0 + 102, 28, 54, {0.70, 0.90, 0.45}}};
    for (const Bottle& b : bottles) {
        roundedRect(cr, b.x - b.bw * 0.2, sy - b.bh - 14, b.bw * 0.4, 16, 4);
        shadeFill(cr, darken(b.c, 0.3), b.x - 6, 0, b.x + 6, 0);
        outline(cr, darken(b.c, 0.6), 2);
        roundedRect(cr, b.x - b.bw / 2, sy - b.bh, b.bw, b.bh, 9);
        shadeFill(cr, b.c, b.x - b.bw / 2, 0, b.x + b.bw / 2, 0);
        outline(cr, darken(b.c, 0.6), 2.5);
        roundedRect(cr, b.x - b.bw * 0.32, sy - b.bh * 0.7, b.bw * 0.64, b.bh * 0.36, 4);
        setColor(cr, {1, 1, 1}, 0.9);
        cairo_fill(cr);
        drawPaw(cr, b.x, sy - b.bh * 0.52, b.bw * 0.17, darken(b.c, 0.35));
    }
    const C towel[3] = {{1.0, 0.80, 0.55}, {0.70, 0.86, 1.0}, {1.0, 0.72, 0.80}};
    for (int i = 0; i < 3; ++i) {
        const double tx = sx1 - 46, ty = sy - 14 - i * 26, tw = 70;
        roundedRect(cr, tx - tw / 2, ty - 13, tw, 26, 13);
        shadeFill(cr, towel[i], 0, ty - 13, 0, ty + 13);
        outline(cr, darken(towel[i], 0.5), 2.5);
        openEllipsePath(cr, tx + tw / 2 - 13, ty, 10, 12);
        setColor(cr, darken(towel[i], 0.15));
        cairo_fill_preserve(cr);
        outline(cr, darken(towel[i], 0.5), 2);
    }
    bar(cr, sx0 - 14, sy + 6, sx1 + 14, sy + 6, 14, wood, 2.5, 4);
    for (double x : {sx0 + 10, sx1 - 10}) {
        cairo_move_to(cr, x, sy + 12);
        cairo_line_to(cr, x, sy + 34);
        cairo_line_to(cr, x + 16, sy + 12);
        outline(cr, darken(wood, 0.5), 4);
    }
    // the round grooming table under the puppy: a padded top on a chrome column
    // The top is deep enough that the feet stand on it on tall screens too, where the puppy
    // sits lower on the room.
    const double ty = h * 0.795, trx = w * 0.45, tr = h * 0.076, tcx = w * 0.47, side = 26;
    softShadow(cr, tcx, h * 0.955, w * 0.24, 16, 0.3);
    roundedRect(cr, tcx - 110, h * 0.94, 220, 26, 13);
    shadeFill(cr, kChrome, 0, h * 0.94, 0, h * 0.94 + 26);
    outline(cr, darken(kChrome, 0.55), 3);
    bar(cr, tcx, ty + tr, tcx, h * 0.945, 46, kChrome, 3, 8);
    const C top{0.40, 0.76, 0.80};
    cairo_move_to(cr, tcx - trx, ty);
    cairo_line_to(cr, tcx - trx, ty + side);
    cairo_curve_to(cr, tcx - trx, ty + side + tr * 4 / 3, tcx + trx, ty + side + tr * 4 / 3, tcx + trx, ty + side);
    cairo_line_to(cr, tcx + trx, ty);
    cairo_close_path(cr);
    shadeFill(cr, darken(top, 0.2), 0, ty, 0, ty + tr + side);
    outline(cr, darken(top, 0.6), 3);
    openEllipsePath(cr, tcx, ty, trx, tr);
    radialFill(cr, top, tcx - trx * 0.3, ty - tr * 0.4, trx * 1.1);
    outline(cr, darken(top, 0.6), 3);
    openEllipsePath(cr, tcx, ty, trx - 24, tr - 16);
    setColor(cr, lighten(top, 0.35), 0.7);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---- the rows -----------------------------------------------------------------------------
void furRow(cairo_t* cr, const AssetEntry& e, int puppy, int k, int style) {
    const Tone t = toneOf(puppy, k);
    const Box b = pieceBox(e, k, style == 1);
    const unsigned seed = puppy * 10 + k;
    if (style == 0) drawTrimHair(cr, b, t, seed);
    else if (style == 1) drawLongHair(cr, b, t, seed);
    else drawTangle(cr, b, t, seed);
}

const ArtRule kRules[] = {
    filling("Salon_BG.jpg", [](cairo_t* cr, const AssetEntry& e, int, int) { drawSalonRoom(cr, e.w, e.h); }),
    {"Salon_Plate.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawPlate(cr, e.w, e.h); }},
    {"Salon_Thumb_%d.png", [](cairo_t* cr, const AssetEntry& e, int n, int) { drawThumb(cr, e, n); }, 1, 8},
    {"Salon_Tool_3_drop.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) { drawDrop(cr, e.w, e.h, {0.92, 0.45, 0.72}, 0.95, 2.5); }},
    {"Salon_Tool_6_2.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawUseTool(cr, e, 6, true); }},
    {"Salon_Tool_%d.png", [](cairo_t* cr, const AssetEntry& e, int n, int) { drawUseTool(cr, e, n, false); }, 1, 8},
    {"Salon%d_Trim_Hair%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int k) { furRow(cr, e, a, k, 0); }, 1, 4},
    {"Salon%d_hair%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int k) { furRow(cr, e, a, k, 1); }, 1, 4},
    {"Salon%d_Cmb_Hair%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int k) { furRow(cr, e, a, k, 2); }, 1, 4},
    // The mud, the brush's work, caked over most of its spot, so brushing it off shows; the
    // grime keeps to the upper right, over it, for the shampoo.
    {"Salon_Dirt%d.png",
     [](cairo_t* cr, const AssetEntry& e, int k, int) {
         const Box p = pieceBox(e, k);
         drawMud(cr, {p.x, p.y + p.h * 0.08, p.w * 0.92, p.h * 0.92}, k);
     }, 1, 5},
    {"Salon_Sham_Dirt%d.png",
     [](cairo_t* cr, const AssetEntry& e, int k, int) {
         const Box p = pieceBox(e, k);
         drawGrime(cr, {p.x + p.w * 0.4, p.y, p.w * 0.6, p.h * 0.78}, k);
     }, 1, 5},
    {"Salon_Burr%d.png", [](cairo_t* cr, const AssetEntry& e, int k, int) { drawBurr(cr, e.w, e.h, k); }, 1, 5},
    {"Salon_Foam.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawFoam(cr, e.w, e.h, 7); }},
    {"Spa_Water_drop.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) { drawDrop(cr, e.w, e.h, {0.45, 0.75, 0.98}, 0.85, 1.5); }},
    {"shampo_Hand.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawSoapyHand(cr, e.w, e.h); }},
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
