/*
 * Turns an image name into a drawing: drawDogArt matches the name, sets a matrix that puts the
 * image at its place in the figure or the head, and calls one draw function with the colours from
 * coatOf. The draw functions share a pattern: build a path, fill it, build it again as a clip for
 * markings, then once more for an outline that no clip cuts. The head constants tie the face, eye
 * whites, lids and lashes together, so a change to one of them moves all four. drawPuppyHead
 * stacks the same head functions into one picture, back to front, and puppyColours hands the coat
 * colours to other code. Names for dress-up items go to drawDogWear before the puppy parts are
 * tried.
 */
#include "Gen.h"
// The puppy: every part image of the four puppies plus the shared parts. Each part is drawn
// in the figure's own coordinates (y up) through a matrix that maps the part's image onto
// its place in the standing figure, so the parts meet when the scenes assemble them. The
// face and its children are drawn in "head space": origin between the eye holes, tilted
// like the head, so the holes, lids, lashes and ears all line up.
#include <cmath>
#include <cstdio>
#include <utility>
#include <string>

#include "GenericArt.h"
#include "cairo_util.h"

namespace gen {
bool drawDogWear(cairo_t* cr, const AssetEntry& e);  // art_dog_wear.cpp

// Shared with the wearables (declared in Gen.h).
void partSpace(cairo_t* cr, const AssetEntry& e, double px, double py, double ax, double ay, double s) {
    // (ax, ay) is the anchor as a fraction of the image, measured from its left and bottom edges,
    // and it lands on figure point (px, py). s is figure units per image pixel and must not be
    // zero. (ox, oy) is then the figure point at the image's lower left corner.
    double ox = px - ax * e.w * s, oy = py - ay * e.h * s;
    cairo_matrix_t m;
    // Figure (x, y) goes to pixel ((x - ox) / s, e.h - (y - oy) / s). The negative y scale turns y
    // up into cairo's y down. With s = 1 and anchor 0.5, 0.5, the point (px, py) comes out at (e.w
    // / 2, e.h / 2).
    cairo_matrix_init(&m, 1 / s, 0, 0, -1 / s, -ox / s, e.h + oy / s);
    cairo_transform(cr, &m);
}

namespace {

using C = RGB;   // the shared colour type


// The colours that set one puppy apart; kind also switches markings on and off in the draw
// functions.
struct Coat {
    int kind;      // 1 golden, 2 chocolate, 3 husky, 4 dalmatian
    // coatOf fills these by position and they share one type, so a changed order still compiles
    // but swaps the colours.
    C fur, light, ear, line, brow, spot;
};

// Any number other than 2, 3 or 4 gives the golden coat, 0 included, so there is no failure to
// handle.
Coat coatOf(int n) {
    switch (n) {
    case 2: return {2, {0.56, 0.34, 0.19}, {0.99, 0.97, 0.94}, {0.43, 0.25, 0.13}, {0.26, 0.13, 0.06}, {0.30, 0.16, 0.08}, {0.43, 0.25, 0.13}};
    case 3: return {3, {0.56, 0.61, 0.69}, {0.98, 0.98, 1.00}, {0.44, 0.49, 0.57}, {0.19, 0.22, 0.29}, {0.95, 0.96, 1.00}, {0.44, 0.49, 0.57}};
    case 4: return {4, {0.99, 0.99, 0.98}, {0.95, 0.94, 0.93}, {0.16, 0.16, 0.18}, {0.30, 0.30, 0.35}, {0.15, 0.15, 0.17}, {0.13, 0.13, 0.15}};
    default: return {1, {0.95, 0.73, 0.38}, {1.00, 0.94, 0.80}, {0.82, 0.54, 0.24}, {0.47, 0.27, 0.10}, {0.62, 0.37, 0.15}, {0.82, 0.54, 0.24}};
    }
}

// Soft cartoon shading: light towards (x0,y0), darker towards (x1,y1).
void shadeFill(cairo_t* cr, C c, double x0, double y0, double x1, double y1, double a = 1) {
    // The path has to survive this fill: drawBrow and drawTongue call outline straight afterwards
    // to stroke the same shape. Callers that go on to build a clip call cairo_new_path first.
    linearShadeFill(cr, c, x0, y0, x1, y1, 0.28, 0.16, a);
}
void radialFill(cairo_t* cr, C c, double cx, double cy, double r, double a = 1) {
    radialShadeFill(cr, c, cx, cy, r, 0.30, 0.14, a);
}
// Callers start their next path right after this without cairo_new_path, so the stroke has to use
// up the current one.
void outline(cairo_t* cr, C c, double w = 7) { roundStroke(cr, c, w); }

// Deterministic dalmatian spots inside the current clip.
void spots(cairo_t* cr, C c, unsigned seed, double x0, double y0, double x1, double y1, int n, double r0, double r1) {
    // Each spot takes four numbers in a fixed order: x, y, radius and flattening. The same seed
    // therefore repeats the same pattern, and a larger n adds spots after the old ones without
    // moving them. An added or dropped draw would shift the spots that follow.
    Lcg rnd(seed, 12345u);
    setColor(cr, c);
    for (int i = 0; i < n; ++i) {
        double x = x0 + (x1 - x0) * rnd(), y = y0 + (y1 - y0) * rnd(), r = r0 + (r1 - r0) * rnd();
        openEllipsePath(cr, x, y, r, r * (0.75 + 0.3 * rnd()));
        cairo_fill(cr);
    }
}

// ---- face space -------------------------------------------------------------------------
// Design offsets of the face children from the face centre (the average of the standing
// layout and the face-group layout for a 792 x 796 face).
constexpr double kEyeLX = -154.2, kEyeLY = 39.0, kEyeRX = 146.9, kEyeRY = 8.8;
// Half width and half height of an eye opening. The lashes and closed lids size themselves from
// these two values, while the eye white has its own fixed size that must stay larger.
constexpr double kHoleRX = 64, kHoleRY = 74;
constexpr double kMidX = (kEyeLX + kEyeRX) / 2, kMidY = (kEyeLY + kEyeRY) / 2;
const double kTilt = std::atan2(kEyeRY - kEyeLY, kEyeRX - kEyeLX);
// Half the distance between the eyes, about 151.3. After the move and the tilt, the eyes lie
// exactly at (-kHalfEye, 0) and (kHalfEye, 0), which lets the loops over sgn mirror one side onto
// the other.
const double kHalfEye = std::hypot(kEyeRX - kEyeLX, kEyeRY - kEyeLY) / 2;

// Places the image as a face child at face offset (cx, cy) and switches to head space.
void headSpace(cairo_t* cr, const AssetEntry& e, double cx, double cy, double ax = 0.5, double ay = 0.5) {
    // Cairo applies the latest transform first, so a head point is tilted, then moved to the
    // midpoint of the eyes, then mapped to the image. In another order the tilt would swing the
    // face around the wrong point.
    partSpace(cr, e, cx, cy, ax, ay);
    cairo_translate(cr, kMidX, kMidY);
    cairo_rotate(cr, kTilt);
}

// Runs from the crown at y 364 down the right side, over the cheek tufts, to the chin near y -320
// and back up the left. The left half is the right half with x negated, written out by hand, so a
// change on one side needs its twin on the other.
void headPath(cairo_t* cr) {
    cairo_move_to(cr, 0, 364);
    cairo_curve_to(cr, 190, 364, 305, 250, 318, 90);
    cairo_curve_to(cr, 332, -10, 332, -90, 322, -128);
    cairo_line_to(cr, 352, -165);
    cairo_line_to(cr, 312, -188);
    cairo_line_to(cr, 334, -226);
    cairo_line_to(cr, 286, -238);
    cairo_curve_to(cr, 240, -290, 170, -314, 100, -316);
    cairo_curve_to(cr, 50, -320, -50, -320, -100, -316);
    cairo_curve_to(cr, -170, -314, -240, -290, -286, -238);
    cairo_line_to(cr, -334, -226);
    cairo_line_to(cr, -312, -188);
    cairo_line_to(cr, -352, -165);
    cairo_line_to(cr, -322, -128);
    cairo_curve_to(cr, -332, -90, -332, -10, -318, 90);
    cairo_curve_to(cr, -305, 250, -190, 364, 0, 364);
    cairo_close_path(cr);
}

// Stays between y -66 and -134, the same span the nose gradient in drawFace runs over.
void nosePath(cairo_t* cr) {
    cairo_move_to(cr, -50, -76);
    cairo_curve_to(cr, -20, -66, 20, -66, 50, -76);
    cairo_curve_to(cr, 64, -82, 56, -102, 40, -116);
    cairo_curve_to(cr, 20, -134, -20, -134, -40, -116);
    cairo_curve_to(cr, -56, -102, -64, -82, -50, -76);
    cairo_close_path(cr);
}

// Colour of the fur right around each eye (the closed lids use it).
C eyeRing(const Coat& c, bool left) {
    // These cases follow the markings in drawFace: the husky's goggles surround both eyes, while
    // the dalmatian's dark patch surrounds the left eye alone.
    if (c.kind == 3) return c.light;
    if (c.kind == 4 && left) return c.spot;
    return c.fur;
}

// Cheek shading that gives the head some roundness (also used on the closed lids).
void faceVignette(cairo_t* cr) {
    // cairo_paint covers the whole current clip, so the caller must clip to the head or the lid
    // first. The shade grows from nothing to 14 percent black towards the edge of the head.
    radialGradient(cr, -60, 120, 150, 0, 0, 420, {{0, {0, 0, 0}, 0}, {1, {0, 0, 0}, 0.14}});
    cairo_paint(cr);
}

// Must be called in head space. The layers go on in order: fur, markings inside a clip, muzzle,
// blush, nose, outline, and the eye holes at the end.
void drawFace(cairo_t* cr, const Coat& c) {
    headPath(cr);
    // drawBlink fills its lids with the same centre and radius. Change these numbers in both
    // places, or the closed lids will stand out from the fur.
    radialFill(cr, c.fur, -90, 170, 520);
    cairo_new_path(cr);
    // A cairo clip can only shrink, so the save here and the restore after the vignette are what
    // take the head clip away again before the muzzle and the outline.
    cairo_save(cr);
    headPath(cr);
    cairo_clip(cr);
    // The blaze ends at y -90, and the muzzle drawn later reaches up to -188 + 118 = -70, so its
    // flat lower end is hidden.
    if (c.kind == 2) {  // white blaze up the forehead
        setColor(cr, c.light);
        cairo_move_to(cr, -46, -90);
        cairo_curve_to(cr, -36, 60, -30, 170, 0, 250);
        cairo_curve_to(cr, 30, 170, 36, 60, 46, -90);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    if (c.kind == 3) {  // husky mask: white goggles, cheeks and muzzle
        setColor(cr, c.light);
        openEllipsePath(cr, -150, -8, 112, 104);
        openEllipsePath(cr, 150, -8, 112, 104);
        cairo_fill(cr);
        openEllipsePath(cr, 0, -210, 330, 140);
        cairo_fill(cr);
        openEllipsePath(cr, 0, -150, 200, 150);
        cairo_fill(cr);
        // darker cap on the crown
        C d = darken(c.fur, 0.25);
        // Fades from 70 percent at y 340 to nothing at y 120, so the cap has no hard edge above
        // the goggles.
        linearGradient(cr, 0, 340, 0, 120, {{0, d, 0.7}, {1, d, 0}});
        cairo_paint(cr);
    }
    if (c.kind == 4) {  // dalmatian: a patch round the left eye and spots away from the eyes
        setColor(cr, c.spot);
        // Reaches well past the eye opening of 64 by 74, so a dark ring stays visible after the
        // hole is cut. drawBlink colours the left lid to match it.
        openEllipsePath(cr, -150, 4, 108, 112);
        cairo_fill(cr);
        // Each row is x, y and radius, and the height is 85 percent of the width. The places are
        // fixed by hand instead of coming from spots(), which could put one on an eye or the
        // muzzle.
        const double sp[][3] = {{95, 250, 26}, {-40, 292, 20}, {20, 170, 16}, {255, 150, 22}, {275, -55, 22},
                                {-280, -150, 17}, {215, -235, 15}, {-130, -255, 12}, {150, 305, 16},
                                {-240, 215, 14}, {-20, 60, 13}};
        for (auto& s : sp) { openEllipsePath(cr, s[0], s[1], s[2], s[2] * 0.85); cairo_fill(cr); }
    }
    faceVignette(cr);
    cairo_restore(cr);

    // muzzle
    openEllipsePath(cr, 0, -188, 166, 118);
    // The muzzle path is left in place by this fill and is stroked by the thin line below, so
    // nothing may start a new path in between.
    radialFill(cr, c.kind == 3 ? C{0.99, 0.99, 1} : c.light, -30, -150, 210);
    setColor(cr, darken(c.light, 0.25), 0.5);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // blush
    for (int sgn : {-1, 1}) {
        radialGradient(cr, sgn * 215, -125, 2, sgn * 215, -125, 52, {{0, {1, 0.45, 0.55}, 0.55}, {1, {1, 0.45, 0.55}, 0}});
        openEllipsePath(cr, sgn * 215, -125, 60, 40);
        cairo_fill(cr);
        setColor(cr, darken(c.light, 0.45));
        // Three whisker dots per side at x 78, 100 and 122; k % 2 drops the middle one 12 units
        // below its neighbours.
        for (int k = 0; k < 3; ++k) {
            openEllipsePath(cr, sgn * (78 + 22 * k), -165 - 12 * (k % 2), 5, 5);
            cairo_fill(cr);
        }
    }
    // nose
    nosePath(cr);
    {
        linearGradient(cr, 0, -66, 0, -134, {{0, {0.32, 0.26, 0.27}}, {1, {0.06, 0.04, 0.05}}});
        cairo_fill_preserve(cr);
    }
    outline(cr, {0.05, 0.03, 0.03}, 5);
    setColor(cr, {1, 1, 1}, 0.85);
    openEllipsePath(cr, -18, -86, 15, 7);
    cairo_fill(cr);

    // Stroked after the clip is gone, since the head clip would cut away the outer half of the
    // line.
    headPath(cr);
    outline(cr, c.line, 8);

    // eye openings: a rim, then clear the hole so the eye white and eyeballs show through
    for (int sgn : {-1, 1}) {
        // The rim is stroked along the edge of the hole before the hole is cleared. Clearing then
        // removes its inner half and leaves a clean ring outside the opening.
        openEllipsePath(cr, sgn * kHalfEye, 0, kHoleRX, kHoleRY);
        outline(cr, darken(c.line, 0.3), 11);
    }
    // CLEAR erases whatever the target already holds, not just the face. That suits an image of
    // its own, but over other art the face has to be drawn in a group, as drawPuppyHead does.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int sgn : {-1, 1}) {
        openEllipsePath(cr, sgn * kHalfEye, 0, kHoleRX, kHoleRY);
        cairo_fill(cr);
    }
    // Without this, later drawing with the same context would go on erasing.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Each ellipse is 100 by 108 against an opening of 64 by 74, so the white runs under the face by
// 34 units or more and no gap shows at the rim. The rectangle joins the two into one piece.
void drawEyeWhite(cairo_t* cr) {
    for (int sgn : {-1, 1}) {
        openEllipsePath(cr, sgn * kHalfEye, 0, 100, 108);
        linearGradient(cr, 0, 90, 0, -40, {{0, {0.80, 0.84, 0.92}}, {1, {1, 1, 1}}});
        cairo_fill(cr);
    }
    setColor(cr, {1, 1, 1});
    cairo_rectangle(cr, -kHalfEye, -40, 2 * kHalfEye, 80);
    cairo_fill(cr);
}

// Expects y to point down, so the large highlight at cy + 15 is lower left and the small one upper
// right. It uses no head tilt, and its sizes are in the caller's units.
void drawEyeball(cairo_t* cr, double cx, double cy) {
    openEllipsePath(cr, cx, cy, 44, 44);
    radialGradient(cr, cx, cy - 10, 4, cx, cy, 44,
                   {{0, {0.55, 0.33, 0.16}},
                    {0.7, {0.33, 0.18, 0.08}},
                    {1, {0.14, 0.07, 0.03}}});
    cairo_fill(cr);
    setColor(cr, {0.03, 0.02, 0.02});
    openEllipsePath(cr, cx, cy, 25, 25);
    cairo_fill(cr);
    setColor(cr, {1, 1, 1});
    openEllipsePath(cr, cx - 14, cy + 15, 13, 13);
    cairo_fill(cr);
    setColor(cr, {1, 1, 1}, 0.9);
    openEllipsePath(cr, cx + 15, cy - 14, 6, 6);
    cairo_fill(cr);
}

void drawLashes(cairo_t* cr) {
    C ink{0.08, 0.05, 0.05};
    for (int sgn : {-1, 1}) {
        double ex = sgn * kHalfEye;
        // The arc is built on a unit circle stretched to just outside the eye opening. The restore
        // comes before the stroke because the path keeps its shape, while a pen used under the
        // uneven scale would give a line of varying width.
        cairo_save(cr);
        cairo_translate(cr, ex, 0);
        cairo_scale(cr, kHoleRX + 2, kHoleRY + 2);
        cairo_arc(cr, 0, 0, 1, 0.18 * M_PI, 0.82 * M_PI);
        cairo_restore(cr);
        outline(cr, ink, 10);
        // three flicks at the outer upper corner
        for (int k = 0; k < 3; ++k) {
            double a = (0.10 + 0.10 * k) * M_PI;          // measured from the outer side
            // Mirrors the angle for the left eye. For k = 1, a is 36 degrees: the right eye uses
            // 36 and the left 144, so both flicks lean outwards.
            double ang = sgn > 0 ? a : M_PI - a;
            double x = ex + std::cos(ang) * (kHoleRX + 2), y = std::sin(ang) * (kHoleRY + 2);
            double ox = std::cos(ang) * 30 + sgn * 10, oy = std::sin(ang) * 26 + 8;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + ox * 0.5, y + oy * 0.6, x + ox * 0.8, y + oy, x + ox * 1.15, y + oy * 0.85);
            outline(cr, ink, 7);
        }
    }
}

// Draws lids larger than the holes, then a lash line on each. It works in head space like
// drawFace, so the lids land on the openings.
void drawBlink(cairo_t* cr, const Coat& c) {
    for (int sgn : {-1, 1}) {
        double ex = sgn * kHalfEye;
        C ring = eyeRing(c, sgn < 0);
        // the lid repeats the face's own shading so that it melts into the fur around it
        // drawn apart and faded over its outer rim, so no edge shows where the face's shading
        // differs from the lid's (plainly on the white coats)
        cairo_push_group(cr);
        openEllipsePath(cr, ex, 2, kHoleRX + 30, kHoleRY + 30);
        // True where plain fur surrounds the eye. Those lids take the shaded fill of the face; the
        // husky's goggles and the dalmatian's patch are flat colours, so their lids are flat too.
        bool furRing = c.kind != 3 && !(c.kind == 4 && sgn < 0);
        if (furRing) radialFill(cr, c.fur, -90, 170, 520);
        else { setColor(cr, ring); cairo_fill_preserve(cr); }
        cairo_save(cr);
        // Both branches above leave the lid path in place, and this clip needs it. It keeps the
        // vignette from painting over the whole group.
        cairo_clip_preserve(cr);
        faceVignette(cr);
        cairo_restore(cr);
        // The path outlives both the restore and the end of the group. If it stayed, the lash line
        // below would be added to it and the lid's ellipse would be stroked as well.
        cairo_new_path(cr);
        cairo_pop_group_to_source(cr);
        // A mask on a unit circle: only its alpha counts, so the black has no effect on the lid's
        // colour.
        cairo_pattern_t* rim = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(rim, 0, 0, 0, 0, 1);
        // Solid up to 82 / 94, about 0.87 of the radius, then fading to nothing at the edge. The
        // hole ends near 64 / 94 = 0.68 across and 76 / 104 = 0.73 at its lowest point, so the lid
        // is opaque over the whole opening and fades only on the fur.
        cairo_pattern_add_color_stop_rgba(rim, (kHoleRX + 18) / (kHoleRX + 30), 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(rim, 1, 0, 0, 0, 0);
        cairo_matrix_t m;
        // A pattern matrix goes from drawing space to pattern space, so it shrinks where one might
        // expect it to enlarge. The point (ex, 2) becomes (0, 0) and (ex + 94, 2) becomes (1, 0),
        // which fits the round fade to the oval lid.
        cairo_matrix_init_scale(&m, 1 / (kHoleRX + 30), 1 / (kHoleRY + 30));
        cairo_matrix_translate(&m, -ex, -2);
        cairo_pattern_set_matrix(rim, &m);
        cairo_mask(cr, rim);
        cairo_pattern_destroy(rim);
        // The left lid of the dalmatian is nearly black, so its lashes are drawn in grey to stay
        // visible.
        C ink = (c.kind == 4 && sgn < 0) ? C{0.55, 0.55, 0.6} : C{0.08, 0.05, 0.05};
        cairo_move_to(cr, ex - 52, 4);
        cairo_curve_to(cr, ex - 25, -32, ex + 25, -32, ex + 52, 4);
        outline(cr, ink, 10);
        // The roots step outwards by 18 and up by 9, from y -22 to -4, to follow the rising curve
        // of the lash line.
        for (int k = 0; k < 3; ++k) {
            double x = ex + sgn * (10 + 18 * k), y = -22 + 9 * k;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + sgn * 9, y - 22);
            outline(cr, ink, 6);
        }
    }
}

// Drawn around the brow's own centre, without the head tilt; callers place it and rotate by kTilt
// themselves.
void drawBrow(cairo_t* cr, const Coat& c, int sgn) {
    // sgn -1 = left brow: its outer end (x < 0) sits a bit lower
    cairo_move_to(cr, sgn * -42, -6);
    cairo_curve_to(cr, sgn * -20, 14, sgn * 20, 16, sgn * 48, 0);
    cairo_curve_to(cr, sgn * 54, -6, sgn * 50, -14, sgn * 42, -12);
    cairo_curve_to(cr, sgn * 20, -2, sgn * -20, -4, sgn * -38, -16);
    cairo_curve_to(cr, sgn * -48, -18, sgn * -50, -8, sgn * -42, -6);
    cairo_close_path(cr);
    shadeFill(cr, c.brow, 0, 16, 0, -18);
    // The husky's brow is almost white, so it takes the coat's line colour instead of a darker
    // shade of itself.
    outline(cr, c.kind == 3 ? c.line : darken(c.brow, 0.4), 4);
}

// Ear in "outward" coordinates: ox grows away from the head, oy from the anchor upwards.
void earPath(cairo_t* cr, int sgn, bool pointed) {
    // Only x is multiplied by sgn, so one set of numbers gives both ears. The first call must pass
    // true to start the path; later ones add lines.
    auto P = [&](double ox, double oy, bool first = false) {
        if (first) cairo_move_to(cr, sgn * ox, oy); else cairo_line_to(cr, sgn * ox, oy);
    };
    auto Q = [&](double a, double b, double c2, double d, double e2, double f) {
        cairo_curve_to(cr, sgn * a, b, sgn * c2, d, sgn * e2, f);
    };
    if (pointed) {
        P(-18, 16, true);
        Q(40, 32, 130, 30, 172, 10);
        Q(194, -40, 198, -150, 194, -262);
        Q(198, -285, 185, -290, 170, -276);
        Q(130, -200, 80, -110, 30, -40);
        Q(10, -15, -15, 0, -18, 18);
    } else {
        P(-18, 18, true);
        Q(20, 32, 120, 32, 158, 16);
        Q(190, -20, 198, -140, 194, -262);
        Q(192, -315, 168, -330, 140, -326);
        Q(110, -330, 104, -280, 104, -200);
        Q(100, -130, 80, -70, 40, -30);
        Q(15, -8, -10, 0, -18, 20);
    }
    cairo_close_path(cr);
}

// The origin is the point where the ear joins the head, and most of the ear hangs below it. Ears
// are not in head space, so kTilt does not turn them.
void drawEar(cairo_t* cr, const Coat& c, int sgn) {
    bool pointed = c.kind == 3;
    earPath(cr, sgn, pointed);
    shadeFill(cr, c.ear, sgn * 40, 30, sgn * 200, -320);
    cairo_new_path(cr);
    cairo_save(cr);
    earPath(cr, sgn, pointed);
    cairo_clip(cr);
    if (pointed) {  // light inner fur of the folded ear
        setColor(cr, c.light);
        cairo_move_to(cr, sgn * 60, -20);
        cairo_curve_to(cr, sgn * 110, -60, sgn * 150, -140, sgn * 175, -250);
        cairo_curve_to(cr, sgn * 130, -170, sgn * 95, -100, sgn * 60, -20);
        cairo_fill(cr);
    } else if (c.kind == 2 || c.kind == 1) {
        C d = darken(c.ear, 0.2);
        // The dark root fades out at 40 percent of the way from y 40 to -340, which is y -112, so
        // the lower ear keeps its plain colour.
        linearGradient(cr, 0, 40, 0, -340, {{0, d, 0.6}, {0.4, d, 0}});
        cairo_paint(cr);
    }
    // a soft highlight along the fold
    setColor(cr, {1, 1, 1}, 0.18);
    openEllipsePath(cr, sgn * 150, -150, 22, 120);
    cairo_fill(cr);
    cairo_restore(cr);
    earPath(cr, sgn, pointed);
    // The dalmatian's line colour is lighter than its dark ear, so a near black is used here;
    // puppyColours returns the same one.
    outline(cr, c.kind == 4 ? C{0.05, 0.05, 0.06} : c.line, 7);
}

// The upright line begins at y -128, just inside the lower edge of the nose, so nose and mouth
// join without a gap when the images are stacked.
void lipsSmile(cairo_t* cr, C ink) {
    cairo_move_to(cr, 0, -128);
    cairo_line_to(cr, 0, -168);
    outline(cr, ink, 7);
    cairo_move_to(cr, -92, -150);
    cairo_curve_to(cr, -80, -185, -20, -200, 0, -168);
    cairo_curve_to(cr, 20, -200, 80, -185, 92, -150);
    outline(cr, ink, 8);
}

// The closed mouth is just lines. The open one is a filled shape with tongue and teeth, clipped to
// the lips and outlined last.
void drawLips(cairo_t* cr, bool open) {
    C ink{0.22, 0.10, 0.08};
    if (!open) {
        lipsSmile(cr, ink);
        return;
    }
    auto mouth = [&] {
        cairo_move_to(cr, -96, -150);
        cairo_curve_to(cr, -60, -178, -20, -182, 0, -170);
        cairo_curve_to(cr, 20, -182, 60, -178, 96, -150);
        cairo_curve_to(cr, 100, -240, 50, -292, 0, -292);
        cairo_curve_to(cr, -50, -292, -100, -240, -96, -150);
        cairo_close_path(cr);
    };
    mouth();
    {
        radialGradient(cr, 0, -220, 10, 0, -220, 110, {{0, {0.35, 0.05, 0.10}}, {1, {0.62, 0.14, 0.20}}});
        // cairo_fill uses up the path, which is why mouth() runs again for the clip and a third
        // time for the outline.
        cairo_fill(cr);
    }
    cairo_save(cr);
    mouth();
    cairo_clip(cr);
    // This tongue reaches down to y -330, while the mouth ends at -292; the clip cuts it off along
    // the lower lip.
    openEllipsePath(cr, 0, -282, 70, 48);
    shadeFill(cr, {0.98, 0.48, 0.58}, 0, -240, 0, -320);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -250);
    cairo_line_to(cr, 0, -290);
    outline(cr, {0.80, 0.30, 0.40}, 4);
    setColor(cr, {1, 1, 1});
    for (int sgn : {-1, 1}) {  // little canines
        // The upper corner at y -158 lies slightly above the lip line there, so the clip trims the
        // tooth and it seems to grow from under the lip.
        cairo_move_to(cr, sgn * 78, -158);
        cairo_line_to(cr, sgn * 52, -168);
        cairo_line_to(cr, sgn * 64, -196);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    mouth();
    outline(cr, ink, 8);
    cairo_move_to(cr, 0, -128);
    cairo_line_to(cr, 0, -170);
    outline(cr, ink, 7);
}

// Uses the same head coordinates as drawLips, so the tongue falls inside the open mouth when both
// images are placed.
void drawTongue(cairo_t* cr) {
    auto path = [&] {
        cairo_move_to(cr, -34, -176);
        cairo_curve_to(cr, -40, -230, -42, -280, 0, -284);
        cairo_curve_to(cr, 42, -280, 40, -230, 34, -176);
        cairo_close_path(cr);
    };
    path();
    shadeFill(cr, {0.98, 0.46, 0.56}, -30, -180, 30, -280);
    outline(cr, {0.62, 0.16, 0.26}, 6);
    cairo_move_to(cr, 0, -190);
    cairo_line_to(cr, 0, -250);
    outline(cr, {0.80, 0.30, 0.40}, 4);
}

// ---- body parts (figure coordinates) ---------------------------------------------------
void bodyPath(cairo_t* cr) {
    cairo_move_to(cr, 142, 538);
    cairo_curve_to(cr, 132, 470, 123, 400, 123, 320);
    cairo_curve_to(cr, 123, 200, 132, 110, 160, 60);
    cairo_curve_to(cr, 250, 44, 450, 44, 560, 48);
    cairo_curve_to(cr, 640, 50, 676, 80, 676, 150);
    cairo_curve_to(cr, 676, 260, 640, 360, 560, 420);
    cairo_curve_to(cr, 500, 462, 440, 490, 420, 538);
    cairo_close_path(cr);
}

// seed matters only for the dalmatian. Markings go on inside the body clip, so ellipses and spots
// may run past the edge.
void drawBody(cairo_t* cr, const Coat& c, unsigned seed) {
    bodyPath(cr);
    shadeFill(cr, c.fur, 200, 500, 640, 60);
    cairo_new_path(cr);
    cairo_save(cr);
    bodyPath(cr);
    cairo_clip(cr);
    // lighter chest and belly
    setColor(cr, c.kind == 4 ? C{1, 1, 1} : c.light, c.kind == 1 ? 0.85 : 1);
    openEllipsePath(cr, 280, 160, 170, 150);
    cairo_fill(cr);
    if (c.kind == 3) {  // grey saddle on the back
        setColor(cr, darken(c.fur, 0.1));
        openEllipsePath(cr, 600, 420, 230, 170);
        cairo_fill(cr);
    }
    if (c.kind == 4) spots(cr, c.spot, seed, 150, 60, 670, 520, 14, 12, 26);
    cairo_restore(cr);
    bodyPath(cr);
    outline(cr, c.line, 8);
}

// Two short lines split a paw into three toes, at 0.5 and 1.5 steps of dx. With x0 = 316 and dx =
// 55 they stand at x 343.5 and 398.5.
void toes(cairo_t* cr, C ink, double x0, double dx, double y, double len) {
    for (int k = 0; k < 2; ++k) {
        double x = x0 + dx * (k + 0.5);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + len);
        outline(cr, ink, 6);
    }
}

// drawTail gives a light tip to the same two coats, so socks and tail match.
C pawColour(const Coat& c) {
    if (c.kind == 3 || c.kind == 2) return c.light;   // white socks
    return c.fur;
}

void drawHandRight(cairo_t* cr, const Coat& c, unsigned seed) {
    // leg from the chest down to the paw standing on the ground; toes at x 316..426
    auto leg = [&] {
        cairo_move_to(cr, 312, 272);
        cairo_curve_to(cr, 302, 200, 306, 130, 312, 70);
        cairo_line_to(cr, 430, 70);
        cairo_curve_to(cr, 436, 130, 436, 200, 424, 272);
        cairo_close_path(cr);
    };
    leg();
    shadeFill(cr, c.fur, 300, 280, 440, 60);
    cairo_new_path(cr);
    if (c.kind == 4) {
        cairo_save(cr); leg(); cairo_clip(cr);
        // The spots start at y 90, above the paw, which is drawn afterwards.
        spots(cr, c.spot, seed, 300, 90, 440, 270, 4, 10, 18);
        cairo_restore(cr);
    }
    leg();
    outline(cr, c.line, 7);
    // The paw comes after the leg's outline because it has to cover the leg's lower edge at y 70.
    // Its oval still reaches about y 74 at the leg's corners, so no line crosses the ankle.
    openEllipsePath(cr, 371, 44, 82, 44);
    shadeFill(cr, pawColour(c), 320, 90, 420, 0);
    outline(cr, c.line, 7);
    toes(cr, c.line, 316, 55, 4, 28);
}

void drawHandLeft(cairo_t* cr, const Coat& c, unsigned seed) {
    // a lifted front paw held out to the side; toes at x -20..50, y about 120
    auto leg = [&] {
        cairo_move_to(cr, 40, 340);
        cairo_curve_to(cr, 46, 374, 96, 378, 113, 350);
        cairo_curve_to(cr, 118, 290, 84, 210, 62, 168);
        cairo_line_to(cr, -34, 172);
        cairo_curve_to(cr, -10, 230, 20, 290, 40, 340);
        cairo_close_path(cr);
    };
    leg();
    shadeFill(cr, c.fur, 0, 380, 120, 160);
    cairo_new_path(cr);
    if (c.kind == 4) {
        cairo_save(cr); leg(); cairo_clip(cr);
        spots(cr, c.spot, seed, -20, 180, 120, 370, 4, 10, 18);
        cairo_restore(cr);
    }
    leg();
    outline(cr, c.line, 7);
    // Painted after the leg so that the paw covers most of the leg's lower end; the toe lines then
    // go on top.
    openEllipsePath(cr, 17, 146, 62, 42);
    shadeFill(cr, pawColour(c), -30, 190, 60, 104);
    outline(cr, c.line, 7);
    toes(cr, c.line, -20, 46, 106, 26);
}

// The haunch is one closed shape; the fold is a separate line drawn after the outline, so it is
// neither clipped nor covered.
void drawLegBack(cairo_t* cr, const Coat& c, unsigned seed) {
    auto haunch = [&] {
        cairo_move_to(cr, 560, 60);
        cairo_curve_to(cr, 532, 120, 530, 230, 580, 286);
        cairo_curve_to(cr, 630, 314, 722, 294, 734, 200);
        cairo_curve_to(cr, 740, 120, 716, 60, 680, 36);
        cairo_line_to(cr, 600, 34);
        cairo_close_path(cr);
    };
    haunch();
    shadeFill(cr, c.fur, 560, 290, 740, 40);
    cairo_new_path(cr);
    cairo_save(cr);
    haunch();
    cairo_clip(cr);
    if (c.kind == 4) spots(cr, c.spot, seed, 540, 60, 740, 300, 5, 12, 22);
    // A light patch low on the leg, leading into the light foot that drawPaw gives the husky.
    if (c.kind == 3) { setColor(cr, c.light); openEllipsePath(cr, 610, 40, 80, 60); cairo_fill(cr); }
    setColor(cr, {1, 1, 1}, 0.16);
    openEllipsePath(cr, 610, 230, 50, 40);
    cairo_fill(cr);
    cairo_restore(cr);
    haunch();
    outline(cr, c.line, 8);
    // the crease of the folded leg
    cairo_move_to(cr, 580, 120);
    cairo_curve_to(cr, 600, 180, 650, 210, 700, 200);
    outline(cr, darken(c.fur, 0.35), 5);
}

void drawPaw(cairo_t* cr, const Coat& c) {
    // back foot seen from the side, toes in front (x 562..632 at the bottom)
    auto foot = [&] {
        cairo_move_to(cr, 545, -10);
        cairo_curve_to(cr, 540, 25, 570, 50, 620, 52);
        cairo_curve_to(cr, 660, 54, 696, 40, 696, 8);
        cairo_curve_to(cr, 696, -25, 670, -36, 620, -36);
        cairo_line_to(cr, 575, -36);
        cairo_curve_to(cr, 555, -36, 546, -26, 545, -10);
        cairo_close_path(cr);
    };
    foot();
    shadeFill(cr, pawColour(c), 560, 50, 690, -36);
    outline(cr, c.line, 7);
    toes(cr, c.line, 560, 35, -34, 26);
}

void drawHair(cairo_t* cr, const Coat& c) {
    // wide fluffy chest ruff under the collar; it also hides where the front legs join
    auto ruff = [&] {
        cairo_move_to(cr, 130, 414);
        cairo_curve_to(cr, 108, 390, 98, 350, 104, 318);
        cairo_curve_to(cr, 96, 300, 104, 282, 116, 276);
        // The points where the tufts meet. The first must equal the end of the curve above, (116,
        // 276), and the closing curve below carries on from the last, (426, 262).
        double xs[] = {116, 160, 205, 250, 296, 342, 384, 426};
        double ys[] = {276, 244, 222, 210, 212, 226, 244, 262};
        for (int k = 0; k < 7; ++k) {
            // Each tuft's second control point lies midway between its ends and 34 below the lower
            // one. For k = 0 that is x (116 + 160) / 2 = 138 and y 244 - 34 = 210.
            double mx = (xs[k] + xs[k + 1]) / 2, my = std::min(ys[k], ys[k + 1]) - 34;
            cairo_curve_to(cr, xs[k] + 4, ys[k] - 26, mx, my, xs[k + 1], ys[k + 1]);
        }
        cairo_curve_to(cr, 436, 300, 430, 370, 404, 414);
        cairo_close_path(cr);
    };
    C base = c.kind == 4 ? C{1, 1, 1} : c.light;
    ruff();
    shadeFill(cr, base, 200, 410, 340, 200);
    cairo_new_path(cr);
    if (c.kind == 4) { setColor(cr, c.spot); openEllipsePath(cr, 330, 300, 16, 13); openEllipsePath(cr, 170, 340, 12, 10); cairo_fill(cr); }
    C fl = darken(base, 0.16);
    for (int k = 0; k < 6; ++k) {
        // Six strands from x 160 to 390. The sine lowers the middle ones by up to about 11 units,
        // so the row sags with the lower edge of the ruff.
        double x = 160 + 46 * k, y = 300 - 12 * std::sin(k / 5.0 * M_PI);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 4, y - 14, x + 4, y - 22, x - 2, y - 34);
        outline(cr, fl, 4);
    }
    ruff();
    outline(cr, darken(base, 0.42), 5);
}

