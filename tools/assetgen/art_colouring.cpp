// Colouring: ten line-art pages of a puppy's day (black outlines on a transparent ground, so the
// paint under them shows through and the lines stay on top), the white paper, the wooden board,
// the pencils and the two round buttons.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

// M_PI is a common extension of the maths header, not part of standard C++, so some compilers need
// a define before it exists.
const double PI = M_PI;
constexpr double kLine = 5.0;     // outlines
constexpr double kDetail = 3.5;   // fur, toes, stripes
using XY = std::pair<double, double>;
using XYR = std::tuple<double, double, double>;

// ---- line-art pen ------------------------------------------------------------------------------
// Shapes are built in a local frame (origin, scale), lines keep their width in page pixels.
struct Pen {
    // Borrowed: a Pen neither creates nor destroys the context, and the pens made by at() draw on
    // the same one. Its surface needs an alpha channel, because front, wipe and silhouette cut
    // holes in the ink that must end up transparent, not white.
    cairo_t* cr;
    // With these defaults local units are page pixels. A pen at (195, 528) with scale 104 puts the
    // local point (0, -2.05) at x 195, y 528 - 213.2 = 314.8.
    double ox = 0, oy = 0, s = 1;

    // Runs build in the local frame and leaves the resulting path on the context for the caller to
    // stroke or fill. Cairo's save and restore do not cover the path, so it survives the restore
    // below with its points already placed on the page. Nothing here clears an older path, so
    // whoever draws before this must have used theirs up.
    template <class F>
    void path(F build) const {
        cairo_save(cr);
        cairo_translate(cr, ox, oy);
        cairo_scale(cr, s, s);
        build(cr);
        // Restoring before the stroke is what keeps lines even: cairo scales the line width by the
        // transform in force when it strokes. Under a scale of 104 a 5 px outline would come out
        // 520 px wide.
        cairo_restore(cr);
    }
    // Inks the current path and uses it up, so the next shape starts from nothing. Round joins and
    // caps also hide the small notch where an arc's end meets its start.
    void stroke(double lw = kLine) const {
        cairo_set_source_rgb(cr, 0.07, 0.07, 0.09);
        cairo_set_line_width(cr, lw);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // A shape in front: what lies behind it inside is wiped out, then its outline.
    template <class F>
    void front(F build, double lw = kLine) const {
        // The order in which shapes are drawn is their depth: each call erases the older lines
        // inside its own area. The fill must keep the path for the outline that follows. An open
        // path is closed for the fill but not for the stroke, which is how legs and doors get an
        // edge without a line.
        path(build);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(cr);
        // The operator stays set on the context, so without this step the outline, and whatever is
        // drawn next, would erase instead of paint.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        stroke(lw);
    }
    // Ink with nothing erased under it, so older lines stay visible through the shape. It suits
    // open strokes and details that lie on top of a shape drawn by front.
    template <class F>
    void line(F build, double lw = kLine) const {
        path(build);
        stroke(lw);
    }
    // Solid ink: pupils, noses.
    template <class F>
    void solid(F build) const {
        path(build);
        cairo_set_source_rgb(cr, 0.07, 0.07, 0.09);
        cairo_fill(cr);
    }
    // Cuts a hole with no outline. Inside solid ink it makes a glint that takes the colour of the
    // paint under the page.
    template <class F>
    void wipe(F build) const {
        path(build);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    // Overlapping pieces (a tree's crown) outlined as one: a double line all round each, then
    // the inside of them all wiped, which leaves the outer half of the line.
    template <class F>
    void silhouette(F build, double lw = kLine) const {
        // The path is built twice because the stroke uses it up. At lw 5 the stroke is 10 px wide,
        // 5 on either side of the edge. All strokes come before the wipe, so the parts running
        // through a neighbouring piece go too. The pieces must turn the same way, since cairo's
        // default winding rule would otherwise leave gaps where they overlap.
        path(build);
        stroke(2 * lw);
        path(build);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    // The new origin and scale replace this pen's; they are not combined with them. A caller
    // placing a part relative to a figure has to work from ox, oy and s itself, as the puppies do
    // for their heads.
    Pen at(double x, double y, double scale) const { return {cr, x, y, scale}; }
};

void oval(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Starting a sub-path keeps cairo from joining the arc to the previous point with a straight
    // line, so several ovals can share one path.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle is stretched to the two radii, and the stretch is undone before anyone strokes
    // it. Both radii must be nonzero, because cairo rejects a zero scale and the context then
    // stays in an error state.
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
}

// The part of circle 1 outside circle 2 (they must cross), as one closed path.
void crescent(cairo_t* cr, double x1, double y1, double r1, double x2, double y2, double r2) {
    // Finds the two crossing points P and Q: a is the distance from centre 1 to their common
    // chord, h half the chord. For the moon (58 at 380, 110 and 50 at 408, 92) d is about 33.3, a
    // 29.6 and h 49.9, so P is near (432, 136) and Q near (378, 52). The centres must differ, as d
    // is a divisor. The max keeps rounding from feeding the root a negative number.
    const double dx = x2 - x1, dy = y2 - y1, d = std::hypot(dx, dy);
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d), h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    const double mx = x1 + a * dx / d, my = y1 + a * dy / d;
    const double px = mx - h * dy / d, py = my + h * dx / d, qx = mx + h * dy / d, qy = my - h * dx / d;
    const double p1 = std::atan2(py - y1, px - x1), q1 = std::atan2(qy - y1, qx - x1);
    const double p2 = std::atan2(py - y2, px - x2), q2 = std::atan2(qy - y2, qx - x2);
    cairo_new_sub_path(cr);
    // The outer edge runs from P to Q by growing angle, the way round that faces away from circle
    // 2. For the moon p1 is about 0.46 and q1 about -1.61, so a full turn is added and the arc
    // ends at 4.68.
    cairo_arc(cr, x1, y1, r1, p1, q1 < p1 ? q1 + 2 * PI : q1);
    // The inner edge returns from Q to P by falling angle, along the part of circle 2 that lies
    // inside circle 1. Here the end must be the smaller angle, hence the turn taken off: the moon
    // goes from about -2.21 to -5.21.
    cairo_arc_negative(cr, x2, y2, r2, q2, p2 > q2 ? p2 - 2 * PI : p2);
    cairo_close_path(cr);
}

// ---- the puppy ----------------------------------------------------------------------------------
// Units: the puppy's head is about 1.4 wide; the origin is the ground between its front paws.

struct Face {
    // The pages fill this by position, as in {false, true} for awake with the tongue out, so
    // swapping the two fields would silently change the faces.
    bool asleep = false;
    bool tongue = false;
};

// Head, floppy ears and face centred at (0, 0) of the pen.
void puppyHead(const Pen& p, Face f) {
    // The head is built from back to front: skull, patch, ears, muzzle, then the features. It
    // erases what it covers, so it has to come after the body and before anything that should sit
    // on it, such as paws or a hat.
    p.front([](cairo_t* cr) { oval(cr, 0, 0, 0.74, 0.62); });
    // A patch round the left eye.
    p.line([](cairo_t* cr) {
        cairo_move_to(cr, -0.52, -0.36);
        cairo_curve_to(cr, -0.2, -0.42, -0.08, -0.22, -0.14, -0.02);
        cairo_curve_to(cr, -0.2, 0.12, -0.45, 0.14, -0.6, 0.02);
    }, kDetail);
    // The ears come after the patch on purpose. The patch is an open line whose ends, at x -0.52
    // and -0.6, lie under the left ear, and the ear's wipe trims them so that the patch seems to
    // run beneath it.
    for (int side : {-1, 1}) {
        p.front([side](cairo_t* cr) {
            // The sign mirrors the outline: the same numbers give the left ear for -1 and the
            // right ear for 1.
            const double d = side;
            cairo_move_to(cr, d * 0.42, -0.5);
            cairo_curve_to(cr, d * 0.78, -0.66, d * 1.08, -0.36, d * 1.02, 0.12);
            cairo_curve_to(cr, d * 0.98, 0.46, d * 0.8, 0.6, d * 0.68, 0.42);
            cairo_curve_to(cr, d * 0.58, 0.2, d * 0.6, -0.1, d * 0.42, -0.5);
            cairo_close_path(cr);
        });
    }
    // Muzzle, nose, mouth.
    p.front([](cairo_t* cr) { oval(cr, 0, 0.3, 0.36, 0.25); }, kDetail);
    p.solid([](cairo_t* cr) { oval(cr, 0, 0.17, 0.13, 0.085); });
    // The glint is a hole in the ink of the nose, so it has to follow the solid oval.
    p.wipe([](cairo_t* cr) { oval(cr, -0.04, 0.14, 0.035, 0.022); });
    p.line([](cairo_t* cr) {
        cairo_move_to(cr, 0, 0.25);
        cairo_line_to(cr, 0, 0.33);
        cairo_curve_to(cr, -0.04, 0.42, -0.16, 0.42, -0.2, 0.34);
        cairo_move_to(cr, 0, 0.33);
        cairo_curve_to(cr, 0.04, 0.42, 0.16, 0.42, 0.2, 0.34);
    }, kDetail);
    // The tongue starts at y 0.4, the depth of the mouth's two curves, so it hangs from them.
    // Being drawn later, it wipes the bit of mouth line it overlaps.
    if (f.tongue)
        p.front([](cairo_t* cr) {
            cairo_move_to(cr, -0.08, 0.4);
            cairo_curve_to(cr, -0.1, 0.56, 0.1, 0.56, 0.08, 0.4);
            cairo_close_path(cr);
        }, kDetail);
    for (int side : {-1, 1}) {
        const double x = side * 0.27;
        // A closed eye is one sagging line. An open eye is a solid pupil with a hole in it, and
        // the hole is shifted by +0.03 on both sides, not mirrored, so both eyes catch the light
        // from the same direction.
        if (f.asleep) {
            p.line([x](cairo_t* cr) {
                cairo_move_to(cr, x - 0.12, -0.1);
                cairo_curve_to(cr, x - 0.06, -0.02, x + 0.06, -0.02, x + 0.12, -0.1);
            }, kLine);
        } else {
            p.solid([x](cairo_t* cr) { oval(cr, x, -0.12, 0.095, 0.125); });
            p.wipe([x](cairo_t* cr) { circle(cr, x + 0.03, -0.17, 0.035); });
        }
    }
    // Brows.
    for (int side : {-1, 1})
        p.line([side](cairo_t* cr) {
            const double x = side * 0.27;
            cairo_move_to(cr, x - 0.08, -0.34);
            cairo_curve_to(cr, x - 0.03, -0.38, x + 0.03, -0.38, x + 0.08, -0.34);
        }, kDetail);
}

// A paw seen from the front, centred on (x, y), with two toe lines.
void paw(const Pen& p, double x, double y, double rx = 0.21, double ry = 0.12) {
    // The toe lines are set as fractions of the radii, so they fit a paw of any size: at rx 0.21
    // they stand 0.07 either side of the middle. They end at 0.65 of ry, inside the oval, whose
    // edge is at about 0.94 there.
    p.front([=](cairo_t* cr) { oval(cr, x, y, rx, ry); });
    p.line([=](cairo_t* cr) {
        for (double t : {-0.33, 0.33}) {
            cairo_move_to(cr, x + t * rx, y - ry * 0.1);
            cairo_line_to(cr, x + t * rx, y + ry * 0.65);
        }
    }, kDetail * 0.8);
}

struct Sitting {
    // The pages set these by position too: {{false, true}, true, true} means awake, tongue out,
    // collar on, tail to the left. Keep the order when adding a field, and add it at the end.
    Face face;
    bool collar = true;
    bool tailLeft = false;
};

// A puppy sitting, facing us: base at the pen's origin, about 3.3 tall.
void puppySitting(const Pen& p, Sitting o = {}) {
    // Mirrors the tail alone. The parts are drawn from the back forward, and each hides the raw
    // joint of the one before: the haunch covers the tail's root, the body the inner haunches, and
    // the head the top of the collar.
    const double t = o.tailLeft ? -1 : 1;
    p.front([t](cairo_t* cr) {   // tail, wagging up
        cairo_move_to(cr, t * 0.45, -0.4);
        cairo_curve_to(cr, t * 0.95, -0.5, t * 1.15, -0.9, t * 1.02, -1.3);
        cairo_curve_to(cr, t * 0.98, -1.38, t * 0.88, -1.36, t * 0.88, -1.26);
        cairo_curve_to(cr, t * 0.92, -0.95, t * 0.78, -0.72, t * 0.45, -0.62);
        cairo_close_path(cr);
    });
    for (int side : {-1, 1}) {   // haunches and hind paws
        p.front([side](cairo_t* cr) { oval(cr, side * 0.52, -0.36, 0.34, 0.36); });
        paw(p, side * 0.7, -0.07, 0.24, 0.12);
    }
    p.front([](cairo_t* cr) {   // body
        cairo_move_to(cr, -0.34, -1.45);
        cairo_curve_to(cr, -0.5, -1.0, -0.62, -0.45, -0.46, -0.05);
        cairo_line_to(cr, 0.46, -0.05);
        cairo_curve_to(cr, 0.62, -0.45, 0.5, -1.0, 0.34, -1.45);
        cairo_close_path(cr);
    });
    p.line([](cairo_t* cr) {   // chest fur
        cairo_move_to(cr, -0.18, -1.25);
        cairo_curve_to(cr, -0.12, -1.05, 0.12, -1.05, 0.18, -1.25);
    }, kDetail);
    for (int side : {-1, 1}) {   // front legs
        // The leg's path is left open at the top, so its sides run into the chest without a line
        // across. The fill still closes it and clears the body's lower edge behind the leg.
        p.front([side](cairo_t* cr) {
            const double x = side * 0.2;
            cairo_move_to(cr, x - 0.12, -0.95);
            cairo_line_to(cr, x - 0.13, -0.12);
            cairo_line_to(cr, x + 0.13, -0.12);
            cairo_line_to(cr, x + 0.12, -0.95);
        });
        // Drawn after its leg, the paw wipes away the leg's bottom line at y -0.12 and leaves no
        // seam at the ankle.
        paw(p, side * 0.2, -0.1);
    }
    if (o.collar) {
        // The band covers the top edge of the body at y -1.45. The head, whose chin reaches about
        // -1.43, is drawn later and hides the band's upper part.
        p.front([](cairo_t* cr) {
            cairo_move_to(cr, -0.42, -1.5);
            cairo_curve_to(cr, -0.2, -1.36, 0.2, -1.36, 0.42, -1.5);
            cairo_line_to(cr, 0.4, -1.36);
            cairo_curve_to(cr, 0.2, -1.22, -0.2, -1.22, -0.4, -1.36);
            cairo_close_path(cr);
        }, kDetail);
        p.front([](cairo_t* cr) { circle(cr, 0, -1.17, 0.09); }, kDetail);
    }
    // at() takes page coordinates, so the offset of 2.05 head units is multiplied by the scale
    // here. For a puppy at y 528 with scale 104 the head's centre lands at about 315 and its top
    // at about 250.
    puppyHead(p.at(p.ox, p.oy - 2.05 * p.s, p.s), o.face);
}

// A puppy lying down asleep, head on its front paws: centred on the pen's origin, ~3 wide.
void puppyAsleep(const Pen& p) {
    // The tail's root at x 1.1 is left to the hind leg, which is drawn later and covers x from
    // 0.59 to 1.31.
    p.front([](cairo_t* cr) {   // tail curled round
        cairo_move_to(cr, 1.1, -0.35);
        cairo_curve_to(cr, 1.55, -0.45, 1.7, -0.1, 1.45, 0.12);
        cairo_curve_to(cr, 1.35, 0.2, 1.25, 0.12, 1.32, 0.04);
        cairo_curve_to(cr, 1.48, -0.12, 1.4, -0.3, 1.1, -0.2);
        cairo_close_path(cr);
    });
    p.front([](cairo_t* cr) { oval(cr, 0.35, -0.42, 1.05, 0.5); });   // body
    p.front([](cairo_t* cr) { oval(cr, 0.95, -0.2, 0.36, 0.3); });    // hind leg
    p.line([](cairo_t* cr) {   // a few tufts on the back
        cairo_move_to(cr, 0.1, -0.9);
        cairo_curve_to(cr, 0.2, -0.82, 0.3, -0.82, 0.4, -0.9);
    }, kDetail);
    paw(p, -0.95, 0.02, 0.26, 0.12);
    paw(p, -0.38, 0.04, 0.26, 0.12);
    Face f;
    f.asleep = true;
    // The head comes last so that its chin, at about y 0.02, wipes the upper half of both paws and
    // seems to rest on them. It is a little smaller than on the sitting puppy, at 0.92 of the
    // scale.
    puppyHead(p.at(p.ox - 0.7 * p.s, p.oy - 0.55 * p.s, p.s * 0.92), f);
}

// ---- props ------------------------------------------------------------------------------------

void pageFrame(cairo_t* cr, double w, double h) {
    // The 6 px line is centred on a rectangle inset by 10, so the ink lies between 7 and 13 px
    // from the page's edge. Other lines on the pages start at 14 or 16 to meet it without
    // crossing.
    roundedRect(cr, 10, 10, w - 20, h - 20, 22);
    cairo_set_source_rgb(cr, 0.07, 0.07, 0.09);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

// Draw this before whatever stands on it, because the figures clear the line behind them. The
// pages put their feet some way below y, which sets them in front of the horizon.
void ground(const Pen& p, double w, double y) {
    p.line([=](cairo_t* cr) {
        cairo_move_to(cr, 14, y);
        // Each 60 px step rises and then dips by the same amount and comes back to y, so one wave
        // leads smoothly into the next. The last end point is held at w - 14 to stop at the frame.
        for (double x = 14; x < w - 14; x += 60)
            cairo_curve_to(cr, x + 20, y - 10, x + 40, y + 10, std::min(w - 14, x + 60), y);
    });
    p.line([=](cairo_t* cr) {   // grass tufts
        // A tuft is three blades, the outer two leaning 6 px towards the middle one, and tufts
        // repeat at 95 px.
        for (double x = 40; x < w - 30; x += 95) {
            cairo_move_to(cr, x, y + 30);
            cairo_line_to(cr, x + 6, y + 14);
            cairo_move_to(cr, x + 12, y + 30);
            cairo_line_to(cr, x + 12, y + 10);
            cairo_move_to(cr, x + 24, y + 30);
            cairo_line_to(cr, x + 18, y + 14);
        }
    }, kDetail);
}

void sun(const Pen& p, double x, double y, double r) {
    p.front([=](cairo_t* cr) { circle(cr, x, y, r); });
    p.line([=](cairo_t* cr) {
        for (int i = 0; i < 10; ++i) {
            // Ten rays stand 36 degrees apart, turned a little so that none is exactly level. They
            // run from 1.3 to 1.7 radii and do not touch the disc: for r 36 that is from about 47
            // to 61 px.
            const double a = i * PI / 5 + 0.2;
            cairo_move_to(cr, x + std::cos(a) * r * 1.3, y + std::sin(a) * r * 1.3);
            cairo_line_to(cr, x + std::cos(a) * r * 1.7, y + std::sin(a) * r * 1.7);
        }
    });
}

void cloudLine(const Pen& p, double x, double y, double s) {
    // s is half the width of the flat base, not the height. The top bulge reaches about 0.96 s
    // above y, so with s 46 the cloud stands some 44 px tall.
    p.front([=](cairo_t* cr) {
        cairo_move_to(cr, x - 1.0 * s, y);
        cairo_curve_to(cr, x - 1.3 * s, y - 0.5 * s, x - 0.7 * s, y - 0.8 * s, x - 0.4 * s, y - 0.5 * s);
        cairo_curve_to(cr, x - 0.3 * s, y - 1.1 * s, x + 0.5 * s, y - 1.1 * s, x + 0.5 * s, y - 0.55 * s);
        cairo_curve_to(cr, x + 0.9 * s, y - 0.8 * s, x + 1.35 * s, y - 0.3 * s, x + 1.0 * s, y);
        cairo_close_path(cr);
    });
}

void ballProp(const Pen& p, double x, double y, double r) {
    p.front([=](cairo_t* cr) { circle(cr, x, y, r); });
    p.line([=](cairo_t* cr) {
        cairo_move_to(cr, x - r, y);
        cairo_curve_to(cr, x - r * 0.4, y - r * 0.45, x + r * 0.4, y - r * 0.45, x + r, y);
        // The second seam starts at (-0.92, 0.38) radii, which is about 0.995 from the centre, so
        // its ends meet the outline.
        cairo_move_to(cr, x - r * 0.92, y + r * 0.38);
        cairo_curve_to(cr, x - r * 0.35, y + r * 0.02, x + r * 0.35, y + r * 0.02, x + r * 0.92, y + r * 0.38);
        cairo_move_to(cr, x, y - r);
        cairo_curve_to(cr, x - r * 0.35, y - r * 0.4, x - r * 0.35, y + r * 0.4, x, y + r);
    }, kDetail);
    // The arc has no sub-path of its own. That works because the stroke before it emptied the
    // path, which leaves no point for cairo to draw a joining line from. With y pointing down,
    // these angles give the upper left quarter.
    p.line([=](cairo_t* cr) { cairo_arc(cr, x - r * 0.35, y - r * 0.45, r * 0.22, PI, 1.5 * PI); }, kDetail);
}

void boneProp(const Pen& p, double x, double y, double len, double angle) {
    p.front([=](cairo_t* cr) {
        // The move and the turn happen inside the build, so Pen::path's restore undoes them along
        // with the pen's own frame. The angle is in radians, and a positive one turns the bone
        // clockwise on the page.
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        // h is half the shaft's thickness, e half of len and k sets the knobs. The knobs stick out
        // past len: for 90, e is 45 and k 12.6, so the ends lie 50.7 from the middle and the bone
        // measures about 101.
        const double h = len * 0.13, e = len * 0.5, k = len * 0.14;
        cairo_move_to(cr, -e + k * 0.6, -h);
        cairo_line_to(cr, e - k * 0.6, -h);
        // cairo_arc joins its start to the current point, which draws the short links between the
        // knobs. The four arcs therefore have to follow the outline in order: upper right, lower
        // right, lower left, upper left.
        cairo_arc(cr, e - k * 0.3, -h - k * 0.35, k * 0.75, 0.75 * PI, 2.3 * PI);
        cairo_arc(cr, e - k * 0.3, h + k * 0.35, k * 0.75, 1.7 * PI, 3.25 * PI);
        cairo_line_to(cr, -e + k * 0.6, h);
        cairo_arc(cr, -e + k * 0.3, h + k * 0.35, k * 0.75, -0.25 * PI, 1.3 * PI);
        cairo_arc(cr, -e + k * 0.3, -h - k * 0.35, k * 0.75, 0.7 * PI, 2.25 * PI);
        cairo_close_path(cr);
    });
}

void bowlProp(const Pen& p, double x, double y, double w, bool food) {
    // The food goes first, so that the bowl's wipe hides the lower part of the pieces and they
    // seem to lie in it.
    if (food)
        p.front([=](cairo_t* cr) {
            // The pieces overlap and share one path, so their outlines cross. For w 150 they are
            // 18 px apart with a radius of 13.5, and odd ones sit 9 px higher.
            for (int i = 0; i < 6; ++i) circle(cr, x - w * 0.3 + i * w * 0.12, y - w * 0.3 - (i % 2) * w * 0.06, w * 0.09);
        }, kDetail);
    p.front([=](cairo_t* cr) {
        cairo_move_to(cr, x - w * 0.5, y - w * 0.3);
        cairo_line_to(cr, x + w * 0.5, y - w * 0.3);
        cairo_curve_to(cr, x + w * 0.45, y, x + w * 0.35, y + w * 0.05, x + w * 0.3, y + w * 0.05);
        cairo_line_to(cr, x - w * 0.3, y + w * 0.05);
        cairo_curve_to(cr, x - w * 0.35, y + w * 0.05, x - w * 0.45, y, x - w * 0.5, y - w * 0.3);
        cairo_close_path(cr);
    });
    // A bone painted on the bowl.
    boneProp(p, x, y - w * 0.13, w * 0.36, 0);
}

void flowerProp(const Pen& p, double x, double y, double r, double stem) {
    // stem is a length downwards from the flower's centre, so y + stem is where the flower stands.
    // The stem is drawn first and the petals then hide its top.
    p.line([=](cairo_t* cr) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - r * 0.2, y + stem * 0.4, x + r * 0.2, y + stem * 0.7, x, y + stem);
    });
    p.front([=](cairo_t* cr) {
        cairo_move_to(cr, x, y + stem * 0.6);
        cairo_curve_to(cr, x + r * 0.8, y + stem * 0.35, x + r * 1.4, y + stem * 0.5, x + r * 1.5, y + stem * 0.45);
        cairo_curve_to(cr, x + r * 1.2, y + stem * 0.75, x + r * 0.5, y + stem * 0.75, x, y + stem * 0.6);
    }, kDetail);
    for (int i = 0; i < 5; ++i) {
        // The first petal points straight up and the others follow at 72 degrees. Neighbouring
        // centres are about 0.73 r apart while a petal is 0.9 r across, so they overlap and the
        // later petal lies on top.
        const double a = i * 2 * PI / 5 - PI / 2;
        p.front([=](cairo_t* cr) { oval(cr, x + std::cos(a) * r * 0.62, y + std::sin(a) * r * 0.62, r * 0.45, r * 0.45); },
                kDetail);
    }
    // Covers the petals' inner ends, which reach in to 0.17 r from the centre.
    p.front([=](cairo_t* cr) { circle(cr, x, y, r * 0.38); }, kDetail);
}

void butterfly(const Pen& p, double x, double y, double s) {
    for (int side : {-1, 1}) {
        p.front([=](cairo_t* cr) { oval(cr, x + side * s * 0.55, y - s * 0.3, s * 0.5, s * 0.42); }, kDetail);
        p.front([=](cairo_t* cr) { oval(cr, x + side * s * 0.45, y + s * 0.35, s * 0.34, s * 0.3); }, kDetail);
    }
    // The upper wings stop 0.05 s short of the middle and the body is 0.12 s to either side, so
    // drawing it last hides the inner ends of the wings.
    p.front([=](cairo_t* cr) { oval(cr, x, y, s * 0.12, s * 0.6); }, kDetail);
    p.line([=](cairo_t* cr) {
        cairo_move_to(cr, x - s * 0.05, y - s * 0.55);
        cairo_curve_to(cr, x - s * 0.2, y - s * 0.9, x - s * 0.35, y - s * 0.95, x - s * 0.4, y - s * 0.9);
        cairo_move_to(cr, x + s * 0.05, y - s * 0.55);
        cairo_curve_to(cr, x + s * 0.2, y - s * 0.9, x + s * 0.35, y - s * 0.95, x + s * 0.4, y - s * 0.9);
    }, kDetail);
}

void star(const Pen& p, double x, double y, double r) {
    p.front([=](cairo_t* cr) { starPath(cr, x, y, r, r * 0.45, 5); }, kDetail);
}

void heart(const Pen& p, double x, double y, double s) {
    p.front([=](cairo_t* cr) { heartPath(cr, x, y, s); }, kDetail);
}

void balloon(const Pen& p, double x, double y, double r, double tx, double ty) {
    // (tx, ty) is where the string ends, so balloons given the same point look held in one bunch.
    // The string lies behind, and the knot covers its top. Its bends use fixed offsets of 20 and
    // 60, which suit a pen in page pixels but not a scaled one.
    p.line([=](cairo_t* cr) {
        cairo_move_to(cr, x, y + r * 1.25);
        cairo_curve_to(cr, x - 20, y + r * 2, tx + 20, ty - 60, tx, ty);
    }, kDetail);
    p.front([=](cairo_t* cr) {
        cairo_move_to(cr, x, y + r * 1.2);
        cairo_curve_to(cr, x - r * 1.3, y + r * 0.6, x - r * 1.1, y - r * 1.15, x, y - r * 1.15);
        cairo_curve_to(cr, x + r * 1.1, y - r * 1.15, x + r * 1.3, y + r * 0.6, x, y + r * 1.2);
        cairo_close_path(cr);
    });
    p.front([=](cairo_t* cr) {
        cairo_move_to(cr, x, y + r * 1.2);
        cairo_line_to(cr, x - r * 0.15, y + r * 1.38);
        cairo_line_to(cr, x + r * 0.15, y + r * 1.38);
        cairo_close_path(cr);
    }, kDetail);
    p.line([=](cairo_t* cr) { cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.4, PI * 1.05, PI * 1.45); }, kDetail);
}

