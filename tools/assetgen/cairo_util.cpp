/*
 * Drawing helpers on top of a cairo context: colour arithmetic, gradients, path builders, shaded
 * fills, centred text and a few finished motifs such as a bone or a paw. The path builders only
 * append to the context's current path; the fill and stroke helpers then paint that path, and they
 * differ in whether they leave it in place or use it up, which decides what may follow them. The
 * motifs chain the two kinds, often inside a save and restore pair. Cairo's save covers source,
 * transform, clip and font but not the path, so a leftover path leaks into the next shape. The two
 * text functions share one mutex.
 */
#include "cairo_util.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace gen {

namespace {
// Font lookup goes through fontconfig; one text layout at a time keeps it predictable.
std::mutex g_textMutex;
}  // namespace

// Takes 0xRRGGBB and ignores the top byte: 0xff8000 gives 1.0, about 0.502 and 0.
RGB rgb(uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

// Any hue in degrees works, as it is wrapped first: -30 becomes 330. For h 210, s 0.5, v 0.8, c is
// 0.4, x is 0.2 and m is 0.4; the sector below 240 sets g to x and b to c, giving (0.4, 0.6, 0.8).
RGB hsv(double h, double s, double v) {
    h = std::fmod(h, 360.0);
    if (h < 0) h += 360.0;
    double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    if (h < 60) { r = c; g = x; }
    else if (h < 120) { r = x; g = c; }
    else if (h < 180) { g = c; b = x; }
    else if (h < 240) { g = x; b = c; }
    else if (h < 300) { r = x; b = c; }
    else { r = c; b = x; }
    return {r + m, g + m, b + m};
}

// Linear blend: t 0 gives a and t 1 gives b. t is not clamped, so values outside 0 to 1 overshoot
// both colours.
RGB mix(RGB a, RGB b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
RGB lighten(RGB c, double t) { return mix(c, {1, 1, 1}, t); }
RGB darken(RGB c, double t) { return mix(c, {0, 0, 0}, t); }
void setColor(cairo_t* cr, RGB c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Takes over the caller's reference to p. The context holds its own reference once the source is
// set, so the pattern can be released here and lives on as long as it is in use.
static void setGradient(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<ColorStop> stops) {
    for (const ColorStop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.offset, s.c.r, s.c.g, s.c.b, s.alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void linearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<ColorStop> stops) {
    setGradient(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void radialGradient(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                    std::initializer_list<ColorStop> stops) {
    setGradient(cr, cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops);
}

// Runs draw on a scratch surface, measures the ink, and shrinks the real drawing about (fx, fy)
// just enough to stay inside w by h. That point keeps its place. draw runs twice, so both runs
// must paint the same thing, and it must set its own colours and widths, as the scratch context
// inherits only the antialias mode.
void drawFitted(cairo_t* cr, double w, double h, double fx, double fy, const std::function<void(cairo_t*)>& draw) {
    // Draw once on a canvas three times the size to see where the ink goes, past the edges too.
    const int W = static_cast<int>(std::ceil(w)), H = static_cast<int>(std::ceil(h));
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3 * W, 3 * H);
    cairo_t* pc = cairo_create(probe);
    cairo_set_antialias(pc, cairo_get_antialias(cr));
    // Puts the canvas in the middle third, so ink up to one canvas size beyond any edge still
    // lands on the scratch surface and is counted.
    cairo_translate(pc, W, H);
    draw(pc);
    cairo_destroy(pc);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(probe);
    const unsigned char* px = cairo_image_surface_get_data(probe);
    const int stride = cairo_image_surface_get_stride(probe);
    // Starts as an inverted box; x1 stays -1 if no pixel counts as ink. Alpha sits in the top byte
    // of ARGB32, and values up to 8 are ignored so that a faint fringe does not force a shrink.
    int x0 = 3 * W, y0 = 3 * H, x1 = -1, y1 = -1;
    for (int y = 0; y < 3 * H; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(px + y * stride);
        for (int x = 0; x < 3 * W; ++x)
            if ((row[x] >> 24) > 8) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    cairo_surface_destroy(probe);
    // The ink box in image pixels; keep one clear pixel all round.
    const double m = 1, ix0 = x0 - W, ix1 = x1 + 1 - W, iy0 = y0 - H, iy1 = y1 + 1 - H;
    double s = 1;
    if (x1 >= 0) {
        // Each test finds the scale that brings one edge back to the margin, and the smallest
        // wins. With w 100, fx 50 and ink reaching 120, s is 49 / 70 = 0.7, which puts that edge
        // at 50 + 70 * 0.7 = 99. The checks on fx and fy keep numerator and divisor positive; an
        // anchor inside the margin cannot be helped by scaling.
        if (ix0 < m && fx > m) s = std::min(s, (fx - m) / (fx - ix0));
        if (ix1 > w - m && fx < w - m) s = std::min(s, (w - m - fx) / (ix1 - fx));
        if (iy0 < m && fy > m) s = std::min(s, (fy - m) / (fy - iy0));
        if (iy1 > h - m && fy < h - m) s = std::min(s, (h - m - fy) / (iy1 - fy));
    }
    if (s >= 1) return draw(cr);
    cairo_save(cr);
    cairo_translate(cr, fx, fy);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -fx, -fy);
    draw(cr);
    cairo_restore(cr);
}

// 32-bit FNV-1a. The loop reads unsigned chars so that bytes above 127 are not sign-extended,
// which would change the hash between platforms.
uint32_t hashName(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 16777619u;
    }
    return h;
}

RGB colorFromName(const std::string& s) {
    uint32_t h = hashName(s);
    double hue = (h % 360);
    double sat = 0.55 + ((h >> 9) % 30) / 100.0;
    double val = 0.85 + ((h >> 17) % 15) / 100.0;
    return hsv(hue, sat, val);
}

// The state must start non-zero: shifts and xors of zero give zero, so the sequence would never
// leave it.
uint32_t Rand::next() {
    // xorshift32
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
// Keeps the upper 24 bits and divides by 2^24, so the result can be 0 but stays below 1.
double Rand::uniform() { return (next() >> 8) / 16777216.0; }

// The radius is clamped to half the shorter side: 30 on a 100 by 20 box becomes 10, giving a pill.
// Cairo joins consecutive arcs with straight lines, which form the sides.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the cairo context into an error state, so empty ellipses add nothing.
    // openEllipsePath has no such guard.
    if (rx <= 0 || ry <= 0) return;
    openEllipsePath(cr, cx, cy, rx, ry);
    cairo_close_path(cr);
}

// Parses prefix, digits, ".png" and nothing else: "card_12.png" with prefix "card_" gives 12. A
// mismatch returns 0, which cannot be told apart from a real number 0.
int numAfter(const std::string& n, const std::string& prefix) {
    if (n.compare(0, prefix.size(), prefix) != 0) return 0;
    std::string rest = n.substr(prefix.size());
    int v = 0;
    size_t i = 0;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') v = v * 10 + (rest[i++] - '0');
    if (i == 0 || rest.substr(i) != ".png") return 0;
    return v;
}

// Places 2n corners, alternating between ro and ri, 180 / n degrees apart; five points means steps
// of 36. rot is in degrees, and -90 puts the first outer point at the top because y grows
// downwards.
void starPath(cairo_t* cr, double cx, double cy, double ro, double ri, int n, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * n; ++i) {
        double a = (rot + i * 180.0 / n) * M_PI / 180.0;
        double r = (i % 2) ? ri : ro;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Runs from the bottom tip up the left lobe to the notch, then back down the right one with
// mirrored control points.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.45 * s);
    cairo_curve_to(cr, cx - 0.9 * s, cy - 0.1 * s, cx - 0.5 * s, cy - 0.75 * s, cx, cy - 0.3 * s);
    cairo_curve_to(cr, cx + 0.5 * s, cy - 0.75 * s, cx + 0.9 * s, cy - 0.1 * s, cx, cy + 0.45 * s);
    cairo_close_path(cr);
}

void cloudPath(cairo_t* cr, double cx, double cy, double w, double h) {
    // Overlapping circles along an ellipse, merged by the non-zero fill rule.
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        double a = 2 * M_PI * i / n;
        double px = cx + 0.36 * w * std::cos(a), py = cy + 0.30 * h * std::sin(a);
        // The radius cycles through 0.22, 0.27 and 0.32 of the shorter side to make the edge
        // uneven.
        double r = std::min(w, h) * (0.22 + 0.05 * ((i * 7) % 3));
        cairo_new_sub_path(cr);
        cairo_arc(cr, px, py, r, 0, 2 * M_PI);
    }
    // Fills the middle, which the ring of circles can leave open.
    ellipsePath(cr, cx, cy, 0.38 * w, 0.32 * h);
}

void polygonPath(cairo_t* cr, const std::vector<std::pair<double, double>>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].first, pts[0].second);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].first, pts[i].second);
    cairo_close_path(cr);
}