// Light tips and spots are clipped to the tail, so the tip's oval can be larger than the tail
// itself.
void drawTail(cairo_t* cr, const Coat& c) {
    auto tail = [&] {
        cairo_move_to(cr, 650, 240);
        cairo_curve_to(cr, 720, 230, 800, 290, 808, 380);
        cairo_curve_to(cr, 812, 430, 780, 456, 752, 446);
        cairo_curve_to(cr, 740, 420, 770, 400, 760, 360);
        cairo_curve_to(cr, 748, 310, 700, 290, 662, 300);
        cairo_close_path(cr);
    };
    tail();
    shadeFill(cr, c.fur, 700, 420, 780, 250);
    cairo_new_path(cr);
    cairo_save(cr);
    tail();
    cairo_clip(cr);
    if (c.kind == 2 || c.kind == 3) { setColor(cr, c.light); openEllipsePath(cr, 785, 435, 45, 40); cairo_fill(cr); }
    if (c.kind == 4) { setColor(cr, c.spot); openEllipsePath(cr, 760, 330, 14, 12); openEllipsePath(cr, 795, 400, 11, 10); cairo_fill(cr); }
    cairo_restore(cr);
    tail();
    outline(cr, c.line, 7);
}

void drawSleepBody(cairo_t* cr, const Coat& c) {
    // puppy lying down: torso behind the head, back leg and tail at the right, front paws
    // stretched forward under the chin (face-group coordinates)
    cairo_move_to(cr, 540, 230);
    cairo_curve_to(cr, 566, 290, 566, 380, 545, 400);
    cairo_curve_to(cr, 528, 410, 520, 390, 535, 370);
    cairo_curve_to(cr, 556, 330, 540, 280, 520, 250);
    cairo_close_path(cr);
    shadeFill(cr, c.fur, 540, 400, 580, 230);
    outline(cr, c.line, 7);
    openEllipsePath(cr, 250, 210, 300, 150);
    shadeFill(cr, c.fur, 120, 360, 460, 60);
    outline(cr, c.line, 8);
    openEllipsePath(cr, 440, 150, 125, 105);
    shadeFill(cr, c.fur, 380, 250, 540, 50);
    outline(cr, c.line, 8);
    cairo_move_to(cr, 400, 120);
    cairo_curve_to(cr, 430, 180, 480, 200, 530, 180);
    outline(cr, darken(c.fur, 0.35), 5);
    openEllipsePath(cr, 505, 70, 70, 34);
    shadeFill(cr, c.fur, 470, 100, 560, 36);
    outline(cr, c.line, 7);
    for (double px : {-110.0, 120.0}) {
        // The leg is filled without an outline, as its top must blend into the torso. Only its two
        // sides are stroked, from y 110 to 200, after the paw is in place.
        cairo_rectangle(cr, px - 48, 70, 96, 150);
        shadeFill(cr, c.fur, px - 48, 200, px + 48, 70);
        cairo_new_path(cr);
        openEllipsePath(cr, px, 78, 70, 40);
        shadeFill(cr, c.fur, px - 60, 110, px + 60, 40);
        outline(cr, c.line, 7);
        toes(cr, c.line, px - 45, 30, 40, 24);
        cairo_move_to(cr, px - 48, 110); cairo_line_to(cr, px - 48, 200);
        cairo_move_to(cr, px + 48, 110); cairo_line_to(cr, px + 48, 200);
        outline(cr, c.line, 7);
    }
}

