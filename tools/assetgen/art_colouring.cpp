// Colouring: the pages (black outlines on transparent ground), the drawing sheet and the pencils.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

void pageLine(cairo_t* cr, double lw) {
    setColor(cr, {0.08, 0.08, 0.1});
    cairo_set_line_width(cr, lw);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawColourPage(cairo_t* cr, int k, double w, double h) {
    const double lw = 6;
    roundedRect(cr, 8, 8, w - 16, h - 16, 24);
    pageLine(cr, lw);
    double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.38;
    switch ((k - 1) % 10) {
        case 0:  // puppy face
            ellipsePath(cr, cx, cy, s, s * 0.85); pageLine(cr, lw);
            ellipsePath(cr, cx - s * 0.95, cy - s * 0.2, s * 0.3, s * 0.6); pageLine(cr, lw);
            ellipsePath(cr, cx + s * 0.95, cy - s * 0.2, s * 0.3, s * 0.6); pageLine(cr, lw);
            ellipsePath(cr, cx - s * 0.35, cy - s * 0.2, s * 0.12, s * 0.15); pageLine(cr, lw);
            ellipsePath(cr, cx + s * 0.35, cy - s * 0.2, s * 0.12, s * 0.15); pageLine(cr, lw);
            ellipsePath(cr, cx, cy + s * 0.2, s * 0.18, s * 0.12); pageLine(cr, lw);
            cairo_arc(cr, cx, cy + s * 0.3, s * 0.35, 0.2 * M_PI, 0.8 * M_PI); pageLine(cr, lw);
            break;
        case 1:  // bone
            cairo_save(cr);
            cairo_translate(cr, cx, cy); cairo_rotate(cr, -0.5);
            roundedRect(cr, -s * 0.8, -s * 0.18, s * 1.6, s * 0.36, s * 0.1); pageLine(cr, lw);
            for (int sx : {-1, 1}) for (int sy : {-1, 1}) { cairo_new_sub_path(cr); cairo_arc(cr, sx * s * 0.85, sy * s * 0.2, s * 0.22, 0, 2 * M_PI); pageLine(cr, lw); }
            cairo_restore(cr);
            break;
        case 2:  // ball
            cairo_arc(cr, cx, cy, s, 0, 2 * M_PI); pageLine(cr, lw);
            cairo_move_to(cr, cx - s, cy); cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.5, cx + s * 0.3, cy - s * 0.5, cx + s, cy); pageLine(cr, lw);
            cairo_move_to(cr, cx - s, cy); cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.5, cx + s * 0.3, cy + s * 0.5, cx + s, cy); pageLine(cr, lw);
            break;
        case 3:  // flower
            for (int i = 0; i < 6; ++i) { double a = i * M_PI / 3; ellipsePath(cr, cx + s * 0.5 * std::cos(a), cy - s * 0.3 + s * 0.5 * std::sin(a), s * 0.3, s * 0.3); pageLine(cr, lw); }
            cairo_arc(cr, cx, cy - s * 0.3, s * 0.25, 0, 2 * M_PI); pageLine(cr, lw);
            cairo_move_to(cr, cx, cy + s * 0.2); cairo_line_to(cr, cx, cy + s * 1.2); pageLine(cr, lw);
            ellipsePath(cr, cx + s * 0.3, cy + s * 0.7, s * 0.28, s * 0.12); pageLine(cr, lw);
            break;
        case 4:  // kennel
            cairo_move_to(cr, cx - s, cy - s * 0.1); cairo_line_to(cr, cx, cy - s); cairo_line_to(cr, cx + s, cy - s * 0.1); cairo_close_path(cr); pageLine(cr, lw);
            cairo_rectangle(cr, cx - s * 0.8, cy - s * 0.1, s * 1.6, s * 1.1); pageLine(cr, lw);
            cairo_move_to(cr, cx - s * 0.35, cy + s); cairo_line_to(cr, cx - s * 0.35, cy + s * 0.35);
            cairo_arc(cr, cx, cy + s * 0.35, s * 0.35, M_PI, 2 * M_PI); cairo_line_to(cr, cx + s * 0.35, cy + s); pageLine(cr, lw);
            break;
        case 5:  // sun
            cairo_arc(cr, cx, cy, s * 0.5, 0, 2 * M_PI); pageLine(cr, lw);
            for (int i = 0; i < 12; ++i) { double a = i * M_PI / 6; cairo_move_to(cr, cx + s * 0.65 * std::cos(a), cy + s * 0.65 * std::sin(a)); cairo_line_to(cr, cx + s * std::cos(a), cy + s * std::sin(a)); pageLine(cr, lw); }
            break;
        case 6:  // fish
            ellipsePath(cr, cx - s * 0.1, cy, s * 0.75, s * 0.45); pageLine(cr, lw);
            cairo_move_to(cr, cx + s * 0.6, cy); cairo_line_to(cr, cx + s, cy - s * 0.4); cairo_line_to(cr, cx + s, cy + s * 0.4); cairo_close_path(cr); pageLine(cr, lw);
            cairo_arc(cr, cx - s * 0.5, cy - s * 0.1, s * 0.08, 0, 2 * M_PI); pageLine(cr, lw);
            break;
        case 7:  // star
            starPath(cr, cx, cy, s, s * 0.45, 5); pageLine(cr, lw);
            break;
        case 8:  // heart
            heartPath(cr, cx, cy, s * 1.3); pageLine(cr, lw);
            break;
        default:  // car
            roundedRect(cr, cx - s, cy - s * 0.1, s * 2, s * 0.55, s * 0.15); pageLine(cr, lw);
            cairo_move_to(cr, cx - s * 0.6, cy - s * 0.1); cairo_line_to(cr, cx - s * 0.35, cy - s * 0.55);
            cairo_line_to(cr, cx + s * 0.35, cy - s * 0.55); cairo_line_to(cr, cx + s * 0.6, cy - s * 0.1); pageLine(cr, lw);
            cairo_arc(cr, cx - s * 0.55, cy + s * 0.5, s * 0.22, 0, 2 * M_PI); pageLine(cr, lw);
            cairo_arc(cr, cx + s * 0.55, cy + s * 0.5, s * 0.22, 0, 2 * M_PI); pageLine(cr, lw);
            break;
    }
}