// ---- the pages ----------------------------------------------------------------------------------

// 1: a ball in the park.
void pageBall(const Pen& p, double w, double h) {
    // The pages are laid out from back to front in fixed pixel positions. Of all they draw, only
    // the ground follows the page's width, so a page of another size would need its pictures
    // placed again.
    sun(p, 400, 92, 36);
    cloudLine(p, 150, 120, 46);
    ground(p, w, 500);
    puppySitting(p.at(195, 528, 104), {{false, true}});
    ballProp(p, 385, 478, 56);
}

// 2: at the kennel door, with its bone and bowl.
void pageKennel(const Pen& p, double w, double h) {
    ground(p, w, 512);
    p.front([](cairo_t* cr) {   // walls
        cairo_rectangle(cr, 90, 230, 300, 280);
    });
    // The roof is a closed band shaped like a chevron. The gable under it stays open to the sign:
    // at y 168 the band's inner edges leave x from about 191 to 289, which just takes the sign
    // from 200 to 280.
    p.front([](cairo_t* cr) {   // roof
        cairo_move_to(cr, 60, 250);
        cairo_line_to(cr, 240, 80);
        cairo_line_to(cr, 420, 250);
        cairo_line_to(cr, 395, 268);
        cairo_line_to(cr, 240, 122);
        cairo_line_to(cr, 85, 268);
        cairo_close_path(cr);
    });
    p.line([](cairo_t* cr) {   // planks
        // The planks stop at 150 and start again at 330, clear of the door between 160 and 320.
        // The step of 55 gives four rows, the last at 465.
        for (double y = 300; y < 510; y += 55) {
            cairo_move_to(cr, 92, y);
            cairo_line_to(cr, 150, y);
            cairo_move_to(cr, 330, y);
            cairo_line_to(cr, 388, y);
        }
    }, kDetail);
    p.front([](cairo_t* cr) {   // the round door
        cairo_move_to(cr, 160, 510);
        cairo_line_to(cr, 160, 360);
        cairo_arc(cr, 240, 360, 80, PI, 2 * PI);
        cairo_line_to(cr, 320, 510);
    });
    p.front([](cairo_t* cr) { roundedRect(cr, 200, 168, 80, 36, 8); }, kDetail);   // name sign
    heart(p, 240, 186, 22);
    // The puppy looks out, paws on the sill.
    puppyHead(p.at(240, 400, 84), {false, true});
    // The paws use the head's own frame, so they follow it if its numbers change in all three
    // calls. At 1.22 units they land at about y 502, close to the foot of the door at 510.
    paw(p.at(240, 400, 84), -0.45, 1.22, 0.28, 0.15);
    paw(p.at(240, 400, 84), 0.45, 1.22, 0.28, 0.15);
    boneProp(p, 420, 548, 90, -0.3);
    bowlProp(p, 100, 560, 100, false);
}

