// Art of the menus, the care kit, the completion popup and the bonus game: each image is its
// own picture, in one bright cartoon style (outlines, soft gradients, a little gloss).
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "Gen.h"
#include "cairo_util.h"

namespace gen {

namespace {

// Draws pictures with cairo and finds each one by its asset file name. drawMenuArt looks the name
// up in a map that table() builds once, and the map's entries adapt the drawing functions to an
// AssetEntry. Full-canvas pictures are painted straight, the others go through drawFitted. The
// drawing functions hold no state of their own, but the cairo context carries its path, source,
// line settings and fill rule from step to step, so the order of the calls decides both what
// covers what and which settings apply. Y grows downward, and random scatter comes from generators
// with fixed seeds.
const double PI = M_PI;

// Round glossy button with a picture drawn by fn in a unit box centred at the origin.
void roundButton(cairo_t* cr, double w, double h, RGB base, const std::function<void(double)>& icon) {
    // The shorter side sets the radius, less 3 pixels, so a canvas that is not square still gets a
    // round button. For 106 by 106, r is 50, the ball's radius is 47.5 and the light inner ring's
    // is 39.
    double r = std::min(w, h) / 2 - 3;
    softShadow(cr, w / 2, h / 2 + r * 0.08, r * 1.02, r * 1.02, 0.25);
    cairo_arc(cr, w / 2, h / 2, r * 0.95, 0, 2 * PI);
    ballFill(cr, base, std::max(2.0, r * 0.08));
    cairo_arc(cr, w / 2, h / 2, r * 0.78, 0, 2 * PI);
    setColor(cr, {1, 1, 1}, 0.25);
    cairo_set_line_width(cr, std::max(1.5, r * 0.05));
    cairo_stroke(cr);
    // The save and restore pair undoes the shift to the centre and also whatever line cap, width
    // or colour the icon leaves behind. The gloss after it needs the unshifted coordinates, and it
    // comes last so that its shine lies over the icon too.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    icon(r);
    cairo_restore(cr);
    gloss(cr, w / 2 - r * 0.6, h / 2 - r * 0.85, r * 1.2, r * 0.7, 0.35);
}

// Expects the icon's outline as the current path and uses it up. The stroke is centred on the
// outline and the white fill then covers its inner half, so only the outer half stays as a dark
// rim: at r = 50 the stroke is 6 wide and about 3 of it shows. The stroke has to keep the path, or
// nothing would be left to fill.
void whiteIcon(cairo_t* cr, double r) {
    RGB dark = {0.15, 0.2, 0.3};
    setColor(cr, dark, 0.35);
    cairo_set_line_width(cr, std::max(2.0, r * 0.12));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
}

// One closed outline, mirrored about y = 0: the shaft is 0.36 r thick and ends at x = 0.05 r,
// where the head widens to 0.9 r and narrows to its tip at 0.5 r. Coordinates are relative to the
// button's centre, so the caller must have moved the origin there.
void arrowRight(cairo_t* cr, double r) {
    cairo_move_to(cr, -r * 0.45, -r * 0.18);
    cairo_line_to(cr, r * 0.05, -r * 0.18);
    cairo_line_to(cr, r * 0.05, -r * 0.45);
    cairo_line_to(cr, r * 0.5, 0);
    cairo_line_to(cr, r * 0.05, r * 0.45);
    cairo_line_to(cr, r * 0.05, r * 0.18);
    cairo_line_to(cr, -r * 0.45, r * 0.18);
    cairo_close_path(cr);
    whiteIcon(cr, r);
}

// The doorway is a notch in the single outline, 0.2 r wide and rising from 0.48 r to 0.18 r, not a
// second shape. The button's own colour therefore shows through it, and the rim from whiteIcon
// follows its edge.
void houseIcon(cairo_t* cr, double r) {
    cairo_move_to(cr, 0, -r * 0.55);
    cairo_line_to(cr, r * 0.55, -r * 0.02);
    cairo_line_to(cr, r * 0.38, -r * 0.02);
    cairo_line_to(cr, r * 0.38, r * 0.48);
    cairo_line_to(cr, r * 0.1, r * 0.48);
    cairo_line_to(cr, r * 0.1, r * 0.18);
    cairo_line_to(cr, -r * 0.1, r * 0.18);
    cairo_line_to(cr, -r * 0.1, r * 0.48);
    cairo_line_to(cr, -r * 0.38, r * 0.48);
    cairo_line_to(cr, -r * 0.38, -r * 0.02);
    cairo_line_to(cr, -r * 0.55, -r * 0.02);
    cairo_close_path(cr);
    whiteIcon(cr, r);
}

// The body is drawn the same way in both states, and only the mark added after it depends on the
// flag. The round cap and the line width stay set on return, so this relies on roundButton
// restoring the context.
void speakerIcon(cairo_t* cr, double r, bool on) {
    cairo_move_to(cr, -r * 0.5, -r * 0.18);
    cairo_line_to(cr, -r * 0.25, -r * 0.18);
    cairo_line_to(cr, r * 0.05, -r * 0.45);
    cairo_line_to(cr, r * 0.05, r * 0.45);
    cairo_line_to(cr, -r * 0.25, r * 0.18);
    cairo_line_to(cr, -r * 0.5, r * 0.18);
    cairo_close_path(cr);
    whiteIcon(cr, r);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (on) {
        setColor(cr, {1, 1, 1});
        cairo_set_line_width(cr, r * 0.1);
        cairo_arc(cr, r * 0.1, 0, r * 0.22, -0.9, 0.9);
        // Each wave is stroked before the next is begun, because cairo_arc joins a new arc to the
        // current point with a straight line if a path is still open. The range -0.9 to 0.9
        // radians opens the waves to the right, about 52 degrees up and down.
        cairo_stroke(cr);
        cairo_arc(cr, r * 0.1, 0, r * 0.42, -0.9, 0.9);
        cairo_stroke(cr);
    } else {
        cairo_set_line_width(cr, r * 0.14);
        setColor(cr, rgb(0xff4040));
        cairo_move_to(cr, -r * 0.55, -r * 0.55);
        cairo_line_to(cr, r * 0.55, r * 0.55);
        cairo_stroke(cr);
    }
}

// Text on a ribbon banner filling (x, y, w, h).
void banner(cairo_t* cr, double x, double y, double w, double h, RGB base, const std::string& text,
            double maxFont) {
    // All the horizontal measures hang on the tail size. For h = 100 the tail is 35, the body
    // starts 38.5 in from either end, and the text may take w - 98. A banner must be clearly wider
    // than 2.8 tails, or no width is left for the words.
    double tail = h * 0.35;
    // Folded tails.
    for (int side : {-1, 1}) {
        // Subtracting side times an offset moves inward at both ends: with side = -1 the point is
        // x + 1.6 tail, with side = 1 it is x + w - 1.6 tail. The tails reach 0.5 tail under the
        // body, which starts at 1.1 tail, and are drawn first so that the body hides their inner
        // ends.
        double ex = side < 0 ? x : x + w;
        cairo_move_to(cr, ex - side * tail * 1.6, y + h * 0.25);
        cairo_line_to(cr, ex, y + h * 0.25);
        cairo_line_to(cr, ex - side * tail * 0.5, y + h * 0.62);
        cairo_line_to(cr, ex, y + h);
        cairo_line_to(cr, ex - side * tail * 1.6, y + h);
        cairo_close_path(cr);
        shadedFill(cr, darken(base, 0.2), std::max(2.0, h * 0.04));
    }
    roundedRect(cr, x + tail * 1.1, y, w - 2.2 * tail, h * 0.8, h * 0.18);
    shadedFill(cr, base, std::max(2.0, h * 0.045));
    gloss(cr, x + tail * 1.4, y + h * 0.06, w - 2.8 * tail, h * 0.28, 0.35);
    // The size is fitted to the gloss width, which is narrower than the body, and to half the
    // banner's height. The text is centred at 0.4 h because the body is only 0.8 h tall; the tails
    // alone go down to the full height.
    double fs = fitTextSize(cr, text, w - 2.8 * tail, h * 0.5, maxFont);
    textCentered(cr, text, x + w / 2, y + h * 0.4, fs, {1, 1, 1}, outlineOf(base), std::max(1.5, fs * 0.1));
}

// A flat white fill with no outline, so the clouds stay soft against the sky. A lower alpha lets
// more of the sky through and makes a cloud look further off.
void cloud(cairo_t* cr, double cx, double cy, double w, double h, double alpha = 0.95) {
    setColor(cr, {1, 1, 1}, alpha);
    cloudPath(cr, cx, cy, w, h);
    cairo_fill(cr);
}

// ---- main screen -------------------------------------------------------------------------

void mainBG(cairo_t* cr, double w, double h) {
    // Painted from back to front: sky, sun, clouds, hills, fence, lawn, path, plants, fountain.
    // The hills, lawn, path and fountain use fixed coordinates for a canvas of 640 by 1136, while
    // the sky, fence rail and plants follow w and h, so a change of canvas size needs both kinds
    // adjusted.
    cairo_rectangle(cr, 0, 0, w, h);
    linearGradient(cr, 0, 0, 0, h * 0.6, {{0, {0.38, 0.72, 0.98}}, {1, {0.8, 0.93, 1.0}}});
    cairo_fill(cr);
    cairo_arc(cr, 540, 150, 60, 0, 2 * PI);
    ballFill(cr, rgb(0xffd84a), 0);
    cloud(cr, 150, 120, 220, 80);
    cloud(cr, 420, 230, 180, 60);
    cloud(cr, 80, 330, 150, 50, 0.8);
    // Far hills.
    cairo_move_to(cr, 0, 560);
    cairo_curve_to(cr, 150, 470, 300, 500, 420, 540);
    cairo_curve_to(cr, 520, 500, 600, 490, 640, 520);
    cairo_line_to(cr, 640, 1136);
    cairo_line_to(cr, 0, 1136);
    cairo_close_path(cr);
    shadedFillOutline(cr, rgb(0x8fd46a), rgb(0x6fb04e), 0);
    // A white picket fence along the hills.
    for (int i = 0; i < 14; ++i) {
        // Pickets are 28 wide at a pitch of 48, which leaves gaps of 20. The last one starts at 10
        // + 13 * 48 = 634 and runs over the right edge, so the fence does not seem to stop inside
        // the picture.
        double x = 10 + i * 48;
        cairo_move_to(cr, x, 640);
        cairo_line_to(cr, x, 575);
        cairo_line_to(cr, x + 14, 560);
        cairo_line_to(cr, x + 28, 575);
        cairo_line_to(cr, x + 28, 640);
        cairo_close_path(cr);
        shadedFillOutline(cr, rgb(0xffffff), rgb(0xb9c4cc), 2);
    }
    // The rail comes after the pickets so that it crosses in front of them. Their feet at y = 640
    // are covered next by the lawn, whose upper edge lies between 640 and about 615.
    cairo_rectangle(cr, 0, 590, w, 14);
    shadedFillOutline(cr, rgb(0xffffff), rgb(0xb9c4cc), 2);
    // Near lawn.
    cairo_move_to(cr, 0, 640);
    cairo_curve_to(cr, 200, 610, 420, 630, 640, 615);
    cairo_line_to(cr, 640, 1136);
    cairo_line_to(cr, 0, 1136);
    cairo_close_path(cr);
    linearGradient(cr, 0, 620, 0, 1136, {{0, {0.55, 0.85, 0.33}}, {1, {0.3, 0.66, 0.22}}});
    cairo_fill(cr);
    // Path to the kennel.
    cairo_move_to(cr, 350, 1136);
    cairo_curve_to(cr, 360, 950, 420, 850, 430, 800);
    cairo_line_to(cr, 500, 800);
    cairo_curve_to(cr, 520, 850, 560, 950, 600, 1136);
    cairo_close_path(cr);
    shadedFillOutline(cr, rgb(0xf1d9a7), rgb(0xd4b47c), 3);
    // Tufts and flowers draw from this one generator in turn. Changing the number of tufts, or how
    // many values a tuft takes, gives every later flower a different place, size and hue.
    Rand rnd(77);
    for (int i = 0; i < 160; ++i) {
        double x = rnd.range(0, w), y = rnd.range(650, h);
        setColor(cr, rgb(0x3f8a2a), 0.5);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rnd.range(-5, 5), y - rnd.range(8, 16));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 26; ++i) {
        double x = rnd.range(10, w - 10), y = rnd.range(660, h - 20);
        // The test comes after the position is drawn but before the size and hue are, so a skipped
        // flower uses up two values and a drawn one four. Moving the test would rearrange the
        // flowers that follow. It also means that fewer than 26 may appear.
        if (x > 330 && x < 620 && y > 780) continue;  // keep the path clear
        drawFlower(cr, x, y, rnd.range(9, 15), hsv(rnd.range(0, 360), 0.55, 1), rgb(0xffd23f));
    }
    // Stone fountain basin under the animated water at the left edge (canvas (37, 558)).
    double fx = 37, fy = 1136 - 558;
    ellipsePath(cr, fx, fy + 110, 110, 26);
    shadedFill(cr, rgb(0xb8c2cc), 3);
    cairo_move_to(cr, fx - 100, fy + 110);
    cairo_line_to(cr, fx - 85, fy + 160);
    cairo_line_to(cr, fx + 85, fy + 160);
    cairo_line_to(cr, fx + 100, fy + 110);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xa3afbb), 3);
    // The water surface goes on after the bowl's side, so its lower edge is not hidden by it, and
    // the pillar follows so that it stands in the water instead of behind it.
    ellipsePath(cr, fx, fy + 106, 95, 18);
    shadedFill(cr, rgb(0x7fd0ff), 2);
    roundedRect(cr, fx - 14, fy + 40, 28, 70, 8);
    shadedFill(cr, rgb(0xb8c2cc), 3);
}