// Returns 1 to 4 for names that begin like "Dog1_", otherwise 0. "Dog_Eyeball.png" gives 0, as its
// fourth character is an underscore. The size test comes first so that n[4] is a real character.
int puppyOf(const std::string& n) {
    if (n.size() > 4 && n.compare(0, 3, "Dog") == 0 && n[3] >= '1' && n[3] <= '4' && n[4] == '_') return n[3] - '0';
    return 0;
}

}  // namespace

// The head as the standing figure assembles it, from the same parts at the same offsets from
// the face's centre, so that a portrait in the menus is the puppy the levels show.
void drawPuppyHead(cairo_t* cr, int puppy, double cx, double cy, double scale, bool happy) {
    // Other numbers than 1 to 4 give the golden puppy here too.
    const Coat c = coatOf(puppy);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, -scale);   // figure units, y up, the face's centre at the origin
    // For parts drawn in head space: the same move and tilt as headSpace, without the image
    // mapping. Each call restores the matrix, so parts do not inherit one another's place.
    auto inHead = [&](auto draw) {
        cairo_save(cr);
        cairo_translate(cr, kMidX, kMidY);
        cairo_rotate(cr, kTilt);
        draw();
        cairo_restore(cr);
    };
    // For parts with an origin of their own. x and y are offsets from the face centre, not tilted
    // head coordinates.
    auto at = [&](double x, double y, auto draw) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        draw();
        cairo_restore(cr);
    };
    // The eye whites and eyeballs go first because the face is painted over them and shows them
    // only through its holes.
    inHead([&] { drawEyeWhite(cr); });
    // A happy puppy looks up at the child.
    const double look = happy ? 12 : 0;
    // look raises the eyeballs and, further down, the brows by the same 12 units, so they move
    // together. The lids' rims and lashes stay put.
    for (const auto& [x, y] : {std::pair{-160.27, 37.82}, std::pair{142.77, 4.92}})
        at(x, y + look, [&] {
            cairo_scale(cr, 1, -1);   // the eyeball is drawn in image space, y down
            drawEyeball(cr, 0, 0);
        });
    // The face clears its eye holes: apart, as its own image is, so the eyes show through.
    cairo_push_group(cr);
    inHead([&] { drawFace(cr, c); });
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // The offset is applied before the tilt, so the brow turns about its own centre and not about
    // the face centre.
    at(-153.71, 191.45 + look, [&] { cairo_rotate(cr, kTilt); drawBrow(cr, c, -1); });
    at(163.56, 171.21 + look, [&] { cairo_rotate(cr, kTilt); drawBrow(cr, c, 1); });
    inHead([&] { drawLashes(cr); });
    inHead([&] { drawLips(cr, happy); });
    at(-129.09, 335.31, [&] { drawEar(cr, c, -1); });
    at(158.63, 283.35, [&] { drawEar(cr, c, 1); });
    cairo_restore(cr);
}