// 3: dinner time: the bowl, a bone and paw prints.
void pageDinner(const Pen& p, double w, double h) {
    ground(p, w, 505);
    puppySitting(p.at(300, 520, 95), {{false, true}, true, true});
    bowlProp(p, 120, 540, 150, true);
    boneProp(p, 130, 410, 110, 0.5);
    for (int i = 0; i < 3; ++i) {   // paw prints across the top
        const double x = 90 + i * 120, y = 110 + (i % 2) * 40;
        p.front([=](cairo_t* cr) { oval(cr, x, y, 22, 18); }, kDetail);
        // The three toes stand 18 px apart, with the middle one 6 px higher. For a print at y 110
        // that puts them at 84, 78 and 84.
        for (int k = -1; k <= 1; ++k) p.front([=](cairo_t* cr) { circle(cr, x + k * 18, y - 26 - (k == 0 ? 6 : 0), 8); }, kDetail);
    }
}

// 4: bath time: the tub, bubbles and a rubber duck.
void pageBath(const Pen& p, double w, double h) {
    // The lambdas capture names from a structured binding, which standard C++ allows from C++20
    // on.
    for (auto [x, y, r] : std::initializer_list<XYR>{{90.0, 150.0, 24.0}, {160, 90, 16}, {400, 120, 28}, {330, 70, 14}, {440, 220, 18}})
        p.front([=](cairo_t* cr) { circle(cr, x, y, r); }, kDetail);
    // The puppy in the water; the tub hides its body.
    puppyHead(p.at(240, 300, 100), {false, false});
    // The head's chin lies at 362, just where the rim will begin. There is no body to hide, so the
    // tub and rim must stay close under the head.
    p.front([](cairo_t* cr) {   // tub
        cairo_move_to(cr, 40, 380);
        cairo_line_to(cr, 453, 380);
        cairo_curve_to(cr, 450, 480, 410, 520, 330, 520);
        cairo_line_to(cr, 163, 520);
        cairo_curve_to(cr, 83, 520, 43, 480, 40, 380);
        cairo_close_path(cr);
    });
    // Spans y 362 to 388 and so wipes the tub's straight top line at 380.
    p.front([](cairo_t* cr) { roundedRect(cr, 28, 362, 437, 26, 12); });   // rim
    for (int side : {-1, 1}) {
        p.front([=](cairo_t* cr) {   // feet of the tub
            const double x = 246 + side * 150;
            cairo_move_to(cr, x - 18, 515);
            cairo_line_to(cr, x - 10, 560);
            cairo_line_to(cr, x + 10, 560);
            cairo_line_to(cr, x + 18, 515);
        });
        // Drawn after the rim, at y 366, so the paws lie over it. They use the same frame as the
        // head above and must be moved together with it.
        paw(p.at(240, 300, 100), side * 0.85, 0.66, 0.26, 0.14);   // paws on the rim
    }
    // The foam follows the rim and paws because it spills over them: the bubble at y 352 with
    // radius 22 reaches 374, past the rim's top edge at 362.
    for (auto [x, y, r] : std::initializer_list<XYR>{{80.0, 352.0, 22.0}, {120, 340, 30}, {370, 342, 26}, {410, 352, 18}, {160, 356, 16}})
        p.front([=](cairo_t* cr) { circle(cr, x, y, r); }, kDetail);   // foam on the water
    // The duck on the rim.
    p.front([](cairo_t* cr) { oval(cr, 395, 318, 38, 22); });
    p.front([](cairo_t* cr) { circle(cr, 378, 282, 20); });
    p.front([](cairo_t* cr) {
        cairo_move_to(cr, 360, 280);
        cairo_line_to(cr, 336, 288);
        cairo_line_to(cr, 360, 292);
        cairo_close_path(cr);
    }, kDetail);
    p.solid([](cairo_t* cr) { circle(cr, 372, 276, 3.5); });
    p.line([](cairo_t* cr) {
        cairo_move_to(cr, 392, 312);
        cairo_curve_to(cr, 404, 322, 416, 322, 424, 310);
    }, kDetail);
}