// Makes either the room behind the door or the wall in front of it. Both pictures work out the
// door from the same canvas coordinates and their own size, so the opening matches when each is
// centred at the same canvas point, even if their sizes differ.
void kennel(cairo_t* cr, double w, double h, bool front) {
    // Door opening: canvas x 270..540, y 280..520 with the kennel centred at (430.23, 469.32).
    double ox = 430.23 - w / 2, oy = 469.32 + h / 2;  // canvas of the image's top left
    // X and Y turn canvas coordinates, with y up, into image coordinates, with y down. For an
    // image of 400 by 500, ox is 230.23 and oy is 719.32, so canvas (272, 282) becomes (41.77,
    // 437.32).
    auto X = [&](double cx) { return cx - ox; };
    auto Y = [&](double cy) { return oy - cy; };
    // dt is the line where the arch begins, not the top of the door. The half circle above it has
    // a radius of (540 - 272) / 2 = 134, so the crown reaches canvas y = 604.
    double dl = X(272), dr = X(540), db = Y(282), dt = Y(470);
    double doorArcR = (dr - dl) / 2;
    auto doorPath = [&] {
        // A new subpath lets the door be added to a path that already holds the wall's rectangle
        // without a line between the two. With y down, the angles from PI to 2 * PI pass over the
        // top from the left post to the right one.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, dl, db);
        cairo_line_to(cr, dl, dt);
        cairo_arc(cr, (dl + dr) / 2, dt, doorArcR, PI, 2 * PI);
        cairo_line_to(cr, dr, db);
        cairo_close_path(cr);
    };
    double wallTop = h * 0.36, roofPeak = 8;
    if (!front) {
        // The dark inside seen through the door.
        doorPath();
        radialGradient(cr, (dl + dr) / 2, db - 40, 20, (dl + dr) / 2, db - 80, 260,
                       {{0, {0.45, 0.27, 0.15}},
                        {1, {0.2, 0.11, 0.06}}});
        cairo_fill(cr);
        // A cushion on the floor.
        ellipsePath(cr, (dl + dr) / 2, db - 18, (dr - dl) * 0.46, 26);
        shadedFill(cr, rgb(0xe2566e), 3);
        return;
    }
    // Walls with planks, the door cut out (even-odd).
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 24, wallTop, w - 48, h - wallTop - 6);
    doorPath();
    shadedFill(cr, rgb(0xd98a4e), 5);
    cairo_save(cr);
    cairo_rectangle(cr, 24, wallTop, w - 48, h - wallTop - 6);
    doorPath();
    // The same wall and door are traced again to serve as a clip, which keeps the plank lines out
    // of the opening and inside the wall. The clip can only be lifted by the restore, so the save
    // before it must stay.
    cairo_clip(cr);
    setColor(cr, rgb(0x9c5a2c), 0.6);
    cairo_set_line_width(cr, 3);
    for (double y = wallTop + 40; y < h; y += 44) {
        cairo_move_to(cr, 24, y);
        cairo_line_to(cr, w - 24, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Door frame.
    doorPath();
    setColor(cr, rgb(0x8a4a22));
    cairo_set_line_width(cr, 12);
    // A stroke does not depend on the fill rule. This puts back cairo's default for the roof and
    // the sign, which are filled afterwards.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_stroke(cr);
    // Roof.
    cairo_move_to(cr, 0, wallTop + 20);
    cairo_line_to(cr, w / 2, roofPeak);
    cairo_line_to(cr, w, wallTop + 20);
    cairo_line_to(cr, w - 20, wallTop + 44);
    cairo_line_to(cr, w / 2, roofPeak + 34);
    cairo_line_to(cr, 20, wallTop + 44);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xe0434f), 5);
    // Bone sign over the door.
    drawBone(cr, w / 2, wallTop - 30, 110, 32, 0, rgb(0xfff4dc));
}

