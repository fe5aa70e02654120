// The tools of every activity, drawn as simple outlined shapes; each activity's file says which
// tool each of its names shows.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

// Draws a tool upright in the box (0, 0, w, h).
void drawTool(cairo_t* cr, Tool t, double w, double h, RGB c) {
    // Outline width is 3.5 % of the box's shorter side, with a floor of 2: a 200 by 300 box gives
    // 7, while a 40 by 40 box would give 1.4 and gets 2. It follows the box passed in, so a tool
    // drawn small gets thinner lines in proportion.
    double lw = std::max(2.0, std::min(w, h) * 0.035), cx = w / 2;
    RGB metal = rgb(0xc9d3dc), wood = rgb(0xc98a5a), white = rgb(0xfdfdfd);
    // The corner radius is 45 % of the bar's shorter side, so either a tall or a flat bar comes
    // out with almost round ends. Coordinates are taken in whatever frame is current, which lets
    // the hammer call it inside a rotated one.
    auto handle = [&](double x, double y, double ww, double hh, RGB col) {
        roundedRect(cr, x, y, ww, hh, std::min(ww, hh) * 0.45);
        shadedFill(cr, col, lw);
    };
    // Later shapes paint over earlier ones, so the order inside a case decides which outline stays
    // visible where parts meet. Parts usually overlap by a few hundredths of the box to leave no
    // gap. There is no default: a value without a case leaves the box empty.
    switch (t) {
        case Tool::Brush:
            // The handle starts at 0.45h and the wooden head ends at 0.48h; drawing the head
            // second hides the handle's top end.
            handle(cx - w * 0.1, h * 0.45, w * 0.2, h * 0.5, c);
            roundedRect(cr, cx - w * 0.3, h * 0.1, w * 0.6, h * 0.38, w * 0.12); shadedFill(cr, wood, lw);
            // Six bristles, 0.088w apart, span 5 * 0.088 = 0.44w and so sit centred on cx. They
            // are gathered in one path and stroked once on the next line.
            for (int i = 0; i < 6; ++i) { cairo_move_to(cr, cx - w * 0.22 + i * w * 0.088, h * 0.06); cairo_line_to(cr, cx - w * 0.22 + i * w * 0.088, h * 0.16); }
            setColor(cr, rgb(0x444444)); cairo_set_line_width(cr, lw); cairo_stroke(cr);
            break;
        case Tool::Comb:
            roundedRect(cr, w * 0.15, h * 0.08, w * 0.3, h * 0.84, w * 0.08); shadedFill(cr, c, lw);
            // The teeth begin at 0.45w, exactly the right edge of the spine (0.15w + 0.3w). The
            // twelfth runs from 0.846h to 0.881h, still within the spine, which ends at 0.92h.
            for (int i = 0; i < 12; ++i) cairo_rectangle(cr, w * 0.45, h * (0.12 + i * 0.066), w * 0.4, h * 0.035);
            shadedFill(cr, c, lw * 0.5);
            break;
        case Tool::Bottle: case Tool::Spray:
            roundedRect(cr, w * 0.2, h * 0.3, w * 0.6, h * 0.65, w * 0.14); shadedFill(cr, c, lw);
            roundedRect(cr, w * 0.35, h * 0.16, w * 0.3, h * 0.16, w * 0.05); shadedFill(cr, white, lw);
            // The spray head reaches from 0.3w to 0.8w over a neck of 0.35w to 0.65w, so it juts
            // out further on the right. That lopsided overhang is what tells a spray from a
            // bottle; the rest is shared.
            if (t == Tool::Spray) { roundedRect(cr, w * 0.3, h * 0.05, w * 0.5, h * 0.12, w * 0.05); shadedFill(cr, rgb(0x555555), lw); }
            roundedRect(cr, w * 0.3, h * 0.5, w * 0.4, h * 0.25, w * 0.05); shadedFill(cr, white, lw * 0.6);
            drawDrop(cr, cx, h * 0.64, std::min(w, h) * 0.06, rgb(0x5ec8ff));
            break;
        case Tool::Tube:
            // The sides slope from half the box width at the bottom to 0.24w at the shoulder,
            // which is also the width of the cap set on it.
            cairo_move_to(cr, w * 0.25, h * 0.95); cairo_line_to(cr, w * 0.75, h * 0.95); cairo_line_to(cr, w * 0.62, h * 0.25);
            cairo_line_to(cr, w * 0.38, h * 0.25); cairo_close_path(cr); shadedFill(cr, c, lw);
            roundedRect(cr, w * 0.38, h * 0.08, w * 0.24, h * 0.18, w * 0.04); shadedFill(cr, white, lw);
            // A translucent band lets the tube's shading show through. At 0.5h the sloping sides
            // are about 0.333w wide, so the band's 0.34w just covers them there; change the slope
            // and the band together.
            cairo_rectangle(cr, w * 0.33, h * 0.5, w * 0.34, h * 0.14); setColor(cr, {1, 1, 1}, 0.7); cairo_fill(cr);
            break;
        case Tool::Shower:
            handle(cx - w * 0.09, h * 0.35, w * 0.18, h * 0.6, metal);
            cairo_arc(cr, cx, h * 0.22, std::min(w, h) * 0.3, 0, 2 * M_PI); shadedFill(cr, metal, lw);
            for (int i = 0; i < 7; ++i) { double a = i * 2 * M_PI / 7; cairo_arc(cr, cx + std::cos(a) * w * 0.14, h * 0.22 + std::sin(a) * w * 0.14, 3, 0, 2 * M_PI); }
            setColor(cr, rgb(0x4a5a6a)); cairo_fill(cr);
            break;
        case Tool::Dryer:
            // The barrel, then the nozzle over its right end, then the grip, which starts at 0.4h,
            // above the barrel's lower edge at 0.48h. The darker grip colour keeps it readable
            // against the barrel.
            roundedRect(cr, w * 0.05, h * 0.12, w * 0.8, h * 0.36, h * 0.16); shadedFill(cr, c, lw);
            roundedRect(cr, w * 0.8, h * 0.18, w * 0.15, h * 0.24, h * 0.05); shadedFill(cr, rgb(0x555555), lw);
            handle(w * 0.3, h * 0.4, w * 0.2, h * 0.55, darken(c, 0.1));
            break;
        case Tool::Scissors: case Tool::Clipper:
            // Each half is drawn upright around the pivot at (cx, 0.55h) and tilted 0.3 radians,
            // first to the left and then to the right. The save and restore inside the loop keep
            // the second tilt from adding to the first. A blade of 0.5h tilted this way ends near
            // 0.07h, inside the box.
            for (int sd : {-1, 1}) {
                cairo_save(cr); cairo_translate(cr, cx, h * 0.55); cairo_rotate(cr, sd * 0.3);
                cairo_move_to(cr, -w * 0.05, 0); cairo_line_to(cr, 0, -h * 0.5); cairo_line_to(cr, w * 0.07, 0); cairo_close_path(cr);
                shadedFill(cr, metal, lw * 0.7);
                cairo_arc(cr, 0, h * 0.22, std::min(w, h) * 0.14, 0, 2 * M_PI);
                // Running the inner circle backwards cancels the winding of the outer one, so
                // under cairo's default fill rule the finger hole stays open. With both arcs in
                // the same direction the ring would fill solid.
                cairo_arc_negative(cr, 0, h * 0.22, std::min(w, h) * 0.07, 2 * M_PI, 0);
                shadedFill(cr, c, lw * 0.7);
                cairo_restore(cr);
            }
            // The pivot comes after the loop, back in the unrotated frame, so that it lies on top
            // of both halves.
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
            // The two share a body, but only the towel takes the name's colour; the tissue box is
            // a fixed blue. The sheet's curve starts just below the box's top edge and peaks at
            // 0.25 * 0.22 + 0.75 * 0.02 = 0.07h.
            roundedRect(cr, w * 0.12, h * 0.2, w * 0.76, h * 0.7, std::min(w, h) * 0.08); shadedFill(cr, t == Tool::Towel ? c : rgb(0x9fd8f0), lw);
            if (t == Tool::Towel) { cairo_rectangle(cr, w * 0.12, h * 0.7, w * 0.76, h * 0.07); setColor(cr, {1, 1, 1}, 0.7); cairo_fill(cr); }
            else { cairo_move_to(cr, w * 0.35, h * 0.22); cairo_curve_to(cr, w * 0.4, h * 0.02, w * 0.6, h * 0.02, w * 0.65, h * 0.22); cairo_close_path(cr); shadedFill(cr, white, lw); }
            break;
        case Tool::Thermometer:
            handle(cx - w * 0.08, h * 0.05, w * 0.16, h * 0.8, white);
            roundedRect(cr, cx - w * 0.03, h * 0.3, w * 0.06, h * 0.55, w * 0.03); setColor(cr, rgb(0xff4d5e)); cairo_fill(cr);
            // The bulb goes last to cover the lower ends of both the glass and the red column,
            // which stop at 0.85h, just above its centre.
            cairo_arc(cr, cx, h * 0.86, std::min(w, h) * 0.09, 0, 2 * M_PI); ballFill(cr, rgb(0xff4d5e), lw);
            break;
        case Tool::Bag:
            cairo_move_to(cr, w * 0.2, h * 0.2); cairo_line_to(cr, w * 0.8, h * 0.2); cairo_line_to(cr, w * 0.88, h * 0.95);
            cairo_line_to(cr, w * 0.12, h * 0.95); cairo_close_path(cr); shadedFill(cr, c, lw);
            drawBone(cr, cx, h * 0.6, w * 0.45, h * 0.14, -10, white);
            break;
        case Tool::Jug: case Tool::Can:
            roundedRect(cr, w * 0.2, h * 0.25, w * 0.55, h * 0.7, w * 0.1); shadedFill(cr, c, lw);
            // Half a circle, open towards the body, is stroked and not filled. The body's right
            // edge is at 0.75w and the centre at 0.78w, so the arc reads as a grip standing off
            // the side.
            cairo_arc(cr, w * 0.78, h * 0.55, std::min(w, h) * 0.14, -M_PI / 2, M_PI / 2);
            setColor(cr, outlineOf(c)); cairo_set_line_width(cr, lw * 2.5); cairo_stroke(cr);
            // The spout's two lower corners lie inside the body, whose corner is at (0.2w, 0.25h),
            // so the spout grows out of it without a gap.
            cairo_move_to(cr, w * 0.22, h * 0.35); cairo_line_to(cr, w * 0.02, h * 0.12); cairo_line_to(cr, w * 0.1, h * 0.08); cairo_line_to(cr, w * 0.3, h * 0.28);
            cairo_close_path(cr); shadedFill(cr, c, lw);
            break;
        case Tool::Syringe:
            // The needle points up. From the top: needle to 0.25h, barrel to 0.75h with liquid in
            // its lower part, then the plunger rod and thumb rest, whose ranges overlap slightly.
            roundedRect(cr, cx - w * 0.12, h * 0.25, w * 0.24, h * 0.5, w * 0.05); shadedFill(cr, rgb(0xe6f6ff), lw);
            cairo_rectangle(cr, cx - w * 0.1, h * 0.45, w * 0.2, h * 0.28); setColor(cr, rgb(0x5ec8ff), 0.8); cairo_fill(cr);
            cairo_rectangle(cr, cx - w * 0.02, h * 0.05, w * 0.04, h * 0.2); shadedFill(cr, metal, lw * 0.5);
            handle(cx - w * 0.05, h * 0.74, w * 0.1, h * 0.16, rgb(0x8a96a3));
            handle(cx - w * 0.2, h * 0.88, w * 0.4, h * 0.07, rgb(0x8a96a3));
            break;
        case Tool::Stethoscope:
            // The control points at 0.5h pull the loop down only to 0.25 * 0.08 + 0.75 * 0.5 =
            // 0.395h. The single tube therefore starts at 0.4h, where the loop bottoms out.
            cairo_move_to(cr, w * 0.25, h * 0.08); cairo_curve_to(cr, w * 0.2, h * 0.5, w * 0.8, h * 0.5, w * 0.75, h * 0.08);
            setColor(cr, rgb(0x333a44)); cairo_set_line_width(cr, lw * 2); cairo_stroke(cr);
            // Stroking clears the path but keeps colour and line width, so this second tube needs
            // no settings of its own.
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
            // The origin moves to the box's centre before the tilt, so the file turns about its
            // middle and the offsets below are negative towards the top. The grip overlaps the
            // blade by 0.03h.
            cairo_save(cr); cairo_translate(cr, cx, h / 2); cairo_rotate(cr, 0.4);
            roundedRect(cr, -w * 0.08, -h * 0.45, w * 0.16, h * 0.6, w * 0.06); shadedFill(cr, rgb(0xff8fb8), lw);
            roundedRect(cr, -w * 0.09, h * 0.12, w * 0.18, h * 0.33, w * 0.06); shadedFill(cr, c, lw);
            cairo_restore(cr);
            break;
        case Tool::Broom: case Tool::Mop:
            // The shared stick ends at 0.74h; broom bristles start at 0.7h and mop strands at
            // 0.72h, so either head hides its end.
            handle(cx - w * 0.07, h * 0.02, w * 0.14, h * 0.72, wood);
            if (t == Tool::Broom) {
                cairo_move_to(cr, cx - w * 0.2, h * 0.7); cairo_line_to(cr, cx + w * 0.2, h * 0.7);
                cairo_line_to(cr, cx + w * 0.45, h * 0.98); cairo_line_to(cr, cx - w * 0.45, h * 0.98); cairo_close_path(cr);
                shadedFill(cr, rgb(0xffc94a), lw);
            } else {
                // Strands are 0.1w wide at a spacing of 0.12w, which leaves gaps of 0.02w and
                // spans from cx - 0.42w to cx + 0.4w.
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
            // Wheels are drawn after the deck and overlap its lower edge at 0.8h. In a square box
            // their tops reach 0.74h.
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
            // Offsets are measured from the box's centre in the tilted frame. The head follows,
            // covering the stick's top end and reaching further left than right.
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
                // The loops mirror each other through the sign of the x offsets and meet in a
                // point at the centre, which the knot drawn after the loop covers.
                cairo_move_to(cr, cx, h / 2); cairo_line_to(cr, cx + sd * w * 0.45, h * 0.2); cairo_line_to(cr, cx + sd * w * 0.45, h * 0.8); cairo_close_path(cr);
                shadedFill(cr, c, lw);
            }
            cairo_arc(cr, cx, h / 2, std::min(w, h) * 0.1, 0, 2 * M_PI); ballFill(cr, darken(c, 0.1), lw);
            break;
    }
}

}  // namespace