// 5: asleep on its cushion under the moon.
void pageSleep(const Pen& p, double w, double h) {
    p.front([](cairo_t* cr) { crescent(cr, 380, 110, 58, 408, 92, 50); });   // moon
    for (auto [x, y, r] : std::initializer_list<XYR>{{90.0, 90.0, 20.0}, {190, 160, 14}, {260, 70, 17}, {70, 250, 13}, {440, 250, 14}})
        star(p, x, y, r);
    p.front([](cairo_t* cr) { roundedRect(cr, 40, 440, 413, 90, 40); });   // cushion
    p.line([](cairo_t* cr) {
        for (double x = 100; x < 420; x += 80) {
            cairo_move_to(cr, x, 470);
            cairo_line_to(cr, x + 12, 482);
        }
    }, kDetail);
    // The origin is 12 px below the cushion's top edge at 440, so the puppy wipes that edge where
    // it lies and seems to sink in. Its paws end at about 466, just above the stitches.
    puppyAsleep(p.at(250, 452, 88));
    // Zzz
    p.line([](cairo_t* cr) {
        // s is half a letter's size, so the three shrink from 40 to 30 to 22 px as they rise. Each
        // begins with its own move, which keeps them apart in the single path.
        for (auto [x, y, s] : std::initializer_list<XYR>{{290.0, 300.0, 20.0}, {335, 245, 15}, {370, 200, 11}}) {
            cairo_move_to(cr, x - s, y - s);
            cairo_line_to(cr, x + s, y - s);
            cairo_line_to(cr, x - s, y + s);
            cairo_line_to(cr, x + s, y + s);
        }
    });
}

