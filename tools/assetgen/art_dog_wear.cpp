/*
 * Draws one wearable or toy per call. The entry's name picks the item kind, and the number in it
 * picks one of nine designs, so numbers nine apart give the same picture. Dresses are drawn in
 * figure coordinates set up by partSpace, while the other kinds each scale a small fixed design
 * space to the image size and restore the context afterwards. Shapes are painted back to front: a
 * path is built, filled with shading and then stroked, and later shapes cover the joins of earlier
 * ones. Nothing is kept between calls except constant colour tables.
 */
#include "Gen.h"
// Dress-up wearables and objects: dresses, caps, glasses, collars, bowls and toys. Dresses
// share one silhouette drawn in the standing figure's coordinates (worn at scale 1.65 at
// (373.61, 260.58)); collars share one band; the others vary freely within their image.
#include <cmath>
#include <string>

#include "cairo_util.h"

namespace gen {
bool drawDogWear(cairo_t* cr, const AssetEntry& e);

namespace {

using C = RGB;   // the shared colour type

// The gradient line (x0,y0)-(x1,y1) is in the coordinates current at the call, so callers pass
// points that roughly span their shape. Nearly all of them call outline next without rebuilding
// the path, so this fill has to leave the path in place.
void shadeFill(cairo_t* cr, C c, double x0, double y0, double x1, double y1, double a = 1) {
    linearShadeFill(cr, c, x0, y0, x1, y1, 0.32, 0.16, a);
}
// Ends the usual build, fill, stroke sequence. Callers begin the next shape without
// cairo_new_path, so they count on the stroke having used up the path.
void outline(cairo_t* cr, C c, double w = 3) { roundStroke(cr, c, w); }
// Adds a closed subpath to the current path and paints nothing. The point lies at cy + 0.9s and
// the notch at cy - 0.35s, so cy is not the middle of the height.
void heart(cairo_t* cr, double cx, double cy, double s) {
    // point down in y-down space
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

const C kPal[9] = {{0.30, 0.62, 0.98}, {0.98, 0.40, 0.45}, {0.55, 0.82, 0.35}, {1.0, 0.52, 0.70},
                   {0.68, 0.42, 0.92}, {1.0, 0.72, 0.25}, {0.25, 0.80, 0.80}, {0.95, 0.30, 0.60},
                   {0.35, 0.45, 0.85}};
// Turns a 1-based number into an index from 0 to 8: k = 1 gives 90 % 9 = 0, k = 9 gives 8 and k =
// 10 wraps to 0. Adding 90, a multiple of 9, changes no result but keeps the remainder from going
// negative for k down to -89. The same expression picks the design in the draw functions below, so
// a design and its palette colour stay paired.
C pal(int k) { return kPal[(k - 1 + 90) % 9]; }

// ---- dresses (figure coordinates, y up) -------------------------------------------------
void dressPath(cairo_t* cr) {
    // Runs from the left shoulder down the left side, along the hem, up the right side and back
    // across the neckline. It only builds the path, because drawDress needs the same silhouette
    // for the fill, the clip and the outline.
    cairo_move_to(cr, 150, 440);
    cairo_curve_to(cr, 104, 380, 100, 260, 112, 120);
    // Seven scallops make the hem, each starting where the last one ended. The ends go from (190,
    // 116) at k = 0 to (562, 128) at k = 6, where the right side takes over. The control points at
    // y = 80 pull each scallop down to about y = 89.
    for (int k = 0; k < 7; ++k) {
        double x0 = 128 + k * 62;
        cairo_curve_to(cr, x0 + 10, 80, x0 + 52, 80, x0 + 62, 116 + k * 2);
    }
    cairo_curve_to(cr, 570, 250, 540, 360, 470, 420);
    cairo_curve_to(cr, 430, 450, 380, 446, 340, 442);
    cairo_curve_to(cr, 280, 430, 220, 430, 150, 440);
    cairo_close_path(cr);
}

// Fills the silhouette, clips to it for the pattern, ribbon and frill, then lifts the clip for the
// outline and bow. The colours come from the two tables here and not from pal; base and accent
// share an index, so they must be edited as pairs.
void drawDress(cairo_t* cr, int k) {
    static const C base[9] = {{0.45, 0.70, 1.0}, {1.0, 0.45, 0.45}, {0.60, 0.85, 0.40}, {1.0, 0.52, 0.70},
                              {0.98, 0.85, 0.30}, {0.70, 0.50, 0.95}, {0.30, 0.82, 0.78}, {1.0, 0.62, 0.30},
                              {0.95, 0.95, 1.0}};
    static const C accent[9] = {{1, 1, 1}, {1, 1, 1}, {1.0, 0.95, 0.5}, {1, 1, 1}, {1.0, 0.5, 0.2},
                                {1.0, 0.85, 0.3}, {1, 1, 1}, {0.9, 0.2, 0.3}, {1.0, 0.45, 0.65}};
    int i = (k - 1 + 90) % 9;
    C b = base[i], a = accent[i];
    dressPath(cr);
    shadeFill(cr, b, 200, 430, 520, 90);
    // Starts from an empty path so that the clip is built from a single copy of the silhouette.
    cairo_new_path(cr);
    cairo_save(cr);
    dressPath(cr);
    cairo_clip(cr);
    setColor(cr, a, 0.85);
    // Nine dresses share five patterns: i = 5 to 8 repeat stripes, hearts, stars and dots in other
    // colours, and flowers appear only for i = 4. Patterns may run past the dress edge because the
    // clip trims them.
    switch (i % 5) {
    case 0:  // stripes
        for (int x = 100; x < 600; x += 56) { cairo_rectangle(cr, x, 60, 22, 400); }
        cairo_fill(cr);
        break;
    case 1:  // hearts
        // Odd rows shift by 31, half the column step of 62, which staggers the motifs. The centres
        // run from x = 150 to 553 and from y = 130 to 378.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 7; ++c) { heart(cr, 150 + c * 62 + (r % 2) * 31, 130 + r * 62, 13); cairo_fill(cr); }
        break;
    case 2:  // stars
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 7; ++c) { starPath(cr, 150 + c * 62 + (r % 2) * 31, 130 + r * 62, 14, 14 * 0.45, 5); cairo_fill(cr); }
        break;
    case 3:  // dots
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 7; ++c) { openEllipsePath(cr, 150 + c * 62 + (r % 2) * 31, 130 + r * 62, 9, 9); cairo_fill(cr); }
        break;
    default:  // flowers
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) {
                double x = 160 + c * 90 + (r % 2) * 45, y = 140 + r * 80;
                // The five petals go into one path and are filled together. Neighbouring centres
                // are about 14 apart with a radius of 9, so they overlap, and separate fills at
                // 0.9 alpha would show darker patches there.
                for (int p = 0; p < 5; ++p) {
                    double an = p * 2 * M_PI / 5;
                    openEllipsePath(cr, x + 12 * std::cos(an), y + 12 * std::sin(an), 9, 9);
                }
                setColor(cr, a, 0.9);
                cairo_fill(cr);
                openEllipsePath(cr, x, y, 6, 6);
                setColor(cr, {1, 0.9, 0.3});
                cairo_fill(cr);
                setColor(cr, a, 0.85);
            }
    }
    // waist ribbon and a frill at the hem
    C rib = darken(b, 0.35);
    setColor(cr, rib);
    // Spans y = 250 to 278, so its middle is y = 264, the height of the bow drawn further down.
    // Move both together.
    cairo_rectangle(cr, 100, 250, 500, 28);
    cairo_fill(cr);
    setColor(cr, {1, 1, 1}, 0.35);
    // A plain rectangle is enough for the frill, since the clip cuts its lower edge to the
    // scallops.
    cairo_rectangle(cr, 100, 80, 500, 36);
    cairo_fill(cr);
    // Drops the clip before the outline; otherwise the outer half of the 5-wide stroke would be
    // cut away. The restore also brings back the earlier source colour, which is why rib is set
    // again for the bow.
    cairo_restore(cr);
    dressPath(cr);
    outline(cr, darken(b, 0.5), 5);
    setColor(cr, rib);
    // Two triangles meet tip to tip at (300, 264) and are filled and stroked as one path. The
    // ellipse drawn last is the knot that hides the meeting point.
    cairo_move_to(cr, 300, 264);
    cairo_line_to(cr, 262, 290); cairo_line_to(cr, 262, 238); cairo_close_path(cr);
    cairo_move_to(cr, 300, 264);
    cairo_line_to(cr, 338, 290); cairo_line_to(cr, 338, 238); cairo_close_path(cr);
    cairo_fill_preserve(cr);
    outline(cr, darken(rib, 0.4), 4);
    openEllipsePath(cr, 300, 264, 10, 10);
    setColor(cr, lighten(rib, 0.3));
    cairo_fill(cr);
}