void thumbCard(cairo_t* cr, const AssetEntry& e, RGB c) {
    // The inset of 3 leaves a margin for the card's edge. The radius is taken from the full image:
    // a 100 by 120 entry gives a 94 by 114 card with corners of 20.
    roundedRect(cr, 3, 3, e.w - 6, e.h - 6, std::min(e.w, e.h) * 0.2);
    shadedFill(cr, c, 3);
}

void drawToolImage(cairo_t* cr, const AssetEntry& e, Tool tool, bool thumb) {
    // The colour comes from the asset's name and not from the tool, so two names showing the same
    // tool can differ in colour, and a renamed asset may change its look.
    RGB c = colorFromName(stem(e.name));
    double w = e.w, h = e.h;
    if (thumb) {
        // The card uses a much lighter tint of the tool's own colour, so the tool still stands out
        // from it.
        thumbCard(cr, e, lighten(c, 0.55));
        gloss(cr, w * 0.12, 6, w * 0.76, h * 0.3, 0.35);
        cairo_save(cr);
        // The margins are 0.15w at the sides and 0.12h at top and bottom. A 200 by 200 thumbnail
        // draws its tool in a 140 by 152 box at (30, 24). Passing a smaller box, and not scaling
        // the context, keeps drawTool's minimum line width in force.
        cairo_translate(cr, w * 0.15, h * 0.12);
        drawTool(cr, tool, w * 0.7, h * 0.76, c);
        // Undo the shift so that the caller gets its context back with the original transform.
        cairo_restore(cr);
        return;
    }
    drawTool(cr, tool, w, h, c);
}

}  // namespace gen