RGB outlineOf(RGB base) { return darken(base, 0.6); }

// The transform is restored before any stroke, so the path keeps its elliptical shape while the
// pen keeps an even width.
void openEllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Leaves the path in place so the caller can stroke it or must clear it; radialShadeFill does the
// same.
void linearShadeFill(cairo_t* cr, RGB c, double x0, double y0, double x1, double y1, double lighter,
                     double darker, double a) {
    RGB l = lighten(c, lighter), d = darken(c, darker);
    linearGradient(cr, x0, y0, x1, y1, {{0, l, a}, {0.5, c, a}, {1, d, a}});
    cairo_fill_preserve(cr);
}

void radialShadeFill(cairo_t* cr, RGB c, double cx, double cy, double r, double lighter, double darker,
                     double a) {
    RGB l = lighten(c, lighter), d = darken(c, darker);
    radialGradient(cr, cx, cy, r * 0.05, cx, cy, r, {{0, l, a}, {0.6, c, a}, {1, d, a}});
    cairo_fill_preserve(cr);
}

void roundStroke(cairo_t* cr, RGB c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void whiteStroke(cairo_t* cr, double width, double halo, double edgeAlpha) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, {0.1, 0.15, 0.2}, edgeAlpha);
    cairo_set_line_width(cr, width * halo);
    cairo_stroke_preserve(cr);
    setColor(cr, {1, 1, 1});
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Uses up the current path in both branches. The gradient spans the path's own top and bottom, so
// the shading fits any size.
void shadedFillOutline(cairo_t* cr, RGB base, RGB outline, double lw) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    RGB top = lighten(base, 0.35), bot = darken(base, 0.12);
    linearGradient(cr, 0, y0, 0, y1, {{0, top}, {0.55, base}, {1, bot}});
    cairo_fill_preserve(cr);
    if (lw > 0) {
        roundStroke(cr, outline, lw);
    } else {
        cairo_new_path(cr);
    }
}