// Four frames make one cycle, since each adds a quarter turn to the phase: frame 4 would give the
// jets the same shape as frame 0. Only the sine terms move, so the jets sway about fixed positions
// and the loop closes without a jump in them.
void fountainWater(cairo_t* cr, double w, double h, int frame) {
    double cx = w / 2, base = h * 0.82;
    double ph = frame * PI / 2;
    for (int j = 0; j < 5; ++j) {
        // j runs from 0 to 4 with 2 as the upright middle jet, so the spread goes from -0.44 to
        // 0.44 before the sway of up to 0.04. Adding j to the phase keeps the jets from swaying in
        // step.
        double spread = (j - 2) * 0.22 + 0.04 * std::sin(ph + j);
        double height = h * (0.62 + 0.08 * std::sin(ph + j * 1.3));
        double ex = cx + spread * w * 1.4;
        cairo_move_to(cr, cx, base);
        cairo_curve_to(cr, cx + spread * w * 0.3, base - height, ex - spread * w * 0.2, base - height * 0.9, ex,
                       base - height * 0.1);
        setColor(cr, rgb(0x3aa9f0), 0.55);
        // The jets get thinner away from the middle: 8, 11, 14, 11, 8 for the blue and 3, 4, 5, 4,
        // 3 for the light core. The first stroke keeps the path so that the core runs exactly
        // along the same curve.
        cairo_set_line_width(cr, 14 - std::abs(j - 2) * 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColor(cr, rgb(0xd8f4ff), 0.9);
        cairo_set_line_width(cr, 5 - std::abs(j - 2));
        cairo_stroke(cr);
    }
    // A seed for each frame gives it its own set of drops. They do not travel from one frame to
    // the next but flicker, which reads as spray at animation speed.
    Rand rnd(100 + frame);
    for (int i = 0; i < 18; ++i) {
        double a = rnd.range(0, 2 * PI), r = rnd.range(0.1, 0.42) * w;
        // The sine part is flattened to a fifth, so the drops lie around a tilted ring instead of
        // a circle, and the random lift then spreads them upward by as much as half the height.
        double x = cx + r * std::cos(a), y = base - h * 0.15 + 0.2 * r * std::sin(a) - rnd.range(0, h * 0.5);
        cairo_arc(cr, x, y, rnd.range(3, 8), 0, 2 * PI);
        setColor(cr, rgb(0xbfeaff), 0.85);
        cairo_fill(cr);
    }
    // The pool's half width breathes with the phase: over the four frames it changes by 0, +10, 0
    // and -10 pixels.
    ellipsePath(cr, cx, base, w * 0.32 + 10 * std::sin(ph), h * 0.05);
    setColor(cr, rgb(0xbfeaff), 0.7);
    cairo_fill(cr);
}

// ---- toys ----------------------------------------------------------------------------------

void toy(cairo_t* cr, int k, double w, double h) {
    // Everything is measured in s, 0.42 of the shorter side, so a shape reaching s either way
    // spans 84 percent of it. The outline scales too but never drops below 2 pixels, which keeps
    // small toys readable.
    double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.42, lw = std::max(2.0, s * 0.07);
    RGB c = hsv((k * 47) % 360, 0.7, 1.0);
    // k counts from 1, so k = 1 picks case 0 and k = 20 picks case 19, which falls to the default
    // bone. Numbers above 20 would start over at the ball. Only the default uses c; for k = 20 its
    // hue is 940 % 360 = 220.
    switch ((k - 1) % 20) {
        case 0: drawBall(cr, cx, cy, s, rgb(0xff4d5e)); break;
        case 1: drawBone(cr, cx, cy, s * 2, s * 0.55, -25, rgb(0xfff4dc)); break;
        case 2:  // duck
            ellipsePath(cr, cx, cy + s * 0.3, s * 0.85, s * 0.55); shadedFill(cr, rgb(0xffd23f), lw);
            cairo_arc(cr, cx - s * 0.3, cy - s * 0.35, s * 0.42, 0, 2 * PI); shadedFill(cr, rgb(0xffd23f), lw);
            cairo_move_to(cr, cx - s * 0.7, cy - s * 0.35); cairo_line_to(cr, cx - s * 1.0, cy - s * 0.22);
            cairo_line_to(cr, cx - s * 0.65, cy - s * 0.15); cairo_close_path(cr); shadedFill(cr, rgb(0xff8a3d), lw * 0.7);
            cairo_arc(cr, cx - s * 0.35, cy - s * 0.45, s * 0.08, 0, 2 * PI); setColor(cr, {0, 0, 0}); cairo_fill(cr);
            break;
        case 3:  // teddy
            // Ears come first, then the body, then the head, so that the head covers the inner
            // half of the ears and the top of the body.
            for (int sd : {-1, 1}) { cairo_arc(cr, cx + sd * s * 0.55, cy - s * 0.6, s * 0.25, 0, 2 * PI); shadedFill(cr, rgb(0xb07a45), lw); }
            ellipsePath(cr, cx, cy + s * 0.45, s * 0.55, s * 0.5); shadedFill(cr, rgb(0xb07a45), lw);
            cairo_arc(cr, cx, cy - s * 0.2, s * 0.55, 0, 2 * PI); shadedFill(cr, rgb(0xb07a45), lw);
            ellipsePath(cr, cx, cy - s * 0.05, s * 0.22, s * 0.16); shadedFill(cr, rgb(0xf0d2a8), lw * 0.6);
            // Both eyes are one path. The line cairo adds between them joins points at angle 0,
            // where each circle also closes, so it encloses no area and does not show in the fill.
            setColor(cr, {0.1, 0.05, 0}); cairo_arc(cr, cx - s * 0.2, cy - s * 0.32, s * 0.06, 0, 2 * PI); cairo_arc(cr, cx + s * 0.2, cy - s * 0.32, s * 0.06, 0, 2 * PI);
            cairo_fill(cr); cairo_arc(cr, cx, cy - s * 0.1, s * 0.06, 0, 2 * PI); cairo_fill(cr);
            break;
        case 4:  // car
            roundedRect(cr, cx - s, cy - s * 0.1, 2 * s, s * 0.6, s * 0.2); shadedFill(cr, rgb(0x3d8bff), lw);
            cairo_move_to(cr, cx - s * 0.55, cy - s * 0.1); cairo_line_to(cr, cx - s * 0.3, cy - s * 0.55);
            cairo_line_to(cr, cx + s * 0.35, cy - s * 0.55); cairo_line_to(cr, cx + s * 0.6, cy - s * 0.1); cairo_close_path(cr);
            shadedFill(cr, rgb(0xbfe6ff), lw);
            for (int sd : {-1, 1}) { cairo_arc(cr, cx + sd * s * 0.55, cy + s * 0.5, s * 0.24, 0, 2 * PI); ballFill(cr, rgb(0x333333), lw); }
            break;
        case 5: starPath(cr, cx, cy, s * 1.05, s * 0.48, 5); shadedFill(cr, rgb(0xffd23f), lw); break;
        case 6: heartPath(cr, cx, cy + s * 0.1, s * 1.7); shadedFill(cr, rgb(0xff5f9e), lw); break;
        case 7:  // block
            roundedRect(cr, cx - s * 0.8, cy - s * 0.8, s * 1.6, s * 1.6, s * 0.2); shadedFill(cr, rgb(0x4fd18b), lw);
            textCentered(cr, "A", cx, cy, s * 1.1, {1, 1, 1}, rgb(0x1f7a4a), s * 0.08);
            break;
        case 8: drawBall(cr, cx, cy, s, rgb(0x4fb3ff)); break;
        case 9:  // donut
            // The inner circle runs the opposite way to the outer one, so under the winding rule
            // the two cancel out inside it and leave a hole. The icing repeats this with radii
            // 0.85 and 0.45, within the dough's 1 and 0.35, so that dough shows on both sides of
            // it.
            cairo_arc(cr, cx, cy, s, 0, 2 * PI); cairo_arc_negative(cr, cx, cy, s * 0.35, 2 * PI, 0);
            shadedFill(cr, rgb(0xf0b070), lw);
            cairo_arc(cr, cx, cy, s * 0.85, 0, 2 * PI); cairo_arc_negative(cr, cx, cy, s * 0.45, 2 * PI, 0);
            shadedFill(cr, rgb(0xff7fb8), 0);
            break;
        case 10:  // frisbee (also the catch zone)
            ellipsePath(cr, cx, cy, s, s * 0.5); shadedFill(cr, rgb(0x9b5cff), lw);
            ellipsePath(cr, cx, cy - s * 0.05, s * 0.6, s * 0.26); shadedFill(cr, lighten(rgb(0x9b5cff), 0.3), lw * 0.6);
            break;
        case 11:  // rattle
            cairo_set_line_width(cr, s * 0.22); setColor(cr, rgb(0xff8a3d)); cairo_move_to(cr, cx, cy); cairo_line_to(cr, cx + s * 0.7, cy + s * 0.8); cairo_stroke(cr);
            cairo_arc(cr, cx - s * 0.15, cy - s * 0.2, s * 0.6, 0, 2 * PI); ballFill(cr, rgb(0xffd23f), lw);
            break;
        case 12:  // drum
            roundedRect(cr, cx - s * 0.8, cy - s * 0.4, s * 1.6, s * 1.0, s * 0.2); shadedFill(cr, rgb(0xff4d5e), lw);
            ellipsePath(cr, cx, cy - s * 0.4, s * 0.8, s * 0.25); shadedFill(cr, rgb(0xfff6e6), lw);
            break;
        case 13:  // kite
            cairo_move_to(cr, cx, cy - s); cairo_line_to(cr, cx + s * 0.7, cy - s * 0.1); cairo_line_to(cr, cx, cy + s * 0.8);
            cairo_line_to(cr, cx - s * 0.7, cy - s * 0.1); cairo_close_path(cr); shadedFill(cr, rgb(0x3dd6d0), lw);
            break;
        case 14:  // lollipop
            // The stick starts at the middle of the sweet and is stroked first, so the ball hides
            // its upper end and no joint has to be matched.
            cairo_set_line_width(cr, s * 0.15); setColor(cr, rgb(0xffffff)); cairo_move_to(cr, cx, cy); cairo_line_to(cr, cx, cy + s); cairo_stroke(cr);
            cairo_arc(cr, cx, cy - s * 0.25, s * 0.65, 0, 2 * PI); ballFill(cr, rgb(0xff5fa2), lw);
            break;
        case 15:  // balloon
            ellipsePath(cr, cx, cy - s * 0.2, s * 0.65, s * 0.8); ballFill(cr, rgb(0xff4d5e), lw);
            setColor(cr, rgb(0x666666)); cairo_set_line_width(cr, 2); cairo_move_to(cr, cx, cy + s * 0.6); cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.8, cx + s * 0.2, cy + s * 0.9, cx, cy + s); cairo_stroke(cr);
            break;
        case 16:  // rubber ring
            cairo_arc(cr, cx, cy, s, 0, 2 * PI); cairo_arc_negative(cr, cx, cy, s * 0.5, 2 * PI, 0);
            shadedFill(cr, rgb(0xff8a3d), lw);
            break;
        case 17:  // cupcake
            cairo_move_to(cr, cx - s * 0.7, cy); cairo_line_to(cr, cx - s * 0.5, cy + s * 0.9); cairo_line_to(cr, cx + s * 0.5, cy + s * 0.9);
            cairo_line_to(cr, cx + s * 0.7, cy); cairo_close_path(cr); shadedFill(cr, rgb(0x4fb3ff), lw);
            cloudPath(cr, cx, cy - s * 0.2, s * 1.6, s * 0.9); shadedFillSilhouette(cr, rgb(0xffc2dd), outlineOf(rgb(0xffc2dd)), lw);
            break;
        case 18:  // fish
            ellipsePath(cr, cx - s * 0.15, cy, s * 0.75, s * 0.45); shadedFill(cr, rgb(0xff9d2e), lw);
            cairo_move_to(cr, cx + s * 0.5, cy); cairo_line_to(cr, cx + s, cy - s * 0.45); cairo_line_to(cr, cx + s, cy + s * 0.45); cairo_close_path(cr);
            shadedFill(cr, rgb(0xff9d2e), lw);
            cairo_arc(cr, cx - s * 0.5, cy - s * 0.1, s * 0.08, 0, 2 * PI); setColor(cr, {0, 0, 0}); cairo_fill(cr);
            break;
        default:  // squeaky bone
            drawBone(cr, cx, cy, s * 2, s * 0.55, 30, c);
            break;
    }
}