// The outline is the one drawEar uses, so the dalmatian gets near black instead of its grey line.
// The last value is true for the dalmatian alone.
PuppyColours puppyColours(int n) {
    const Coat c = coatOf(n);
    return {c.fur, c.light, c.ear, c.kind == 4 ? C{0.05, 0.05, 0.06} : c.line, c.spot, pawColour(c), c.kind == 4};
}

// Returns true when the name was matched. There is a single way out, so the restore at the end
// undoes the matrix for unknown names as well.
bool drawDogArt(cairo_t* cr, const AssetEntry& e) {
    const std::string& n = e.name;
    cairo_save(cr);
    bool done = true;
    // The two offsets are where this image's centre lies relative to the face centre. They cancel
    // out in headSpace, so they decide which part of the head the image shows, not where the eyes
    // are in the head.
    if (n == "Dog_Eye_White.png") { headSpace(cr, e, -13.1, 22.0); drawEyeWhite(cr); }
    else if (n == "Dog_Eyeball.png") { cairo_identity_matrix(cr); drawEyeball(cr, e.w / 2.0, e.h / 2.0); }
    else if (n == "DogEyelashesh.png") { headSpace(cr, e, -11.5, 30.4); drawLashes(cr); }
    else if (n == "Dog_Tounge.png") { headSpace(cr, e, -30.0, -190.0); drawTongue(cr); }
    else if (drawDogWear(cr, e)) {}  // dresses, collars and the other dress-up items
    else if (n == "Sleep_Body.png") { partSpace(cr, e, 188.72, 231.59, 0.5, 0.5); drawSleepBody(cr, coatOf(1)); }
    else if (int p = puppyOf(n)) {
        Coat c = coatOf(p);
        // Skips the five characters of a prefix like "Dog3_", so "Dog3_L_Ear.png" leaves
        // "L_Ear.png". puppyOf has already made sure of at least five characters, so substr cannot
        // throw.
        std::string part = n.substr(5);
        // Each spotted part adds its own small number, so parts do not repeat one pattern. For
        // puppy 4 the base is 388: the body uses 389 and the back leg 392.
        unsigned seed = unsigned(p) * 97u;
        if (part == "Face.png") { headSpace(cr, e, 0, 0); drawFace(cr, c); }
        else if (part == "eye_Blink.png") { headSpace(cr, e, -12.4, 37.7); drawBlink(cr, c); }
        else if (part == "EyebroLeft.png") { partSpace(cr, e, 0, 0, 0.5, 0.5); cairo_rotate(cr, kTilt); drawBrow(cr, c, -1); }
        else if (part == "EyebroRight.png") { partSpace(cr, e, 0, 0, 0.5, 0.5); cairo_rotate(cr, kTilt); drawBrow(cr, c, 1); }
        else if (part == "Lips1.png" || part == "Lips3.png") { headSpace(cr, e, -30.0, -190.0); drawLips(cr, part == "Lips3.png"); }
        else if (part == "L_Ear.png") { partSpace(cr, e, 0, 0, 0.9, 0.9); drawEar(cr, c, -1); }
        else if (part == "R_Ear.png") { partSpace(cr, e, 0, 0, 0.1, 0.9); drawEar(cr, c, 1); }
        else if (part == "Body.png") { partSpace(cr, e, 399.86, 291.21, 0.5, 0.5); drawBody(cr, c, seed + 1); }
        else if (part == "Hair.png") { partSpace(cr, e, 264.75, 296.68, 0.5, 0.5); drawHair(cr, c); }
        else if (part == "Hand_Right.png") { partSpace(cr, e, 371.42, 139.69, 0.5, 0.5); drawHandRight(cr, c, seed + 2); }
        else if (part == "Hand_Left.png") { partSpace(cr, e, 34.46, 240.89, 0.5, 0.5); drawHandLeft(cr, c, seed + 3); }
        else if (part == "Leg_Back.png") { partSpace(cr, e, 634.53, 169.23, 0.5, 0.5); drawLegBack(cr, c, seed + 4); }
        else if (part == "Pam1.png") { partSpace(cr, e, 617.02, 14.43, 0.5, 0.5); drawPaw(cr, c); }
        else if (part == "Tail.png") { partSpace(cr, e, 660.1, 258.55, 0.1, 0.2); drawTail(cr, c); }
        else done = false;
    } else done = false;
    // Matches the save at the top, so the caller gets its matrix, clip and operator back.
    cairo_restore(cr);
    return done;
}

}  // namespace gen