// 6: a party: balloons, a hat and confetti.
void pageParty(const Pen& p, double w, double h) {
    const Pen pup = p.at(250, 545, 95);
    // The three strings share the end point (190, 470) at the puppy's side. The balloons come
    // first so that the puppy covers whatever passes behind it.
    balloon(p, 95, 140, 44, 190, 470);
    balloon(p, 200, 95, 40, 190, 470);
    balloon(p, 400, 130, 46, 190, 470);
    puppySitting(pup, {{false, true}});
    // The hat is placed in page pixels, not in the puppy's frame. The top of the head is at about
    // 545 - 2.67 * 95 = 291, which the hat's curved base just covers, so moving or resizing the
    // puppy means redoing these numbers.
    p.front([](cairo_t* cr) {   // party hat
        cairo_move_to(cr, 200, 280);
        cairo_line_to(cr, 262, 150);
        cairo_line_to(cr, 300, 288);
        cairo_curve_to(cr, 270, 300, 230, 298, 200, 280);
        cairo_close_path(cr);
    });
    // Hides the point of the hat at (262, 150).
    p.front([](cairo_t* cr) { circle(cr, 262, 146, 16); }, kDetail);
    p.line([](cairo_t* cr) {
        cairo_move_to(cr, 222, 236);
        cairo_line_to(cr, 283, 250);
        cairo_move_to(cr, 240, 196);
        cairo_line_to(cr, 274, 204);
    }, kDetail);
    for (auto [x, y] : std::initializer_list<XY>{{60.0, 330.0}, {430, 320}, {330, 60}, {440, 440}, {50, 470}, {130, 260}})
        p.front([=](cairo_t* cr) {
            cairo_move_to(cr, x - 8, y - 8);
            cairo_line_to(cr, x + 10, y - 4);
            cairo_line_to(cr, x + 6, y + 10);
            cairo_close_path(cr);
        }, kDetail);
    p.front([](cairo_t* cr) { roundedRect(cr, 360, 470, 90, 75, 6); });   // a present
    p.line([](cairo_t* cr) {
        cairo_move_to(cr, 405, 470);
        cairo_line_to(cr, 405, 545);
        cairo_move_to(cr, 360, 500);
        cairo_line_to(cr, 450, 500);
    });
    p.front([](cairo_t* cr) {
        oval(cr, 390, 458, 16, 10);
        oval(cr, 420, 458, 16, 10);
    }, kDetail);
}

// 7: in the garden by the fence, with flowers and a butterfly.
void pageGarden(const Pen& p, double w, double h) {
    p.line([](cairo_t* cr) {   // fence behind
        cairo_move_to(cr, 16, 330);
        cairo_line_to(cr, 477, 330);
        cairo_move_to(cr, 16, 420);
        cairo_line_to(cr, 477, 420);
    });
    // Seven pickets, 40 px wide with gaps of 22, from x 40 to 412. They are drawn over the rails
    // and wipe them, so the rails show between the pickets and not through them.
    for (double x = 40; x < 470; x += 62)
        p.front([=](cairo_t* cr) {
            cairo_move_to(cr, x - 20, 490);
            cairo_line_to(cr, x - 20, 290);
            cairo_line_to(cr, x, 265);
            cairo_line_to(cr, x + 20, 290);
            cairo_line_to(cr, x + 20, 490);
        });
    sun(p, 90, 100, 34);
    cloudLine(p, 330, 110, 44);
    ground(p, w, 505);
    puppySitting(p.at(245, 545, 90), {{false, true}});
    // The y and the stem of all three flowers add up to 540, so they stand on one level: 420 +
    // 120, 440 + 100 and 480 + 60. Change the two together.
    flowerProp(p, 70, 420, 34, 120);
    flowerProp(p, 420, 440, 30, 100);
    flowerProp(p, 370, 480, 22, 60);
    butterfly(p, 400, 230, 44);
}

// 8: at the beach: umbrella, sandcastle and bucket.
void pageBeach(const Pen& p, double w, double h) {
    sun(p, 420, 90, 32);
    p.line([](cairo_t* cr) {   // the sea
        cairo_move_to(cr, 14, 330);
        // Both bends are above the line, so each wave is a hump of about 11 px with a sharp dip
        // between it and the next. The last end point is held at 479 for the frame.
        for (double x = 14; x < 479; x += 50) cairo_curve_to(cr, x + 12, 315, x + 38, 315, std::min(479.0, x + 50), 330);
        cairo_move_to(cr, 30, 380);
        cairo_curve_to(cr, 60, 368, 90, 368, 120, 380);
        cairo_move_to(cr, 380, 372);
        cairo_curve_to(cr, 410, 360, 440, 360, 470, 372);
    });
    // The pole begins inside the canopy's area, and the canopy drawn next hides its top.
    p.line([](cairo_t* cr) {   // umbrella pole
        cairo_move_to(cr, 130, 160);
        cairo_line_to(cr, 150, 500);
    });
    p.front([](cairo_t* cr) {
        cairo_move_to(cr, 30, 200);
        cairo_curve_to(cr, 50, 110, 200, 90, 240, 150);
        cairo_curve_to(cr, 210, 150, 190, 170, 175, 185);
        cairo_curve_to(cr, 150, 165, 120, 170, 105, 192);
        cairo_curve_to(cr, 80, 180, 50, 185, 30, 200);
        cairo_close_path(cr);
    });
    // The ribs end at (105, 192) and (175, 185), the corners between the scallops in the canopy's
    // path. Those points are written in both places and have to agree.
    p.line([](cairo_t* cr) {   // its ribs
        cairo_move_to(cr, 133, 112);
        cairo_curve_to(cr, 110, 140, 106, 170, 105, 192);
        cairo_move_to(cr, 133, 112);
        cairo_curve_to(cr, 160, 135, 172, 160, 175, 185);
    }, kDetail);
    puppySitting(p.at(260, 545, 88), {{false, true}});
    p.front([](cairo_t* cr) {   // sandcastle
        cairo_move_to(cr, 350, 545);
        cairo_line_to(cr, 350, 470);
        cairo_line_to(cr, 370, 470);
        cairo_line_to(cr, 370, 455);
        cairo_line_to(cr, 385, 455);
        cairo_line_to(cr, 385, 470);
        cairo_line_to(cr, 405, 470);
        cairo_line_to(cr, 405, 430);
        cairo_line_to(cr, 420, 430);
        cairo_line_to(cr, 420, 415);
        cairo_line_to(cr, 435, 415);
        cairo_line_to(cr, 435, 430);
        cairo_line_to(cr, 450, 430);
        cairo_line_to(cr, 450, 545);
        cairo_close_path(cr);
    });
    p.line([](cairo_t* cr) {
        cairo_move_to(cr, 428, 415);
        cairo_line_to(cr, 428, 385);
        cairo_line_to(cr, 450, 393);
        cairo_line_to(cr, 428, 400);
    }, kDetail);
    p.front([](cairo_t* cr) {   // bucket
        cairo_move_to(cr, 50, 480);
        cairo_line_to(cr, 130, 480);
        cairo_line_to(cr, 120, 550);
        cairo_line_to(cr, 60, 550);
        cairo_close_path(cr);
    });
    // The handle's half circle runs from x 54 to 126 at y 480, so both ends rest on the bucket's
    // rim, which spans 50 to 130.
    p.line([](cairo_t* cr) { cairo_arc(cr, 90, 480, 36, PI, 2 * PI); }, kDetail);
    p.line([](cairo_t* cr) {   // gulls
        for (auto [x, y] : std::initializer_list<XY>{{290.0, 150.0}, {340, 190}}) {
            cairo_move_to(cr, x - 18, y - 6);
            cairo_curve_to(cr, x - 10, y - 14, x - 4, y - 10, x, y);
            cairo_curve_to(cr, x + 4, y - 10, x + 10, y - 14, x + 18, y - 6);
        }
    }, kDetail);
}