// ---- collars (image coordinates, y down) -----------------------------------------------
void drawBelt(cairo_t* cr, int k, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / 200, h / 60);
    static const C cols[9] = {{0.90, 0.16, 0.22}, {0.25, 0.55, 0.95}, {0.35, 0.75, 0.30}, {1.0, 0.45, 0.70},
                              {0.60, 0.35, 0.85}, {1.0, 0.65, 0.15}, {0.15, 0.15, 0.2}, {0.2, 0.75, 0.75},
                              {0.85, 0.70, 0.25}};
    C c = cols[(k - 1 + 90) % 9];
    auto band = [&] {
        cairo_move_to(cr, 8, 14);
        cairo_curve_to(cr, 60, 32, 140, 32, 192, 14);
        cairo_line_to(cr, 192, 34);
        cairo_curve_to(cr, 140, 52, 60, 52, 8, 34);
        cairo_close_path(cr);
    };
    band();
    shadeFill(cr, c, 0, 10, 0, 52);
    outline(cr, darken(c, 0.5), 3);
    int t = (k - 1 + 90) % 9;
    // The studs follow the sag of the band: x runs from 20 to 180, and y goes from 26 at the ends
    // to 32 in the middle. At x = 100 the band covers about y = 27.5 to 47.5, so the middle stud
    // stays above the tag. Dividing by 8.0 matters, as integer division would give 0 for all but
    // the last stud.
    for (int i = 0; i < 9; ++i) {
        double x = 20 + i * 20, y = 26 + 6 * std::sin(i / 8.0 * M_PI);
        if (t == 6) { starPath(cr, x, y, 5, 5 * 0.45, 5); setColor(cr, {0.95, 0.95, 1}); cairo_fill(cr); }       // studded
        else { openEllipsePath(cr, x, y, 2.5, 2.5); setColor(cr, {1, 1, 1}, 0.55); cairo_fill(cr); }
    }
    C gold{1.0, 0.80, 0.20};
    // The tag shape repeats every four designs and hangs over the band's lower edge. The case only
    // builds the path; the shared fill and outline below paint it.
    switch (t % 4) {
    case 0: openEllipsePath(cr, 100, 48, 9, 9); break;
    case 1: heart(cr, 100, 47, 10); break;
    case 2: starPath(cr, 100, 48, 11, 11 * 0.45, 5); break;
    default: roundedRect(cr, 91, 40, 18, 16, 4); break;
    }
    // Design 8 has a gold-toned band, so its tag is pale silver and stands out from it.
    shadeFill(cr, t == 8 ? C{0.85, 0.88, 0.95} : gold, 92, 38, 108, 58);
    outline(cr, {0.6, 0.4, 0.05}, 2);
    cairo_restore(cr);
}

