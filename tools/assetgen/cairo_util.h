#pragma once
// Small drawing helpers shared by the art modules: colours, outlined and shaded shapes, text.
// Everything is deterministic: colours chosen "at random" come from a hash of a name.
#include <cairo.h>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace gen {

struct RGB {
    double r = 0, g = 0, b = 0;
};

RGB rgb(uint32_t hex);                      // 0xRRGGBB
RGB hsv(double h, double s, double v);      // h in degrees
RGB mix(RGB a, RGB b, double t);            // t = 0 gives a
RGB lighten(RGB c, double t);               // towards white
RGB darken(RGB c, double t);                // towards black
void setColor(cairo_t* cr, RGB c, double alpha = 1.0);

// Gradients: each sets a new gradient as the source (the current matrix places it, as with
// any source). Linear from (x0, y0) to (x1, y1); radial from circle (x0, y0, r0) to (x1, y1, r1).
struct ColorStop {
    double offset;
    RGB c;
    double alpha = 1.0;
};
void linearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<ColorStop> stops);
void radialGradient(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                    std::initializer_list<ColorStop> stops);

uint32_t hashName(const std::string& s);    // FNV-1a, stable across runs and machines
RGB colorFromName(const std::string& s);    // a bright, saturated colour picked by the hash
// A tiny deterministic random source for scattering details (seeded from a name).
struct Rand {
    uint32_t state;
    explicit Rand(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    uint32_t next();
    double uniform();                       // [0, 1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
};
// The figure and tool art's scatter source: an LCG giving [0, 1). The salt keeps the puppy's
// and the teeth's sequences apart for the same seed.
struct Lcg {
    unsigned s;
    Lcg(unsigned seed, unsigned salt) : s(seed * 2654435761u + salt) {}
    double operator()() { s = s * 1664525u + 1013904223u; return (s >> 8) / double(1 << 24); }
};

// The number in a name made of prefix, digits and ".png" ("Dog_Cap3.png" -> 3); else 0.
int numAfter(const std::string& name, const std::string& prefix);

// Paths (they only build the path; fill or stroke afterwards).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double rotationDeg = -90);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void cloudPath(cairo_t* cr, double cx, double cy, double w, double h);
void polygonPath(cairo_t* cr, const std::vector<std::pair<double, double>>& pts);

// Fills the current path with a vertical gradient (lighter on top) and strokes it with a dark
// outline of the base colour; the path is consumed.
void shadedFill(cairo_t* cr, RGB base, double lineWidth);
// Same, with an explicit outline colour.
void shadedFillOutline(cairo_t* cr, RGB base, RGB outline, double lineWidth);
// For paths made of overlapping pieces (clouds): the outline is drawn first and the fill over
// it, so only the silhouette keeps a border.
void shadedFillSilhouette(cairo_t* cr, RGB base, RGB outline, double lineWidth);
// Radial "ball" shading: light spot at the upper left.
void ballFill(cairo_t* cr, RGB base, double lineWidth);
// A soft white gloss on the upper part of a box.
void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.35);
// A blurred-looking oval shadow (several transparent rings).
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.3);
// Outline colour that goes with a fill colour.
RGB outlineOf(RGB base);

// The figure and tool art's own shading (the puppy, its wearables, the teeth tools): each
// module keeps its tones, these keep the drawing. Unlike ellipsePath the oval is left open and
// its radii are not checked.
void openEllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path (kept) from `lighter`-lightened c at (x0,y0) over c to
// `darker`-darkened c at (x1,y1), with alpha a.
void linearShadeFill(cairo_t* cr, RGB c, double x0, double y0, double x1, double y1, double lighter,
                     double darker, double a);
// Fills the current path (kept) from a lightened centre at (cx,cy) over c to a darkened rim at r.
void radialShadeFill(cairo_t* cr, RGB c, double cx, double cy, double r, double lighter, double darker,
                     double a);
// Strokes the current path in c with round joins and caps.
void roundStroke(cairo_t* cr, RGB c, double width);
// A thick white stroke of the current path over a soft dark edge `halo` times as wide, so a
// tick, a cross or an arrow reads on any colour.
void whiteStroke(cairo_t* cr, double width, double halo = 1.35, double edgeAlpha = 0.35);

// Draws a picture that must fit its w x h canvas (image coordinates, identity matrix): when
// draw's ink would reach the outer pixel, it is drawn again shrunk about (fx, fy) just enough
// to keep a clear border, so a working point there (a tip, a centre) stays where it is.
void drawFitted(cairo_t* cr, double w, double h, double fx, double fy, const std::function<void(cairo_t*)>& draw);

// Text with cairo's toy API (DejaVu Sans). size is the font size in pixels.
// Centred on (cx, cy) by the ink extents; outlineWidth 0 draws no outline.
void textCentered(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                  RGB fill, RGB outline, double outlineWidth, bool bold = true);
// The largest font size (up to maxSize) at which text fits maxW x maxH.
double fitTextSize(cairo_t* cr, const std::string& text, double maxW, double maxH,
                   double maxSize, bool bold = true);

// Small pictograms drawn in a box (x, y, w, h), coloured and outlined.
void drawBone(cairo_t* cr, double cx, double cy, double len, double thick, double angleDeg, RGB c);
void drawBall(cairo_t* cr, double cx, double cy, double r, RGB c);
void drawFlower(cairo_t* cr, double cx, double cy, double r, RGB petal, RGB centre);
void drawPaw(cairo_t* cr, double cx, double cy, double r, RGB c);
void drawDrop(cairo_t* cr, double cx, double cy, double r, RGB c);
void drawLeaf(cairo_t* cr, double cx, double cy, double len, double angleDeg, RGB c);

}  // namespace gen