// 9: a birthday cake with candles and a present.
void pageCake(const Pen& p, double w, double h) {
    for (auto [x, y] : std::initializer_list<XY>{{70.0, 80.0}, {420, 70}, {240, 60}})
        p.front([=](cairo_t* cr) {   // bunting
            cairo_move_to(cr, x - 30, y - 10);
            cairo_line_to(cr, x + 30, y - 10);
            cairo_line_to(cr, x, y + 30);
            cairo_close_path(cr);
        }, kDetail);
    p.line([](cairo_t* cr) {
        cairo_move_to(cr, 16, 60);
        cairo_curve_to(cr, 150, 80, 330, 80, 477, 50);
    }, kDetail);
    // The last flag turns the tail to the left, away from the cake that fills the right side.
    puppySitting(p.at(150, 545, 98), {{false, true}, true, true});
    // The cake on a plate.
    p.front([](cairo_t* cr) { oval(cr, 350, 548, 110, 18); });
    // The lower tier wipes the back of the plate. The upper tier, ending at 436, then covers 6 px
    // of the lower one and removes its top line at 430 from where the two meet.
    p.front([](cairo_t* cr) { roundedRect(cr, 265, 430, 170, 110, 12); });
    p.front([](cairo_t* cr) { roundedRect(cr, 290, 350, 120, 86, 12); });
    p.line([](cairo_t* cr) {   // icing drips
        cairo_move_to(cr, 266, 460);
        // Six drips of 28 px run from 266 to 434 on a tier that spans 265 to 435. The upper tier
        // takes five of 24 px, from 291 to 411. Another tier width needs another step or count.
        for (double x = 266; x < 430; x += 28) cairo_curve_to(cr, x + 4, 478, x + 24, 478, x + 28, 460);
        cairo_move_to(cr, 291, 376);
        for (double x = 291; x < 405; x += 24) cairo_curve_to(cr, x + 4, 392, x + 20, 392, x + 24, 376);
    }, kDetail);
    for (double x : {320.0, 350.0, 380.0}) {
        // The candles stand on the upper tier's top edge at 350, and the flames end at 300,
        // leaving a gap of 5 px for the wick.
        p.front([=](cairo_t* cr) { cairo_rectangle(cr, x - 6, 305, 12, 45); }, kDetail);
        p.front([=](cairo_t* cr) {
            cairo_move_to(cr, x, 270);
            cairo_curve_to(cr, x + 14, 290, x + 10, 300, x, 300);
            cairo_curve_to(cr, x - 10, 300, x - 14, 290, x, 270);
            cairo_close_path(cr);
        }, kDetail);
    }
    for (double x : {300.0, 350.0, 400.0}) heart(p, x, 505, 22);
}

// 10: out for a drive in a little car, past a tree.
void pageCar(const Pen& p, double w, double h) {
    sun(p, 90, 90, 30);
    cloudLine(p, 330, 100, 40);
    // The crown is drawn next and wipes the top of the trunk, which begins at 250 while the leaves
    // reach down to 274.
    p.front([](cairo_t* cr) { cairo_rectangle(cr, 385, 250, 28, 230); });   // tree trunk
    p.silhouette([](cairo_t* cr) {
        for (auto [x, y, r] : std::initializer_list<XYR>{{399.0, 160.0, 44.0}, {360, 200, 38}, {438, 200, 38}, {380, 240, 34},
                                                         {422, 240, 34}, {399, 215, 40}})
            circle(cr, x, y, r);
    });
    p.line([](cairo_t* cr) {   // a few leaves' curls
        cairo_arc(cr, 385, 190, 14, 0.9 * PI, 1.6 * PI);
        // Without this cairo would draw a straight line from the end of the first curl to the
        // start of the second.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 425, 225, 12, 0.9 * PI, 1.6 * PI);
    }, kDetail);
    // The puppy at the wheel; the car's door hides its body.
    puppyHead(p.at(215, 290, 78), {false, true});
    p.line([](cairo_t* cr) {   // windscreen
        cairo_move_to(cr, 300, 365);
        cairo_line_to(cr, 270, 300);
    });
    // The car's top edge is at 365, below the chin at about 338. The paws come after the body, at
    // about y 364, so they rest on that edge.
    p.front([](cairo_t* cr) {   // car body
        cairo_move_to(cr, 40, 470);
        cairo_line_to(cr, 40, 400);
        cairo_curve_to(cr, 40, 375, 60, 365, 90, 365);
        cairo_line_to(cr, 330, 365);
        cairo_line_to(cr, 380, 400);
        cairo_curve_to(cr, 430, 405, 455, 420, 455, 445);
        cairo_line_to(cr, 455, 470);
        cairo_close_path(cr);
    });
    p.line([](cairo_t* cr) {
        cairo_move_to(cr, 200, 372);
        cairo_line_to(cr, 200, 462);
        cairo_move_to(cr, 170, 400);
        cairo_line_to(cr, 190, 400);
    }, kDetail);
    p.front([](cairo_t* cr) { circle(cr, 440, 432, 10); }, kDetail);   // lamp
    paw(p.at(215, 290, 78), -0.4, 0.95, 0.26, 0.14);   // paws on the door
    paw(p.at(215, 290, 78), 0.4, 0.95, 0.26, 0.14);
    for (double x : {120.0, 370.0}) {
        // The wheels are centred 5 px below the car's bottom line at 470, so their wipe cuts the
        // body away and makes the wheel arches. They have to follow the body.
        p.front([=](cairo_t* cr) { circle(cr, x, 475, 44); });
        p.front([=](cairo_t* cr) { circle(cr, x, 475, 16); }, kDetail);
    }
    p.line([](cairo_t* cr) {   // road
        cairo_move_to(cr, 14, 530);
        cairo_line_to(cr, 479, 530);
        for (double x = 40; x < 460; x += 90) {
            cairo_move_to(cr, x, 560);
            cairo_line_to(cr, x + 45, 560);
        }
    });
}

void drawColourPage(cairo_t* cr, int k, double w, double h) {
    // Origin 0 and scale 1, so the pages work in page pixels and make scaled pens from this one
    // with at().
    Pen p{cr};
    pageFrame(cr, w, h);
    // Pages count from 1 and wrap after ten: 1 gives case 0, 10 gives 9 and so the default, 11
    // gives the first page again. In C++ the remainder of a negative number is not positive, so k
    // 0 yields -1 and also falls to the default.
    switch ((k - 1) % 10) {
        case 0: pageBall(p, w, h); break;
        case 1: pageKennel(p, w, h); break;
        case 2: pageDinner(p, w, h); break;
        case 3: pageBath(p, w, h); break;
        case 4: pageSleep(p, w, h); break;
        case 5: pageParty(p, w, h); break;
        case 6: pageGarden(p, w, h); break;
        case 7: pageBeach(p, w, h); break;
        case 8: pageCake(p, w, h); break;
        default: pageCar(p, w, h); break;
    }
    // The frame is drawn again on top: nothing crosses it.
    pageFrame(cr, w, h);
}