// ---- caps (image coordinates; the cap sits on the top of the head) ------------------------
void drawCap(cairo_t* cr, int k, double w, double h) {
    // Each case draws in a 200 by 140 space and leaves through the restore at the end. The shape
    // and c both follow from k, though several hats use fixed colours and keep c for a ribbon or
    // nothing but small details.
    cairo_save(cr);
    cairo_scale(cr, w / 200, h / 140);
    C c = pal(k), ink = darken(c, 0.55);
    switch ((k - 1 + 90) % 9) {
    case 0:  // baseball cap with a visor to the left
        cairo_move_to(cr, 40, 110);
        cairo_curve_to(cr, 40, 40, 160, 40, 170, 110);
        cairo_close_path(cr);
        shadeFill(cr, c, 60, 40, 160, 110); outline(cr, ink, 3);
        cairo_move_to(cr, 50, 104); cairo_curve_to(cr, 20, 104, 4, 116, 10, 126);
        cairo_curve_to(cr, 40, 128, 70, 122, 90, 110); cairo_close_path(cr);
        shadeFill(cr, darken(c, 0.2), 0, 100, 0, 128); outline(cr, ink, 3);
        openEllipsePath(cr, 105, 46, 8, 6); setColor(cr, lighten(c, 0.5)); cairo_fill(cr);
        break;
    case 1:  // party hat
        // the star on the tip stays inside the picture
        cairo_move_to(cr, 100, 22); cairo_line_to(cr, 150, 122); cairo_line_to(cr, 50, 122); cairo_close_path(cr);
        shadeFill(cr, c, 60, 26, 150, 120); outline(cr, ink, 3);
        for (int i = 0; i < 3; ++i) { openEllipsePath(cr, 88 + i * 14, 64 + i * 19, 6, 6); setColor(cr, {1, 1, 0.6}); cairo_fill(cr); }
        starPath(cr, 100, 22, 13, 13 * 0.45, 5); shadeFill(cr, {1, 0.85, 0.2}, 90, 9, 110, 35); outline(cr, {0.6, 0.4, 0.05}, 2);
        break;
    case 2:  // crown
        cairo_move_to(cr, 40, 120); cairo_line_to(cr, 30, 40); cairo_line_to(cr, 70, 80); cairo_line_to(cr, 100, 24);
        cairo_line_to(cr, 130, 80); cairo_line_to(cr, 170, 40); cairo_line_to(cr, 160, 120); cairo_close_path(cr);
        shadeFill(cr, {1.0, 0.80, 0.20}, 40, 30, 160, 120); outline(cr, {0.6, 0.4, 0.05}, 3);
        // Starting at k + 1 gives the three jewels consecutive palette colours: k = 3 takes
        // pal(4), pal(5) and pal(6).
        for (int i = 0; i < 3; ++i) { openEllipsePath(cr, 64 + i * 36, 104, 9, 9); setColor(cr, pal(k + i + 1)); cairo_fill(cr); }
        break;
    case 3:  // beanie with a pompom
        cairo_move_to(cr, 36, 118); cairo_curve_to(cr, 30, 30, 170, 30, 164, 118); cairo_close_path(cr);
        shadeFill(cr, c, 60, 40, 160, 118); outline(cr, ink, 3);
        roundedRect(cr, 30, 100, 140, 28, 12); shadeFill(cr, lighten(c, 0.4), 0, 100, 0, 128); outline(cr, ink, 3);
        openEllipsePath(cr, 100, 30, 20, 20); shadeFill(cr, {1, 1, 1}, 90, 14, 110, 50); outline(cr, ink, 2);
        break;
    case 4:  // top hat
        roundedRect(cr, 60, 16, 80, 96, 8); shadeFill(cr, {0.2, 0.2, 0.28}, 60, 0, 140, 0); outline(cr, {0.05, 0.05, 0.1}, 3);
        cairo_rectangle(cr, 60, 86, 80, 16); setColor(cr, c); cairo_fill(cr);
        // The brim comes last and reaches up to y = 102, covering the lower edge of the crown,
        // which ends at y = 112, and meeting the ribbon's bottom edge.
        openEllipsePath(cr, 100, 116, 80, 14); shadeFill(cr, {0.2, 0.2, 0.28}, 0, 100, 0, 130); outline(cr, {0.05, 0.05, 0.1}, 3);
        break;
    case 5:  // big bow
        // The factor s mirrors one loop about x = 100 to make the other. Both start at (100, 80),
        // where the knot drawn afterwards covers the join.
        for (int s : {-1, 1}) {
            cairo_move_to(cr, 100, 80);
            cairo_curve_to(cr, 100 + s * 40, 20, 100 + s * 90, 30, 100 + s * 86, 80);
            cairo_curve_to(cr, 100 + s * 90, 130, 100 + s * 40, 130, 100, 80);
            cairo_close_path(cr);
            shadeFill(cr, c, 100, 30, 100, 130); outline(cr, ink, 3);
        }
        openEllipsePath(cr, 100, 80, 16, 18); shadeFill(cr, darken(c, 0.15), 90, 64, 110, 98); outline(cr, ink, 3);
        break;
    case 6:  // flower wreath
        cairo_save(cr); cairo_translate(cr, 100, 100); cairo_scale(cr, 1, 0.35);
        // The squashed scale turns the circle into an 80 by 28 ellipse. It is undone before
        // stroking so that the line stays 8 wide all round; cairo_restore does not discard the
        // path, so the ellipse is still there to stroke.
        cairo_arc(cr, 0, 0, 80, 0, 2 * M_PI); cairo_restore(cr);
        outline(cr, {0.3, 0.65, 0.3}, 8);
        for (int i = 0; i < 7; ++i) {
            // Angles from 180 to 360 degrees place the flowers on the upper half of the ellipse
            // only: i = 0 is at (20, 100), i = 3 at (100, 72) and i = 6 at (180, 100). The radii
            // 80 and 28 must match the ring above.
            double a = M_PI + i * M_PI / 6, x = 100 + 80 * std::cos(a), y = 100 + 28 * std::sin(a);
            for (int p = 0; p < 5; ++p) openEllipsePath(cr, x + 9 * std::cos(p * 1.2566), y + 9 * std::sin(p * 1.2566), 8, 8);
            setColor(cr, pal(k + i)); cairo_fill(cr);
            openEllipsePath(cr, x, y, 5, 5); setColor(cr, {1, 0.9, 0.3}); cairo_fill(cr);
        }
        break;
    case 7:  // cowboy hat
        cairo_move_to(cr, 60, 96); cairo_curve_to(cr, 56, 30, 144, 30, 140, 96); cairo_close_path(cr);
        shadeFill(cr, {0.72, 0.48, 0.25}, 60, 30, 140, 96); outline(cr, {0.35, 0.2, 0.08}, 3);
        cairo_move_to(cr, 6, 80); cairo_curve_to(cr, 40, 120, 160, 120, 194, 80);
        cairo_curve_to(cr, 170, 118, 30, 118, 6, 80); cairo_close_path(cr);
        shadeFill(cr, {0.72, 0.48, 0.25}, 0, 80, 0, 118); outline(cr, {0.35, 0.2, 0.08}, 3);
        cairo_rectangle(cr, 60, 84, 80, 10); setColor(cr, c); cairo_fill(cr);
        break;
    default:  // chef hat
        // The comparison counts as 1 for the middle puff and lifts it by 12, from y = 50 to 38.
        // The band drawn next covers the bottoms of the puffs.
        for (int i = 0; i < 3; ++i) { openEllipsePath(cr, 65 + i * 35, 50 - (i == 1) * 12, 34, 32); }
        shadeFill(cr, {1, 1, 1}, 60, 10, 140, 90); outline(cr, {0.55, 0.6, 0.7}, 3);
        roundedRect(cr, 50, 70, 100, 56, 8); shadeFill(cr, {1, 1, 1}, 0, 70, 0, 126); outline(cr, {0.55, 0.6, 0.7}, 3);
        break;
    }
    cairo_restore(cr);
}