// ---- level thumbnails ----------------------------------------------------------------------

void activityPicture(cairo_t* cr, int level, double cx, double cy, double s) {
    // The picture is centred on (cx, cy) and s is roughly its half width. The toothbrush is drawn
    // by the first switch and the tooth by the second, so the tooth lies in front. A level outside
    // 1 to 12 draws nothing.
    double lw = std::max(2.0, s * 0.05);
    switch (level) {
        case 1:  // toothbrush and tooth
            cairo_save(cr); cairo_translate(cr, cx, cy); cairo_rotate(cr, -0.6);
            roundedRect(cr, -s * 0.9, -s * 0.09, s * 1.5, s * 0.18, s * 0.09); shadedFill(cr, rgb(0x4fb3ff), lw);
            roundedRect(cr, s * 0.45, -s * 0.3, s * 0.45, s * 0.22, s * 0.05); shadedFill(cr, rgb(0xffffff), lw);
            cairo_restore(cr);
            cairo_move_to(cr, cx - s * 0.45, cy - s * 0.2);
            cairo_curve_to(cr, cx - s * 0.45, cy - s * 0.75, cx + s * 0.1, cy - s * 0.7, cx - s * 0.05, cy - s * 0.7);
            cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.2, cx - s * 0.2, cy + s * 0.1, cx - s * 0.3, cy + s * 0.1);
            cairo_close_path(cr);
            break;
        default: break;
    }
    switch (level) {
        case 1: {
            // Tooth.
            double tx = cx - s * 0.35, ty = cy - s * 0.1, t = s * 0.45;
            // Empties the current path, so that the fill below takes in the tooth's own curves and
            // nothing else.
            cairo_new_path(cr);
            cairo_move_to(cr, tx - t, ty - t * 0.6);
            cairo_curve_to(cr, tx - t, ty - t * 1.3, tx - t * 0.1, ty - t * 1.1, tx, ty - t * 0.9);
            cairo_curve_to(cr, tx + t * 0.1, ty - t * 1.1, tx + t, ty - t * 1.3, tx + t, ty - t * 0.6);
            cairo_curve_to(cr, tx + t, ty, tx + t * 0.6, ty + t, tx + t * 0.35, ty + t);
            cairo_curve_to(cr, tx + t * 0.15, ty + t, tx + t * 0.15, ty + t * 0.3, tx, ty + t * 0.3);
            cairo_curve_to(cr, tx - t * 0.15, ty + t * 0.3, tx - t * 0.15, ty + t, tx - t * 0.35, ty + t);
            cairo_curve_to(cr, tx - t * 0.6, ty + t, tx - t, ty, tx - t, ty - t * 0.6);
            cairo_close_path(cr);
            shadedFill(cr, rgb(0xffffff), lw);
            starPath(cr, tx + t * 0.9, ty - t * 1.1, t * 0.3, t * 0.1, 4, 0);
            setColor(cr, rgb(0xffd23f)); cairo_fill(cr);
            break;
        }
        case 2:  // dress
            cairo_move_to(cr, cx - s * 0.25, cy - s * 0.7);
            cairo_line_to(cr, cx + s * 0.25, cy - s * 0.7);
            cairo_line_to(cr, cx + s * 0.3, cy - s * 0.2);
            cairo_line_to(cr, cx + s * 0.75, cy + s * 0.7);
            cairo_line_to(cr, cx - s * 0.75, cy + s * 0.7);
            cairo_line_to(cr, cx - s * 0.3, cy - s * 0.2);
            cairo_close_path(cr);
            shadedFill(cr, rgb(0xff5fa2), lw);
            for (int i = 0; i < 5; ++i) { cairo_arc(cr, cx + (i - 2) * s * 0.25, cy + s * 0.35, s * 0.06, 0, 2 * PI); setColor(cr, {1, 1, 1}, 0.9); cairo_fill(cr); }
            heartPath(cr, cx, cy - s * 0.35, s * 0.3); shadedFill(cr, rgb(0xffd23f), lw * 0.6);
            break;
        case 3:  // dream cloud with a bone
            cloudPath(cr, cx, cy, s * 1.7, s * 1.1); shadedFillSilhouette(cr, rgb(0xffffff), rgb(0x6a6aa8), lw);
            drawBone(cr, cx, cy, s * 0.9, s * 0.26, -15, rgb(0xffd9a0));
            for (int i = 0; i < 3; ++i) { starPath(cr, cx - s * 0.7 + i * s * 0.7, cy - s * 0.75, s * 0.1, s * 0.04, 5); setColor(cr, rgb(0xffd23f)); cairo_fill(cr); }
            break;
        case 4:  // scissors and comb
            roundedRect(cr, cx - s * 0.8, cy + s * 0.25, s * 1.6, s * 0.22, s * 0.06); shadedFill(cr, rgb(0xff8a3d), lw);
            // The twelve teeth are gathered into one path and filled together. They start 0.13 s
            // apart from -0.75 s, so the last ends at 0.74 s, just inside the spine's end at 0.8
            // s.
            for (int i = 0; i < 12; ++i) { cairo_rectangle(cr, cx - s * 0.75 + i * s * 0.13, cy + s * 0.47, s * 0.06, s * 0.25); }
            shadedFill(cr, rgb(0xff8a3d), lw * 0.5);
            for (int sd : {-1, 1}) {
                // Each half is drawn upright around the pivot and turned by 0.45 radians one way
                // or the other. The blade points up and the finger ring hangs below the origin, so
                // the halves cross at the pivot as real scissors do.
                cairo_save(cr); cairo_translate(cr, cx, cy - s * 0.2); cairo_rotate(cr, sd * 0.45);
                cairo_move_to(cr, -s * 0.04, 0); cairo_line_to(cr, 0, -s * 0.75); cairo_line_to(cr, s * 0.06, 0); cairo_close_path(cr);
                shadedFill(cr, rgb(0xd9e2ea), lw * 0.6);
                cairo_arc(cr, 0, s * 0.25, s * 0.17, 0, 2 * PI); cairo_arc_negative(cr, 0, s * 0.25, s * 0.09, 2 * PI, 0);
                shadedFill(cr, rgb(0xff4d5e), lw * 0.6);
                cairo_restore(cr);
            }
            break;
        case 5:  // bed and moon
            roundedRect(cr, cx - s * 0.85, cy, s * 1.7, s * 0.4, s * 0.08); shadedFill(cr, rgb(0x7f6bff), lw);
            roundedRect(cr, cx - s * 0.85, cy - s * 0.35, s * 0.18, s * 0.95, s * 0.06); shadedFill(cr, rgb(0xb07a45), lw);
            ellipsePath(cr, cx - s * 0.45, cy - s * 0.05, s * 0.25, s * 0.12); shadedFill(cr, rgb(0xffffff), lw);
            cairo_arc(cr, cx + s * 0.45, cy - s * 0.55, s * 0.3, 0, 2 * PI); cairo_arc_negative(cr, cx + s * 0.6, cy - s * 0.65, s * 0.26, 2 * PI, 0);
            shadedFill(cr, rgb(0xffd23f), lw * 0.7);
            break;
        case 6:  // food bowl and pan
            roundedRect(cr, cx + s * 0.05, cy - s * 0.55, s * 0.75, s * 0.1, s * 0.05); shadedFill(cr, rgb(0x555555), lw);
            ellipsePath(cr, cx - s * 0.2, cy - s * 0.5, s * 0.45, s * 0.18); shadedFill(cr, rgb(0x8a96a3), lw);
            cairo_move_to(cr, cx - s * 0.8, cy + s * 0.05);
            cairo_curve_to(cr, cx - s * 0.7, cy + s * 0.75, cx + s * 0.7, cy + s * 0.75, cx + s * 0.8, cy + s * 0.05);
            cairo_close_path(cr); shadedFill(cr, rgb(0xff4d5e), lw);
            ellipsePath(cr, cx, cy + s * 0.05, s * 0.8, s * 0.18); shadedFill(cr, rgb(0xb86b3a), lw);
            drawBone(cr, cx, cy + s * 0.3, s * 0.5, s * 0.16, 0, rgb(0xffffff));
            break;
        case 7:  // flower and mower
            drawFlower(cr, cx - s * 0.45, cy - s * 0.3, s * 0.35, rgb(0xff5fa2), rgb(0xffd23f));
            setColor(cr, rgb(0x3f8a2a)); cairo_set_line_width(cr, lw * 1.5);
            cairo_move_to(cr, cx - s * 0.45, cy); cairo_line_to(cr, cx - s * 0.45, cy + s * 0.7); cairo_stroke(cr);
            roundedRect(cr, cx, cy + s * 0.05, s * 0.75, s * 0.4, s * 0.1); shadedFill(cr, rgb(0xff8a3d), lw);
            setColor(cr, rgb(0x333333)); cairo_set_line_width(cr, lw * 1.2);
            cairo_move_to(cr, cx + s * 0.7, cy + s * 0.05); cairo_line_to(cr, cx + s * 0.9, cy - s * 0.6); cairo_stroke(cr);
            for (int sd : {0, 1}) { cairo_arc(cr, cx + s * (0.12 + 0.5 * sd), cy + s * 0.5, s * 0.14, 0, 2 * PI); ballFill(cr, rgb(0x333333), lw * 0.6); }
            break;
        case 8:  // bandage and heart
            heartPath(cr, cx, cy - s * 0.1, s * 1.4); shadedFill(cr, rgb(0xff5f7e), lw);
            cairo_save(cr); cairo_translate(cr, cx, cy + s * 0.05); cairo_rotate(cr, -0.6);
            roundedRect(cr, -s * 0.75, -s * 0.2, s * 1.5, s * 0.4, s * 0.2); shadedFill(cr, rgb(0xf6d2b0), lw);
            roundedRect(cr, -s * 0.22, -s * 0.2, s * 0.44, s * 0.4, s * 0.06); shadedFill(cr, rgb(0xfff0e0), lw * 0.6);
            cairo_restore(cr);
            break;
        case 9:  // broom and house
            cairo_move_to(cr, cx - s * 0.1, cy - s * 0.75); cairo_line_to(cr, cx + s * 0.55, cy - s * 0.25);
            cairo_line_to(cr, cx + s * 0.45, cy - s * 0.25); cairo_line_to(cr, cx + s * 0.45, cy + s * 0.25);
            cairo_line_to(cr, cx - s * 0.65, cy + s * 0.25); cairo_line_to(cr, cx - s * 0.65, cy - s * 0.25);
            cairo_line_to(cr, cx - s * 0.75, cy - s * 0.25); cairo_close_path(cr);
            shadedFill(cr, rgb(0x4fb3ff), lw);
            cairo_rectangle(cr, cx - s * 0.2, cy - s * 0.05, s * 0.22, s * 0.3); shadedFill(cr, rgb(0xffd23f), lw * 0.6);
            cairo_save(cr); cairo_translate(cr, cx + s * 0.45, cy + s * 0.3); cairo_rotate(cr, 0.5);
            roundedRect(cr, -s * 0.05, -s * 0.7, s * 0.1, s * 0.7, s * 0.04); shadedFill(cr, rgb(0xb07a45), lw * 0.6);
            cairo_move_to(cr, -s * 0.2, 0); cairo_line_to(cr, s * 0.2, 0); cairo_line_to(cr, s * 0.28, s * 0.35); cairo_line_to(cr, -s * 0.28, s * 0.35); cairo_close_path(cr);
            shadedFill(cr, rgb(0xffc94a), lw * 0.6);
            cairo_restore(cr);
            break;
        case 10:  // surgery cross
            cairo_arc(cr, cx, cy, s * 0.8, 0, 2 * PI); ballFill(cr, rgb(0xffffff), lw);
            roundedRect(cr, cx - s * 0.18, cy - s * 0.55, s * 0.36, s * 1.1, s * 0.06);
            roundedRect(cr, cx - s * 0.55, cy - s * 0.18, s * 1.1, s * 0.36, s * 0.06);
            // The bars of the cross overlap in the middle. Under the winding rule the overlap is
            // filled like the rest, where even-odd would leave a square hole, so the rule is set
            // here whatever was in force before.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            shadedFill(cr, rgb(0xff4d5e), 0);
            break;
        case 11:  // puzzle pieces
            for (int i = 0; i < 4; ++i) {
                // The column comes from i % 2 and the row from i / 2, so the centres lie 0.4 s
                // either side of the middle. A knob reaches 0.068 s to the right of the middle
                // while the next piece starts at 0.04 s. That piece is painted later and covers
                // the knob's end, which makes the two look joined.
                double px = cx + ((i % 2) - 0.5) * s * 0.8, py = cy + ((i / 2) - 0.5) * s * 0.8, q = s * 0.36;
                roundedRect(cr, px - q, py - q, 2 * q, 2 * q, q * 0.2);
                cairo_new_sub_path(cr); cairo_arc(cr, px + q, py, q * 0.3, 0, 2 * PI);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                shadedFill(cr, hsv(40 + 80 * i, 0.65, 1), lw * 0.8);
            }
            break;
        case 12:  // crayons
            for (int i = 0; i < 4; ++i) {
                // With i - 1.5 the four crayons stand evenly about the middle, at -0.57, -0.19,
                // 0.19 and 0.57 s. The same factor sets the turn, so the outer ones lean outward
                // the most and the row opens like a fan.
                cairo_save(cr); cairo_translate(cr, cx + (i - 1.5) * s * 0.38, cy + s * 0.1); cairo_rotate(cr, (i - 1.5) * 0.15);
                RGB c = hsv(i * 90, 0.75, 1);
                roundedRect(cr, -s * 0.13, -s * 0.45, s * 0.26, s * 1.0, s * 0.04); shadedFill(cr, c, lw * 0.7);
                cairo_move_to(cr, -s * 0.13, -s * 0.45); cairo_line_to(cr, 0, -s * 0.8); cairo_line_to(cr, s * 0.13, -s * 0.45); cairo_close_path(cr);
                shadedFill(cr, darken(c, 0.1), lw * 0.7);
                cairo_rectangle(cr, -s * 0.13, -s * 0.1, s * 0.26, s * 0.12); setColor(cr, {1, 1, 1}, 0.6); cairo_fill(cr);
                cairo_restore(cr);
            }
            break;
        default: break;
    }
}