const ArtRule kRules[] = {
    {"Color_Page_%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawColourPage(cr, a, e.w, e.h); }},
    // The paper is the whole drawing area.
    filling("Color_Draw.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         roundedRect(cr, 0, 0, e.w, e.h, 24);
         setColor(cr, {1, 1, 1});
         cairo_fill(cr);
     }),
    {"PencilColor.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         // White so the game's tint gives the colour: a pencil body with a sharpened tip.
         double w = e.w, h = e.h;
         cairo_move_to(cr, w * 0.2, h * 0.98); cairo_line_to(cr, w * 0.2, h * 0.3);
         cairo_line_to(cr, w * 0.5, h * 0.02); cairo_line_to(cr, w * 0.8, h * 0.3); cairo_line_to(cr, w * 0.8, h * 0.98);
         cairo_close_path(cr);
         shadedFillOutline(cr, {1, 1, 1}, {0.55, 0.55, 0.6}, 2);
     }},
    {"Pencil_Top.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         double w = e.w, h = e.h;
         cairo_move_to(cr, w * 0.2, h * 0.3); cairo_line_to(cr, w * 0.5, h * 0.02); cairo_line_to(cr, w * 0.8, h * 0.3);
         cairo_close_path(cr);
         shadedFill(cr, rgb(0xf2c48d), 2);
         cairo_move_to(cr, w * 0.4, h * 0.11); cairo_line_to(cr, w * 0.5, h * 0.02); cairo_line_to(cr, w * 0.6, h * 0.11);
         cairo_close_path(cr);
         setColor(cr, {0.2, 0.2, 0.2}, 0.6); cairo_fill(cr);
         gloss(cr, w * 0.28, h * 0.32, w * 0.14, h * 0.6, 0.5);
     }},
    {"Pencil_Shadow.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         softShadow(cr, e.w / 2.0 + 4, e.h / 2.0 + 6, e.w * 0.38, e.h * 0.48, 0.35);
     }},
};

}  // namespace

std::span<const ArtRule> colouringArt() { return kRules; }

}  // namespace gen