// ---- glasses (lens centres 88 either side of the middle, to match the eyes at scale 1.65) --
void drawGlass(cairo_t* cr, int k, double w, double h) {
    // The origin moves to the image centre in a 260 by 90 space, so a lens is just an x offset of
    // -88 or 88. Cairo applies the latest transform to the points first, so the tilt happens in
    // design units before scaling. At 0.1 radians it shifts the lens centres by about 8.8 units,
    // one up and one down, and larger lenses need room for that.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 260, h / 90);
    cairo_rotate(cr, 0.1);  // the head tilts a little
    C frame = pal(k);
    int t = (k - 1 + 90) % 9;
    bool dark = t == 3 || t == 7 || t == 8;
    auto lens = [&](double cx) {
        switch (t % 4) {
        case 0: openEllipsePath(cr, cx, 0, 30, 29); break;
        case 1: heart(cr, cx, 2, 30); break;
        case 2: starPath(cr, cx, 2, 29, 29 * 0.45, 5); break;   // its points stay inside the picture, tilted too
        default: roundedRect(cr, cx - 31, -25, 62, 50, 12); break;
        }
    };
    for (double cx : {-88.0, 88.0}) {
        lens(cx);
        // Both branches use fill_preserve because the first outline strokes this same path. The
        // light glass has an alpha of only 0.35, so whatever lies behind shows through.
        if (dark) {
            linearGradient(cr, 0, -36, 0, 36, {{0, {0.35, 0.35, 0.45}, 0.92}, {1, {0.08, 0.08, 0.15}, 0.92}});
            cairo_fill_preserve(cr);
        } else {
            setColor(cr, {0.8, 0.95, 1.0}, 0.35);
            cairo_fill_preserve(cr);
        }
        outline(cr, darken(frame, 0.4), 12);
        // The first stroke used up the path, so the lens is built again. A 7-wide stroke over the
        // 12-wide dark one leaves a dark edge of 2.5 on each side, and the bridge gets the same
        // edge from widths 10 and 5.
        lens(cx);
        outline(cr, frame, 7);
        setColor(cr, {1, 1, 1}, 0.6);
        openEllipsePath(cr, cx - 11, -10, 8, 4);
        cairo_fill(cr);
    }
    // The ends at -58 and 58 are the inner edges of the round lenses, 88 - 30. Changing the lens
    // spacing or radius means moving these too.
    cairo_move_to(cr, -58, -4);
    cairo_curve_to(cr, -25, -20, 25, -20, 58, -4);
    outline(cr, darken(frame, 0.4), 10);
    cairo_move_to(cr, -58, -4);
    cairo_curve_to(cr, -25, -20, 25, -20, 58, -4);
    outline(cr, frame, 5);
    cairo_restore(cr);
}