// Indexed by level number minus one, and the order has to match the cases of activityPicture:
// entry 3, Salon, goes with case 4, the scissors and comb. Inserting a name moves all later
// captions off their pictures.
const char* kLevelNames[12] = {"Teeth", "Dress Up", "Dreams", "Salon", "Bedtime", "Kitchen",
                               "Garden", "Rescue", "House", "Doctor", "Puzzle", "Colouring"};
// Indexed by puppy number minus one, with the same number passed to drawPuppyHead. The name
// Charlie is also written out where the name images choose their text size, so a longer name here
// needs a change there as well.
const char* kPuppyNames[4] = {"Leo", "Rocky", "Duke", "Charlie"};

// The inner panel is inset so that the frame is 12 wide on each side: the bottom edges are at h -
// 6 and h - 18. The frame stops short of the canvas at the bottom to leave room for the shadow,
// which is shifted down by 6.
void card(cairo_t* cr, double w, double h, RGB frame, RGB inside, double r) {
    softShadow(cr, w / 2, h / 2 + 6, w / 2 - 2, h / 2 - 2, 0.25);
    roundedRect(cr, 4, 4, w - 8, h - 10, r);
    shadedFill(cr, frame, 4);
    roundedRect(cr, 16, 16, w - 32, h - 34, r * 0.7);
    RGB a = lighten(inside, 0.6);
    radialGradient(cr, w / 2, h * 0.45, 10, w / 2, h * 0.45, std::max(w, h) * 0.7, {{0, a}, {1, inside}});
    cairo_fill_preserve(cr);
    setColor(cr, darken(frame, 0.4));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The drawing's origin is near the fingertip, at 0.12 w and 0.06 h, and drawMenuArt uses the same
// two factors as its fixed point, so change them together. The parts have fixed sizes that do not
// follow w and h.
void hand(cairo_t* cr, double w, double h) {
    // Pointing hand: the index fingertip near the top left, the hand below right.
    RGB skin = rgb(0xffd2a8);
    double lw = 3.5;
    cairo_save(cr);
    cairo_translate(cr, w * 0.12, h * 0.06);
    // The finger is drawn straight down from the origin. This turn of -0.55 radians swings the
    // hand to the lower right, so the finger points to the upper left.
    cairo_rotate(cr, -0.55);
    // Palm and curled fingers.
    roundedRect(cr, -20, 40, 58, 64, 20);
    shadedFill(cr, skin, lw);
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, 20, 50 + i * 17, 30, 18, 9);
        shadedFill(cr, skin, lw * 0.8);
    }
    // Thumb.
    roundedRect(cr, -32, 52, 24, 40, 12);
    shadedFill(cr, skin, lw * 0.8);
    // Index finger.
    roundedRect(cr, -14, -6, 24, 62, 12);
    shadedFill(cr, skin, lw);
    ellipsePath(cr, -2, 4, 7, 6);
    setColor(cr, rgb(0xffeadb));
    cairo_fill(cr);
    // Cuff.
    roundedRect(cr, -24, 100, 66, 22, 8);
    shadedFill(cr, rgb(0x4fb3ff), lw);
    cairo_restore(cr);
}