// ---- the rest of the set ------------------------------------------------------------------------

// The wooden board the paper lies on.
void board(cairo_t* cr, double w, double h) {
    const RGB wood = rgb(0xc98b4e);
    roundedRect(cr, 4, 4, w - 8, h - 8, 30);
    // The fill below uses the path up, and the same outline is needed again for the clip and the
    // dark edge. The copy belongs to this function and is freed by cairo_path_destroy once the
    // edge is drawn.
    cairo_path_t* outline = cairo_copy_path(cr);
    linearGradient(cr, 0, 0, w, h, {{0, lighten(wood, 0.15)}, {1, darken(wood, 0.12)}});
    cairo_fill(cr);
    // Grain.
    cairo_save(cr);
    cairo_append_path(cr, outline);
    // The grain lines run the full width, so the clip keeps them from showing outside the rounded
    // corners. The save and restore around it lift the clip again.
    cairo_clip(cr);
    // The string is just a seed for the grain and loads nothing; another one would give the lines
    // other waves.
    Rand r(hashName("color_borad"));
    for (double y = 20; y < h; y += 26) {
        const double a = r.range(4, 10), ph = r.range(0, 6);
        cairo_move_to(cr, 0, y);
        // A wave is 2 pi * 70, about 440 px long, so straight pieces of 20 px look curved. With
        // heights from 4 to 10 and rows 26 apart, neighbouring lines stay at least 6 px from each
        // other.
        for (double x = 0; x <= w; x += 20) cairo_line_to(cr, x, y + a * std::sin(x / 70 + ph));
        setColor(cr, darken(wood, 0.25), 0.25);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The edge is stroked after the restore, because the clip would cut off the outer half of its
    // 5 px.
    cairo_append_path(cr, outline);
    setColor(cr, darken(wood, 0.45));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_path_destroy(outline);
    // A lighter rim inside.
    roundedRect(cr, 16, 16, w - 32, h - 32, 22);
    setColor(cr, lighten(wood, 0.35), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Paw prints in the corners of the rim (under the paper's corners most of them).
    for (auto [x, y] : std::initializer_list<XY>{{34.0, 30.0}, {w - 34, 30}, {34, h - 26}, {w - 34, h - 26}}) drawPaw(cr, x, y, 11, darken(wood, 0.3));
}

// A round glossy button with a white picture.
void roundButton(cairo_t* cr, double w, double h, RGB base, const std::function<void(double)>& icon) {
    // Half the shorter side less a margin of 4, and the measure for everything else, the icon
    // included. A 100 by 100 button gives r 46 and a disc of radius 43.7.
    const double r = std::min(w, h) / 2 - 4;
    softShadow(cr, w / 2, h / 2 + r * 0.08, r * 1.0, r * 1.0, 0.25);
    cairo_arc(cr, w / 2, h / 2, r * 0.95, 0, 2 * PI);
    ballFill(cr, base, std::max(2.0, r * 0.08));
    // The icon draws around (0, 0) in the middle of the button, and its colours, widths and caps
    // are forgotten on restore. Its path is not, so an icon must use up whatever path it builds.
    // The gloss comes last and lies over the picture too.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    icon(r);
    cairo_restore(cr);
    gloss(cr, w / 2 - r * 0.6, h / 2 - r * 0.85, r * 1.2, r * 0.6, 0.3);
}

void whiteShape(cairo_t* cr, double r) {
    // Works on the path the caller has just built and uses it up. The dark line goes first and the
    // white fill covers its inner half, so a line of 0.1 r shows as a soft rim half as wide. The
    // minimum of 2 leaves 1 px on small buttons.
    setColor(cr, {0.15, 0.15, 0.25}, 0.35);
    cairo_set_line_width(cr, std::max(2.0, r * 0.1));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
}

void trashIcon(double r, cairo_t* cr) {
    // The can, lid and handle are painted one by one, so each gets its own rim and the lines
    // between them stay visible. The lengths in the icons are fractions of r.
    roundedRect(cr, -r * 0.32, -r * 0.3, r * 0.64, r * 0.78, r * 0.08);   // can
    whiteShape(cr, r);
    roundedRect(cr, -r * 0.45, -r * 0.45, r * 0.9, r * 0.12, r * 0.05);   // lid
    whiteShape(cr, r);
    roundedRect(cr, -r * 0.1, -r * 0.56, r * 0.2, r * 0.12, r * 0.04);    // handle
    whiteShape(cr, r);
    for (double x : {-0.14, 0.0, 0.14}) {
        cairo_move_to(cr, x * r, -r * 0.18);
        cairo_line_to(cr, x * r, r * 0.36);
    }
    setColor(cr, rgb(0xd9534f));
    cairo_set_line_width(cr, r * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void nextIcon(double r, cairo_t* cr) {
    // A page with a turned corner and an arrow over it.
    cairo_move_to(cr, -r * 0.42, -r * 0.5);
    cairo_line_to(cr, r * 0.12, -r * 0.5);
    // This slanting edge cuts the corner off; no separate flap is drawn.
    cairo_line_to(cr, r * 0.32, -r * 0.3);
    cairo_line_to(cr, r * 0.32, r * 0.5);
    cairo_line_to(cr, -r * 0.42, r * 0.5);
    cairo_close_path(cr);
    whiteShape(cr, r);
    cairo_move_to(cr, -r * 0.2, r * 0.1);
    cairo_line_to(cr, r * 0.2, r * 0.1);
    cairo_line_to(cr, r * 0.2, -r * 0.08);
    cairo_line_to(cr, r * 0.55, r * 0.2);
    cairo_line_to(cr, r * 0.2, r * 0.48);
    cairo_line_to(cr, r * 0.2, r * 0.3);
    cairo_line_to(cr, -r * 0.2, r * 0.3);
    cairo_close_path(cr);
    // Here the fill comes first and the white line on top, the reverse of whiteShape, so the arrow
    // shows the full line and stands out from the white page under it.
    setColor(cr, rgb(0x2e9e4f));
    cairo_fill_preserve(cr);
    setColor(cr, {1, 1, 1});
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
}

// The slot a pencil stands in: a rounded card of the box.
void pencilSlot(cairo_t* cr, double w, double h) {
    roundedRect(cr, 5, 6, w - 10, h - 12, 16);
    linearGradient(cr, 0, 0, w, 0, {{0, rgb(0x3a6fb0)}, {0.5, rgb(0x5a8fd0)}, {1, rgb(0x3a6fb0)}});
    // The path is kept for the edge drawn next. The inner panel is slightly see-through, which
    // lets the shading of the card show in it.
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0x1f3f6a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, 14, 16, w - 28, h - 32, 10);
    setColor(cr, rgb(0x2a578f), 0.8);
    cairo_fill(cr);
    gloss(cr, 10, 10, w - 20, h * 0.25, 0.25);
}

// The front of the pencils' case, seen only where a tall window shows more than the canvas below
// the box: a rim the slots stand in, then the case's side down past the window's edge.
void pencilCase(cairo_t* cr, double w, double h) {
    // Square corners and no margin, so the colour reaches all four edges of the picture.
    cairo_rectangle(cr, 0, 0, w, h);
    linearGradient(cr, 0, 0, 0, h, {{0, rgb(0x3a6fb0)}, {0.4, rgb(0x2a578f)}, {1, rgb(0x1f3f6a)}});
    cairo_fill(cr);
    // The rim.
    cairo_rectangle(cr, 0, 0, w, 22);
    linearGradient(cr, 0, 0, 0, 22, {{0, rgb(0x6a9fe0)}, {1, rgb(0x3a6fb0)}});
    cairo_fill(cr);
    gloss(cr, 0, 2, w, 10, 0.3);
    setColor(cr, rgb(0x1f3f6a));
    cairo_set_line_width(cr, 3);
    // A 3 px line centred at 1.5 covers exactly the first three rows. At 0 half of it would fall
    // outside the picture.
    for (double y : {1.5, 22.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_stroke(cr);
    // Stitches along the side.
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 2);
    // Stitches of 11 px with gaps of 11. The last one may run past w, where the surface cuts it
    // off.
    for (double x = 6; x < w; x += 22) {
        cairo_move_to(cr, x, 38);
        cairo_line_to(cr, x + 11, 38);
    }
    cairo_stroke(cr);
}

// The pencil's body, white for the game's tint: a hexagonal barrel with its lead.
void pencilBody(cairo_t* cr, double w, double h) {
    // These four measures are repeated in pencilTop and must be the same in both, or the wood will
    // not sit on the cone. For a size of 100 by 300 they are 16, 84, 12 and 90. The shape is
    // filled up to the tip in greys without a hue, so the lead takes the tint as well.
    const double l = w * 0.16, r = w * 0.84, tip = h * 0.04, cone = h * 0.3;
    cairo_move_to(cr, l, h * 0.97);
    cairo_line_to(cr, l, cone);
    cairo_line_to(cr, w * 0.5, tip);
    cairo_line_to(cr, r, cone);
    cairo_line_to(cr, r, h * 0.97);
    cairo_close_path(cr);
    linearGradient(cr, l, 0, r, 0, {{0, {0.78, 0.78, 0.78}}, {0.3, {1, 1, 1}}, {0.55, {0.95, 0.95, 0.95}}, {1, {0.7, 0.7, 0.7}}});
    cairo_fill_preserve(cr);
    setColor(cr, {0.35, 0.35, 0.35});
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Facets of the barrel.
    for (double x : {w * 0.38, w * 0.62}) {
        // Starts 4 px below the cone, where the scalloped edge of the wood, laid over it by
        // pencilTop, hides the ends of the lines.
        cairo_move_to(cr, x, cone + 4);
        cairo_line_to(cr, x, h * 0.95);
    }
    setColor(cr, {0.55, 0.55, 0.55}, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The sharpened wood over the body, leaving the lead's point to the tint.
void pencilTop(cairo_t* cr, double w, double h) {
    const double l = w * 0.16, r = w * 0.84, tip = h * 0.04, cone = h * 0.3;
    // The cut lies 35% of the way down the cone, and the same share of the half width gives its
    // ends, so both fall exactly on the sloping sides. At 100 by 300 leadY is 39.3, with lx 38.1
    // and rx 61.9.
    const double leadY = tip + (cone - tip) * 0.35;
    const double lx = w * 0.5 - (w * 0.5 - l) * 0.35, rx = w * 0.5 + (r - w * 0.5) * 0.35;
    cairo_move_to(cr, lx, leadY);
    cairo_line_to(cr, l, cone);
    // Scalloped edge where the paint meets the wood.
    for (int i = 0; i < 3; ++i) {
        // Goes from the left edge to the right in three equal parts, continuing from the point the
        // line above reached. The multiplication comes first in floating point, so dividing by 3
        // loses nothing. Control points 8 px down make each scallop dip by 6.
        const double x0 = l + (r - l) * i / 3, x1 = l + (r - l) * (i + 1) / 3;
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, cone + 8, x0 + (x1 - x0) * 0.75, cone + 8, x1, cone);
    }
    cairo_line_to(cr, rx, leadY);
    cairo_close_path(cr);
    linearGradient(cr, l, 0, r, 0, {{0, rgb(0xd9a86b)}, {0.4, rgb(0xf6d3a2)}, {1, rgb(0xc8955a)}});
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0x8a5a2b));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // A shine along the barrel.
    roundedRect(cr, w * 0.25, cone + 14, w * 0.1, h * 0.58, w * 0.05);
    // The shine starts 14 px under the cone, clear of the scallops, and ends at 0.88 h + 14. From
    // a height of about 156 on, that is still above the body's foot at 0.97 h.
    setColor(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
}

// An arrow curling back to the left: take the last stroke away.
void undoIcon(double r, cairo_t* cr) {
    // Drops any leftover path, since the arc would otherwise be joined to its last point by a
    // line.
    cairo_new_path(cr);
    // Three quarters of a circle, clockwise from the left over the top to the bottom. It starts at
    // about (-0.31 r, 0.02 r), and the head's hx and hy below repeat that place by hand, so change
    // them together.
    cairo_arc(cr, r * 0.05, r * 0.08, r * 0.36, -PI * 0.95, PI * 0.55);
    whiteStroke(cr, r * 0.18, 1.55);
    // The head, pointing up and left at the arrow's start.
    const double hx = -r * 0.31, hy = r * 0.06;
    cairo_move_to(cr, hx - r * 0.3, hy - r * 0.02);
    cairo_line_to(cr, hx + r * 0.14, hy - r * 0.04);
    cairo_line_to(cr, hx - r * 0.1, hy - r * 0.4);
    cairo_close_path(cr);
    whiteShape(cr, r);
}

// A little framed picture on the wall: the gallery of kept drawings.
void galleryIcon(double r, cairo_t* cr) {
    roundedRect(cr, -r * 0.5, -r * 0.42, r * 1.0, r * 0.84, r * 0.06);
    whiteShape(cr, r);
    // The picture is 0.14 r smaller than the white card on all sides, and what is left of the card
    // forms the frame.
    cairo_rectangle(cr, -r * 0.36, -r * 0.28, r * 0.72, r * 0.56);
    setColor(cr, rgb(0xbfe6ff));
    cairo_fill(cr);
    // A hill and a sun inside.
    cairo_move_to(cr, -r * 0.36, r * 0.28);
    cairo_curve_to(cr, -r * 0.1, -r * 0.05, r * 0.1, -r * 0.05, r * 0.36, r * 0.2);
    cairo_line_to(cr, r * 0.36, r * 0.28);
    cairo_close_path(cr);
    setColor(cr, rgb(0x5cc45a));
    cairo_fill(cr);
    // No sub-path is needed, since filling the hill left the path empty. The sun's lower edge is
    // at -0.02 r and clears the hill there.
    cairo_arc(cr, r * 0.18, -r * 0.12, r * 0.1, 0, 2 * PI);
    setColor(cr, rgb(0xffc93a));
    cairo_fill(cr);
}

// A big tick in a star's glow: this page is finished.
void doneIcon(double r, cairo_t* cr) {
    // The star must come before the tick, which is an open line stroked on top of it.
    starPath(cr, 0, 0, r * 0.7, r * 0.45, 8);
    setColor(cr, rgb(0xffe066), 0.9);
    cairo_fill(cr);
    cairo_move_to(cr, -r * 0.4, r * 0.02);
    cairo_line_to(cr, -r * 0.1, r * 0.32);
    cairo_line_to(cr, r * 0.44, -r * 0.3);
    whiteStroke(cr, r * 0.2, 1.5, 0.4);
}

// Pairs picture names with the functions that paint them, taking the size from the entry. For the
// line-art pages a is the page number passed on as k, and the range 1 to 10 matches the ten cases
// of drawColourPage.
const ArtRule kRules[] = {
    {"Color_Page_%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawColourPage(cr, a, e.w, e.h); }, 1, 10},
    // The paper is the whole drawing area.
    filling("Color_Draw.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         roundedRect(cr, 0, 0, e.w, e.h, 24);
         setColor(cr, {1, 1, 1});
         cairo_fill(cr);
     }),
    {"color_borad.png", [](cairo_t* cr, const AssetEntry& e, int, int) { board(cr, e.w, e.h); }},
    {"Color_delete_button.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         // roundButton hands its icon nothing but the radius, so the lambda captures the context.
         // It is called before roundButton returns, while that context is still in use.
         roundButton(cr, e.w, e.h, rgb(0xe8584f), [cr](double r) { trashIcon(r, cr); });
     }},
    {"Color_Page_next.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         roundButton(cr, e.w, e.h, rgb(0x3fbf5f), [cr](double r) { nextIcon(r, cr); });
     }},
    {"Color_Undo_button.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         roundButton(cr, e.w, e.h, rgb(0xf0a030), [cr](double r) { undoIcon(r, cr); });
     }},
    {"Color_Gallery_button.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         roundButton(cr, e.w, e.h, rgb(0x4a90e2), [cr](double r) { galleryIcon(r, cr); });
     }},
    {"Color_Done_button.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         roundButton(cr, e.w, e.h, rgb(0x2fb84f), [cr](double r) { doneIcon(r, cr); });
     }},
    {"PencilBox.png", [](cairo_t* cr, const AssetEntry& e, int, int) { pencilSlot(cr, e.w, e.h); }},
    filling("Pencil_Case.png", [](cairo_t* cr, const AssetEntry& e, int, int) { pencilCase(cr, e.w, e.h); }),
    {"PencilColor.png", [](cairo_t* cr, const AssetEntry& e, int, int) { pencilBody(cr, e.w, e.h); }},
    {"Pencil_Top.png", [](cairo_t* cr, const AssetEntry& e, int, int) { pencilTop(cr, e.w, e.h); }},
    {"Pencil_Shadow.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         // The shadow is set 4 px right and 6 px down from the middle, as if the light came from
         // the upper left. Dividing by 2.0 keeps the half pixel of an odd size.
         softShadow(cr, e.w / 2.0 + 4, e.h / 2.0 + 6, e.w * 0.36, e.h * 0.46, 0.35);
     }},
};

}  // namespace

// The span owns nothing. It views the table, which lives as long as the program, so callers may
// keep it.
std::span<const ArtRule> colouringArt() { return kRules; }

}  // namespace gen