// ---- bowls and toys -----------------------------------------------------------------------
void drawBowl(cairo_t* cr, int k, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / 180, h / 90);
    C c = pal(k);
    int t = (k - 1 + 90) % 9;
    // food heap
    if (t % 3 == 0) {
        // Integer division splits the heap into a row of five at y = 34 and a row of four at y =
        // 25. The upper row reaches y = 16, above the rim's top edge at y = 23, so it stays
        // visible.
        for (int i = 0; i < 9; ++i) { openEllipsePath(cr, 50 + (i % 5) * 20, 34 - (i / 5) * 9, 12, 9); }
        shadeFill(cr, {0.70, 0.42, 0.20}, 40, 10, 140, 40); outline(cr, {0.4, 0.22, 0.1}, 2);
    } else if (t % 3 == 1) {
        cairo_save(cr); cairo_translate(cr, 90, 28); cairo_rotate(cr, -0.15);
        roundedRect(cr, -40, -7, 80, 14, 7);
        for (int s : {-1, 1}) { openEllipsePath(cr, s * 40, -7, 10, 10); openEllipsePath(cr, s * 40, 7, 10, 10); }
        shadeFill(cr, {1, 0.97, 0.9}, 0, -16, 0, 16); outline(cr, {0.55, 0.5, 0.4}, 2);
        cairo_restore(cr);
    } else {
        openEllipsePath(cr, 90, 30, 60, 10); setColor(cr, {0.5, 0.8, 1.0}, 0.9); cairo_fill(cr);
    }
    cairo_move_to(cr, 14, 32);
    cairo_line_to(cr, 166, 32);
    cairo_curve_to(cr, 160, 70, 150, 86, 130, 86);
    cairo_line_to(cr, 50, 86);
    cairo_curve_to(cr, 30, 86, 20, 70, 14, 32);
    cairo_close_path(cr);
    shadeFill(cr, c, 20, 30, 160, 86);
    outline(cr, darken(c, 0.5), 3);
    // The rim spans x = 14 to 166, exactly the width of the body's flat top, and hides that
    // straight edge.
    openEllipsePath(cr, 90, 32, 76, 9);
    shadeFill(cr, lighten(c, 0.3), 0, 24, 0, 42);
    outline(cr, darken(c, 0.5), 3);
    // paw print on the side
    setColor(cr, {1, 1, 1}, 0.85);
    // Pad and toes share one path and one fill, and the middle toe sits 3 higher than the others.
    openEllipsePath(cr, 90, 64, 10, 8);
    for (int i = 0; i < 3; ++i) openEllipsePath(cr, 78 + i * 12, 50 - (i == 1) * 3, 4, 4);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawToy(cairo_t* cr, int k, double w, double h) {
    // All toys use a 110 by 110 space. Within a case the order is the stacking order, such as the
    // duck's head over its body.
    cairo_save(cr);
    cairo_scale(cr, w / 110, h / 110);
    C c = pal(k), ink = darken(c, 0.55);
    switch ((k - 1 + 90) % 9) {
    case 0:  // ball
        openEllipsePath(cr, 55, 58, 40, 40); shadeFill(cr, c, 30, 30, 90, 95); outline(cr, ink, 3);
        cairo_move_to(cr, 18, 50); cairo_curve_to(cr, 40, 70, 70, 70, 92, 50); outline(cr, {1, 1, 1}, 6);
        break;
    case 1:  // bone
        // The nested save keeps the turn about (55, 55) local to the bone. The gradient is set
        // under the same transform, so the shading turns with the shape.
        cairo_save(cr); cairo_translate(cr, 55, 55); cairo_rotate(cr, -0.6);
        roundedRect(cr, -34, -9, 68, 18, 9);
        for (int s : {-1, 1}) { openEllipsePath(cr, s * 36, -10, 13, 13); openEllipsePath(cr, s * 36, 10, 13, 13); }
        shadeFill(cr, {1, 0.97, 0.9}, 0, -22, 0, 22); outline(cr, {0.55, 0.5, 0.4}, 3);
        cairo_restore(cr);
        break;
    case 2:  // rubber duck
        openEllipsePath(cr, 58, 72, 38, 26); shadeFill(cr, {1, 0.85, 0.2}, 30, 50, 90, 98); outline(cr, {0.6, 0.45, 0.05}, 3);
        openEllipsePath(cr, 40, 40, 20, 20); shadeFill(cr, {1, 0.85, 0.2}, 25, 22, 55, 60); outline(cr, {0.6, 0.45, 0.05}, 3);
        cairo_move_to(cr, 22, 40); cairo_line_to(cr, 6, 46); cairo_line_to(cr, 22, 50); cairo_close_path(cr);
        setColor(cr, {1, 0.5, 0.15}); cairo_fill(cr);
        openEllipsePath(cr, 38, 35, 4, 4); setColor(cr, {0.1, 0.1, 0.1}); cairo_fill(cr);
        break;
    case 3:  // teddy
        for (int s : {-1, 1}) { openEllipsePath(cr, 55 + s * 24, 22, 11, 11); }
        shadeFill(cr, {0.70, 0.48, 0.30}, 30, 10, 80, 34); outline(cr, {0.35, 0.2, 0.1}, 3);
        // The ears are already down and the head follows, so the head covers both the neck and the
        // lower part of the ears.
        openEllipsePath(cr, 55, 78, 28, 26); shadeFill(cr, {0.70, 0.48, 0.30}, 30, 55, 80, 104); outline(cr, {0.35, 0.2, 0.1}, 3);
        openEllipsePath(cr, 55, 40, 26, 22); shadeFill(cr, {0.70, 0.48, 0.30}, 30, 20, 80, 62); outline(cr, {0.35, 0.2, 0.1}, 3);
        for (int s : {-1, 1}) { openEllipsePath(cr, 55 + s * 9, 36, 3.5, 3.5); setColor(cr, {0.1, 0.1, 0.1}); cairo_fill(cr); }
        // The nose sets no colour of its own and relies on the near-black left by the loop for the
        // eyes.
        openEllipsePath(cr, 55, 47, 5, 4); cairo_fill(cr);
        break;
    case 4:  // frisbee
        openEllipsePath(cr, 55, 60, 46, 20); shadeFill(cr, c, 10, 40, 100, 80); outline(cr, ink, 3);
        openEllipsePath(cr, 55, 56, 28, 10); outline(cr, lighten(c, 0.5), 4);
        break;
    case 5:  // rope toy
        // Segments are 20 wide but only 13 apart, so each one overlaps the one before. The sine
        // moves them up and down by at most 8, and odd segments take the design colour while even
        // ones are white.
        for (int i = 0; i < 6; ++i) { openEllipsePath(cr, 22 + i * 13, 60 - std::sin(i * 0.9) * 8, 10, 12); setColor(cr, i % 2 ? c : C{1, 1, 1}); cairo_fill_preserve(cr); outline(cr, ink, 2); }
        for (int s : {0, 1}) { openEllipsePath(cr, s ? 96 : 12, 58, 10, 16); shadeFill(cr, c, 0, 42, 0, 74); outline(cr, ink, 2); }
        break;
    case 6:  // squeaky mouse
        openEllipsePath(cr, 58, 66, 36, 24); shadeFill(cr, {0.75, 0.75, 0.82}, 30, 44, 90, 92); outline(cr, {0.35, 0.35, 0.42}, 3);
        openEllipsePath(cr, 38, 44, 12, 12); shadeFill(cr, {1, 0.7, 0.75}, 28, 34, 48, 56); outline(cr, {0.35, 0.35, 0.42}, 3);
        cairo_move_to(cr, 94, 66); cairo_curve_to(cr, 108, 70, 104, 90, 96, 96); outline(cr, {0.35, 0.35, 0.42}, 3);
        openEllipsePath(cr, 30, 64, 3.5, 3.5); setColor(cr, {0.1, 0.1, 0.1}); cairo_fill(cr);
        break;
    case 7:  // star ball
        openEllipsePath(cr, 55, 58, 40, 40); shadeFill(cr, {1, 1, 1}, 30, 30, 90, 95); outline(cr, ink, 3);
        starPath(cr, 55, 58, 26, 26 * 0.45, 5); shadeFill(cr, c, 35, 35, 75, 80); outline(cr, ink, 2);
        break;
    default:  // ring
        openEllipsePath(cr, 55, 58, 40, 40); openEllipsePath(cr, 55, 58, 22, 22);
        // Even-odd makes the inner circle a hole, since points inside it lie within two circles.
        // The rule must be set before the fill.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        shadeFill(cr, c, 20, 20, 95, 95); outline(cr, ink, 3);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
    }
    cairo_restore(cr);
}

}  // namespace

bool drawDogWear(cairo_t* cr, const AssetEntry& e) {
    const std::string& n = e.name;
    const double w = e.w, h = e.h;
    // A result of 0 counts as no match and moves on to the next prefix, so an item numbered 0 is
    // not drawn. If no prefix fits, the function returns false without having called a draw
    // function.
    if (int k = numAfter(n, "Dog_Dress_")) {
        // Has to come before drawDress, which draws in figure coordinates and does no scaling of
        // its own. The other draw functions take w and h and scale themselves.
        partSpace(cr, e, 373.61, 260.58, 0.5, 0.5, 1.65);   // as worn on the standing figure
        drawDress(cr, k);
    } else if (int k = numAfter(n, "Dog_Belt")) drawBelt(cr, k, w, h);
    else if (int k = numAfter(n, "Dog_Cap")) drawCap(cr, k, w, h);
    else if (int k = numAfter(n, "Dog_Glass")) drawGlass(cr, k, w, h);
    else if (int k = numAfter(n, "Dog_Bowl")) drawBowl(cr, k, w, h);
    else if (int k = numAfter(n, "Dog_Toy")) drawToy(cr, k, w, h);
    else return false;
    return true;
}

}  // namespace gen