// A radius of half the width turns both rectangles into upright capsules. The inner track is inset
// further at the top and bottom than at the sides, and the star is drawn last so that it sits over
// the frame's upper end.
void progressFrame(cairo_t* cr, double w, double h) {
    roundedRect(cr, 3, 3, w - 6, h - 6, (w - 6) / 2);
    shadedFill(cr, rgb(0xffffff), 4);
    roundedRect(cr, 10, 15, w - 20, h - 30, (w - 20) / 2);
    setColor(cr, rgb(0xdfe7ef));
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0x9fb0c2));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    starPath(cr, w / 2, 18, 14, 6, 5);
    shadedFill(cr, rgb(0xffd23f), 2);
}

// Fills the canvas from edge to edge, with no margin or outline. The gradient is fixed to the full
// height, yellow at the top and green at the bottom, so a colour belongs to a height on the bar.
void progressFill(cairo_t* cr, double w, double h) {
    roundedRect(cr, 0, 0, w, h, w / 2);
    linearGradient(cr, 0, 0, 0, h, {{0, {1.0, 0.85, 0.2}}, {1, {0.3, 0.85, 0.35}}});
    cairo_fill(cr);
    gloss(cr, w * 0.15, 4, w * 0.3, h - 8, 0.45);
}

void rays(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2, R = std::min(w, h) / 2;
    for (int i = 0; i < 16; ++i) {
        // Each ray takes a sixteenth of a half turn and is followed by a gap of the same width.
        // Ray 1, for example, runs from 22.5 to 33.75 degrees. The wedges are collected in one
        // path and share a single gradient, which reaches zero alpha at R, so no hard rim appears.
        double a0 = i * 2 * PI / 16, a1 = a0 + PI / 16;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, R, a0, a1);
        cairo_close_path(cr);
    }
    radialGradient(cr, cx, cy, R * 0.05, cx, cy, R,
                   {{0, {1, 0.95, 0.6}, 0.95},
                    {0.6, {1, 0.85, 0.3}, 0.55},
                    {1, {1, 0.8, 0.2}, 0}});
    cairo_fill(cr);
}

// The popup's praise: the chosen puppy beaming under three gold stars.
void praise(cairo_t* cr, double w, double h, int puppy) {
    // The smaller of two limits sets the head's scale, so it fits the width and also leaves the
    // top for the stars. For 360 by 500 the limits are 0.5 and 340 / 710 = 0.479. The second wins,
    // and the centre falls at 500 - 24 - 320 * 0.479, about 323.
    const double s = std::min(w / 720.0, (h * 0.68) / 710.0);
    softShadow(cr, w / 2, h - 14, w * 0.3, 14, 0.25);
    drawPuppyHead(cr, puppy, w / 2, h - 24 - 320 * s, s, true);
    const double sx[3] = {w * 0.2, w * 0.5, w * 0.8}, sy[3] = {h * 0.27, h * 0.15, h * 0.27};
    const double sr[3] = {h * 0.1, h * 0.14, h * 0.1}, tilt[3] = {-0.25, 0, 0.25};
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, sx[k], sy[k]);
        // The origin is moved to the star before the turn, so each star tilts about its own
        // middle, and the gloss drawn inside the same save and restore tilts with it.
        cairo_rotate(cr, tilt[k]);
        starPath(cr, 0, 0, sr[k], sr[k] * 0.48, 5);
        shadedFill(cr, rgb(0xffd23f), std::max(2.0, sr[k] * 0.08));
        gloss(cr, -sr[k] * 0.35, -sr[k] * 0.6, sr[k] * 0.5, sr[k] * 0.45, 0.5);
        cairo_restore(cr);
    }
    // Sparkles between the stars.
    const double px[4] = {w * 0.35, w * 0.65, w * 0.08, w * 0.92}, py[4] = {h * 0.08, h * 0.08, h * 0.45, h * 0.45};
    for (int k = 0; k < 4; ++k) {
        starPath(cr, px[k], py[k], h * 0.035, h * 0.01, 4);
        setColor(cr, rgb(0xfff6b0));
        cairo_fill(cr);
    }
}

// The box is split into two pictures so that toys can be shown between them. The back returns
// early; the front leaves everything above its rim transparent.
void toyBox(cairo_t* cr, double w, double h, bool front) {
    RGB c = rgb(0x4fb3ff);
    if (!front) {
        // Back wall and the inside.
        roundedRect(cr, 10, 20, w - 20, h - 30, 18);
        shadedFill(cr, darken(c, 0.25), 4);
        roundedRect(cr, 24, 34, w - 48, h * 0.62, 12);
        setColor(cr, darken(c, 0.5), 0.6);
        cairo_fill(cr);
        return;
    }
    // Front panel, the lower half, with a rim and a star: caught toys stand at 50..70 from the
    // bottom of the back and must show above it.
    double top = h * 0.56;
    roundedRect(cr, 4, top, w - 8, h - top - 4, 18);
    shadedFill(cr, c, 5);
    roundedRect(cr, 0, top - 6, w, 22, 10);
    shadedFill(cr, rgb(0xffd23f), 4);
    starPath(cr, w / 2, top + (h - top) * 0.55, 30, 13, 5);
    shadedFill(cr, rgb(0xffd23f), 3);
    for (int sd : {-1, 1}) {
        cairo_arc(cr, w / 2 + sd * w * 0.3, top + (h - top) * 0.55, 12, 0, 2 * PI);
        ballFill(cr, rgb(0xff5f9e), 2);
    }
}

// The fill gradient runs from 48 to h - 28, exactly the top and bottom of the inner panel, so that
// the full colour range is seen.
void popupPanel(cairo_t* cr, double w, double h) {
    softShadow(cr, w / 2, h / 2 + 8, w / 2 - 4, h / 2 - 4, 0.35);
    roundedRect(cr, 6, 30, w - 12, h - 40, 36);
    shadedFill(cr, rgb(0xff9d2e), 6);
    roundedRect(cr, 24, 48, w - 48, h - 76, 26);
    linearGradient(cr, 0, 48, 0, h - 28, {{0, {1.0, 0.98, 0.88}}, {1, {1.0, 0.9, 0.7}}});
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0xc46a10));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Rand rnd(5);
    for (int i = 0; i < 14; ++i) {
        double x = rnd.range(40, w - 40), y = rnd.range(70, h - 50);
        // The skip happens before the size and hue are drawn, so it changes which values later
        // stars receive. Only the star's centre is tested; its points may reach up to 9 pixels
        // into the 80 pixel band.
        if (std::fabs(y - h / 2) < 40) continue;  // keep the text band clear
        starPath(cr, x, y, rnd.range(5, 9), 2.5, 5);
        setColor(cr, hsv(rnd.range(0, 360), 0.5, 1), 0.7);
        cairo_fill(cr);
    }
}

void levelBG(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    linearGradient(cr, 0, 0, 0, h, {{0, {0.55, 0.82, 1.0}}, {1, {0.75, 0.6, 1.0}}});
    cairo_fill(cr);
    Rand rnd(11);
    for (int i = 0; i < 36; ++i) {
        double x = rnd.range(0, w), y = rnd.range(0, h);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rnd.range(-0.6, 0.6));
        drawPaw(cr, 0, 0, rnd.range(14, 26), {1, 1, 1});
        cairo_restore(cr);
    }
    // Paint the paws faint by covering them with the gradient at low alpha.
    cairo_rectangle(cr, 0, 0, w, h);
    linearGradient(cr, 0, 0, 0, h, {{0, {0.55, 0.82, 1.0}, 0.6}, {1, {0.75, 0.6, 1.0}, 0.6}});
    cairo_fill(cr);
    for (int i = 0; i < 60; ++i) {
        cairo_arc(cr, rnd.range(0, w), rnd.range(0, h), rnd.range(2, 5), 0, 2 * PI);
        setColor(cr, hsv(rnd.range(0, 360), 0.5, 1), 0.8);
        cairo_fill(cr);
    }
}