// Strokes at double width first, then fills over the inner half, so lw remains visible outside.
// Outlines running inside overlapping subpaths are covered too. Passing 0 on avoids a second
// stroke and clears the path.
void shadedFillSilhouette(cairo_t* cr, RGB base, RGB outline, double lw) {
    setColor(cr, outline);
    cairo_set_line_width(cr, lw * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    shadedFillOutline(cr, base, outline, 0);
}

void shadedFill(cairo_t* cr, RGB base, double lw) { shadedFillOutline(cr, base, outlineOf(base), lw); }

void ballFill(cairo_t* cr, RGB base, double lw) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    double w = x1 - x0, h = y1 - y0;
    RGB hi = lighten(base, 0.6), lo = darken(base, 0.25);
    // For a 100 by 100 shape the highlight sits at (35, 30) with radius 5, and the fade ends on a
    // circle of radius 75 around the centre, just beyond the corners.
    radialGradient(cr, x0 + 0.35 * w, y0 + 0.3 * h, 0.05 * std::max(w, h), x0 + 0.5 * w, y0 + 0.5 * h, 0.75 * std::max(w, h),
                   {{0, hi},
                    {0.45, base},
                    {1, lo}});
    cairo_fill_preserve(cr);
    if (lw > 0) {
        setColor(cr, outlineOf(base));
        cairo_set_line_width(cr, lw);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, std::min(w, h) / 2);
    linearGradient(cr, 0, y, 0, y + h, {{0, {1, 1, 1}, alpha}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Builds a unit circle under a scaled transform, so the gradient is squashed along with the shape
// and reaches zero alpha exactly at its rim. Both radii must be non-zero.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    radialGradient(cr, 0, 0, 0, 0, 0, 1,
                   {{0, {0, 0, 0}, alpha},
                    {0.6, {0, 0, 0}, alpha * 0.6},
                    {1, {0, 0, 0}, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

static void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Centres the visible ink, not the advance box. With x_bearing 2, width 40 and cx 100, x is 78 and
// the ink spans 80 to 120. The mutex is not recursive, so code holding it must not call in here.
void textCentered(cairo_t* cr, const std::string& text, double cx, double cy, double size, RGB fill,
                  RGB outline, double outlineWidth, bool bold) {
    std::lock_guard<std::mutex> lock(g_textMutex);
    cairo_save(cr);
    selectFont(cr, size, bold);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    double x = cx - (te.x_bearing + te.width / 2), y = cy - (te.y_bearing + te.height / 2);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        setColor(cr, outline);
        // Doubled because the fill afterwards hides the inner half of the stroke.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Measures at size 100 and scales in proportion: ink of 250 by 80 in a box of 100 by 40 gives
// min(0.4, 0.5) * 100 = 40. The floor of 4 wins over the box and over maxSize, so tiny boxes can
// still overflow. Text without ink returns maxSize. Outline width is not counted.
double fitTextSize(cairo_t* cr, const std::string& text, double maxW, double maxH, double maxSize,
                   bool bold) {
    std::lock_guard<std::mutex> lock(g_textMutex);
    cairo_save(cr);
    selectFont(cr, 100, bold);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    cairo_restore(cr);
    if (te.width <= 0 || te.height <= 0) return maxSize;
    double s = std::min(maxW / te.width, maxH / te.height) * 100;
    return std::max(4.0, std::min(s, maxSize));
}

void drawBone(cairo_t* cr, double cx, double cy, double len, double th, double ang, RGB c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, ang * M_PI / 180);
    // Knob centres lie 0.7 r inside each end, so the bone reaches 0.3 r beyond len / 2 on both
    // sides.
    double hl = len / 2, r = th * 0.62;
    roundedRect(cr, -hl + r * 0.6, -th / 2, len - 1.2 * r, th, th * 0.2);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, sx * (hl - r * 0.7), sy * th * 0.42, r, 0, 2 * M_PI);
        }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The knobs overlap the shaft: outline the silhouette only.
    shadedFillSilhouette(cr, c, outlineOf(c), std::max(1.5, th * 0.12) * 0.75);
    cairo_restore(cr);
}

void drawBall(cairo_t* cr, double cx, double cy, double r, RGB c) {
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    ballFill(cr, c, std::max(1.5, r * 0.08));
    // A stripe around the ball.
    cairo_arc(cr, cx, cy, r * 0.98, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_set_line_width(cr, r * 0.22);
    setColor(cr, {1, 1, 1}, 0.85);
    cairo_move_to(cr, cx - r, cy + r * 0.15);
    cairo_curve_to(cr, cx - r * 0.3, cy - r * 0.25, cx + r * 0.3, cy - r * 0.25, cx + r, cy + r * 0.15);
    cairo_stroke(cr);
    // Drops the clip, then the rim is stroked again because the stripe has painted over its inner
    // part.
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColor(cr, outlineOf(c));
    cairo_set_line_width(cr, std::max(1.5, r * 0.08));
    cairo_stroke(cr);
}

// Petals are painted one by one from the top, each overlapping the last; the centre comes at the
// end to cover their inner ends.
void drawFlower(cairo_t* cr, double cx, double cy, double r, RGB petal, RGB centre) {
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        ellipsePath(cr, cx + 0.55 * r * std::cos(a), cy + 0.55 * r * std::sin(a), 0.42 * r, 0.42 * r);
        shadedFill(cr, petal, std::max(1.0, r * 0.07));
    }
    cairo_arc(cr, cx, cy, 0.32 * r, 0, 2 * M_PI);
    ballFill(cr, centre, std::max(1.0, r * 0.06));
}

void drawPaw(cairo_t* cr, double cx, double cy, double r, RGB c) {
    ellipsePath(cr, cx, cy + 0.25 * r, 0.55 * r, 0.45 * r);
    shadedFill(cr, c, std::max(1.0, r * 0.07));
    const double toes[4][2] = {{-0.6, -0.35}, {-0.22, -0.7}, {0.22, -0.7}, {0.6, -0.35}};
    for (auto& t : toes) {
        ellipsePath(cr, cx + t[0] * r, cy + t[1] * r, 0.22 * r, 0.27 * r);
        shadedFill(cr, c, std::max(1.0, r * 0.06));
    }
}

// (cx, cy) is not the middle of the shape: it reaches 1.6 r up to the tip but only 1.1 r down.
void drawDrop(cairo_t* cr, double cx, double cy, double r, RGB c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - 1.6 * r);
    cairo_curve_to(cr, cx + 0.4 * r, cy - 0.9 * r, cx + r, cy - 0.4 * r, cx + r, cy + 0.1 * r);
    cairo_arc(cr, cx, cy + 0.1 * r, r, 0, M_PI);
    cairo_curve_to(cr, cx - r, cy - 0.4 * r, cx - 0.4 * r, cy - 0.9 * r, cx, cy - 1.6 * r);
    cairo_close_path(cr);
    ballFill(cr, c, std::max(1.0, r * 0.1));
}

void drawLeaf(cairo_t* cr, double cx, double cy, double len, double ang, RGB c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, ang * M_PI / 180);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -len / 2, 0);
    cairo_curve_to(cr, -len / 4, -len * 0.38, len / 4, -len * 0.38, len / 2, 0);
    cairo_curve_to(cr, len / 4, len * 0.38, -len / 4, len * 0.38, -len / 2, 0);
    cairo_close_path(cr);
    shadedFill(cr, c, std::max(1.0, len * 0.05));
    setColor(cr, outlineOf(c), 0.8);
    cairo_set_line_width(cr, std::max(1.0, len * 0.03));
    // shadedFill has used up the outline, so the midrib starts a fresh path. It stops at 0.4 len,
    // short of the tip at 0.5.
    cairo_move_to(cr, -len / 2, 0);
    cairo_line_to(cr, len * 0.4, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace gen