void selectBG(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    linearGradient(cr, 0, 0, 0, h, {{0, {1.0, 0.85, 0.6}}, {1, {1.0, 0.65, 0.55}}});
    cairo_fill(cr);
    // Soft stripes and bones.
    for (double x = -h; x < w; x += 90) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 45, 0);
        cairo_line_to(cr, x + 45 + h, h);
        cairo_line_to(cr, x + h, h);
        cairo_close_path(cr);
        setColor(cr, {1, 1, 1}, 0.12);
        cairo_fill(cr);
    }
    Rand rnd(23);
    for (int i = 0; i < 18; ++i) {
        cairo_save(cr);
        // The bone is drawn into a group of its own and painted once at 35 percent. Fading its
        // fill and outline one by one would let overlapping parts show through each other.
        cairo_push_group(cr);
        drawBone(cr, rnd.range(20, w - 20), rnd.range(20, h - 20), rnd.range(50, 80), 18, rnd.range(0, 180), {1, 1, 1});
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.35);
        cairo_restore(cr);
    }
    // Floor.
    cairo_rectangle(cr, 0, h * 0.88, w, h * 0.12);
    shadedFillOutline(cr, rgb(0xd9a066), rgb(0xb07a45), 0);
}

using DrawFn = std::function<void(cairo_t*, const AssetEntry&)>;

// The static map is filled by the lambda on the first call and reused afterwards. Keys must match
// the asset names letter for letter, odd spellings included, since a name that is not found makes
// drawMenuArt return false. Entries made in loops capture the number by value, because they run
// long after the loop has ended.
const std::map<std::string, DrawFn>& table() {
    static const std::map<std::string, DrawFn> t = [] {
        std::map<std::string, DrawFn> m;
        m["Main_BG.jpg"] = [](cairo_t* cr, const AssetEntry& e) { mainBG(cr, e.w, e.h); };
        m["Puppy_House_Back.png"] = [](cairo_t* cr, const AssetEntry& e) { kennel(cr, e.w, e.h, false); };
        m["Main_Puppy_House_Front.png"] = [](cairo_t* cr, const AssetEntry& e) { kennel(cr, e.w, e.h, true); };
        // File numbers start at 1 and animation frames at 0, hence i - 1.
        for (int i = 1; i <= 4; ++i)
            m["Fountain_Water" + std::to_string(i) + ".png"] = [i](cairo_t* cr, const AssetEntry& e) {
                fountainWater(cr, e.w, e.h, i - 1);
            };
        m["Main_Title.png"] = [](cairo_t* cr, const AssetEntry& e) {
            // The banner takes the height from 0.18 to 0.96 and leaves the strip above it for the
            // paw and the two bones, whose centres lie at 0.13 and 0.14.
            banner(cr, 4, e.h * 0.18, e.w - 8, e.h * 0.78, rgb(0xff5f5f), "Puppy Care", 120);
            drawPaw(cr, e.w * 0.5, e.h * 0.13, 26, rgb(0xffd23f));
            drawBone(cr, e.w * 0.2, e.h * 0.14, 70, 20, -10, rgb(0xfff4dc));
            drawBone(cr, e.w * 0.8, e.h * 0.14, 70, 20, 10, rgb(0xfff4dc));
        };
        m["Main_Button.png"] = [](cairo_t* cr, const AssetEntry& e) {
            roundButton(cr, e.w, e.h, rgb(0x3fc95a), [cr](double r) {
                // The triangle's box reaches further right than left, but the corners' x values
                // average (-0.28 + 0.5 - 0.28) / 3 = -0.02 r, so its weight sits almost on the
                // button's centre.
                cairo_move_to(cr, -r * 0.28, -r * 0.45);
                cairo_line_to(cr, r * 0.5, 0);
                cairo_line_to(cr, -r * 0.28, r * 0.45);
                cairo_close_path(cr);
                whiteIcon(cr, r);
            });
        };
        m["Sound_On.png"] = [](cairo_t* cr, const AssetEntry& e) {
            roundButton(cr, e.w, e.h, rgb(0x3d8bff), [cr](double r) { speakerIcon(cr, r, true); });
        };
        m["Sound_Off.png"] = [](cairo_t* cr, const AssetEntry& e) {
            roundButton(cr, e.w, e.h, rgb(0x8a96a3), [cr](double r) { speakerIcon(cr, r, false); });
        };
        m["More_Apps.png"] = [](cairo_t* cr, const AssetEntry& e) {
            roundButton(cr, e.w, e.h, rgb(0xff9d2e), [cr](double r) {
                // Four squares in one path, so a single whiteIcon call paints them all. Each is
                // 0.4 r wide and starts at -0.46 r or 0.06 r, which puts the outer edges at 0.46 r
                // on both sides with a gap of 0.12 r between.
                for (int i = 0; i < 4; ++i) roundedRect(cr, (i % 2 ? 0.06 : -0.46) * r, (i / 2 ? 0.06 : -0.46) * r, r * 0.4, r * 0.4, r * 0.1);
                whiteIcon(cr, r);
            });
        };
        m["Main_Flower_Pot.png"] = [](cairo_t* cr, const AssetEntry& e) {
            double w = e.w, h = e.h;
            setColor(cr, rgb(0x3f8a2a)); cairo_set_line_width(cr, 4);
            // The stems fan out from one point to tips 28 apart, the same offset the flowers use.
            // They start at 0.65 h, below the pot's upper edge at 0.62 h, and the pot is drawn
            // last to hide their feet.
            for (int i = -1; i <= 1; ++i) { cairo_move_to(cr, w / 2, h * 0.65); cairo_line_to(cr, w / 2 + i * 28, h * 0.3); cairo_stroke(cr); }
            drawLeaf(cr, w * 0.35, h * 0.5, 30, -40, rgb(0x5cc34a));
            drawLeaf(cr, w * 0.65, h * 0.48, 30, 40, rgb(0x5cc34a));
            drawFlower(cr, w / 2 - 28, h * 0.27, 18, rgb(0xff5fa2), rgb(0xffd23f));
            drawFlower(cr, w / 2, h * 0.16, 20, rgb(0xffd23f), rgb(0xff8a3d));
            drawFlower(cr, w / 2 + 28, h * 0.27, 18, rgb(0x9b5cff), rgb(0xffd23f));
            cairo_move_to(cr, w * 0.18, h * 0.62); cairo_line_to(cr, w * 0.82, h * 0.62);
            cairo_line_to(cr, w * 0.72, h * 0.98); cairo_line_to(cr, w * 0.28, h * 0.98); cairo_close_path(cr);
            shadedFill(cr, rgb(0xd9703a), 3.5);
            roundedRect(cr, w * 0.12, h * 0.58, w * 0.76, h * 0.1, 6); shadedFill(cr, rgb(0xe88a50), 3);
        };
        m["Main_Food_Bowl.png"] = [](cairo_t* cr, const AssetEntry& e) {
            double w = e.w, h = e.h;
            softShadow(cr, w / 2, h * 0.9, w * 0.48, h * 0.12, 0.3);
            ellipsePath(cr, w / 2, h * 0.38, w * 0.42, h * 0.16); shadedFill(cr, rgb(0xb86b3a), 2.5);
            Rand rnd(3);
            for (int i = 0; i < 10; ++i) { cairo_arc(cr, w / 2 + rnd.range(-0.32, 0.32) * w, h * 0.33 + rnd.range(-0.06, 0.04) * h, 6, 0, 2 * PI); ballFill(cr, rgb(0xa0582a), 1.2); }
            // The bowl follows the food so that its front covers the lower edge of the filling and
            // the lowest pieces, which makes them appear to lie inside.
            cairo_move_to(cr, w * 0.05, h * 0.4); cairo_curve_to(cr, w * 0.1, h * 1.0, w * 0.9, h * 1.0, w * 0.95, h * 0.4);
            cairo_curve_to(cr, w * 0.8, h * 0.6, w * 0.2, h * 0.6, w * 0.05, h * 0.4); cairo_close_path(cr);
            shadedFill(cr, rgb(0xff4d5e), 3);
            drawBone(cr, w / 2, h * 0.72, 34, 11, 0, rgb(0xffffff));
        };
        m["Main_Bone_Toy.png"] = [](cairo_t* cr, const AssetEntry& e) { drawBone(cr, e.w / 2.0, e.h / 2.0, e.w * 0.92, e.h * 0.5, -8, rgb(0xfff4dc)); };
        m["Main_Toy1.png"] = [](cairo_t* cr, const AssetEntry& e) { drawBall(cr, e.w / 2.0, e.h / 2.0, e.w * 0.44, rgb(0x4fb3ff)); };
        // Character selection.
        m["Select_Char_BG.jpg"] = [](cairo_t* cr, const AssetEntry& e) { selectBG(cr, e.w, e.h); };
        m["Pop_Next_Button.png"] = [](cairo_t* cr, const AssetEntry& e) {
            roundButton(cr, e.w, e.h, rgb(0x3fc95a), [cr](double r) { arrowRight(cr, r); });
        };
        // Copies the finished drawing function, so the line has to stay below the one that sets
        // it. Reading the key earlier would insert an empty function, and calling that throws.
        m["Right-Button.png"] = m["Pop_Next_Button.png"];
        m["Char_Sel_Title.png"] = [](cairo_t* cr, const AssetEntry& e) {
            banner(cr, 2, 6, e.w - 4, e.h - 8, rgb(0x9b5cff), "Choose a Puppy", 60);
        };
        for (int i = 1; i <= 4; ++i) {
            m["Char_Thumb_" + std::to_string(i) + ".png"] = [i](cairo_t* cr, const AssetEntry& e) {
                RGB frames[4] = {rgb(0xffb13d), rgb(0x3fc95a), rgb(0x3d8bff), rgb(0xff5f9e)};
                card(cr, e.w, e.h, frames[i - 1], lighten(frames[i - 1], 0.55), 30);
                // The puppy's own head, as every level shows it.
                drawPuppyHead(cr, i, e.w / 2.0, e.h * 0.46, e.w * 0.00119);
                // Name plate behind the name image at (145, 27) from the bottom.
                roundedRect(cr, e.w / 2.0 - 105, e.h - 27 - 30, 210, 60, 24);
                shadedFill(cr, rgb(0xffffff), 3);
            };
            m["CharNames" + std::to_string(i) + ".png"] = [i](cairo_t* cr, const AssetEntry& e) {
                // One size for all four names, set by the longest.
                double fs = fitTextSize(cr, "Charlie", e.w * 0.9, e.h * 0.75, 60);
                textCentered(cr, kPuppyNames[i - 1], e.w / 2.0, e.h / 2.0, fs, rgb(0xff6a3d), rgb(0xffffff), fs * 0.1);
            };
            m["Char_Change" + std::to_string(i) + ".png"] = [i](cairo_t* cr, const AssetEntry& e) {
                drawPuppyHead(cr, i, e.w / 2.0, e.h * 0.54, e.w * 0.00131);
            };
        }
        m["Char_Thumb_Glow.png"] = [](cairo_t* cr, const AssetEntry& e) {
            double w = e.w, h = e.h;
            // Ten rectangles lie inside one another, each 2.2 further in and more opaque, from
            // 0.09 up to 0.54. Because they overlap, the alpha builds up toward the middle and the
            // outer edge fades out.
            for (int i = 0; i < 10; ++i) {
                double inset = i * 2.2;
                roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 44 - i * 2);
                setColor(cr, rgb(0xfff35a), 0.09 + i * 0.05);
                cairo_fill(cr);
            }
        };
        // Level screen.
        m["Level_Bg.png"] = [](cairo_t* cr, const AssetEntry& e) { levelBG(cr, e.w, e.h); };
        m["Home.png"] = [](cairo_t* cr, const AssetEntry& e) {
            roundButton(cr, e.w, e.h, rgb(0x3d8bff), [cr](double r) { houseIcon(cr, r); });
        };
        m["Char_Change.png"] = [](cairo_t* cr, const AssetEntry& e) {
            // The icon function draws nothing, so this is a plain button. The heads are separate
            // pictures, Char_Change1 to Char_Change4.
            roundButton(cr, e.w, e.h, rgb(0xff9d2e), [](double) {});
        };
        for (int n = 1; n <= 12; ++n) {
            m["Level_Thumb" + std::to_string(n) + ".png"] = [n](cairo_t* cr, const AssetEntry& e) {
                // The hues are 30 degrees apart, so the twelve levels all differ: level 1 gets 40
                // and level 12 gets 370 % 360 = 10. The caption below uses the same formula with a
                // stronger, darker tone, and the two should be changed together.
                RGB c = hsv((n * 30 + 10) % 360, 0.6, 1.0);
                card(cr, e.w, e.h, c, lighten(c, 0.6), 26);
                // The text banner covers the top; the picture sits below it.
                activityPicture(cr, n, e.w / 2.0, e.h * 0.6, e.w * 0.36);
                starPath(cr, e.w - 30, e.h - 30, 14, 6, 5);
                shadedFill(cr, rgb(0xffd23f), 2);
            };
            m["Level_Text" + std::to_string(n) + ".png"] = [n](cairo_t* cr, const AssetEntry& e) {
                RGB c = hsv((n * 30 + 10) % 360, 0.7, 0.85);
                double bh = 50;
                roundedRect(cr, 6, 8, e.w - 12, bh, 18);
                shadedFill(cr, c, 3);
                double fs = fitTextSize(cr, kLevelNames[n - 1], e.w - 30, bh - 16, 30);
                textCentered(cr, kLevelNames[n - 1], e.w / 2.0, 8 + bh / 2, fs, {1, 1, 1}, outlineOf(c), fs * 0.1);
            };
        }
        // Care kit.
        m["Tool_Progress1.png"] = [](cairo_t* cr, const AssetEntry& e) { progressFrame(cr, e.w, e.h); };
        m["Tool_Progress2.png"] = [](cairo_t* cr, const AssetEntry& e) { progressFill(cr, e.w, e.h); };
        m["Inidication_hand.png"] = [](cairo_t* cr, const AssetEntry& e) { hand(cr, e.w, e.h); };
        m["Black_image.png"] = [](cairo_t* cr, const AssetEntry&) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_paint(cr);
        };
        m["Color_Brush_1.png"] = [](cairo_t* cr, const AssetEntry& e) {
            // White so a tint gives the paint colour; soft edge for smooth strokes.
            double r = e.w / 2.0;
            cairo_arc(cr, r, r, r, 0, 2 * PI);
            // Opaque out to 0.7 of the radius, then fading to nothing at the rim: for a width of
            // 60 the core ends at 21 and the edge at 30. Only the width is used, so the canvas is
            // expected to be square.
            radialGradient(cr, r, r, 0, r, r, r, {{0, {1, 1, 1}, 1}, {0.7, {1, 1, 1}, 1}, {1, {1, 1, 1}, 0}});
            cairo_fill(cr);
        };
        // Completion popup.
        m["Pop_Rays.png"] = [](cairo_t* cr, const AssetEntry& e) { rays(cr, e.w, e.h); };
        for (int i = 1; i <= 4; ++i)
            m["Pop_Praise_" + std::to_string(i) + ".png"] = [i](cairo_t* cr, const AssetEntry& e) { praise(cr, e.w, e.h, i); };
        // Bonus game.
        m["Toy_Back.png"] = [](cairo_t* cr, const AssetEntry& e) { toyBox(cr, e.w, e.h, false); };
        m["Toy_Front.png"] = [](cairo_t* cr, const AssetEntry& e) { toyBox(cr, e.w, e.h, true); };
        for (int k = 1; k <= 20; ++k)
            m["Collect_Obj" + std::to_string(k) + ".png"] = [k](cairo_t* cr, const AssetEntry& e) { toy(cr, k, e.w, e.h); };
        m["Levl_Popuo.png"] = [](cairo_t* cr, const AssetEntry& e) { popupPanel(cr, e.w, e.h); };
        m["Pop_Star.png"] = [](cairo_t* cr, const AssetEntry& e) {
            starPath(cr, e.w / 2.0, e.h * 0.53, std::min(e.w, e.h) * 0.47, std::min(e.w, e.h) * 0.22, 5);
            shadedFill(cr, rgb(0xffd23f), 5);
            gloss(cr, e.w * 0.35, e.h * 0.25, e.w * 0.3, e.h * 0.25, 0.5);
        };
        m["Pop_Replay_Button.png"] = [](cairo_t* cr, const AssetEntry& e) {
            roundButton(cr, e.w, e.h, rgb(0xff9d2e), [cr](double r) {
                // The outer arc runs clockwise and the inner one comes back, so closing the path
                // gives a band with a gap of 0.8 radians on the right. The arrowhead is placed
                // around radius 0.32 r, the middle between 0.22 and 0.42, at the angle where the
                // band ends.
                cairo_arc(cr, 0, 0, r * 0.42, 0.3, 2 * PI - 0.5);
                cairo_arc_negative(cr, 0, 0, r * 0.22, 2 * PI - 0.5, 0.3);
                cairo_close_path(cr);
                whiteIcon(cr, r);
                double a = 2 * PI - 0.5;
                cairo_move_to(cr, r * 0.32 * std::cos(a) + r * 0.28, r * 0.32 * std::sin(a) - r * 0.02);
                cairo_line_to(cr, r * 0.32 * std::cos(a) - r * 0.12, r * 0.32 * std::sin(a) - r * 0.3);
                cairo_line_to(cr, r * 0.32 * std::cos(a) - r * 0.08, r * 0.32 * std::sin(a) + r * 0.22);
                cairo_close_path(cr);
                whiteIcon(cr, r);
            });
        };
        return m;
    }();
    return t;
}

}  // namespace

// Returns true once the entry has been drawn. A false result means that the name is not in the
// table and that the context has not been touched, so the caller can still handle the asset in
// another way.
bool drawMenuArt(cairo_t* cr, const AssetEntry& e) {
    const auto& t = table();
    auto it = t.find(e.name);
    if (it == t.end()) return false;
    // The backgrounds, the dimmer and the bar's fill cover their canvas; the rest is kept inside.
    if (e.kind == "jpg" || e.name == "Level_Bg.png" || e.name == "Black_image.png" || e.name == "Tool_Progress2.png") {
        it->second(cr, e);
        return true;
    }
    double fx = e.w / 2.0, fy = e.h / 2.0;
    // The fixed point is normally the middle, but for the hand it is the fingertip, so that
    // fitting the picture does not shift the spot it points at.
    if (e.name == "Inidication_hand.png") fx = e.w * 0.12, fy = e.h * 0.06;  // the fingertip points
    // The entry draws on the context that drawFitted passes in, not on cr, so that whatever
    // drawFitted sets up for the fit applies to the picture.
    drawFitted(cr, e.w, e.h, fx, fy, [&](cairo_t* c) { it->second(c, e); });
    return true;
}

}  // namespace gen
